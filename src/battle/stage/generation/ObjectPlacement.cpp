/*
 * Fills the finished ground with field objects in two passes over one shuffled list. The first
 * pass takes cells from the path, corner and mixed lists; the second gives the toward types cells
 * measured after the first pass, so that their lines take account of what already stands. Both go
 * through CreateObject, which alone writes an object and uses up its id's count in objectCountMap.
 * The candidate lists of the run are shared state that other phases read as well, so they are
 * reset even when there is nothing to place.
 */
#include "battle/stage/generation/ObjectPlacement.h"

#include <algorithm>
#include <cstdlib>

#include "battle/stage/generation/GenerationResources.h"
#include "battle/stage/generation/GroundRing.h"
#include "battle/stage/generation/RouteSearch.h"
#include "foundation/CollectionExtension.h"
#include "foundation/GlobalLogger.h"
#include "foundation/MinMaxInt.h"
#include "foundation/WeightUtility.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"

using OrvAsset::CollectionExtension;
using OrvAsset::Point;

void GenerationRun::PlaceObjects() { ObjectPlacement(*this).Run(); }

void ObjectPlacement::Run() {
    run_.onPathPoints.clear();
    run_.onCornerPoints.clear();
    if (!run_.asset.objectSetList || run_.asset.objectSetList->empty()) return;
    FindCandidates();
    // Has to come before BuildObjectList: Collider remembers a missing answer too, so an id asked
    // for before the data is loaded would stay without a record.
    LoadMasterData();
    BuildObjectList();
    PlaceFirstPass();
    FindTowardCandidates();
    PlaceTowardObjects();
}

int ObjectPlacement::RingRun(Point cell) const {
    const auto ring = GroundRing::Around(cell);
    int run = 0;
    int best = 0;
    // Past the first lap the walk only goes on to finish a run that wraps around the start.
    for (int i = 0;; ++i) {
        // With only places 6, 7 and 0 of the ring free, the first lap finds 2 at its end, step 8
        // makes it 3 and step 9 stops the walk. A fully free ring never meets a blocked cell,
        // hence the stop at 8.
        if (run_.IsFreeCell(ring[i % 8])) {
            best = std::max(best, ++run);
            if (run == 8) break;
        } else {
            if (i >= 8) break;
            run = 0;
        }
    }
    return best;
}

void ObjectPlacement::FindCandidates() {
    const Point portal = run_.portalPoint;
    for (int x = 0; x < run_.w; ++x) {
        for (int y = 0; y < run_.h; ++y) {
            const Point cell{x, y};
            if (!run_.IsFreeCell(cell)) continue;
            if (std::abs(x - portal.x) <= 2 && std::abs(y - portal.y) <= 2) continue;
            // A cell free on all four sides lies in the open and is no candidate; what remains has
            // something beside it.
            if (run_.IsFreeCell(cell.Up()) && run_.IsFreeCell(cell.Down()) && run_.IsFreeCell(cell.Left()) &&
                run_.IsFreeCell(cell.Right()))
                continue;
            const int ring = RingRun(cell);
            // A run of 0 puts the cell in neither list.
            if (ring == 1)
                run_.onCornerPoints.push_back(cell);
            else if (ring >= 2)
                CheckCandidatePoint(cell);
        }
    }
    CollectionExtension::SimpleShuffle(run_.onPathPoints, run_.rand);
    CollectionExtension::SimpleShuffle(run_.onCornerPoints, run_.rand);
    // A copy, so a cell used through one list may remain in the other. CreateObject refuses it
    // there because objectPointSet already holds it.
    mixedPoints = run_.onPathPoints;
    mixedPoints.insert(mixedPoints.end(), run_.onCornerPoints.begin(), run_.onCornerPoints.end());
    CollectionExtension::SimpleShuffle(mixedPoints, run_.rand);
}

void ObjectPlacement::CheckCandidatePoint(Point cell) {
    PointQueue& queue = run_.scratch.searchPoints;
    PointVisitSet& visited = run_.scratch.searchPointSet;
    visited.Cover(run_.w, run_.h);
    const auto inWindow = [&](Point p) { return std::abs(p.x - cell.x) <= 4 && std::abs(p.y - cell.y) <= 4; };
    int xMin = cell.x, xMax = cell.x, yMin = cell.y, yMax = cell.y;
    queue.Push(cell);
    while (!queue.Empty()) {
        const Point p = queue.Pop();
        // A cell can be queued by several neighbours before it is visited, so duplicates are
        // dropped here.
        if (!visited.Add(p)) continue;
        xMin = std::min(xMin, p.x);
        xMax = std::max(xMax, p.x);
        yMin = std::min(yMin, p.y);
        yMax = std::max(yMax, p.y);
        for (Point next : {p.Up(), p.Down(), p.Left(), p.Right()}) {
            if (inWindow(next) && run_.IsFreeCell(next)) queue.Push(next);
        }
    }
    // The queue and the visited set are scratch storage of the run, so they are handed back empty.
    queue.Clear();
    visited.Clear();
    // The extent is a difference of coordinates, not a number of cells. Reaching 4 cells to one
    // side and 3 to the other gives 7 and makes a path cell; 3 to both sides gives 6 and makes a
    // corner cell.
    const int extent = std::max(xMax - xMin, yMax - yMin);
    (extent >= 7 ? run_.onPathPoints : run_.onCornerPoints).push_back(cell);
}

void ObjectPlacement::LoadMasterData() {
    // The master data is held globally, so a later run finds it loaded and skips the read. If
    // loading fails, Collider has no record for an id and BuildObjectList drops its entries.
    if (MasterData::IsLoaded()) return;
    if (auto bytes = run_.Resources().MasterDataBytes()) MasterData::Load(*bytes);
    if (!MasterData::IsLoaded())
        GlobalLogger::LogError(LogCategory::Game,
                               "Stage generation has no master data: no field object is placed.");
}

std::optional<bool> ObjectPlacement::Collider(const std::string& id) {
    // Found entries include ids known to have no record, so each id is looked up in the master
    // data at most once per placement.
    if (auto found = colliders_.find(id); found != colliders_.end()) return found->second;
    std::optional<bool> collider;
    if (MasterData::IsLoaded()) {
        const MasterFieldObject object = MasterData::GetFieldObject(id);
        if (object.ByteBuffer()) collider = object.HaveCollider();
    }
    colliders_.emplace(id, collider);
    return collider;
}

void ObjectPlacement::BuildObjectList() {
    for (const auto& set : *run_.asset.objectSetList) {
        if (!set.infos || set.infos->empty()) continue;
        // Drawn before the entries are filtered, so a set uses this draw even if none of its
        // entries is valid.
        int total = set.count.Random(run_.rand);
        std::vector<Info> valid;
        for (const Info& info : *set.infos) {
            // This tests whether a record exists, not whether the object blocks; an object that
            // does not block passes.
            if (!Collider(info.id)) continue;
            valid.push_back(info);
            // Replacements are looked up here by id across all sets; when an id occurs twice, the
            // later entry wins.
            infoMap.insert_or_assign(info.id, info);
        }
        CollectionExtension::SimpleShuffle(valid, run_.rand);
        for (std::size_t i = 0; i < valid.size(); ++i) {
            const Info& info = valid[i];
            // The last entry takes what is left; a total of 0 gives the others a share from [-1, 0].
            const int n = i + 1 == valid.size() ? total : OrvAsset::MinMaxInt(0, total - 1).Random(run_.rand);
            // The multiplier changes the number of objects, not the share taken from the total. A
            // total of 5 split into 2, 1 and 2 with a multiplier of 1.5 gives 3, 2 and 3 objects.
            const int k = platform::RoundHalfToEven(info.countMultiply * static_cast<float>(n));
            for (int j = 0; j < k; ++j) objectList.push_back(info);
            objectCountMap[info.id] += k;
            total -= n;
        }
    }
    CollectionExtension::SimpleShuffle(objectList, run_.rand);
}

// Returns the live list, so the caller's erasures last for later entries. The toward types have no
// list and give null.
std::vector<Point>* ObjectPlacement::CandidatesFor(Type type) {
    switch (type) {
    case Type::OnPath: return &run_.onPathPoints;
    case Type::OnCorner: return &run_.onCornerPoints;
    case Type::OnPathOrCorner: return &mixedPoints;
    default: return nullptr;
    }
}

void ObjectPlacement::PlaceFirstPass() {
    for (const Info& entry : objectList) {
        std::string id = entry.id;
        Type type = entry.type;
        if (IsToward(type) && towardPoints.empty()) {
            if (auto replacement = infoMap.find(entry.replaceId); replacement != infoMap.end()) {
                id = replacement->second.id;
                type = replacement->second.type;
            }
        }
        if (IsToward(type)) continue;
        // Whether it blocks is the entry's own object's, even when it stands in as its replacement.
        const bool haveCollider = Collider(entry.id).value_or(false);
        std::vector<Point>* candidates = CandidatesFor(type);
        if (candidates == nullptr) continue;

        std::optional<Point> placed;
        // The lists are already shuffled, so walking from the back is a random choice. Refused
        // cells stay in the list for later entries, which may have another id or may not block.
        for (std::size_t i = candidates->size(); i-- > 0;) {
            if (!CreateObject((*candidates)[i], id, DirectionType::None, haveCollider)) continue;
            placed = (*candidates)[i];
            candidates->erase(candidates->begin() + static_cast<std::ptrdiff_t>(i));
            break;
        }
        if (!placed || !entry.createTogether) continue;

        AddCompanions(*placed);
        // Companions of every earlier object come first, so a later group usually stops at once.
        for (Point cell : createTogetherPoints) {
            // Each companion uses up one of the id's count as well, so a group may also end
            // because the count has run out.
            if (!CreateObject(cell, id, DirectionType::None, haveCollider)) break;
            if (auto found = std::find(candidates->begin(), candidates->end(), cell);
                found != candidates->end())
                candidates->erase(found);
        }
    }
}

// Appends the other three cells of a 2 x 2 group around p: r picks the quarter, s the order of the
// two side cells. An r of 0.3 with an s of 0.7 gives Right, Up, RightUp. The diagonal comes last,
// and since the caller stops at the first refusal, it is tried only after both side cells were
// placed.
void ObjectPlacement::AddCompanions(Point p) {
    const double r = run_.rand.NextDouble();
    const double s = run_.rand.NextDouble();
    const auto add = [&](Point first, Point second, Point diagonal) {
        if (s < 0.5) {
            createTogetherPoints.push_back(first);
            createTogetherPoints.push_back(second);
        } else {
            createTogetherPoints.push_back(second);
            createTogetherPoints.push_back(first);
        }
        createTogetherPoints.push_back(diagonal);
    };
    if (r < 0.25)
        add(p.Up(), p.Left(), p.LeftUp());
    else if (r < 0.5)
        add(p.Up(), p.Right(), p.RightUp());
    else if (r < 0.75)
        add(p.Down(), p.Left(), p.LeftDown());
    else
        add(p.Down(), p.Right(), p.RightDown());
}

void ObjectPlacement::FindTowardCandidates() {
    // Each candidate cell is in just one of these two lists, so none is measured twice.
    for (Point cell : run_.onPathPoints) CheckPoint(cell, nullptr);
    for (Point cell : run_.onCornerPoints) CheckPoint(cell, nullptr);
}

void ObjectPlacement::PlaceTowardObjects() {
    for (const Info& entry : objectList) {
        if (!IsToward(entry.type)) continue;
        const bool haveCollider = Collider(entry.id).value_or(false);
        // A refused cell is not removed and may be drawn again, so the number of tries is limited
        // to the number of candidates. An entry that uses them up is left out.
        for (std::size_t attempt = 0; attempt < towardPoints.size(); ++attempt) {
            const int index = WeightUtility::SelectIndex(towardPoints, run_.rand);
            const TileTowardInfo candidate = towardPoints[static_cast<std::size_t>(index)];
            const Point at = candidate.point;
            if (entry.type == Type::TowardPath) {
                std::vector<DirectionType> directions;
                for (auto [direction, length] : {std::pair{DirectionType::Up, candidate.up},
                                                 std::pair{DirectionType::Down, candidate.down},
                                                 std::pair{DirectionType::Left, candidate.left},
                                                 std::pair{DirectionType::Right, candidate.right}}) {
                    // Directions that tie for the longest line are all kept, and one of them is
                    // drawn.
                    if (length == candidate.max) directions.push_back(direction);
                }
                const DirectionType direction = CollectionExtension::Random(directions, run_.rand);
                if (!CreateObject(at, entry.id, direction, haveCollider)) continue;
                // Nothing else may stand in the line the object faces along.
                std::erase_if(towardPoints, [&](const TileTowardInfo& other) {
                    const Point p = other.point;
                    // The cut takes the whole part of the map ahead, not just one row or column.
                    // Facing Up from (4, 6), a candidate at (9, 7) goes while one at (9, 6) stays.
                    switch (direction) {
                    case DirectionType::Up: return p == at || p.y > at.y;
                    case DirectionType::Down: return p == at || p.y < at.y;
                    case DirectionType::Left: return p == at || p.x < at.x;
                    case DirectionType::Right: return p == at || p.x > at.x;
                    default: return p == at;
                    }
                });
            } else {
                if (!CreateObject(at, entry.id, DirectionType::None, haveCollider)) continue;
                std::erase_if(towardPoints, [&](const TileTowardInfo& other) {
                    // Without a direction the whole row and column go, the object's own cell with
                    // them.
                    return other.point.x == at.x || other.point.y == at.y;
                });
            }
            // A new blocking object shortens the lines that cross it, so lengths and weights are
            // measured again before the next draw.
            RefreshTowardPoints();
            break;
        }
    }
}

void ObjectPlacement::CheckPoint(Point cell, TileTowardInfo* info) {
    const auto length = [&](Point step) {
        int n = 0;
        // The cell itself is not counted, and the walk ends at the map's edge at the latest
        // because CheckNext refuses cells outside.
        for (Point p = cell + step; CheckNext(p); p = p + step) ++n;
        return n;
    };
    TileTowardInfo measured;
    measured.point = cell;
    measured.up = length({0, 1});
    measured.down = length({0, -1});
    measured.left = length({-1, 0});
    measured.right = length({1, 0});
    measured.max = std::max({measured.up, measured.down, measured.left, measured.right});
    // Squaring favours long lines: a longest run of 6 weighs 36, four times the 9 of a run of 3.
    measured.weight = static_cast<float>(measured.max * measured.max);
    if (info != nullptr) {
        // A known candidate is overwritten in place even when its run has dropped below 3. The
        // caller removes it afterwards, since erasing here would upset its loop over the list.
        measured.point = info->point;
        *info = measured;
    } else if (measured.max >= 3) {
        towardPoints.push_back(measured);
    }
}

bool ObjectPlacement::CheckNext(Point cell) {
    if (!run_.landscapeTiles.Contains(cell)) return false;
    const auto& tile = run_.landscapeTiles[cell];
    // Of the landscape only a wall ends the line; pits and cells without a tile let it pass.
    if (tile && tile->type == GameLandscapeTileType::Wall) return false;
    const auto& object = run_.objectTiles[cell];
    if (!object) return true;
    if (object->type == GameObjectTileType::NeutralWall) return false;
    return !(object->type == GameObjectTileType::Object && Collider(object->id).value_or(false));
}

void ObjectPlacement::RefreshTowardPoints() {
    for (TileTowardInfo& candidate : towardPoints) CheckPoint(candidate.point, &candidate);
    // The same limit of 3 by which CheckPoint admits a candidate.
    std::erase_if(towardPoints, [](const TileTowardInfo& candidate) { return candidate.max < 3; });
}

// Places one object or changes nothing on the map: the tile, objectPointSet and the count are
// written together after the last check. The count must be at least 1, so an id never gets more
// objects than the list holds for it. An object that does not block skips the route test.
bool ObjectPlacement::CreateObject(Point cell, const std::string& id, DirectionType direction,
                                   bool haveCollider) {
    if (!run_.IsFreeCell(cell) || objectPointSet.Contains(cell)) return false;
    const auto count = objectCountMap.find(id);
    if (count == objectCountMap.end() || count->second < 1) return false;

    if (haveCollider) {
        const auto walkable = [&](Point p) {
            const auto& tile = run_.landscapeTiles[p];
            // Pits count as passable here, unlike in the route test of the neutral walls, which
            // accepts ground only.
            return tile &&
                   (tile->type == GameLandscapeTileType::Ground || tile->type == GameLandscapeTileType::Pit);
        };
        const auto blocking = [&](Point p) {
            const auto& object = run_.objectTiles[p];
            if (!object) return false;
            if (object->type == GameObjectTileType::NeutralWall) return true;
            return object->type == GameObjectTileType::Object && Collider(object->id).value_or(false);
        };
        pathSearchPoints.clear();
        for (Point side : {cell.Up(), cell.Down(), cell.Left(), cell.Right()}) {
            // Contains comes first because walkable indexes the grid without asking.
            if (!run_.landscapeTiles.Contains(side) || !walkable(side)) continue;
            const auto& object = run_.objectTiles[side];
            // Sides that hold a wall or an object remain starts of the search; those with other
            // things, such as a portal, are left out.
            if (!object || object->type == GameObjectTileType::NeutralWall ||
                object->type == GameObjectTileType::Object)
                pathSearchPoints.push_back(side);
        }
        // With no side to start from there is no route to test, and the cell is refused.
        if (pathSearchPoints.empty()) return false;
        const bool open = run_.EveryStartReachesStartChunk(cell, pathSearchPoints, walkable, blocking);
        pathSearchPoints.clear();
        if (!open) return false;
    }

    GameObjectTileData object(cell, GameObjectTileType::Object);
    object.id = id;
    object.direction = direction;
    run_.objectTiles[cell] = std::move(object);
    objectPointSet.Add(cell);
    --count->second;
    return true;
}
