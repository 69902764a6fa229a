// The deck page's composition panel and card shops from the bundled content, driven by synthetic input:
// three items of one grade are auto-selected, composed through the result picker into the picked item,
// and an item is bought in the item shop; the player's record holds it all.
#include <gtest/gtest.h>

#include "GalleryPageTest.h"
#include "gallery/DeckGalleryPage.h"
#include "gallery/PickerGalleryPanel.h"
#include "lobby/pickers/CompositionPanels.h"
#include "lobby/pickers/ItemPickers.h"
#include "playerdata/UserData.h"
#include "shell/pages/RewardPopup.h"

namespace {

class PickerGalleryTest : public GalleryPageTest<DeckGalleryPage, GalleryContent::Page::Decks> {
protected:
    template <class P> P* WaitForPopup() {
        GlobalUIManager* ui = GlobalUIManager::Existing();
        for (int frame = 0; frame < 90 && ui->GetOpenedPopup<P>() == nullptr; ++frame) Frame();
        // Until its show has ended and it takes input.
        for (int frame = 0; frame < 60; ++frame) Frame();
        return ui->GetOpenedPopup<P>();
    }
    template <class P> bool WaitForClose() {
        GlobalUIManager* ui = GlobalUIManager::Existing();
        for (int frame = 0; frame < 90 && ui->GetOpenedPopup<P>() != nullptr; ++frame) Frame();
        // Until its hide has ended and the page takes input again.
        for (int frame = 0; frame < 60; ++frame) Frame();
        return ui->GetOpenedPopup<P>() == nullptr;
    }
    void ClickIn(platform::Component& popup, const char* path) {
        platform::Transform* found = popup.GetTransform().Find(path);
        ASSERT_NE(found, nullptr) << path;
        Click(Centre(*found));
    }
};

TEST_F(PickerGalleryTest, ThreeItemsComposeThroughTheResultPickerAndTheShopSellsOne) {
    auto* gallery = Widget<PickerGalleryPanel>("Pickers");
    ASSERT_NE(gallery, nullptr);
    CompositionItemPanel* panel = gallery->compositionPanel.Get();
    ASSERT_NE(panel, nullptr);
    UserData& user = *UserData::Data();
    ASSERT_EQ(user.ItemInfos().size(), 3u) << "a new player's record gets three items to try";

    Click("Pickers/ComposeToggle");
    ASSERT_TRUE(panel->GetGameObject().ActiveInHierarchy());
    Click("Pickers/Composition/AutoSelect");
    ASSERT_EQ(panel->SelectedSet.size(), 3u);
    EXPECT_TRUE(panel->toggleComposition->IsOn());

    Click("Pickers/Composition/Compose");
    ItemSelectPopup* picker = WaitForPopup<ItemSelectPopup>();
    ASSERT_NE(picker, nullptr);
    ASSERT_GE(picker->icons.size(), 2u);
    Click(Centre(picker->icons[1]->GetTransform()));
    ASSERT_EQ(picker->selectedIcon.Get(), picker->icons[1].Get());
    const std::string picked = picker->icons[1]->ElementId();
    ClickIn(*picker, "Panel/Confirm");
    ASSERT_TRUE(WaitForClose<ItemSelectPopup>());
    RewardPopup* reward = WaitForPopup<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    ASSERT_EQ(reward->Elements().size(), 1u);
    EXPECT_EQ(reward->Elements()[0].id, picked);
    ASSERT_EQ(user.ItemInfos().size(), 1u);
    EXPECT_EQ(user.ItemInfos()[0].id, picked);
    EXPECT_TRUE(panel->SelectedSet.empty());
    ClickIn(*reward, "Panel/Close");
    ASSERT_TRUE(WaitForClose<RewardPopup>());

    const int cards = user.ItemCard();
    Click("Pickers/ItemShop");
    ItemShopPopup* shop = WaitForPopup<ItemShopPopup>();
    ASSERT_NE(shop, nullptr);
    ASSERT_NE(shop->selectedIcon.Get(), nullptr);
    const std::string bought = shop->selectedIcon->ElementId();
    ClickIn(*shop, "Panel/Buy");
    RewardPopup* receipt = WaitForPopup<RewardPopup>();
    ASSERT_NE(receipt, nullptr);
    EXPECT_EQ(receipt->Message(), Localization::Get("buy_item"));
    ASSERT_EQ(user.ItemInfos().size(), 2u);
    EXPECT_EQ(user.ItemInfos()[1].id, bought);
    EXPECT_LT(user.ItemCard(), cards);
}

}  // namespace
