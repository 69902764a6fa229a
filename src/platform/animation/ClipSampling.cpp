/*
 * Writes the values a clip's curves have at one moment into an object and its descendants.
 * SampleClip turns the time into a position within the clip once, then goes through the curves in
 * order, finding each target by path and passing the value to a setter for its property. Nothing
 * is kept between calls, so the same clip and time set the same values. Curves on fields are left
 * to SampleField, which hands the value back instead of writing it.
 */
#include "platform/animation/ClipSampling.h"

#include <cmath>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

float ClipTime(const AnimationClip& clip, float time) {
    // Written as a negation so that a NaN time also gives 0, like a negative one.
    if (!(time > 0.0f)) return 0.0f;
    // A loop of length 1 sampled at 2.25 gives 0.25, and at exactly 1 gives 0, so its end pose is
    // never sampled. Length 0 goes to the clamp below, as fmod by 0 would give NaN.
    if (clip.loop && clip.length > 0.0f) return std::fmod(time, clip.length);
    return time < clip.length ? time : clip.length;
}

void SetPosition(GameObject& object, int axis, float value) {
    // On a RectTransform, x and y drive the anchored position. The z axis has no place in that
    // Vector2 and falls through to the local position.
    if (RectTransform* rect = object.GetComponent<RectTransform>(); rect != nullptr && axis < 2) {
        Vector2 position = rect->AnchoredPosition();
        (axis == 0 ? position.x : position.y) = value;
        rect->SetAnchoredPosition(position);
        return;
    }
    Transform& transform = object.GetTransform();
    Vector3 position = transform.LocalPosition();
    (axis == 0 ? position.x : axis == 1 ? position.y : position.z) = value;
    transform.SetLocalPosition(position);
}

void SetScale(GameObject& object, int axis, float value) {
    Transform& transform = object.GetTransform();
    Vector3 scale = transform.LocalScale();
    (axis == 0 ? scale.x : axis == 1 ? scale.y : scale.z) = value;
    transform.SetLocalScale(scale);
}

// Returns a reference into the caller's colour, so callers change a local copy and then set it
// back whole, which keeps the other three channels.
float& Channel(Color& color, int channel) {
    return channel == 0 ? color.r : channel == 1 ? color.g : channel == 2 ? color.b : color.a;
}

void SetColor(GameObject& object, int channel, float value) {
    // A Graphic takes precedence: when the object has both components, the SpriteRenderer keeps
    // its colour.
    if (Graphic* graphic = object.GetComponent<Graphic>()) {
        Color color = graphic->GetColor();
        Channel(color, channel) = value;
        graphic->SetColor(color);
    } else if (SpriteRenderer* sprite = object.GetComponent<SpriteRenderer>()) {
        Color color = sprite->GetColor();
        Channel(color, channel) = value;
        sprite->SetColor(color);
    }
}

}  // namespace

void SampleClip(const AnimationClip& clip, GameObject& root, float time) {
    const float at = ClipTime(clip, time);
    for (const AnimationCurveBinding& binding : clip.curves) {
        // Skipped before the path lookup, since a field has no component here to receive it.
        if (binding.target == AnimatedProperty::Field) continue;
        Transform* element = binding.path.empty() ? &root.GetTransform() : root.GetTransform().Find(binding.path);
        if (element == nullptr) continue;
        GameObject& object = element->GetGameObject();
        const float value = binding.curve.Evaluate(at);
        switch (binding.target) {
        case AnimatedProperty::PositionX: SetPosition(object, 0, value); break;
        case AnimatedProperty::PositionY: SetPosition(object, 1, value); break;
        case AnimatedProperty::PositionZ: SetPosition(object, 2, value); break;
        case AnimatedProperty::ScaleX: SetScale(object, 0, value); break;
        case AnimatedProperty::ScaleY: SetScale(object, 1, value); break;
        case AnimatedProperty::ScaleZ: SetScale(object, 2, value); break;
        case AnimatedProperty::Alpha:
            if (CanvasGroup* group = object.GetComponent<CanvasGroup>()) group->SetAlpha(value);
            break;
        case AnimatedProperty::ColorR: SetColor(object, 0, value); break;
        case AnimatedProperty::ColorG: SetColor(object, 1, value); break;
        case AnimatedProperty::ColorB: SetColor(object, 2, value); break;
        case AnimatedProperty::ColorA: SetColor(object, 3, value); break;
        case AnimatedProperty::Field: break;
        }
    }
}


bool SampleField(const AnimationClip& clip, std::string_view fieldName, float time, float& value) {
    const AnimationCurveBinding* binding = clip.FindField("", fieldName);
    if (binding == nullptr) return false;
    value = binding->curve.Evaluate(ClipTime(clip, time));
    return true;
}

}  // namespace platform
