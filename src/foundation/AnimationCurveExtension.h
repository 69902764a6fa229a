#pragma once

#include <memory>

#include "platform/math/Curve.h"

namespace OrvAsset {

class AnimationCurveExtension {
public:
    // A new curve with the same keyframes (and nothing else); null for null.
    static std::shared_ptr<platform::Curve> Copy(const std::shared_ptr<platform::Curve>& curve) {
        if (!curve) return nullptr;
        return std::make_shared<platform::Curve>(curve->Keys());
    }
};

} // namespace OrvAsset
