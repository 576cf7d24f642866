// The main window's placement under a real X server with a window manager
// that adds a frame (Xvfb and openbox, started here on a display of their
// own): closing and opening the window again leaves its frame where it was.
// Where either program is missing or does not start, the test skips.
#include "common/ProgramIdentity.h"
#include "app/qt/frmMain.h"
#include "gui/XSession.h"
#include "support/ShellFakes.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace morvane;
using namespace morvane::testing;

namespace {

class NoSwitch : public LanguageSwitch {
public:
    void subgChangeLanguage() override {}
};

bool xSessionUp = false;

}  // namespace

class TestWindowPlacementX11 : public QObject {
    Q_OBJECT

private slots:
    void tenStartsLeaveTheFrameWhereItWas();
};

void TestWindowPlacementX11::tenStartsLeaveTheFrameWhereItWas()
{
    if (!xSessionUp)
        QSKIP("no X server with a window manager (Xvfb, openbox) could be started");
    TestTracer tracer;
    QTemporaryDir folder;
    FakeShellServices fakes{folder.path().toStdString()};
    fakes.settings.setValue(kProgramTitle, "Settings", "MainLeft", "3000");
    fakes.settings.setValue(kProgramTitle, "Settings", "MainTop", "1500");
    NoSwitch noSwitch;
    std::vector<QRect> frames;
    for (int start = 0; start < 10; ++start) {
        ProgramState state;
        auto* window = new frmMain(state, fakes.services, noSwitch);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window));
        // The window manager's frame is known once it stands round the window.
        QTRY_VERIFY(window->frameGeometry() != window->geometry());
        frames.push_back(window->frameGeometry());
        window->close();  // stores the placement; the window deletes itself
        QTest::qWait(50);
    }
    for (const QRect& f : frames)
        QCOMPARE(f, frames.front());
    QCOMPARE(frames.front().topLeft(), QPoint(200, 100));  // 3000 and 1500 twips
    QVERIFY(tracer.responder.reports.empty());
}

int main(int argc, char** argv) { return execUnderXSession<TestWindowPlacementX11>(argc, argv, xSessionUp); }

#include "test_window_placement_x11.moc"
