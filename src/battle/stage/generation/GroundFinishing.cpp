/*
 * Closes the landscape by turning every empty cell into wall and then painting curved strokes of
 * water or None over that wall. The count of filled cells links the two steps, as it sets the
 * brush width.
 */
#include <algorithm>
#include <bit>

#include "battle/stage/generation/GenerationRun.h"
#include "platform/math/Rounding.h"
#include "platform/math/Vector2.h"

using OrvAsset::Point;
using platform::Vector2;

int GenerationRun::FillWalls() {
    int filled = 0;
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) {
            auto& tile = landscapeTiles(x, y);
            if (tile) continue;
            tile = GameLandscapeTileData({x, y}, GameLandscapeTileType::Wall);
            ++filled;
        }
    }
    return filled;
}

int GenerationRun::LakeBrushSize(int filledCount) {
    if (filledCount < 1) return 1;
    // floor(log2(l)), exactly, for l >= 1.
    const int log2 = static_cast<int>(std::bit_width(static_cast<unsigned>(filledCount))) - 1;
    // 1000 filled cells give log2 = 9 and a brush of 3; below 256 cells it stays at 1.
    return std::max(log2 - 6, 1);
}

void GenerationRun::PaintLakes(int filledCount) {
    if (filledCount < 1) return;
    const float strokeShare = asset.landscapePaint.Random(rand) * static_cast<float>(chunkPath.size());
    const int strokes = platform::RoundHalfToEven(strokeShare);
    const int size = LakeBrushSize(filledCount);

    const auto randomPoint = [&] {
        const int x = rand.Next(-4, w + 4);
        const int y = rand.Next(-4, h + 4);
        return Vector2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
    };
    for (int stroke = 0; stroke < strokes; ++stroke) {
        // Separate statements fix the order of the draws, which C++ leaves open for function
        // arguments.
        const Vector2 p0 = randomPoint();
        const Vector2 p1 = randomPoint();
        const Vector2 p2 = randomPoint();
        const GameLandscapeTileType kind = rand.NextDouble() < static_cast<double>(asset.landscapeWater)
                                               ? GameLandscapeTileType::Water
                                               : GameLandscapeTileType::None;
        const int brush = size + rand.Next(-1, 2);
        PaintLakeStroke(p0, p1, p2, kind, brush);
    }
}

void GenerationRun::PaintLakeStroke(Vector2 p0, Vector2 p1, Vector2 p2, GameLandscapeTileType kind,
                                    int brush) {
    if (brush < 1) return;
    const float length = (p1 - p0).Magnitude() + (p2 - p1).Magnitude();
    // Three coinciding points make no curve: the stroke paints its one cell, once.
    const int steps = length > 0.0f ? 2 * platform::CeilToInt(length) : 1;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        const float rest = 1.0f - t;
        // The curve starts at p0 and ends at p2 but is only pulled towards p1: at t = 0.5 the
        // weights are 0.25, 0.5 and 0.25.
        const Vector2 b = p0 * (rest * rest) + p1 * (2.0f * t * rest) + p2 * (t * t);
        const int bx = platform::FloorToInt(b.x);
        const int by = platform::FloorToInt(b.y);
        for (int a = 0; a < brush; ++a) {
            for (int c = 0; c < brush; ++c) {
                // The brush reaches from the sampled cell towards higher x and y. Clamping presses
                // parts outside the map onto its border cells instead of dropping them.
                const Point cell{std::clamp(bx + a, 0, w - 1), std::clamp(by + c, 0, h - 1)};
                auto& tile = landscapeTiles[cell];
                // Ground is left alone, and a painted cell is no longer Wall, so the first stroke
                // to reach it decides its type.
                if (tile && tile->type == GameLandscapeTileType::Wall) tile->type = kind;
            }
        }
    }
}
