/*
 * Tests the ladder of enhancement levels for buildings, weapons and skills. A small master data
 * set supplies prices, maximum levels and effect strings; panel Set combines one of its records
 * with the level already bought and the player's own level to give each row a state, prices and a
 * sentence. Effect strings pass through a parser that yields a text key and a value, and these are
 * then localized. The last test calls that parser directly, while the others read what the rows
 * finally display.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "lobby/widgets/EnhancePanel.h"
#include "masterdata/MasterData.h"
#include "shell/text/Localization.h"

namespace widgettest {
namespace {

// The five Up strings of bd_tower each take a different path through the effect parser: a signed
// property, a skill property, an unquoted name, text without a pair, and a property that has a
// sentence for this building. bd_nostatus deliberately has no BuildingStatus entry, and the weapon
// maximum of 4 differs from the building maximum of 5.
const char* const kEnhanceMaster = R"({
    UserSetting: { Level: 1 },
    ContentsSetting: { BuildingMaxEnhance: 5, SkillMaxEnhance: 5, WeaponMaxEnhance: 4 },
    MobileSetting: {},
    Text: [{ Id: "effect_bd_tower_att", En: "Tower attack {0}" }, { Id: "effect_delay_good", En: "Faster by {0}" },
           { Id: "effect_delay_bad", En: "Slower by {0}" }, { Id: "effect_hpRecover_s_good", En: "Heals {0}" },
           { Id: "effect_sk_splash_damage", En: "Splash {0}" }, { Id: "effect_att_good", En: "Attack {0}" }],
    Building: [{ Id: "bd_tower", Type: Tower, Index: 1, EnhancePriceGold: 1000, EnhancePriceGoldUp: 500,
                 EnhancePriceParts: 10, EnhancePricePartsUp: 5, Up1: "\"delay\": -10", Up2: "\"skill\": \"damage*: 20\"",
                 Up3: "hpRecover: 5", Up4: "no pair here", Up5: "\"att\": 3" },
               { Id: "bd_nostatus", Type: Tower, Index: 2 }],
    BuildingStatus: [{ Id: "bd_tower", Level: 1, Index: 1, Skill: "{\"id\": \"sk_splash\", \"damage\": 10}" }],
    Skill: [{ Id: "sk_fire", Index: 1, EnhancePriceGold: 200, EnhancePriceCore: 2, Data: "{\"id\": \"sk_fire\"}",
              Up1: "\"power\": 10" }],
    Weapon: [{ Id: "wp_gun", Index: 1, EnhancePriceDStone: 7, EnhancePriceParts: 3, Up1: "\"skill\": \"damage: 4\"" }],
    PriceSetting: {}, BuildingCard: {}, Renovation: {}, GamePlaySetting: {}, GameStatSetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {}
})";

class EnhancePanelTest : public WidgetTest {
protected:
    // Order matters: the master data must be loaded before its records are used, and English with
    // debug mode off makes the effect texts come out as the sentences in the Text table. The rows
    // are all added to the panel before Initialize runs.
    void SetUp() override {
        WidgetTest::SetUp();
        LoadMaster(kEnhanceMaster);
        Localization::SetDebugMode(false);
        Localization::SetLanguage(LanguageType::English);
        SetPlayer(R"({"level": 3, "buildingInfos": [{"id": "bd_tower", "ul": true, "eh": 2}]})");
        platform::GameObject* object = Object("Enhance");
        panel = object->AddComponent<EnhancePanel>();
        // Six rows against a building maximum of five, so there is one row that must be hidden.
        for (int i = 0; i < 6; ++i) {
            auto* row = Part<EnhanceComponent>(*object, "Row");
            row->rootLocked = {Object("Locked", &row->GetGameObject())};
            row->rootUnlocked = {Object("Unlocked", &row->GetGameObject())};
            row->rootActivated = {Object("Activated", &row->GetGameObject())};
            row->textLevel = {Part<platform::Text>(row->GetGameObject(), "Level")};
            row->textEffect = {
                Part<platform::Text>(row->GetGameObject(), "Effect")->GetGameObject().AddComponent<LocalizationText>()};
            row->rootUnlockLevel = {Object("UnlockLevel", &row->GetGameObject())};
            row->textPrice = {Part<platform::Text>(row->GetGameObject(), "Gold")};
            row->textSecondPrice = {Part<platform::Text>(row->GetGameObject(), "Second")};
            row->toggleMax = Toggle(row->GetGameObject(), "Max");
            row->button = Part<platform::Button>(row->GetGameObject(), "Button");
            panel->components.emplace_back(row);
        }
        panel->Initialize();
    }
    EnhanceComponent& Row(size_t i) { return *panel->components[i]; }
    // Reads the text as drawn, after localization, not the key behind it.
    std::string Effect(size_t i) { return Row(i).textEffect[0]->GetGameObject().GetComponent<platform::Text>()->GetText(); }

    EnhancePanel* panel = nullptr;
};

using State = EnhanceComponent::StateType;

TEST_F(EnhancePanelTest, ABuildingLadderReadsBoughtNextAndLockedLevels) {
    panel->Set(MasterData::GetBuilding("bd_tower"), 2);
    // With two levels bought, rows 0 and 1 are done, row 2 is the next purchase, and rows 3 and 4
    // wait for the level before them.
    const State states[] = {State::Activated, State::Activated, State::Unlocked, State::LockedByEnhance,
                            State::LockedByEnhance};
    for (size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(Row(i).State, states[i]) << i;
        // Locked rows keep a working button; only levels already bought are disabled.
        EXPECT_EQ(Row(i).button->Interactable(), states[i] != State::Activated) << i;
        // The maximum mark belongs to the row of level 5 alone, whether or not that level has been
        // bought.
        EXPECT_EQ(Row(i).toggleMax->IsOn(), i == 4) << i;
        EXPECT_FALSE(Row(i).rootUnlockLevel[0]->ActiveSelf()) << "a player of level 3 passes the level lock";
    }
    EXPECT_EQ(Row(2).textLevel[0]->GetText(), "+3");
    // Prices grow by a fixed step from level 1: for level 3 the gold is 1000 + 2 × 500 = 2,000 and
    // the parts are 10 + 2 × 5 = 20.
    EXPECT_EQ(Row(2).textPrice[0]->GetText(), "2,000");
    EXPECT_EQ(Row(2).textSecondPrice[0]->GetText(), "20");
    EXPECT_TRUE(Row(2).rootUnlocked[0]->ActiveSelf());
    EXPECT_TRUE(Row(3).rootLocked[0]->ActiveSelf());
    EXPECT_FALSE(Row(5).GetGameObject().ActiveSelf()) << "a row past the maximum belongs to no level";

    // A delay of -10 is an improvement, so it picks the good sentence and drops the sign.
    EXPECT_EQ(Effect(0), "Faster by 10");
    // The effect holds only a property and a number; the sk_splash part of the key comes from the
    // skill in the building's status record.
    EXPECT_EQ(Effect(1), "Splash 20");
    EXPECT_EQ(Effect(2), "Heals 5");
    EXPECT_EQ(Effect(3), "no pair here");
    // The table also has a general sentence for att, Attack {0}. The one keyed by the building's
    // id takes precedence over it.
    EXPECT_EQ(Effect(4), "Tower attack 3") << "the building's own sentence";
}

TEST_F(EnhancePanelTest, SettingTwiceRaisesOneEventPerClick) {
    int clicks = 0;
    platform::Subscription listening = panel->OnClick().Subscribe([&](EnhanceComponent*) { ++clicks; });
    panel->Set(MasterData::GetBuilding("bd_tower"), 2);
    // Set must not add another listener to rows that are already bound. If it did, the single
    // click below would count 2.
    panel->Set(MasterData::GetBuilding("bd_tower"), 2);
    Row(2).OnClickButton();
    EXPECT_EQ(clicks, 1);
}

TEST_F(EnhancePanelTest, MissingRecordsHideTheLadderAndWeaponsSkipThePlayerLevel) {
    // Fills the rows first, so the check after the next call proves that Set hides rows which were
    // visible.
    panel->Set(MasterData::GetBuilding("bd_tower"), 2);
    // The building exists but its status record does not, and that is enough to hide all six rows.
    panel->Set(MasterData::GetBuilding("bd_nostatus"), 0);
    for (const auto& row : panel->components) EXPECT_FALSE(row->GetGameObject().ActiveSelf());

    SetPlayer(R"({"level": 0, "weaponInfos": [{"id": "wp_gun", "hv": true, "eh": 0}]})");
    // The player's level is 0 here, yet the weapon's first row is open: weapon rows carry an
    // unlock level of 0. The same player is held back by level on the skill below.
    panel->Set(MasterData::GetWeapon("wp_gun"), 0);
    EXPECT_EQ(Row(0).State, State::Unlocked);
    EXPECT_EQ(Row(0).UnlockLevel, 0);
    EXPECT_FALSE(Row(0).rootUnlockLevel[0]->ActiveSelf());
    EXPECT_EQ(Row(0).textPrice[0]->GetText(), "7");
    EXPECT_EQ(Effect(0), "") << "the weapon's status has no skill with that property";
    // The weapon maximum is 4, so rows 0 to 3 are in use and row 4 is hidden.
    EXPECT_FALSE(Row(4).GetGameObject().ActiveSelf());

    panel->Set(MasterData::GetSkill("sk_fire"), 0);
    // For skills the level lock does apply: the state names the level as the cause, and the unlock
    // level object appears. The second price is paid in core, 2 for the first level.
    EXPECT_EQ(Row(0).State, State::LockedByLevel);
    EXPECT_TRUE(Row(0).rootUnlockLevel[0]->ActiveSelf());
    EXPECT_EQ(Row(0).textSecondPrice[0]->GetText(), "2");
}

TEST_F(EnhancePanelTest, EffectTextsMakeTheirSentenceKeys) {
    const std::vector<std::string> skills = {"", R"({"id": "sk_splash", "damage": 10})"};
    // Each case gives the id, the raw effect and the skill list, which may be null, and then the
    // expected key and value. A key starting with an equals sign marks literal text to show as it
    // is, which is how the ladder above can print the words no pair here.
    struct Case {
        const char* id;
        const char* effect;
        const std::vector<std::string>* skills;
        const char* key;
        float value;
    } cases[] = {
        {"bd_x", "\"delay\": -10", nullptr, "effect_delay_good", 10},
        {"bd_x", "\"delay\": 10", nullptr, "effect_delay_bad", 10},
        {"bd_x", " hpRecover : 5", nullptr, "effect_hpRecover_s_good", 5},
        {"bd_x", "\"att\": -4", nullptr, "effect_att_bad", 4},
        {"bd_tower", "\"att\": -4", nullptr, "effect_bd_tower_att", -4},
        {"bd_x", "\"att\": \"x1\"", nullptr, "effect_att_good", 0},
        {"bd_x", "\"skill\": \"damage*: 20\"", &skills, "effect_sk_splash_damage", 20},
        {"bd_x", "\"skill\": \"damage: -20\"", &skills, "effect_sk_splash_damage", 20},
        {"bd_x", "\"skill\": \"damage: 20\"", nullptr, "", 0},
        {"bd_x", "\"skill\": \"range: 20\"", &skills, "", 0},
        {"bd_x", "\"skill\": \"@@\"", &skills, "=", 0},
        {"bd_x", "plain words", nullptr, "=plain words", 0},
        {"bd_x", "", nullptr, "", 0},
    };
    for (const Case& c : cases) {
        const EnhanceComponent::Sentence sentence = EnhanceComponent::EffectSentence(c.id, c.effect, c.skills);
        EXPECT_EQ(sentence.key, c.key) << c.effect;
        EXPECT_FLOAT_EQ(sentence.value, c.value) << c.effect;
    }
    // Surrounding spaces and a leading plus sign are accepted.
    EXPECT_FLOAT_EQ(EnhanceComponent::ParseValue(" +1.5 "), 1.5f);
    // 1e400 is beyond the range of a double; such input gives 0 instead of infinity.
    EXPECT_FLOAT_EQ(EnhanceComponent::ParseValue("1e400"), 0.0f);
}

}  // namespace
}  // namespace widgettest
