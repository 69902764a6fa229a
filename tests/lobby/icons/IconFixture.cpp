/*
 * Prepares the surroundings of an icon test and takes them down again: master data, clock, texts,
 * current player, canvas and popup opener. Much of this is state shared by the whole process, so
 * TearDown clears what would otherwise reach the next test. Popup requests made by icons land in
 * the requested list, and StartPopups later runs them against the recording popup.
 */
#include "IconFixture.h"

#include "masterdata/MasterFixture.h"
#include "platform/device/Clock.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"

// The tests' expected numbers are taken from these rows, so changing a price, index or unlock
// level changes their results. Building and BuildingStatus give the same id different indexes, 1
// and 10 for the tower, which shows which row a value came from. bd_ghost has a status row but no
// Building row, and bd_wall and mo_boss leave out the attack type on purpose of having one row
// without it.
const char* const kIconMaster = R"({
    UserSetting: { Level: 1 },
    ContentsSetting: { BuildingMaxEnhance: 5, SkillMaxEnhance: 5, WeaponMaxEnhance: 4 },
    GameStatSetting: { MinPrice: 40, MinUpgradePrice: 10 },
    Planet: [{ Id: "n01", Number: 1 }, { Id: "n02", Number: 2 }],
    Building: [{ Id: "bd_tower", Type: Tower, Index: 1, UnlockLevel: 3 },
               { Id: "bd_wall", Type: Wall, Index: 2, UnlockLevel: 1 },
               { Id: "bd_fusion", Type: Fusion, Index: 3, UnlockLevel: 10 },
               { Id: "bd_old", Type: Tower, Index: 4, UnlockLevel: 1, IsDeleted: true }],
    BuildingStatus: [{ Id: "bd_tower", Level: 1, Index: 10, Type: Tower, UnlockLevel: 3, Price: 100, AttType: Physics },
                     { Id: "bd_tower", Level: 2, Index: 11, Type: Tower, UnlockLevel: 3, Price: 150, AttType: Physics },
                     { Id: "bd_wall", Level: 1, Index: 20, Type: Wall, UnlockLevel: 1, Price: 50 },
                     { Id: "bd_fusion", Level: 1, Index: 30, Type: Fusion, UnlockLevel: 10, Price: 300, AttType: Energy },
                     { Id: "bd_ghost", Level: 1, Index: 40, Type: Tower, UnlockLevel: 7, Price: 80 }],
    Module: [{ Id: "md_cheap", Index: 1, Grade: Normal, SellType: Shop, Price: -80 },
             { Id: "md_g2", Index: 2, Grade: Special, SellType: Shop },
             { Id: "md_g3", Index: 3, Grade: Rare, SellType: Shop },
             { Id: "md_g4", Index: 4, Grade: Unique, SellType: Shop },
             { Id: "md_g5", Index: 5, Grade: Relic, SellType: None }],
    Item: [{ Id: "it_g1", Index: 1, Grade: 1, SellType: Shop }, { Id: "it_g2", Index: 2, Grade: 2, SellType: Shop },
           { Id: "it_g3", Index: 3, Grade: 3, SellType: Shop }, { Id: "it_g4", Index: 4, Grade: 4, SellType: Shop },
           { Id: "it_g5", Index: 5, Grade: 5, SellType: None }],
    Skill: [{ Id: "sk_fire", Index: 1, UnlockLevel: 2, Power: 100 },
            { Id: "sk_ice", Index: 2, UnlockLevel: 20, Power: 50 }],
    Tech: [{ Id: "tc_power", Type: SkillPower, Value: 15 }],
    Weapon: [{ Id: "wp_basic", Index: 1, Install: 1 },
             { Id: "wp_gold", Index: 2, UnlockPlanet: "n02", PriceGold: 500, Install: 2 }],
    WeaponStatus: [{ Id: "wp_basic", AttType: Energy }, { Id: "wp_gold" }],
    Monster: [{ Id: "mo_small", Index: 1, Level: 3, PlanetId: "n01", Type: Small, AttType: Physics },
              { Id: "mo_large", Index: 2, Level: 5, PlanetId: "n01", Type: Large, AttType: Energy },
              { Id: "mo_boss", Index: 3, Level: 9, PlanetId: "n02", Type: Boss },
              { Id: "mo_herd", Index: 4, Level: 1, PlanetId: "n02", Type: Herd, AttType: Physics }],
    FieldObject: [{ Id: "fo_mine", Index: 1, PlanetId: "n01" }],
    SpecialProduct: [{ Id: "sp_crystal", Index: 1, PlanetId: "n02" }],
    StageProperty: [{ Id: "spr_fog", Index: 1, PlanetId: "n01" }],
    Resource: [{ Id: "stat_att_physics", Path: "Sprite/Stat/stat_att_physics" },
               { Id: "stat_att_energy", Path: "Sprite/Stat/stat_att_energy" },
               { Id: "mo_small", Path: "Sprite/UnitType/mo_small" }, { Id: "mo_large", Path: "Sprite/UnitType/mo_large" },
               { Id: "mo_boss", Path: "Sprite/UnitType/mo_boss" }, { Id: "mo_herd", Path: "Sprite/UnitType/mo_herd" },
               { Id: "frame_normal", Path: "Sprite/Grade/frame_normal" }, { Id: "grade_1", Path: "Sprite/Grade/grade_1" }],
    MobileSetting: {}, PriceSetting: {}, BuildingCard: {}, Renovation: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {}
})";

void IconTest::SetUp() {
    EngineTest::SetUp();
    // Cleared before loading, so the test starts from the rows above and not from those of an
    // earlier one.
    MasterData::ResetForTests();
    MasterFixture::Load(kIconMaster);
    // A fake clock gives the same time on each run, so nothing that reads it depends on the day of
    // the test.
    platform::Clock::SetSource(std::make_shared<platform::FakeClock>(1'704'164'645'678, 0));
    // Texts show their keys, so a test reads which text an icon asked for.
    Localization::SetDebugMode(true);
    // Makes a default player current, so Player() can be used at once. A test that needs other
    // values calls SetPlayer again.
    SetPlayer();
    canvas = platform::GameObject::Create("Canvas");
    canvas->AddComponent<platform::Canvas>();
    // The opener captures this fixture, so it must not outlive it; TearDown removes it. Requests
    // are stored rather than run, which imitates a popup that is still loading.
    IconInformation::SetOpener([this](IconInformation::Fill fill) { requested.push_back(std::move(fill)); });
}

void IconTest::TearDown() {
    // Removed first, so that no request can reach the fixture while the rest is taken down. The
    // engine's own teardown comes last, the reverse of SetUp.
    IconInformation::SetOpener(nullptr);
    UserData::SetData(nullptr);
    Localization::ResetForTests();
    MasterData::ResetForTests();
    EngineTest::TearDown();
}

// Builds a new record from the text and makes it current in place of the earlier one, so changes
// made to the old player do not carry over.
void IconTest::SetPlayer(std::string_view json) {
    std::string error;
    auto record = UserData::FromJsonText(json, &error);
    // A failed assertion leaves only this function. The earlier player then stays current and the
    // calling test runs on, already marked as failed.
    ASSERT_TRUE(record) << error;
    UserData::SetData(std::move(record));
}

void IconTest::StartPopups() {
    // The queue is moved out before it is run, so a fill that requests another popup adds to the
    // empty member and not to the list being walked. Such a request waits for the next call, and a
    // second call does not repeat fills already run.
    auto pending = std::move(requested);
    requested.clear();
    for (auto& fill : pending) fill(popup);
}
