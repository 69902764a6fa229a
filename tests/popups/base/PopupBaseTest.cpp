// The conduct every popup shares: the back key, pages, answers that open popups, separate instances.
#include <gtest/gtest.h>

#include "PopupFixture.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/pages/AgeTipsPopup.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/MultiPagePopup.h"
#include "shell/pages/RewardPopup.h"

namespace popuptest {
namespace {

// A popup of two pages, as a template would give it.
class TwoPagePopup : public MultiPagePopup {
public:
    // The template path in SetUp and the component's "class" in the layout both rest on this
    // string, so a rename has to touch the layout too.
    static constexpr const char* kClassName = "TwoPagePopup";
    const char* ClassName() const override { return kClassName; }
};

// The component finds its overlay, pages and dots by the child names listed here. Pages and dots
// pair up by position, so both lists must keep the same order and length.
const char* kTwoPageLayout = R"({
  "name": "TwoPagePopup",
  "components": [{"class": "RectTransform"}, {"class": "Canvas"}, {"class": "CanvasGroup"},
    {"class": "TwoPagePopup", "layerType": "POPUP", "overlay": "Overlay",
     "pages": ["Page1", "Page2"], "dots": ["Dot1", "Dot2"]}],
  "children": [
    {"name": "Overlay", "components": [{"class": "RectTransform"}, {"class": "UITransition"}]},
    {"name": "Page1", "components": [{"class": "RectTransform"}]},
    {"name": "Page2", "components": [{"class": "RectTransform"}]},
    {"name": "Dot1", "components": [{"class": "RectTransform"}, {"class": "ToggleUIComponent"}]},
    {"name": "Dot2", "components": [{"class": "RectTransform"}, {"class": "ToggleUIComponent"}]}]
})";

class PopupBaseTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        // The base SetUp clears the templates and installs the bundled layouts, so this popup has
        // to be added after it.
        UiLayouts::RegisterElement<TwoPagePopup>();
        const auto layout = platform::ObjectLayout::Json::parse(kTwoPageLayout);
        // The builder runs when a popup is opened, long after SetUp has returned, so it keeps its
        // own copy of the parsed layout.
        platform::Templates::Register(platform::Templates::UiPath("Popup", TwoPagePopup::kClassName),
                                      [layout](platform::GameObject& root) { platform::ObjectLayout::Fill(layout, root); });
    }
};

// What each popup does with the back key, while it takes input and while it does not.
TEST_F(PopupBaseTest, TheBackKeyIsAnsweredByEachPopupKindOrPassedBelow) {
    struct Case {
        const char* name;
        // The counter is passed by reference so that handlers subscribed in the start callback can
        // raise it later, when the key arrives.
        std::function<UIPopup*(PopupBaseTest&, int& answers)> open;
        bool closes;         // the back key closes it (after its answer, if any)
        bool answers;        // confirm or cancel was raised
        bool takesKey;       // nothing below hears the key while it takes input
        bool takesKeyAsleep; // the same while it takes no input
    };
    const Case cases[] = {
        {"message confirms",
         [](PopupBaseTest& t, int& answers) -> UIPopup* {
             return t.Open<CommonPopup>([&answers](CommonPopup* p) {
                 p->Set("t", "m");
                 Keep(p->OnConfirm().Subscribe([&answers](CommonPopup*) { ++answers; }));
             });
         },
         true, true, true, false},
        {"question cancels",
         [](PopupBaseTest& t, int& answers) -> UIPopup* {
             return t.Open<Common2Popup>([&answers](Common2Popup* p) {
                 p->Set("t", "m");
                 Keep(p->OnCancel().Subscribe([&answers](Common2Popup*) { ++answers; }));
                 // A confirm adds 100, so a question that answers the wrong way shows up as 100,
                 // or as 101 if both handlers ran, and not as the expected 1.
                 Keep(p->OnConfirm().Subscribe([&answers](Common2Popup*) { answers += 100; }));
             });
         },
         true, true, true, false},
        {"reward closes",
         [](PopupBaseTest& t, int&) -> UIPopup* { return t.Open<RewardPopup>([](RewardPopup* p) { p->Set("m"); }); },
         true, false, true, false},
        {"age notice swallows",
         [](PopupBaseTest& t, int&) -> UIPopup* { return t.Open<AgeTipsPopup>([](AgeTipsPopup* p) { p->Set(1); }); },
         false, false, true, true},
        {"pages pass it on",
         [](PopupBaseTest& t, int&) -> UIPopup* { return t.Open<TwoPagePopup>(); },
         false, false, false, false},
    };
    for (const Case& c : cases) {
        // Each kind runs twice on the same fixture, so five cases make ten rounds, and every round
        // has to leave the stack as it found it.
        for (const bool asleep : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (asleep ? ", not interactable" : ""));
            BelowPage* below = OpenPage<BelowPage>();
            ASSERT_NE(below, nullptr);
            // Starting from zero keeps keys heard in an earlier round out of this one, even if the
            // same page comes back.
            below->backKeys = 0;
            int answers = 0;
            UIPopup* popup = c.open(*this, answers);
            ASSERT_NE(popup, nullptr);
            // Closing destroys the popup, and the raw pointer would then dangle. The Ref reads
            // null instead, which is how the close is detected below.
            const platform::Ref<UIPopup> kept = popup;
            // Input is taken away only once the show has finished, so the round tests the popup's
            // own state and not the manager's transition.
            if (asleep) popup->SetInteractable(false);
            PressBack();
            // The hide needs several frames before the popup is destroyed; checking right after
            // the key would still find it alive.
            Step(20);
            const bool takes = asleep ? c.takesKeyAsleep : c.takesKey;
            // The page below takes whatever key reaches it, so its count is 0 when the popup kept
            // the key and 1 when it was passed on.
            EXPECT_EQ(below->backKeys, takes ? 0 : 1);
            // A popup that takes no input must neither answer nor close, whatever its row says for
            // the waking round.
            EXPECT_EQ(answers, !asleep && c.answers ? 1 : 0);
            EXPECT_EQ(kept.Get() == nullptr, !asleep && c.closes);
            // Sleeping popups, the age notice and the pages are still open here and would hear the
            // next round's key.
            ui->CloseAllPopups(true);
            Step(2);
        }
    }
}

TEST_F(PopupBaseTest, TheManagerIgnoresTheBackKeyWhileAPopupIsInItsTransition) {
    BelowPage* below = OpenPage<BelowPage>();
    int answers = 0;
    // The fixture's Open would step 20 frames and finish the show, so the popup is opened directly
    // on the manager.
    ui->OpenPopup<Common2Popup>([&answers](Common2Popup* p) {
        p->Set("t", "m");
        Keep(p->OnCancel().Subscribe([&answers](Common2Popup*) { ++answers; }));
    });
    Step(3);  // made, its show running
    ASSERT_TRUE(ui->IsTransitioning());
    PressBack();
    EXPECT_EQ(answers, 0);
    // The key is dropped altogether: it is not handed down to the page just because the popup
    // cannot answer yet.
    EXPECT_EQ(below->backKeys, 0);
}

TEST_F(PopupBaseTest, PagesWrapBothWaysWithTheShownPagesDotAloneOn) {
    TwoPagePopup* popup = Open<TwoPagePopup>();
    ASSERT_NE(popup, nullptr);
    ASSERT_EQ(popup->pages.size(), 2u);
    // Two characters per page: P or - for the page, then o or . for its dot. "Po-." means the
    // first page is active with its dot on, and the second has both off.
    const auto shown = [popup] {
        std::string state;
        for (size_t i = 0; i < 2; ++i) {
            state += popup->pages[i]->ActiveSelf() ? 'P' : '-';
            state += popup->dots[i]->IsOn() ? 'o' : '.';
        }
        return state;
    };
    EXPECT_EQ(shown(), "Po-.");  // the first page as it opens
    // Going back from index 0 wraps to the last page, index 1.
    popup->OnClickPrevious();
    EXPECT_EQ(popup->PageIndex(), 1);
    EXPECT_EQ(shown(), "-.Po");
    popup->OnClickNext();
    EXPECT_EQ(shown(), "Po-.");
    // Two steps forward over two pages go 0, 1, 0, so the index must come back to 0 and never
    // reach 2.
    popup->OnClickNext();
    popup->OnClickNext();
    EXPECT_EQ(popup->PageIndex(), 0);
}

// The confirm handler runs while the question is still open, so the popup it opens stays above.
TEST_F(PopupBaseTest, AConfirmThatOpensAPopupLeavesItAboveOnceTheQuestionHasGone) {
    Common2Popup* question = Open<Common2Popup>([this](Common2Popup* p) {
        p->Set("t", "m");
        Keep(p->OnConfirm().Subscribe([this](Common2Popup* answered) {
                // If the question were closed before its handlers ran, this lookup would no longer
                // return it.
                EXPECT_EQ(ui->GetOpenedPopup<Common2Popup>(), answered);
                ui->OpenPopup<RewardPopup>([](RewardPopup* reward) { reward->Set("done"); });
            }));
    });
    ASSERT_NE(question, nullptr);
    question->OnClickConfirm();
    // Enough frames for the question's hide and the reward's show. The question pointer must not
    // be used after this.
    Step(30);
    EXPECT_EQ(ui->GetOpenedPopup<Common2Popup>(), nullptr);
    RewardPopup* reward = ui->GetOpenedPopup<RewardPopup>();
    ASSERT_NE(reward, nullptr);
    EXPECT_TRUE(reward->IsShown());
    EXPECT_EQ(reward->Message(), "done");
}

TEST_F(PopupBaseTest, TwoOpeningsOfOneClassAreTwoPopupsWithTheirOwnSubscribers) {
    int first = 0;
    int second = 0;
    CommonPopup* a = Open<CommonPopup>([&first](CommonPopup* p) {
        Keep(p->OnConfirm().Subscribe([&first](CommonPopup*) { ++first; }));
    });
    CommonPopup* b = Open<CommonPopup>([&second](CommonPopup* p) {
        Keep(p->OnConfirm().Subscribe([&second](CommonPopup*) { ++second; }));
    });
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_NE(a, b);
    // Only the later popup is confirmed, so a subscriber list shared by the class would raise the
    // first counter as well.
    b->OnClickConfirm();
    Step(20);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
    // Closing the upper popup uncovers the earlier one, which is still open and unanswered.
    EXPECT_EQ(ui->GetOpenedPopup<CommonPopup>(), a);
}

// The backdrop starts with the popup; the body's transition is hosted on the main object.
TEST_F(PopupBaseTest, TheBackdropShowsAndHidesWithThePopup) {
    RewardPopup* popup = Open<RewardPopup>([](RewardPopup* p) { p->Set("m"); });
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->overlay.Get(), nullptr);
    // A Ref to the overlay itself lets the checks after the close do without the popup pointer.
    const platform::Ref<OrvAsset::UITransitionComponent> overlay = popup->overlay.Get();
    EXPECT_TRUE(overlay->IsShown());
    popup->OnClickClose();
    // One step, where other tests take 20: the overlay must have begun to hide at once, while its
    // object still exists to be asked.
    Step(1);
    EXPECT_TRUE(overlay->IsHiding() || !overlay->IsShown());
}

}  // namespace
}  // namespace popuptest
