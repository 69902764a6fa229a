/*
 * Checks what loading a master data buffer leaves behind: after a first load, a reload, a key
 * error part-way through, a buffer that fails verification and a file that cannot be read. Small
 * buffers are built from JSON by MasterFixture, while the file tests write real files or use those
 * of the system. The tables are static state of MasterData that is replaced one after another in a
 * fixed order, so a key error leaves a mixture of new and old tables, whereas a failed
 * verification changes nothing.
 */
#include "masterdata/MasterDataError.h"
#include "masterdata/MasterFixture.h"

#include "platform/device/Log.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

using platform::LogCapture;
using platform::LogLevel;

namespace {

// Returns the kind of the error that the load throws. If the load succeeds, the test is marked as
// failed and File is returned only so that there is a value; the callers here expect other kinds.
MasterDataError::Kind LoadFailure(std::string_view json) {
    try {
        MasterFixture::Load(json);
    } catch (const MasterDataError& error) {
        return error.GetKind();
    }
    ADD_FAILURE() << "the load did not fail";
    return MasterDataError::Kind::File;
}

} // namespace

using MasterDataLoadTest = MasterDataTest;

// Before a load, lists and maps are null pointers, while a settings getter still returns a view,
// one whose buffer is null.
TEST_F(MasterDataLoadTest, NothingExistsBeforeTheFirstLoad) {
    EXPECT_FALSE(MasterData::IsLoaded());
    EXPECT_EQ(MasterData::PlanetList(), nullptr);
    EXPECT_EQ(MasterData::TextMap(), nullptr);
    EXPECT_EQ(MasterData::UserSetting().ByteBuffer(), nullptr);
}

TEST_F(MasterDataLoadTest, AbsentTablesLoadEmptyAndAbsentSettingsReadDefaults) {
    LogCapture log;
    MasterFixture::Load(R"({ Planet: [{ Id: "n01" }], ContentsSetting: { SkillMaxEnhance: 5 } })");

    EXPECT_TRUE(MasterData::IsLoaded());
    ASSERT_NE(MasterData::StageList(), nullptr);
    // After a load an absent table is an empty list, no longer a null pointer, so callers can loop
    // over it without a check.
    EXPECT_TRUE(MasterData::StageList()->empty());
    ASSERT_NE(MasterData::LevelMap(), nullptr);
    EXPECT_TRUE(MasterData::LevelMap()->empty());

    EXPECT_EQ(MasterData::ContentsSetting().SkillMaxEnhance(), 5);
    EXPECT_EQ(MasterData::UserSetting().ByteBuffer(), nullptr);
    // A settings view without a buffer can still be read: numbers give 0, strings give no value
    // and vectors have length 0.
    EXPECT_EQ(MasterData::UserSetting().Gold(), 0);
    EXPECT_EQ(MasterData::UserSetting().InitialBuildingSlot1(), std::nullopt);
    EXPECT_EQ(MasterData::MobileSetting().BoxRewardsCountsLength(), 0);

    // One warning per missing settings table and load; the present one is not named.
    EXPECT_EQ(log.Count(LogLevel::Warning), 12);
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "[Data] Master data has no UserSetting table"));
    EXPECT_FALSE(log.Contains("ContentsSetting"));
}

// Stage rows have no unique key, so the two equal rows both stay and n02 keeps index 2.
TEST_F(MasterDataLoadTest, UnkeyedTablesKeepEveryRowInBufferOrder) {
    MasterFixture::Load(R"({ Stage: [{ PlanetId: "n01", StageNumber: 1 }, { PlanetId: "n01", StageNumber: 1 },
                                     { PlanetId: "n02" }] })");
    ASSERT_EQ(MasterData::StageList()->size(), 3u);
    EXPECT_EQ((*MasterData::StageList())[2].PlanetId(), "n02");
}

TEST_F(MasterDataLoadTest, KeysAreCaseSensitive) {
    MasterFixture::Load(R"({ Building: [{ Id: "bd_Wall", Key: 1 }, { Id: "bd_wall", Key: 2 }] })");
    ASSERT_EQ(MasterData::BuildingMap()->size(), 2u);
    EXPECT_EQ(MasterData::BuildingMap()->at("bd_wall").Key(), 2);
}

// The order in which the tables load decides the result, not their order in the JSON. Text,
// Dialogue and the settings are in place before the duplicate in Planet stops the load, so they
// can be read although IsLoaded stays false; Stage comes later and is never set.
TEST_F(MasterDataLoadTest, AKeyFailureStopsTheFirstLoadAtThatTable) {
    const std::string json = R"({
        Text: [{ Id: "hello", En: "Hello" }],
        Dialogue: [{ Id: "intro", Number: 1 }],
        UserSetting: { Gold: 500 },
        StrongholdDefenseModeSetting: { PhaseResource: 30 },
        Planet: [{ Id: "n01" }, { Id: "n01" }],
        Stage: [{ PlanetId: "n01" }]
    })";
    EXPECT_EQ(LoadFailure(json), MasterDataError::Kind::DuplicateKey);

    EXPECT_FALSE(MasterData::IsLoaded());
    ASSERT_NE(MasterData::TextMap(), nullptr);
    EXPECT_EQ(MasterData::TextMap()->at("hello").En(), "Hello");
    EXPECT_EQ(MasterData::DialogueList()->size(), 1u);
    EXPECT_EQ(MasterData::UserSetting().Gold(), 500);
    EXPECT_EQ(MasterData::StrongholdDefenseModeSetting().PhaseResource(), 30);
    EXPECT_EQ(MasterData::PlanetList(), nullptr);
    EXPECT_EQ(MasterData::PlanetMap(), nullptr);
    EXPECT_EQ(MasterData::StageList(), nullptr);
    // The JSON has no such table, and a load that got this far would have left an empty map; null
    // shows that it stopped before.
    EXPECT_EQ(MasterData::SpecialProductMap(), nullptr);
}

TEST_F(MasterDataLoadTest, DuplicateAndMissingKeysFailInEveryKindOfKeyedTable) {
    struct Case {
        const char* json;
        MasterDataError::Kind kind;
    };
    // A string id that is left out is reported as missing. The two ChallengeMode rows differ in
    // Value1 but set no key, so both carry the same default and collide as duplicates.
    const Case cases[] = {
        {R"({ Building: [{ Key: 1 }] })", MasterDataError::Kind::MissingKey},
        {R"({ Text: [{ En: "no id" }] })", MasterDataError::Kind::MissingKey},
        {R"({ Text: [{ Id: "a" }, { Id: "a" }] })", MasterDataError::Kind::DuplicateKey},
        {R"({ RenovationCategory: [{ Type: Hp }, { Type: Hp }] })", MasterDataError::Kind::DuplicateKey},
        {R"({ Level: [{ Level: 3 }, { Level: 3 }] })", MasterDataError::Kind::DuplicateKey},
        {R"({ ChallengeMode: [{ Value1: 1 }, { Value1: 2 }] })", MasterDataError::Kind::DuplicateKey},
        {R"({ SpecialProduct: [{ Id: "sp" }, { Id: "sp" }] })", MasterDataError::Kind::DuplicateKey},
    };
    for (const Case& c : cases) {
        // Each case starts from nothing, so neither the tables nor the loaded state of the case
        // before can affect it.
        MasterData::ResetForTests();
        EXPECT_EQ(LoadFailure(c.json), c.kind) << c.json;
        EXPECT_FALSE(MasterData::IsLoaded()) << c.json;
    }
}

// Views and lists taken before the reload go on reading the old buffer, so code that holds one
// sees the old values until it asks MasterData again.
TEST_F(MasterDataLoadTest, AReloadReplacesEverythingAndOldViewsKeepTheirBuffer) {
    MasterFixture::Load(R"({ Planet: [{ Id: "n01", Number: 1 }], UserSetting: { Gold: 10 } })");
    const MasterPlanet before = MasterData::GetPlanet("n01");
    const auto listBefore = MasterData::PlanetList();

    MasterFixture::Load(R"({ Planet: [{ Id: "n09", Number: 9 }], UserSetting: { Gold: 20 } })");

    EXPECT_EQ(MasterData::GetPlanet("n01").ByteBuffer(), nullptr);
    EXPECT_EQ(MasterData::GetPlanet("n09").Number(), 9);
    EXPECT_EQ(MasterData::UserSetting().Gold(), 20);
    EXPECT_EQ(before.Number(), 1);
    EXPECT_EQ(before.Id(), "n01");
    EXPECT_EQ((*listBefore)[0].Id(), "n01");
    EXPECT_NE(before.ByteBuffer(), MasterData::GetPlanet("n09").ByteBuffer());
}

// Planet is replaced before Building fails, so afterwards the new n02 stands beside the old
// bd_old. IsLoaded stays true from the first load, and nothing of the failing Building table is
// taken over.
TEST_F(MasterDataLoadTest, AFailedReloadKeepsTheTablesFromTheFailingOneOn) {
    MasterFixture::Load(R"({ Planet: [{ Id: "n01" }], Building: [{ Id: "bd_old" }] })");
    EXPECT_EQ(LoadFailure(R"({ Planet: [{ Id: "n02" }], Building: [{ Id: "bd_x" }, { Id: "bd_x" }] })"),
              MasterDataError::Kind::DuplicateKey);
    EXPECT_TRUE(MasterData::IsLoaded());
    EXPECT_NE(MasterData::GetPlanet("n02").ByteBuffer(), nullptr);
    EXPECT_NE(MasterData::GetBuilding("bd_old").ByteBuffer(), nullptr);
    EXPECT_EQ(MasterData::GetBuilding("bd_x").ByteBuffer(), nullptr);
}

// Verification runs before any table is replaced, which is why Gold stays 7 and n01 remains after
// each attempt.
TEST_F(MasterDataLoadTest, ABufferThatFailsVerificationIsRefusedWhole) {
    MasterFixture::Load(R"({ Planet: [{ Id: "n01" }], UserSetting: { Gold: 7 } })");
    const std::vector<std::uint8_t> valid =
        MasterFixture::Build(R"({ Planet: [{ Id: "n02", Next: "n03" }], UserSetting: { Gold: 8 } })");

    std::vector<std::vector<std::uint8_t>> corrupted;
    // The cases are an empty buffer, one shorter than the four bytes of the root offset, a root
    // offset of 0x7fffffff in a buffer of eight bytes, and the first half of a valid buffer.
    corrupted.push_back({});
    corrupted.push_back({1, 0, 0});
    corrupted.push_back({0xff, 0xff, 0xff, 0x7f, 0, 0, 0, 0});
    corrupted.push_back(std::vector<std::uint8_t>(valid.begin(), valid.begin() + valid.size() / 2));
    std::vector<std::uint8_t> badString = valid;
    // Every byte turned to 0xff but the root offset: offsets and lengths then point far outside.
    for (std::size_t i = 4; i < badString.size(); ++i)
        badString[i] = 0xff;
    corrupted.push_back(badString);

    for (const auto& bytes : corrupted) {
        try {
            MasterData::Load(bytes);
            ADD_FAILURE() << "a corrupted buffer of " << bytes.size() << " bytes loaded";
        } catch (const MasterDataError& error) {
            EXPECT_EQ(error.GetKind(), MasterDataError::Kind::Verification);
        }
        EXPECT_TRUE(MasterData::IsLoaded());
        EXPECT_EQ(MasterData::UserSetting().Gold(), 7);
        EXPECT_NE(MasterData::GetPlanet("n01").ByteBuffer(), nullptr);
    }
}

TEST_F(MasterDataLoadTest, LoadFileReadsTheBufferAndReportsAMissingFile) {
    EXPECT_THROW(MasterData::LoadFile("/nonexistent/master.bin"), MasterDataError);
    // A file that opens but fails part-way through its first read.
    if (std::filesystem::exists("/proc/self/mem")) {
        EXPECT_THROW(MasterData::LoadFile("/proc/self/mem"), MasterDataError);
    }
    EXPECT_FALSE(MasterData::IsLoaded());
}

// The file is read in one go at the size it reports; a file that reports none (as the kernel's
// own files do) is still read to its end.
TEST_F(MasterDataLoadTest, ReadFileGivesEveryByteWhateverSizeTheFileReports) {
    TempFolder folder;
    std::string bytes(300 * 1024, '\0');
    // The pattern repeats every 251 bytes, which fits no power of two, so a block that was lost,
    // repeated or moved while reading would change the result. Byte 36, for example, is 252 % 251
    // = 1.
    for (std::size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>(i * 7 % 251);
    WriteRawFile(folder / "master.bin", bytes);
    WriteRawFile(folder / "empty.bin", "");
    const std::vector<std::uint8_t> read = MasterData::ReadFile(folder / "master.bin");
    EXPECT_EQ(std::string(read.begin(), read.end()), bytes);
    EXPECT_TRUE(MasterData::ReadFile(folder / "empty.bin").empty());
    if (std::filesystem::exists("/proc/self/status")) {
        ASSERT_EQ(std::filesystem::file_size("/proc/self/status"), 0u);
        EXPECT_FALSE(MasterData::ReadFile("/proc/self/status").empty());
    }
}

// An endless file, or one far larger than any master data, stops at 64 MiB with an error that names it.
TEST_F(MasterDataLoadTest, ReadFileRefusesAFileLargerThanAnyMasterData) {
    TempFolder folder;
    const std::string large = folder / "large.bin";
    WriteRawFile(large, "");
    // The limit is 64 << 20 = 67108864 bytes, and this file is a single byte longer.
    std::filesystem::resize_file(large, (64u << 20) + 1); // sparse: nothing of it is read
    WriteRawFile(folder / "bound.bin", "");
    std::filesystem::resize_file(folder / "bound.bin", 64u << 20);
    EXPECT_EQ(MasterData::ReadFile(folder / "bound.bin").size(), 64u << 20) << "the bound itself is read";
    // The first file reports a size above the limit, while /dev/zero reports none and never ends,
    // so the limit has to hold during the reading too.
    for (const std::string& path : {large, std::string("/dev/zero")}) {
        SCOPED_TRACE(path);
        try {
            MasterData::ReadFile(path);
            ADD_FAILURE() << "read without bound";
        } catch (const MasterDataError& error) {
            EXPECT_NE(std::string(error.what()).find(path + " is larger than 64 MiB"), std::string::npos)
                << error.what();
        }
    }
}
