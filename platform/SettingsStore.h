// The per-user settings store: string values by application, section and key.
// The program keeps them with QSettings (platform/qt/QtSettingsStore.h); tests
// keep them in memory.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace morvane {

// Keys of one section with their values, in the order in which they are written.
using SettingsValues = std::vector<std::pair<std::string, std::string>>;

class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::optional<std::string> value(const std::string& application, const std::string& section,
                                             const std::string& key) const = 0;
    // Stores the values in one write: all of them, or none where they could
    // not be stored (the file or its folder may not be written, a folder
    // stands where the file belongs, the write did not reach the disk whole);
    // false then, and the file keeps what it held.
    virtual bool setValues(const std::string& application, const std::string& section,
                           const SettingsValues& values) = 0;
    // One value, as setValues stores it.
    bool setValue(const std::string& application, const std::string& section, const std::string& key,
                  const std::string& value)
    {
        return setValues(application, section, {{key, value}});
    }
    // Where an application's settings are kept, as a message names it.
    virtual std::string fileName(const std::string& application) const = 0;
};

}  // namespace morvane
