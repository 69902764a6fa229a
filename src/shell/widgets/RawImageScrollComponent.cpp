/*
 * Shifts and resizes the raw image's texture rectangle each frame by scrollSpeed times the frame
 * time, after an optional tiling set-up in Awake.
 */
#include "shell/widgets/RawImageScrollComponent.h"

#include "platform/scene/Time.h"

void RawImageScrollComponent::Awake() {
    if (setUpTiles) SetUpTiles();
}

void RawImageScrollComponent::SetUpTiles() {
    platform::RawImage* raw = Image();
    platform::RectTransform* rect = GetRectTransform();
    if (raw == nullptr || rect == nullptr || !raw->GetTexture()) return;
    const platform::Texture& texture = *raw->GetTexture();
    // Guards the divisions below; the rectangle then stays as it was.
    if (texture.Width() <= 0 || texture.Height() <= 0) return;
    const platform::Rect panel = rect->GetRect();
    platform::Rect uv = raw->UvRect();
    // A panel 512 units wide over a texture 128 texels wide gets width 4, that is four texture
    // widths.
    uv.width = panel.width / static_cast<float>(texture.Width());
    uv.height = panel.height / static_cast<float>(texture.Height());
    raw->SetUvRect(uv);
}

void RawImageScrollComponent::Update() {
    platform::RawImage* raw = Image();
    if (raw == nullptr) return;
    const float dt = platform::Time::DeltaTime();
    platform::Rect uv = raw->UvRect();
    uv.x += scrollSpeed.x * dt;
    uv.y += scrollSpeed.y * dt;
    uv.width += scrollSpeed.width * dt;
    uv.height += scrollSpeed.height * dt;
    raw->SetUvRect(uv);
}
