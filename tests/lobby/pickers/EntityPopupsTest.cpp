#include "PickerFixture.h"

#include <gmock/gmock.h>

#include "../../battle/interface/AuthoredNode.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/panels/PanelClasses.h"
#include "shell/ShellClasses.h"
#include "lobby/pickers/ItemPickers.h"
#include "shell/text/Localization.h"
#include "platform/ui/CanvasGroup.h"

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

class EntityPopupsTest : public PickerTest {
protected:
    ItemSelectPopup* ItemPicker() { return MakePopup<ItemSelectPopup, IconItemComponent>(); }
    ItemShopPopup* ItemShop() {
        ItemShopPopup* shop = MakePopup<ItemShopPopup, IconItemComponent>();
        shop->textPrice = Part<platform::Text>(shop->GetGameObject(), "Price");
        for (size_t i = 0; i < shop->toggleGrades.size(); ++i) {
            shop->toggleGrades[i] = Toggle(shop->GetGameObject(), "Tab");
            if (i > 0) shop->toggleGradeLocks[i] = Toggle(shop->GetGameObject(), "Lock");
        }
        return shop;
    }
    static std::vector<std::string> ShownIds(const ItemShopPopup& shop) {
        std::vector<std::string> ids;
        for (const auto* icon : shop.ShownIcons()) ids.push_back(icon->ElementId());
        return ids;
    }
    static std::vector<bool> Tabs(const ItemShopPopup& shop) {
        std::vector<bool> on;
        for (const auto& tab : shop.toggleGrades) on.push_back(tab->IsOn());
        return on;
    }
    static std::vector<bool> Locks(const ItemShopPopup& shop) {
        std::vector<bool> on;
        for (size_t i = 1; i < shop.toggleGradeLocks.size(); ++i)
            on.push_back(shop.toggleGradeLocks[i]->IsOn());
        return on;
    }
    static const EntityInformationText& Information(const platform::Component& popup) {
        return *popup.GetGameObject()
                    .GetTransform()
                    .Find("Information")
                    ->GetGameObject()
                    .GetComponent<EntityInformationText>();
    }
};

// A picker lists the shop's goods one grade above the one it is set to, in master order; grades
// outside 1 to 4 ask for grade 0, of which there are none.
TEST_F(EntityPopupsTest, APickerListsTheNextGradeOfShopGoods) {
    struct Case {
        int grade;
        std::vector<std::string> ids;
    };
    const Case cases[] = {{1, {"it_g2", "it_g2b"}}, {3, {"it_g4"}}, {4, {"it_g5s"}}, {5, {}}, {0, {}}};
    for (const Case& c : cases) {
        ItemSelectPopup* picker = ItemPicker();
        picker->Set(c.grade);
        EXPECT_EQ(ListedIds(*picker), c.ids) << c.grade;
        for (const auto& icon : picker->icons) {
            EXPECT_TRUE(icon->Data()->gd.empty());
            EXPECT_TRUE(icon->Data()->nt);
            EXPECT_EQ(icon->Data()->ts, 0);
        }
    }
}

// The first icon is selected and shown in the information view; a click moves the selection and
// confirming reports the selected master id and guid, then closes.
TEST_F(EntityPopupsTest, ConfirmReportsTheSelectedEntityAndCloses) {
    ItemSelectPopup* picker = ItemPicker();
    picker->Set(1);
    ASSERT_EQ(picker->icons.size(), 2u);
    EXPECT_TRUE(picker->icons[0]->IsSelected());
    EXPECT_EQ(Information(*picker).ShownId(), "it_g2");

    picker->icons[1]->OnClickButton(false);
    EXPECT_FALSE(picker->icons[0]->IsSelected());
    EXPECT_TRUE(picker->icons[1]->IsSelected());
    EXPECT_EQ(Information(*picker).ShownId(), "it_g2b");

    std::vector<std::string> confirmed;
    const platform::Subscription heard =
        picker->OnConfirm().Subscribe([&confirmed](auto*, const std::string& id, const std::string& guid) {
            confirmed.push_back(id + "|" + guid);
        });
    picker->OnClickConfirm();
    picker->OnClickConfirm();
    EXPECT_THAT(confirmed, ElementsAre("it_g2b|"));
    EXPECT_TRUE(picker->IsCloseRequested());
}

// The lobby's own information panel stands in a picker as well as the plain text view: it follows the
// selection, and an empty list leaves it in its empty state.
TEST_F(EntityPopupsTest, TheItemInformationPanelFollowsTheSelection) {
    for (const int grade : {1, 5}) {
        ItemSelectPopup* picker = MakePopup<ItemSelectPopup, IconItemComponent>(false);
        auto* panel = Part<InformationItemPanel>(picker->GetGameObject(), "Information");
        panel->textName = Part<LocalizationText>(panel->GetGameObject(), "Name");
        panel->toggleEmpty = Toggle(panel->GetGameObject(), "Empty");
        picker->informationPanel = panel;
        picker->Set(grade);
        if (grade == 5) {
            EXPECT_EQ(panel->Data().id, "");
            EXPECT_TRUE(panel->toggleEmpty->IsOn());
            continue;
        }
        EXPECT_EQ(panel->Data().id, "it_g2");
        EXPECT_EQ(panel->textName->Key(), Localization::GetNameKey("it_g2"));
        EXPECT_FALSE(panel->toggleEmpty->IsOn());
        picker->icons[1]->OnClickButton(false);
        EXPECT_EQ(panel->Data().id, "it_g2b");
        EXPECT_EQ(panel->textName->Key(), Localization::GetNameKey("it_g2b"));
    }
}

// The module picker and the module shop show the authored module panel: picture, grade and name
// follow the selection, and a module sold in the shop carries no limited mark.
TEST_F(EntityPopupsTest, TheModuleInformationPanelFollowsTheSelection) {
    ShellClasses::Register();
    PanelClasses::Register();
    for (const char* layout : {"ui/Popup/ModuleSelectPopup.json", "ui/Popup/ModuleShopPopup.json"}) {
        SCOPED_TRACE(layout);
        auto* panel = BuildAuthoredNode<InformationModulePanel>(layout, "Information");
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->textName.Get(), nullptr);
        ASSERT_NE(panel->textGrade.Get(), nullptr);
        ASSERT_NE(panel->iconLimited.Get(), nullptr);
        ModuleSelectPopup* picker = MakePopup<ModuleSelectPopup, IconModuleComponent>(false);
        picker->informationPanel = panel;
        picker->Set(1);
        EXPECT_EQ(panel->Data().id, "md_g2");
        EXPECT_EQ(panel->textName->Key(), Localization::GetNameKey("md_g2"));
        EXPECT_EQ(panel->textGrade->Key(), Localization::GetGradeNameKey(MasterGradeType::Special));
        EXPECT_FALSE(panel->iconLimited->ActiveSelf());
    }
}

TEST_F(EntityPopupsTest, AnEmptyPickerSelectsNothingAndConfirmsNoId) {
    ItemSelectPopup* picker = ItemPicker();
    picker->Set(5);
    EXPECT_THAT(picker->icons, IsEmpty());
    EXPECT_EQ(picker->selectedIcon.Get(), nullptr);
    EXPECT_EQ(Information(*picker).ShownId(), "");
    std::vector<std::string> confirmed;
    const platform::Subscription heard =
        picker->OnConfirm().Subscribe([&confirmed](auto*, const std::string& id, const std::string& guid) {
            confirmed.push_back(id + "|" + guid);
        });
    picker->OnClickConfirm();
    EXPECT_THAT(confirmed, ElementsAre("|"));
    EXPECT_TRUE(picker->IsCloseRequested());
}

// The back key cancels only while the popup takes input; otherwise it is not consumed.
TEST_F(EntityPopupsTest, TheBackKeyCancelsOnlyWhileInteractable) {
    ItemSelectPopup* picker = ItemPicker();
    auto* group = picker->GetGameObject().AddComponent<platform::CanvasGroup>();
    picker->SetMainCanvasGroup(group);
    picker->Set(1);
    int cancels = 0;
    const platform::Subscription heard = picker->OnCancel().Subscribe([&cancels](auto*) { ++cancels; });
    group->SetInteractable(false);
    EXPECT_FALSE(picker->BackKey());
    EXPECT_EQ(cancels, 0);
    EXPECT_FALSE(picker->IsCloseRequested());
    group->SetInteractable(true);
    EXPECT_TRUE(picker->BackKey());
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(picker->IsCloseRequested());

    ItemShopPopup* shop = ItemShop();
    shop->SetMainCanvasGroup(shop->GetGameObject().AddComponent<platform::CanvasGroup>());
    shop->MainCanvasGroup()->SetInteractable(false);
    EXPECT_FALSE(shop->BackKey());
    shop->MainCanvasGroup()->SetInteractable(true);
    EXPECT_TRUE(shop->BackKey());
    EXPECT_TRUE(shop->IsCloseRequested());
}

// With every gate planet locked the shop marks tabs 2 to 5; tab 3 turns on with the notice naming
// planet number - 1 and keeps the grade-1 list and price.
TEST_F(EntityPopupsTest, ALockedTabTurnsOnButKeepsThePreviousGrade) {
    ItemShopPopup* shop = ItemShop();
    shop->Set(1);
    EXPECT_THAT(Locks(*shop), ElementsAre(true, true, true, true));
    EXPECT_THAT(Tabs(*shop), ElementsAre(true, false, false, false, false));
    EXPECT_THAT(ShownIds(*shop), ElementsAre("it_g1"));
    EXPECT_EQ(shop->textPrice->GetText(), "10");
    EXPECT_THAT(popups.lines, IsEmpty());

    shop->OnClickTab(3);
    EXPECT_THAT(popups.lines,
                ElementsAre("notice ui/sfx_warning locked_content available_after_chapter_clear_p1 2"));
    EXPECT_THAT(Tabs(*shop), ElementsAre(false, false, true, false, false));
    EXPECT_EQ(shop->Grade(), 1);
    EXPECT_THAT(ShownIds(*shop), ElementsAre("it_g1"));
    EXPECT_EQ(shop->textPrice->GetText(), "10");
}

// Open tabs list their grade's goods in reused icons with the grade's price; a grade without a tab
// lists nothing at price 0.
TEST_F(EntityPopupsTest, AnOpenTabListsItsGradeAtItsPrice) {
    SetPickerPlayer(Planets({"n02", "n03", "n04", "n05"}));
    ItemShopPopup* shop = ItemShop();
    shop->Set(2);
    EXPECT_THAT(Locks(*shop), ElementsAre(false, false, false, false));
    struct Case {
        int grade;
        std::vector<std::string> ids;
        const char* price;
    };
    const Case cases[] = {{2, {"it_g2", "it_g2b"}, "20"},
                          {4, {"it_g4"}, "40"},
                          {5, {"it_g5s"}, "50"},
                          {0, {}, "0"},
                          {1, {"it_g1"}, "10"}};
    for (const Case& c : cases) {
        shop->ChangeGrade(c.grade);
        EXPECT_EQ(ShownIds(*shop), c.ids) << c.grade;
        EXPECT_EQ(shop->textPrice->GetText(), c.price) << c.grade;
        EXPECT_EQ(shop->selectedIcon.Get(), c.ids.empty() ? nullptr : shop->ShownIcons().front()) << c.grade;
    }
    EXPECT_EQ(madeIcons, 2) << "icons are reused across tabs";
    EXPECT_THAT(popups.lines, IsEmpty());
}

// A purchase refused by the player data shows its notice and no reward; one that goes through shows
// the reward under the shop's title and redraws the header, and the list stays as it was.
TEST_F(EntityPopupsTest, OnlyAPurchaseThatGoesThroughShowsAReward) {
    SetPickerPlayer("\"itemCard\":15");
    ItemShopPopup* shop = ItemShop();
    shop->Set(1);
    shop->OnClickBuy();
    EXPECT_THAT(popups.lines, ElementsAre("reward buy_item 9 it_g1 1", "refresh header"));
    EXPECT_EQ(Player().ItemInfos().size(), 1u);
    EXPECT_EQ(Player().ItemCard(), 5);

    popups.lines.clear();
    shop->OnClickBuy();
    EXPECT_THAT(popups.lines, ElementsAre("notice ui/sfx_warning buy_item not_enough_item_card"));
    EXPECT_EQ(Player().ItemInfos().size(), 1u);
    EXPECT_THAT(ShownIds(*shop), ElementsAre("it_g1"));
}

// Opening the shop brings the header page forward.
TEST_F(EntityPopupsTest, OpeningTheShopBringsTheHeaderForward) {
    ItemShopPopup* shop = ItemShop();
    shop->Open();
    EXPECT_THAT(popups.lines, ElementsAre("header front"));
}

}  // namespace
