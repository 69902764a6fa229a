#pragma once

#include <string_view>

#include "platform/animation/AnimatorController.h"

namespace platform {

class GameObject;

// Poses an object as a clip stands at a time: every curve of the clip sets its property on the element
// at its path, clamped to the clip's span (wrapped when it loops). An element the path does not find,
// or one without the component the property needs, is left alone; fields are for the clip's owner
// (AnimationClip::FindField).
void SampleClip(const AnimationClip& clip, GameObject& root, float time);
// The clip's curve on the owner's field ("field." + name, path "") at the time, clamped or wrapped as
// above; false, value untouched, when the clip has none.
bool SampleField(const AnimationClip& clip, std::string_view fieldName, float time, float& value);

}  // namespace platform
