// Starts and ends of a battle on a data folder that is damaged, cannot be written, or is held by another
// program; the tests run as root, where permission bits stop no write, so each folder is made unwritable by
// other means: a path through a regular file, the file system's immutable flag where it has one, or the
// storage's own failing moves in the process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "GameProgram.h"
#include "SavedRecordTest.h"
#include "HeadlessOptions.h"
#include "HeadlessRunner.h"
#include "foundation/FileUtility.h"
#include "platform/device/FolderLock.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "playerdata/UserData.h"
#include "support/TempFolder.h"

namespace {

using gameprogram::Has;
using gameprogram::RunHeadless;

// A battle of the session in this process, on a data folder of the test's.
class DataFolderSessionTest : public testsupport::SavedRecordTest {
protected:
    void SetUp() override {
        HeadlessBattleTest::SetUp();
        platform::Storage::SetPersistentDataPath(data.Path());
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
    }
    std::string SaveFile(const char* name) const { return FileUtility::DataPath() + "/" + name; }
    // Plays a short battle; the code, with what it printed and what it said on stderr.
    int Play(std::string& printed, std::string& said) {
        HeadlessOptions options;
        options.planet = "n01";
        options.stage = 1;
        options.timeLimit = 2;
        std::rewind(out);
        if (::ftruncate(::fileno(out), 0) != 0) ADD_FAILURE() << "the output file of an earlier run stays";
        testing::internal::CaptureStderr();
        const int code = RunHeadlessBattle(options, true, 0, out);
        said = testing::internal::GetCapturedStderr();
        std::fflush(out);
        std::rewind(out);
        char buffer[4096];
        while (const size_t read = std::fread(buffer, 1, sizeof buffer, out)) printed.append(buffer, read);
        return code;
    }
    TempFolder data;
};

// An unreadable save that cannot be moved aside (as in a read-only folder): the battle plays on the
// readable backup and writes over neither file; with no readable backup there is no record to play with.
TEST_F(DataFolderSessionTest, AnUnreadableSaveThatCannotBeMovedLeavesTheBackupOrNoRecord) {
    UserData::SetData(UserData::FromJsonText(R"({"gold":4321})"));
    UserData::Save();
    UserData::SetData(nullptr);
    WriteRawFile(SaveFile("ud"), "damaged");
    const std::string backup = ReadRawFile(SaveFile("ud_b"));
    platform::Storage::SetMovesFailForTests(true);

    std::string printed;
    std::string said;
    EXPECT_EQ(Play(printed, said), 1);
    EXPECT_TRUE(Has(printed, "player level 1, gold 4321")) << printed;
    EXPECT_TRUE(Has(printed, "summary save failed: this run's progress is not kept")) << printed;
    EXPECT_EQ(ReadRawFile(SaveFile("ud")), "damaged");
    EXPECT_EQ(ReadRawFile(SaveFile("ud_b")), backup);

    WriteRawFile(SaveFile("ud_b"), "damaged too");
    UserData::SetData(nullptr);
    printed.clear();
    EXPECT_EQ(Play(printed, said), 1);
    EXPECT_TRUE(Has(said, "game: no player record can be had from the data folder " + data.Path())) << said;
    EXPECT_FALSE(Has(printed, "player level")) << printed;
    EXPECT_EQ(ReadRawFile(SaveFile("ud")), "damaged");
    EXPECT_EQ(ReadRawFile(SaveFile("ud_b")), "damaged too");
}

// The file system's immutable flag on a folder, cleared again however the test ends; false where the
// file system or the process cannot set it.
class ImmutableFolder {
public:
    explicit ImmutableFolder(std::string path) : path_(std::move(path)) { set_ = Set(true); }
    ~ImmutableFolder() {
        if (set_) Set(false);
    }
    bool IsSet() const { return set_; }

private:
    bool Set(bool on) const {
        const int fd = ::open(path_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
        done = done && ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        ::close(fd);
        return done;
    }
    std::string path_;
    bool set_ = false;
};

// The same from outside, in a folder nothing may change: the program plays on the backup and says that the
// run's progress is not kept.
TEST(DataFolderRunTest, AReadOnlyFolderWithAnUnreadableSavePlaysOnTheBackupAndSaysNothingIsKept) {
    TempFolder data;
    ASSERT_EQ(RunHeadless({"--data-dir", data.Path(), "--planet", "n01", "--stage", "1", "--time-limit", "1"}).code, 0);
    WriteRawFile(data / "Data/ud", "damaged");
    const std::string backup = ReadRawFile(data / "Data/ud_b");
    const ImmutableFolder readOnly(data / "Data");
    if (!readOnly.IsSet()) GTEST_SKIP() << "the file system here has no immutable flag for this process";

    const gameprogram::Run run =
        RunHeadless({"--data-dir", data.Path(), "--planet", "n01", "--stage", "1", "--time-limit", "1"});
    EXPECT_EQ(run.code, 1) << run.err;
    EXPECT_TRUE(Has(run.out, "player level 1")) << run.out;
    EXPECT_TRUE(Has(run.out, "summary save failed: this run's progress is not kept")) << run.out;
    EXPECT_TRUE(Has(run.err, "The unreadable save \"ud\" could not be kept aside")) << run.err;
    EXPECT_EQ(ReadRawFile(data / "Data/ud"), "damaged");
    EXPECT_EQ(ReadRawFile(data / "Data/ud_b"), backup);
}

// A data folder whose save folder cannot be made (its name is taken by a file): the battle is won, every
// save fails, and the run says so instead of reporting success.
TEST(DataFolderRunTest, AWonBattleWhoseSaveFailsSaysSoAndExitsNonZero) {
    TempFolder data;
    WriteRawFile(data / "Data", "a file where the save folder would be");
    const gameprogram::Run run = RunHeadless({"--data-dir", data.Path(), "--seed", "11", "--planet", "n01", "--stage", "1"});
    EXPECT_EQ(run.code, 1);
    EXPECT_TRUE(Has(run.out, "summary result: Succeeded")) << run.out;
    EXPECT_TRUE(Has(run.out, "summary save failed: this run's progress is not kept")) << run.out;
    EXPECT_TRUE(Has(run.err, "Save failed")) << run.err;
    EXPECT_EQ(ReadRawFile(data / "Data"), "a file where the save folder would be");
}

// While one program holds the data folder a second one plays nothing there; once it is let go (or its
// program ends, however it ends) the folder is free again.
TEST(DataFolderRunTest, ASecondProgramOnAHeldDataFolderSaysItIsInUseAndWritesNothing) {
    TempFolder data;
    const std::vector<std::string> args = {"--data-dir", data.Path(), "--planet", "n01", "--stage", "1",
                                           "--time-limit", "1"};
    {
        std::string error;
        const std::optional<platform::FolderLock> held = platform::FolderLock::Acquire(data.Path(), error);
        ASSERT_TRUE(held.has_value()) << error;
        const gameprogram::Run run = RunHeadless(args);
        EXPECT_EQ(run.code, 1);
        EXPECT_TRUE(Has(run.err, "game: the data folder " + data.Path() + " is in use by another running game"))
            << run.err;
        EXPECT_EQ(run.out, "");
        EXPECT_FALSE(std::filesystem::exists(data / "Data"));
    }
    const gameprogram::Run run = RunHeadless(args);
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_TRUE(std::filesystem::exists(data / "Data/ud"));
}

} // namespace
