#pragma once

#include <cstdint>
#include <vector>

#include "battle/stage/GameLandscaper.h"

// The two tile tables of the landscaper, one row per case, tried in order.
class GameLandscaperTables {
public:
    // Outline: which of the four side cells hold a wall picks the row; the diagonal cells without a wall
    // (among those the row reads) pick its dot.
    enum Side : uint8_t { Left = 1, Up = 2, Down = 4, Right = 8 };
    enum Diagonal : uint8_t { UpLeft = 1, UpRight = 2, DownLeft = 4, DownRight = 8 };

    // A null tile clears the cell; a mirrored one is drawn through FlipXMatrix.
    struct OutlineTile {
        GameLandscaper::TileField tile = nullptr;
        bool mirrored = false;
    };
    struct OutlineDot {
        uint8_t missing = 0;
        OutlineTile dot;
    };
    struct OutlineRow {
        uint8_t sides = 0;
        OutlineTile outline;
        uint8_t diagonals = 0;       // the diagonal cells the dot depends on
        std::vector<OutlineDot> dots; // by the read diagonals without a wall; none listed: no dot
    };
    struct OutlineChoice {
        OutlineTile outline;
        OutlineTile dot;
    };

    // Fog: the neighbours of a visible cell that are visible and those that are not; a neighbour a row
    // does not name is not tested there.
    enum Neighbour : uint8_t {
        FogUp = 1,
        FogDown = 2,
        FogLeft = 4,
        FogRight = 8,
        FogUpLeft = 16,
        FogDownLeft = 32,
        FogUpRight = 64,
        FogDownRight = 128,
    };
    struct FogRow {
        uint8_t visible = 0;
        uint8_t hidden = 0;
        GameLandscaper::TileField tile = nullptr;         // null: the cell is cleared
        const platform::Matrix4x4* transform = nullptr; // null: identity
    };

    static const std::vector<OutlineRow>& OutlineRows();
    static const std::vector<FogRow>& FogRows();

    // sides: the Side bits of the walls beside the cell; missingDiagonals: the Diagonal bits of the
    // diagonal cells without a wall.
    static OutlineChoice FindOutline(uint8_t sides, uint8_t missingDiagonals);
    // visible: the Neighbour bits of the visible neighbours. Every case has a row.
    static const FogRow& FindFog(uint8_t visible);
};
