#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/stage/generation/GameStageGenerationAsset.h"
#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/OrderedPointSet.h"
#include "foundation/Point.h"
#include "playerdata/PlayerDataEnums.h"

class GenerationRun;

// The field objects of a generated map and the working state of placing them: the free cells of the
// finished ground sorted into path and corner candidates, the asset's object sets turned into a shuffled
// list of single objects, one placement per entry (some with companions forming a 2 x 2 group), then the
// objects that face along the longest free straight lines. A blocking object stands only where the
// route around it stays open, the rule of the neutral walls.
class ObjectPlacement {
public:
    using Info = GameStageGenerationAsset::ObjectGenerationInfo;
    using Type = GameStageGenerationAsset::ObjectGenerationType;
    using TileTowardInfo = GameStageGenerator::TileTowardInfo;
    using Point = OrvAsset::Point;

    explicit ObjectPlacement(GenerationRun& run) : run_(run) {}

    // The whole phase. Without object sets only the two (empty) candidate lists are made.
    void Run();

    // The phase's steps, in order.
    void FindCandidates();
    void LoadMasterData();
    void BuildObjectList();
    void PlaceFirstPass();
    void FindTowardCandidates();
    void PlaceTowardObjects();

    // The longest run of free cells on the ring of eight around the cell, walked from the cell above; a
    // run may wrap around its start.
    int RingRun(Point cell) const;
    // Sorts a candidate by the span of the free cells it reaches within its 9 x 9 window.
    void CheckCandidatePoint(Point cell);
    // Measures the free straight runs from the cell; without an info, a cell with a run of 3 or more
    // becomes a toward candidate.
    void CheckPoint(Point cell, TileTowardInfo* info);
    // Whether a straight run may pass the cell.
    bool CheckNext(Point cell);
    void RefreshTowardPoints();
    bool CreateObject(Point cell, const std::string& id, DirectionType direction, bool haveCollider);
    // None when the id has no field object record; else whether the object blocks its cell.
    std::optional<bool> Collider(const std::string& id);

    std::vector<Point> mixedPoints;
    std::vector<Info> objectList;
    std::map<std::string, Info, std::less<>> infoMap;
    std::map<std::string, int, std::less<>> objectCountMap;
    OrderedPointSet objectPointSet;
    std::vector<TileTowardInfo> towardPoints;
    std::vector<Point> createTogetherPoints;
    std::vector<Point> checkNearList;
    std::vector<Point> pathSearchPoints;

private:
    static bool IsToward(Type type) {
        return type == Type::TowardPath || type == Type::TowardPathNoDirection;
    }
    std::vector<Point>* CandidatesFor(Type type);
    void AddCompanions(Point placed);

    GenerationRun& run_;
    std::map<std::string, std::optional<bool>, std::less<>> colliders_;
};
