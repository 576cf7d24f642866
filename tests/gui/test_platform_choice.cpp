// The window system the program chooses: X11 wherever an X display is set,
// also on a Wayland desktop that sets its Wayland display too; Wayland where no
// X display is set; the user's own QT_QPA_PLATFORM wins. Each case runs this
// executable again as a child that chooses as the program does, starts a
// QGuiApplication and prints its platform's name. The X display is an Xvfb of
// the test's own, the Wayland display a headless weston of its own; a case
// skips where its display does not start (weston is no build dependency).
#include "app/qt/PlatformChoice.h"
#include "gui/XSession.h"

#include <QFile>
#include <QGuiApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <cstdio>
#include <cstring>
#include <memory>

using namespace morvane;
using namespace morvane::testing;

namespace {

constexpr const char* kChildFlag = "--print-platform";

int printPlatform(int argc, char** argv)
{
    choosePlatform();
    QGuiApplication app(argc, argv);
    std::printf("%s\n", qPrintable(QGuiApplication::platformName()));
    return 0;
}

// A headless weston on a socket in a runtime folder of its own, for as long as
// the object lives; up() is false where weston is missing or does not start.
class WaylandSession {
public:
    WaylandSession()
    {
        const QString weston = QStandardPaths::findExecutable(QStringLiteral("weston"));
        if (weston.isEmpty() || !runtime_.isValid())
            return;
        QFile::setPermissions(runtime_.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime_.path());
        env.remove(QStringLiteral("DISPLAY"));
        env.remove(QStringLiteral("WAYLAND_DISPLAY"));
        weston_.setProcessEnvironment(env);
        weston_.setStandardOutputFile(QProcess::nullDevice());
        weston_.setStandardErrorFile(QProcess::nullDevice());
        weston_.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                               QStringLiteral("--socket=") + QString::fromLatin1(kSocket)});
        if (!weston_.waitForStarted())
            return;
        for (int i = 0; i < 100 && !QFile::exists(runtime_.filePath(QString::fromLatin1(kSocket))); ++i)
            QTest::qWait(50);
        up_ = QFile::exists(runtime_.filePath(QString::fromLatin1(kSocket)));
    }
    ~WaylandSession()
    {
        if (weston_.state() != QProcess::NotRunning) {
            weston_.terminate();
            if (!weston_.waitForFinished(5000))
                weston_.kill();
            weston_.waitForFinished();
        }
    }
    WaylandSession(const WaylandSession&) = delete;
    WaylandSession& operator=(const WaylandSession&) = delete;

    bool up() const { return up_; }
    QString runtimeDir() const { return runtime_.path(); }
    static constexpr const char* kSocket = "wayland-morvane-test";

private:
    QTemporaryDir runtime_;
    QProcess weston_;
    bool up_ = false;
};

}  // namespace

class TestPlatformChoice : public QObject {
    Q_OBJECT

    std::unique_ptr<XSession> x_;
    std::unique_ptr<WaylandSession> wayland_;

private slots:
    void initTestCase()
    {
        x_ = std::make_unique<XSession>();
        wayland_ = std::make_unique<WaylandSession>();
    }
    void cleanupTestCase()
    {
        wayland_.reset();
        x_.reset();
    }

    void platformByTheDisplaysSet_data()
    {
        QTest::addColumn<QString>("userChoice");  // QT_QPA_PLATFORM; empty: unset
        QTest::addColumn<bool>("x");              // an X display is set
        QTest::addColumn<bool>("wayland");        // a Wayland desktop's display is set
        QTest::addColumn<QString>("platform");
        QTest::newRow("X and Wayland: X11 first") << "" << true << true << "xcb";
        QTest::newRow("X alone") << "" << true << false << "xcb";
        QTest::newRow("Wayland alone") << "" << false << true << "wayland";
        QTest::newRow("the user's own choice") << "offscreen" << true << true << "offscreen";
        QTest::newRow("the user's own Wayland") << "wayland" << true << true << "wayland";
    }
    void platformByTheDisplaysSet()
    {
        QFETCH(QString, userChoice);
        QFETCH(bool, x);
        QFETCH(bool, wayland);
        QFETCH(QString, platform);
        if (x && !x_->up())
            QSKIP("Xvfb and openbox do not start here");
        if ((wayland || platform == QStringLiteral("wayland")) && !wayland_->up())
            QSKIP("no headless weston here");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"QT_QPA_PLATFORM", "DISPLAY", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE",
                                 "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"})
            env.remove(QString::fromLatin1(name));
        if (!userChoice.isEmpty())
            env.insert(QStringLiteral("QT_QPA_PLATFORM"), userChoice);
        if (x)
            env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x_->display()));
        if (wayland) {
            // A Wayland desktop's session (not GNOME's), where Qt alone takes Wayland.
            env.insert(QStringLiteral("XDG_RUNTIME_DIR"), wayland_->runtimeDir());
            env.insert(QStringLiteral("WAYLAND_DISPLAY"), QString::fromLatin1(WaylandSession::kSocket));
            env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
            env.insert(QStringLiteral("XDG_CURRENT_DESKTOP"), QStringLiteral("KDE"));
        }
        QProcess child;
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kChildFlag)});
        QVERIFY(child.waitForFinished(30000));
        QVERIFY2(child.exitStatus() == QProcess::NormalExit && child.exitCode() == 0,
                 child.readAllStandardError().constData());
        QCOMPARE(QString::fromLocal8Bit(child.readAllStandardOutput()).trimmed(), platform);
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], kChildFlag) == 0)
        return printPlatform(argc, argv);
    QGuiApplication app(argc, argv);
    TestPlatformChoice test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_platform_choice.moc"
