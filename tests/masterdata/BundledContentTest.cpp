/*
 * Loads the real bundled master data and checks that the game can get at it. The fixture loads the
 * content anew for each test and treats any log line as a failure. One test reads a value from
 * each settings table, a second runs the list, predicate and key lookups of the row tables through
 * two shared helpers, and the last pins down particular rows that must exist. A row whose
 * ByteBuffer() is null is how these tests recognise a lookup that found nothing.
 */
#include "masterdata/MasterFixture.h"

#include "platform/device/Log.h"

#include <gtest/gtest.h>

namespace {

// Find, FindAll and Get of one table all answer on the bundled content.
template <class Row>
void ExpectAnswers(const char* table, Row (*find)(const MasterData::Predicate<Row>&),
                   std::optional<std::vector<Row>> (*findAll)(const MasterData::Predicate<Row>&),
                   const MasterData::ListPtr<Row>& list) {
    // The assertions here and below return from this helper only. A missing or empty table is
    // reported by name, and the calling test still goes on to the next table.
    ASSERT_NE(list, nullptr) << table;
    ASSERT_FALSE(list->empty()) << table;
    // Taking the target from the list itself guarantees that at least one row satisfies the
    // predicate below, so a result without a buffer means that the lookup failed, not that the
    // content lacks a match. This needs the non-empty check above, since back() on an empty vector
    // is undefined.
    const Row last = list->back();
    const Row found = find([&](const Row& row) { return row.ByteBuffer() == last.ByteBuffer(); });
    EXPECT_NE(found.ByteBuffer(), nullptr) << table;
    // A null predicate stands for "no filter", so the result must be as long as the list. The
    // optional is asserted first because the size is read through it.
    auto all = findAll(nullptr);
    ASSERT_TRUE(all.has_value()) << table;
    EXPECT_EQ(all->size(), list->size()) << table;
}

// Get is a free template parameter because the key type differs by table: strings, 32-bit integers
// and enums all occur below. Key and Row are deduced from the map.
template <class Key, class Row, class Get>
void ExpectKeyed(const char* table, const MasterData::MapPtr<Key, Row>& map, Get get) {
    ASSERT_NE(map, nullptr) << table;
    // Without this check an empty map would pass, as the loop would have nothing to test.
    ASSERT_FALSE(map->empty()) << table;
    // Only the key is used: each one found in the map is sent back through the public getter,
    // which must return a row. The check does not compare that row with the one in the map. A bad
    // key does not stop the loop, and the message names the table, not the key.
    for (const auto& [key, row] : *map) {
        EXPECT_NE(get(key).ByteBuffer(), nullptr) << table;
    }
}

} // namespace

class BundledContentTest : public MasterDataTest {
protected:
    // Runs once per test, so the three tests do not share loaded data. The base fixture is set up
    // first, before anything is loaded.
    void SetUp() override {
        MasterDataTest::SetUp();
        // Has to exist before LoadFile, or the lines written during loading would be missed. It is
        // a local, so logging by the test bodies is not captured.
        platform::LogCapture log;
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        // The streamed text is evaluated only when the expectation fails, that is, when there is
        // at least one line. That is why front() is never called on an empty list here. Only the
        // first line is shown, and a load that logs several problems reveals them one run at a
        // time.
        EXPECT_TRUE(log.Lines().empty())
            << "the bundled content lacks a table: " << log.Lines().front().message;
    }
};

// Reads one field per settings table and asks for a real value, so a table that is present but
// left at zero fails too. The checks are non-fatal, so one run reports all the tables that fall
// short.
TEST_F(BundledContentTest, LoadsWithEverySettingsTable) {
    EXPECT_TRUE(MasterData::IsLoaded());
    EXPECT_GT(MasterData::UserSetting().Gold(), 0);
    // The same id is looked up as a building in TheIdsTheGameNamesExist; renaming the row means
    // changing both tests.
    EXPECT_EQ(MasterData::UserSetting().InitialBuildingSlot1(), "bd_basic_cannon");
    EXPECT_GT(MasterData::ContentsSetting().BuildingMaxEnhance(), 0);
    EXPECT_GT(MasterData::PriceSetting().GradePrice1(), 0);
    EXPECT_GT(MasterData::BuildingCard().CommonPriceGold(), 0);
    // Length accessors count the entries of an array field, so this asks for at least one price,
    // whatever its amount.
    EXPECT_GT(MasterData::Renovation().BuildingSlotPriceLength(), 0);
    EXPECT_GT(MasterData::MobileSetting().LifeExchangeCountLength(), 0);
    EXPECT_GT(MasterData::GameStatSetting().MinDelay(), 0);
    EXPECT_GT(MasterData::GamePlaySetting().MonsterFusionCount(), 0);
    EXPECT_GT(MasterData::GamePlayerSetting().RocketHp(), 0);
    // Compared with 1.0 and not with 0: a ratio of exactly 1.0 fails, 1.5 passes.
    EXPECT_GT(MasterData::GameDifficultySetting().HardMonsterHpRatio(), 1.0f);
    EXPECT_GT(MasterData::GameStageSetting().WallExtraHpMultiply(), 0);
    EXPECT_GT(MasterData::EndlessModeSetting().EndlessStatPhaseLength(), 0);
    EXPECT_GT(MasterData::StrongholdDefenseModeSetting().StatPhaseLength(), 0);
}

// Works in two passes: first the list and predicate lookups of each row table, then the getters of
// those tables that also have a map. A new table needs a line in the first pass, and one in the
// second if it is keyed. Mixing accessors of different row types on one line does not compile,
// because Row must come out the same for all of them. The table name is plain text that nothing
// checks, so a copied line needs its name changed by hand.
TEST_F(BundledContentTest, EveryLookupAnswers) {
    ExpectAnswers("Text", &MasterData::FindText, &MasterData::FindAllText, MasterData::TextList());
    ExpectAnswers("Dialogue", &MasterData::FindDialogue, &MasterData::FindAllDialogue,
                  MasterData::DialogueList());
    ExpectAnswers("Planet", &MasterData::FindPlanet, &MasterData::FindAllPlanet, MasterData::PlanetList());
    // Stage has no line in the keyed pass, so this predicate check is its whole coverage in this
    // test.
    ExpectAnswers("Stage", &MasterData::FindStage, &MasterData::FindAllStage, MasterData::StageList());
    ExpectAnswers("StageProperty", &MasterData::FindStageProperty, &MasterData::FindAllStageProperty,
                  MasterData::StagePropertyList());
    ExpectAnswers("Expedition", &MasterData::FindExpedition, &MasterData::FindAllExpedition,
                  MasterData::ExpeditionList());
    ExpectAnswers("DeepExpedition", &MasterData::FindDeepExpedition, &MasterData::FindAllDeepExpedition,
                  MasterData::DeepExpeditionList());
    ExpectAnswers("StrongholdDefense", &MasterData::FindStrongholdDefense,
                  &MasterData::FindAllStrongholdDefense, MasterData::StrongholdDefenseList());
    ExpectAnswers("TrojanHorse", &MasterData::FindTrojanHorse, &MasterData::FindAllTrojanHorse,
                  MasterData::TrojanHorseList());
    ExpectAnswers("ChallengeMode", &MasterData::FindChallengeMode, &MasterData::FindAllChallengeMode,
                  MasterData::ChallengeModeList());
    ExpectAnswers("Building", &MasterData::FindBuilding, &MasterData::FindAllBuilding,
                  MasterData::BuildingList());
    // BuildingStatus is checked by predicate only, whereas WeaponStatus comes back in the keyed
    // pass.
    ExpectAnswers("BuildingStatus", &MasterData::FindBuildingStatus, &MasterData::FindAllBuildingStatus,
                  MasterData::BuildingStatusList());
    ExpectAnswers("Weapon", &MasterData::FindWeapon, &MasterData::FindAllWeapon, MasterData::WeaponList());
    ExpectAnswers("WeaponStatus", &MasterData::FindWeaponStatus, &MasterData::FindAllWeaponStatus,
                  MasterData::WeaponStatusList());
    ExpectAnswers("NeutralBuilding", &MasterData::FindNeutralBuilding, &MasterData::FindAllNeutralBuilding,
                  MasterData::NeutralBuildingList());
    ExpectAnswers("Monster", &MasterData::FindMonster, &MasterData::FindAllMonster,
                  MasterData::MonsterList());
    ExpectAnswers("FieldObject", &MasterData::FindFieldObject, &MasterData::FindAllFieldObject,
                  MasterData::FieldObjectList());
    ExpectAnswers("Parameter", &MasterData::FindParameter, &MasterData::FindAllParameter,
                  MasterData::ParameterList());
    ExpectAnswers("Module", &MasterData::FindModule, &MasterData::FindAllModule, MasterData::ModuleList());
    ExpectAnswers("Item", &MasterData::FindItem, &MasterData::FindAllItem, MasterData::ItemList());
    ExpectAnswers("Skill", &MasterData::FindSkill, &MasterData::FindAllSkill, MasterData::SkillList());
    ExpectAnswers("Tech", &MasterData::FindTech, &MasterData::FindAllTech, MasterData::TechList());
    ExpectAnswers("Rocket", &MasterData::FindRocket, &MasterData::FindAllRocket, MasterData::RocketList());
    ExpectAnswers("RenovationLevel", &MasterData::FindRenovationLevel, &MasterData::FindAllRenovationLevel,
                  MasterData::RenovationLevelList());
    ExpectAnswers("RenovationCategory", &MasterData::FindRenovationCategory,
                  &MasterData::FindAllRenovationCategory, MasterData::RenovationCategoryList());
    ExpectAnswers("RenovationStat", &MasterData::FindRenovationStat, &MasterData::FindAllRenovationStat,
                  MasterData::RenovationStatList());
    ExpectAnswers("PlayerSkin", &MasterData::FindPlayerSkin, &MasterData::FindAllPlayerSkin,
                  MasterData::PlayerSkinList());
    ExpectAnswers("Booster", &MasterData::FindBooster, &MasterData::FindAllBooster,
                  MasterData::BoosterList());
    ExpectAnswers("Shop", &MasterData::FindShop, &MasterData::FindAllShop, MasterData::ShopList());
    ExpectAnswers("Package", &MasterData::FindPackage, &MasterData::FindAllPackage,
                  MasterData::PackageList());
    ExpectAnswers("TimeSalePackage", &MasterData::FindTimeSalePackage, &MasterData::FindAllTimeSalePackage,
                  MasterData::TimeSalePackageList());
    ExpectAnswers("LevelPackage", &MasterData::FindLevelPackage, &MasterData::FindAllLevelPackage,
                  MasterData::LevelPackageList());
    ExpectAnswers("GachaSet", &MasterData::FindGachaSet, &MasterData::FindAllGachaSet,
                  MasterData::GachaSetList());
    // Gacha is covered here only; its neighbour GachaSet is also looked up by key below.
    ExpectAnswers("Gacha", &MasterData::FindGacha, &MasterData::FindAllGacha, MasterData::GachaList());
    ExpectAnswers("Exchange", &MasterData::FindExchange, &MasterData::FindAllExchange,
                  MasterData::ExchangeList());
    ExpectAnswers("BoxRewards", &MasterData::FindBoxRewards, &MasterData::FindAllBoxRewards,
                  MasterData::BoxRewardsList());
    ExpectAnswers("Attendance", &MasterData::FindAttendance, &MasterData::FindAllAttendance,
                  MasterData::AttendanceList());
    ExpectAnswers("SeasonPass", &MasterData::FindSeasonPass, &MasterData::FindAllSeasonPass,
                  MasterData::SeasonPassList());
    ExpectAnswers("Level", &MasterData::FindLevel, &MasterData::FindAllLevel, MasterData::LevelList());
    ExpectAnswers("Resource", &MasterData::FindResource, &MasterData::FindAllResource,
                  MasterData::ResourceList());
    ExpectAnswers("SpecialProduct", &MasterData::FindSpecialProduct, &MasterData::FindAllSpecialProduct,
                  MasterData::SpecialProductList());

    // Start of the keyed pass. Each lambda fixes the key type and forwards to one getter; its
    // parameter has to accept the key type of the map beside it.
    ExpectKeyed("Text", MasterData::TextMap(), [](const std::string& k) { return MasterData::GetText(k); });
    ExpectKeyed("Planet", MasterData::PlanetMap(),
                [](const std::string& k) { return MasterData::GetPlanet(k); });
    ExpectKeyed("StageProperty", MasterData::StagePropertyMap(),
                [](const std::string& k) { return MasterData::GetStageProperty(k); });
    // Keyed by enum, so the lambda takes the key by value; the renovation categories and boosters
    // below work the same way.
    ExpectKeyed("ChallengeMode", MasterData::ChallengeModeMap(),
                [](MasterChallengeType k) { return MasterData::GetChallengeMode(k); });
    ExpectKeyed("Building", MasterData::BuildingMap(),
                [](const std::string& k) { return MasterData::GetBuilding(k); });
    ExpectKeyed("Weapon", MasterData::WeaponMap(),
                [](const std::string& k) { return MasterData::GetWeapon(k); });
    ExpectKeyed("WeaponStatus", MasterData::WeaponStatusMap(),
                [](const std::string& k) { return MasterData::GetWeaponStatus(k); });
    ExpectKeyed("Monster", MasterData::MonsterMap(),
                [](const std::string& k) { return MasterData::GetMonster(k); });
    ExpectKeyed("FieldObject", MasterData::FieldObjectMap(),
                [](const std::string& k) { return MasterData::GetFieldObject(k); });
    ExpectKeyed("Parameter", MasterData::ParameterMap(),
                [](const std::string& k) { return MasterData::GetParameter(k); });
    ExpectKeyed("Module", MasterData::ModuleMap(),
                [](const std::string& k) { return MasterData::GetModule(k); });
    ExpectKeyed("Item", MasterData::ItemMap(), [](const std::string& k) { return MasterData::GetItem(k); });
    ExpectKeyed("Skill", MasterData::SkillMap(),
                [](const std::string& k) { return MasterData::GetSkill(k); });
    ExpectKeyed("Tech", MasterData::TechMap(), [](const std::string& k) { return MasterData::GetTech(k); });
    // An integer key, as for Level further down; the other keyed tables use strings or enums.
    ExpectKeyed("RenovationLevel", MasterData::RenovationLevelMap(),
                [](std::int32_t k) { return MasterData::GetRenovationLevel(k); });
    ExpectKeyed("RenovationCategory", MasterData::RenovationCategoryMap(),
                [](MasterRenovationType k) { return MasterData::GetRenovationCategory(k); });
    ExpectKeyed("PlayerSkin", MasterData::PlayerSkinMap(),
                [](const std::string& k) { return MasterData::GetPlayerSkin(k); });
    ExpectKeyed("Booster", MasterData::BoosterMap(),
                [](MasterBoosterType k) { return MasterData::GetBooster(k); });
    ExpectKeyed("GachaSet", MasterData::GachaSetMap(),
                [](const std::string& k) { return MasterData::GetGachaSet(k); });
    ExpectKeyed("Level", MasterData::LevelMap(), [](std::int32_t k) { return MasterData::GetLevel(k); });
    ExpectKeyed("Resource", MasterData::ResourceMap(),
                [](const std::string& k) { return MasterData::GetResource(k); });
    ExpectKeyed("SpecialProduct", MasterData::SpecialProductMap(),
                [](const std::string& k) { return MasterData::GetSpecialProduct(k); });
}

// The keyed pass above starts from keys that are in the content, so it cannot notice one that has
// gone. This test works the other way round, from fixed ids to the content, and fails if such a
// row is renamed or removed.
TEST_F(BundledContentTest, TheIdsTheGameNamesExist) {
    // The id is streamed into the message, so a failure tells which of the three is absent.
    for (const char* id : {"bd_dual_turret", "bd_basic_cannon", "bd_stone_wall"}) {
        EXPECT_NE(MasterData::GetBuilding(id).ByteBuffer(), nullptr) << id;
    }
    for (const char* id : {"tc_build_shield", "tc_core_shield", "tc_lander_shield"}) {
        EXPECT_NE(MasterData::GetTech(id).ByteBuffer(), nullptr) << id;
    }
    EXPECT_NE(MasterData::GetPlayerSkin("ps_default").ByteBuffer(), nullptr);
    // The first two planets of kWidgetMaster carry these ids as well, but that snippet is separate
    // data and proves nothing about the bundled content.
    EXPECT_NE(MasterData::GetPlanet("n01").ByteBuffer(), nullptr);
    EXPECT_NE(MasterData::GetPlanet("n02").ByteBuffer(), nullptr);
    // Found by its flag and not by planet or number, so the tutorial stage may move as long as at
    // least one stage is marked.
    EXPECT_NE(MasterData::FindStage([](const MasterStage& s) { return s.IsTutorial(); }).ByteBuffer(),
              nullptr);
    // Any monster of type Boss will do; no particular id is required.
    EXPECT_NE(MasterData::FindMonster([](const MasterMonster& m) {
                  return m.Type() == MasterUnitType::Boss;
              }).ByteBuffer(),
              nullptr);
}
