/*
 * Checks the shop's exchange panel: the multiplier that scales its offers, the rows built from the
 * Exchange table, the outcome of a click, and the separate offer of life for currency. Row order
 * follows the table, so row 0 pays 10 Gold for 1 Parts and row 4 pays with a ModuleCard. A
 * successful exchange changes the record at once but only queues its save, which a test has to
 * flush before reloading.
 */
#include "ShopPanelsFixture.h"

#include "lobby/panels/ExchangeComponent.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/pages/ShopExchangePanel.h"

namespace {

using shoppanelstest::ShopPanelsTest;

class ExchangeTest : public ShopPanelsTest {
protected:
    ShopExchangePanel* MakePanel(const std::string& record) {
        UseRecord(record);
        ShopExchangePanel* panel = MakeWidget<ShopExchangePanel>("ShopExchangePanel");
        if (panel != nullptr) panel->Initialize();
        return panel;
    }
    // Gives null for an index past the end, so a caller that follows the pointer depends on the
    // table having filled that row.
    static ExchangeComponent* Row(ShopExchangePanel& panel, size_t index) {
        return index < panel.list->List().size() ? panel.list->List()[index].Get() : nullptr;
    }
};

TEST_F(ExchangeTest, TheMultiplierStaysWithinOneAndTenAndMultipliesEveryRow) {
    ShopExchangePanel* panel = MakePanel("{}");
    ASSERT_NE(panel, nullptr);
    // This local type hides the fixture's Step() for the rest of the test, so the interface cannot
    // be stepped by that name here.
    struct Step {
        int step;
        int multiply;
        bool down, up;
    };
    // The steps add up on one panel: 1, 2, then 22 held at 10, still 10, then 7, then held at 1.
    // At 7 the first row reads 70 Gold for 7 Parts.
    const Step steps[] = {{-1, 1, false, true}, {+1, 2, true, true}, {+20, 10, true, false},
                          {+1, 10, true, false}, {-3, 7, true, true}, {-20, 1, false, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.step);
        panel->OnModifyExchangeCount(s.step);
        EXPECT_EQ(panel->ExchangeMultiply, s.multiply);
        EXPECT_EQ(panel->textExchangeMultiply->GetText(), "x" + std::to_string(s.multiply));
        EXPECT_EQ(panel->toggleDown->IsOn(), s.down);
        EXPECT_EQ(panel->toggleUp->IsOn(), s.up);
        EXPECT_EQ(Row(*panel, 0)->left->Info().amount, 10 * s.multiply);
        EXPECT_EQ(Row(*panel, 0)->right->Info().amount, s.multiply);
    }
}

TEST_F(ExchangeTest, InitializeFillsOneRowPerOfferOnceWithOneBindingEach) {
    ShopExchangePanel* panel = MakePanel("{}");
    ASSERT_NE(panel, nullptr);
    // MakePanel() has already initialized the panel; the second call must neither add rows nor
    // bind a row's handler twice.
    panel->Initialize();
    size_t shown = 0;
    for (const auto& row : panel->list->List()) {
        // Inactive entries are passed over, so the total of 5 matches the five offers of the
        // Exchange table.
        if (!row->GetGameObject().ActiveSelf()) continue;
        ++shown;
        EXPECT_EQ(row->OnExchange().Count(), 1u);
    }
    EXPECT_EQ(shown, 5u);
    EXPECT_TRUE(Row(*panel, 0)->line->ActiveSelf());
    EXPECT_FALSE(Row(*panel, 4)->line->ActiveSelf()) << "no separator under the last row";
}

TEST_F(ExchangeTest, EachOutcomeShowsItsShortageOrTheErrorWithItsCode) {
    ShopExchangePanel* panel = MakePanel(R"({"gold": 30})");
    ASSERT_NE(panel, nullptr);
    // Raises the multiplier to 3, which makes the first row cost exactly the 30 Gold in the
    // record.
    panel->OnModifyExchangeCount(+2);
    struct Case {
        size_t row;
        const char* shown;
        const char* sound;
    };
    const Case cases[] = {{1, "Exchange|No parts", "ui/sfx_warning"}, {2, "Exchange|No core", "ui/sfx_warning"},
                          {3, "Exchange|No stones", "ui/sfx_warning"}, {4, "Exchange|Error 8", "ui/sfx_error"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Cleared for each case, so a sound left by an earlier click cannot satisfy the check.
        shell->sounds.clear();
        Row(*panel, c.row)->OnClickExchange();
        Step(40);
        EXPECT_EQ(TakeMessage(), c.shown);
        EXPECT_NE(std::find(shell->sounds.begin(), shell->sounds.end(), c.sound), shell->sounds.end());
    }
    // Paid last, because it uses up all the Gold.
    Row(*panel, 0)->OnClickExchange();
    Step(2);
    EXPECT_EQ(TakeMessage(), "") << "a paid exchange shows nothing";
    EXPECT_EQ(Record().Gold(), 0);
    EXPECT_EQ(Record().Parts(), 3);
    EXPECT_TRUE(UserData::IsSaveQueued()) << "saved at the end of the frame";
    // The save is still queued after the steps above, so it is flushed by hand; Reloaded() would
    // otherwise drop the exchange along with the record.
    UserData::FlushQueuedSave();
    EXPECT_EQ(Reloaded().Parts(), 3);
    // Back to a multiplier of 1, so the row asks for 10 Gold while the record has 0.
    panel->OnModifyExchangeCount(-2);
    Row(*panel, 0)->OnClickExchange();
    EXPECT_EQ(TakeMessage(), "Exchange|No gold");
}

TEST_F(ExchangeTest, TheLifeOfferFollowsTheDaysExchangesAndKeepsTheLastEntryBeyondTheList) {
    // LifeExchangeCount is 5, 5, 10 and the first number is the index into it; 7 lies past the end
    // and takes the last entry, 10.
    const int cases[][2] = {{0, 5}, {1, 5}, {2, 10}, {7, 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c[0]);
        EXPECT_EQ(LifeExchangePanel::OfferedLife(c[0]), c[1]);
    }
    // The reset time is far ahead, so the count of 5 still holds and selects the last entry.
    UseRecord(R"({"lifeExchangedCount": 5, "nextLifeExchangeResetTime": 9000000000000})");
    ShopExchangePanel* panel = MakeWidget<ShopExchangePanel>("ShopExchangePanel");
    ASSERT_NE(panel, nullptr);
    LifeExchangePanel* life = panel->GetGameObject().GetComponentInChildren<LifeExchangePanel>(true);
    ASSERT_NE(life, nullptr);
    life->Refresh();
    EXPECT_EQ(life->lifeElement->Info().amount, 10);
    // 10 life at a LifeExchangePrice of 100 each makes 1000.
    EXPECT_EQ(life->priceElement->Info().amount, 1000);
}

}  // namespace
