#include <gtest/gtest.h>

#include "PanelFixture.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "masterdata/MasterData.h"
#include "popups/InformationPopup.h"

// The information popup shows the panel of the record's kind alone and fills it; a monster given by id is
// found in the master data.
TEST_F(PanelTest, InformationPopupHostsThePanelOfTheKind) {
    platform::GameObject* object = platform::GameObject::Create("Popup", &canvas->GetTransform());
    auto* popup = object->AddComponent<InformationPopup>();
    auto* item = BuildNode(InformationPanelNode("InformationItemPanel"))->GetComponent<InformationItemPanel>();
    auto* skill = BuildNode(InformationPanelNode("InformationSkillPanel"))->GetComponent<InformationSkillPanel>();
    auto* monster = BuildNode(InformationPanelNode("InformationMonsterPanel"))->GetComponent<InformationMonsterPanel>();
    item->Initialize(0);
    skill->Initialize(0);
    monster->Initialize(1);
    popup->itemPanel = item;
    popup->skillPanel = skill;
    popup->monsterPanel = monster;

    UserDataRecords::ItemInfo record;
    record.id = "it_bomb";
    popup->Set(nullptr, record);
    EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    EXPECT_FALSE(skill->GetGameObject().ActiveSelf());
    EXPECT_FALSE(monster->GetGameObject().ActiveSelf());
    EXPECT_EQ(item->Data().id, "it_bomb");
    EXPECT_EQ(Value(item->statusPanel->count), "2");

    popup->Set(nullptr, std::string("mo_walker"), MasterDifficultyType::Hard);
    EXPECT_FALSE(item->GetGameObject().ActiveSelf());
    EXPECT_TRUE(monster->GetGameObject().ActiveSelf());
    EXPECT_EQ(monster->Data().Id(), std::optional<std::string>("mo_walker"));
    EXPECT_EQ(popup->Kind(), InformationPopup::KindType::Monster);
}
