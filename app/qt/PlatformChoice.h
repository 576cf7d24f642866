// The window system the program runs on, chosen before the application
// exists: X11 (or XWayland) wherever an X display is set, where the program's
// window places and raising work as designed, and Wayland only where there is
// none. A user's own QT_QPA_PLATFORM (or -platform) wins.
#pragma once

namespace morvane {

inline constexpr const char* kPlatformOrder = "xcb;wayland";

// Sets QT_QPA_PLATFORM to kPlatformOrder where it is unset or empty.
void choosePlatform();

}  // namespace morvane
