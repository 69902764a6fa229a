#pragma once

#include <memory>

#include "platform/scene/Component.h"
#include "platform/math/Gradient.h"
#include "platform/render/Sprite.h"

namespace OrvAsset {

// Authoring data for a colour ramp: three channel gradients and the texture made from them.
class RampTextureEdit : public platform::Component {
public:
    std::shared_ptr<platform::Gradient> GradientR;
    std::shared_ptr<platform::Gradient> GradientG;
    std::shared_ptr<platform::Gradient> GradientB;
    platform::TexturePtr RampTexture;
};

} // namespace OrvAsset
