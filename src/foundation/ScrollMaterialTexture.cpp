/*
 * Chooses the material once at start, then each update moves the offset by speed times frame time
 * and writes it to the named texture property.
 */
#include "foundation/ScrollMaterialTexture.h"

#include <cmath>

#include "platform/scene/Time.h"

namespace OrvAsset {

namespace {
float Delta(bool unscaled) {
    return unscaled ? platform::Time::UnscaledDeltaTime() : platform::Time::DeltaTime();
}
} // namespace

void ScrollMaterialTexture::Start() {
    platform::Renderer* r = renderer.Get();
    mat = r ? r->SharedMaterial() : material;
    if (!mat) SetEnabled(false);
}

void ScrollMaterialTexture::Update() {
    if (!mat) return;
    offset += scrollSpeed * Delta(useUnscaledTime);
    auto wrap = [](float v) {
        // Keeps the fraction, so -0.25 becomes 0.75; this stops the offset growing until float
        // precision suffers.
        const float w = v - std::floor(v);
        return w < 0.0f ? 0.0f : (w > 1.0f ? 1.0f : w);
    };
    offset = {wrap(offset.x), wrap(offset.y)};
    mat->SetTextureOffset(propertyName, offset);
}

} // namespace OrvAsset
