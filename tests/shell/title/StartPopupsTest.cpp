// The message, age notice and video popups the start of play opens.
#include <gtest/gtest.h>

#include "TitleFixture.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/pages/AgeTipsPopup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/VideoPopup.h"

namespace titletest {
namespace {

class CountingGameService final : public IGameService {
public:
    explicit CountingGameService(std::vector<AchievementType>& unlocked) : unlocked_(unlocked) {}
    std::string GameServiceUserId() override { return {}; }
    bool IsGameServiceLogined() override { return false; }
    void LoadFromCloud(EndCallback onEnd, bool) override { onEnd("please_login_first"); }
    void SaveIfLatest(bool, EndCallback onEnd) override { onEnd("please_login_first"); }
    void UnlockAchievement(AchievementType type) override { unlocked_.push_back(type); }
    void UpdateAchievements() override {}

private:
    std::vector<AchievementType>& unlocked_;
};

class StartPopupsTest : public TitleTest {
protected:
    void SetUp() override {
        TitleTest::SetUp();
        OpenTitle();
    }
    template <class T> T* Open(std::function<void(T*)> set = {}) {
        Ui()->OpenPopup<T>(std::move(set));
        Frames(30);
        return Ui()->GetOpenedPopup<T>();
    }
};

// The button and the back key both confirm, once, and close the message.
TEST_F(StartPopupsTest, AMessageConfirmsOnceByItsButtonOrTheBackKey) {
    for (const bool backKey : {false, true}) {
        SCOPED_TRACE(backKey ? "back key" : "button");
        int confirmed = 0;
        int closed = 0;
        platform::Subscription confirm;
        CommonPopup* popup = Open<CommonPopup>([&](CommonPopup* made) {
            made->Set("title", "message");
            confirm = made->OnConfirm().Subscribe([&](CommonPopup*) { ++confirmed; });
            made->SubscribeClosed([&] { ++closed; });
        });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->textConfirm->GetText(), Localization::Get("confirm"));
        if (backKey) {
            PressKey(platform::KeyCode::Escape);
        } else {
            Click(popup->buttonConfirm->GetGameObject());
        }
        popup->OnClickConfirm();  // a second press while it closes
        Frames(30);
        EXPECT_EQ(confirmed, 1);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(Ui()->GetOpenedPopup<CommonPopup>(), nullptr);
    }
}

TEST_F(StartPopupsTest, TheAgeNoticeShowsItsVariantAndSwallowsTheBackKey) {
    for (const int type : {1, 2}) {
        SCOPED_TRACE(type);
        AgeTipsPopup* popup = Open<AgeTipsPopup>([type](AgeTipsPopup* made) { made->Set(type); });
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->root1->ActiveSelf(), type == 1);
        EXPECT_EQ(popup->root2->ActiveSelf(), type == 2);
        PressKey(platform::KeyCode::Escape);
        Frames(30);
        EXPECT_EQ(Ui()->GetOpenedPopup<AgeTipsPopup>(), popup);
        EXPECT_EQ(Ui()->GetOpenedPopup<CommonPopup>(), nullptr);  // the title's quit question did not open either
        Ui()->SetInteractable(false);
        EXPECT_TRUE(popup->BackKey());  // also while it takes no input
        Ui()->SetInteractable(true);
        Click(popup->buttonOK->GetGameObject());
        Frames(30);
        EXPECT_EQ(Ui()->GetOpenedPopup<AgeTipsPopup>(), nullptr);
    }
}

// The video closes itself at the end of its clip, once, also when its button is pressed at that moment;
// on the desktop the back key passes it by.
TEST_F(StartPopupsTest, TheVideoClosesOnceAtTheEndOfItsClip) {
    std::vector<AchievementType> unlocked;
    PlayerDataServices::SetGameService(std::make_unique<CountingGameService>(unlocked));
    int closed = 0;
    VideoPopup* popup = Open<VideoPopup>([&](VideoPopup* made) {
        made->Set(TitlePage::kIntroVideo);
        made->SubscribeClosed([&] { ++closed; });
    });
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->videoPlayer->Clip());
    EXPECT_FLOAT_EQ(popup->videoPlayer->Clip()->length, 3.0f);
    EXPECT_TRUE(popup->videoPlayer->IsPlaying());
    EXPECT_EQ(popup->videoPlayer->targetImage->GetSprite()->Name(), "Videos/video_intro");
    EXPECT_FALSE(popup->BackKey());
    while (popup->videoPlayer->Time() + 1.5 / 60 < 3.0) Frame();
    EXPECT_FALSE(popup->IsClosed());
    popup->OnClickClose();  // pressed as the clip ends
    Frames(40);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(unlocked.empty());  // the intro is not the ending
}

// A clip that cannot be loaded would never end: the popup closes at once. The ending video reports its
// achievement once, at its end.
TEST_F(StartPopupsTest, TheEndingVideoReportsItsAchievementAndAMissingClipClosesAtOnce) {
    std::vector<AchievementType> unlocked;
    PlayerDataServices::SetGameService(std::make_unique<CountingGameService>(unlocked));
    platform::LogCapture log;
    int closed = 0;
    Ui()->OpenPopup<VideoPopup>([&](VideoPopup* made) {
        made->Set("video_missing");
        made->SubscribeClosed([&] { ++closed; });
    });
    Frames(60);
    EXPECT_EQ(closed, 1);
    EXPECT_TRUE(unlocked.empty());
    EXPECT_TRUE(log.Contains("[Resource] Failed to load resource(Videos/video_missing)."));

    Ui()->OpenPopup<VideoPopup>([&](VideoPopup* made) {
        made->Set(VideoPopup::kEndingVideo);
        made->SubscribeClosed([&] { ++closed; });
    });
    Frames(60 * 5);
    EXPECT_EQ(closed, 2);
    EXPECT_EQ(unlocked, std::vector<AchievementType>{AchievementType::ac_ending});
}

}  // namespace
}  // namespace titletest
