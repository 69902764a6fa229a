/*
 * Turns a cell's neighbour masks into the tiles to draw, through two tables built on first use.
 * FindOutline matches the four sides exactly, then picks a dot by the missing diagonals that the
 * row reads. FindFog takes the row whose visible bits are all set and whose hidden bits are all
 * clear. Rows hold pointers to GameLandscaper members, not tiles, so the caller resolves them on
 * its own landscaper.
 */
#include "battle/stage/GameLandscaperTables.h"

namespace {

using T = GameLandscaperTables;
using L = GameLandscaper;
using Tile = T::OutlineTile;

// Diagonal bits reuse the values of the side bits (UpLeft and Left are both 1), so the two kinds
// of mask must not be mixed.
constexpr uint8_t UL = T::UpLeft, UR = T::UpRight, DL = T::DownLeft, DR = T::DownRight;

// Left and right cases share one tile by mirroring; up and down cases have tiles of their own.
Tile Plain(L::TileField tile) { return {tile, false}; }
Tile Mirrored(L::TileField tile) { return {tile, true}; }

} // namespace

// The 16 rows cover each combination of the four sides once, so their order does not matter. A row
// reads a diagonal only when the walls on both sides of it are present, since only there can an
// inner corner show. With all four walls present there is no line to draw, just dots.
const std::vector<GameLandscaperTables::OutlineRow>& GameLandscaperTables::OutlineRows() {
    static const std::vector<OutlineRow> rows = {
        {0, Plain(&L::tileOutlineFull), 0, {}},
        {Right, Plain(&L::tileOutline3Side), 0, {}},
        {Left, Mirrored(&L::tileOutline3Side), 0, {}},
        {Down, Plain(&L::tileOutline3SideT), 0, {}},
        {Up, Plain(&L::tileOutline3SideB), 0, {}},
        {Left | Right, Plain(&L::tileOutlineBridgeH), 0, {}},
        {Up | Down, Plain(&L::tileOutlineBridgeV), 0, {}},
        {Down | Right, Plain(&L::tileOutline2SideT), DR, {{DR, Mirrored(&L::tileOutline1DotB)}}},
        {Left | Down, Mirrored(&L::tileOutline2SideT), DL, {{DL, Plain(&L::tileOutline1DotB)}}},
        {Up | Right, Plain(&L::tileOutline2SideB), UR, {{UR, Mirrored(&L::tileOutline1DotT)}}},
        {Left | Up, Mirrored(&L::tileOutline2SideB), UL, {{UL, Plain(&L::tileOutline1DotT)}}},
        {Up | Down | Right, Plain(&L::tileOutline1Side), UR | DR,
         {{DR, Mirrored(&L::tileOutline1DotB)}, {UR, Mirrored(&L::tileOutline1DotT)},
          {UR | DR, Mirrored(&L::tileOutline2Dot)}}},
        {Left | Up | Down, Mirrored(&L::tileOutline1Side), UL | DL,
         {{DL, Plain(&L::tileOutline1DotB)}, {UL, Plain(&L::tileOutline1DotT)}, {UL | DL, Plain(&L::tileOutline2Dot)}}},
        {Left | Up | Right, Plain(&L::tileOutline1SideB), UL | UR,
         {{UR, Mirrored(&L::tileOutline1DotT)}, {UL, Plain(&L::tileOutline1DotT)},
          {UL | UR, Plain(&L::tileOutline2DotT)}}},
        {Left | Down | Right, Plain(&L::tileOutline1SideT), DL | DR,
         {{DR, Mirrored(&L::tileOutline1DotB)}, {DL, Plain(&L::tileOutline1DotB)},
          {DL | DR, Plain(&L::tileOutline2DotB)}}},
        {Left | Up | Down | Right, Plain(nullptr), UL | UR | DL | DR,
         {{UL, Plain(&L::tileOutline1DotT)},
          {UR, Mirrored(&L::tileOutline1DotT)},
          {DL, Plain(&L::tileOutline1DotB)},
          {DR, Mirrored(&L::tileOutline1DotB)},
          {UL | DL, Plain(&L::tileOutline2Dot)},
          {UR | DR, Mirrored(&L::tileOutline2Dot)},
          {UL | UR, Plain(&L::tileOutline2DotT)},
          {DL | DR, Plain(&L::tileOutline2DotB)},
          {UL | DR, Plain(&L::tileOutline2DotD)},
          {DL | UR, Mirrored(&L::tileOutline2DotD)},
          {UL | DL | DR, Plain(&L::tileOutline3DotB)},
          {UR | DL | DR, Mirrored(&L::tileOutline3DotB)},
          {UL | UR | DL, Plain(&L::tileOutline3DotT)},
          {UL | UR | DR, Mirrored(&L::tileOutline3DotT)},
          {UL | UR | DL | DR, Plain(&L::tileOutline4Dot)}}},
    };
    return rows;
}

// The 23 rows exclude one another and together cover all 256 masks. An edit must keep both
// properties: an overlap makes the order count, and a gap falls through to the last row in
// FindFog.
const std::vector<GameLandscaperTables::FogRow>& GameLandscaperTables::FogRows() {
    constexpr uint8_t U = FogUp, D = FogDown, Le = FogLeft, R = FogRight;
    constexpr uint8_t FUL = FogUpLeft, FDL = FogDownLeft, FUR = FogUpRight, FDR = FogDownRight;
    static const std::vector<FogRow> rows = {
        {U | D | Le | R | FUL | FDL | FUR | FDR, 0, nullptr, nullptr},
        {U | D | Le | R | FUL | FDL | FUR, FDR, &L::tileFogCornerOut, &L::Rotation180Matrix},
        {U | D | Le | R | FUL | FDL, FUR, &L::tileFogCornerOut, &L::Rotation270Matrix},
        {U | D | Le | R | FUL | FUR, FDL, &L::tileFogCornerOut, &L::Rotation90Matrix},
        {U | D | Le | R | FUL, FDL | FUR, &L::tileFogCornerOut2, &L::Rotation90Matrix},
        {U | D | Le | R | FDR, FUL, &L::tileFogCornerOut, nullptr},
        {U | D | Le | R, FUL | FDR, &L::tileFogCornerOut2, nullptr},
        {U | D | Le | FUL | FDL, R, &L::tileFogSide, &L::Rotation270Matrix},
        {U | D | Le | FUL, R | FDL, &L::tileFogSideCorner, &L::Rotation270Matrix},
        {U | D | Le, R | FUL, &L::tileFogSideCorner, &L::FlipXRotation90Matrix},
        {U | D | FUR | FDR, Le, &L::tileFogSide, &L::Rotation90Matrix},
        {U | D | FUR, Le | FDR, &L::tileFogSideCorner, &L::FlipYRotation90Matrix},
        {U | D, Le | FUR, &L::tileFogSideCorner, &L::Rotation90Matrix},
        {U | Le | R | FUL | FUR, D, &L::tileFogSide, &L::Rotation180Matrix},
        {U | Le | R | FUL, D | FUR, &L::tileFogSideCorner, &L::FlipYMatrix},
        {U | Le | R, D | FUL, &L::tileFogSideCorner, &L::Rotation180Matrix},
        {U | Le, D | R, &L::tileFogCornerIn, &L::Rotation180Matrix},
        {U, D | Le, &L::tileFogCornerIn, &L::Rotation90Matrix},
        {Le | R | FDL | FDR, U, &L::tileFogSide, nullptr},
        {Le | R | FDL, U | FDR, &L::tileFogSideCorner, nullptr},
        {Le | R, U | FDL, &L::tileFogSideCorner, &L::FlipXMatrix},
        {Le, U | R, &L::tileFogCornerIn, &L::Rotation270Matrix},
        {0, U | Le, &L::tileFogCornerIn, nullptr},
    };
    return rows;
}

GameLandscaperTables::OutlineChoice GameLandscaperTables::FindOutline(uint8_t sides, uint8_t missingDiagonals) {
    for (const OutlineRow& row : OutlineRows()) {
        if (row.sides != (sides & 0x0F)) continue;
        OutlineChoice choice{row.outline, {}};
        // Drops the diagonals this row does not read. Sides 12 (Down and Right) with missing 15
        // give 15 & 8 = 8, the mirrored tileOutline1DotB. Sides 9 (Left and Right) give 0, which
        // no dot lists, so the dot stays null and its cell is cleared.
        const uint8_t missing = missingDiagonals & row.diagonals;
        for (const OutlineDot& dot : row.dots) {
            if (dot.missing == missing) choice.dot = dot.dot;
        }
        return choice;
    }
    // Not reached: the mask leaves 16 values of sides, and each has a row.
    return {};
}

const GameLandscaperTables::FogRow& GameLandscaperTables::FindFog(uint8_t visible) {
    const std::vector<FogRow>& rows = FogRows();
    for (const FogRow& row : rows) {
        // Up and down alone give 3. The row with U | D visible and Le | FUR hidden fits, as 3 & 3
        // is 3 and 3 & 68 is 0, so the tile is tileFogSideCorner turned by Rotation90Matrix.
        if ((visible & row.visible) == row.visible && (visible & row.hidden) == 0) return row;
    }
    // The last row takes every cell with neither up nor left visible, so no case reaches here.
    return rows.back();
}
