/*
 * Draws cards against a small master table and checks what the shop says, which cards are spent
 * and what the result popup holds, then checks how the draw buttons on the shop page look. Setup
 * loads the table and installs a recording ShopUi that appends one line to `shown` for each sound
 * or notice. A case loads its record, empties `shown`, draws, steps the frames and compares. The
 * record must be in place before the draw or the page opening, since cards, inventories and
 * unlocks come from it.
 */
#include "ShopPageFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/widgets/ElementComponent.h"
#include "shop/RecordingPartner.h"
#include "shop/ShopUi.h"
#include "shop/pages/GachaComponent.h"
#include "shop/pages/GachaResultPopup.h"
#include "shop/pages/ShopPage.h"

namespace {

using shoppagetest::ShopPageTest;

// Each set that can be won from has one Gacha row, and there is one module and one item, so a draw
// has a single possible outcome. The other sets exist to fail: gc_empty has a price but no Gacha
// row, and gc_gold has a prize but is priced in Gold instead of a card. The tests use gc_none for
// a set that is absent here.
constexpr const char* kGacha = R"(
    GachaSet: [{ Id: "gc_module", PriceType: ModuleCard, Price: 1 }, { Id: "gc_item", PriceType: ItemCard, Price: 2 },
               { Id: "gc_empty", PriceType: ModuleCard, Price: 1 }, { Id: "gc_gold", PriceType: Gold, Price: 1 }],
    Gacha: [{ Id: "gc_module", Result: Module, Grade: Normal, Weight: 1 },
            { Id: "gc_item", Result: Item, Grade: Normal, Weight: 1 },
            { Id: "gc_gold", Result: Module, Grade: Normal, Weight: 1 }],
    Module: [{ Id: "md_plate", Key: 1, Index: 1, Grade: 1 }],
    Item: [{ Id: "it_bomb", Key: 1, Index: 1, Grade: 1 }])";

// A record with cards and, when asked, a full module or item inventory.
std::string RecordWith(int moduleCards, int itemCards, const char* fullInventory) {
    // The object stays open until the return adds the last brace. RecordWith(3, 0, nullptr) gives
    // {"level": 1, "moduleCard": 3, "itemCard": 0}.
    std::string json = R"({"level": 1, "moduleCard": )" + std::to_string(moduleCards) + R"(, "itemCard": )" +
                       std::to_string(itemCards);
    // Null leaves both inventories out. The text "modules" fills the modules and other text fills
    // the items; it is wrapped in a std::string because == on two char pointers would compare
    // addresses.
    if (fullInventory != nullptr) {
        const bool modules = std::string(fullInventory) == "modules";
        json += modules ? R"(, "moduleInfos": [)" : R"(, "itemInfos": [)";
        // The 1000 entries match the number the two full-inventory notices are expected to name.
        // Entries share one id and differ in their number, g0 to g999; the comma goes before each
        // entry but the first, to keep the JSON valid.
        for (int i = 0; i < 1000; ++i) {
            json += (i > 0 ? "," : "") + std::string(R"({"gd": "g)") + std::to_string(i) + R"(", "id": ")" +
                    (modules ? "md_plate" : "it_bomb") + R"("})";
        }
        json += "]";
    }
    return json + "}";
}

class GachaTest : public ShopPageTest {
protected:
    void SetUp() override {
        ShopPageTest::SetUp();
        UseMaster(kGacha);
        ShopUi::Install(std::make_unique<shoptest::RecordingShopUi>(shown));
    }
    void TearDown() override {
        // The recorder writes into `shown`, a member of this fixture, so it is taken out while
        // that member still exists.
        ShopUi::Install(nullptr);
        ShopPageTest::TearDown();
    }
    // The title is a text key and is localized here, while the text must come in already localized
    // and formatted.
    static std::string Notice(const char* title, const std::string& text) {
        return "notice " + LocalizedText(title) + "|" + text;
    }
    std::vector<std::string> shown;
};

TEST_F(GachaTest, EachResultOfADrawIsAnsweredAsTheShopShowsIt) {
    // The code is not read back from the draw. Zero marks the one success; the others label the
    // trace, and 90, 92 and 1000 also appear in the expected notice.
    struct Case {
        const char* set;
        std::string record;
        int code;
        std::vector<std::string> shown;
        int moduleCardsAfter;
        int itemCardsAfter;
    };
    const std::string errorOf90 = LocalizedFormat("error_alert_p1", 90);
    // The first case pays 1 of 3 cards and keeps 2. In the refused cases both counts stay as
    // loaded: gc_item costs 2, so 1 item card is too few even with 5 module cards at hand.
    const Case cases[] = {
        {"gc_module", RecordWith(3, 0, nullptr), 0, {"sound gacha_recruitment"}, 2, 0},
        {"gc_module", RecordWith(0, 5, nullptr), 8,
         {"sound ui/sfx_warning", Notice("exchange", LocalizedText("not_enough_module_card"))}, 0, 5},
        {"gc_item", RecordWith(5, 1, nullptr), 9,
         {"sound ui/sfx_warning", Notice("exchange", LocalizedText("not_enough_item_card"))}, 5, 1},
        // A full inventory pays nothing.
        {"gc_module", RecordWith(4, 0, "modules"), 82,
         {"sound ui/sfx_warning", Notice("alert", LocalizedFormat("module_inventory_is_full_p1", 1000))}, 4, 0},
        {"gc_item", RecordWith(0, 4, "items"), 83,
         {"sound ui/sfx_warning", Notice("alert", LocalizedFormat("item_inventory_is_full_p1", 1000))}, 0, 4},
        {"gc_none", RecordWith(1, 1, nullptr), 90, {"sound ui/sfx_error", Notice("exchange", errorOf90)}, 1, 1},
        {"gc_empty", RecordWith(1, 1, nullptr), 92,
         {"sound ui/sfx_error", Notice("exchange", LocalizedFormat("error_alert_p1", 92))}, 1, 1},
        {"gc_gold", RecordWith(1, 1, nullptr), 1000,
         {"sound ui/sfx_error", Notice("exchange", LocalizedFormat("error_alert_p1", 1000))}, 1, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        UseRecord(c.record);
        // The recorder appends, so lines from the previous case would otherwise spoil the compare.
        shown.clear();
        bool succeeded = false;
        ShopPage::Gacha(c.set, [&succeeded] { succeeded = true; });
        Step(30);
        EXPECT_EQ(shown, c.shown);
        EXPECT_EQ(succeeded, c.code == 0);
        EXPECT_EQ(Record().ModuleCard(), c.moduleCardsAfter);
        EXPECT_EQ(Record().ItemCard(), c.itemCardsAfter);
        GachaResultPopup* result = GlobalUIManager::Instance()->GetOpenedPopup<GachaResultPopup>();
        EXPECT_EQ(result != nullptr, c.code == 0);
        // The refused cases end here, as they have no popup to look into.
        if (result == nullptr) continue;
        EXPECT_FALSE(result->IsAnimationFinished);
        const ElementInfo& won = result->component->Info();
        EXPECT_EQ(won.type, MasterElementType::Module);
        EXPECT_EQ(won.id.value_or(""), "md_plate");
        EXPECT_EQ(won.amount, 1);
        // The back key must work although the animation is still running. Closing the popup also
        // lets the next case expect that none is open.
        EXPECT_TRUE(result->BackKey());
        Step(30);
        EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<GachaResultPopup>(), nullptr);
    }
}

TEST_F(GachaTest, AButtonShowsItsSetsPriceAndLockAndHidesForAMissingSet) {
    // With monetization off the page opens on its Basic side, where both buttons sit.
    SetMonetization(false);
    UseRecord(R"({"level": 1, "unlockedContents": 8})");  // modules unlocked, items not
    ShopPage* page = Open<ShopPage>();
    ASSERT_NE(page, nullptr);
    const auto button = [&](const char* name) {
        platform::Transform* found = page->GetTransform().Find(std::string("BasicSide/Gacha/") + name);
        return found != nullptr ? found->GetGameObject().GetComponent<GachaComponent>() : nullptr;
    };
    GachaComponent* modules = button("Module");
    GachaComponent* items = button("Item");
    ASSERT_NE(modules, nullptr);
    ASSERT_NE(items, nullptr);
    EXPECT_TRUE(modules->GetGameObject().ActiveSelf());
    EXPECT_EQ(modules->priceText->GetText(), "1");
    EXPECT_FALSE(modules->toggleLock->IsOn());
    EXPECT_EQ(items->priceText->GetText(), "2");
    EXPECT_TRUE(items->toggleLock->IsOn());
    // Changing the id does nothing to the button by itself; Set looks the set up again, finds none
    // and hides the whole object.
    items->gachaId = "gc_none";
    items->Set();
    EXPECT_FALSE(items->GetGameObject().ActiveSelf());
}

} // namespace
