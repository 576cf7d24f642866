// Opening a document or a URL with the desktop's default handler. The
// program starts the desktop's opener (platform/qt/QtShellOpen.h); tests
// record what was opened.
#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace morvane {

class ShellOpen {
public:
    virtual ~ShellOpen() = default;
    // Opens a URL ("mailto:", "https:") with the desktop's opener and waits up
    // to `wait` for how the opener ends, the windows painted meanwhile but
    // taking no input: false when it cannot be started or ends with failure
    // within that time (no program for the URL); true when it ends well or
    // still runs then (an opener may wait for the program it started). A
    // failure after the wait is not reported.
    virtual bool openUrl(const std::string& url, std::chrono::milliseconds wait) = 0;
    // Opens a document (a drawing, the help page) with the desktop's opener and
    // watches how the opener ends: `failed` runs when it cannot be started or
    // ends with failure (no program for the file), possibly later, from the
    // event loop; never after the opener itself is gone.
    virtual void openDocument(const std::string& path, std::function<void()> failed) = 0;
};

}  // namespace morvane
