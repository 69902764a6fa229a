/*
 * Checks the hangar's card tab: the list of building cards, stacked or single, the information
 * beside it, and the manufacturing layout where cards are bought. Open builds the tab over a
 * player given as JSON, and a test calls it again when it needs other cards, currencies or another
 * view. A purchase runs from a section's button into the player's record, then to the header and a
 * reward popup, while list and gauge are redrawn. The popup double writes each request as one line
 * and holds the picker's callback until the test answers it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "HangarTabFixture.h"
#include "lobby/pages/hangar/HangarCardPanel.h"
#include "lobby/pages/hangar/ManufacturingPanels.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "playerdata/UserConfig.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// The screen rectangle (x0, y0, x1, y1) of a laid-out interface object.
std::array<float, 4> ScreenRect(const platform::GameObject& object) {
    const auto corners = platform::RectTransform::Of(const_cast<platform::GameObject&>(object)).GetWorldCorners();
    // Starts at the first corner and widens over all of them, so the order of the corners does not
    // matter and a rotated object gives its bounding box.
    std::array<float, 4> rect{corners[0].x, corners[0].y, corners[0].x, corners[0].y};
    for (const auto& corner : corners) {
        rect[0] = std::min(rect[0], corner.x), rect[1] = std::min(rect[1], corner.y);
        rect[2] = std::max(rect[2], corner.x), rect[3] = std::max(rect[3], corner.y);
    }
    return rect;
}

// Every drawn part under the object, with its path.
void CollectDrawn(platform::GameObject& object, const std::string& path,
                  std::vector<std::pair<std::string, std::array<float, 4>>>& drawn) {
    // Nothing below an inactive object is drawn, so the walk ends here for the whole branch.
    if (!object.ActiveInHierarchy()) return;
    // An object without an active graphic is left out, but its children are still visited, since
    // they can be drawn on their own.
    if (const auto* graphic = object.GetComponent<platform::Graphic>(); graphic != nullptr && graphic->IsActiveAndEnabled())
        drawn.emplace_back(path, ScreenRect(object));
    for (int i = 0; i < object.GetTransform().ChildCount(); ++i) {
        platform::GameObject& child = object.GetTransform().GetChild(i)->GetGameObject();
        CollectDrawn(child, path + "/" + child.Name(), drawn);
    }
}

class HangarCardPanelTest : public HangarTabTest {
protected:
    void SetUp() override {
        HangarTabTest::SetUp();
        // Two cards of different buildings in the single view, so there are two icons. Another
        // call to Open replaces this panel.
        Open(false, Cards({{"w1", "bd_wall", 1}, {"t1", "bd_tower", 2}}));
    }
    struct Card {
        const char* gd;
        const char* id;
        int lv;
    };
    // Writes the cards as a JSON member. Commas go only between entries, so an empty list still
    // gives valid brackets.
    static std::string Cards(const std::vector<Card>& cards) {
        std::string json = "\"buildingCardInfos\": [";
        for (size_t i = 0; i < cards.size(); ++i) {
            if (i > 0) json += ",";
            json += std::string("{\"gd\": \"") + cards[i].gd + "\", \"id\": \"" + cards[i].id +
                    "\", \"lv\": " + std::to_string(cards[i].lv) + ", \"nt\": false}";
        }
        return json + "]";
    }
    // A tab over a player with these members, in the stacked or single view.
    void Open(bool stacked, const std::string& members, const std::string& currencies = "\"gold\": 5000, \"dStone\": 50") {
        // The tab of an earlier call is destroyed at once, so that two tabs do not exist side by
        // side. On the first call there is none.
        if (panel != nullptr) platform::Object::DestroyImmediate(&panel->GetGameObject());
        // The view is a saved setting, so it has to be stored before the panel is made. The rest
        // of the configuration is written back as it was loaded.
        UserConfig::Data config = UserConfig::Load();
        config.buildingCardStackView = stacked;
        UserConfig::Save(config);
        // The members bring their own comma only when there are any, which keeps the JSON valid.
        // Currencies passed by a test replace the default gold and dStone and are not added to
        // them.
        SetPlayer("\"unlockedContents\": 65536, " + currencies + (members.empty() ? "" : ", " + members));
        panel = MakeTab<HangarCardPanel>("UI/Widget/HangarCardPanel");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->manufacturingLayoutPanel && panel->informationPanel && panel->toggleListEmpty &&
                    panel->sortButton && panel->toggleStackView);
        layout = panel->manufacturingLayoutPanel.Get();
        ASSERT_EQ(layout->panels.size(), 3u);
        panel->Initialize(nullptr);
        panel->Show();
        panel->Refresh(true);
        Settle();
    }
    // Finds a section by its type, so that tests do not depend on the order in the layout. Gives
    // null when no section has the type.
    ManufacturingPanel* Section(MasterManufacturingType type) const {
        for (const auto& section : layout->panels) {
            if (section && section->type == type) return section.Get();
        }
        return nullptr;
    }
    std::vector<std::string> Shown() const {
        std::vector<std::string> ids;
        for (const auto& icon : panel->ActivatedIcons()) {
            ids.push_back(icon->ElementId() + " " + std::to_string(icon->Data()->lv) + " x" + std::to_string(icon->Count()));
        }
        return ids;
    }
    std::string Informed() const { return panel->informationPanel->Data().id; }
    // Gives the first icon of the building, or null. In the single view a building with several
    // cards has several icons.
    IconBuildingCardComponent* IconOf(const std::string& building) const {
        for (const auto& icon : panel->ActivatedIcons()) {
            if (icon->ElementId() == building) return icon.Get();
        }
        return nullptr;
    }

    HangarCardPanel* panel = nullptr;
    ManufacturingLayoutPanel* layout = nullptr;
};

TEST_F(HangarCardPanelTest, FiveCardsOfABuildingAndLevelStackIntoOneIconWithoutTheNewMark) {
    // Seven cards become three icons: the five bd_tower cards of level 2 share one, and the
    // bd_tower card of level 3 and the bd_wall card get one each.
    Open(true, Cards({{"t1", "bd_tower", 2}, {"t2", "bd_tower", 2}, {"w1", "bd_wall", 1}, {"t3", "bd_tower", 2},
                      {"t4", "bd_tower", 2}, {"t5", "bd_tower", 2}, {"t6", "bd_tower", 3}}));
    EXPECT_TRUE(panel->toggleStackView->IsOn());
    ASSERT_EQ(panel->ActivatedIcons().size(), 3u);
    IconBuildingCardComponent* stack = nullptr;
    for (const auto& icon : panel->ActivatedIcons()) {
        // The level is compared as well, because bd_tower has two icons here.
        if (icon->ElementId() == "bd_tower" && icon->Data()->lv == 2) stack = icon.Get();
    }
    ASSERT_NE(stack, nullptr);
    EXPECT_EQ(stack->Count(), 5);
    EXPECT_TRUE(stack->Data()->nt);
    // A selection in the stacked view leaves the cards' badges alone.
    panel->OnClickIcon(stack, false);
    EXPECT_EQ(Informed(), "bd_tower");
    EXPECT_EQ(panel->informationPanel->Upgrade(), 2);
    // The click reached the information panel, yet the stored card t1 is still as it was loaded.
    EXPECT_FALSE(Player().GetBuildingCardInfo("t1").nt);

    // The single view clears the badge of the card selected.
    panel->OnClickStackView();
    EXPECT_FALSE(UserConfig::Load().buildingCardStackView);
    // Without stacking, each of the seven cards has an icon of its own.
    EXPECT_EQ(panel->ActivatedIcons().size(), 7u);
    EXPECT_EQ(panel->SelectedElementId(), "bd_tower");  // the building stays selected across the views
    ASSERT_NE(panel->SelectedIcon(), nullptr);
    EXPECT_EQ(panel->SelectedIcon()->ElementId(), "bd_tower");
    // The selection carries over the building and not a certain card, so any of the six bd_tower
    // cards may be the selected one. The icon's DataId tells which record to look at.
    EXPECT_TRUE(Player().GetBuildingCardInfo(panel->SelectedIcon()->DataId()).nt);
}

TEST_F(HangarCardPanelTest, APurchaseRebuildsTheListKeepingTheSelectedBuildingAndShowsTheNewCard) {
    panel->OnClickIcon(IconOf("bd_wall"), false);
    ASSERT_EQ(Informed(), "bd_wall");
    const size_t owned = Player().BuildingCardInfos().size();
    Section(MasterManufacturingType::Common)->OnClickGoldBuy();
    // One press is one purchase, with no question before it.
    ASSERT_EQ(Player().BuildingCardInfos().size(), owned + 1) << popups.Last();
    // The purchase took 500 of the 5000 gold and earned 10 points, the same price and bonus that
    // the layout displays.
    EXPECT_EQ(Player().Gold(), 4500);
    EXPECT_EQ(Player().ManufacturingPoint(), 10);
    // The test does not fix which building and level come out, so the expected reward line is put
    // together from the card added last.
    const UserData::BuildingCardInfo& made = Player().BuildingCardInfos().back();
    // Exactly two lines, the header before the reward, which also rules out a question in between.
    ASSERT_EQ(popups.lines.size(), 2u);
    EXPECT_EQ(popups.lines[0], "refresh header");
    EXPECT_EQ(popups.lines[1], "reward complete_manufac 25 " + made.id + " 1 " + std::to_string(made.lv));
    EXPECT_EQ(panel->ActivatedIcons().size(), owned + 1);
    EXPECT_EQ(panel->SelectedElementId(), "bd_wall");
    EXPECT_EQ(layout->textPoint->GetText(), "10");  // the gauge is redrawn with the list

    // Without a selection the first icon is selected after the purchase.
    Open(false, "");
    // This Open starts a new player without cards, so there is nothing to select or to inform
    // about.
    EXPECT_TRUE(panel->toggleListEmpty->IsOn());
    EXPECT_EQ(Informed(), "");
    Section(MasterManufacturingType::Exclusive)->OnClickDStoneBuy();
    ASSERT_EQ(panel->ActivatedIcons().size(), 1u) << popups.Last();
    EXPECT_FALSE(panel->toggleListEmpty->IsOn());
    EXPECT_EQ(panel->SelectedIcon(), panel->ActivatedIcons().front().Get());
    // The new player began with the default 50 dStone, so this purchase cost 20.
    EXPECT_EQ(Player().DStone(), 30);
}

TEST_F(HangarCardPanelTest, WithNoCardTheEmptyDisplayIsOnAndTheInformationKeepsWhatItShowed) {
    const std::string before = Informed();
    ASSERT_FALSE(before.empty());
    // The cards are taken out of the record directly, and the Refresh below brings the list in
    // line with it.
    ASSERT_EQ(Player().RemoveBuildingCard("w1"), ResultCode::Success);
    ASSERT_EQ(Player().RemoveBuildingCard("t1"), ResultCode::Success);
    panel->Refresh(true);
    EXPECT_TRUE(panel->toggleListEmpty->IsOn());
    EXPECT_TRUE(panel->ActivatedIcons().empty());
    EXPECT_EQ(Informed(), before);
}

TEST_F(HangarCardPanelTest, SpecialManufacturingNeedsThePointsAndLetsThePlayerPickTheFusionBuilding) {
    // One point short of the price of 100: the purchase is refused and the gauge stands at 99 /
    // 100 = 0.99, which does not count as full.
    Open(false, "", R"("manufacturingPoint": 99)");
    Section(MasterManufacturingType::Special)->OnClickPointBuy();
    EXPECT_EQ(popups.lines, std::vector<std::string>{"message ui/sfx_warning manufac / not_enough_manufacturing_point"});
    EXPECT_FALSE(layout->togglePointGaugeFull->IsOn());
    EXPECT_FLOAT_EQ(layout->pointGauge->FillAmount(), 0.99f);

    Open(false, "", R"("manufacturingPoint": 100)");
    EXPECT_TRUE(layout->togglePointGaugeFull->IsOn());
    EXPECT_FLOAT_EQ(layout->pointGauge->FillAmount(), 1.0f);
    Section(MasterManufacturingType::Special)->OnClickPointBuy();
    ASSERT_EQ(popups.Last(), "picker");
    ASSERT_TRUE(popups.pendingPick);
    // Calling the held callback is the player's pick, and it completes the purchase. The 100
    // points are spent and none are earned, so 0 remain.
    popups.pendingPick("bd_fusion");
    ASSERT_EQ(Player().BuildingCardInfos().size(), 1u);
    EXPECT_EQ(Player().BuildingCardInfos().front().id, "bd_fusion");
    EXPECT_EQ(Player().BuildingCardInfos().front().lv, 1);
    EXPECT_EQ(Player().ManufacturingPoint(), 0);
    EXPECT_EQ(popups.Last(), "reward complete_manufac 25 bd_fusion 1 1");
}

TEST_F(HangarCardPanelTest, RefusedPurchasesShowTheirMessageAndChangeNothing) {
    // 10 gold is less than the 500 for a common card, and 1 dStone is less than the 20 for an
    // exclusive one. Each currency has its own title and message.
    Open(false, "", R"("gold": 10, "dStone": 1)");
    Section(MasterManufacturingType::Common)->OnClickGoldBuy();
    Section(MasterManufacturingType::Exclusive)->OnClickDStoneBuy();
    EXPECT_EQ(popups.lines, (std::vector<std::string>{"message ui/sfx_warning manufac / not_enough_gold",
                                                      "message ui/sfx_warning exchange / not_enough_d_stone"}));
    EXPECT_TRUE(Player().BuildingCardInfos().empty());

    // More than 999 cards: the inventory is full.
    Open(false, "");
    while (Player().BuildingCardInfos().size() < 1000) ASSERT_EQ(Player().AddBuildingCard("bd_wall", 1), ResultCode::Success);
    // Cleared so that the press below accounts for the whole log.
    popups.lines.clear();
    Section(MasterManufacturingType::Common)->OnClickGoldBuy();
    // The number in the message is the count of cards owned. The player has 5000 gold, so the full
    // inventory is the reason for the refusal, and no gold is taken.
    EXPECT_EQ(popups.lines, std::vector<std::string>{"message ui/sfx_warning alert / card_inventory_is_full_p1 1000"});
    EXPECT_EQ(Player().BuildingCardInfos().size(), 1000u);
    EXPECT_EQ(Player().Gold(), 5000);
}

TEST_F(HangarCardPanelTest, WithoutAPointPriceTheGaugeIsFullAndThePurchaseIsRefused) {
    // The fill is points over price, held at 1, so 150 / 100 gives 1 and not 1.5. A price of 0 or
    // below counts as full, which avoids a division by zero and a negative fill for 5 and -10.
    EXPECT_FLOAT_EQ(ManufacturingLayoutPanel::GaugeFill(50, 100), 0.5f);
    EXPECT_FLOAT_EQ(ManufacturingLayoutPanel::GaugeFill(150, 100), 1.0f);
    EXPECT_FLOAT_EQ(ManufacturingLayoutPanel::GaugeFill(0, 0), 1.0f);
    EXPECT_FLOAT_EQ(ManufacturingLayoutPanel::GaugeFill(5, -10), 1.0f);

    // Loaded before Open, so that the panel is built with a point price of 0.
    UseMaster("BuildingCard: { FusionPoint: 0, CommonPriceGold: 500 }");
    Open(false, "");
    EXPECT_FLOAT_EQ(layout->pointGauge->FillAmount(), 1.0f);
    EXPECT_TRUE(layout->togglePointGaugeFull->IsOn());
    Section(MasterManufacturingType::Special)->OnClickPointBuy();
    ASSERT_TRUE(popups.pendingPick);
    // The full gauge lets the picker open; the refusal comes only after a building has been
    // picked, and no card is added.
    popups.pendingPick("bd_fusion");
    EXPECT_EQ(popups.Last(), "message ui/sfx_error manufac / error_alert_p1 90");
    EXPECT_TRUE(Player().BuildingCardInfos().empty());
}

TEST_F(HangarCardPanelTest, TheLayoutShowsItsPricesAndChancesAndTheBackKeyHidesIt) {
    const ManufacturingPanel* common = Section(MasterManufacturingType::Common);
    EXPECT_EQ(common->textBonusPoint->GetText(), "+10");
    EXPECT_EQ(common->textPriceGold->GetText(), "500");
    EXPECT_EQ(common->textPriceDStone->GetText(), "5");
    EXPECT_EQ(Section(MasterManufacturingType::Special)->textPricePoint->GetText(), "100");
    ASSERT_EQ(layout->infoPanels.size(), 2u);
    const ManufacturingInfoPanel* exclusive = layout->infoPanels[1].Get();
    // The table is taken by its place in the list, so its type is checked before its texts are
    // read.
    ASSERT_EQ(exclusive->type, MasterManufacturingType::Exclusive);
    EXPECT_EQ(exclusive->textChance2->GetText(), "30.5%");
    EXPECT_EQ(exclusive->textChance3->GetText(), "9.5%");

    // The back key is used only while the layout is open: false before, true for the press that
    // hides layout and chances together, and false again after that.
    EXPECT_FALSE(panel->OnBackKey());
    panel->OnClickManufacturing();
    Settle();
    ASSERT_TRUE(layout->IsShown());
    layout->OnClickInfo();
    Settle();
    EXPECT_TRUE(layout->infoLayout->IsShown());
    EXPECT_TRUE(panel->OnBackKey());
    Settle();
    EXPECT_FALSE(layout->IsShown());
    EXPECT_FALSE(layout->infoLayout->IsShown());  // the chances hide with the layout
    EXPECT_FALSE(panel->OnBackKey());
}

// The layout covers the card list and the information whole, and its open chance tables lie over none of
// its sections, buttons, gauge or point count.
TEST_F(HangarCardPanelTest, TheOpenLayoutHidesTheListAndItsChanceTablesCoverNothingOfIt) {
    panel->OnClickManufacturing();
    layout->OnClickInfo();
    Settle();
    ASSERT_TRUE(layout->IsShown() && layout->infoLayout->IsShown());
    const auto* cover = layout->GetGameObject().GetComponent<platform::Graphic>();
    // The colour is read through this pointer, so the test stops here if the layout has no graphic
    // of its own.
    ASSERT_NE(cover, nullptr);
    // An alpha of 1 is fully opaque; anything lower would let the list behind show through.
    EXPECT_EQ(cover->GetColor().a, 1.0f) << "the card list shows through the layout";

    platform::GameObject& chances = layout->infoLayout->GetGameObject();
    std::vector<std::pair<std::string, std::array<float, 4>>> tables;
    std::vector<std::pair<std::string, std::array<float, 4>>> rest;
    CollectDrawn(chances, chances.Name(), tables);
    ASSERT_FALSE(tables.empty());
    platform::Transform& root = layout->GetTransform();
    for (int i = 0; i < root.ChildCount(); ++i) {
        platform::GameObject& child = root.GetChild(i)->GetGameObject();
        // Everything drawn beside the chance tables is collected. The layout's own background is
        // left out, as it lies behind the tables and would overlap each of them.
        if (&child != &chances) CollectDrawn(child, child.Name(), rest);
    }
    for (const auto& [tableName, table] : tables) {
        for (const auto& [name, rect] : rest) {
            // Two rectangles are apart when one ends before the other begins on either axis. The
            // added 1 allows an overlap of up to one unit, so parts that merely touch still pass:
            // an end at 100.5 against a start at 100 counts as apart.
            const bool apart = table[2] <= rect[0] + 1 || rect[2] <= table[0] + 1 || table[3] <= rect[1] + 1 ||
                               rect[3] <= table[1] + 1;
            EXPECT_TRUE(apart) << tableName << " lies over " << name;
        }
    }
}

TEST_F(HangarCardPanelTest, AfterCleanUpTheInformationIsEmptyAndNoCardIsSelected) {
    ASSERT_FALSE(Informed().empty());
    // The cards stay in the record, so the refresh fills the list again, but it selects none of
    // them and leaves the information empty.
    panel->CleanUp();
    panel->Refresh(true);
    EXPECT_EQ(Informed(), "");
    EXPECT_EQ(panel->SelectedElementId(), "");
    for (const auto& icon : panel->ActivatedIcons()) EXPECT_FALSE(icon->IsSelected());
}

}  // namespace
