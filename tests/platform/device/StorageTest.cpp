/*
 * Tests the file layer under the other stores: where data and content folders lie, whole-file
 * replacement, reading, moving, listing, and turning content keys into paths. The folder choices
 * are held statically, so the fixture resets them before and after each test. Failures come back
 * as false or an empty optional, and the tests capture the log to tell an expected absence from a
 * real error. The atomic write tests also look at neighbouring names, because the new content
 * passes through a temporary file beside the target.
 */
#include "platform/device/Storage.h"
#include "platform/device/Log.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

using namespace platform;

namespace {

std::vector<uint8_t> Bytes(const std::string& text) {
    return {text.begin(), text.end()};
}

// Restores an environment variable the test changes.
class EnvGuard {
public:
    // The name pointer is kept, not copied, so it must outlive the guard, as a literal does. The
    // value is copied, since a later setenv may invalidate what getenv returned.
    explicit EnvGuard(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
    }
    ~EnvGuard() {
        if (saved_) {
            setenv(name_, saved_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    // Null removes the variable, which lets a test tell unset from empty.
    void Set(const char* value) {
        if (value) {
            setenv(name_, value, 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> saved_;
};

class StorageTest : public ::testing::Test {
protected:
    void SetUp() override { Storage::ResetForTests(); }
    void TearDown() override { Storage::ResetForTests(); }

    TempFolder dir;
};

} // namespace

TEST_F(StorageTest, PersistentPathOverrideIsCreatedWithParents) {
    // Missing parents are created and the trailing slash is dropped from the reported path.
    Storage::SetPersistentDataPath(dir / "a/b/data/");
    EXPECT_EQ(Storage::PersistentDataPath(), dir / "a/b/data");
    EXPECT_TRUE(Storage::DirectoryExists(dir / "a/b/data"));
}

TEST_F(StorageTest, PersistentPathDefaultsFollowXdgThenHome) {
    EnvGuard xdg("XDG_DATA_HOME");
    EnvGuard home("HOME");
    const std::string xdgDir = dir / "xdg";
    const std::string homeDir = dir / "home";
    struct Case {
        const char* xdg;
        std::string expected;
    };
    // XDG_DATA_HOME counts only when it is an absolute path. Unset, empty and relative values all
    // fall back to the folder under HOME.
    const Case cases[] = {
        {xdgDir.c_str(), xdgDir + "/base-defense"},
        {nullptr, homeDir + "/.local/share/base-defense"},
        {"", homeDir + "/.local/share/base-defense"},
        {"relative/xdg", homeDir + "/.local/share/base-defense"},
    };
    home.Set(homeDir.c_str());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.xdg ? c.xdg : "(unset)");
        xdg.Set(c.xdg);
        // Comes after the variable changes and before the path is asked for, so a path held from
        // the round before cannot decide the answer.
        Storage::ResetForTests();
        EXPECT_EQ(Storage::PersistentDataPath(), c.expected);
        EXPECT_TRUE(Storage::DirectoryExists(c.expected));
    }
}

TEST_F(StorageTest, ApplicationPathDefaultsToSourceContentAndCanBeOverridden) {
    // The default is compared only when the environment names the source folder; the override
    // below is tested either way.
    if (const char* source = std::getenv("GAME_SOURCE_DIR")) {
        EXPECT_EQ(Storage::ApplicationDataPath(), std::string(source) + "/content");
    }
    Storage::SetApplicationDataPath("/opt/game/content/");
    EXPECT_EQ(Storage::ApplicationDataPath(), "/opt/game/content");
    Storage::ResetForTests();
    EXPECT_NE(Storage::ApplicationDataPath(), "/opt/game/content");
}

namespace {

// The folder's names that begin with the target's name, other than the target.
std::vector<std::string> NamesBeside(const std::filesystem::path& target) {
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(target.parent_path())) {
        const std::string name = entry.path().filename().string();
        if (name != target.filename().string() && name.starts_with(target.filename().string()))
            names.push_back(name);
    }
    // Directory iteration has no fixed order, so sorting makes two listings comparable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace

TEST_F(StorageTest, WriteAtomicReplacesWholeFileAndLeavesNoTemporary) {
    const std::string path = dir / "save";
    WriteRawFile(path, "an older and much longer content");
    // Temporaries of other writers: the old shared name, and one of this process's own names as an earlier
    // process of the same id would have left it.
    WriteRawFile(path + ".tmp", "another writer's temporary");
    WriteRawFile(Storage::TemporaryPrefixFor(path) + "0", "left by an earlier process of this id");
    // Taken before the write, so one later comparison shows both that nothing was added and that
    // nothing was removed.
    const std::vector<std::string> others = NamesBeside(path);

    // A reader of the old file keeps seeing it whole: the new content arrives as a different file.
    std::ifstream oldReader(path, std::ios::binary);

    // Zero bytes and bytes above 0x7F would show any handling of the content as text.
    const std::vector<uint8_t> bytes = {0x00, 0xFF, 'x', 0x00, 0x80};
    ASSERT_TRUE(Storage::WriteFileAtomic(path, bytes));
    EXPECT_EQ(Storage::ReadFile(path), bytes);
    // The stream was opened before the write and still reads the old content to its end. Writing
    // into the existing file in place would have changed what it sees.
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(oldReader), {}), "an older and much longer content");
    EXPECT_EQ(NamesBeside(path), others) << "no temporary of its own is left, no other is touched";
    EXPECT_EQ(ReadRawFile(path + ".tmp"), "another writer's temporary");
    EXPECT_EQ(ReadRawFile(Storage::TemporaryPrefixFor(path) + "0"), "left by an earlier process of this id");

    // Empty content makes an empty file, which reads back as an empty vector and not as nullopt,
    // the result for a missing file.
    ASSERT_TRUE(Storage::WriteFileAtomic(path, {}));
    EXPECT_EQ(Storage::ReadFile(path), std::vector<uint8_t>{});
}

TEST_F(StorageTest, FailedWriteLogsRemovesTemporaryAndKeepsTarget) {
    LogCapture log;
    // Renaming a file over a folder fails after the temporary was written in full.
    const std::string folderTarget = dir / "taken";
    ASSERT_TRUE(Storage::CreateDirectories(folderTarget + "/inside"));
    EXPECT_FALSE(Storage::WriteFileAtomic(folderTarget, Bytes("new")));
    EXPECT_TRUE(Storage::DirectoryExists(folderTarget + "/inside"));
    EXPECT_TRUE(NamesBeside(folderTarget).empty());

    // The write does not create missing parents. This is the second of the two errors counted
    // below.
    EXPECT_FALSE(Storage::WriteFileAtomic(dir / "missing/save", Bytes("new")));
    EXPECT_FALSE(Storage::DirectoryExists(dir / "missing"));

    EXPECT_EQ(log.Count(LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains(LogLevel::Error, folderTarget));
}

TEST_F(StorageTest, ReadMissingIsQuietReadFolderIsAnError) {
    LogCapture log;
    // A missing file and a folder both give nullopt; only the log tells them apart.
    EXPECT_EQ(Storage::ReadFile(dir / "none"), std::nullopt);
    EXPECT_EQ(log.Lines().size(), 0u);
    EXPECT_EQ(Storage::ReadFile(dir.Path()), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// A regular file whose first read fails with an I/O error: the process's own memory at address 0.
TEST_F(StorageTest, AReadErrorInsideAFileIsLoggedNotThrown) {
    if (!std::filesystem::exists("/proc/self/mem")) GTEST_SKIP() << "no /proc";
    std::filesystem::create_symlink("/proc/self/mem", dir / "failing");
    ASSERT_TRUE(Storage::FileExists(dir / "failing"));
    LogCapture log;
    EXPECT_EQ(Storage::ReadFile(dir / "failing"), std::nullopt);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(StorageTest, FileHelpersTellFilesFromFolders) {
    WriteRawFile(dir / "file", "x");
    ASSERT_TRUE(Storage::CreateDirectories(dir / "sub"));

    EXPECT_TRUE(Storage::FileExists(dir / "file"));
    EXPECT_FALSE(Storage::FileExists(dir / "sub"));
    EXPECT_FALSE(Storage::DirectoryExists(dir / "file"));

    // Refuses a folder even when it is empty, and returns false when there is nothing to remove.
    EXPECT_FALSE(Storage::RemoveFile(dir / "sub"));
    EXPECT_TRUE(Storage::DirectoryExists(dir / "sub"));
    EXPECT_FALSE(Storage::RemoveFile(dir / "none"));
    EXPECT_TRUE(Storage::RemoveFile(dir / "file"));
    EXPECT_FALSE(Storage::FileExists(dir / "file"));
}

TEST_F(StorageTest, MoveReplacesTarget) {
    WriteRawFile(dir / "from", "new");
    WriteRawFile(dir / "to", "old");
    EXPECT_TRUE(Storage::MoveFile(dir / "from", dir / "to"));
    EXPECT_EQ(ReadRawFile(dir / "to"), "new");
    EXPECT_FALSE(Storage::FileExists(dir / "from"));

    LogCapture log;
    // The first move used up the source, so this one fails and is logged.
    EXPECT_FALSE(Storage::MoveFile(dir / "from", dir / "to"));
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(StorageTest, ListingIsSortedAndSplitsFilesFromFolders) {
    // Created out of order, so a sorted result cannot come from the order of creation.
    for (const char* name : {"b.json", "a.json", "c"})
        WriteRawFile(dir / name, "x");
    for (const char* name : {"zeta", "alpha"})
        ASSERT_TRUE(Storage::CreateDirectories(dir / name));
    // Must not appear in the listing, which covers one level only.
    WriteRawFile(dir / "alpha/inner", "x");

    EXPECT_EQ(Storage::ListFiles(dir.Path()),
              (std::vector<std::string>{dir / "a.json", dir / "b.json", dir / "c"}));
    EXPECT_EQ(Storage::ListDirectories(dir.Path() + "/"),
              (std::vector<std::string>{dir / "alpha", dir / "zeta"}));
    // A missing folder and a path that is a file give nullopt, so callers can tell them from an
    // empty folder.
    EXPECT_EQ(Storage::ListFiles(dir / "missing"), std::nullopt);
    EXPECT_EQ(Storage::ListDirectories(dir / "a.json"), std::nullopt);
}

namespace {

TEST_F(StorageTest, ContentKeysStayInsideTheContentFolder) {
    const std::string content = dir / "content";
    std::filesystem::create_directories(content + "/stages");
    std::filesystem::create_directories(dir / "outside");
    std::filesystem::create_directory_symlink(dir / "outside", content + "/out");
    std::filesystem::create_directory_symlink(content + "/stages", content + "/levels");
    Storage::SetApplicationDataPath(content);

    // Two dots inside a name, as in "a..b", are allowed; as a path step of their own they are
    // refused. Links are judged by where they lead, so "levels" passes and "out" does not. The
    // last key is given with its length of 17 so that the zero byte stays inside it; C file calls
    // would stop there and miss the rest.
    const struct {
        std::string key;
        bool allowed;
    } cases[] = {
        {"stages/n01_01", true},
        {"stages/a..b", true},
        {"levels/n01_01", true},    // a link that stays inside
        {"new/not/there", true},    // missing is for the loader to report
        {"../outside/evil", false},
        {"stages/../../outside/evil", false},
        {"stages/..", false},
        {"..", false},
        {"/etc/passwd", false},
        {"out/evil", false},        // a link that leads out
        {std::string("stages/a\0/../../x", 17), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        LogCapture log;
        const std::optional<std::string> file = Storage::ContentFile(c.key, ".json");
        if (c.allowed) {
            // The path keeps the key as written, so a key through the "levels" link is not
            // rewritten to "stages".
            EXPECT_EQ(file, content + "/" + c.key + ".json");
            EXPECT_TRUE(log.Lines().empty());
        } else {
            EXPECT_EQ(file, std::nullopt);
            EXPECT_EQ(log.Count(LogLevel::Error), 1);
            EXPECT_TRUE(log.Contains(LogLevel::Error, "is refused"));
        }
    }
}

} // namespace
