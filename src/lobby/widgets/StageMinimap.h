#pragma once

#include <array>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "foundation/FlexibleList.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/ObjectTemplate.h"
#include "foundation/Point.h"
#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/math/Vector2.h"
#include "platform/render/Sprite.h"
#include "platform/ui/Image.h"
#include "platform/ui/Rect.h"

class GameStage;

// A small top-down map of an authored stage before its launch: one square picture per cell, chosen by
// what the cell holds (ground, water, walls, objects, monster exits, the boss, landings, mission
// targets). It reads the stage template and the player's record of the stage; no battle runs.
class StageMinimap : public OrvAsset::UIComponent {
public:
    enum class TileType : int {
        None = 0,
        Ground = 1,
        Pit = 2,
        Water = 3,
        Space = 4,
        Wall = 5,
        BreakableWall = 6,
        DangerObject = 7,
        WarningObject = 8,
        Device = 9,
        Monster = 10,
        Boss = 11,
        Landing = 12,
        MissionLanding = 13,
        MissionTarget = 14,
    };
    static constexpr int TILE_TYPE_COUNT = 15;
    static const char* TileTypeName(TileType type);

    // Cells in the order they were first written, each with the class its last writer gave it.
    class TileMap {
    public:
        void Clear();
        void Write(OrvAsset::Point cell, TileType type);
        const std::vector<std::pair<OrvAsset::Point, TileType>>& Entries() const { return entries_; }
        TileType Get(OrvAsset::Point cell) const;
        bool Contains(OrvAsset::Point cell) const { return index_.contains(cell); }

    private:
        std::vector<std::pair<OrvAsset::Point, TileType>> entries_;
        std::unordered_map<OrvAsset::Point, size_t> index_;
    };

    // Zoom settings that nothing reads: zooming does nothing.
    platform::Ref<platform::Transform> pivot;
    OrvAsset::MinMaxFloat zoomRange{0.5f, 1.0f};
    float zoomGap = 0.1f;
    OrvAsset::ObjectTemplate<platform::Image> image;
    platform::Vector2 gap{10.0f, 10.0f};
    platform::Vector2 border{0.0f, 0.0f};
    // By TileType, spriteGround to spriteMissionTarget; entry 0 (None) stays empty.
    std::array<platform::SpritePtr, TILE_TYPE_COUNT> sprites{};

    void Set(GameStage* stage, MasterDifficultyType difficulty, MasterGameModeType gameMode);
    static void UpdateBounds(platform::Rect& rect, float x, float y);
    void OnZoom() {}

    const TileMap& Tiles() const { return tiles; }
    platform::Rect Bounds() const { return bounds_; }
    const FlexibleList<platform::Image>* Images() const { return images.get(); }

private:
    void Draw();

    std::unique_ptr<FlexibleList<platform::Image>> images;
    TileMap tiles;
    platform::Rect bounds_;
};
