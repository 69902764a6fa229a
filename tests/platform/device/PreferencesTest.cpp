/*
 * Tests a store of string keys and values that is kept in memory and written to a JSON file as it
 * changes. Most tests use the shared store and call ResetShared to imitate a restart, after which
 * the next use reads the file again. The others build a store on a path of their own. Much of the
 * work is on damaged files: the store must start empty, log a warning and keep the damaged content
 * under a ".bad" name. Each test runs in its own temporary folder, set as the persistent data path
 * first.
 */
#include "platform/device/Preferences.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"

#include "support/TempFolder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using namespace std::string_literals;

namespace {

class PreferencesTest : public ::testing::Test {
protected:
    // The path is set before the shared store is dropped, so the next Shared() works on a file in
    // this test's folder.
    void SetUp() override {
        Storage::ResetForTests();
        Storage::SetPersistentDataPath(dir.Path());
        Preferences::ResetShared();
    }
    // Runs before the folder member is destroyed, so the shared store is dropped while its folder
    // still exists.
    void TearDown() override {
        Preferences::ResetShared();
        Storage::ResetForTests();
    }

    std::string FilePath() const { return dir / "preferences.json"; }

    TempFolder dir;
};

} // namespace

TEST_F(PreferencesTest, KeysSetGetAndDelete) {
    Preferences& prefs = Preferences::Shared();
    EXPECT_EQ(prefs.FilePath(), FilePath());
    EXPECT_FALSE(prefs.HasKey("u"));
    EXPECT_EQ(prefs.GetString("u"), "");
    EXPECT_EQ(prefs.GetString("u", "fallback"), "fallback");

    EXPECT_TRUE(prefs.SetString("u", "player-1"));
    EXPECT_TRUE(prefs.SetString("empty", ""));
    EXPECT_TRUE(prefs.HasKey("empty"));
    // A stored empty string counts as a value, so the fallback is not used.
    EXPECT_EQ(prefs.GetString("empty", "fallback"), "");
    EXPECT_EQ(prefs.GetString("u", "fallback"), "player-1");

    EXPECT_TRUE(prefs.DeleteKey("u"));
    EXPECT_FALSE(prefs.HasKey("u"));
    // Deleting a key that does not exist counts as success.
    EXPECT_TRUE(prefs.DeleteKey("never-set"));
    EXPECT_TRUE(prefs.DeleteAll());
    EXPECT_FALSE(prefs.HasKey("empty"));
}

TEST_F(PreferencesTest, EveryChangeSurvivesARestart) {
    // Holds a line break, quotes, a backslash, multi-byte characters and text that is itself JSON,
    // so a mistake in escaping would change the value or break the file.
    const std::string awkward = "line\nbreak \"quoted\" \\ \xED\x95\x9C\xEA\xB8\x80 {\"uc\":1}";
    Preferences::Shared().SetString("uc", awkward);
    Preferences::Shared().SetString("u", "id-42");
    Preferences::Shared().SetString("gone", "soon");
    Preferences::Shared().DeleteKey("gone");

    // Drops the values in memory, so what follows can come only from the file.
    Preferences::ResetShared();
    EXPECT_EQ(Preferences::Shared().GetString("uc"), awkward);
    EXPECT_EQ(Preferences::Shared().GetString("u"), "id-42");
    EXPECT_FALSE(Preferences::Shared().HasKey("gone"));

    // The file is a plain JSON object of strings.
    auto onDisk = nlohmann::json::parse(ReadRawFile(FilePath()));
    EXPECT_EQ(onDisk, (nlohmann::json{{"uc", awkward}, {"u", "id-42"}}));

    Preferences::Shared().DeleteAll();
    Preferences::ResetShared();
    EXPECT_FALSE(Preferences::Shared().HasKey("u"));
}

TEST_F(PreferencesTest, UnreadableFileIsKeptAsideAndStoreStartsEmpty) {
    // Three rows are not JSON at all, two are valid JSON of the wrong shape (an array, and a
    // number where a string belongs), and one has invalid text bytes. The s suffix on the third
    // row keeps its zero byte; a plain literal would end there and become a second empty case.
    const std::string cases[] = {
        R"({"u":"id-42","uc":"{\"sou)", // torn mid-write
        "",
        "\x00\x01\xFF garbage"s,
        R"(["u","id-42"])",
        R"({"u":42})",
        "{\"u\":\"\xFF\xFE\"}", // not UTF-8
    };
    for (const auto& content : cases) {
        SCOPED_TRACE(content);
        WriteRawFile(FilePath(), content);
        Preferences::ResetShared();
        LogCapture log;

        // This first use loads the file, so the capture has to exist before it to see the warning.
        EXPECT_EQ(Preferences::Shared().GetString("u", "none"), "none");
        EXPECT_EQ(log.Count(LogLevel::Warning), 1);
        EXPECT_TRUE(log.Contains(LogLevel::Warning, "preferences.json.bad"));
        EXPECT_EQ(ReadRawFile(FilePath() + ".bad"), content);

        EXPECT_TRUE(Preferences::Shared().SetString("u", "fresh"));
        Preferences::ResetShared();
        EXPECT_EQ(Preferences::Shared().GetString("u"), "fresh");
        EXPECT_EQ(ReadRawFile(FilePath() + ".bad"), content);
        // Frees the name for the next round. Otherwise its damaged file would get a numbered name,
        // as in EarlierBadFileIsNeverOverwritten.
        Storage::RemoveFile(FilePath() + ".bad");
    }
}

// The file is there but reading it fails (here: a link to the process's unreadable address 0). The next
// write must not replace what could not be read.
TEST_F(PreferencesTest, AFileThatCannotBeReadIsKeptAsideNotOverwritten) {
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
    std::filesystem::create_symlink("/proc/self/mem", FilePath());
    LogCapture log;

    EXPECT_EQ(Preferences::Shared().GetString("u", "none"), "none");
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "preferences.json.bad"));
    // The link itself was renamed. Its content could not have been copied, because reading it
    // fails.
    EXPECT_TRUE(std::filesystem::is_symlink(FilePath() + ".bad"));

    EXPECT_TRUE(Preferences::Shared().SetString("u", "fresh"));
    EXPECT_TRUE(std::filesystem::is_symlink(FilePath() + ".bad"));
    Preferences::ResetShared();
    EXPECT_EQ(Preferences::Shared().GetString("u"), "fresh");
}

TEST_F(PreferencesTest, EarlierBadFileIsNeverOverwritten) {
    // With ".bad" and ".bad.1" taken, the new damage must go to ".bad.2". HasKey below is the
    // first use and sets off the move.
    WriteRawFile(FilePath() + ".bad", "first damage");
    WriteRawFile(FilePath() + ".bad.1", "second damage");
    WriteRawFile(FilePath(), "{third");

    EXPECT_FALSE(Preferences::Shared().HasKey("u"));
    EXPECT_EQ(ReadRawFile(FilePath() + ".bad"), "first damage");
    EXPECT_EQ(ReadRawFile(FilePath() + ".bad.1"), "second damage");
    EXPECT_EQ(ReadRawFile(FilePath() + ".bad.2"), "{third");
}

TEST_F(PreferencesTest, TemporariesBesideTheFileAreNeitherReadNorRemoved) {
    // Debris of an interrupted write, or another process's write under way: either way not this store's.
    const std::string temporaries[] = {FilePath() + ".tmp", FilePath() + ".tmp.99999999.0"};
    struct Case {
        const char* file; // nullptr: no file
        const char* expected;
    };
    // The second row has no main file, so a store that tried to recover from a temporary would be
    // caught here.
    const Case cases[] = {{R"({"u":"complete"})", "complete"}, {nullptr, ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file ? c.file : "(no file)");
        Storage::RemoveFile(FilePath());
        if (c.file) WriteRawFile(FilePath(), c.file);
        for (const std::string& temporary : temporaries) WriteRawFile(temporary, R"({"u":"half-writ)");
        Preferences::ResetShared();
        LogCapture log;

        EXPECT_EQ(Preferences::Shared().GetString("u"), c.expected);
        // Makes the store write while both temporaries are present. They must keep their content,
        // so the write may neither reuse nor clear those names.
        EXPECT_TRUE(Preferences::Shared().SetString("k", "v"));
        for (const std::string& temporary : temporaries) EXPECT_EQ(ReadRawFile(temporary), R"({"u":"half-writ)");
        EXPECT_FALSE(Storage::FileExists(FilePath() + ".bad"));
        EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    }
}

TEST_F(PreferencesTest, FileIsReadOnFirstUseNotOnConstruction) {
    // Built before the file exists, so the value can be found only if reading waits for GetString.
    Preferences prefs(dir / "own.json");
    WriteRawFile(dir / "own.json", R"({"k":"v"})");
    EXPECT_EQ(prefs.GetString("k"), "v");
}

TEST_F(PreferencesTest, FailedWriteIsReportedAndValueKeptInMemory) {
    LogCapture log;
    // The parent folder is missing and is not created, so the write fails and is logged once. The
    // new value still stays readable in this object.
    Preferences prefs(dir / "missing/prefs.json");
    EXPECT_FALSE(prefs.SetString("k", "v"));
    EXPECT_EQ(prefs.GetString("k"), "v");
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(PreferencesTest, BytesThatAreNotUtf8StillWriteAValidFile) {
    EXPECT_TRUE(Preferences::Shared().SetString("k", "ok\xFF"));
    // After a reload the stray byte comes back as the three bytes of the Unicode replacement
    // character, so this value is not the one that was set.
    Preferences::ResetShared();
    EXPECT_EQ(Preferences::Shared().GetString("k"), "ok\xEF\xBF\xBD");
}
