/*
 * Checks how a clip's curves are evaluated at a given time and written to the objects below a
 * root. Clips are built from JSON through the controller library. SampleClip then poses the
 * objects directly, with no Animator and no stepped frames, while SampleField reads a "field."
 * curve as a number for the caller.
 */
#include "platform/animation/ClipSampling.h"

#include <gtest/gtest.h>

#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class ClipSamplingTest : public testsupport::EngineTest {};

// Puts the curves into a one-second clip of a controller with a single state and takes the clip
// from there. `extra` goes in front of "curves", so it must end with a comma. The clip is shared
// and remains valid when the controller goes away on return.
std::shared_ptr<const AnimationClip> ClipOf(const char* curves, const char* extra = "") {
    std::string error;
    auto controller = AnimatorControllerLibrary::Parse(
        std::string(R"({"clips": {"c": {"length": 1, )") + extra + R"("curves": )" + curves +
            R"(}}, "layers": [{"name": "L", "states": [{"name": "s", "clip": "c"}]}]})",
        &error);
    EXPECT_NE(controller, nullptr) << error;
    return controller ? controller->layers[0].states[0].clip : nullptr;
}

TEST_F(ClipSamplingTest, CurvesPoseTheNamedPropertiesOfTheElementsAtTheirPaths) {
    GameObject& root = *GameObject::Create("Cover");
    GameObject& panel = *GameObject::Create("Panel");
    panel.GetTransform().SetParent(&root.GetTransform());
    // Values unlike the defaults, so a curve for one axis or channel that also overwrote its
    // neighbours would show.
    RectTransform::Of(panel).SetAnchoredPosition({5, 6});
    panel.AddComponent<CanvasGroup>();
    panel.AddComponent<Image>()->SetColor(Color(0.2f, 0.3f, 0.4f, 0.5f));
    GameObject& shadow = *GameObject::Create("Shadow");
    shadow.GetTransform().SetParent(&root.GetTransform());
    shadow.AddComponent<SpriteRenderer>();

    // A key is time and value, optionally followed by two tangents. From 720 to 0 in one second
    // the slope is -720, which makes the curve a straight line. A single key holds its value
    // throughout. The curve for "Missing" finds no object and must be passed over.
    auto clip = ClipOf(R"([
        {"path": "Panel", "property": "position.y", "keys": [[0, 720, -720, -720], [1, 0, -720, -720]]},
        {"path": "Panel", "property": "alpha", "keys": [[0, 0, 1, 1], [1, 1, 1, 1]]},
        {"path": "Panel", "property": "color.g", "keys": [[0.5, 1]]},
        {"path": "Shadow", "property": "color.a", "keys": [[0, 1, -1, -1], [1, 0, -1, -1]]},
        {"path": "Shadow", "property": "position.x", "keys": [[0, 3]]},
        {"property": "scale.x", "keys": [[0, 2, 2, 2], [1, 4, 2, 2]]},
        {"path": "Missing", "property": "alpha", "keys": [[0, 0.5]]},
        {"property": "field.shakePower", "keys": [[0, 0, 10, 10], [1, 10, 10, 10]]}])");
    ASSERT_NE(clip, nullptr);

    // Linear tangents: halfway is half the way; an interface element moves by its anchored position.
    SampleClip(*clip, root, 0.5f);
    EXPECT_FLOAT_EQ(RectTransform::Of(panel).AnchoredPosition().y, 360.0f);
    EXPECT_FLOAT_EQ(RectTransform::Of(panel).AnchoredPosition().x, 5.0f) << "the other axis stays";
    EXPECT_FLOAT_EQ(panel.GetComponent<CanvasGroup>()->Alpha(), 0.5f);
    const Color color = panel.GetComponent<Image>()->GetColor();
    EXPECT_FLOAT_EQ(color.g, 1.0f);
    EXPECT_FLOAT_EQ(color.r, 0.2f) << "the other channels stay";
    EXPECT_FLOAT_EQ(color.a, 0.5f);
    EXPECT_FLOAT_EQ(shadow.GetComponent<SpriteRenderer>()->GetColor().a, 0.5f);
    EXPECT_FLOAT_EQ(shadow.GetTransform().LocalPosition().x, 3.0f) << "no rectangle: the local position";
    EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().x, 3.0f);
    EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().y, 1.0f);
    // Starts at a value the curve can't give, so the 5 is known to come from the call.
    float shake = -1.0f;
    EXPECT_TRUE(SampleField(*clip, "shakePower", 0.5f, shake));
    EXPECT_FLOAT_EQ(shake, 5.0f);
    // A field without a curve is reported by the return value.
    EXPECT_FALSE(SampleField(*clip, "other", 0.5f, shake));

    // Beyond the clip it stands at its end, before it at its start.
    SampleClip(*clip, root, 7.0f);
    // The time is held within 0 to 1 s: 7 counts as 1, where the curve is 0, and -1 counts as 0,
    // where it is 720.
    EXPECT_FLOAT_EQ(RectTransform::Of(panel).AnchoredPosition().y, 0.0f);
    SampleClip(*clip, root, -1.0f);
    EXPECT_FLOAT_EQ(RectTransform::Of(panel).AnchoredPosition().y, 720.0f);
}

TEST_F(ClipSamplingTest, ALoopingClipWrapsItsTime) {
    GameObject& root = *GameObject::Create("Spinner");
    auto clip = ClipOf(R"([{"property": "scale.y", "keys": [[0, 0, 1, 1], [1, 1, 1, 1]]}])", R"("loop": true, )");
    ASSERT_NE(clip, nullptr);
    SampleClip(*clip, root, 2.25f);
    // 2.25 s is two passes and a quarter. Without the loop the clip would stand at its end, with a
    // scale of 1.
    EXPECT_FLOAT_EQ(root.GetTransform().LocalScale().y, 0.25f);
}

}  // namespace
