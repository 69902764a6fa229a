#pragma once

#include <memory>

#include "platform/math/Gradient.h"

namespace OrvAsset {

class GradientExtension {
public:
    // A new gradient with the same keys and blend mode; null for null.
    static std::shared_ptr<platform::Gradient> Copy(const std::shared_ptr<platform::Gradient>& gradient) {
        if (!gradient) return nullptr;
        auto copy = std::make_shared<platform::Gradient>();
        copy->SetKeys(gradient->ColorKeys(), gradient->AlphaKeys());
        copy->SetMode(gradient->Mode());
        return copy;
    }
};

} // namespace OrvAsset
