#pragma once

#include <memory>
#include <string>
#include <utility>

#include "platform/scene/Component.h"
#include "platform/timeline/TimelineAsset.h"

namespace platform {

// The component that carries an object's timeline asset. It holds the asset for whoever reads it and
// plays nothing (no part of the game starts playback).
class TimelinePlayer : public Component {
public:
    const std::shared_ptr<const TimelineAsset>& Asset() const { return asset_; }
    void SetAsset(std::shared_ptr<const TimelineAsset> asset) { asset_ = std::move(asset); }
    // The asset loaded for a content key; a null asset then means the key's file could not be read.
    void SetAsset(std::string key, std::shared_ptr<const TimelineAsset> asset) {
        key_ = std::move(key);
        asset_ = std::move(asset);
    }
    // The content key the asset was asked for; empty when it was set directly.
    const std::string& Key() const { return key_; }

private:
    std::string key_;
    std::shared_ptr<const TimelineAsset> asset_;
};

}  // namespace platform
