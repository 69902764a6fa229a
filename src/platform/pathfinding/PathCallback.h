#pragma once

#include <cstddef>
#include <memory>

#include "platform/scene/InlineFunction.h"

namespace platform {

class Path;

// Room for an answer that carries its asker's whole search record, so queuing it allocates nothing.
inline constexpr std::size_t kPathCallbackRoom = 192;
using PathCallback = InlineFunction<void(const std::shared_ptr<Path>&), kPathCallbackRoom>;

}  // namespace platform
