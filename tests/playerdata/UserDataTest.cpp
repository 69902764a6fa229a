/*
 * Checks the player record: its JSON reading and writing, the totals derived from it, the deck and
 * ownership lookups, and the daily refills. Tests parse a short JSON text through Read, call the
 * record and compare the answer, while the golden files pin the complete written form. Trophies,
 * stars and experience depend on master rows, so the fixture loads those before a record is used.
 * The last test installs a record as the current one and reads it back through the source that the
 * master data rules use.
 */
#include "playerdata/UserData.h"
#include "playerdata/PlayerDataFixture.h"

#include "masterdata/MasterData.h"
#include "masterdata/UserDataSource.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

namespace {

// Gives the answer expected when a deck names something the player does not own: a default record
// with just the id filled in.
template <class Info> Info WithId(const std::string& id) {
    Info info;
    info.id = id;
    return info;
}

class UserDataTest : public PlayerDataTest {
protected:
    void SetUp() override {
        PlayerDataTest::SetUp();
        LoadMaster(kStandardMaster);
    }

    // EXPECT is used because ASSERT cannot appear in a function that returns a value. On a parse
    // failure the caller therefore still receives null, with the parser's message already
    // reported.
    static std::unique_ptr<UserData> Read(const std::string& json) {
        std::string error;
        auto record = UserData::FromJsonText(json, &error);
        EXPECT_NE(record, nullptr) << error;
        return record;
    }
};

TEST_F(UserDataTest, ANewRecordHoldsTheNewPlayerValuesUnderThe88KeysInOrder) {
    const std::string json = UserData().ToJsonText();
    EXPECT_EQ(json, Golden("new_record.json"));
    // Two quotes in a row would be an empty string value, so finding none shows that unset texts
    // are written as null.
    EXPECT_EQ(json.find("\"\""), std::string::npos) << "an unset text is null";
}

TEST_F(UserDataTest, AFullRecordReadsAndWritesBackByteForByte) {
    const std::string golden = Golden("full_record.json");
    const auto record = Read(golden);
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record->ToJsonText(), golden);
    EXPECT_EQ(record->UserName(), "Kim");
    // Far beyond the 32-bit range, so the field has to pass through a 64-bit integer when read.
    EXPECT_EQ(record->OperationClearDay(), 638400000000000000);
    // Equality of the combined flags also fails on an extra bit, not just on a missing one.
    EXPECT_EQ(record->unlockedContents,
              UserData::ContentsType::Enhance | UserData::ContentsType::Skill | UserData::ContentsType::Skin);
    EXPECT_EQ(*Read(golden), *record);
    EXPECT_EQ(record->ModuleInfos()[1].bd, "") << "null where nothing was set";
    EXPECT_EQ(record->SkillDecks()[1].name, "");
    // Confirms that the golden text really contains a null here; otherwise the empty bd above
    // would prove nothing about reading null.
    EXPECT_NE(golden.find(R"("bd":null)"), std::string::npos);

    // Stored files may hold "" where this program writes null; both read as unset.
    const auto empty = Read(R"({"weaponId":"","skillDecks":[{"name":"","s1":""}]})");
    const auto null = Read(R"({"weaponId":null,"skillDecks":[{"name":null,"s1":null}]})");
    EXPECT_EQ(*empty, *null);
    EXPECT_NE(empty->ToJsonText().find(R"("weaponId":null)"), std::string::npos);
    EXPECT_EQ(empty->ToJsonText(), null->ToJsonText());
}

TEST_F(UserDataTest, KeysMissingFromTheFileKeepTheNewPlayerValues) {
    // Covers four kinds of key at once: a plain value, a zero that must not be mistaken for
    // absent, an unknown key that is ignored, and a null object that falls back to its default.
    const auto record = Read(R"({"gold":5,"gameMode":0,"somethingNew":[1,2],"seasonPass":null})");
    EXPECT_EQ(record->Gold(), 5);
    EXPECT_EQ(record->Parts(), 100);
    EXPECT_EQ(record->GameMode(), MasterGameModeType::None) << "a present key is read as it is";
    EXPECT_EQ(record->ModuleSorting(), EntitySortingType::Grade_Up);
    EXPECT_EQ(record->BuildingDecks().size(), 9u);
    EXPECT_EQ(record->BuildingDecks()[0].s4, "bd_gun");
    EXPECT_EQ(record->SeasonPass(), UserData::SeasonPassInfo{});
    // A record without a stored time takes the current one, as local milliseconds: the fixture's
    // UTC time plus its offset.
    EXPECT_EQ(record->Timestamp(), kUtcNowMs + kLocalOffsetMs);
}

TEST_F(UserDataTest, TextThatIsNotARecordIsRefused) {
    // The cases go from text that is no JSON object, through a truncated one, to members of the
    // wrong type. Numbers must be whole and fit their field, so 1.5 and 1e20 are refused, and null
    // is no number although it is accepted for an object.
    const char* cases[] = {
        "",
        "null",
        "[]",
        "5",
        "\"text\"",
        "{",
        R"({"gold":"a"})",
        R"({"level":null})",
        R"({"gold":1e20})",
        R"({"gold":1.5})",
        R"({"buildingInfos":{}})",
        R"({"buildingInfos":[{"eh":"x"}]})",
        R"({"techDecks":[5]})",
    };
    for (const char* text : cases) {
        // Declared inside the loop so that a message left by an earlier case cannot satisfy the
        // check.
        std::string error;
        EXPECT_EQ(UserData::FromJsonText(text, &error), nullptr) << text;
        EXPECT_FALSE(error.empty()) << text;
    }
    // The first element is valid, so the path in the message has to count elements from zero and
    // name index 1.
    std::string error;
    UserData::FromJsonText(R"({"buildingInfos":[{},{"eh":"x"}]})", &error);
    EXPECT_NE(error.find("buildingInfos[1].eh"), std::string::npos) << error;
}

TEST_F(UserDataTest, TrophiesAndTheirTotals) {
    struct Case {
        int mc, nc, lm;
        int trophy;
    };
    // n01: all stages 10, landing missions 2, silver 5, gold 10, platinum 15, diamond 20.
    const Case cases[] = {
        {0, 9, 2, 0}, {0, 10, 1, 0}, {4, 10, 2, 1}, {5, 0, 0, 2}, {10, 0, 0, 3}, {15, 0, 0, 4}, {25, 0, 0, 5},
    };
    // Bronze needs all three conditions short of silver: 9 of 10 stages or 1 of 2 landing missions
    // gives nothing. From 5 medals on, mc alone decides, so {5, 0, 0} is silver without a single
    // normal clear, and 25 medals stay at diamond.
    for (const Case& c : cases) {
        UserData::PlanetInfo planet;
        planet.id = "n01";
        planet.mc = c.mc;
        planet.nc = c.nc;
        planet.lm = c.lm;
        EXPECT_EQ(planet.GetTrophy(), c.trophy) << c.mc << " " << c.nc << " " << c.lm;
    }
    UserData::PlanetInfo unknown;
    unknown.id = "n99";
    unknown.mc = 100;
    EXPECT_EQ(unknown.GetTrophy(), 0);

    // The totals are cumulative, as a planet counts for its trophy and for the lower ones. The
    // first n01 (12 medals, gold) adds to all three, the second (5, silver) to bronze and silver,
    // n02 to bronze, and the unknown n99 to none: 3, 2, 1.
    const auto record = Read(R"({"planetInfos":[{"id":"n01","mc":12},{"id":"n01","mc":5},{"id":"n02","nc":10},
                                                {"id":"n99","mc":50}]})");
    EXPECT_EQ(record->TotalTrophyBronze(), 3);
    EXPECT_EQ(record->TotalTrophySilver(), 2);
    EXPECT_EQ(record->TotalTrophyGold(), 1);
    EXPECT_EQ(record->TotalTrophyPlatinum(), 0);
}

TEST_F(UserDataTest, ExpRatio) {
    // Level 1 asks for 100 experience, so 25 is a quarter, which a float holds exactly. The next
    // two cases would otherwise divide by zero or lack a divisor.
    EXPECT_EQ(Read(R"({"level":1,"exp":25})")->ExpRatio(), 0.25f);
    EXPECT_EQ(Read(R"({"level":2,"exp":0})")->ExpRatio(), 1.0f) << "nothing to reach, not NaN";
    EXPECT_EQ(Read(R"({"level":7,"exp":3})")->ExpRatio(), 1.0f) << "no master row";
}

TEST_F(UserDataTest, SmallOperationsOfTheNestedRecords) {
    UserData::BuildingInfo building;
    building.m1 = "g1";
    building.m2 = "g2";
    EXPECT_EQ(building.GetModule(0), "g1");
    // Index 5 answers with m2 instead of an empty text.
    EXPECT_EQ(building.GetModule(5), "g2");
    EXPECT_TRUE(building.ContainModule("g2"));
    EXPECT_FALSE(building.ContainModule(""));
    building.m2.clear();
    EXPECT_FALSE(building.ContainModule("")) << "an empty slot holds no empty guid";

    // The name joins the id, an sp mark for special stages and a two-digit number. The medals are
    // 1 for the one true clear flag plus the last member's 2, and that same flag makes the stage
    // count as cleared.
    UserData::StageInfo stage{"n01", true, 3, false, false, true, false, 2};
    EXPECT_EQ(stage.ToString(), "n01_sp03");
    EXPECT_EQ(stage.TotalMedalCount(), 3);
    stage.sp = false;
    stage.no = 12;
    EXPECT_EQ(stage.ToString(), "n01_12");
    EXPECT_TRUE(stage.IsClearedAnyDifficulty());

    // The inner parentheses keep the commas between the braces from being read as separators of
    // macro arguments.
    EXPECT_EQ((UserData::ExpeditionInfo{2, 0, 5}).ToString(), "02_05");
    EXPECT_EQ((UserData::OperationInfo{MasterOperationContentsType::TrojanHorse, 0, 7}).ToString(),
              "TrojanHorse_07");
    EXPECT_EQ((UserData::BoosterInfo{MasterBoosterType::Drone, 1}).ToString(), "Drone");
    // A value without an enumerator is written as its number.
    EXPECT_EQ((UserData::BoosterInfo{static_cast<MasterBoosterType>(9), 1}).ToString(), "9");
    EXPECT_EQ((UserData::PlayContentsInfo{MasterPlayContentsType::Sub, 0}).ToString(), "Sub");

    // The list is optional: counting, removing and clearing work while it is absent and must not
    // create it. Later the index 5 is ignored, so removing index 0 takes tc_a and leaves tc_b.
    UserData::TechDeck deck;
    EXPECT_EQ(deck.Count(), 0);
    deck.RemoveAt(0);
    deck.Clear();
    EXPECT_FALSE(deck.list.has_value());
    deck.Add("tc_a");
    deck.Add("tc_b");
    deck.RemoveAt(5);
    deck.RemoveAt(0);
    ASSERT_EQ(deck.Count(), 1);
    EXPECT_EQ((*deck.list)[0].id, "tc_b");

    UserData::SkillDeck skills{"n", "a", "b", "c"};
    skills.Clear();
    EXPECT_EQ(skills, (UserData::SkillDeck{"n", "", "", ""}));
}

TEST_F(UserDataTest, SumsOfSavedCountsStopAtTheIntRange) {
    constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
    constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
    UserData::PlanetInfo planet;
    // Adding three extreme values would overflow a signed int, which is undefined in C++, so the
    // sum has to be clamped at both ends.
    planet.es = planet.ns = planet.hs = kMax;
    EXPECT_EQ(planet.TotalStarCount(), kMax);
    planet.es = planet.ns = planet.hs = kMin;
    EXPECT_EQ(planet.TotalStarCount(), kMin);

    UserData::StageInfo stage;
    stage.hc = true;
    stage.cm = kMax;
    EXPECT_EQ(stage.TotalMedalCount(), kMax);
}

TEST_F(UserDataTest, StarsOfAStarRecord) {
    const MasterStage scored =
        MasterData::FindStage([](const MasterStage& s) { return s.StageNumber() == 1; });
    const MasterStage unscored =
        MasterData::FindStage([](const MasterStage& s) { return s.StageNumber() == 2; });
    // Pairs sit on both sides of each step: 66 against 65 for two stars, 33 against 32 for one,
    // and 100 for three. A higher score gives no more than three.
    const std::pair<int, int> cases[] = {{100, 3}, {150, 3}, {66, 2}, {65, 1}, {33, 1}, {32, 0}};
    for (const auto& [score, stars] : cases) {
        UserData::StageRewardInfo record;
        record.sc = score;
        EXPECT_EQ(record.GetStarCount(scored), stars) << score;
        EXPECT_EQ(record.GetStarCount(unscored), 0);
        // With the reward flag set, the answer no longer depends on the stage, so even an empty
        // master stage gives three.
        record.rw = true;
        EXPECT_EQ(record.GetStarCount(MasterStage{}), 3) << "a received reward counts three";
    }
}

TEST_F(UserDataTest, StatusProviderLookups) {
    const auto record = Read(Golden("full_record.json"));
    EXPECT_EQ(record->GetBuildingInfo(0, 0).eh, 7);
    EXPECT_EQ(record->GetBuildingInfo(3, "bd_gun").eh, 7) << "the deck index is not used";
    // The slot names a building without an owned record, so the caller still learns which one
    // stands there. An item slot below holds a guid instead, which names no item once its owner
    // record is missing, and the result is wholly empty.
    EXPECT_EQ(record->GetBuildingInfo(0, 1), WithId<UserData::BuildingInfo>("bd_wall"))
        << "not owned: the id only";
    EXPECT_EQ(record->GetBuildingInfo(1, 0), UserData::BuildingInfo{}) << "a deck the list lacks";
    EXPECT_EQ(record->GetBuildingInfo(-1, 0), UserData::BuildingInfo{});
    EXPECT_EQ(record->GetBuildingInfo(0, 12), UserData::BuildingInfo{});
    // The slot comes back as a pointer, null for a deck the list lacks, so the test checks it
    // before reading the text.
    EXPECT_EQ(record->GetBuildingSlot(0, 11) ? *record->GetBuildingSlot(0, 11) : "", "bd_laser");
    EXPECT_EQ(record->GetBuildingSlot(9, 0), nullptr);

    EXPECT_EQ(record->GetModuleInfo("11111111-1111-4111-8111-111111111111").bd, "bd_gun");
    EXPECT_EQ(record->GetModuleInfo("nope"), UserData::ModuleInfo{});
    EXPECT_EQ(record->GetSkillInfo(0, 0).eh, 3);
    EXPECT_EQ(record->GetSkillInfo(0, 1), WithId<UserData::SkillInfo>("sk_b"));
    EXPECT_EQ(record->GetSkillInfo(0, 3), UserData::SkillInfo{});
    EXPECT_EQ(record->GetItemInfo(0, 0).id, "it_flash_mine");
    EXPECT_EQ(record->GetItemInfo(0, 1), UserData::ItemInfo{}) << "an item guid nobody owns";

    EXPECT_EQ(record->GetTechInfo(0, "tc_b"), "tc_b");
    EXPECT_EQ(record->GetTechInfo(0, "tc_c"), "");
    EXPECT_EQ(record->GetTechInfo(9, "tc_a"), "");
    ASSERT_NE(record->GetAllTechInfos(0), nullptr);
    EXPECT_EQ(record->GetAllTechInfos(0)->size(), 2u);
    EXPECT_EQ(record->GetAllTechInfos(1), nullptr);

    EXPECT_EQ(record->GetSkinInfo("ps_red"), "ps_red");
    EXPECT_EQ(record->GetSkinInfo("ps_blue"), "");
    EXPECT_EQ(record->GetWeaponInfo("wp_a").eh, 2);
    EXPECT_EQ(record->GetWeaponInfo(""), UserData::WeaponInfo{});
    // Compares addresses: the provider hands out the record's own list, not a copy.
    EXPECT_EQ(&record->GetAllSkinInfos(), &record->SkinInfos());

    const IGameStatusProvider& provider = *record;
    EXPECT_EQ(provider.Level(), 12);
    EXPECT_EQ(provider.SkinId(), "ps_red");
    EXPECT_EQ(provider.GameBuildingDeck(), 5);
    EXPECT_EQ(provider.GameTechDeck(), 4);
    EXPECT_EQ(provider.TotalStarCount(), 9);
}

TEST_F(UserDataTest, PlanetUnlockAndSkinOwnership) {
    UserData record;
    EXPECT_EQ(record.SetPlanetUnlocked(""), ResultCode::InvalidArgument);
    EXPECT_EQ(record.SetPlanetUnlocked("n99"), ResultCode::NotFoundPlanet);
    // The refused unlocks must not leave an empty planet entry behind.
    EXPECT_TRUE(record.PlanetInfos().empty());
    EXPECT_EQ(record.SetPlanetUnlocked("n02"), ResultCode::Success);
    EXPECT_EQ(record.SetPlanetUnlocked("n02"), ResultCode::AlreadyHaveOrSet);
    ASSERT_EQ(record.PlanetInfos().size(), 1u);
    EXPECT_TRUE(record.PlanetInfos()[0].ul);

    EXPECT_EQ(record.AddSkin(""), ResultCode::InvalidArgument);
    EXPECT_EQ(record.AddSkin("ps_red"), ResultCode::Success);
    EXPECT_EQ(record.AddSkin("ps_red"), ResultCode::AlreadyHaveOrSet);
    EXPECT_EQ(record.SkinInfos().size(), 1u);
}

TEST_F(UserDataTest, DailyRefillsHappenOncePerPartnerDay) {
    // A refill sets the counts instead of adding to them: 7 ads become 3 and 0 exchanges become 2.
    // The partner's clock counts seconds while the record keeps milliseconds, so the next refill
    // is the day's start times 1000 plus 86,400,000.
    auto record = Read(R"({"adsCount":7,"hyperCellExchangeCount":0})");
    partnerClock->dayTask = 1'700'000'000;
    partnerClock->serverTime = 1'700'000'100;
    EXPECT_TRUE(record->CheckRecoverAds());
    EXPECT_EQ(record->AdsCount(), 3);
    EXPECT_EQ(record->NextAdsRecoverTime(), 1'700'000'000'000 + 86'400'000);
    EXPECT_TRUE(record->CheckRecoverHyperCellExchange());
    EXPECT_EQ(record->HyperCellExchangeCount(), 2);

    partnerClock->serverTime += 3600;
    EXPECT_FALSE(record->CheckRecoverAds());
    EXPECT_FALSE(record->CheckRecoverHyperCellExchange());

    auto spent = Read(R"({"adsCount":9,"nextAdsRecoverTime":99999999999999})");
    EXPECT_FALSE(spent->CheckRecoverAds());
    EXPECT_EQ(spent->AdsCount(), 3) << "lowered at every check";

    // Exactly the stored moment, 1700086400000 ms, which separates the two comparisons: ads need a
    // later time, exchanges accept an equal one.
    partnerClock->serverTime = 1'700'086'400;
    auto boundary =
        Read(R"({"nextAdsRecoverTime":1700086400000,"nextHyperCellExchangeRecoverTime":1700086400000})");
    EXPECT_FALSE(boundary->CheckRecoverAds()) << "ads refill after the moment";
    EXPECT_TRUE(boundary->CheckRecoverHyperCellExchange()) << "purchases refill at the moment";
}

} // namespace

namespace {

TEST_F(UserDataTest, TheMasterDataRulesReadTheCurrentRecord) {
    UserData::SetData(Read(R"({"planetInfos":[{"id":"n01","ec":4}],"rocketUpgradeInfos":[{"ty":1,"lv":3}],)"
                           R"("skinInfos":[{"id":"ps_default"},{"id":"ps_red"}]})"));
    const UserDataSource* source = UserDataSource::Current();
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->GetPlanetEasyClearCount("n01"), 4);
    EXPECT_EQ(source->GetPlanetEasyClearCount("n02"), 0);
    EXPECT_EQ(source->GetRocketUpgradeLevel(static_cast<MasterRocketUpgradeType>(1)), 3);
    EXPECT_EQ(source->GetSkinIds(), (std::vector<std::string>{"ps_default", "ps_red"}));
    // The source obtained earlier stays usable. It looks up the current record at each call, so
    // without one it answers zero or no value.
    UserData::SetData(nullptr);
    EXPECT_EQ(source->GetPlanetEasyClearCount("n01"), 0);
    EXPECT_EQ(source->GetSkinIds(), std::nullopt);
}

}  // namespace
