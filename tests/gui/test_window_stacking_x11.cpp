// Which window stands above which, under a real X server with a window
// manager (Xvfb and openbox, started here on a display of their own): the
// messages window of a Calc! run that warns is not covered by the results
// window that the same run shows after it. Both stay modeless, and closing
// either leaves the other open. Where either program is missing or does not
// start, the test skips.
#include "gui/CalcRig.h"
#include "gui/XSession.h"

#include "engine/qt/frmFehlerfile.h"
#include "reports/results_window/qt/frmResult.h"

#include <QApplication>
#include <QTextEdit>

using namespace morvane;
using namespace morvane::testing;

namespace {

bool xSessionUp = false;

// The window the X server shows at a point of the screen: the top-most one
// there, frames of the window manager included.
QWidget* topAt(const QPoint& global)
{
    return QApplication::topLevelAt(global);
}

}  // namespace

class TestWindowStackingX11 : public QObject {
    Q_OBJECT

private slots:
    void warningsStandAboveTheirResults();
};

void TestWindowStackingX11::warningsStandAboveTheirResults()
{
    if (!xSessionUp)
        QSKIP("no X server with a window manager (Xvfb, openbox) could be started");
    CalcRig rig(OffsetEnglish);
    QVERIFY(rig.exposed);
    // An incompressible liquid of 900 kg/m³ and 1 cP through an orifice with
    // flange tappings, D 639 mm, d 127.8 mm, 1000 kPa, 20 °C, 5 kg/s: its
    // pipe Reynolds number lies below the limit of use of the discharge
    // coefficient's equation.
    MainInputPages& p = rig.pages();
    enterOrifice(rig);
    p.Option4->click();
    p.Text1->setText("900");
    p.Text7->setText("1");
    p.Text8->setText("639");
    p.Text10->setText("127.8");
    p.Text16->setText("1000");
    p.Text18->setText("5");
    rig.clickCalc();
    QVERIFY(rig.tracer.responder.reports.empty());

    frmFehlerfile* messages = rig.window->messagesWindow()->window();
    frmResult* results = rig.window->resultsWindow()->window();
    QVERIFY(messages != nullptr && results != nullptr);
    QVERIFY2(messages->RichTextBox1()->toPlainText().startsWith("Design point: Re = "),
             qPrintable(messages->RichTextBox1()->toPlainText()));
    QVERIFY(QTest::qWaitForWindowExposed(results));
    QVERIFY(QTest::qWaitForWindowExposed(messages));
    // Wherever the window manager put the messages window, it is moved over
    // the middle of the results window: a move changes no stacking.
    messages->move(results->frameGeometry().center() - messages->rect().center());
    const QPoint middle = results->frameGeometry().center();
    QTRY_VERIFY(messages->frameGeometry().contains(middle));
    QTRY_COMPARE(topAt(middle), static_cast<QWidget*>(messages));

    // Both modeless: the main window takes input beside them, and closing one
    // leaves the other open.
    QVERIFY(!messages->isModal() && !results->isModal());
    results->close();
    QTest::qWait(50);
    QVERIFY(messages->isVisible());
    QVERIFY(rig.tracer.responder.reports.empty());
}

int main(int argc, char** argv) { return execUnderXSession<TestWindowStackingX11>(argc, argv, xSessionUp); }

#include "test_window_stacking_x11.moc"
