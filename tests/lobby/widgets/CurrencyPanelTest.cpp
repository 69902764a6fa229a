/*
 * Covers three widgets that show a player's saved values: the currency bar, the summary of a save
 * and the save slot button. The bar shortens large amounts and picks a life indicator by platform
 * and life type, while the summary prints amounts in full. Player records are loaded from JSON,
 * and the widgets are then refreshed or set and their labels read back. The mobile flag sits in a
 * shared singleton, so it is reset after each test.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "lobby/widgets/CurrencyPanel.h"
#include "masterdata/GlobalPlatformManager.h"

namespace widgettest {
namespace {

class CurrencyPanelTest : public WidgetTest {
protected:
    // One test turns on mobileDevice in the singleton. Resetting it here keeps that test from
    // changing which indicators the others see.
    void TearDown() override {
        GlobalPlatformManager::ResetForTests();
        WidgetTest::TearDown();
    }
    CurrencyPanel* MakePanel() {
        platform::GameObject* object = Object("Currency");
        auto* panel = object->AddComponent<CurrencyPanel>();
        panel->textGold = Part<platform::Text>(*object, "Gold");
        panel->textParts = Part<platform::Text>(*object, "Parts");
        panel->textCore = Part<platform::Text>(*object, "Core");
        // Both indicators are of the same class and differ by elementType. Only the second is
        // assigned one here; the first keeps its default.
        panel->lifeIndicator = Part<LifeIndicator>(*object, "Life");
        panel->hyperCellIndicator = Part<LifeIndicator>(*object, "HyperCell");
        panel->hyperCellIndicator->elementType = MasterElementType::HyperCell;
        return panel;
    }
};

// The limit itself is still printed exactly, and one more switches to the limit followed by a plus
// sign: 99,999 parts read 99,999, while 100,000 read 99,999+. Gold has a higher limit of
// 9,999,999.
TEST_F(CurrencyPanelTest, LabelsAreCappedAtWhatTheyCanShow) {
    struct Case {
        int gold, parts, core;
        const char *goldText, *partsText, *coreText;
    } cases[] = {
        {9'999'999, 99'999, 99'999, "9,999,999", "99,999", "99,999"},
        {10'000'000, 100'000, 100'000, "9,999,999+", "99,999+", "99,999+"},
        {0, 1'234, 5, "0", "1,234", "5"},
    };
    // One panel serves all cases, so each Refresh must replace the earlier text: the last row
    // takes the gold label from 9,999,999+ back to 0.
    CurrencyPanel* panel = MakePanel();
    for (const Case& c : cases) {
        SetPlayer(R"({"gold": )" + std::to_string(c.gold) + R"(, "parts": )" + std::to_string(c.parts) +
                  R"(, "core": )" + std::to_string(c.core) + "}");
        panel->Refresh();
        EXPECT_EQ(TextOf(panel->textGold.Get()), c.goldText);
        EXPECT_EQ(TextOf(panel->textParts.Get()), c.partsText);
        EXPECT_EQ(TextOf(panel->textCore.Get()), c.coreText);
    }
}

TEST_F(CurrencyPanelTest, TheIndicatorFollowsTheLifeTypeOnlyWhereTheBuildIsMobile) {
    CurrencyPanel* panel = MakePanel();
    // The mobile flag has not been set yet, so even an explicit life type leaves both indicators
    // hidden.
    panel->Set(CurrencyPanel::LifeType::HyperCell);
    EXPECT_FALSE(Shown(panel->lifeIndicator.Get()));
    EXPECT_FALSE(Shown(panel->hyperCellIndicator.Get()));

    GlobalPlatformManager::Instance().mobileDevice = true;
    // Set is called again after the flag changes, and the checks then expect exactly one
    // indicator, the one matching the requested type.
    panel->Set(CurrencyPanel::LifeType::HyperCell);
    EXPECT_FALSE(Shown(panel->lifeIndicator.Get()));
    EXPECT_TRUE(Shown(panel->hyperCellIndicator.Get()));
    panel->Set(CurrencyPanel::LifeType::Life);
    EXPECT_TRUE(Shown(panel->lifeIndicator.Get()));
    EXPECT_FALSE(Shown(panel->hyperCellIndicator.Get()));

    // The general shop click records shop 1 and the HyperCell request records shop 3. Once the
    // shop page is open, a further click adds no line, which is why three clicks leave two
    // entries.
    panel->OnClickCurrencyShop();
    panel->OnClickShop(LobbyWidgetServices::ShopType::HyperCell);
    services.shopPageOpen = true;
    panel->OnClickCurrencyShop();
    EXPECT_EQ(services.lines, (std::vector<std::string>{"shop 1", "shop 3"}));
}

TEST_F(CurrencyPanelTest, ASaveSummaryShowsItsRecordAsRecorded) {
    // The timestamp is in Unix milliseconds. The expected text is UTC with the month first and the
    // time cut to minutes, so the remaining 5.678 seconds disappear.
    SetPlayer(R"({"timestamp": 1704164645678, "level": 12, "isPremiumPass": true, "life": 3, "gold": 1234567,
                  "parts": 100000, "core": 7})");
    auto* summary = Object("Summary")->AddComponent<DataDisplayComponent>();
    summary->timeText = Part<platform::Text>(summary->GetGameObject(), "Time");
    summary->levelText = Part<platform::Text>(summary->GetGameObject(), "Level");
    summary->togglePremium = Toggle(summary->GetGameObject(), "Premium");
    summary->goldText = Part<platform::Text>(summary->GetGameObject(), "Gold");
    summary->partsText = Part<platform::Text>(summary->GetGameObject(), "Parts");
    // The summary takes the record as an argument and prefixes amounts with x. Its 100,000 parts
    // are shown in full, where the currency bar would print 99,999+.
    summary->Set(Player());
    EXPECT_EQ(TextOf(summary->timeText.Get()), "01/02/2024 03:04");
    EXPECT_EQ(TextOf(summary->levelText.Get()), "12");
    EXPECT_TRUE(On(summary->togglePremium.Get()));
    EXPECT_EQ(TextOf(summary->goldText.Get()), "x1,234,567");
    EXPECT_EQ(TextOf(summary->partsText.Get()), "x100,000") << "no caps on a summary";
}

TEST_F(CurrencyPanelTest, SaveSlotsShowTheirChapterAndTheRemoveModeOnlyWhenFilled) {
    auto* slot = Part<DataSlotComponent>(*Object("Slot"), "Component");
    slot->toggleEmpty = Toggle(slot->GetGameObject(), "Empty");
    slot->toggleRemove = Toggle(slot->GetGameObject(), "Remove");
    slot->textDate = Part<platform::Text>(slot->GetGameObject(), "Date");
    // The localized text component sits on the same object as the plain text it writes to.
    slot->textProgress =
        Part<platform::Text>(slot->GetGameObject(), "Progress")->GetGameObject().AddComponent<LocalizationText>();
    // A null record is how a slot is told that it is empty.
    slot->Set(nullptr);
    EXPECT_TRUE(slot->IsEmpty);
    EXPECT_TRUE(On(slot->toggleEmpty.Get()));
    // Remove mode is refused on an empty slot: the toggle stays off even though true was passed.
    slot->SetRemoveMode(true);
    EXPECT_FALSE(On(slot->toggleRemove.Get()));

    SetPlayer(R"({"timestamp": 1704164645678})");
    EXPECT_EQ(DataSlotComponent::ChapterOf(Player()), 1) << "every planet locked";
    // Chapter 3 is expected although n02 has no entry, so the unlocked planets need not be
    // consecutive. The earlier record, with no planets at all, falls back to chapter 1.
    SetPlayer(R"({"timestamp": 1704164645678, "planetInfos": [{"id": "n01", "ul": true}, {"id": "n03", "ul": true},
                                                              {"id": "s01", "ul": true}]})");
    EXPECT_EQ(DataSlotComponent::ChapterOf(Player()), 3);
    slot->Set(&Player());
    EXPECT_FALSE(slot->IsEmpty);
    EXPECT_EQ(TextOf(slot->textDate.Get()), "01/02/2024");
    // Asked again now that the slot holds a record, the same call turns the toggle on.
    slot->SetRemoveMode(true);
    EXPECT_TRUE(On(slot->toggleRemove.Get()));

    DataSlotComponent* selected = nullptr;
    platform::Subscription listening = slot->OnRemove().Subscribe([&](DataSlotComponent* s) { selected = s; });
    slot->OnClickRemove();
    EXPECT_EQ(selected, slot);
}

}  // namespace
}  // namespace widgettest
