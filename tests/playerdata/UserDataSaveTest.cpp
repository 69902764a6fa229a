/*
 * Tests how the player's record is saved, loaded, backed up, repaired and exchanged with the
 * partner and the cloud. UserData works through static calls on one current record, so tests place
 * a record with SetData, save it, and set it to null before a Load that must get its answer from
 * disk. The files "ud" and "ud_b" are real ones in the fixture's folder, which lets tests damage,
 * remove or compare them byte by byte. The fixture's bridge, gameService and ui record the calls
 * made to them, and LogCapture holds the log lines the tests check.
 */
#include "playerdata/PlayerDataFixture.h"
#include "playerdata/UserData.h"
#include "playerdata/UserDataSaveState.h"

#include "foundation/FileUtility.h"
#include "playerdata/UserConfig.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"

namespace {

using platform::LogCapture;
using platform::LogLevel;

class UserDataSaveTest : public PlayerDataTest {
protected:
    // The base set-up runs first because the folder and the master data loading come from it. The
    // Data directory is made here because several tests write raw files before any Save has run.
    void SetUp() override {
        PlayerDataTest::SetUp();
        LoadMaster(kStandardMaster);
        std::filesystem::create_directories(folder.Path() + "/Data");
    }

    // The full golden record as a load leaves it.
    static std::unique_ptr<UserData> FullRecord() {
        // OnLoad is run by hand so that the record equals one that went through UserData::Load.
        // Without it, comparing the two would also show the changes that loading makes.
        auto record = UserData::FromJsonText(Golden("full_record.json"));
        record->OnLoad();
        return record;
    }

    // Gives the raw file content for any text, valid or not. With it a damaged save can pass the
    // deciphering step and fail later, in parsing or decoding.
    static std::string Enciphered(const std::string& text) {
        const auto bytes =
            FileUtility::AESEncrypt({reinterpret_cast<const uint8_t*>(text.data()), text.size()});
        return std::string(bytes.begin(), bytes.end());
    }

    // Saves a record with that much gold as the files on the device.
    static void SaveGold(int gold) {
        // Leaves both files with the same gold and no record in memory, so a following Load has to
        // read the disk. Each call also hands one copy to the partner bridge, which tests that
        // look at bridge->submitted must allow for.
        UserData::SetData(UserData::FromJsonText("{\"gold\":" + std::to_string(gold) + "}"));
        UserData::Save();
        UserData::SetData(nullptr);
    }

    std::string Raw(const std::string& name) const { return ReadRawFile(DataFile(name)); }
    bool Exists(const std::string& name) const { return std::filesystem::exists(DataFile(name)); }
};

TEST_F(UserDataSaveTest, SaveWritesTheSameEncipheredBytesToBothFilesAndHandsThePlainCopyToThePartner) {
    UserData::SetData(FullRecord());
    // Taken before Save, so the comparisons below also show that the files and the partner get the
    // record exactly as it stood at the call.
    const std::string json = UserData::Data()->ToJsonText();
    LogCapture log;
    UserData::Save();

    const std::string main = Raw("ud");
    EXPECT_EQ(Raw("ud_b"), main);
    // The file is made of whole 16-byte cipher blocks.
    EXPECT_EQ(main.size() % 16, 0u);
    EXPECT_EQ(main.find("g_user_1"), std::string::npos) << "no clear text on disk";
    EXPECT_EQ(FileUtility::AESDecrypt({reinterpret_cast<const uint8_t*>(main.data()), main.size()}), json);
    EXPECT_EQ(bridge->submitted, std::vector<std::string>{json});
    std::vector<std::string> lines;
    for (const auto& line : log.Lines())
        lines.push_back(line.message);
    // Comparing the whole list fixes the order of the lines and also fails on any extra one.
    EXPECT_EQ(lines, (std::vector<std::string>{"[Data] Save.", "[Data] Save. User ID: g_user_1",
                                               "[Data] 提交数据. submitUserData"}));
}

TEST_F(UserDataSaveTest, AFullRecordSurvivesSaveAndLoad) {
    UserData::SetData(FullRecord());
    UserData::Save();
    // Built afresh because the saved record was moved into UserData and is gone after
    // SetData(nullptr).
    const std::unique_ptr<UserData> expected = FullRecord();
    UserData::SetData(nullptr);

    LogCapture log;
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    EXPECT_EQ(*UserData::Data(), *expected);
    EXPECT_EQ(log.Count(LogLevel::Error), 0);
    EXPECT_TRUE(log.Contains("[Data] Load."));
}

TEST_F(UserDataSaveTest, WithoutARecordSaveWritesNothing) {
    UserData::Save();
    EXPECT_FALSE(Exists("ud"));
    EXPECT_TRUE(bridge->submitted.empty());
    // The direct call has to cope with a missing record too, not just the one made through Save.
    UserData::SubmitUserData();
    EXPECT_TRUE(bridge->submitted.empty());
}

TEST_F(UserDataSaveTest, TheFirstStartCreatesSavesAndRepairsANewRecord) {
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    // A new player starts with 1000 gold. Other tests use this value to tell a new record from a
    // loaded one, which holds 5, 6 or 77.
    EXPECT_EQ(UserData::Data()->Gold(), 1000);
    EXPECT_EQ(UserData::Data()->SkinId(), "ps_default") << "repaired after the load";
    EXPECT_TRUE(Exists("ud"));
    EXPECT_TRUE(Exists("ud_b"));
    EXPECT_EQ(UserData::Data()->AdsCount(), 3) << "the daily refills ran";
}

TEST_F(UserDataSaveTest, AnUnreadableSaveFallsBackToTheBackupAndIsKeptAside) {
    // The cases fail at successive steps: deciphering, JSON parsing, then decoding into a record.
    // In the byte escapes the next character must not be a hex digit, or it would join the escape:
    // "\xf5l" is the byte f5 followed by the letter l.
    const std::string cases[] = {
        "garbage",               // not whole cipher blocks
        std::string(32, 'x'),    // whole blocks that do not decipher
        "",                      // empty
        Enciphered("not json"),  // deciphers, is no JSON
        Enciphered("[1,2]"),     // JSON, not a record
        Enciphered("null"),      // decodes to nothing
        Enciphered(R"({"gold":"many"})"),
        Enciphered(R"({"gold":12,"userName":"c2VjcmV0)"),  // cut inside a string
        // Not UTF-8, which this program never writes; each would otherwise read with fields reset.
        Enciphered("{\"gold\":12,\"userName\":\"ab\xff\"}"),      // inside a string
        Enciphered("{\"gold\":12,\"lev\xf5l\":1}"),               // inside a key
        Enciphered("{\"gold\":12,\"userId\":\"\xed\xa0\x80\"}"),  // an encoded surrogate
        Enciphered("{\"gold\":12,\"userId\":\"\xec\xa7"),         // cut inside a character
    };
    for (const std::string& damaged : cases) {
        // Frees the usual name for each round. Otherwise the second damaged file would go to
        // "ud.bad.1" and "ud.bad" would still hold the first case.
        std::filesystem::remove(DataFile("ud.bad"));
        SaveGold(5);
        // Damages only the main file, so "ud_b" still holds gold 5 from the save just made.
        WriteRawFile(DataFile("ud"), damaged);

        LogCapture log;
        UserData::Load();
        ASSERT_NE(UserData::Data(), nullptr);
        EXPECT_EQ(UserData::Data()->Gold(), 5) << "the backup copy";
        EXPECT_EQ(Raw("ud.bad"), damaged) << "kept for recovery";
        // The damaged file was moved, not copied, and loading the backup does not write "ud" again
        // by itself.
        EXPECT_FALSE(Exists("ud"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Data] Can't read user data \"ud\""));
        EXPECT_TRUE(log.Contains("[Data] Loaded the backup copy \"ud_b\"."));
        EXPECT_FALSE(log.Contains("Create new one"));
        EXPECT_FALSE(log.Contains("c2VjcmV0")) << "the reason and the position, never the save's text";
        UserData::SetData(nullptr);
    }
}

TEST_F(UserDataSaveTest, WhenBothCopiesAreUnreadableANewRecordStartsAndNeitherIsOverwritten) {
    WriteRawFile(DataFile("ud"), "first");
    WriteRawFile(DataFile("ud_b"), "second");
    // Takes the first name in advance, so the main file must go to "ud.bad.1" while "ud_b.bad" is
    // still free.
    WriteRawFile(DataFile("ud.bad"), "older");
    LogCapture log;
    UserData::Load();

    ASSERT_NE(UserData::Data(), nullptr);
    EXPECT_EQ(UserData::Data()->Gold(), 1000);
    EXPECT_EQ(Raw("ud.bad"), "older");
    EXPECT_EQ(Raw("ud.bad.1"), "first");
    EXPECT_EQ(Raw("ud_b.bad"), "second");
    EXPECT_TRUE(UserData::IsHaveLocalSave()) << "the new record was saved";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Data] Fatal error. Can't parse user data. Create new one."));
}

TEST_F(UserDataSaveTest, AReloadKeepsTheRecordInMemoryWhenBothCopiesAreUnreadable) {
    // The record in memory is the only difference from the case where a new player starts. The
    // damaged files are still moved aside, but gold 5 stays instead of becoming 1000.
    UserData::SetData(UserData::FromJsonText(R"({"gold":5})"));
    WriteRawFile(DataFile("ud"), "first");
    WriteRawFile(DataFile("ud_b"), "second");
    LogCapture log;
    UserData::Load();
    EXPECT_EQ(UserData::Data()->Gold(), 5);
    EXPECT_EQ(Raw("ud.bad"), "first");
    EXPECT_EQ(Raw("ud_b.bad"), "second");
    EXPECT_FALSE(log.Contains("Create new one"));
}

TEST_F(UserDataSaveTest, AnUnreadableSaveIsKeptUnderAFreeNameWhateverHoldsTheUsualOne) {
    SaveGold(5);
    WriteRawFile(DataFile("ud"), "damaged");
    // The directory is not empty, so replacing or deleting it would lose "inside".
    std::filesystem::create_directories(DataFile("ud.bad") + "/inside");
    // The link points to nothing, so a check that follows links would take the name as free. Both
    // names must count as taken, which leads to "ud.bad.2".
    std::filesystem::create_symlink(DataFile("nowhere"), DataFile("ud.bad.1"));
    LogCapture log;
    UserData::Load();

    EXPECT_EQ(UserData::Data()->Gold(), 5);
    EXPECT_EQ(Raw("ud.bad.2"), "damaged");
    EXPECT_TRUE(std::filesystem::is_directory(DataFile("ud.bad") + "/inside"));
    EXPECT_TRUE(std::filesystem::is_symlink(DataFile("ud.bad.1")));
    EXPECT_TRUE(log.Contains("[Data] The unreadable save \"ud\" was kept as \"ud.bad.2\"."));
    // A later save writes the usual two files and must leave the kept one alone.
    UserData::Save();
    EXPECT_EQ(Raw("ud.bad.2"), "damaged");
}

TEST_F(UserDataSaveTest, AnUnreadableSaveThatCannotBeKeptIsNeitherLoadedOverNorWrittenOver) {
    SaveGold(5);
    const std::string backup = Raw("ud_b");
    // SaveGold has already submitted one copy. Clearing it lets the later check for an empty list
    // prove that refused saves send nothing to the partner.
    bridge->submitted.clear();
    WriteRawFile(DataFile("ud"), "damaged");
    // With moves failing, the damaged file has to stay under its own name, so any write to "ud"
    // would destroy it. The switch is static and stays on until it is turned off further down.
    platform::Storage::SetMovesFailForTests(true);
    {
        LogCapture log;
        UserData::SetData(nullptr);
        UserData::Load();
        ASSERT_NE(UserData::Data(), nullptr) << "the readable backup is loaded";
        EXPECT_EQ(UserData::Data()->Gold(), 5);
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Data] The unreadable save \"ud\" could not be kept aside"));
        // The check must still end exactly once, or a caller waiting for it would hang.
        int ended = 0;
        UserData::Check([&] { ++ended; });
        EXPECT_EQ(ended, 1);

        // A value different from the backup's 5 shows two things: the refused save left no 6 on
        // disk, and the next Load replaced the record in memory with the backup.
        UserData::SetData(UserData::FromJsonText(R"({"gold":6})"));
        UserData::Save();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Data] Save refused"));
        EXPECT_TRUE(UserDataSaveState::LastSaveFailed());
        EXPECT_FALSE(UserData::WriteToSDKData(R"({"gold":7})"));
        UserData::Load();
        EXPECT_EQ(UserData::Data()->Gold(), 5) << "a reload reads the backup again";
        UserData::Save();
        EXPECT_EQ(Raw("ud"), "damaged");
        EXPECT_EQ(Raw("ud_b"), backup);
        EXPECT_TRUE(bridge->submitted.empty());
    }
    // Now neither copy can be read or moved. Load then leaves a null record instead of creating
    // one, so callers must be ready for null after Load.
    WriteRawFile(DataFile("ud_b"), "damaged too");
    UserData::SetData(nullptr);
    UserData::Load();
    EXPECT_EQ(UserData::Data(), nullptr) << "no new player is saved over them";
    EXPECT_EQ(Raw("ud"), "damaged");
    EXPECT_EQ(Raw("ud_b"), "damaged too");
    UserData::SetData(UserData::FromJsonText(R"({"gold":6})"));
    UserData::Load();
    EXPECT_EQ(UserData::Data()->Gold(), 6) << "a reload with nothing readable keeps the record in memory";
    // Needed before the last Load: with gold 6 still in memory, that record would be kept and no
    // new player would start.
    UserData::SetData(nullptr);

    platform::Storage::SetMovesFailForTests(false);
    UserData::Load();
    EXPECT_EQ(Raw("ud.bad"), "damaged");
    EXPECT_EQ(Raw("ud_b.bad"), "damaged too");
    EXPECT_EQ(UserData::Data()->Gold(), 1000) << "both kept, a new player starts";
    EXPECT_TRUE(UserData::IsHaveLocalSave());
}

TEST_F(UserDataSaveTest, AMissingMainFileFallsBackToTheBackup) {
    SaveGold(5);
    std::filesystem::remove(DataFile("ud"));
    // No record is in memory after SaveGold, so gold 5 can only come from "ud_b".
    UserData::Load();
    EXPECT_EQ(UserData::Data()->Gold(), 5);
}

TEST_F(UserDataSaveTest, DeleteThenLoadStartsANewPlayer) {
    SaveGold(5);
    LogCapture log;
    EXPECT_TRUE(UserData::Delete());
    EXPECT_TRUE(log.Contains("[Data] Delete."));
    EXPECT_FALSE(Exists("ud"));
    EXPECT_FALSE(Exists("ud_b"));
    // Nothing is left to delete the second time, and the result says so.
    EXPECT_FALSE(UserData::Delete());

    // Missing files differ from unreadable ones. After unreadable files a record in memory is
    // kept, but with no files at all Load replaces it with a new player.
    UserData::SetData(UserData::FromJsonText(R"({"gold":5})"));
    UserData::Load();
    EXPECT_EQ(UserData::Data()->Gold(), 1000) << "even with a record in memory";
}

TEST_F(UserDataSaveTest, AFailedWriteLeavesThePreviousSaveReadable) {
    SaveGold(5);
    platform::Storage::SetWritesFailForTests(true); // as on a full disk
    UserData::SetData(UserData::FromJsonText(R"({"gold":6})"));
    LogCapture log;
    UserData::Save();
    EXPECT_TRUE(log.Contains(LogLevel::Error, "[Data] Save failed"));
    EXPECT_TRUE(UserDataSaveState::LastSaveFailed());
    EXPECT_EQ(UserData::Data()->Gold(), 6) << "the game goes on with the record in memory";

    platform::Storage::SetWritesFailForTests(false);
    // Drops gold 6 so that the next Load shows what the failed write left on disk, which is still
    // 5.
    UserData::SetData(nullptr);
    UserData::Load();
    EXPECT_EQ(UserData::Data()->Gold(), 5);
    // A save that succeeds leaves the failure flag down again.
    UserData::Save();
    EXPECT_FALSE(UserDataSaveState::LastSaveFailed());
}

TEST_F(UserDataSaveTest, IsHaveLocalSaveAnswersWhetherACopyCanBeRead) {
    EXPECT_FALSE(UserData::IsHaveLocalSave());
    WriteRawFile(DataFile("ud"), "garbage");
    // The file exists but cannot be read, so existence alone does not count as having a save.
    EXPECT_FALSE(UserData::IsHaveLocalSave());
    SaveGold(5);
    EXPECT_TRUE(UserData::IsHaveLocalSave());
    WriteRawFile(DataFile("ud"), "garbage");
    EXPECT_TRUE(UserData::IsHaveLocalSave()) << "the backup still holds the save";
}

TEST_F(UserDataSaveTest, ThePartnerCopyIsWrittenAsTheLocalSaveWhenTheDeviceHasNone) {
    LogCapture log;
    // The userName is Base64 in the JSON and is decoded on reading, so "UGFydG5lcg==" comes back
    // as "Partner" below.
    EXPECT_TRUE(UserData::WriteToSDKData(R"({"gold":77,"userName":"UGFydG5lcg=="})"));
    EXPECT_EQ(UserData::Data(), nullptr) << "written, not made current";
    EXPECT_EQ(Raw("ud"), Raw("ud_b"));

    UserData::Load();
    EXPECT_EQ(UserData::Data()->Gold(), 77);
    EXPECT_EQ(UserData::Data()->UserName(), "Partner");
    EXPECT_FALSE(log.Contains("UGFydG5lcg=="));

    EXPECT_FALSE(UserData::WriteToSDKData(R"({"gold":1})")) << "an existing save is not replaced";
    // Reads the disk again, since the false result alone would not show that the files kept 77.
    UserData::Load();
    EXPECT_EQ(UserData::Data()->Gold(), 77);
}

TEST_F(UserDataSaveTest, ThePartnerCopyReplacesOnlyAnUnreadableSaveAndKeepsItAside) {
    WriteRawFile(DataFile("ud"), "garbage");
    // Unlike a readable save, the damaged one does not block the copy, but it has to be moved
    // aside before "ud" is written.
    EXPECT_TRUE(UserData::WriteToSDKData(R"({"gold":77})"));
    EXPECT_EQ(Raw("ud.bad"), "garbage");
    UserData::Load();
    EXPECT_EQ(UserData::Data()->Gold(), 77);
}

TEST_F(UserDataSaveTest, APartnerCopyThatIsNotARecordWithinBoundsIsRefused) {
    // A marker put into the longer cases, so the log check can tell whether any part of a refused
    // copy was printed.
    const std::string secret = "\"userName\":\"c2VjcmV0\"";
    // Builds a JSON array of that many strings: list(3) gives ["o","o","o"].
    const auto list = [](int entries) {
        std::string text = "[";
        for (int i = 0; i < entries; ++i)
            text += i ? ",\"o\"" : "\"o\"";
        return text + "]";
    };
    // Starts as one array and is wrapped 16 times, giving 17 nested arrays.
    std::string deep = "[]";
    for (int i = 0; i < 16; ++i)
        deep = "[" + deep + "]";
    // Keys the record does not know, making an object that holds one key hold count; reading an
    // object looks each key up among those before it.
    const auto keys = [](int count) {
        // Adds count - 1 keys, as the object already holds one. With 257 the keys k1 to k256 join
        // the existing one, making 257 in all.
        std::string text;
        for (int i = 1; i < count; ++i)
            text += ",\"k" + std::to_string(i) + "\":0";
        return text;
    };
    const std::string cases[] = {
        "",
        "null",
        "[]",
        "\"text\"",
        "{" + secret + ",",
        "{" + secret + ",\"gold\":\"x\"}",
        "{" + secret + ",\"orderList\":" + list(10001) + "}",
        "{" + secret + ",\"achievements\":" + deep + "}",
        "{" + secret + ",\"userId\":\"" + std::string(17u << 20, 'a') + "\"}",
        "{" + secret + keys(257) + "}",
        "{" + secret + ",\"seasonPass\":{\"season\":1" + keys(257) + "}}",
    };
    for (const std::string& copy : cases) {
        LogCapture log;
        // Just the first 60 characters go into the message, because one case carries a string of
        // 17 MiB.
        EXPECT_FALSE(UserData::WriteToSDKData(copy)) << copy.substr(0, 60);
        EXPECT_FALSE(Exists("ud"));
        EXPECT_TRUE(log.Contains(LogLevel::Error, "[Data] The partner's copy of the save is refused"))
            << copy.substr(0, 60);
        EXPECT_FALSE(log.Contains("c2VjcmV0")) << "the copy is never logged";
    }
    // Exactly at the limits: 10000 list entries, and 256 keys made of userName, orderList and the
    // 254 from keys(255). One more of either is refused above.
    EXPECT_TRUE(UserData::WriteToSDKData("{" + secret + ",\"orderList\":" + list(10000) + keys(255) + "}"))
        << "at the bounds";
}

TEST_F(UserDataSaveTest, ThePartnerCopyIsRepairedLikeALocalLoad) {
    ASSERT_TRUE(
        UserData::WriteToSDKData(R"({"buildingInfos":[{"id":"bd_old","eh":1,"ts":true,"v":1}],"gold":0})"));
    UserData::SetData(nullptr);
    // The file is deciphered directly, since Load would repair the record itself and hide a copy
    // written unrepaired. Both Raw results live until the end of the full expression, so the
    // pointer stays valid during the call.
    auto written = UserData::FromJsonText(
        FileUtility::AESDecrypt({reinterpret_cast<const uint8_t*>(Raw("ud").data()), Raw("ud").size()}));
    ASSERT_NE(written, nullptr);
    EXPECT_EQ(written->Gold(), 100) << "the deleted building was refunded before the copy was written";
    EXPECT_EQ(written->SkinId(), "ps_default");
}

TEST_F(UserDataSaveTest, CheckWithoutGameServiceCopiesTheUserIdAndEnds) {
    gameService->userId = "gs_1";
    int ended = 0;
    UserData::Check([&] { ++ended; });
    ASSERT_NE(UserData::Data(), nullptr) << "loads first when nothing is loaded";
    EXPECT_EQ(UserData::Data()->UserId(), "gs_1");
    EXPECT_EQ(ended, 1);
    // Neither counter may move, as the game service is not logged in here.
    EXPECT_EQ(gameService->loads + gameService->saves, 0);
    // An empty callback is accepted, and the test passes if the call returns.
    UserData::Check(nullptr);
}

TEST_F(UserDataSaveTest, CheckLoadsTheCloudCopyOnce) {
    UserData::Load();
    gameService->logined = true;
    // Acts as the cloud load by replacing the current record. The new one has neither the
    // "data_check" mark nor a skin, so both must be added after the load.
    gameService->onCloudLoad = [] { UserData::SetData(UserData::FromJsonText(R"({"gold":77})")); };
    int ended = 0;
    UserData::Check([&] { ++ended; });
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(UserData::Data()->Gold(), 77);
    EXPECT_TRUE(UserData::Data()->CheckElement("data_check"));
    EXPECT_EQ(UserData::Data()->SkinId(), "ps_default") << "repaired";
    // Forces a read from disk, to show the mark was saved and not just set in memory.
    UserData::SetData(nullptr);
    UserData::Load();
    EXPECT_TRUE(UserData::Data()->CheckElement("data_check")) << "and saved";

    // The mark is now present, so this check takes the save step and the load count stays at 1.
    UserData::Check([&] { ++ended; });
    EXPECT_EQ(gameService->loads, 1);
    EXPECT_EQ(gameService->saves, 1) << "later checks ask the cloud to save";
    EXPECT_EQ(ended, 2);
}

TEST_F(UserDataSaveTest, ACloudLoadFailureShowsAnAlertAndEndsWhenItCloses) {
    UserData::Load();
    gameService->logined = true;
    gameService->loadError = "timeout";
    int ended = 0;
    UserData::Check([&] { ++ended; });
    EXPECT_EQ(ui->calls, (std::vector<std::string>{"sound ui/sfx_error",
                                                   "message alert cloud_load_failed_p1(timeout)"}));
    // The callback waits for the alert, so the caller does not go on while the message is open.
    EXPECT_EQ(ended, 0);
    ui->CloseAll();
    EXPECT_EQ(ended, 1);
    // The mark stays unset after a failure, so the cloud copy does not count as loaded.
    EXPECT_FALSE(UserData::Data()->CheckElement("data_check"));
}

TEST_F(UserDataSaveTest, TheCloudSaveStepFollowsThePreferenceAndToastsItsError) {
    // The mark is already there, which sends Check straight to the cloud save.
    UserData::SetData(UserData::FromJsonText(R"({"checkList":["data_check"]})"));
    gameService->logined = true;
    gameService->saveError = "busy";
    int ended = 0;
    UserData::Check([&] { ++ended; });
    EXPECT_EQ(ui->calls, std::vector<std::string>{"toast cloud_save_failed_p1(busy)"});
    // A failed save does not hold up the end, unlike the alert for a failed load.
    EXPECT_EQ(ended, 1);

    // The stored settings are read first, so that just this one changes when they are written
    // back.
    UserConfig::Data config = UserConfig::Load();
    config.disableAutoCloudSave = true;
    UserConfig::Save(config);
    UserData::Check([&] { ++ended; });
    // Still the one save from the first check. The step is skipped, yet the callback runs again.
    EXPECT_EQ(gameService->saves, 1);
    EXPECT_EQ(ended, 2);
}

TEST_F(UserDataSaveTest, ThePlayerGuidIsMadeOnceAndKept) {
    const std::string guid = UserData::LoadGuid();
    // "xxxxxxxx-xxxx-4xxx-yxxx-xxxxxxxxxxxx": lower-case hex, version 4, variant 8 to b.
    ASSERT_EQ(guid.size(), 36u);
    for (std::size_t i = 0; i < guid.size(); ++i) {
        if (i == 8 || i == 13 || i == 18 || i == 23)
            EXPECT_EQ(guid[i], '-') << guid;
        else
            EXPECT_TRUE(std::isxdigit(static_cast<unsigned char>(guid[i])) && !std::isupper(guid[i])) << guid;
    }
    // Index 14 opens the third group and holds the version; index 19 opens the fourth and holds
    // the variant.
    EXPECT_EQ(guid[14], '4') << guid;
    EXPECT_NE(std::string("89ab").find(guid[19]), std::string::npos) << guid;
    EXPECT_EQ(UserData::LoadGuid(), guid);
    // Drops the shared instance, so the value read next must come from storage and not from
    // memory.
    platform::Preferences::ResetShared();
    EXPECT_EQ(platform::Preferences::Shared().GetString("u"), guid) << "written through at once";
    EXPECT_EQ(UserData::LoadGuid(), guid);
    platform::Preferences::Shared().DeleteKey("u");
    // With the key gone a different GUID is made, so the stored key is what keeps it the same.
    EXPECT_NE(UserData::LoadGuid(), guid);
}

TEST_F(UserDataSaveTest, CheckListMarksOfGuides) {
    // The number is padded to at least two digits, and the flag puts an "s" before it: 3 gives
    // "s03" or "03", while 123 keeps its three digits.
    EXPECT_EQ(UserData::GetElementIdForBeginnerGuide("n01", 3, true), "guide_n01_s03");
    EXPECT_EQ(UserData::GetElementIdForBeginnerGuide("n01", 3, false), "guide_n01_03");
    EXPECT_EQ(UserData::GetElementIdForBeginnerGuide("n01", 12, false), "guide_n01_12");
    EXPECT_EQ(UserData::GetElementIdForBeginnerGuide("n01", 123, true), "guide_n01_s123");
    EXPECT_EQ(UserData::GetElementIdForFieldObject("mg_mine"), "guide_mg_mine");
}

} // namespace
