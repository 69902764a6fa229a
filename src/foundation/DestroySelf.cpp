#include "foundation/DestroySelf.h"

#include "platform/GameObject.h"
#include "platform/Time.h"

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
