/*
 * Fills in QT_QPA_PLATFORM before QApplication reads it, unless the user set it.
 */
#include "app/qt/PlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

namespace morvane {

void choosePlatform()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", QByteArray(kPlatformOrder));
}

}  // namespace morvane
