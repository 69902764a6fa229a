/*
 * Sums frame deltas from Start onwards and destroys the owning object in the first Update where
 * the sum reaches the limit.
 */
#include "foundation/DestroySelf.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"

namespace OrvAsset {

namespace {
float Delta(bool unscaled) {
    return unscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
}
} // namespace

void DestroySelf::Start() {
    counter = 0.0f;
}

void DestroySelf::Update() {
    counter += Delta(ignoreTimeScale);
    if (counter >= time) platform::Object::Destroy(&GetGameObject());
}

} // namespace OrvAsset
