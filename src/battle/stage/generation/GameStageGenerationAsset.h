#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/MinMaxFloat.h"
#include "foundation/MinMaxInt.h"
#include "foundation/Point.h"
#include "platform/records/JsonField.h"

// A planet's authored generation settings. Every range is drawn from the run's seeded sequence; the
// defaults are those of a new asset, and every bundled planet states its own values.
struct GameStageGenerationAsset {
    enum class ObjectGenerationType : std::int32_t {
        None = 0,
        OnPath = 1,
        OnCorner = 2,
        OnPathOrCorner = 3,
        TowardPath = 4,
        TowardPathNoDirection = 5,
    };

    struct ObjectGenerationInfo {
        // A master field object id; entries without a master record are skipped.
        std::string id;
        // Another entry of the asset, used when a toward-path entry finds no place.
        std::string replaceId;
        ObjectGenerationType type = ObjectGenerationType::OnCorner;
        bool createTogether = false;
        float countMultiply = 1.0f;

        static constexpr auto JsonFields() {
            using I = ObjectGenerationInfo;
            return std::make_tuple(platform::JsonField("id", &I::id),
                                   platform::JsonField("replaceId", &I::replaceId),
                                   platform::JsonField("type", &I::type),
                                   platform::JsonField("createTogether", &I::createTogether),
                                   platform::JsonField("countMultiply", &I::countMultiply));
        }
    };

    struct ObjectGenerationSet {
        // How many objects the set places in all, shared out among its entries.
        OrvAsset::MinMaxInt count{4, 6};
        std::optional<std::vector<ObjectGenerationInfo>> infos;

        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("count", &ObjectGenerationSet::count),
                                   platform::JsonField("infos", &ObjectGenerationSet::infos));
        }
    };

    std::string planetId;
    int32_t chunkSize = 4;
    OrvAsset::MinMaxInt chunkNoiseWhole{0, 1};
    OrvAsset::MinMaxInt chunkNoiseEach{0, 1};
    OrvAsset::Point chunkCount{4, 3};
    OrvAsset::MinMaxInt chunkPathLength{6, 8};
    OrvAsset::MinMaxInt roomSize{3, 3};
    OrvAsset::MinMaxInt roomSizeNoise{0, 1};
    OrvAsset::MinMaxInt roomCount{4, 6};
    OrvAsset::MinMaxInt pathBezierPoint{0, 0};
    OrvAsset::MinMaxInt pathBezierPointNoise{0, 0};
    OrvAsset::MinMaxFloat pathBezierShift{0.0f, 0.0f};
    OrvAsset::MinMaxFloat pathBezierShiftNoise{0.0f, 0.0f};
    OrvAsset::MinMaxFloat pathExpand{0.15f, 0.3f};
    OrvAsset::MinMaxFloat pathExpandNoise{0.0f, 0.2f};
    OrvAsset::MinMaxFloat spaceExpand{0.5f, 0.75f};
    OrvAsset::MinMaxFloat largeSpaceRemoval{0.4f, 0.6f};
    OrvAsset::MinMaxFloat neutralWallPath{1.0f, 1.0f};
    OrvAsset::MinMaxFloat neutralWallAdd{0.2f, 0.3f};
    OrvAsset::MinMaxFloat pitOnSpace{0.12f, 0.2f};
    OrvAsset::MinMaxFloat pitOnCorner{0.3f, 0.6f};
    OrvAsset::MinMaxFloat landscapePaint{0.6f, 0.9f};
    float landscapeWater = 0.65f;
    OrvAsset::MinMaxInt monsterPortalCount{1, 1};
    std::optional<std::vector<ObjectGenerationSet>> objectSetList;

    // The largest field side and range end the generator accepts; beyond them an authored value is a fault
    // of the file, and the sums over it could leave the int range.
    static constexpr int kMaxFieldSide = 1024;
    static constexpr int kMaxRangeEnd = 1024;
    // The key of the first field outside those limits; null when the asset is usable.
    const char* FirstFieldOutOfRange() const;

    static constexpr auto JsonFields() {
        using A = GameStageGenerationAsset;
        return std::make_tuple(platform::JsonField("planetId", &A::planetId),
                               platform::JsonField("chunkSize", &A::chunkSize),
                               platform::JsonField("chunkNoiseWhole", &A::chunkNoiseWhole),
                               platform::JsonField("chunkNoiseEach", &A::chunkNoiseEach),
                               platform::JsonField("chunkCount", &A::chunkCount),
                               platform::JsonField("chunkPathLength", &A::chunkPathLength),
                               platform::JsonField("roomSize", &A::roomSize),
                               platform::JsonField("roomSizeNoise", &A::roomSizeNoise),
                               platform::JsonField("roomCount", &A::roomCount),
                               platform::JsonField("pathBezierPoint", &A::pathBezierPoint),
                               platform::JsonField("pathBezierPointNoise", &A::pathBezierPointNoise),
                               platform::JsonField("pathBezierShift", &A::pathBezierShift),
                               platform::JsonField("pathBezierShiftNoise", &A::pathBezierShiftNoise),
                               platform::JsonField("pathExpand", &A::pathExpand),
                               platform::JsonField("pathExpandNoise", &A::pathExpandNoise),
                               platform::JsonField("spaceExpand", &A::spaceExpand),
                               platform::JsonField("largeSpaceRemoval", &A::largeSpaceRemoval),
                               platform::JsonField("neutralWallPath", &A::neutralWallPath),
                               platform::JsonField("neutralWallAdd", &A::neutralWallAdd),
                               platform::JsonField("pitOnSpace", &A::pitOnSpace),
                               platform::JsonField("pitOnCorner", &A::pitOnCorner),
                               platform::JsonField("landscapePaint", &A::landscapePaint),
                               platform::JsonField("landscapeWater", &A::landscapeWater),
                               platform::JsonField("monsterPortalCount", &A::monsterPortalCount),
                               platform::JsonField("objectSetList", &A::objectSetList));
    }
};
