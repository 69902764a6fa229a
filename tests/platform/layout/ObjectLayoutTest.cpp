/*
 * Builds object trees from JSON through ObjectLayout and checks the resulting components. Check
 * walks a node first and throws std::runtime_error with the path of the offending key; Build then
 * creates the objects, their components and their children. Component classes are looked up by
 * name in a registry of maker functions, which tests may extend or override. Because that registry
 * is static, the fixture puts the default classes back after a test.
 */
#include <stdexcept>
#include <string>

#include "platform/layout/ObjectLayout.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "support/EngineTest.h"

using namespace platform;
using Json = ObjectLayout::Json;

namespace {

class ObjectLayoutTest : public testsupport::EngineTest {
protected:
    // Makers registered by a test would otherwise outlive it: a replaced "Image" would build the
    // wrong component in whichever test runs next.
    void TearDown() override {
        ObjectLayout::ResetClasses();
        EngineTest::TearDown();
    }
};

TEST_F(ObjectLayoutTest, TheToolkitClassesBuildATreeFromTheirParameters) {
    // Three levels deep, so the nesting of children is covered along with the parameters of the
    // toolkit classes. The values differ from what an untouched component would plausibly hold,
    // which shows they were read from the JSON.
    const Json node = Json::parse(R"({"name": "Popup", "components": [
            {"class": "Canvas", "sortingLayer": "Default", "sortingOrder": 5, "overrideSorting": true},
            {"class": "CanvasGroup", "alpha": 0.5, "blocksRaycasts": false}],
        "children": [
            {"name": "Confirm", "active": false, "components": [
                {"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 0], "sizeDelta": [0, 80]},
                {"class": "Image", "color": [1, 0, 0], "raycastTarget": false},
                {"class": "Button", "interactable": false}],
             "children": [{"name": "Label", "components": [
                {"class": "Text", "text": "OK", "fontSize": 30, "alignment": "MiddleCenter",
                 "horizontalOverflow": "Overflow", "verticalOverflow": "Overflow"}]}]}]})");
    // The second argument names the root in error paths. Nothing is built yet, so a bad node would
    // throw here before any object exists.
    ObjectLayout::Check(node, "popup");
    GameObject* popup = ObjectLayout::Build(node, nullptr);
    auto* canvas = popup->GetComponent<Canvas>();
    EXPECT_EQ(canvas->SortingOrder(), 5);
    EXPECT_TRUE(canvas->OverrideSorting());
    // The layer is given by name in the JSON and read back as a number; "Default" resolves to 0.
    EXPECT_EQ(canvas->SortingLayerID(), 0);
    EXPECT_FLOAT_EQ(popup->GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    EXPECT_FALSE(popup->GetComponent<CanvasGroup>()->BlocksRaycasts());
    // Find reaches the child although it was built inactive.
    Transform* confirm = popup->GetTransform().Find("Confirm");
    ASSERT_NE(confirm, nullptr);
    EXPECT_FALSE(confirm->GetGameObject().ActiveSelf());
    EXPECT_EQ(confirm->GetGameObject().GetComponent<RectTransform>()->AnchorMax(), Vector2(1, 0));
    // Three colour numbers are enough: [1, 0, 0] becomes opaque red, with alpha filled in as 1.
    EXPECT_EQ(confirm->GetGameObject().GetComponent<Image>()->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_FALSE(confirm->GetGameObject().GetComponent<Image>()->RaycastTarget());
    EXPECT_FALSE(confirm->GetGameObject().GetComponent<Button>()->Interactable());
    // A slash in the path steps down one level, from Confirm to its child Label.
    const auto* label = popup->GetTransform().Find("Confirm/Label")->GetGameObject().GetComponent<Text>();
    EXPECT_EQ(label->GetText(), "OK");
    EXPECT_EQ(label->FontSize(), 30);
    EXPECT_EQ(label->Alignment(), TextAnchor::MiddleCenter);
    EXPECT_EQ(label->HorizontalOverflow(), HorizontalWrapMode::Overflow);
    EXPECT_EQ(label->VerticalOverflow(), VerticalWrapMode::Overflow);
}

TEST_F(ObjectLayoutTest, AWorldSpriteTakesItsScaleAndDrawOrder) {
    const Json node = Json::parse(R"({"name": "Bar", "position": [0, 0.6], "scale": [0.8, 1],
        "components": [{"class": "SpriteRenderer", "sprite": "bar", "sortingOrder": 40}]})");
    ObjectLayout::Check(node, "bar");
    GameObject* bar = ObjectLayout::Build(node, nullptr);
    EXPECT_EQ(bar->GetTransform().LocalScale(), Vector3(0.8f, 1.0f, 1.0f)) << "z stays 1 when left out";
    EXPECT_EQ(bar->GetComponent<SpriteRenderer>()->SortingOrder(), 40);
}

TEST_F(ObjectLayoutTest, ABadNodeIsRefusedWholeWithItsKeyPath) {
    // Pairs of a faulty node and the exact message it must give. The path grows with the nesting:
    // an unknown class on the first child is reported at root.children[0].components[0]. Types are
    // strict too, so 1 does not pass for a bool, nor "2" for a number.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"components": []})", "root: needs a name"},
        {R"({"name": "a", "active": 1})", "root.active: expected bool"},
        {R"({"name": "a", "position": [1]})", "root.position: expected [x, y] or [x, y, z]"},
        {R"({"name": "a", "scale": [1, "2"]})", "root.scale: expected [x, y] or [x, y, z]"},
        {R"({"name": "a", "children": [{"name": "b", "components": [{"class": "Nothing"}]}]})",
         "root.children[0].components[0]: unknown class Nothing"},
        {R"({"name": "a", "components": [{"sortingOrder": 1}]})", "root.components[0]: needs a class"},
    };
    for (const auto& [text, message] : cases) {
        try {
            ObjectLayout::Check(Json::parse(text), "root");
            // Reached when Check accepts the node, which must count as a failure because the catch
            // block would then never run.
            ADD_FAILURE() << text;
        } catch (const std::runtime_error& failure) {
            EXPECT_EQ(std::string(failure.what()), message);
        }
    }
}

// Counts the children its object has when it is made.
class ChildCounter : public Component {
public:
    // Starts at -1, a count no object can have, so a maker that did not run can't be mistaken for
    // one that found no children.
    int children = -1;
};

TEST_F(ObjectLayoutTest, ClassesAreUniqueByNameAndAResetKeepsOnlyTheDefaults) {
    // A maker registered this way runs once the node's children are attached. It therefore counts
    // b and c and stores 2; run before them it would store 0.
    ObjectLayout::RegisterClassAfterChildren("ChildCounter", [](GameObject& object, const Json&) {
        object.AddComponent<ChildCounter>()->children = object.GetTransform().ChildCount();
    });
    const Json node = Json::parse(R"({"name": "a", "components": [{"class": "ChildCounter"}],
                                      "children": [{"name": "b"}, {"name": "c"}]})");
    GameObject* built = ObjectLayout::Build(node, nullptr);
    EXPECT_EQ(built->GetComponent<ChildCounter>()->children, 2);
    // A second registration replaces the maker.
    ObjectLayout::RegisterClass("Image", [](GameObject& object, const Json&) { object.AddComponent<ChildCounter>(); });
    GameObject* replaced = GameObject::Create("replaced");
    // AddComponent uses the same registry as Build, so the replaced maker adds a ChildCounter
    // under the name "Image".
    EXPECT_TRUE(ObjectLayout::AddComponent(*replaced, "Image"));
    EXPECT_NE(replaced->GetComponent<ChildCounter>(), nullptr);

    // The reset has two effects to check: the added class disappears, and the overridden "Image"
    // makes an Image again.
    ObjectLayout::ResetClasses();
    EXPECT_FALSE(ObjectLayout::HasClass("ChildCounter"));
    GameObject* restored = GameObject::Create("restored");
    EXPECT_TRUE(ObjectLayout::AddComponent(*restored, "Image"));
    EXPECT_NE(restored->GetComponent<Image>(), nullptr);
}

}  // namespace
