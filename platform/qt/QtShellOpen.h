// Opening a URL ("mailto:", "https:") or a document by starting the desktop's
// opener xdg-open, whose exit status tells whether a program took it (Qt's
// desktop services only tell that the opener started).
#pragma once

#include "platform/ShellOpen.h"

#include <QUrl>

#include <functional>
#include <memory>

class QObject;
class QString;

namespace morvane {

class QtShellOpen : public ShellOpen {
public:
    QtShellOpen();
    // An opener still running is ended; its outcome is no longer reported.
    ~QtShellOpen() override;
    QtShellOpen(const QtShellOpen&) = delete;
    QtShellOpen& operator=(const QtShellOpen&) = delete;

    // Starts xdg-open (found on PATH) on the URL and waits for its end in a
    // local event loop that takes no user input (a modal window stays modal
    // and is not clicked again meanwhile).
    bool openUrl(const std::string& url, std::chrono::milliseconds wait) override;
    // Starts xdg-open (found on PATH) on the path without waiting for it:
    // `failed` runs when it cannot be started (at once), or when it exits with
    // a status other than 0 or crashes (from the event loop).
    void openDocument(const std::string& path, std::function<void()> failed) override;

    // A target with a scheme of two or more letters is a URL; anything else is
    // a local path.
    static QUrl urlOf(const std::string& target);

private:
    // Starts the opener on `argument`; `ended` runs with true when it exits
    // with 0, with false when it cannot be started, ends with another status
    // or crashes.
    void startOpener(const QString& argument, std::function<void(bool)> ended);

    std::unique_ptr<QObject> openers_;  // the parent of the running openers
};

}  // namespace morvane
