#include "PageFixture.h"

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameCardPanel.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "lobby/pickers/BuildingCardSelectPopup.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// The window's battle with its real card slot: a tap on the empty slot opens the card picker over the
// player's own cards, paused, and the pick fills the slot once the picker has closed.
class CardPickerBattleTest : public PageBattleTest {
protected:
    void RegisterPanels() override { GameInterfaceClasses::Register(); }
    void TearDown() override {
        UserConfig::ResetForTests();
        PageBattleTest::TearDown();
    }
    BuildingCardSelectPopup* WaitForPicker() {
        GlobalUIManager* stack = GlobalUIManager::Instance();
        for (int frame = 0; frame < 90 && stack->GetOpenedPopup<BuildingCardSelectPopup>() == nullptr;
             ++frame)
            Frame();
        Frames(30);
        return stack->GetOpenedPopup<BuildingCardSelectPopup>();
    }
};

TEST_F(CardPickerBattleTest, AStackedCardIsPickedThroughThePicker) {
    UserConfig::Data config = UserConfig::Load();
    config.buildingCardStackView = true;
    UserConfig::Save(config);
    ASSERT_TRUE(StartBattle() && LandByTap()) << Printed();
    Frames(30);
    UserData* data = UserData::Data();
    ASSERT_NE(data, nullptr);
    for (int i = 0; i < 3; ++i) ASSERT_EQ(data->AddBuildingCard("bd_basic_cannon", 1), ResultCode::Success);
    ASSERT_EQ(data->AddBuildingCard("bd_stone_wall", 2), ResultCode::Success);
    auto* panel = dynamic_cast<GameCardPanel*>(page->cardPanel.Get());
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(page->Player(), nullptr);
    page->Player()->BuildingCardRemainCount = 1;

    // An empty card icon takes no press elsewhere; the empty slot must, or no tap opens the picker.
    ASSERT_TRUE(panel->buildingCardComponent->button->IsInteractable());
    panel->buildingCardComponent->OnClickButton(false);
    BuildingCardSelectPopup* picker = WaitForPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(manager->IsPaused);
    EXPECT_TRUE(picker->toggleIngame->IsOn());
    ASSERT_EQ(picker->icons.size(), 2u) << "three cannons stacked, one wall";
    int stackedAt = picker->icons[0]->ElementId() == "bd_basic_cannon" ? 0 : 1;
    EXPECT_EQ(picker->icons[static_cast<size_t>(stackedAt)]->Count(), 3);
    picker->icons[static_cast<size_t>(stackedAt)]->button->OnClick().Invoke();
    const std::string guid = picker->icons[static_cast<size_t>(stackedAt)]->DataId();
    picker->OnClickConfirm();
    for (int frame = 0;
         frame < 90 && GlobalUIManager::Instance()->GetOpenedPopup<BuildingCardSelectPopup>() != nullptr;
         ++frame) {
        Frame();
    }
    // The slot hears the pick once the picker's hide has ended.
    Frames(60);
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<BuildingCardSelectPopup>(), nullptr);
    EXPECT_FALSE(manager->IsPaused);
    EXPECT_TRUE(panel->IsBuildingCardValid());
    EXPECT_EQ(panel->BuildingCardInfo.gd, guid);
    EXPECT_EQ(panel->BuildingCardInfo.id, "bd_basic_cannon");
}

// A cancelled picker leaves the slot empty and resumes the battle.
TEST_F(CardPickerBattleTest, ACancelledPickLeavesTheSlotEmpty) {
    ASSERT_TRUE(StartBattle() && LandByTap()) << Printed();
    Frames(30);
    ASSERT_EQ(UserData::Data()->AddBuildingCard("bd_basic_cannon", 1), ResultCode::Success);
    auto* panel = dynamic_cast<GameCardPanel*>(page->cardPanel.Get());
    ASSERT_NE(panel, nullptr);
    page->Player()->BuildingCardRemainCount = 1;
    panel->buildingCardComponent->OnClickButton(false);
    BuildingCardSelectPopup* picker = WaitForPicker();
    ASSERT_NE(picker, nullptr);
    EXPECT_TRUE(picker->BackKey());
    Frames(60);
    EXPECT_FALSE(manager->IsPaused);
    EXPECT_FALSE(panel->IsBuildingCardValid());
}

}  // namespace
