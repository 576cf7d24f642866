#include "tracing/qt/ErrorDisplayArea.h"

#include "platform/qt/Twips.h"

#include <QApplication>
#include <QMouseEvent>

namespace morvane {

ErrorDisplayArea::ErrorDisplayArea(QWidget* parent) : QWidget(parent)
{
    setObjectName(QStringLiteral("imgErrorDisplay"));
    setGeometry(twipsRect(180, 5280, 735, 495));
    // Qt's hit-testing passes over the area, so that a click reaches the
    // control under it; its double-click is caught on the way to that control.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    qApp->installEventFilter(this);
}

bool ErrorDisplayArea::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::MouseButtonDblClick || !watched->isWidgetType() || isHidden())
        return false;
    const auto* target = static_cast<QWidget*>(watched);
    const auto* mouse = static_cast<QMouseEvent*>(event);
    if (target->window() != window() || !rect().contains(mapFromGlobal(mouse->globalPosition().toPoint())))
        return false;
    emit doubleClicked();
    return true;
}

}  // namespace morvane
