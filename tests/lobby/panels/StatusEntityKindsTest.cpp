#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "masterdata/MasterData.h"

namespace {

MasterMonster Monster(const char* id) { return MasterData::GetMonster(std::optional<std::string>(id)); }

}  // namespace

// A difficulty's change of a monster: hit points and shields take their addend before the multiplier
// (a shield of 0 included), attack its addend after it, products rounded half to even; no attack change
// without attack, Normal and None as recorded.
TEST_F(PanelTest, MonsterDifficultyAdjustment) {
    struct Case {
        const char* id;
        MasterDifficultyType difficulty;
        int hp, def, shield, att, delay, move;
    };
    const Case cases[] = {
        {"mo_walker", MasterDifficultyType::Hard, 180, 5, 30, 25, 9989, 57},
        {"mo_walker", MasterDifficultyType::Easy, 125, 1, 0, 5, 10009, 45},
        {"mo_walker", MasterDifficultyType::Normal, 100, 2, 0, 10, 9999, 50},
        {"mo_walker", MasterDifficultyType::None, 100, 2, 0, 10, 9999, 50},
        {"mo_bomber", MasterDifficultyType::Easy, 12, -1, 0, 20, 10000, 55},
        {"mo_shooter", MasterDifficultyType::Hard, 45, 3, 30, 0, 100, 0},
    };
    for (const Case& c : cases) {
        const auto v = StatusEntityPanel::AdjustedMonster(Monster(c.id), c.difficulty);
        EXPECT_EQ(v.hp, c.hp) << c.id << " " << int(c.difficulty);
        EXPECT_EQ(v.def, c.def) << c.id << " " << int(c.difficulty);
        EXPECT_EQ(v.shield, c.shield) << c.id << " " << int(c.difficulty);
        EXPECT_EQ(v.att, c.att) << c.id << " " << int(c.difficulty);
        EXPECT_EQ(v.delay, c.delay) << c.id << " " << int(c.difficulty);
        EXPECT_EQ(v.move, c.move) << c.id << " " << int(c.difficulty);
    }
}

// The monster rows by the thresholds: delay 9999 is an attack delay, 10000 the suicide badge; range 100
// melee without a range row, 101 ranged with one; no attack hides attack, penetration, delay, targeting.
// A Hard-only skill is disabled on Easy alone.
TEST_F(PanelTest, MonsterRowsAndBadges) {
    StatusEntityPanel* panel = MakeStatusPanel();
    panel->Set(Monster("mo_walker"), MasterDifficultyType::Hard);
    EXPECT_EQ(Value(panel->hp), "180");
    EXPECT_EQ(Value(panel->shield), "30");
    EXPECT_TRUE(Shown(panel->delay));
    EXPECT_EQ(Value(panel->delay), "9989");
    EXPECT_TRUE(Shown(panel->melee));
    EXPECT_FALSE(Shown(panel->ranged));
    EXPECT_FALSE(Shown(panel->range));
    EXPECT_FALSE(Shown(panel->suicide));
    EXPECT_EQ(Disabled(panel->Skills()), std::vector<bool>{false});
    panel->Set(Monster("mo_walker"), MasterDifficultyType::Easy);
    EXPECT_EQ(Disabled(panel->Skills()), std::vector<bool>{true});
    EXPECT_EQ(SkillTexts(panel->Skills()), std::vector<std::string>{"Rushes"});

    panel->Set(Monster("mo_bomber"), MasterDifficultyType::Normal);
    EXPECT_TRUE(Shown(panel->suicide));
    for (const auto* row : {&panel->delay, &panel->melee, &panel->ranged}) EXPECT_FALSE(Shown(*row));
    EXPECT_TRUE(Shown(panel->range));
    EXPECT_TRUE(SkillTexts(panel->Skills()).empty());

    panel->Set(Monster("mo_shooter"), MasterDifficultyType::Normal);
    for (const auto* row : {&panel->att, &panel->pen, &panel->delay, &panel->targeting, &panel->move}) {
        EXPECT_FALSE(Shown(*row));
    }
    EXPECT_TRUE(Shown(panel->ranged));
    EXPECT_EQ(Value(panel->range), "101");
}

// A full module lists its 23 effects in order, uncapped; its range effect is disabled only on a building
// with a fixed range.
TEST_F(PanelTest, ModuleEffects) {
    StatusEntityPanel* panel = MakeStatusPanel();
    const MasterModule module = MasterData::GetModule("md_full");
    panel->Set(module, MasterBuildingStatus());
    const auto keys = EffectKeys(panel->Effects());
    ASSERT_EQ(keys.size(), 23u);
    EXPECT_EQ(keys.front(), "effect_resource_good");
    EXPECT_EQ(keys[10], "effect_delay_good");
    EXPECT_EQ(keys[12], "effect_range_good");
    EXPECT_EQ(keys.back(), "effect_invin");
    EXPECT_EQ(EffectTexts(panel->Effects())[15], "Reduce 90") << "no cap on a module";
    EXPECT_FALSE(Disabled(panel->Effects())[12]);

    panel->Set(module, *MasterData::FindBuildingStatus("bd_tower", 2));
    const auto disabled = Disabled(panel->Effects());
    EXPECT_TRUE(disabled[12]);
    EXPECT_EQ(std::count(disabled.begin(), disabled.end(), true), 1);
    panel->Set(module, *MasterData::FindBuildingStatus("bd_tower", 1));
    EXPECT_FALSE(Disabled(panel->Effects())[12]);
}

// Items and skills: count and power with their bonuses, the cooldown bonus as a percentage, one
// description row each from the decoded data (a wall item shows its wall's first level; a broken data
// text gives an empty record, so the placeholder vanishes).
TEST_F(PanelTest, ItemAndSkillRows) {
    StatusEntityPanel* panel = MakeStatusPanel();
    panel->Set(MasterData::GetItem("it_wall"), StatusBonusData());
    EXPECT_EQ(Value(panel->count), "3");
    EXPECT_EQ(Bonus(panel->count), "");
    EXPECT_EQ(SkillTexts(panel->Skills()),
              std::vector<std::string>{"Wall <color=#00FF00>900</color>/<color=#00FF00>12</color>"});
    panel->Set(MasterData::GetItem("it_bomb"), StatusBonusData());
    EXPECT_EQ(SkillTexts(panel->Skills()), std::vector<std::string>{"Bomb <color=#00FF00>0</color>"});

    StatusBonusData bonus;
    bonus.ct = -20;
    bonus.power = -10;
    panel->Set(MasterData::GetSkill(std::optional<std::string>("sk_fire")), 3, bonus);
    EXPECT_EQ(Value(panel->power), "90");
    EXPECT_EQ(Value(panel->ct), "8");
    EXPECT_EQ(Bonus(panel->ct), Down("2"));
    EXPECT_EQ(panel->ct->textBonus->GetColor(), panel->ct->colorGood);
    EXPECT_EQ(SkillTexts(panel->Skills()), std::vector<std::string>{"Fire <color=#00FF00>130</color>"})
        << "enhancement 3 capped at the maximum 2";
}

// Special products list their non-zero effects; field objects and stage properties one description.
TEST_F(PanelTest, ProductAndMapObjectRows) {
    StatusEntityPanel* panel = MakeStatusPanel();
    panel->Set(MasterData::GetSpecialProduct(std::optional<std::string>("sp_crystal")));
    EXPECT_EQ(EffectKeys(panel->Effects()),
              (std::vector<std::string>{"effect_hp_good", "effect_delay_good", "effect_reduceDmg"}));
    panel->Set(MasterData::GetFieldObject(std::optional<std::string>("fo_mine")));
    EXPECT_EQ(SkillTexts(panel->Skills()), std::vector<std::string>{"A mine"});
    panel->Set(MasterData::GetStageProperty(std::optional<std::string>("spr_fog")));
    EXPECT_EQ(SkillTexts(panel->Skills()), std::vector<std::string>{"Fog"});
}
