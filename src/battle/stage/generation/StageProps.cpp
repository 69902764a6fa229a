/*
 * Chooses where a planet's decoration goes and returns it as a list of placements, without
 * touching the scene. Load fetches a floor and a ground asset, and Pick runs a Placer over them,
 * first for props on rock and then for those on open ground. Both passes go through Scatter, which
 * draws at most one spot per placement area and records the cells taken. The set of taken cells
 * and the random generator are shared by all entries, so the order of passes, entries and draws
 * decides the result.
 */
#include "battle/stage/generation/StageProps.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <unordered_set>

#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/GenerationResources.h"
#include "foundation/ClockSeededRandom.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/StairsTile.h"

using OrvAsset::Point;
using platform::Vector3Int;
using PropType = GameStagePropAsset::PropType;
using PropData = GameStagePropAsset::PropData;

namespace {

// Names the props' entries look up, one lookup per kind. The first of equal keys is kept; the content
// check keeps them unique.
struct Lookups {
    // Keyed by the tile's own name, while grass uses the full template name and props only the
    // last two characters of theirs. An entry's name has to be written to suit its kind.
    std::map<std::string, std::shared_ptr<const platform::TileBase>, std::less<>> tiles;
    std::map<std::string, std::string, std::less<>> grass;
    std::map<std::string, std::string, std::less<>> props;

    explicit Lookups(const GameStageResourceAsset& resources) {
        for (const auto& tile : resources.decoTiles) {
            if (tile) tiles.emplace(tile->Name(), tile);
        }
        for (const std::string& path : resources.decoPrefabs)
            grass.emplace(StageProps::TemplateName(path), path);
        for (const std::string& path : resources.propPrefabs) props.emplace(StageProps::PropKey(path), path);
    }
};

class Placer {
public:
    // Keeps references to the view and the generator, so both must outlive the placer. The
    // resources are only read here, to fill the lookups.
    Placer(const PropStageView& stage, const GameStageResourceAsset& resources, GenerationRandom& rand)
        : stage_(stage), lookups_(resources), rand_(rand) {}

    void FloorPass(const GameStagePropAsset& asset) {
        for (const PropData& prop : asset.props) {
            Scatter(
                prop, [&](Point base) { return FloorBase(prop, base); },
                [&](Point cell) {
                    // Always counts as placed, so the footprint is taken even when the entry's
                    // name is not found and nothing is added.
                    PlaceOnFloor(prop, cell);
                    return true;
                });
        }
    }

    void GroundPass(const GameStagePropAsset& asset) {
        for (const PropData& prop : asset.props) {
            // Unlike on the floor, placing can be refused here, next to a portal; the cells then
            // remain free for later areas and entries.
            Scatter(
                prop, [&](Point base) { return GroundBase(prop, base); },
                [&](Point cell) { return PlaceOnGround(prop, cell); });
        }
    }

    std::vector<PropPlacement> placements;

private:
    // One pass over the entry's placement areas; `place` says whether the footprint is taken.
    template <class IsBase, class Place> void Scatter(const PropData& prop, IsBase isBase, Place place) {
        // A step below one cell would never leave its area.
        const int stepX = std::max(prop.placeArea.x + prop.placeAreaGap.x, 1);
        const int stepY = std::max(prop.placeArea.y + prop.placeAreaGap.y, 1);
        // Shifts the whole pattern at random, once per entry. For an area 4 wide with a gap of 2
        // the step is 6 and the call is Next(-3, 5). Areas may start outside the bounds, where the
        // base tests find no tile to build on.
        const int ox = rand_.Next(-(stepX / 2), stepX / 2 + 2);
        const int oy = rand_.Next(-(stepY / 2), stepY / 2 + 2);
        const platform::BoundsInt& area = stage_.cellBounds;
        std::vector<Point> candidates;
        for (int ay = area.yMin() + oy; ay <= area.yMax() - 1; ay += stepY) {
            for (int ax = area.xMin() + ox; ax <= area.xMax() - 1; ax += stepX) {
                // One roll for each area, made before its cells are looked at. Moving it behind
                // the search would change the sequence of draws and so the outcome for a given
                // seed.
                if (rand_.NextDouble() > static_cast<double>(prop.probability)) continue;
                candidates.clear();
                for (int i = 0; i < prop.placeArea.y; ++i) {
                    for (int j = 0; j < prop.placeArea.x; ++j) {
                        // The row-by-row order of the candidates matters, as the draw below picks
                        // by index.
                        if (isBase(Point{ax + j, ay + i})) candidates.push_back({ax + j, ay + i});
                    }
                }
                if (candidates.empty()) continue;
                const Point chosen =
                    candidates[static_cast<std::size_t>(rand_.Next(static_cast<int>(candidates.size())))];
                // A refused spot is not replaced by another candidate; the area stays bare.
                if (!place(chosen)) continue;
                // The base is the lowest x and y of the footprint: a 2 x 1 prop at (5, 3) takes
                // (5, 3) and (6, 3). It may reach beyond its placement area, since only the base
                // is bound to it.
                for (int dx = 0; dx < prop.size.x; ++dx) {
                    for (int dy = 0; dy < prop.size.y; ++dy) used_.insert(chosen + Point{dx, dy});
                }
            }
        }
    }

    static Vector3Int Cell(Point p, int layer = 0) { return {p.x, p.y, layer}; }

    bool HoldsObjectTile(Point p) const {
        return stage_.wall->GetTile<platform::ObjectTile>(Cell(p)) != nullptr;
    }

    // A ground tile without a collider and no wall tile over it.
    bool IsOpenGround(Point p) const {
        return stage_.ground->HasTile(Cell(p)) &&
               stage_.ground->GetColliderType(Cell(p)) == platform::TileColliderType::None &&
               !stage_.wall->HasTile(Cell(p));
    }

    // Every footprint cell needs a free wall tile that is not an object tile. Stairs tiles marked
    // m_NoStack are refused, while wall tiles of other types pass.
    bool FloorBase(const PropData& prop, Point base) const {
        for (int dx = 0; dx < prop.size.x; ++dx) {
            for (int dy = 0; dy < prop.size.y; ++dy) {
                const Point p = base + Point{dx, dy};
                if (used_.count(p)) return false;
                const platform::TileBase* tile = stage_.wall->GetTile(Cell(p));
                if (tile == nullptr || dynamic_cast<const platform::ObjectTile*>(tile)) return false;
                const auto* stairs = dynamic_cast<const platform::StairsTile*>(tile);
                if (stairs && stairs->m_NoStack) return false;
            }
            // Tall props need rock above their base row too.
            for (int k = 1; k < prop.height; ++k) {
                // The height counts from the base row: 3 tests the rows at +1 and +2, and 1 tests
                // none.
                const Point p = base + Point{dx, k};
                if (IsOpenGround(p) || HoldsObjectTile(p)) return false;
            }
        }
        return true;
    }

    // Stricter than FloorBase: the ground tile itself must be a StairsTile with neither
    // m_NotBuildable nor m_NoStack set, so plain ground tiles take no decoration.
    bool GroundBase(const PropData& prop, Point base) const {
        for (int dx = 0; dx < prop.size.x; ++dx) {
            for (int dy = 0; dy < prop.size.y; ++dy) {
                const Point p = base + Point{dx, dy};
                if (used_.count(p) || !IsOpenGround(p)) return false;
                const auto* stairs = stage_.ground->GetTile<platform::StairsTile>(Cell(p));
                if (stairs == nullptr || stairs->m_NotBuildable || stairs->m_NoStack) return false;
            }
        }
        return true;
    }

    // A prop 2 wide at cell 4, with stage and offset at 0, gets 0.5 + 5 = 5.5, the middle of its
    // footprint. The + 1 is the same step from cell to point that Paint uses. Only x is centred; y
    // follows the base row.
    float CentreX(const PropData& prop, Point cell) const {
        return stage_.stagePosition.x + static_cast<float>(prop.size.x - 1) * 0.5f +
               static_cast<float>(cell.x + 1) + prop.offset.x;
    }

    void PlaceOnFloor(const PropData& prop, Point cell) {
        const float x = CentreX(prop, cell);
        // Includes the floor tilemap's local height, which the ground version leaves out.
        const float y =
            stage_.stagePosition.y + stage_.floorLocalY + static_cast<float>(cell.y + 1) + prop.offset.y;
        switch (prop.type) {
        case PropType::Prop:
            AddTemplate(lookups_.props, prop, PropPlacement::Target::PropParent, cell,
                        {x, y, stage_.propParentZ});
            break;
        case PropType::Tile: AddTile(prop, PropPlacement::Target::FloorTilemap, Cell(cell)); break;
        case PropType::Grass:
            AddTemplate(lookups_.grass, prop, PropPlacement::Target::FloorNode, cell,
                        {x, y, StageProps::Z_POSITION_GRASS_ON_FLOOR});
            break;
        default: break;
        }
    }

    bool PlaceOnGround(const PropData& prop, Point cell) {
        // The 3 x 3 cells around a portal stay clear.
        for (Point portal : stage_.monsterOutPoints) {
            // Portals are given as points, one more than their cell. A portal at (10, 10) stands
            // on cell (9, 9), so x and y from 8 to 10 are refused.
            if (cell.x >= portal.x - 2 && cell.x <= portal.x && cell.y >= portal.y - 2 && cell.y <= portal.y)
                return false;
        }
        const float x = CentreX(prop, cell);
        const float y = stage_.stagePosition.y + static_cast<float>(cell.y + 1) + prop.offset.y;
        switch (prop.type) {
        case PropType::Grass:
            AddTemplate(lookups_.grass, prop, PropPlacement::Target::GroundNode, cell,
                        {x, y, StageProps::Z_POSITION_GRASS_ON_GROUND});
            break;
        case PropType::Tile:
            AddTile(prop, PropPlacement::Target::GroundTilemap, Cell(cell, StageProps::Z_POSITION_DECO));
            break;
        // Other types add nothing on the ground, yet the footprint counts as taken because the
        // method still returns true.
        default: break;
        }
        return true;
    }

    void AddTemplate(const std::map<std::string, std::string, std::less<>>& lookup, const PropData& prop,
                     PropPlacement::Target target, Point cell, platform::Vector3 position) {
        // An unknown name is skipped without a message.
        const auto found = lookup.find(prop.name);
        if (found == lookup.end()) return;
        PropPlacement placement;
        placement.target = target;
        placement.type = prop.type;
        placement.name = prop.name;
        placement.templatePath = found->second;
        placement.cell = Cell(cell);
        placement.position = position;
        placements.push_back(std::move(placement));
    }

    void AddTile(const PropData& prop, PropPlacement::Target target, Vector3Int cell) {
        const auto found = lookups_.tiles.find(prop.name);
        if (found == lookups_.tiles.end()) return;
        PropPlacement placement;
        placement.target = target;
        placement.type = prop.type;
        placement.name = prop.name;
        placement.tile = found->second;
        // Carries the layer in z, unlike a template's cell. The position is left unset, because a
        // tile is placed by its cell alone.
        placement.cell = cell;
        placements.push_back(std::move(placement));
    }

    const PropStageView& stage_;
    Lookups lookups_;
    GenerationRandom& rand_;
    std::unordered_set<Point> used_;
};

}  // namespace

// The result is a view into path and must not outlive it. Without a slash the whole path is the
// name.
std::string_view StageProps::TemplateName(std::string_view path) {
    const auto slash = path.rfind('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

// For "props/tree07" the key is "07"; a name shorter than two characters is used whole.
std::string_view StageProps::PropKey(std::string_view path) {
    const std::string_view name = TemplateName(path);
    return name.substr(name.size() < 2 ? 0 : name.size() - 2);
}

std::optional<StageProps::Assets> StageProps::Load(const std::string& planetId) {
    GenerationResources& resources = GenerationResources::Current();
    const std::string path = std::string(GenerationResources::kPropAssetPath) + planetId;
    Assets assets{resources.LoadPropAsset(path + "_floor"), resources.LoadPropAsset(path + "_ground")};
    // Both halves are required: if either is missing, the planet gets no decoration at all.
    if (!assets.floor || !assets.ground) return std::nullopt;
    return assets;
}

std::vector<PropPlacement> StageProps::Pick(const PropStageView& stage, bool includeGround,
                                            const GameStageResourceAsset& resources, const Assets& assets,
                                            GenerationRandom* rand) {
    if (stage.ground == nullptr || stage.wall == nullptr || !assets.floor || !assets.ground) return {};
    std::optional<GenerationRandom> own;
    // The fallback generator lives in own, declared ahead of the placer so that it outlasts the
    // reference held there. Results then differ from run to run.
    if (rand == nullptr) rand = &own.emplace(OrvAsset::ClockSeededRandom().Next());
    Placer placer(stage, resources, *rand);
    // The floor pass goes first, so leaving out the ground pass does not alter the floor's draws.
    placer.FloorPass(*assets.floor);
    if (includeGround) placer.GroundPass(*assets.ground);
    // The move is needed, as a member of a local object would otherwise be copied on return.
    return std::move(placer.placements);
}
