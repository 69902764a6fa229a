#include <stdexcept>
#include <string>

#include "foundation/ColorExtension.h"
#include "foundation/ColorUtil.h"
#include "foundation/RectTransformExtension.h"
#include "foundation/ScrollRectExtension.h"
#include "foundation/StringExtension.h"
#include "foundation/TransformExtension.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "platform/device/Log.h"
#include "support/EngineTest.h"

using namespace OrvAsset;
using namespace platform;

namespace {

class ExtensionsTest : public testsupport::EngineTest {};

TEST_F(ExtensionsTest, HexColours) {
    const std::pair<const char*, Color32> cases[] = {
        {"#FF8000", {255, 128, 0, 255}},  {"0x11223344", {17, 34, 51, 68}}, {"", {0, 0, 0, 255}},
        {"abcdef", {171, 205, 239, 255}}, {"#0x010203", {1, 2, 3, 255}},    {"1122334", {17, 34, 51, 255}}};
    for (auto [text, colour] : cases)
        EXPECT_EQ(ColorUtil::Hex(text), colour) << text;
    for (const char* bad : {"#12345", "GG0000", "#11223G44"}) {
        platform::LogCapture log;
        EXPECT_EQ(ColorUtil::Hex(bad), (Color32{0, 0, 0, 255})) << bad;
        EXPECT_TRUE(log.Contains(platform::LogLevel::Error, bad));
    }
}

TEST_F(ExtensionsTest, BrighterDarkerAndOrdinalEquality) {
    const Color c{0.2f, 0.4f, 0.6f, 0.7f};
    const Color bright = ColorExtension::Brighter(c, 0.5f);
    const Color dark = ColorExtension::Darker(c, 0.5f);
    EXPECT_NEAR(bright.r, 0.6f, 1e-6f);
    EXPECT_NEAR(bright.g, 0.7f, 1e-6f);
    EXPECT_NEAR(bright.b, 0.8f, 1e-6f);
    EXPECT_EQ(bright.a, 0.7f);
    EXPECT_NEAR(dark.b, 0.3f, 1e-6f);
    EXPECT_EQ(dark.a, 0.7f);
    EXPECT_FALSE(StringExtension::EqualOrdinal("a", "A"));
    const std::string a = "a";
    EXPECT_TRUE(StringExtension::EqualOrdinal(nullptr, nullptr));
    EXPECT_FALSE(StringExtension::EqualOrdinal(&a, nullptr));
}

TEST_F(ExtensionsTest, TransformResetAndChildren) {
    auto* parent = GameObject::Create("parent");
    parent->GetTransform().SetLocalScale({2, 2, 1});
    parent->GetTransform().SetPosition({5, 5, 0});
    auto* child = GameObject::Create("child", &parent->GetTransform());
    child->GetTransform().SetLocalPosition({1, 1, 0});
    TransformExtension::Reset(child->GetTransform(), Space::World);
    EXPECT_EQ(child->GetTransform().LocalScale(), Vector3(0.5f, 0.5f, 1));
    EXPECT_EQ(child->GetTransform().Position(), Vector3());

    auto* hidden = GameObject::Create("hidden", &parent->GetTransform());
    hidden->SetActive(false);
    TransformExtension::SetLayerForAllObject(parent->GetTransform(), 5);
    EXPECT_EQ(child->Layer(), 5);
    EXPECT_EQ(hidden->Layer(), 0);
    TransformExtension::DestroyImmediateAllChildren(parent->GetTransform());
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

TEST_F(ExtensionsTest, DestroyingAllChildrenCopesWithChildrenThatTakeSiblingsAlong) {
    // The last child takes the first one with it when it goes.
    class Linked : public Component {
    public:
        GameObject* partner = nullptr;

    protected:
        void OnDestroy() override { Object::DestroyImmediate(partner); }
    };
    auto* parent = GameObject::Create("parent");
    auto* first = GameObject::Create("first", &parent->GetTransform());
    GameObject::Create("middle", &parent->GetTransform());
    GameObject::Create("last", &parent->GetTransform())->AddComponent<Linked>()->partner = first;
    TransformExtension::DestroyImmediateAllChildren(parent->GetTransform());
    EXPECT_EQ(parent->GetTransform().ChildCount(), 0);
}

class ScrollSnapTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1000, 1000);
        auto* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        RectTransform::Of(*canvas);
        view = &RectTransform::Of(*GameObject::Create("view", &canvas->GetTransform()));
        view->SetSizeDelta({100, 200});
        scroll = view->GetGameObject().AddComponent<ScrollRect>();
        content = &RectTransform::Of(*GameObject::Create("content", &view->GetTransform()));
        content->SetAnchorMin({0, 1});
        content->SetAnchorMax({1, 1});
        content->SetPivot({0.5f, 1});
        content->SetSizeDelta({0, 600});
        scroll->SetContent(content);
    }
    RectTransform& Entry(float top) {
        RectTransform& e = RectTransform::Of(*GameObject::Create("entry", &content->GetTransform()));
        e.SetAnchorMin({0, 1});
        e.SetAnchorMax({1, 1});
        e.SetPivot({0.5f, 1});
        e.SetSizeDelta({0, 50});
        e.SetAnchoredPosition({0, top});
        return e;
    }
    RectTransform* view = nullptr;
    RectTransform* content = nullptr;
    ScrollRect* scroll = nullptr;
};

TEST_F(ScrollSnapTest, AnEntryInViewOnlyClampsAndStopsAnEntryBelowIsBroughtUp) {
    RectTransform& first = Entry(0);
    scroll->SetVelocity({0, 30});
    ScrollRectExtension::SnapContentY(*scroll, first, 0);
    EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.0f);
    EXPECT_EQ(scroll->Velocity(), Vector2());

    RectTransform& last = Entry(-500);
    ScrollRectExtension::SnapContentY(*scroll, last, 0);
    EXPECT_NEAR(scroll->VerticalNormalizedPosition(), 0.125f, 1e-5f);
    EXPECT_NEAR(last.GetWorldCorners()[0].y, view->GetWorldCorners()[0].y, 1e-3f); // its bottom on the view's
}

TEST_F(ScrollSnapTest, TouchPositionsInCanvasUnitsFromTheCentre) {
    auto* canvas = GameObject::Create("scaled")->AddComponent<Canvas>();
    canvas->SetScaleFactor(2.0f);
    EXPECT_EQ(CanvasExtension::ConvertTouchPosition(*canvas, {1000, 250}), Vector2(250, -125));
    EXPECT_TRUE(RectTransformExtension::ContainsScreenPoint(*view, {450, 400}, nullptr));
    EXPECT_FALSE(RectTransformExtension::ContainsScreenPoint(*view, {550, 400}, nullptr));
}

} // namespace
