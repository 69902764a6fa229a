#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lobby/panels/InformationInventoryPanels.h"

// An item shows its picture, grade and name with no bonus at all; an unknown id the empty state.
TEST_F(PanelTest, ItemPanel) {
    auto* panel = MakeInformationPanel<InformationItemPanel>("InformationItemPanel");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(panel->toggleEmpty->IsOn()) << "Initialize shows the empty record";
    UserDataRecords::ItemInfo item;
    item.id = "it_bomb";
    panel->Set(nullptr, item, 0, MasterDifficultyType::Normal);
    EXPECT_FALSE(panel->toggleEmpty->IsOn());
    EXPECT_EQ(panel->textName->Text()->GetText(), "Bomb");
    EXPECT_NE(panel->iconGrade->GetSprite(), nullptr);
    EXPECT_EQ(Value(panel->statusPanel->count), "2");
    EXPECT_EQ(Bonus(panel->statusPanel->count), "");
    EXPECT_EQ(SkillTexts(panel->statusPanel->Skills()).size(), 1u);

    item.id = "it_gone";
    panel->Set(nullptr, item, 0, MasterDifficultyType::Normal);
    EXPECT_TRUE(panel->toggleEmpty->IsOn());
    EXPECT_EQ(panel->textName->Text()->GetText(), "");
    EXPECT_FALSE(Shown(panel->statusPanel->count));
    EXPECT_EQ(panel->iconGrade->GetSprite(), nullptr);
}

// A skill: "+n" below the maximum, the maximum image at it; the description carries the enhancement.
// Without a provider it shows what a provider without skill techniques shows.
TEST_F(PanelTest, SkillPanel) {
    auto* panel = MakeInformationPanel<InformationSkillPanel>("InformationSkillPanel");
    UserDataRecords::SkillInfo skill;
    skill.id = "sk_fire";
    skill.eh = 1;
    panel->Set(nullptr, skill, 0, MasterDifficultyType::Normal);
    EXPECT_EQ(panel->textEnhance->Text()->GetText(), "+1");
    EXPECT_FALSE(panel->imageMaxEnhance->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->statusBonusData.dmg, 10);
    EXPECT_EQ(Value(panel->statusPanel->power), "100");
    EXPECT_EQ(SkillTexts(panel->statusPanel->Skills()), std::vector<std::string>{"Fire <color=#00FF00>110</color>"});
    skill.eh = 2;
    panel->Set(nullptr, skill, 0, MasterDifficultyType::Normal);
    EXPECT_FALSE(panel->textEnhance->GetGameObject().ActiveSelf());
    EXPECT_TRUE(panel->imageMaxEnhance->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->imageRenovation->GetGameObject().ActiveSelf());
}

// A weapon with one renovation stat in its active slot shows the first badge and its row; an empty active
// slot shows the mark again and hides the area. A weapon without a status row after one with clears the
// rows instead of keeping the previous weapon's.
TEST_F(PanelTest, WeaponPanel) {
    auto* panel = MakeInformationPanel<InformationWeaponPanel>("InformationWeaponPanel");
    UserDataRecords::WeaponInfo weapon;
    weapon.id = "wp_gun";
    weapon.eh = 1;
    weapon.rv = std::vector<UserDataRecords::RenovationSlotInfo>(2);
    (*weapon.rv)[0].v.push_back({MasterRenovationType::Att, 4});
    panel->Set(nullptr, weapon, 0, MasterDifficultyType::Normal);
    EXPECT_TRUE(panel->imageRenovation->GetGameObject().ActiveSelf());
    EXPECT_EQ(panel->imageRenovation->GetSprite(), panel->renovationSprites[0]);
    EXPECT_FALSE(panel->textEnhance->GetGameObject().ActiveSelf());
    EXPECT_EQ(Value(panel->statusPanel->att), "29x2") << "20 + enhancement 5 + renovation 4";
    EXPECT_EQ(EffectKeys(panel->statusPanel->RenovationEffects()), std::vector<std::string>{"effect_att_good"});
    EXPECT_TRUE(panel->statusPanel->renovationEffectPanel->ActiveSelf());

    weapon.ra = 1;
    panel->Set(nullptr, weapon, 0, MasterDifficultyType::Normal);
    EXPECT_EQ(panel->textEnhance->Text()->GetText(), "+1");
    EXPECT_FALSE(panel->imageRenovation->GetGameObject().ActiveSelf());
    EXPECT_FALSE(panel->statusPanel->renovationEffectPanel->ActiveSelf());
    EXPECT_EQ(Value(panel->statusPanel->att), "25x2");

    weapon.id = "wp_plain";
    panel->Set(nullptr, weapon, 0, MasterDifficultyType::Normal);
    EXPECT_FALSE(panel->toggleEmpty->IsOn());
    EXPECT_FALSE(Shown(panel->statusPanel->att));
    EXPECT_FALSE(Shown(panel->statusPanel->count));
}
