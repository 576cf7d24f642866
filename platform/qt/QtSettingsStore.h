// The per-user settings store, by QSettings: one settings file per
// application, a group per section.
#pragma once

#include "platform/DurableFile.h"
#include "platform/SettingsStore.h"

namespace morvane {

class QtSettingsStore : public SettingsStore {
public:
    // The organization names the folder in which the applications' files lie;
    // `fault` stages failures in the replacement of a file, for tests.
    explicit QtSettingsStore(std::string organization = "morvane", SaveFault fault = {});

    // A value that QSettings reads as a list of texts (a comma outside quotes,
    // as a hand-written "Real Co, Ltd") gives its items joined by ", ".
    std::optional<std::string> value(const std::string& application, const std::string& section,
                                     const std::string& key) const override;
    // QSettings writes the file's content with the new values into a copy
    // beside it; once the copy is seen to be whole, the file is replaced by it
    // through the durable replace (replaceFile), which refuses a write that
    // does not reach the disk and keeps the old file then. False when the file
    // was not replaced.
    bool setValues(const std::string& application, const std::string& section,
                   const SettingsValues& values) override;
    std::string fileName(const std::string& application) const override;

private:
    std::string organization_;
    SaveFault fault_;
};

}  // namespace morvane
