/*
 * Checks the tooltip and the help bubbles that GlobalUIManager shows, on a manager built from
 * small templates registered here. A test creates plain objects as handles or targets, asks the
 * manager to show something, and then reads transforms, texts and active flags, stepping frames
 * where the result needs time. The tooltip is one panel that a later show takes over, while each
 * help bubble is a new copy parented to its target. Templates are static state, so they are
 * cleared before and after each test.
 */
#include <gtest/gtest.h>

#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/HelpBubble.h"
#include "UiStackFixture.h"

namespace uitest {
namespace {

// A manager with the tooltip's parts and a help-bubble template, as the bundled layout authors them.
class TooltipAndHelpBubbleTest : public testsupport::ShellTest {
protected:
    // Both templates have to be registered before Instance() is called, because the manager's
    // tooltip parts come from the first one and its helpBubble string names the second. The last
    // Step gives the new manager a frame before a test looks at it.
    void SetUp() override {
        ShellTest::SetUp();
        platform::Templates::Clear();
        platform::Templates::Register("GlobalUIManager", [](platform::GameObject& root) {
            auto* manager = root.AddComponent<GlobalUIManager>();
            auto* canvas = platform::GameObject::Create("Tooltip", &root.GetTransform());
            manager->tooltipCanvas = canvas->AddComponent<platform::Canvas>();
            auto* panel = platform::GameObject::Create("Panel", &canvas->GetTransform());
            manager->tooltipPanel = panel->AddComponent<OrvAsset::UITransitionComponent>();
            auto* pivot = platform::GameObject::Create("Pivot", &panel->GetTransform());
            manager->tooltipPivot = pivot->AddComponent<platform::RectTransform>();
            // The pivot is moved by this amount along y: to -48 when the last argument of
            // ShowTooltip is true, to +48 when it is false.
            manager->tooltipOffset = 48.0f;
            manager->textTooltip = platform::GameObject::Create("Label", &pivot->GetTransform())
                                       ->AddComponent<platform::Text>();
            auto* icon = platform::GameObject::Create("Icon", &pivot->GetTransform());
            manager->tooltipIconPivot = icon->AddComponent<platform::RectTransform>();
            manager->imageTooltipIcon = platform::GameObject::Create("Image", &icon->GetTransform())
                                            ->AddComponent<platform::Image>();
            manager->helpBubble = "UI/Widget/HelpBubble";
        });
        platform::Templates::Register("UI/Widget/HelpBubble", [](platform::GameObject& root) {
            root.AddComponent<platform::RectTransform>();
            auto* bubble = root.AddComponent<HelpBubble>();
            bubble->up = platform::GameObject::Create("Up", &root.GetTransform())->AddComponent<platform::RectTransform>();
            bubble->down = platform::GameObject::Create("Down", &root.GetTransform())->AddComponent<platform::RectTransform>();
            bubble->text.push_back(platform::GameObject::Create("Label", &root.GetTransform())
                                       ->AddComponent<LocalizationText>());
            // Bubbles start inactive, so an active one proves that ShowHelpBubble switched it on;
            // a bubble with DirectionType::None is left in this state.
            root.SetActive(false);
        });
        ui = GlobalUIManager::Instance();
        Step();
    }
    void TearDown() override {
        platform::Templates::Clear();
        ShellTest::TearDown();
    }
    OrvAsset::UITransitionComponent& Panel() const { return *ui->tooltipPanel; }

    GlobalUIManager* ui = nullptr;
};

TEST_F(TooltipAndHelpBubbleTest, ATooltipShowsAboveOrBelowAndGoesWithItsHandle) {
    EXPECT_FALSE(Panel().GetGameObject().ActiveSelf());  // hidden from the start
    platform::GameObject* handle = platform::GameObject::Create("Button");
    // The position goes to the panel and the offset to the pivot below it, which is why x is read
    // from Panel() and y from the pivot. The 30 frames leave the show transition time to finish.
    ui->ShowTooltip(handle, "Builds a wall", nullptr, {3.0f, 2.0f, 0.0f}, true);
    Step(30);
    EXPECT_TRUE(Panel().IsShown());
    EXPECT_EQ(ui->textTooltip->GetText(), "Builds a wall");
    EXPECT_FALSE(ui->tooltipIconPivot->GetGameObject().ActiveSelf());  // no icon, no holder
    EXPECT_FLOAT_EQ(ui->tooltipPivot->AnchoredPosition().y, -48.0f);
    EXPECT_FLOAT_EQ(Panel().GetTransform().Position().x, 3.0f);

    // Another handle's hide leaves it; a new tooltip with an icon above takes over.
    ui->HideTooltip(platform::GameObject::Create("Other"));
    EXPECT_TRUE(Panel().IsShown());
    // No hide comes between the two shows, so this one has to switch the icon holder back on
    // itself.
    ui->ShowTooltip(handle, "Gold", platform::MakeSprite("Sprite/Icon/icon_gold"), {}, false);
    Step(30);
    EXPECT_TRUE(ui->tooltipIconPivot->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(ui->tooltipPivot->AnchoredPosition().y, 48.0f);

    // Its handle deactivated: gone the next frame.
    handle->SetActive(false);
    Step();
    // One frame is enough to start the hide but need not finish it, so either state passes. The
    // handle must be forgotten in both.
    EXPECT_TRUE(Panel().IsHiding() || !Panel().IsShown());
    EXPECT_EQ(ui->TooltipHandle(), nullptr);
}

// Uses both forms of ShowHelpBubble: one takes a text key, which ends up as the label's Key(), the
// other a function that returns the text.
TEST_F(TooltipAndHelpBubbleTest, AHelpBubbleIsMadeUnderItsTargetPointingItsWay) {
    auto* target = platform::GameObject::Create("Slot")->AddComponent<platform::RectTransform>();
    HelpBubble* bubble = ui->ShowHelpBubble(target, DirectionType::Down, "notice");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetTransform().Parent(), &target->GetTransform());
    EXPECT_TRUE(bubble->GetGameObject().ActiveSelf());
    EXPECT_EQ(bubble->Direction(), DirectionType::Down);
    EXPECT_EQ(bubble->Pivot(), bubble->down.Get());
    EXPECT_TRUE(bubble->down->GetGameObject().ActiveSelf());
    EXPECT_FALSE(bubble->up->GetGameObject().ActiveSelf());
    EXPECT_EQ(bubble->text[0]->Key(), "notice");

    HelpBubble* told = ui->ShowHelpBubble(target, DirectionType::Up, [] { return std::string("Tap here"); });
    ASSERT_NE(told, nullptr);
    EXPECT_NE(told, bubble);  // each its own copy
    EXPECT_EQ(told->Pivot(), told->up.Get());
    // Without a target or a template there is no bubble.
    EXPECT_EQ(ui->ShowHelpBubble(nullptr, DirectionType::Up, "notice"), nullptr);
    ui->helpBubble.clear();
    EXPECT_EQ(ui->ShowHelpBubble(target, DirectionType::Up, "notice"), nullptr);
}

// The arrow bobs along its axis by the curve, bubbles on the global clock with equal offsets in step; a
// bubble without an arrow stays hidden, and one whose target is hidden destroys itself.
TEST_F(TooltipAndHelpBubbleTest, AHelpBubbleBobsItsArrowAndLivesUntilItsTargetIsHidden) {
    auto* target = platform::GameObject::Create("Slot")->AddComponent<platform::RectTransform>();
    target->SetSizeDelta({200, 80});
    HelpBubble* none = ui->ShowHelpBubble(target, DirectionType::None, "notice");
    ASSERT_NE(none, nullptr);
    // None is not a failure: a bubble comes back, but without a pivot and still inactive.
    EXPECT_EQ(none->Pivot(), nullptr);
    EXPECT_FALSE(none->GetGameObject().ActiveSelf());

    HelpBubble* first = ui->ShowHelpBubble(target, DirectionType::Up, "notice");
    HelpBubble* second = ui->ShowHelpBubble(target, DirectionType::Down, "notice");
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_FLOAT_EQ(first->GetRectTransform()->GetRect().width, 200.0f);  // the target's size
    for (HelpBubble* bubble : {first, second}) {
        bubble->curve = OrvAsset::FromToCurve::DefaultLinear();
        bubble->curve.to = 10.0f;
        bubble->useGlobalTime = true;
        bubble->SetTimeOffset(0.25f);
    }
    // After 12 frames the arrow has to be away from its rest position. The height depends on curve
    // and frame time, so the two arrows are compared with each other and not with a fixed number:
    // if Up reads 4, Down must read -4.
    Step(12);
    const float up = first->up->AnchoredPosition().y;
    EXPECT_GT(up, 0.0f);
    EXPECT_FLOAT_EQ(second->down->AnchoredPosition().y, -up);  // in step, the other way
    EXPECT_FLOAT_EQ(first->up->AnchoredPosition().x, 0.0f);    // one axis only

    // The Ref reads null once the bubble is destroyed, which a raw pointer could not show. The
    // Step lets the bubble notice that its target is inactive.
    const platform::Ref<HelpBubble> held(first);
    target->GetGameObject().SetActive(false);
    Step();
    EXPECT_EQ(held.Get(), nullptr);
}

}  // namespace
}  // namespace uitest
