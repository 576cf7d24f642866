#include "tracing/qt/ErrorDisplayArea.h"

#include "platform/qt/Twips.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QTabBar>
#include <QTextEdit>

namespace morvane {

namespace {

// Whether the widget is an input control, greyed or not, or a part of one (a
// text box's viewport, a combo box's line edit).
bool isPartOfControl(const QWidget* w)
{
    for (; w != nullptr && !w->isWindow(); w = w->parentWidget())
        if (qobject_cast<const QAbstractButton*>(w) || qobject_cast<const QComboBox*>(w) ||
            qobject_cast<const QLineEdit*>(w) || qobject_cast<const QAbstractSpinBox*>(w) ||
            qobject_cast<const QAbstractSlider*>(w) || qobject_cast<const QTextEdit*>(w) ||
            qobject_cast<const QPlainTextEdit*>(w) || qobject_cast<const QAbstractItemView*>(w) ||
            qobject_cast<const QTabBar*>(w))
            return true;
    return false;
}

}  // namespace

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
    const QPoint global = mouse->globalPosition().toPoint();
    if (target->window() != window() || !rect().contains(mapFromGlobal(global)))
        return false;
    // Only the blank ground under the area answers: a control there, greyed or
    // not, keeps its double-click. The control is the widget that Qt's
    // hit-testing picks, not the one watched here: a control that ignores a
    // double-click (a check box ignores the right button's) passes it on to
    // the ground that holds it.
    if (isPartOfControl(window()->childAt(window()->mapFromGlobal(global))))
        return false;
    emit doubleClicked();
    return true;
}

}  // namespace morvane
