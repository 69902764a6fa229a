#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/math/Color.h"
#include "platform/tilemap/Matrix4x4.h"

namespace platform {

// How a cell blocks: not at all, by its sprite's outline, or as the whole cell (what path finding and
// the stage treat as blocked).
enum class TileColliderType { None = 0, Sprite = 1, Grid = 2 };

// Which per-cell values the tile keeps to itself: a locked value cannot be set on the cell.
enum class TileFlags : uint32_t { None = 0, LockColor = 1, LockTransform = 2, LockAll = 3 };

constexpr TileFlags operator|(TileFlags a, TileFlags b) {
    return static_cast<TileFlags>(static_cast<uint32_t>(a) | static_cast<uint32_t>(b));
}
constexpr TileFlags operator&(TileFlags a, TileFlags b) {
    return static_cast<TileFlags>(static_cast<uint32_t>(a) & static_cast<uint32_t>(b));
}
constexpr TileFlags operator~(TileFlags a) { return static_cast<TileFlags>(~static_cast<uint32_t>(a) & 3u); }
constexpr bool HasFlag(TileFlags flags, TileFlags flag) { return (flags & flag) == flag; }

// What a tile shows at one cell. Sprites are named; the renderer resolves the names.
struct TileData {
    std::string sprite;
    Color color = Color::White();
    Matrix4x4 transform = Matrix4x4::Identity();
    TileFlags flags = TileFlags::None;
    TileColliderType colliderType = TileColliderType::None;
};

// A cell that flips through sprites on its own.
struct TileAnimationData {
    std::vector<std::string> animatedSprites;
    float animationSpeed = 1.0f;      // multiplies the tilemap's frame rate
    float animationStartTime = 0.0f;  // seconds into the animation at time 0
};

}  // namespace platform
