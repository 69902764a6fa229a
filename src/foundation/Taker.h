#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace OrvAsset {

// Screenshot settings kept on a scene object for the capture tool.
class Taker : public platform::Component {
public:
    struct ScreenshotField {
        std::vector<std::string> planetIds;
        float delay = 1.0f;
    };
    ScreenshotField data_Screenshot_Field;
};

} // namespace OrvAsset
