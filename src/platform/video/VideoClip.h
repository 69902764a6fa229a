#pragma once

#include <memory>
#include <string>
#include <tuple>

#include "platform/records/JsonField.h"

namespace platform {

// The stand-in for a video: no frames are decoded, a clip is a length of real time and one still
// picture shown while it plays.
struct VideoClip {
    std::string name;
    // Seconds; a clip of no length ends on the first frame it plays.
    float length = 0.0f;
    // The picture's sprite name; empty for none.
    std::string stillSprite;

    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("length", &VideoClip::length), JsonField("stillSprite", &VideoClip::stillSprite));
    }
};
using VideoClipPtr = std::shared_ptr<const VideoClip>;

}  // namespace platform
