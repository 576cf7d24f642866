// The blank image area of the main window whose double-click shows and hides
// the error-test panel (imgErrorDisplay).
#pragma once

#include <QWidget>

namespace morvane {

// It lies over the tab control's pages and takes nothing from the controls
// there: every mouse event goes through it to the control below (a check box's
// square and the notes lie under it), as to a picture that no one can see. Only
// a double-click on blank ground there (page ground, a label, a frame) is its
// own.
class ErrorDisplayArea : public QWidget {
    Q_OBJECT

public:
    // Placed at its design position in the parent's coordinates.
    explicit ErrorDisplayArea(QWidget* parent = nullptr);

signals:
    void doubleClicked();

protected:
    // Watches the double-clicks that reach any widget of its window.
    bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace morvane
