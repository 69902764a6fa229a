/*
 * Drives bar, progress, random gauge and toast widgets on scene objects made by the tests, and
 * checks the rect, fill or text that results. Bar() gives the first two tests a widget of known
 * size, while the last two build their own objects and advance frames with Step. Those two stop
 * scaled time first, so whatever still moves must run on real time, and they put the scale back at
 * the end because it is set through a static call and would outlast the test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/InterfaceRandom.h"
#include "shell/widgets/BarGauges.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/RandomGauge.h"
#include "shell/widgets/ToastPanel.h"

namespace {

class DisplayWidgetsTest : public testsupport::ShellTest {
protected:
    // A 200 x 20 bar under a 400 x 100 parent.
    template <class T> T* Bar() {
        auto* parent = platform::GameObject::Create("Parent");
        parent->AddComponent<platform::RectTransform>()->SetSizeDelta({400, 100});
        auto* object = platform::GameObject::Create("Bar", &parent->GetTransform());
        object->AddComponent<platform::RectTransform>()->SetSizeDelta({200, 20});
        return object->AddComponent<T>();
    }
};

TEST_F(DisplayWidgetsTest, BarGaugesClampTheirValueAndSizeTheirAxes) {
    struct Case {
        float set;
        float stored;
        float width;
    };
    // Values are clamped to 0..1 before they scale the width: 1.7 becomes 1 and gives 200, -0.2
    // becomes 0 and gives 0, and 0.25 gives 0.25 * 200 = 50.
    for (const Case& c : {Case{1.7f, 1.0f, 200.0f}, Case{-0.2f, 0.0f, 0.0f}, Case{0.25f, 0.25f, 50.0f}}) {
        auto* gauge = Bar<SimpleGauge>();
        gauge->SetValue(c.set);
        EXPECT_FLOAT_EQ(gauge->Value(), c.stored) << c.set;
        EXPECT_FLOAT_EQ(gauge->GetRectTransform()->GetRect().width, c.width) << c.set;
        EXPECT_FLOAT_EQ(gauge->GetRectTransform()->GetRect().height, 20.0f) << c.set;
    }
    // Stretched across its parent, the bar keeps its anchors and still gets its size.
    auto* stretched = Bar<SimpleGauge>();
    stretched->GetRectTransform()->SetAnchorMin({0, 0});
    stretched->GetRectTransform()->SetAnchorMax({1, 1});
    // With anchors spanning the parent, the rect width is the parent's 400 plus the size delta.
    // Half of the gauge's width of 400 is 200, so the delta has to end at -200; a delta of 200
    // would make the bar 600 wide.
    stretched->GetRectTransform()->SetSizeDelta({0, 0});
    stretched->width = 400.0f;
    stretched->SetValue(0.5f);
    EXPECT_FLOAT_EQ(stretched->GetRectTransform()->GetRect().width, 200.0f);
    EXPECT_EQ(stretched->GetRectTransform()->AnchorMax().x, 1.0f);

    auto* tall = Bar<SizeGauge>();
    // The two axis switches are independent: the height becomes 0.5 * 80 = 40, while the width
    // keeps its 200 from Bar().
    tall->setWidth = false;
    tall->setHeight = true;
    tall->height = 80.0f;
    tall->SetValue(0.5f);
    EXPECT_FLOAT_EQ(tall->GetRectTransform()->GetRect().width, 200.0f);  // only the height follows
    EXPECT_FLOAT_EQ(tall->GetRectTransform()->GetRect().height, 40.0f);
}

TEST_F(DisplayWidgetsTest, AProgressBarShowsItsCountClampedToItsMaximum) {
    struct Case {
        int value;
        int max;
        float fill;
        const char* text;
        bool isMax;
    };
    // The label shows the clamped count but the maximum as given: 12 of 10 reads 10/10, and 5 of
    // -2 reads 0/-2. Being full goes by the raw numbers, so 5 against -2 is full and -1 against 0
    // is not.
    const Case cases[] = {
        {12, 10, 1.0f, "10/10", true}, {-3, 10, 0.0f, "0/10", false}, {4, 10, 0.4f, "4/10", false},
        // No maximum: nothing to divide by; full once reached, and the count shows as 0.
        {0, 0, 1.0f, "0/0", true}, {-1, 0, 0.0f, "0/0", false}, {5, -2, 1.0f, "0/-2", true},
    };
    for (const Case& c : cases) {
        auto* progress = Bar<ProgressComponent>();
        progress->gauge = platform::GameObject::Create("Fill")->AddComponent<platform::Image>();
        progress->text = platform::GameObject::Create("Text")->AddComponent<platform::Text>();
        progress->Set(c.value, c.max);
        EXPECT_FLOAT_EQ(progress->gauge->FillAmount(), c.fill) << c.value << "/" << c.max;
        EXPECT_EQ(progress->text->GetText(), c.text) << c.value << "/" << c.max;
        EXPECT_EQ(progress->IsMax(), c.isMax) << c.value << "/" << c.max;
        EXPECT_EQ(progress->Value(), c.value);  // kept as given
    }
    auto* bare = Bar<ProgressComponent>();  // no gauge, no label: nothing to set, nothing breaks
    bare->SetMax(3);
    bare->SetValue(3);
    EXPECT_TRUE(bare->IsMax());
}

// Down first, in real time, pausing at the bottom, then up to the top.
TEST_F(DisplayWidgetsTest, ARandomGaugeWandersBetweenItsEndsInRealTimeAndPausesThere) {
    InterfaceRandom::Seed(7);
    auto* gauge = platform::GameObject::Create("Gauge")->AddComponent<RandomGauge>();
    gauge->gauge = platform::GameObject::Create("Fill")->AddComponent<platform::Image>();
    gauge->valueRange = {0.2f, 0.8f};
    // Equal ends leave the random pick a single value, so the speed is 1 and the pause below is
    // 0.5 seconds, which is what lets the test count on how long the gauge rests.
    gauge->speedRange = {1.0f, 1.0f};
    gauge->delayAtMin = {0.5f, 0.5f};
    platform::Time::SetTimeScale(0.0f);
    Step();
    const float start = gauge->gauge->FillAmount();
    EXPECT_TRUE(start >= 0.2f && start <= 0.8f) << start;
    Step(1, 0.1f);
    EXPECT_LT(gauge->gauge->FillAmount(), start);
    // The frame limit makes a gauge that never turns fail at the assertion below instead of
    // looping forever.
    for (int frame = 0; frame < 10 && !gauge->isUp; ++frame) Step(1, 0.1f);
    ASSERT_TRUE(gauge->isUp);
    const float bottom = gauge->gauge->FillAmount();
    EXPECT_LE(bottom, 0.2f);
    // Four steps make 0.4 seconds, short of the 0.5 second pause, so the fill must not have moved.
    Step(4, 0.1f);  // still pausing
    EXPECT_FLOAT_EQ(gauge->gauge->FillAmount(), bottom);
    for (int frame = 0; frame < 20 && gauge->isUp; ++frame) Step(1, 0.1f);
    EXPECT_FALSE(gauge->isUp);  // reached the top and turned, without a pause there
    EXPECT_GE(gauge->gauge->FillAmount(), 0.8f);
    platform::Time::SetTimeScale(1.0f);
}

// Each message is its own toast, shown for its duration of real time even while the game is paused,
// then hidden and destroyed.
TEST_F(DisplayWidgetsTest, EachToastIsANewCopyThatGoesAfterItsDurationOfRealTime) {
    platform::Templates::Clear();
    platform::Templates::Register("UI/Widget/ToastPanel", [](platform::GameObject& root) {
        root.AddComponent<platform::RectTransform>();
        auto* toast = root.AddComponent<ToastPanel>();
        toast->text = platform::GameObject::Create("Label", &root.GetTransform())->AddComponent<platform::Text>();
        toast->duration = 2.0f;
        root.SetActive(false);
    });
    GlobalUIManager* ui = GlobalUIManager::Instance();
    ui->toastPanel = "UI/Widget/ToastPanel";
    const auto toasts = [ui] {
        std::vector<std::string> shown;
        for (ToastPanel* toast : ui->GetGameObject().GetComponentsInChildren<ToastPanel>()) {
            shown.push_back(toast->text->GetText());
        }
        return shown;
    };
    platform::Time::SetTimeScale(0.0f);
    ui->ShowToast("first");
    Step(15, 0.1f);
    ui->ShowToast("second");
    EXPECT_EQ(toasts(), (std::vector<std::string>{"first", "second"}));
    // The first toast is now 1.5 + 0.8 = 2.3 seconds old, past its duration of 2, while the second
    // is 0.8 seconds old and stays.
    Step(8, 0.1f);
    EXPECT_EQ(toasts(), (std::vector<std::string>{"second"}));
    Step(20, 0.1f);
    EXPECT_TRUE(toasts().empty());
    platform::Time::SetTimeScale(1.0f);

    ui->toastPanel.clear();  // no template: the message goes to the log
    ui->ShowToast("lost");
    Step();
    EXPECT_TRUE(toasts().empty());
    platform::Templates::Clear();
}

}  // namespace
