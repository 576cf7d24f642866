/*
 * Loads and saves the user settings through a settings store, driven by one table of keys with
 * their defaults and member pointers into UserSettings. The one key without a member pointer,
 * UserMSCode, is held as a number: loading reads its stored text and rounds it to a whole number,
 * and saving writes it back as decimal digits. The two message builders put the store's file name
 * (and a key) into the texts of the window's language.
 */
#include "app/IniSettings.h"

#include "common/ResourceTexts.h"
#include "platform/RuntimeNumbers.h"
#include "tracing/Guard.h"

namespace morvane {

namespace {

constexpr const char* kUserMSCode = "UserMSCode";

}  // namespace

// Built once; its order is the order in which keys are loaded and saved.
const std::vector<IniKey>& iniKeys()
{
    // The defaults of CompanyFirma2 and CompanyStrasse, with those of
    // UserAbteilung and UserDurchwahl, ask a fresh installation's user to enter
    // their data on the printed header.
    static const std::vector<IniKey> keys{
        {"UserName", "", &UserSettings::gUserName},
        {"UserAbteilung", "please enter", &UserSettings::gUserAbteilung},
        {"UserDurchwahl", "user-settings", &UserSettings::gUserDurchwahl},
        {"UserFax", "", &UserSettings::gUserFax},
        {kUserMSCode, "", nullptr},
        {"CompanyFirma1", "", &UserSettings::gCompanyFirma1},
        {"CompanyFirma2", kCompanyFirma2Default, &UserSettings::gCompanyFirma2},
        {"CompanyStrasse", kCompanyStrasseDefault, &UserSettings::gCompanyStrasse},
        {"CompanyLand", "", &UserSettings::gCompanyLand},
        {"CompanyPLZOrt", "", &UserSettings::gCompanyPLZOrt},
        {"CompanyStaat", "", &UserSettings::gCompanyStaat},
        {"CompanyTel", "", &UserSettings::gCompanyTel},
        {"CompanyFax", "", &UserSettings::gCompanyFax},
        {"LanguageDeutsch", "Deutsch", &UserSettings::gLanguageDeutsch},
    };
    return keys;
}

std::optional<std::int16_t> userMSCodeOf(const std::string& stored)
{
    const auto value = runtimeValInRange(stored);
    // Empty when the text reads as no number, or when its value cannot be rounded to a whole
    // number.
    return value ? roundedInteger(*value) : std::nullopt;
}

std::vector<std::string> LoadIni(UserSettings& settings, const SettingsStore& store)
{
    traceEntry("Module1", "Sub LoadIni()");
    std::vector<std::string> damaged;
    for (const IniKey& k : iniKeys()) {
        // A key absent from the store takes the table's default.
        const std::string value = store.value(kSettingsApplication, kSettingsSection, k.key).value_or(k.defaultValue);
        if (k.field) {
            settings.*k.field = value;
            continue;
        }
        const auto code = userMSCodeOf(value);
        // An unreadable code leaves 0 in gUserMSCode, and its key is returned so the caller can
        // say it is damaged.
        settings.gUserMSCode = code.value_or(0);
        if (!code)
            damaged.emplace_back(k.key);
    }
    return damaged;
}

bool SaveIni(const UserSettings& settings, SettingsStore& store)
{
    traceEntry("Module1", "Sub SaveIni()");
    SettingsValues values;
    // Every key is written, including any not present in the store before.
    for (const IniKey& k : iniKeys())
        values.emplace_back(k.key, k.field ? settings.*k.field : std::to_string(settings.gUserMSCode));
    return store.setValues(kSettingsApplication, kSettingsSection, values);
}

std::string settingsNotStoredMessage(const SettingsStore& store, std::int32_t sprachOffset)
{
    return withValues(resText(TextSettingsNotStored, sprachOffset), {store.fileName(kSettingsApplication)});
}

std::string settingsKeyDamagedMessage(const SettingsStore& store, const std::string& key, std::int32_t sprachOffset)
{
    return withValues(resText(TextSettingDamaged, sprachOffset), {store.fileName(kSettingsApplication), key});
}

}  // namespace morvane
