/*
 * Draws a chunk path as ground tiles on a new landscape grid. Each pair of neighbouring chunks on
 * the path becomes a segment between their centre cells, drawn either as a stepped line with a
 * bend or as Bezier curves sampled into cells. Both ways write through one TilePathWriter, which
 * clamps cells to the grid, widens the path beside existing ground and keeps the neutral-wall
 * positions in step. All randomness comes from the one generator passed in, so the order and
 * number of draws are part of the result.
 */
#include <algorithm>
#include <vector>

#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/OrderedPointSet.h"
#include "foundation/MinMaxInt.h"
#include "platform/math/Rounding.h"
#include "platform/math/Vector2.h"

using OrvAsset::Point;
using platform::Vector2;
using PathLine = GameStageGenerator::PathLine;

namespace {

// Cell (3, 2) gives (3.5, 2.5), which FloorCell turns back into (3, 2).
Vector2 CellCentre(Point cell) {
    return {static_cast<float>(cell.x) + 0.5f, static_cast<float>(cell.y) + 0.5f};
}

// Rounds down rather than towards zero, so -0.3 becomes cell -1 and not cell 0.
Point FloorCell(Vector2 v) { return {platform::FloorToInt(v.x), platform::FloorToInt(v.y)}; }

// Equal values would step down and away, so callers only use it on an axis that still differs.
int StepTowards(int from, int to) { return from < to ? from + 1 : from - 1; }

// The weights sum to 1: t = 0 gives p0, t = 1 gives p2, and t = 0.5 mixes them 0.25, 0.5, 0.25.
Vector2 Quadratic(Vector2 p0, Vector2 p1, Vector2 p2, float t) {
    const float rest = 1.0f - t;
    const float w0 = rest * rest;
    const float w1 = 2.0f * t * rest;
    const float w2 = t * t;
    return p0 * w0 + p1 * w1 + p2 * w2;
}

// A cubic Bezier built by blending two overlapping quadratics; it starts at q0 and ends at q3, and
// q1 and q2 only pull on it.
Vector2 Cubic(Vector2 q0, Vector2 q1, Vector2 q2, Vector2 q3, float t) {
    const Vector2 first = Quadratic(q0, q1, q2, t);
    const Vector2 second = Quadratic(q1, q2, q3, t);
    return first + (second - first) * t;
}

// Writes the ground of one path and collects its neutral-wall cells.
class TilePathWriter {
public:
    // Keeps a reference and plain pointers, so the grid, lines and positions must outlive the
    // writer. Both pointers may be null.
    TilePathWriter(LandscapeTileGrid& grid, const std::vector<PathLine>* lines, OrderedPointSet* positions)
        : grid_(grid), lines_(lines), positions_(positions) {}

    // Takes chunk coordinates, not tile cells, and matches a line in either direction.
    bool IsWallLine(Point from, Point to) const {
        if (lines_ == nullptr) return false;
        for (const PathLine& line : *lines_) {
            if ((line.p1 == from && line.p2 == to) || (line.p1 == to && line.p2 == from)) return true;
        }
        return false;
    }

    void Set(Point cell, bool wall) {
        cell = {std::clamp(cell.x, 0, grid_.Width() - 1), std::clamp(cell.y, 0, grid_.Height() - 1)};
        grid_[cell] = GameLandscapeTileData(cell, GameLandscapeTileType::Ground);
        // Without wall lines, drawing ground takes the cell out of the positions. With them, a
        // wall cell is added, and a cell that is not wall leaves the set as it was, even if an
        // earlier segment added it.
        if (positions_ == nullptr) return;
        if (lines_ == nullptr)
            positions_->Remove(cell);
        else if (wall)
            positions_->Add(cell);
    }

    // Only next to existing ground, so a widening never starts a detached patch.
    void Widen(Point cell, bool wall) {
        if (IsGround(grid_, cell.Left()) || IsGround(grid_, cell.Right()) || IsGround(grid_, cell.Down()) ||
            IsGround(grid_, cell.Up()))
            Set(cell, wall);
    }

    int Width() const { return grid_.Width(); }
    int Height() const { return grid_.Height(); }

private:
    LandscapeTileGrid& grid_;
    const std::vector<PathLine>* lines_;
    OrderedPointSet* positions_;
};

// One stretch between two chunk centres, in tile cells; expand is the base chance of widening,
// before noise.
struct Segment {
    Point a;
    Point b;
    bool wallLine = false;
    float expand = 0.0f;
};

// Chance e plus a fresh noise draw, then the test draw.
bool WidenDraw(const GameStageGenerationAsset& asset, GenerationRandom& rand, float expand) {
    // Both draws are made whatever their values, noise first; swapping or skipping one would
    // change every later draw from the same seed.
    const float noise = asset.pathExpandNoise.Random(rand);
    const double r = rand.NextDouble();
    return r < static_cast<double>(expand + noise);
}

void DrawRectilinear(const GameStageGenerationAsset& asset, const Segment& s, TilePathWriter& writer,
                     GenerationRandom& rand) {
    // The first draw picks the starting axis, and the bend lies on that axis at a random point
    // between the two ends.
    bool horizontal = rand.NextDouble() < 0.5;
    const Point bend = horizontal ? Point{OrvAsset::MinMaxInt(s.a.x, s.b.x).Random(rand), s.a.y}
                                  : Point{s.a.x, OrvAsset::MinMaxInt(s.a.y, s.b.y).Random(rand)};
    struct Step {
        Point cell;
        bool horizontal;
    };
    std::vector<Step> steps;
    Point cur = s.a;
    // Walks to the bend, turns there, and turns again once level with b. From (0, 0) to (4, 3),
    // starting horizontally with the bend at (2, 0), it goes right to (2, 0), up to (2, 3), then
    // right to (4, 3).
    while (cur != s.b) {
        if (cur.x == s.b.x) {
            cur.y = StepTowards(cur.y, s.b.y);
            horizontal = false;
        } else if (horizontal != (cur == bend) || cur.y == s.b.y) {
            cur.x = StepTowards(cur.x, s.b.x);
            horizontal = true;
        } else {
            cur.y = StepTowards(cur.y, s.b.y);
            horizontal = false;
        }
        // Stores the axis just moved along, since widening goes to the two sides across it.
        steps.push_back({cur, horizontal});
    }
    for (const Step& step : steps) {
        const Point p = step.cell;
        // The end cells are chunk centres shared with neighbouring segments, so they are not
        // marked as wall.
        const bool wall = s.wallLine && p != s.a && p != s.b;
        writer.Set(p, wall);
        if (WidenDraw(asset, rand, s.expand)) writer.Widen(step.horizontal ? p.Up() : p.Left(), wall);
        if (WidenDraw(asset, rand, s.expand)) writer.Widen(step.horizontal ? p.Down() : p.Right(), wall);
    }
}

template <class Curve>
void SampleCurve(const GameStageGenerationAsset& asset, const Segment& s, Vector2 u, int samples,
                 const Curve& curve, TilePathWriter& writer, GenerationRandom& rand) {
    Point previous;
    // Runs through i = samples so that t reaches exactly 1 and the curve's last point is drawn.
    for (int i = 0; i <= samples; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(samples);
        const Vector2 v = curve(t);
        const Point raw = FloorCell(v);
        const Point cell{std::clamp(raw.x, 0, writer.Width() - 1), std::clamp(raw.y, 0, writer.Height() - 1)};
        const bool wall = s.wallLine && cell != s.a && cell != s.b;
        // A diagonal move would leave two cells touching only at a corner, so one of the two cells
        // between them is filled, chosen at random.
        if (i > 0 && cell.x != previous.x && cell.y != previous.y) {
            // Keeps the line 4-connected.
            const Point corner =
                rand.NextDouble() > 0.5 ? Point{cell.x, previous.y} : Point{previous.x, cell.y};
            writer.Set(corner, wall);
        }
        writer.Set(cell, wall);
        // The sides are one unit across the straight line from a to b, not across the curve's own
        // direction. With u = (1, 0) and v = (3.5, 2.5) they are cells (3, 3) and (3, 1).
        if (WidenDraw(asset, rand, s.expand)) writer.Widen(FloorCell({v.x - u.y, v.y + u.x}), wall);
        if (WidenDraw(asset, rand, s.expand)) writer.Widen(FloorCell({v.x + u.y, v.y - u.x}), wall);
        previous = cell;
    }
}

void DrawCurve(const GameStageGenerationAsset& asset, const Segment& s, int controlCount, int samples,
               float baseShift, TilePathWriter& writer, GenerationRandom& rand,
               std::vector<Vector2>& controls) {
    const Vector2 start = CellCentre(s.a);
    const Vector2 end = CellCentre(s.b);
    const Vector2 d = end - start;
    const Vector2 u = d.Normalized();
    // The limits are the centres of the border cells: a width of 20 allows 0.5 to 19.5. A Bezier
    // curve stays within the hull of its control points, so clamping these keeps the curve on the
    // grid.
    const float maxX = static_cast<float>(writer.Width()) - 0.5f;
    const float maxY = static_cast<float>(writer.Height()) - 0.5f;

    controls.clear();
    controls.push_back(start);
    for (int j = 0; j < controlCount; ++j) {
        const float noise = asset.pathBezierShiftNoise.Random(rand);
        const Vector2 side = rand.NextDouble() > 0.5 ? Vector2{-u.y, u.x} : Vector2{u.y, -u.x};
        const float along = static_cast<float>(j) / static_cast<float>(samples);
        const Vector2 advance = d * along;
        const Vector2 shift = side * (baseShift + noise);
        const Vector2 point = start + advance + shift;
        controls.push_back({std::clamp(point.x, 0.5f, maxX), std::clamp(point.y, 0.5f, maxY)});
    }
    controls.push_back(end);

    if (controlCount == 1) {
        const Vector2 p0 = controls[0], p1 = controls[1], p2 = controls[2];
        SampleCurve(
            asset, s, u, samples, [&](float t) { return Quadratic(p0, p1, p2, t); }, writer, rand);
        return;
    }
    // Each window of four neighbouring points makes its own cubic: two control points give four
    // points and one curve, three give five points and two curves. Writing i + 3 on the left
    // avoids unsigned wrap-around.
    for (std::size_t i = 0; i + 3 < controls.size(); ++i) {
        const Vector2 q0 = controls[i], q1 = controls[i + 1], q2 = controls[i + 2], q3 = controls[i + 3];
        SampleCurve(
            asset, s, u, samples, [&](float t) { return Cubic(q0, q1, q2, q3, t); }, writer, rand);
    }
}

}  // namespace

LandscapeTileGrid GameStageGenerator::BuildTilePath(const GameStageGenerationAsset& asset,
                                                    const std::vector<Point>& chunkPath,
                                                    const Grid2D<Point>& chunkCenters, int chunkSize,
                                                    const std::vector<PathLine>* neutralWallPaths,
                                                    OrderedPointSet* neutralWallPositions,
                                                    GenerationRandom& rand) {
    LandscapeTileGrid grid(chunkCenters.Width() * chunkSize, chunkCenters.Height() * chunkSize);

    // Samples are two per tile of the longest segment, and never fewer than two per tile of chunk
    // size. With chunks of 10 and a longest distance of 12.3, span is 13 and samples 26.
    int span = chunkSize;
    for (std::size_t k = 1; k < chunkPath.size(); ++k) {
        const float distance = Vector2::Distance(chunkCenters[chunkPath[k - 1]].ToVector(),
                                                 chunkCenters[chunkPath[k]].ToVector());
        span = std::max(span, platform::CeilToInt(distance));
    }
    const int samples = 2 * span;

    // Drawn once for the whole path and before the length check, so a path too short to draw uses
    // up these draws too and returns the grid without path ground.
    const int baseCount = asset.pathBezierPoint.Random(rand);
    const float baseShift = asset.pathBezierShift.Random(rand);
    if (chunkPath.size() < 2) return grid;

    TilePathWriter writer(grid, neutralWallPaths, neutralWallPositions);
    std::vector<Vector2> controls;
    for (std::size_t k = 1; k < chunkPath.size(); ++k) {
        Segment segment;
        segment.a = chunkCenters[chunkPath[k - 1]];
        segment.b = chunkCenters[chunkPath[k]];
        const int noise = asset.pathBezierPointNoise.Random(rand);
        // The noise is capped at the chunk size from above only; a sum of zero or less selects the
        // stepped line.
        const int controlCount = baseCount + std::min(noise, chunkSize);
        segment.wallLine = writer.IsWallLine(chunkPath[k - 1], chunkPath[k]);
        // The first segment is widened on both sides at every step.
        segment.expand = k == 1 ? 1.0f : asset.pathExpand.Random(rand);
        if (controlCount <= 0)
            DrawRectilinear(asset, segment, writer, rand);
        else
            DrawCurve(asset, segment, controlCount, samples, baseShift, writer, rand, controls);
    }
    return grid;
}
