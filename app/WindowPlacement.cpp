/*
 * Reads and writes the main window's four placement values in the store under the program title's
 * section "Settings", and brings a stored position that lies off every screen back onto the
 * primary one. Loading goes key by key through loadPlacementValue, which gives the WindowPlacement
 * default for a missing key and otherwise reads the whole text as a number. Saving gathers all
 * four as decimal text into a single setValues call.
 */
#include "app/WindowPlacement.h"

#include "common/ProgramIdentity.h"
#include "platform/RuntimeNumbers.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string_view>
#include <utility>

namespace morvane {

namespace {

constexpr const char* kSection = "Settings";
constexpr int TwipsPerPixelOnScreen = 15;

int defaultOf(PlacementKey key)
{
    // A default-built WindowPlacement supplies the defaults, so they live only in the struct's
    // member initializers.
    const WindowPlacement d;
    switch (key) {
    case PlacementKey::Left: return d.left;
    case PlacementKey::Top: return d.top;
    case PlacementKey::Width: return d.width;
    case PlacementKey::Height: return d.height;
    }
    // Reached only for a value outside the four enumerators.
    return 0;
}

}  // namespace

const char* placementKeyName(PlacementKey key)
{
    switch (key) {
    case PlacementKey::Left: return "MainLeft";
    case PlacementKey::Top: return "MainTop";
    case PlacementKey::Width: return "MainWidth";
    case PlacementKey::Height: return "MainHeight";
    }
    return "";
}

int placementNumber(const std::string& text)
{
    std::string_view v(text);
    while (!v.empty() && (v.front() == ' ' || v.front() == '\t'))
        v.remove_prefix(1);
    while (!v.empty() && (v.back() == ' ' || v.back() == '\t'))
        v.remove_suffix(1);
    // One decimal number and nothing after it, rounded to a Long (else 13).
    return longOfDecimal(v);
}

ScreenRect keepOnScreen(const ScreenRect& window, const std::vector<ScreenRect>& screens, const ScreenRect& primary,
                        int grip)
{
    for (const ScreenRect& s : screens) {
        // The window's horizontal overlap with the screen: a window at left 100, width 800 on a
        // screen from 0 to 1920 gives min(900, 1920) - max(100, 0) = 800.
        const int across = std::min(window.left + window.width, s.left + s.width) - std::max(window.left, s.left);
        // Only the top strip, grip pixels high, counts: a window top of -20 with grip 30 on a
        // screen starting at 0 gives min(10, …) - 0 = 10, too little.
        const int down = std::min(window.top + grip, s.top + s.height) - std::max(window.top, s.top);
        if (across >= grip && down >= grip)
            return window;
    }
    // 1000 twips / 15 = 66.67, rounded to 67 pixels.
    const int offset = static_cast<int>(std::lround(WindowPlacement{}.left / double(TwipsPerPixelOnScreen)));
    ScreenRect moved = window;
    // The offset shrinks so the window fits; a window wider than the screen stays at the corner
    // through max(0, …). For example, width 1900 on 1920 gives min(67, 20) = 20.
    moved.left = primary.left + std::max(0, std::min(offset, primary.width - window.width));
    moved.top = primary.top + std::max(0, std::min(offset, primary.height - window.height));
    return moved;
}

int loadPlacementValue(const SettingsStore& store, PlacementKey key)
{
    const auto text = store.value(kProgramTitle, kSection, placementKeyName(key));
    // A key that is present is always parsed, even when its text is empty.
    return text ? placementNumber(*text) : defaultOf(key);
}

WindowPlacement loadMainPlacement(const SettingsStore& store)
{
    WindowPlacement p;
    p.left = loadPlacementValue(store, PlacementKey::Left);
    p.top = loadPlacementValue(store, PlacementKey::Top);
    p.width = loadPlacementValue(store, PlacementKey::Width);
    p.height = loadPlacementValue(store, PlacementKey::Height);
    return p;
}

bool saveMainPlacement(const WindowPlacement& placement, SettingsStore& store)
{
    SettingsValues values;
    for (const auto& [key, value] : {std::pair{PlacementKey::Left, placement.left}, {PlacementKey::Top, placement.top},
                                     {PlacementKey::Width, placement.width}, {PlacementKey::Height, placement.height}})
        values.emplace_back(placementKeyName(key), std::to_string(value));
    // A single call, so the four keys are stored together or not at all.
    return store.setValues(kProgramTitle, kSection, values);
}

}  // namespace morvane
