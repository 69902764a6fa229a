#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/render/Renderer.h"

namespace OrvAsset {

// Scrolls a material's texture offset; the renderer's shared material when a renderer is set.
// Without a material it switches itself off.
class ScrollMaterialTexture : public platform::Component {
public:
    platform::Ref<platform::Renderer> renderer;
    platform::MaterialPtr material;
    std::string propertyName = "_MainTex";
    platform::Vector2 scrollSpeed;
    bool useUnscaledTime = false;
    platform::MaterialPtr mat;
    platform::Vector2 offset;

protected:
    void Start() override;
    void Update() override;
};

} // namespace OrvAsset
