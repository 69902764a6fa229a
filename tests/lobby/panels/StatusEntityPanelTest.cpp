#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "playerdata/UserConfig.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

MasterBuildingStatus Tower(int level) { return *MasterData::FindBuildingStatus("bd_tower", level); }

}  // namespace

// A building's fixed rows with its bonuses: price above its floor, the build time sped up, the attack
// with its hit count, the delay floored by the strongest delay-limit skill (a broken skill text counts as
// none), the range with its bonus, the effect range beside it.
TEST_F(PanelTest, BuildingRowsApplyBonusesAndSkillDelayLimit) {
    StatusEntityPanel* panel = MakeStatusPanel();
    ASSERT_NE(panel, nullptr);
    StatusBonusData bonus;
    bonus.resource = -20;
    bonus.buildSpeed = 25;
    bonus.hp = 50;
    bonus.att = 5;
    bonus.delay = -80;
    bonus.range = 40;
    panel->Set(Tower(1), bonus);

    EXPECT_EQ(Value(panel->resource), "80");
    EXPECT_EQ(Bonus(panel->resource), Down("20"));
    EXPECT_EQ(Value(panel->buildTime), "8");
    EXPECT_EQ(Bonus(panel->buildTime), Down("2")) << "10 / 1.25 - 10";
    EXPECT_EQ(panel->buildTime->textBonus->GetColor(), panel->buildTime->colorGood);
    EXPECT_EQ(Value(panel->hp), "250");
    EXPECT_EQ(Value(panel->att), "35");
    EXPECT_EQ(Value(panel->delay), "200") << "limits 150 and 200 over MinDelay 50";
    EXPECT_EQ(panel->delay->textValue->GetColor(), panel->delay->colorMin);
    EXPECT_EQ(Value(panel->range), "340");
    EXPECT_FALSE(panel->range->pin->ActiveSelf());
    EXPECT_EQ(Value(panel->eRange), "2x2");
    EXPECT_EQ(panel->targeting->textLocalizedValue->Text()->GetText(), "Area");
    EXPECT_EQ(StatusEntityPanel::GetDelayLimitBySkill({Tower(3).Skill()}), 150);
    EXPECT_EQ(StatusEntityPanel::GetDelayLimitBySkill({Tower(1).Skill3()}), 0) << "a broken text";
    EXPECT_EQ(StatusEntityPanel::GetDelayLimitBySkill({}), 0);
    EXPECT_EQ(SkillTexts(panel->Skills()),
              (std::vector<std::string>{"Delay at least <color=#00FF00>150</color>",
                                        "Delay at least <color=#00FF00>200</color>"}))
        << "the broken text has no description, so no row";
    for (const auto* row : {&panel->power, &panel->ct, &panel->count, &panel->melee, &panel->move}) {
        EXPECT_FALSE(Shown(*row)) << "rows of other kinds stay as Initialize left them";
    }
}

// A fixed range ignores the range bonus and shows its mark, never below MinRange; a hit count of 3 follows
// the attack; a building without attack keeps its price, time and defences only.
TEST_F(PanelTest, BuildingFixedRangeAndNoAttack) {
    StatusEntityPanel* panel = MakeStatusPanel();
    StatusBonusData bonus;
    bonus.range = -250;
    panel->Set(Tower(2), bonus);
    EXPECT_EQ(Value(panel->range), "300");
    EXPECT_TRUE(panel->range->pin->ActiveSelf());
    EXPECT_EQ(Value(panel->att), "40x3");
    EXPECT_FALSE(Shown(panel->eRange));

    panel->Set(*MasterData::FindBuildingStatus("bd_wall", 1), StatusBonusData());
    for (const auto* row : {&panel->resource, &panel->buildTime, &panel->hp, &panel->def, &panel->shield}) {
        EXPECT_TRUE(Shown(*row));
    }
    for (const auto* row : {&panel->att, &panel->pen, &panel->delay, &panel->targeting, &panel->knockBack,
                            &panel->range}) {
        EXPECT_FALSE(Shown(*row));
    }
    EXPECT_EQ(Value(panel->shield), "40");
}

// The bonus effects: reduction and collection capped by the settings, cancel time in seconds beside the
// setting's own time, zero values leaving no row.
TEST_F(PanelTest, BuildingEffectsAreCappedAndSkipZeros) {
    StatusEntityPanel* panel = MakeStatusPanel();
    StatusBonusData bonus;
    bonus.hpRecover = 3;
    bonus.reduceDmg = 80;
    bonus.collect = 45;
    bonus.cancelTime = 1500;
    bonus.invinHp = 10;
    bonus.invinTime = 500;
    panel->Set(Tower(1), bonus);
    EXPECT_EQ(EffectKeys(panel->Effects()), (std::vector<std::string>{"effect_hpRecover_good", "effect_reduceDmg",
                                                                      "effect_cancel", "effect_collect",
                                                                      "effect_invin"}));
    const auto texts = EffectTexts(panel->Effects());
    EXPECT_EQ(texts[1], "Reduce 60");
    EXPECT_EQ(texts[3], "Collect 30");

    panel->Set(Tower(1), StatusBonusData());
    EXPECT_TRUE(EffectKeys(panel->Effects()).empty());
}

// With both ranges shown the effect range moves beside the attack range; Clear hides that root again but
// leaves the effect-range, ranged, targeting and knock-back rows as they were.
TEST_F(PanelTest, EffectRangeRootsAndClear) {
    StatusEntityPanel* panel = MakeStatusPanel();
    panel->Set(Tower(1), StatusBonusData());
    EXPECT_EQ(panel->eRange->GetTransform().Parent(), panel->eRangeRoot2.Get());
    EXPECT_TRUE(panel->eRangeRoot2->GetGameObject().ActiveSelf());

    panel->Clear();
    EXPECT_FALSE(panel->eRangeRoot2->GetGameObject().ActiveSelf());
    EXPECT_FALSE(Shown(panel->hp));
    EXPECT_TRUE(Shown(panel->targeting));
    EXPECT_TRUE(Shown(panel->knockBack));
    EXPECT_EQ(Value(panel->eRange), "2x2");
    EXPECT_TRUE(SkillTexts(panel->Skills()).empty());
}

// Renovation stats: the delay and price kinds pass their value negated as not-plus-good (so 5 reads as a
// good "-5"), the stun kind uses the "stun" key, None and types past 20 add no row; the area shows only
// with stats.
TEST_F(PanelTest, RenovationRows) {
    StatusEntityPanel* panel = MakeStatusPanel();
    const std::vector<UserDataRecords::RenovationInfo> stats = {
        {MasterRenovationType::Delay, 5}, {MasterRenovationType::None, 3}, {static_cast<MasterRenovationType>(21), 4},
        {MasterRenovationType::HpRatio, 7}, {MasterRenovationType::StunChance, 2}};
    panel->Set(&stats);
    EXPECT_EQ(EffectKeys(panel->RenovationEffects()),
              (std::vector<std::string>{"effect_delay_good", "effect_hpRatio_good", "effect_stun"}));
    EXPECT_EQ(EffectTexts(panel->RenovationEffects())[0], "Delay -<color=#00FF00>5</color>");
    EXPECT_TRUE(panel->renovationEffectPanel->ActiveSelf());

    const std::vector<UserDataRecords::RenovationInfo> none;
    panel->Set(&none);
    EXPECT_TRUE(EffectKeys(panel->RenovationEffects()).empty());
    EXPECT_FALSE(panel->renovationEffectPanel->ActiveSelf());
    panel->Set(static_cast<const std::vector<UserDataRecords::RenovationInfo>*>(nullptr));
    EXPECT_FALSE(panel->renovationEffectPanel->ActiveSelf());
}

// A weapon: installations, attack with hits, no fixed mark and its three effects.
TEST_F(PanelTest, WeaponRows) {
    StatusEntityPanel* panel = MakeStatusPanel();
    StatusBonusData bonus;
    bonus.count = 1;
    bonus.stunChance = 4;
    bonus.hpRecover = 9;
    panel->Set(MasterData::GetWeaponStatus(std::optional<std::string>("wp_gun")), bonus);
    EXPECT_EQ(Value(panel->count), "3");
    EXPECT_EQ(panel->count->textBonus->GetColor(), panel->count->colorBad);
    EXPECT_EQ(Value(panel->att), "20x2");
    EXPECT_EQ(Value(panel->delay), "50") << "MinDelay";
    EXPECT_FALSE(panel->range->pin->ActiveSelf());
    EXPECT_EQ(EffectKeys(panel->Effects()), std::vector<std::string>{"effect_stun"});
    EXPECT_FALSE(Shown(panel->resource));
}

// A connected panel receives every Initialize, Set and Clear; the detailed toggle follows the preference.
TEST_F(PanelTest, ConnectedPanelsAndDetailedToggle) {
    auto node = StatusPanelNode("Main");
    node["children"].push_back(StatusPanelNode("Second"));
    node["components"][1]["connectedPanels"] = nlohmann::ordered_json::array({"Second"});
    platform::GameObject* made = platform::ObjectLayout::Build(node, &canvas->GetTransform());
    StatusEntityPanel* panel = made->GetComponent<StatusEntityPanel>();
    StatusEntityPanel* second = made->GetTransform().Find("Second")->GetGameObject().GetComponent<StatusEntityPanel>();
    ASSERT_EQ(panel->connectedPanels.size(), 1u);
    panel->Initialize();
    panel->Set(Tower(1), StatusBonusData());
    EXPECT_EQ(Value(second->hp), "200");
    EXPECT_EQ(SkillTexts(second->Skills()).size(), 2u);
    panel->Clear();
    EXPECT_FALSE(Shown(second->hp));

    auto config = UserConfig::Load();
    EXPECT_EQ(panel->toggleDetailed->IsOn(), config.detailedStatusUI);
    config.detailedStatusUI = !config.detailedStatusUI;
    UserConfig::Save(config);
    EXPECT_EQ(panel->toggleDetailed->IsOn(), config.detailedStatusUI);
    EXPECT_EQ(second->toggleDetailed->IsOn(), config.detailedStatusUI);
    made->SetActive(false);
    config.detailedStatusUI = !config.detailedStatusUI;
    UserConfig::Save(config);
    EXPECT_NE(panel->toggleDetailed->IsOn(), config.detailedStatusUI) << "an inactive panel does not listen";
}
