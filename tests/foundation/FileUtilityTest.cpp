#include "foundation/FileUtility.h"

#include "foundation/FoundationFixture.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <iterator>
#include <tuple>

namespace {

struct SaveRecord {
    std::string id;
    int lv = 0;
    std::vector<int> items;

    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("id", &SaveRecord::id),
                               platform::JsonField("lv", &SaveRecord::lv),
                               platform::JsonField("items", &SaveRecord::items));
    }
    bool operator==(const SaveRecord&) const = default;
};

std::vector<uint8_t> FromHex(std::string_view hex) {
    std::vector<uint8_t> bytes;
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(static_cast<uint8_t>(std::stoi(std::string(hex.substr(i, 2)), nullptr, 16)));
    return bytes;
}

std::span<const uint8_t> Bytes(const std::string& text) {
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

class FileUtilityTest : public FoundationFixture {};

} // namespace

TEST_F(FileUtilityTest, MainAndBackupHoldTheSameCipherBytesAndReadBack) {
    const SaveRecord record{"player", 12, {3, 1, 4}};
    ASSERT_TRUE(FileUtility::WriteToFile2("ud", "ud_b", record, true));
    const std::string main = ReadRawFile(DataFile("ud"));
    EXPECT_EQ(main, ReadRawFile(DataFile("ud_b")));
    EXPECT_EQ(main.size() % 16, 0u);
    EXPECT_EQ(FileUtility::AESDecrypt(Bytes(main)), R"({"id":"player","lv":12,"items":[3,1,4]})");
    EXPECT_EQ(FileUtility::ReadFromFile<SaveRecord>("ud", true), record);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(FileUtility::DataPath()), {}), 2)
        << "no temporary is left";

    ASSERT_TRUE(FileUtility::WriteToFile("slots", "plain", record, false));
    EXPECT_EQ(ReadRawFile(DataFile("slots/plain")), R"({"id":"player","lv":12,"items":[3,1,4]})");
    EXPECT_EQ(FileUtility::ReadFromFile<SaveRecord>("slots", "plain", false), record);
    EXPECT_TRUE(FileUtility::IsExist("slots", "plain"));
}

TEST_F(FileUtilityTest, CipherIsCbcWithTheKeyAsIvAndPkcs7Padding) {
    // Reference bytes from an independent tool for the same key, IV and text.
    EXPECT_EQ(FileUtility::AESEncrypt(Bytes(R"({"id":"a","lv":3})")),
              FromHex("8f46bc21ed47996ee759c6b7b785debab6f96009b9ccded26b8326ba6245ca80"));
    EXPECT_EQ(FileUtility::AESEncrypt(Bytes(std::string(32, 'x'))).size(), 48u);
    EXPECT_EQ(FileUtility::AESEncrypt(Bytes(std::string(31, 'x'))).size(), 32u);
    EXPECT_EQ(FileUtility::AESEncrypt({}).size(), 16u);
}

TEST_F(FileUtilityTest, DamagedOrMismatchedDataFailsForTheCaller) {
    const SaveRecord record{"p", 1, {}};
    ASSERT_TRUE(FileUtility::WriteToFile("ud", record, true));
    ASSERT_TRUE(FileUtility::WriteToFile("plain", record, false));

    // Enciphered bytes read as plain text are not JSON; plain text read as enciphered is not cipher data.
    EXPECT_THROW(FileUtility::ReadFromFile<SaveRecord>("ud", false), platform::JsonError);
    EXPECT_THROW(FileUtility::ReadFromFile<SaveRecord>("plain", true), FileUtility::CipherError);

    std::string cipher = ReadRawFile(DataFile("ud"));
    WriteRawFile(DataFile("ud"), cipher.substr(0, cipher.size() - 1));
    EXPECT_THROW(FileUtility::ReadFromFile<SaveRecord>("ud", true), FileUtility::CipherError);
    WriteRawFile(DataFile("ud"), "");
    EXPECT_EQ(FileUtility::ReadFromFile<SaveRecord>("ud", false), std::nullopt);

    // A file written under another key does not decipher.
    WriteRawFile(DataFile("ud"), cipher);
    FileUtility::ResetAesKey();
    EXPECT_THROW(FileUtility::Read(DataFile("ud"), true), FileUtility::CipherError);
}

TEST_F(FileUtilityTest, MissingFilesAndEmptyTextChangeNothing) {
    EXPECT_EQ(FileUtility::ReadFromFile<SaveRecord>("none", true), std::nullopt);
    EXPECT_EQ(FileUtility::Read(DataFile("none"), false), std::nullopt);
    EXPECT_FALSE(FileUtility::DeleteFile("none"));
    EXPECT_FALSE(FileUtility::IsExist("none"));

    ASSERT_TRUE(FileUtility::Write(DataFile("a"), DataFile("b"), "old", false));
    EXPECT_FALSE(FileUtility::Write(DataFile("a"), DataFile("b"), "", false));
    EXPECT_EQ(ReadRawFile(DataFile("a")), "old");
    EXPECT_EQ(ReadRawFile(DataFile("b")), "old");

    EXPECT_TRUE(FileUtility::DeleteFile("a"));
    EXPECT_FALSE(FileUtility::Exists(DataFile("a")));
    EXPECT_TRUE(FileUtility::Delete(DataFile("b")));
}

TEST_F(FileUtilityTest, AFailedWriteKeepsThePreviousFileAndSkipsTheBackup) {
    const SaveRecord first{"first", 1, {}};
    ASSERT_TRUE(FileUtility::WriteToFile2("ud", "ud_b", first, true));
    const std::string backupBefore = ReadRawFile(DataFile("ud_b"));

    // As on a full disk.
    platform::Storage::SetWritesFailForTests(true);
    platform::LogCapture log;
    EXPECT_FALSE(FileUtility::WriteToFile2("ud", "ud_b", SaveRecord{"second", 2, {}}, true));
    platform::Storage::SetWritesFailForTests(false);
    EXPECT_EQ(FileUtility::ReadFromFile<SaveRecord>("ud", true), first);
    EXPECT_EQ(ReadRawFile(DataFile("ud_b")), backupBefore);
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
}

TEST_F(FileUtilityTest, NamesThatWouldLeaveTheDataFolderAreRefused) {
    const SaveRecord record{"x", 1, {}};
    const std::string names[] = {"..",  ".",        "",     "../escape",
                                 "a/b", "/tmp/abs", "a\\b", std::string("a\0b", 3)};
    for (const auto& name : names) {
        platform::LogCapture log;
        EXPECT_FALSE(FileUtility::WriteToFile(name, record, false)) << name;
        if (!name.empty()) {
            EXPECT_FALSE(FileUtility::WriteToFile(name, "file", record, false)) << name;
        }
        EXPECT_FALSE(FileUtility::WriteToFile2("ud", name.empty() ? "." : name, record, false)) << name;
        EXPECT_EQ(FileUtility::ReadFromFile<SaveRecord>(name, false), std::nullopt) << name;
        EXPECT_FALSE(FileUtility::IsExist(name)) << name;
        EXPECT_FALSE(FileUtility::DeleteFile(name)) << name;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "[Data] FileUtility refused the name")) << name;
    }
    platform::LogCapture log;
    EXPECT_TRUE(FileUtility::GetAllFiles("..").empty());
    EXPECT_FALSE(std::filesystem::exists(data / "persistent/escape"));
    EXPECT_FALSE(std::filesystem::exists(DataFile("ud")));
    // The folder name may be empty: the file then sits in the data folder itself.
    EXPECT_TRUE(FileUtility::WriteToFile("", "top", record, false));
    EXPECT_TRUE(FileUtility::IsExist("top"));
}

TEST_F(FileUtilityTest, ListsSubfoldersFirstThenOwnFiles) {
    const SaveRecord record{"x", 1, {}};
    ASSERT_TRUE(FileUtility::WriteToFile("z_top", record, false));
    ASSERT_TRUE(FileUtility::WriteToFile("b", "two", record, false));
    ASSERT_TRUE(FileUtility::WriteToFile("b", "one", record, false));
    ASSERT_TRUE(FileUtility::WriteToFile("a", "only", record, false));
    std::filesystem::create_directories(DataFile("b/deeper"));
    WriteRawFile(DataFile("b/deeper/x"), "x");

    const std::vector<std::string> expected{DataFile("a/only"), DataFile("b/deeper/x"), DataFile("b/one"),
                                            DataFile("b/two"), DataFile("z_top")};
    EXPECT_EQ(FileUtility::GetAllFiles(""), expected);
    EXPECT_EQ(FileUtility::GetAllFiles("b"),
              (std::vector<std::string>{DataFile("b/deeper/x"), DataFile("b/one"), DataFile("b/two")}));
    EXPECT_THROW(FileUtility::GetAllFilesInPath(data / "missing"), FileUtility::FileError);
}

TEST_F(FileUtilityTest, TheKeySettingTakesOnlySixteenAsciiCharactersAndIsNeverLogged) {
    platform::LogCapture log;
    EXPECT_FALSE(FileUtility::SetAesKey("short-secret"));
    EXPECT_FALSE(FileUtility::SetAesKey("seventeen-secret!"));
    EXPECT_FALSE(FileUtility::SetAesKey("non-ascii-secr\xC3\xA9"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 3);
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.message.find("secret"), std::string::npos) << line.message;

    // The refused keys left the test key in place.
    EXPECT_EQ(FileUtility::AESEncrypt(Bytes(R"({"id":"a","lv":3})")).front(), 0x8f);
}

TEST_F(FileUtilityTest, PreferenceWrappersWriteThrough) {
    EXPECT_EQ(FileUtility::LoadPlayerPrefabsData("uc"), "");
    EXPECT_EQ(FileUtility::LoadPlayerPrefabsData("uc", "fallback"), "fallback");
    EXPECT_FALSE(FileUtility::IsExistPlayerPrefabsData("u"));
    EXPECT_TRUE(FileUtility::SavePlayerPrefabsData("u", "id-1"));

    platform::Preferences::ResetShared(); // as after a restart
    EXPECT_TRUE(FileUtility::IsExistPlayerPrefabsData("u"));
    EXPECT_EQ(FileUtility::LoadPlayerPrefabsData("u"), "id-1");
    EXPECT_TRUE(FileUtility::DeletePlayerPrefabsData("u"));
    platform::Preferences::ResetShared();
    EXPECT_FALSE(FileUtility::IsExistPlayerPrefabsData("u"));
}
