// Xvfb and openbox on a display of their own, for the tests of what only a
// window manager shows (the frame round a window, which window stands above
// another). Where either program is missing or does not start, up() is false
// and the test skips.
#pragma once

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

#include <sys/prctl.h>
#include <sys/types.h>
#include <sys/wait.h>
#include <unistd.h>

namespace morvane::testing {

// Xvfb on a free display and openbox on it, for as long as the object lives.
class XSession {
public:
    XSession()
    {
        int fds[2];
        if (pipe(fds) != 0)
            return;
        xvfb_ = fork();
        if (xvfb_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);  // gone with the test, however it ends
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                   static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (xvfb_ < 0) {
            close(fds[0]);
            return;
        }
        // Xvfb writes its display number once it takes connections.
        char number[16] = {};
        const ssize_t n = read(fds[0], number, sizeof number - 1);
        close(fds[0]);
        if (n <= 0)
            return;
        const int displayNumber = std::atoi(number);
        char name[24];
        std::snprintf(name, sizeof name, ":%d", displayNumber);
        display_ = name;

        const std::string ready = marker_.path().toStdString() + "/openbox-ready";
        wm_ = fork();
        if (wm_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGTERM);
            setenv("DISPLAY", display_.c_str(), 1);
            const std::string startup = "touch '" + ready + "'";
            execlp("openbox", "openbox", "--sm-disable", "--startup", startup.c_str(), static_cast<char*>(nullptr));
            _exit(127);
        }
        if (wm_ < 0)
            return;
        for (int i = 0; i < 100 && !std::filesystem::exists(ready); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        up_ = std::filesystem::exists(ready);
    }
    ~XSession()
    {
        for (pid_t p : {wm_, xvfb_}) {
            if (p > 0) {
                kill(p, SIGTERM);
                waitpid(p, nullptr, 0);
            }
        }
    }
    XSession(const XSession&) = delete;
    XSession& operator=(const XSession&) = delete;

    bool up() const { return up_; }
    const std::string& display() const { return display_; }

private:
    QTemporaryDir marker_;
    pid_t xvfb_ = -1;
    pid_t wm_ = -1;
    std::string display_;
    bool up_ = false;
};

// The main of such a test: its Qt Test class run on a session's display
// (xcb), or offscreen where no session starts; up then tells the test to skip.
template <class Test>
int execUnderXSession(int argc, char** argv, bool& up)
{
    XSession session;
    up = session.up();
    if (up) {
        qputenv("QT_QPA_PLATFORM", "xcb");
        qputenv("DISPLAY", QByteArray::fromStdString(session.display()));
    } else {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QApplication app(argc, argv);
    Test test;
    return QTest::qExec(&test, argc, argv);
}

}  // namespace morvane::testing
