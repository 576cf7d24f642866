/*
 * Keeps at most one of its own Qt translators installed, replacing it at each language change.
 */
#include "app/qt/QtOwnTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>

#include <utility>

namespace morvane {

QtOwnTexts::QtOwnTexts(QString folder) : folder_(std::move(folder)) {}

QtOwnTexts::~QtOwnTexts() = default;  // the translator leaves the application as it is deleted

QString QtOwnTexts::defaultFolder() { return QLibraryInfo::path(QLibraryInfo::TranslationsPath); }

bool QtOwnTexts::follow(const std::string& languageCode)
{
    // The old translator goes first, so a failed load leaves Qt's texts English.
    translator_.reset();
    auto translator = std::make_unique<QTranslator>();
    // The code "DE" gives "qtbase_de".
    const QString name = QStringLiteral("qtbase_") + QString::fromStdString(languageCode).toLower();
    if (!translator->load(name, folder_))
        return false;
    QCoreApplication::installTranslator(translator.get());
    translator_ = std::move(translator);
    return true;
}

}  // namespace morvane
