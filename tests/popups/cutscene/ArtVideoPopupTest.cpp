/*
 * Drives the art popup and the video popup through simulated frames and checks when they can be
 * closed, how often they report closing and which achievements are reported. The helpers open a
 * popup, give it its content and count closings through a pointer to an int owned by the test, so
 * closing twice shows up as 2. The art tests run either with the animator's controller in place or
 * with it removed, which leaves the popup's timers to do the work. The video tests take their
 * timing from the length of the loaded clip.
 */
#include <string>

#include "popups/cutscene/ArtPopup.h"
#include "shell/pages/VideoPopup.h"
#include "popups/cutscene/StoryFixture.h"

namespace storytest {
namespace {

class ArtPopupTest : public StoryTest {
protected:
    // Opens the art popup; without events its animator is left without a controller.
    ArtPopup* OpenArt(bool withEvents, int* closed) {
        ArtPopup* popup = nullptr;
        // The callback writes to locals captured by reference, so it has to run before this method
        // returns. A popup that could not be made arrives as null and is returned as null, which
        // the tests check before using it.
        ui->OpenPopup<ArtPopup>([&](ArtPopup* made) {
            popup = made;
            if (made == nullptr) return;
            if (!withEvents && made->animator) made->animator->SetController(nullptr);
            made->Set("art_arrival");
            made->SubscribeClosed([closed] { ++*closed; });
        });
        Step();
        return popup;
    }
    bool ButtonShown(ArtPopup& popup) { return popup.button && popup.button->IsShown(); }
};

TEST_F(ArtPopupTest, TheOpeningAnimationShowsTheCloseButtonAndItsClosingAnimationCloses) {
    int closed = 0;
    ArtPopup* popup = OpenArt(true, &closed);
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->ArtId(), "art_arrival");
    EXPECT_FALSE(ButtonShown(*popup));
    // The waits add up: 18 frames here, then 12, then 30. The opening animation therefore has to
    // end between 0.5 s and 1 s after opening.
    Seconds(0.3f);
    EXPECT_FALSE(popup->IsAnimationFinished());
    EXPECT_TRUE(popup->BackKey());  // consumed, nothing happens
    Seconds(0.2f);
    EXPECT_EQ(popup->PopupForceCloseTime(), 0.0f);
    Seconds(0.5f);
    ASSERT_TRUE(popup->IsAnimationFinished());
    EXPECT_EQ(popup->ButtonForceOpenTime(), 0.0f);
    EXPECT_TRUE(popup->IsInteractable());
    Seconds(0.3f);
    EXPECT_TRUE(ButtonShown(*popup));

    EXPECT_TRUE(popup->BackKey());  // now the back key closes it
    EXPECT_FALSE(popup->IsInteractable());
    EXPECT_TRUE(popup->animator->GetBool("close"));
    EXPECT_FLOAT_EQ(popup->PopupForceCloseTime(), ArtPopup::kPopupForceCloseTime);
    EXPECT_EQ(shell->sounds.back(), popup->sfxCloseAnimation);
    Seconds(1.0f);  // the closing animation's end closes it long before the timer
    EXPECT_EQ(closed, 1);
}

TEST_F(ArtPopupTest, WithoutAnimationEventsTheTimersStandIn) {
    int closed = 0;
    ArtPopup* popup = OpenArt(false, &closed);
    ASSERT_NE(popup, nullptr);
    // 198 frames without the timer firing, then 18 more within which it must, so it is held to a
    // window of about 3.3 to 3.6 s.
    Seconds(3.3f);
    EXPECT_FALSE(popup->IsAnimationFinished());
    EXPECT_FALSE(popup->IsInteractable());
    EXPECT_TRUE(popup->BackKey());
    EXPECT_EQ(popup->PopupForceCloseTime(), 0.0f);  // the early back key did nothing
    Seconds(0.3f);
    ASSERT_TRUE(popup->IsAnimationFinished());
    EXPECT_TRUE(popup->IsInteractable());

    popup->OnClickClose();
    // With no closing animation, only the forced close can end the popup: not within 168 frames of
    // the click, but within 198.
    Seconds(2.8f);
    EXPECT_EQ(closed, 0);
    Seconds(0.5f);
    EXPECT_EQ(closed, 1);
}

// An opening animation that ends before the popup's own show has ended keeps the popup usable.
TEST_F(ArtPopupTest, AnAnimationEndedBeforeTheShowKeepsThePopupInteractable) {
    int closed = 0;
    ArtPopup* popup = OpenArt(false, &closed);
    ASSERT_NE(popup, nullptr);
    popup->OnAnimationFinished();
    Seconds(1.0f);
    EXPECT_TRUE(popup->IsInteractable());
    EXPECT_TRUE(popup->BackKey());
    Seconds(3.5f);
    EXPECT_EQ(closed, 1);
}

class VideoPopupTest : public StoryTest {
protected:
    VideoPopup* OpenVideo(const std::string& name, int* closed) {
        return Open<VideoPopup>([name, closed](VideoPopup* made) {
            made->Set(name);
            made->SubscribeClosed([closed] { ++*closed; });
        });
    }
};

TEST_F(VideoPopupTest, TheCloseButtonAndTheClipsEndInOneFrameCloseOnceAndReportTheEndingOnce) {
    int closed = 0;
    VideoPopup* popup = OpenVideo(VideoPopup::kEndingVideo, &closed);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->videoPlayer->Clip());
    ASSERT_TRUE(popup->videoPlayer->IsPlaying());
    // The loop stops once one more frame would reach the end, which for a clip of 2 s is at about
    // 1.983 s. The click and the clip's own end then fall into the same Step.
    const double length = popup->videoPlayer->Clip()->length;
    while (popup->videoPlayer->Time() + 1.0 / 60 < length) Step();
    popup->OnClickClose();
    Step();  // the clip ends in this frame too
    EXPECT_TRUE(popup->IsClosed());
    // Forty more frames give a second closing or a second report time to show up in the counts.
    Step(40);
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(unlocked, std::vector<AchievementType>{AchievementType::ac_ending});
}

TEST_F(VideoPopupTest, OnlyTheEndingVideoReportsAnAchievementWhenItEnds) {
    for (const char* name : {"video_intro", VideoPopup::kEndingVideo}) {
        SCOPED_TRACE(name);
        // The list belongs to the fixture and lives through both rounds, so the count of each
        // video has to start from empty.
        unlocked.clear();
        int closed = 0;
        VideoPopup* popup = OpenVideo(name, &closed);
        ASSERT_NE(popup, nullptr);
        Seconds(static_cast<float>(popup->videoPlayer->Clip()->length) + 1.0f);
        EXPECT_EQ(closed, 1);
        EXPECT_EQ(unlocked.size(), std::string(name) == VideoPopup::kEndingVideo ? 1u : 0u);
    }
}

TEST_F(VideoPopupTest, TheBackKeyPassesOnOnTheDesktopAndClosesOnAPhone) {
    for (const bool phone : {false, true}) {
        SCOPED_TRACE(phone);
        GlobalPlatformManager::Instance().mobileDevice = phone;
        int closed = 0;
        VideoPopup* popup = OpenVideo("video_intro", &closed);
        ASSERT_NE(popup, nullptr);
        // The return value tells whether the key was consumed: on a phone it is true and the popup
        // closes, on the desktop it is false and the popup stays open.
        EXPECT_EQ(popup->BackKey(), phone);
        EXPECT_EQ(popup->IsClosed(), phone);
        Step(40);
        EXPECT_EQ(closed, phone ? 1 : 0);
        if (!phone) popup->OnClickClose();
        // Lets the desktop popup close while the closed counter of this round still exists and
        // before another video opens.
        Step(40);
    }
}

}  // namespace
}  // namespace storytest
