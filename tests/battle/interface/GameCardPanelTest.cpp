#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "AuthoredNode.h"
#include "battle/interface/GameCardPanel.h"
#include "battle/interface/GameHudPanels.h"
#include "lobby/icons/IconClasses.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "masterdata/MasterData.h"
#include "platform/device/Storage.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ShellClasses.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/EngineTest.h"

namespace {

// The card slot as the battle page authors it, built on its own over the bundled master data, without a
// battle: no placements left, no page to tell.
class CardPanelTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }

    void SetUp() override {
        EngineTest::SetUp();
        ShellClasses::Register();
        IconClasses::Register();
        platform::ObjectLayout::RegisterClassAfterChildren("GameCardPanel", &GameCardPanel::Read);
        std::string error;
        auto player = UserData::FromJsonText(
            R"({"buildingCardInfos": [{"gd": "card-1", "id": "bd_basic_cannon", "lv": 2, "ts": 5, "nt": false}]})", &error);
        ASSERT_TRUE(player) << error;
        UserData::SetData(std::move(player));
        panel = BuildAuthoredNode<GameCardPanel>("ui/Page/GamePage.json", "CardPanel");
        ASSERT_NE(panel, nullptr) << "the battle page's card panel";
        Step();
    }
    void TearDown() override {
        UserData::SetData(nullptr);
        EngineTest::TearDown();
    }

    GameCardPanel* panel = nullptr;
};

TEST_F(CardPanelTest, TheSlotShowsTheChosenCardsIconAndEmptiesAgainOnClear) {
    IconBuildingCardComponent* icon = panel->buildingCardComponent.Get();
    ASSERT_NE(icon, nullptr);
    ASSERT_NE(panel->cardButton.Get(), nullptr);
    panel->Clear();
    EXPECT_FALSE(panel->IsBuildingCardValid());
    EXPECT_EQ(icon->DataId(), "");
    EXPECT_TRUE(panel->toggleBuildingCardEmpty->IsOn());
    EXPECT_FALSE(panel->toggleBuildingCardCanUse->IsOn());  // no placements left
    EXPECT_EQ(panel->textRemainCount->GetText(), "0");

    panel->OnConfirmBuildingCard("bd_basic_cannon", "card-1");
    EXPECT_TRUE(panel->IsBuildingCardValid());
    EXPECT_EQ(icon->DataId(), "card-1");
    EXPECT_EQ(icon->ElementId(), "bd_basic_cannon");
    EXPECT_EQ(icon->DataLevel(), 2);
    EXPECT_FALSE(icon->toggleCount->IsOn());  // the slot shows no count
    EXPECT_NE(icon->image->GetSprite(), nullptr);
    EXPECT_FALSE(panel->toggleBuildingCardEmpty->IsOn());

    // A tap on the filled slot without a battle does nothing; a guid the player lacks fills nothing.
    panel->OnClickBuildingCard();
    panel->OnConfirmBuildingCard("bd_basic_cannon", "card-unknown");
    EXPECT_FALSE(panel->IsBuildingCardValid());
    EXPECT_EQ(icon->DataId(), "");
}

}  // namespace
