// The reward popup and the reward popup with the watch-an-ad offer.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "PopupFixture.h"
#include "lobby/widgets/AdsRewardPanel.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "masterdata/GlobalPlatformManager.h"
#include "playerdata/PlayerDataServices.h"
#include "popups/RewardAdsPopup.h"
#include "shell/ShellPlayerDataUi.h"
#include "shell/pages/RewardPopup.h"

namespace popuptest {
namespace {

// Every ad is watched to its end at once.
class WatchedAds final : public ILobbyWidgetServices {
public:
    int ads = 0;
    bool IsShopPageOpen() override { return false; }
    void OpenShopPopup(ShopType) override {}
    void OpenMembershipPopup(const std::string&) override {}
    void OpenPackagePopup(const std::string&) override {}
    void OpenGuidePopup(const std::string&, bool) override {}
    void OpenWebViewPopup(const std::string&) override {}
    void OpenLink(const std::string&) override {}
    bool CheckLeaderBoardServiceAvailable() override { return false; }
    void OpenStageRanking(MasterDifficultyType, MasterGameModeType, const MasterStage&) override {}
    void OpenRenovationInfo(MasterElementType, const std::string&) override {}
    // The reward callback runs inside the call, before it returns, so a test sees the bonus
    // granted without waiting for an ad. The last callback is ignored and true is returned each
    // time.
    bool ShowAds(const std::string&, const std::string&, const std::string&, int, std::function<void()> onReward,
                 std::function<void()>) override {
        ++ads;
        if (onReward) onReward();
        return true;
    }
};

// Adds the services the ad offer depends on: a store, an ad player and the player data's UI. They
// are process-wide, so TearDown takes each one back before the base clears its own state.
class RewardDialogsTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        GlobalPlatformManager::ResetForTests();
        GlobalPlatformManager::Instance().store = StoreType::GooglePlayStore;  // ads exist
        LobbyWidgetServices::Install(&ads);
        PlayerDataServices::SetUi(std::make_unique<ShellPlayerDataUi>());
    }
    void TearDown() override {
        // The installed pointer refers to a member of this fixture, so it has to be withdrawn
        // before the fixture is destroyed.
        LobbyWidgetServices::Install(nullptr);
        PlayerDataServices::Reset();
        GlobalPlatformManager::ResetForTests();
        PopupTest::TearDown();
    }
    // The rewards are captured by value, so the start callback does not depend on the caller's
    // list.
    RewardAdsPopup* OpenAds(const std::vector<ElementInfo>& rewards) {
        return Open<RewardAdsPopup>([rewards](RewardAdsPopup* p) { p->Set("Received", rewards, "box"); });
    }

    WatchedAds ads;
};

TEST_F(RewardDialogsTest, OnlyRewardsThatMayBeDoubledBringTheAdOffer) {
    struct Case {
        const char* name;
        std::vector<ElementInfo> rewards;
        bool offered;
    };
    // One reward that may be doubled is enough: 20 gold brings the offer even beside experience,
    // while experience alone or an amount of 0 does not.
    const Case cases[] = {
        {"experience only", {ElementInfo(MasterElementType::Exp, 50)}, false},
        {"gold beside experience", {ElementInfo(MasterElementType::Exp, 50), ElementInfo(MasterElementType::Gold, 20)}, true},
        {"no gold at all", {ElementInfo(MasterElementType::Gold, 0)}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RewardAdsPopup* popup = OpenAds(c.rewards);
        ASSERT_NE(popup, nullptr);
        ASSERT_NE(popup->adsRewardPanel.Get(), nullptr);
        EXPECT_EQ(popup->adsRewardPanel->IsShown(), c.offered);
        // Each row must look at a popup of its own, so the last one is closed without waiting for
        // a back key.
        ui->CloseAllPopups(true);
        Step(2);
    }
}

// After the ad the offer's popup goes by itself and the bonus's own reward popup stays.
TEST_F(RewardDialogsTest, TheAdClosesTheOfferOnceAndTheBonusPopupStays) {
    RewardAdsPopup* popup = OpenAds({ElementInfo(MasterElementType::Gold, 20)});
    ASSERT_NE(popup, nullptr);
    // Filling an open popup a second time must not subscribe to the panel again. With two
    // subscribers the close after the ad would run twice, hence the count of 1 below.
    popup->Set("Received", {ElementInfo(MasterElementType::Gold, 20)}, "box");  // filled again
    EXPECT_EQ(popup->adsRewardPanel->OnAfterAds().Count(), 1u);
    popup->adsRewardPanel->OnClickGetAdReward();
    // The ad has already ended inside the click; the frames are for the offer to hide and the
    // bonus popup to show.
    Step(30);
    EXPECT_EQ(ads.ads, 1);
    EXPECT_EQ(ui->GetOpenedPopup<RewardAdsPopup>(), nullptr);
    RewardPopup* bonus = ui->GetOpenedPopup<RewardPopup>();
    ASSERT_NE(bonus, nullptr);
    EXPECT_EQ(bonus->Message(), LocalizedText("ads_reward_received"));  // player data's text
    ASSERT_EQ(bonus->Elements().size(), 1u);
    // The bonus equals the gold on offer, 20, and not the doubled total of 40.
    EXPECT_EQ(bonus->Elements()[0].amount, 20);
}

TEST_F(RewardDialogsTest, BothRewardPopupsRedrawTheHeaderWhenTheyClose) {
    // The redraw needs an open header page to be handed to the callback, so a stand-alone popup
    // would count nothing.
    OpenPage<FakeHeaderPage>();
    int drawn = 0;
    HeaderPage::SetRefresh([&drawn](UIPage&) { ++drawn; });
    RewardPopup* reward = Open<RewardPopup>([](RewardPopup* p) { p->Set("Received", ElementInfo(MasterElementType::Gold, 5)); });
    ASSERT_NE(reward, nullptr);
    // The first popup is closed by the back key and the second by its button, so both ways out are
    // seen to redraw.
    PressBack();
    Step(20);
    EXPECT_EQ(drawn, 1);
    RewardAdsPopup* offer = OpenAds({ElementInfo(MasterElementType::Exp, 5)});
    ASSERT_NE(offer, nullptr);
    offer->OnClickClose();
    Step(20);
    // The counter runs on across both popups: one redraw for each close makes 2.
    EXPECT_EQ(drawn, 2);
}

}  // namespace
}  // namespace popuptest
