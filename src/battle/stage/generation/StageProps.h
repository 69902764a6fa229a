#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battle/stage/generation/GameStagePropAsset.h"
#include "battle/stage/generation/GameStageResourceAsset.h"
#include "foundation/Point.h"
#include "platform/math/Vector3.h"
#include "platform/math/Vector4.h"
#include "platform/tilemap/BoundsInt.h"
#include "platform/tilemap/Tilemap.h"

class GenerationRandom;

// What prop placement reads of a painted stage; the stage assembly fills it from the stage's tilemaps,
// anchors and locations.
struct PropStageView {
    const platform::Tilemap* ground = nullptr;
    const platform::Tilemap* wall = nullptr;
    // The stage's cell area (maximum corner excluded).
    platform::BoundsInt cellBounds;
    // The stage object's world position, the floor tilemap's local y and the prop parent's world z.
    platform::Vector3 stagePosition;
    float floorLocalY = 0.0f;
    float propParentZ = 0.0f;
    // The points (cell + (1, 1)) of the stage's monster-out locations.
    std::vector<OrvAsset::Point> monsterOutPoints;
};

// One decoration chosen for the stage: what to put where. The stage assembly puts it into the scene.
struct PropPlacement {
    enum class Target {
        PropParent,     // a copy of the template under the stage's "Prop" node, at `position`
        FloorNode,      // a copy of the grass template under the floor tilemap's node, at `position`
        GroundNode,     // a copy of the grass template under the ground tilemap's node, at `position`
        FloorTilemap,   // the tile set on the floor tilemap at `cell`
        GroundTilemap,  // the tile set on the ground tilemap at `cell`
    };

    Target target = Target::PropParent;
    GameStagePropAsset::PropType type = GameStagePropAsset::PropType::Prop;
    std::string name;
    // Prop and Grass: the template's path in the resource asset.
    std::string templatePath;
    // Tile: the decoration tile.
    std::shared_ptr<const platform::TileBase> tile;
    // The chosen base cell, with the layer a tile goes on.
    platform::Vector3Int cell;
    // World point of a template copy.
    platform::Vector3 position;

    bool operator==(const PropPlacement&) const = default;
};

// Scatters a stage's decoration over a jittered grid of placement areas, at most one prop per area:
// props, tiles and grass on the tops of rock (floor), grass and tiles on open ground (ground).
class StageProps {
public:
    // Tilemap layer of decoration tiles on the ground tilemap, and world depths of grass.
    static constexpr int Z_POSITION_DECO = -1;
    static constexpr float Z_POSITION_GRASS_ON_GROUND = 0.7f;
    static constexpr float Z_POSITION_GRASS_ON_FLOOR = -3.0f;

    // The planet's floor and ground prop assets ("_floor", "_ground"), or none, logged as failed loads,
    // when either is missing: the stage then gets no props and keeps what it has.
    struct Assets {
        std::shared_ptr<const GameStagePropAsset> floor;
        std::shared_ptr<const GameStagePropAsset> ground;
    };
    static std::optional<Assets> Load(const std::string& planetId);

    // The placements in the order they are made: the floor pass, then (with includeGround) the ground
    // pass. Without a generator a clock-seeded one is used.
    // The name a template is found by (its path's last segment), and the key of a prop template (the
    // last two characters of that name). Resource assets keep both unique.
    static std::string_view TemplateName(std::string_view path);
    static std::string_view PropKey(std::string_view path);

    static std::vector<PropPlacement> Pick(const PropStageView& stage, bool includeGround,
                                           const GameStageResourceAsset& resources, const Assets& assets,
                                           GenerationRandom* rand);
};
