// The settings store against damaged settings files: files the program itself
// writes and ones written by hand are damaged at random (bytes flipped,
// inserted and removed, lines dropped, doubled and swapped, files cut), and
// the user's data is stored over each through the program's own store, as OK
// in the options window stores it. Whatever the file held, the store takes
// every value (a file it cannot parse is no file it may not write), the next
// start reads back each value exactly as it was stored, and nothing is left
// beside the file.
//
// The number of files is fixed (MORVANE_FUZZ_FILES overrides it for a longer
// run), and so is the seed: a number in MORVANE_FUZZ_SEED takes another one,
// MORVANE_FUZZ_SEED=random a new one each run. The seed of each run is
// printed, and its number repeats the run.
#include "app/IniSettings.h"
#include "platform/qt/QtSettingsStore.h"
#include "support/Fakes.h"

#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <random>
#include <string>
#include <string_view>

using namespace morvane;

namespace {

long fromEnvironment(const char* name, long fallback)
{
    const char* v = std::getenv(name);
    return v != nullptr && *v != '\0' ? std::strtol(v, nullptr, 10) : fallback;
}

class Mutator {
public:
    explicit Mutator(std::uint64_t seed) : gen_(seed) {}

    int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(gen_); }

    std::string mutate(std::string s)
    {
        const int rounds = 1 + below(4);
        for (int r = 0; r < rounds; ++r)
            once(s);
        return s;
    }

private:
    std::size_t at(const std::string& s) { return s.empty() ? 0 : static_cast<std::size_t>(below(int(s.size()))); }

    std::size_t lineStart(const std::string& s)
    {
        const std::size_t nl = s.rfind('\n', at(s));
        return nl == std::string::npos ? 0 : nl + 1;
    }

    std::string line(const std::string& s, std::size_t start)
    {
        const std::size_t e = s.find('\n', start);
        return s.substr(start, e == std::string::npos ? std::string::npos : e - start + 1);
    }

    void once(std::string& s)
    {
        static const char* const pieces[] = {
            ",", ", ", "\"", "\\", "\\\n", "[", "]", "[Startup]", "[General]", "=", ";", "\n", "\r\n", "\r", "\t",
            " ", "@", "@Variant(", "@ByteArray(", "@Invalid()", "%", "%U", "/", "\xEF\xBB\xBF", "\xFF\xFE",
            "\xC3", "\xFF", "\xE2\x82\xAC", "UserName=", "CompanyFirma1=", "" /* a NUL byte */,
        };
        switch (below(8)) {
        case 0:
            if (!s.empty())
                s[at(s)] = static_cast<char>(below(256));
            break;
        case 1: {
            const char* piece = pieces[below(int(std::size(pieces)))];
            s.insert(at(s), *piece == '\0' ? std::string(1, '\0') : std::string(piece));
            break;
        }
        case 2: s.erase(at(s), static_cast<std::size_t>(1 + below(8))); break;
        case 3: {
            const std::size_t p = lineStart(s);
            s.erase(p, line(s, p).size());
            break;
        }
        case 4: {
            const std::size_t p = lineStart(s);
            s.insert(p, line(s, p));
            break;
        }
        case 5: {
            const std::size_t p = lineStart(s);
            const std::string moved = line(s, p);
            s.erase(p, moved.size());
            s.insert(lineStart(s), moved);
            break;
        }
        case 6: s.resize(at(s)); break;
        default: {
            std::string noise(static_cast<std::size_t>(1 + below(16)), '\0');
            for (char& c : noise)
                c = static_cast<char>(below(256));
            s.insert(at(s), noise);
            break;
        }
        }
    }

    std::mt19937_64 gen_;
};

// The user's data of one run: every field differs from its default and from
// the other runs', with the characters QSettings quotes or escapes.
UserSettings storedSettings(long n)
{
    static const char* const texts[] = {"Real Co, Ltd", "a,b;c\\d", "\"quoted\"", " lead and trail ", "@at",
                                        "Müller & Söhne", "=x=", "[Startup]", "", "%U00e4", "line\\nline"};
    UserSettings u;
    int k = 0;
    for (const IniKey& key : iniKeys()) {
        if (key.field)
            u.*key.field = texts[(n + k) % long(std::size(texts))] + std::to_string(n) + key.key;
        ++k;
    }
    u.gUserMSCode = static_cast<std::int16_t>(n % 3);
    return u;
}

}  // namespace

class TestSettingsFileFuzz : public QObject {
    Q_OBJECT

private slots:
    void damagedFilesTakeEveryValue();
};

void TestSettingsFileFuzz::damagedFilesTakeEveryValue()
{
    QTemporaryDir home;
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, home.path());
    const std::filesystem::path folder = std::filesystem::path(home.path().toStdString()) / "morvane-test";
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "morvane7.0.conf";
    QtSettingsStore store("morvane-test");

    // The seeds: a file the program wrote, and one written by hand.
    std::vector<std::string> seeds;
    QVERIFY(SaveIni(storedSettings(0), store));
    seeds.push_back([&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }());
    seeds.push_back("; rolled out by the company\n[Startup]\nCompanyFirma1=Real Co, Ltd\nCompanyStrasse=\"Weg 1\"\n"
                    "UserMSCode=5\n\n[Other]\nkey=value, second\n");

    const char* seedText = std::getenv("MORVANE_FUZZ_SEED");
    const auto seed = seedText != nullptr && std::string_view(seedText) == "random"
                          ? static_cast<std::uint64_t>(std::random_device{}())
                          : static_cast<std::uint64_t>(fromEnvironment("MORVANE_FUZZ_SEED", 20261213));
    const long files = fromEnvironment("MORVANE_FUZZ_FILES", 300);
    std::cout << "fuzz seed " << seed << ", " << files << " files\n";
    Mutator m(seed);
    for (long n = 0; n < files; ++n) {
        const std::string damaged = m.mutate(seeds[static_cast<std::size_t>(m.below(int(seeds.size())))]);
        std::ofstream(file, std::ios::binary | std::ios::trunc) << damaged;
        const std::string context = "file " + std::to_string(n) + " of seed " + std::to_string(seed);
        const UserSettings stored = storedSettings(n + 1);
        testing::TestTracer tracer;
        QVERIFY2(SaveIni(stored, store), context.c_str());

        UserSettings read;
        QVERIFY2(LoadIni(read, QtSettingsStore("morvane-test")).empty(), context.c_str());
        for (const IniKey& key : iniKeys())
            if (key.field)
                QVERIFY2(read.*key.field == stored.*key.field, (context + ", " + key.key).c_str());
        QVERIFY2(read.gUserMSCode == stored.gUserMSCode, context.c_str());
        QVERIFY2(std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator()) == 1,
                 context.c_str());
        QVERIFY2(tracer.responder.reports.empty(), context.c_str());
    }
}

QTEST_MAIN(TestSettingsFileFuzz)
#include "test_settings_file_fuzz.moc"
