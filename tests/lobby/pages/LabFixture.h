/*
 * Gives the lab page tests one small, fixed set of master data and a base class that puts it in
 * place for each test. The set-up builds the lobby fixture first, loads the lab data over it and
 * then picks the language; the tear-down resets the language before the lobby fixture goes.
 * Expected numbers in the tests are worked out from this data, so changing a value, a level or a
 * text here changes what those tests must expect. A tech link is written twice, in Next of one
 * tech and in Prev of the other, and both sides have to agree.
 */
#pragma once

#include <string>

#include "LobbyPagesFixture.h"
#include "masterdata/MasterFixture.h"
#include "shell/text/Localization.h"

namespace labtest {

// Techs a > b (Argument 2, values -5 and 10) and a > c, a lone d (Argument 0); the seven rocket kinds
// with Hp at three levels (the first needs player level 10) and Resource adding 5, 5, 10; skins with
// a level lock, a planet lock, a missing planet, a package and bonuses; one planet n01 of 2 stages.
inline constexpr const char* kLabMaster = R"({
    Tech: [{ Id: "tc_physics_att", Desc: "tc_physics_att", Argument: 2, Value: -5, Value2: 10, Type: StartResource, Next: ["tc_energy_att", "tc_att_range"] },
           { Id: "tc_energy_att", Desc: "tc_energy_att", Argument: 1, Value: 7, Type: ResourceRecover, Prev: ["tc_physics_att"] },
           { Id: "tc_att_range", Desc: "tc_att_range", Argument: 1, Value: 3, Type: StartPower, Prev: ["tc_physics_att"] },
           { Id: "tc_skill_power", Desc: "tc_skill_power", Argument: 0, Value: 4, Type: PowerRecover }],
    Rocket: [{ Type: Hp, Level: 1, UnlockLevel: 10, Value: 100, Gold: 500, Parts: 0, Core: 3 },
             { Type: Hp, Level: 2, UnlockLevel: 10, Value: 200, Gold: 500, Parts: 50, Core: 3 },
             { Type: Hp, Level: 3, UnlockLevel: 10, Value: 300, Gold: 500, Parts: 50, Core: 3 },
             { Type: Def, Level: 1, UnlockLevel: 1, Value: 2, Gold: 10 },
             { Type: Shield, Level: 1, UnlockLevel: 1, Value: 50, Gold: 10 },
             { Type: ShieldDef, Level: 1, UnlockLevel: 1, Value: 1, Gold: 10 },
             { Type: Resource, Level: 1, UnlockLevel: 1, Value: 5, Gold: 10 },
             { Type: Resource, Level: 2, UnlockLevel: 1, Value: 5, Gold: 10 },
             { Type: Resource, Level: 3, UnlockLevel: 1, Value: 10, Gold: 10 },
             { Type: MaxDrone, Level: 1, UnlockLevel: 1, Value: 1, Gold: 10 },
             { Type: StartResource, Level: 1, UnlockLevel: 1, Value: 20, Gold: 10 }],
    PlayerSkin: [{ Id: "ps_default" },
                 { Id: "ps_level", UnlockLevel: 20, UnlockPlanet: "n01", Gold: 1000, Core: 500, Type: BuildingHp, Value: 3 },
                 { Id: "ps_planet", UnlockLevel: 1, UnlockPlanet: "n01", Parts: 10, Type: RocketHp, Value: 5 },
                 { Id: "ps_nowhere", UnlockLevel: 1, UnlockPlanet: "n99", Gold: 10, Type: RocketHp, Value: 10 },
                 { Id: "ps_pack", UnlockLevel: 1, Gold: 10, Type: StartResource, Value: 4 }],
    Package: [{ Id: "pkg_skin", Type: PlayerSkin, ElementId: "ps_pack", Amount: 1 }],
    Planet: [{ Id: "n01", Number: 1, TotalStageCount: 2, ContentsType: Main, IsOpen: true }],
    Level: [{ Level: 1, NextExp: 10 }],
    Text: [{ Id: "desc_tc_physics_att", En: "Hit {0} then {1}" }, { Id: "desc_tc_energy_att", En: "Gain {0}" },
           { Id: "desc_tc_skill_power", En: "Plain {0}" }, { Id: "name_tc_physics_att", En: "Alpha" },
           { Id: "level_en_p1", En: "Lv {0} needed" }, { Id: "available_on_level_p1", En: "Open at {0}" },
           { Id: "name_up_hp", En: "Hull" }, { Id: "error_alert_p1", En: "Error {0}" },
           { Id: "sub_hard_clear_buy_p1", En: "Clear chapter {0}" }],
    UserSetting: { Level: 1 }, MobileSetting: { MaxLife: 5, MaxHyperCell: 5 },
    ContentsSetting: { TechPricePoint: 1, TechPointPerLevel: 2, TechPointMaxLevel: 99 },
    PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
    GamePlayerSetting: { RocketHp: 1000, RocketDef: 10, ResourceIncrease: 15, StartResource: 100, DroneCountMax: 2,
                         StartPower: 50, PowerMax: 200, PowerRecover: 2.5 },
    GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {}, StrongholdDefenseModeSetting: {}
})";

// The lobby pages' fixture on the lab's master data, texts in English.
class LabTest : public lobbytest::LobbyPagesTest {
protected:
    // The base set-up has to come first: the load that follows then has the last word on which
    // master data a test sees.
    void SetUp() override {
        LobbyPagesTest::SetUp();
        // Upgrade values are steps, not totals: Hp at level 2 gives 100 + 200 = 300. The last
        // listed level of a kind is its maximum, so adding a row moves the point at which tests
        // expect the max mark.
        MasterFixture::Load(kLabMaster);
        // The texts in the data have English entries only, and tests compare whole strings such as
        // "Lv 10 needed", so the language must be fixed here.
        Localization::SetLanguage(LanguageType::English);
    }
    void TearDown() override {
        // The language is set through a static call and would outlive this test object, so it is
        // put back before the base is taken down.
        Localization::ResetForTests();
        LobbyPagesTest::TearDown();
    }
};

} // namespace labtest
