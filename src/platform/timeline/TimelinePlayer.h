#pragma once

#include <memory>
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

private:
    std::shared_ptr<const TimelineAsset> asset_;
};

}  // namespace platform
