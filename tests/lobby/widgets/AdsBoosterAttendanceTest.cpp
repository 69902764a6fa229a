/*
 * Checks three lobby widgets through their public calls: the panel that pays out ad rewards, the
 * booster button and the attendance day cell. Each test builds the widget by hand, loads a player
 * record, drives Set, Refresh or a click, then reads back toggles, labels and balances. The ad
 * tests also compare the lines collected by the services and UI objects, so they pin down both
 * what the player gains and which outside calls were made. The store type lives in a process-wide
 * singleton, so the ad tests choose it before calling Set.
 */
#include <gtest/gtest.h>

#include "WidgetFixture.h"
#include "lobby/widgets/AdsRewardPanel.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ShellClasses.h"

namespace widgettest {
namespace {

class AdsBoosterAttendanceTest : public WidgetTest {
protected:
    // Class registration follows the base set-up and precedes any panel, because MakeAdsPanel
    // describes its reward element in JSON that refers to components by class name.
    void SetUp() override {
        WidgetTest::SetUp();
        ShellClasses::Register();
    }
    // SetMonetization writes to a singleton that outlives the fixture; without this reset, the
    // store chosen by one test would still be in force in the next one run in the same process.
    void TearDown() override {
        GlobalPlatformManager::ResetForTests();
        WidgetTest::TearDown();
    }
    static void SetMonetization(bool on) {
        GlobalPlatformManager::Instance().store = on ? StoreType::GooglePlayStore : StoreType::None;
    }
    // Wires only what these tests read: the pass toggle and one rewardPanels entry. The entry
    // carries an element template, from which one element per reward can be made, hence Count() is
    // 2 for the two rewards below.
    AdsRewardPanel* MakeAdsPanel() {
        platform::GameObject* object = Object("Ads");
        auto* panel = object->AddComponent<AdsRewardPanel>();
        panel->toggleRewardPass = Toggle(*object, "Pass");
        auto* elements = Part<ElementPanel>(*object, "Rewards");
        elements->elementTemplate = platform::ObjectLayout::Json::parse(
            R"({"name": "Element", "components": [{"class": "RectTransform"}, {"class": "ElementComponent"}]})");
        panel->rewardPanels.emplace_back(elements);
        return panel;
    }
    // Gold 100 and Parts 5 are the amounts behind every balance checked below. In the recorded
    // reward line they appear as 1:100 and 3:5, type number first, then amount.
    const std::vector<ElementInfo> rewards = {{MasterElementType::Gold, 100}, {MasterElementType::Parts, 5}};
};

// For a pass owner the payment belongs to Set, not to the button. Gold goes from 0 to 100 during
// Set and must still be 100 after the click, which then raises only the OnAfterAds event.
TEST_F(AdsBoosterAttendanceTest, APassOwnerIsCreditedOnceAtSetAndItsButtonOnlyCloses) {
    SetMonetization(true);
    SetPlayer(R"({"isRewardPass": true, "gold": 0, "parts": 0})");
    AdsRewardPanel* panel = MakeAdsPanel();
    int closed = 0;
    // The callback writes to closed by reference, so closed is declared first: locals are
    // destroyed in reverse order, and the subscription goes before the counter it uses.
    platform::Subscription after = panel->OnAfterAds().Subscribe([&] { ++closed; });
    EXPECT_TRUE(panel->Set(rewards, "clear_reward"));
    EXPECT_TRUE(panel->toggleRewardPass->IsOn());
    EXPECT_EQ(panel->rewardPanels[0]->Count(), 2);
    EXPECT_EQ(Player().Gold(), 100);
    panel->OnClickGetAdReward();
    EXPECT_EQ(Player().Gold(), 100);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(services.lines.empty()) << "no ad for a pass owner";
}

TEST_F(AdsBoosterAttendanceTest, WithoutMonetizationOrRewardsThePanelHides) {
    SetMonetization(false);
    SetPlayer(R"({"isRewardPass": true, "gold": 0})");
    AdsRewardPanel* panel = MakeAdsPanel();
    // Payment and display are separate results of Set: with the store off it returns false and
    // hides the panel, yet the pass owner's gold still rises from 0 to 100.
    EXPECT_FALSE(panel->Set(rewards, "place"));
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Player().Gold(), 100) << "the pass still pays";

    SetMonetization(true);
    SetPlayer(R"({"gold": 0})");
    // An empty reward list gives the opposite pairing: Set returns true although the panel is
    // hidden. The return value therefore can't be used as a test for visibility.
    EXPECT_TRUE(panel->Set({}, "place"));
    EXPECT_FALSE(panel->IsShown());
    EXPECT_EQ(Player().Gold(), 0);
}

TEST_F(AdsBoosterAttendanceTest, AnAdCreditsOnItsFirstCompletionOnly) {
    SetMonetization(true);
    SetPlayer(R"({"gold": 0, "parts": 0})");
    AdsRewardPanel* panel = MakeAdsPanel();
    int closed = 0;
    platform::Subscription after = panel->OnAfterAds().Subscribe([&] { ++closed; });
    // Without the pass, Set only makes the offer; the gold stays at 0 until an ad completes.
    panel->Set(rewards, "clear_reward");
    EXPECT_EQ(Player().Gold(), 0);
    // Two completions for a single click check that the reward is tied to the offer, not to the
    // number of callbacks. Gold must end at 100 rather than 200, and OnAfterAds must fire once.
    services.adCompletions = 2;
    panel->OnClickGetAdReward();
    EXPECT_EQ(Player().Gold(), 100);
    EXPECT_EQ(Player().Parts(), 5);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(services.lines, (std::vector<std::string>{"ads AdsRewardPanel notice reward_double_ads_alert"}));
    EXPECT_EQ(ui->lines, (std::vector<std::string>{"reward ads_reward_received 1:100,3:5"}));

    // A new Set offers the ad again.
    services.adCompletions = 1;
    // The block on repeated payment lasts for one offer: this second Set lifts it, and the next
    // click brings the gold from 100 to 200.
    panel->Set(rewards, "clear_reward");
    panel->OnClickGetAdReward();
    EXPECT_EQ(Player().Gold(), 200);
}

TEST_F(AdsBoosterAttendanceTest, BoostersShowTicketsAndPricesAndPowerWaitsForSkills) {
    SetPlayer(R"({"boosterTickets": []})");
    // Each row holds a booster type, its formatted price and whether Refresh hides the whole
    // object. The player has no skills in the record, which is why the Power row expects a hidden
    // object.
    struct Case {
        MasterBoosterType type;
        const char* price;
        bool hidden;
    } cases[] = {{MasterBoosterType::Resource, "1,500", false}, {MasterBoosterType::Power, "2,500", true},
                 {MasterBoosterType::Drone, "0", false}};
    // A new booster is built for each case, so a label or active flag left by the previous type
    // can't satisfy the next check.
    for (const Case& c : cases) {
        auto* booster = Part<BoosterComponent>(*Object("Booster"), "Component");
        booster->boosterType = c.type;
        booster->textPrice = Part<platform::Text>(booster->GetGameObject(), "Price");
        booster->textTicket = Part<platform::Text>(booster->GetGameObject(), "Ticket");
        booster->toggleTicket = Toggle(booster->GetGameObject(), "HasTicket");
        booster->Refresh();
        // Price and ticket labels are compared for the hidden Power booster too, so Refresh has to
        // fill them whether or not it hides the object.
        EXPECT_EQ(TextOf(booster->textPrice.Get()), c.price);
        EXPECT_EQ(TextOf(booster->textTicket.Get()), "0");
        EXPECT_FALSE(On(booster->toggleTicket.Get()));
        EXPECT_EQ(booster->GetGameObject().ActiveSelf(), !c.hidden);
    }
    // The tickets are added before Refresh, which is the step that carries the count over to the
    // toggle: with 3 tickets it turns on, where the cases above with 0 left it off.
    Player().ModifyBoosterTicket(MasterBoosterType::Resource, 3);
    auto* booster = Part<BoosterComponent>(*Object("Booster"), "Component");
    booster->boosterType = MasterBoosterType::Resource;
    // This booster has no price or ticket label assigned, so Refresh also runs here with those
    // references unset.
    booster->toggleTicket = Toggle(booster->GetGameObject(), "HasTicket");
    booster->toggleActivated = Toggle(booster->GetGameObject(), "Activated");
    booster->Refresh();
    EXPECT_TRUE(On(booster->toggleTicket.Get()));
    BoosterComponent* selected = nullptr;
    // The event hands over the booster itself, which lets one listener serve several buttons and
    // tell them apart by pointer.
    platform::Subscription listening = booster->OnSelect().Subscribe([&](BoosterComponent* b) { selected = b; });
    booster->OnClickButton();
    EXPECT_EQ(selected, booster);
    booster->SetIsActivated(true);
    EXPECT_TRUE(booster->IsActivated());
}

TEST_F(AdsBoosterAttendanceTest, AttendanceDayFiveShowsItsFrameAndTheAnimationMarksItReceived) {
    auto* day = Part<AttendanceComponent>(*Object("Day"), "Cell");
    day->textDay = Part<platform::Text>(day->GetGameObject(), "Number");
    day->toggleDefault = Toggle(day->GetGameObject(), "Default");
    day->toggleDay5 = Toggle(day->GetGameObject(), "Day5");
    day->toggleDayLast = Toggle(day->GetGameObject(), "DayLast");
    day->toggleToday = Toggle(day->GetGameObject(), "Today");
    day->toggleReceived = Toggle(day->GetGameObject(), "Received");
    day->receiveAnimation = Part<ToggleUIComponent>(day->GetGameObject(), "Animation");
    // Day number, reward, frame type, then the today and received flags. The frame follows the
    // panel type: Day5 turns on its own toggle and leaves Default and DayLast off.
    day->Set(5, {MasterElementType::DStone, 50}, AttendanceComponent::PanelType::Day5, true, false);
    EXPECT_EQ(TextOf(day->textDay.Get()), "5");
    EXPECT_FALSE(On(day->toggleDefault.Get()));
    EXPECT_TRUE(On(day->toggleDay5.Get()));
    EXPECT_FALSE(On(day->toggleDayLast.Get()));
    EXPECT_TRUE(On(day->toggleToday.Get()));
    EXPECT_FALSE(On(day->toggleReceived.Get()));
    EXPECT_FALSE(day->receiveAnimation->Enabled());
    EXPECT_EQ(day->Element.amount, 50);
    // The received mark changes here without another Set: the toggle goes from off to on and the
    // animation component, disabled by Set, is enabled.
    day->PlayReceiveAnimation();
    EXPECT_TRUE(On(day->toggleReceived.Get()));
    EXPECT_TRUE(day->receiveAnimation->Enabled());
}

}  // namespace
}  // namespace widgettest
