/*
 * Builds the picture list of a stage map in two passes. Set first classifies cells into the
 * TileMap, reading the background, ground and wall tilemaps and then the stage's locations, and
 * Draw afterwards turns each entry into one placed picture. The order of the sources is the
 * priority, since a later write replaces the class an earlier one gave a cell. Bounds are gathered
 * from the tilemaps along the way and set the final size of the map's own rectangle. Each call of
 * Set starts over with emptied cells and bounds but keeps the picture list.
 */
#include "lobby/widgets/StageMinimap.h"

#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/tilemap/ObjectTile.h"
#include "platform/tilemap/StairsTile.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserData.h"

namespace {

using Point = OrvAsset::Point;
using TileType = StageMinimap::TileType;
using Location = IGameStage::LocationType;

// Every position of the tilemap's cell box, x fastest, then y, then z.
template <class F> void ForEachPosition(const platform::Tilemap* map, F&& visit) {
    // A stage without this tilemap adds no cells and no bounds. The visitor also gets the empty
    // positions of the box, so it has to test for tiles itself.
    if (map == nullptr) return;
    const platform::BoundsInt box = map->CellBounds();
    for (int z = box.position.z; z < box.zMax(); ++z)
        for (int y = box.position.y; y < box.yMax(); ++y)
            for (int x = box.position.x; x < box.xMax(); ++x) visit(platform::Vector3Int{x, y, z});
}

// On hidden landings both landing kinds look like plain ground. Otherwise a mission landing turns
// into an ordinary one once the mission is cleared.
TileType LocationClass(Location type, bool hideLandings, bool missionCleared) {
    switch (type) {
        case Location::MonsterOut: return TileType::Monster;
        case Location::Landing: return hideLandings ? TileType::Ground : TileType::Landing;
        case Location::LandingMission:
            if (hideLandings) return TileType::Ground;
            return missionCleared ? TileType::Landing : TileType::MissionLanding;
        case Location::MagicCrystal:
        case Location::MagicCrystalMain:
        case Location::MonsterCave: return TileType::MissionTarget;
        case Location::GiantEgg:
        case Location::GiantCactus:
        case Location::Organ: return TileType::DangerObject;
        case Location::PropertyObject1x1:
        case Location::PropertyObject2x2:
        case Location::PropertyObject3x3:
        case Location::TagObject1x1:
        case Location::TagObject2x2:
        case Location::TagObject3x3: return TileType::WarningObject;
        default: return TileType::None;
    }
}

// The cell is the corner with the lowest x and y: size 2 at (3,4) fills (3,4), (3,5), (4,4) and
// (4,5). Sizes below 2, zero included, still write the one cell.
void WriteSquare(StageMinimap::TileMap& tiles, Point cell, int size, TileType type) {
    if (size < 2) {
        tiles.Write(cell, type);
        return;
    }
    for (int i = 0; i < size; ++i)
        for (int j = 0; j < size; ++j) tiles.Write({cell.x + i, cell.y + j}, type);
}

}  // namespace

const char* StageMinimap::TileTypeName(TileType type) {
    // The names follow the numeric order of TileType, so a new class needs its name at the same
    // position.
    static constexpr const char* names[TILE_TYPE_COUNT] = {
        "None", "Ground", "Pit", "Water", "Space", "Wall", "BreakableWall", "DangerObject", "WarningObject",
        "Device", "Monster", "Boss", "Landing", "MissionLanding", "MissionTarget"};
    const int index = static_cast<int>(type);
    return index >= 0 && index < TILE_TYPE_COUNT ? names[index] : "None";
}

// Both containers are emptied together, because the index holds positions in the entry list.
void StageMinimap::TileMap::Clear() {
    entries_.clear();
    index_.clear();
}

void StageMinimap::TileMap::Write(Point cell, TileType type) {
    // The current entry count is the position a new cell will get. For a known cell try_emplace
    // changes nothing and returns the stored position, so a rewrite keeps the cell's place in the
    // drawing order.
    const auto [found, added] = index_.try_emplace(cell, entries_.size());
    if (added)
        entries_.emplace_back(cell, type);
    else
        entries_[found->second].second = type;
}

// None is returned both for a cell never written and for one written as None; Contains tells them
// apart.
StageMinimap::TileType StageMinimap::TileMap::Get(Point cell) const {
    const auto found = index_.find(cell);
    return found != index_.end() ? entries_[found->second].second : TileType::None;
}

// Grows the rectangle just enough to reach the point and never shrinks it. From x 0 and width 0, a
// point at 3 gives width 3, and one at -2 then gives x -2 and width 5.
void StageMinimap::UpdateBounds(platform::Rect& rect, float x, float y) {
    if (x < rect.x) {
        // The width is corrected before the left edge moves; the other way round the difference
        // would be zero and the right edge would shift.
        rect.width += rect.x - x;
        rect.x = x;
    } else if (x > rect.XMax()) {
        rect.width = x - rect.x;
    }
    if (y < rect.y) {
        rect.height += rect.y - y;
        rect.y = y;
    } else if (y > rect.YMax()) {
        rect.height = y - rect.y;
    }
}

void StageMinimap::Set(GameStage* stage, MasterDifficultyType difficulty, MasterGameModeType gameMode) {
    // The list is made on the first call and reused later. New pictures start inactive and are
    // switched on by Draw.
    if (!images) {
        images = std::make_unique<FlexibleList<platform::Image>>(
            image, &GetTransform(), 1, [](platform::Image& made) { made.GetGameObject().SetActive(false); });
    }
    images->Begin();
    tiles.Clear();
    bounds_ = platform::Rect{};
    platform::RectTransform* rect = GetRectTransform();
    // Without a stage, Begin and End run with no picture taken between them, and the map collapses
    // to zero size.
    if (stage == nullptr) {
        images->End();
        if (rect != nullptr) rect->SetSizeDelta({0.0f, 0.0f});
        return;
    }

    stage->RefreshTilemaps();
    ForEachPosition(stage->BackgroundTilemap(), [&](platform::Vector3Int p) {
        if (stage->BackgroundTilemap()->GetColliderType(p) == platform::TileColliderType::Grid)
            tiles.Write({p.x, p.y}, TileType::Space);
        // Bounds take in every position of the box, with or without a tile, so empty margins count
        // towards the size.
        UpdateBounds(bounds_, static_cast<float>(p.x), static_cast<float>(p.y));
    });

    const platform::Tilemap* ground = stage->GroundTilemap();
    ForEachPosition(ground, [&](platform::Vector3Int p) {
        UpdateBounds(bounds_, static_cast<float>(p.x), static_cast<float>(p.y));
        // The tile one row lower decides between surface and edge: a ground tile with nothing
        // beneath it in y is shown as Space.
        const bool below = ground->HasTile({p.x, p.y - 1, p.z});
        // The collider test comes before the tile lookup, so these positions are settled as Water
        // or Space whatever tile they hold.
        if (ground->GetColliderType(p) == platform::TileColliderType::Grid) {
            tiles.Write({p.x, p.y}, below ? TileType::Water : TileType::Space);
            return;
        }
        const platform::TileBase* tile = ground->GetTile(p);
        if (tile == nullptr) return;
        if (!below) {
            tiles.Write({p.x, p.y}, TileType::Space);
            return;
        }
        const auto* stairs = dynamic_cast<const platform::StairsTile*>(tile);
        tiles.Write({p.x, p.y}, stairs != nullptr && stairs->m_NotBuildable ? TileType::Pit : TileType::Ground);
    });

    const platform::Tilemap* wall = stage->WallTilemap();
    ForEachPosition(wall, [&](platform::Vector3Int p) {
        UpdateBounds(bounds_, static_cast<float>(p.x), static_cast<float>(p.y));
        const Point cell{p.x, p.y};
        const auto* object = wall->GetTile<platform::ObjectTile>(p);
        // Wall tiles that are no object tiles count only with a grid collider; other positions
        // keep the class from the ground pass.
        if (object == nullptr) {
            if (wall->GetColliderType(p) == platform::TileColliderType::Grid) tiles.Write(cell, TileType::Wall);
            return;
        }
        switch (object->m_Item.objectType) {
            case platform::ObjectType::Wall: tiles.Write(cell, TileType::BreakableWall); break;
            case platform::ObjectType::DangerObject: tiles.Write(cell, TileType::DangerObject); break;
            case platform::ObjectType::WarningObject: tiles.Write(cell, TileType::WarningObject); break;
            case platform::ObjectType::MissionTarget: tiles.Write(cell, TileType::MissionTarget); break;
            case platform::ObjectType::Device:
                if (object->m_Item.size >= 2) WriteSquare(tiles, cell, object->m_Item.size, TileType::Device);
                tiles.Write(cell, TileType::Device);
                break;
            default: break;
        }
    });

    const std::optional<MasterStage> master = MasterData::FindStage(stage->planetId, stage->stageNumber, stage->isSpecial);
    // An unknown stage counts as no tutorial, so its landings are hidden on Hard.
    const bool tutorial = master.has_value() && master->ByteBuffer() != nullptr && master->IsTutorial();
    const bool hideLandings = difficulty == MasterDifficultyType::Hard && !tutorial;
    const UserData* player = UserData::Data();
    const bool missionCleared =
        player != nullptr && player->GetStageInfo(stage->planetId, stage->isSpecial, stage->stageNumber).lm;

    for (const IGameStage::LocationInfoPtr& location : stage->locationInfos) {
        if (location == nullptr) continue;
        // Location points lie one higher than tilemap cells on both axes: point (5,5) is cell
        // (4,4).
        const Point cell = location->point - Point::one;
        if (location->type == Location::MonsterBoss) {
            if (gameMode == MasterGameModeType::Endless) continue;
            // The boss takes a single entry, two cells in from its location: point (5,5) ends up
            // at (6,6). Draw enlarges that one picture to three cells. In Endless the cell keeps
            // its tilemap class.
            tiles.Write(cell + Point{2, 2}, TileType::Boss);
            continue;
        }
        WriteSquare(tiles, cell, GameStage::GetLocationSize(location->type),
                    LocationClass(location->type, hideLandings, missionCleared));
    }

    Draw();
    // Bounds measure the distance between the outermost cells, so one more cell is added: cells 0
    // to 9 give width 9 and, with a gap of 10 and no border, a size of 100.
    if (rect != nullptr)
        rect->SetSizeDelta({(bounds_.width + 1.0f) * gap.x + border.x, (bounds_.height + 1.0f) * gap.y + border.y});
}

void StageMinimap::Draw() {
    platform::Image* boss = nullptr;
    for (const auto& [cell, type] : tiles.Entries()) {
        platform::Image* cellImage = images->GetNext();
        if (cellImage == nullptr) break;
        platform::GameObject& object = cellImage->GetGameObject();
        platform::RectTransform* rect = object.GetComponent<platform::RectTransform>();
        platform::Vector2 size = gap;
        if (type == TileType::Boss) {
            size = {gap.x * 3.0f, gap.y * 3.0f};
            boss = cellImage;
        }
        if (rect != nullptr) {
            rect->SetSizeDelta(size);
            // Positions are shifted by one cell, so with a gap of 10 cell (0,0) sits at (10,10).
            rect->SetAnchoredPosition({static_cast<float>(cell.x + 1) * gap.x, static_cast<float>(cell.y + 1) * gap.y});
        }
        object.SetName(cell.ToString() + TileTypeName(type));
        cellImage->SetSprite(sprites[static_cast<size_t>(type)]);
        object.SetActive(true);
    }
    images->End();
    // The boss marker is three cells wide: drawn over its neighbours.
    if (boss != nullptr) boss->GetTransform().SetAsLastSibling();
}
