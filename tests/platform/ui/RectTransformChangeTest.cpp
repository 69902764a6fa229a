/*
 * Checks that world corners and raycasts stay right after something above an element changes. The
 * fixture builds a canvas with two panels and a button under the first; the table test rebuilds
 * that scene for each change and compares the button's corners with worked values. The raycast
 * test moves the panel and probes the old and the new place.
 */
#include <functional>
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/GraphicRaycast.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectTransformUtility.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// A button anchored in the bottom-right corner of a panel that fills the canvas less 50 on every
// side. Each case reads the button's corners once, changes something above it, and reads them again:
// the second reading must follow the change, never repeat the first.
class RectTransformChangeTest : public testsupport::EngineTest {
public:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(1600, 900);
        canvasObject = GameObject::Create("Canvas");
        canvas = canvasObject->AddComponent<Canvas>();
        panel = &Child("panel", canvasObject->GetTransform());
        panel->SetAnchorMin({0, 0});
        panel->SetAnchorMax({1, 1});
        panel->SetSizeDelta({-100, -100});
        button = &Child("button", panel->GetTransform());
        button->SetAnchorMin({1, 0});
        button->SetAnchorMax({1, 0});
        button->SetPivot({1, 0});
        button->SetSizeDelta({200, 80});
        // The panel spans 50..1550 by 50..850, so the button's bottom-right corner is at (1550 -
        // 10, 50 + 20) = (1540, 70). With a size of 200 x 80 it covers 1340..1540 by 70..150, the
        // unchanged reading in the cases below.
        button->SetAnchoredPosition({-10, 20});
        // A second panel in the middle, 400 x 200, to move things under.
        other = &Child("other", canvasObject->GetTransform());
        other->SetSizeDelta({400, 200});
    }
    static RectTransform& Child(const char* name, Transform& parent) {
        return RectTransform::Of(*GameObject::Create(name, &parent));
    }
    // Bottom-left and top-right in world space (screen pixels).
    std::pair<Vector3, Vector3> Corners() {
        // Corners 0 and 2 are opposite each other, enough to show both a move and a change of
        // size.
        const auto corners = button->GetWorldCorners();
        return {corners[0], corners[2]};
    }

    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    RectTransform* panel = nullptr;
    RectTransform* button = nullptr;
    RectTransform* other = nullptr;
};

TEST_F(RectTransformChangeTest, ReadingsFollowEveryChangeAboveTheElement) {
    struct Case {
        std::string name;
        std::function<void(RectTransformChangeTest&)> change;
        Vector3 bottomLeft;
        Vector3 topRight;
    };
    // Scaling works about the panel's centre (800, 450): 1540 becomes 800 + 2 * 740 = 2280 and 70
    // becomes 450 - 2 * 380 = -310. Under the 400 x 200 panel, which spans 600..1000 by 350..550,
    // the button's right edge is 1000 - 10 = 990. A canvas factor of 2 leaves 800 x 450 units, so
    // the right edge is 740 units or 1480 pixels.
    const std::vector<Case> cases = {
        {"nothing", [](auto&) {}, {1340, 70, 0}, {1540, 150, 0}},
        {"parent moved",
         [](auto& t) {
             t.panel->SetAnchoredPosition({100, 0});
         },
         {1440, 70, 0},
         {1640, 150, 0}},
        {"parent resized",
         [](auto& t) {
             t.panel->SetSizeDelta({-300, -100});
         },
         {1240, 70, 0},
         {1440, 150, 0}},
        {"parent's anchors",
         [](auto& t) {
             t.panel->SetAnchorMax({0.5f, 1});
         },
         {540, 70, 0},
         {740, 150, 0}},
        {"parent's transform scaled",
         [](auto& t) {
             t.panel->SetLocalScale({2, 2, 1});
         },
         {1880, -310, 0},
         {2280, -150, 0}},
        // The layout is the truth: a transform written past it is put back at the next reading.
        {"parent's transform written",
         [](auto& t) {
             t.panel->GetTransform().SetLocalPosition({30, 30, 0});
         },
         {1340, 70, 0},
         {1540, 150, 0}},
        {"re-parented",
         [](auto& t) { t.button->GetTransform().SetParent(&t.other->GetTransform(), false); },
         {790, 370, 0},
         {990, 450, 0}},
        {"parent re-parented",
         [](auto& t) { t.panel->GetTransform().SetParent(&t.other->GetTransform(), false); },
         {740, 420, 0},
         {940, 500, 0}},
        {"screen resized", [](auto&) { Screen::SetResolution(1000, 500); }, {740, 70, 0}, {940, 150, 0}},
        {"canvas scale factor", [](auto& t) { t.canvas->SetScaleFactor(2); }, {1080, 140, 0}, {1480, 300, 0}},
        {"scaler added",
         [](auto& t) { t.canvasObject->template AddComponent<CanvasScaler>(); },
         {1080, 140, 0},
         {1480, 300, 0}},
        {"scaler's reference",
         [](auto& t) {
             // The template keyword is needed because t has a deduced type, so the compiler cannot
             // tell that AddComponent is a template.
             auto* scaler = t.canvasObject->template AddComponent<CanvasScaler>();
             scaler->SetReferenceResolution({1600, 900});
             // A reading at the 1600 x 900 reference, scale 1, comes in between, so the next
             // change has to replace a scale already in use. 800 x 600 then gives 1600 / 800 = 2.
             t.Corners();
             scaler->SetReferenceResolution({800, 600});
         },
         {1080, 140, 0},
         {1480, 300, 0}},
        // Under another canvas the canvas is a plain element of its default 100 x 100.
        {"canvas put under another canvas",
         [](auto& t) {
             GameObject* outer = GameObject::Create("Outer");
             outer->AddComponent<Canvas>();
             // The inner canvas now spans 750..850 by 400..500, and the panel, 100 smaller each
             // way, shrinks to the point (800, 450). The button still hangs from it: right edge
             // 790, bottom 470.
             t.canvasObject->GetTransform().SetParent(&outer->GetTransform(), false);
         },
         {590, 470, 0},
         {790, 550, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a fresh scene. gtest has already run one SetUp and will run the
        // last TearDown, so tearing down first keeps the calls paired.
        TearDown();
        SetUp();
        // The result is dropped on purpose: this first reading gives any stored corners the chance
        // to go stale before the change.
        Corners();
        c.change(*this);
        const auto [bottomLeft, topRight] = Corners();
        EXPECT_EQ(bottomLeft, c.bottomLeft);
        EXPECT_EQ(topRight, c.topRight);
    }
}

TEST_F(RectTransformChangeTest, TheRaycastHitsWhereTheParentMovedTo) {
    auto* image = button->GetGameObject().AddComponent<Image>();
    std::vector<Graphic*> hits;
    GraphicRaycast::RaycastAll({1500, 100}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], image);

    // The button now covers 840..1040, so the old point must miss and x = 1000 must hit.
    panel->SetAnchoredPosition({-500, 0});
    GraphicRaycast::RaycastAll({1500, 100}, hits);
    EXPECT_TRUE(hits.empty());
    GraphicRaycast::RaycastAll({1000, 100}, hits);
    ASSERT_EQ(hits.size(), 1u);
    EXPECT_EQ(hits[0], image);
    Vector2 local;
    ASSERT_TRUE(
        RectTransformUtility::ScreenPointToLocalPointInRectangle(*button, {1000, 100}, nullptr, local));
    // Measured from the pivot, the bottom-right corner now at (1040, 70): 1000 - 1040 = -40 and
    // 100 - 70 = 30.
    EXPECT_EQ(local, Vector2(-40, 30));
}

}  // namespace
