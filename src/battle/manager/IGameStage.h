#pragma once

#include "battle/manager/GameComponent.h"
#include "foundation/GameResultType.h"
#include "foundation/SafeCoroutine.h"
#include "foundation/Point.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"
#include "platform/ui/Rect.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace platform {
class Tilemap;
class Transform;
} // namespace platform
class GameMagic;
class MonsterCaveMagic;

// A stage's wave sequence for one difficulty, as the manager handles it: copied into a generated stage.
class GameEntity;
class GameBuilding;

class IGameMonsterSequence {
public:
    virtual ~IGameMonsterSequence() = default;
    // A deep copy.
    virtual std::unique_ptr<IGameMonsterSequence> Clone() const = 0;

    // One authored clip as the stage's magics read it (the monster caves take their location's).
    struct ClipInfo {
        const std::string& location;
        const std::string& id;
        int count = 0;
        bool isShield = false;
        double time = 0.0;
    };
    // Every clip, in the sequence's order.
    virtual void ForEachClip(const std::function<void(const ClipInfo&)>& visit) const { (void)visit; }
};

// The running stage as the battle manager sees it. The stage subsystem's GameStage derives from it; the
// headless runner and the tests use a stand-in. The fields are filled by the stage itself.
class IGameStage : public GameComponent {
public:
    enum class LocationType : int32_t {
        None = 0,
        MonsterOut = 10,
        MonsterBoss = 11,
        Landing = 90,
        LandingMission = 91,
        MagicCrystal = 100,
        MagicCrystalMain = 101,
        MonsterCave = 110,
        GiantEgg = 120,
        GiantCactus = 130,
        Organ = 140,
        PropertyObject1x1 = 900,
        PropertyObject2x2 = 901,
        PropertyObject3x3 = 902,
        TagObject1x1 = 910,
        TagObject2x2 = 911,
        TagObject3x3 = 912,
    };

    // An authored location. Shared between the stage's tables and the entities standing on it; two
    // locations are equal when their points are.
    class LocationInfo {
    public:
        LocationType type = LocationType::MonsterOut;
        // The lowest-left cell of the footprint.
        OrvAsset::Point point;
        // The portal tag waves name, the tag a monster cave passes to its waves, or a tag object's magic id.
        std::string tag;
        // In the trojan-horse mode, the horse standing on this monster-out location: wave units of the
        // location are handed to it. A magic that is an IGameMonsterPortal.
        platform::Ref<GameMagic> portal;

        // False for none, true for the same record, else whether the points are equal.
        bool Equals(const LocationInfo* other) const;
        int32_t GetHashCode() const { return point.GetHashCode(); }
        friend bool operator==(const LocationInfo& a, const LocationInfo& b) { return a.point == b.point; }
    };
    using LocationInfoPtr = std::shared_ptr<LocationInfo>;

    // Two of the stage's mission records, which the manager reads and writes too.
    struct ExterminationStageData {
        int totalCount = 0;
        int remainCount = 0;
        // Set by the manager once the mission is done.
        bool isAccelerated = false;
        std::vector<platform::Ref<MonsterCaveMagic>> caves;
    };
    struct SpaceBossStageData {
        bool isSecondPhaseReady = false;
        bool isSecondPhase = false;
        float secondPhaseTime = 0.0f;
        int bossDieCount = 0;
    };

    MasterStageType type = MasterStageType::None;
    std::string planetId;
    int planetNumber = 0;
    bool isSpecial = false;
    int stageNumber = 0;
    int timeLimit = 0; // whole seconds
    std::string customBgm;
    std::string bossMonsterId;
    ExterminationStageData ExterminationStage;
    SpaceBossStageData SpaceBossStage;

    // The world bounds of the field.
    virtual platform::Rect Bounds() const = 0;
    virtual const std::vector<OrvAsset::Point>& GroundPoints() const = 0;
    // The tile layers the playable area is read from; the wall layer may be absent.
    virtual const platform::Tilemap* GroundTilemap() const = 0;
    virtual const platform::Tilemap* WallTilemap() const = 0;
    virtual bool IsGroundTile(OrvAsset::Point point) const = 0;
    virtual bool IsBuildableTile(OrvAsset::Point point) const = 0;
    virtual bool IsLandingTile(OrvAsset::Point point) const = 0;

    // The stage's per-frame rules; its wave sequence stands still while the stage time is stopped.
    virtual void Process(float deltaTime) = 0;
    // True for stage types without a mission.
    virtual bool IsMissionCompleted() const = 0;
    virtual bool IsFinalMonsterExist() const = 0;
    // Calls back once the final monsters exist.
    virtual void CreateFinalMonster(std::function<void()> onCreated) = 0;
    virtual void ActivateAllNonRepeatableStageMagics() = 0;
    // Releases the stage's own objects at the end of a battle.
    virtual void CleanUp() = 0;

    // The wave sequence of a difficulty, built once and cached; null when the stage has none.
    virtual IGameMonsterSequence* GetMonsterSequence(MasterDifficultyType difficulty) = 0;
    virtual void SetMonsterSequence(std::unique_ptr<IGameMonsterSequence> sequence) = 0;
    // The stage time at which the first monsters are due (the trojan horse wakes then).
    virtual float GetFirstMonsterTime() const { return 0.0f; }

    // The registry tells the stage of every entity it activates, sees die and invalidates.
    virtual void OnCreateEntity(GameEntity& entity) = 0;
    virtual void OnDieEntity(GameEntity& entity, bool isSuicide) = 0;
    virtual void OnInvalidatedEntity(GameEntity& entity) = 0;
    // The side in cells of a location type's footprint.
    virtual int GetLocationSize(int locationType) const = 0;

    // The landing: whether a point is one of the landing-mission points, and the lander's drop at a point,
    // whose touch-down callback comes before the routine ends (at once, without an animation).
    virtual bool IsLandingMissionTile(OrvAsset::Point point) const { return (void)point, false; }
    // The landing points in the stage's own order (none where the stage does not list them).
    virtual std::vector<OrvAsset::Point> LandingPoints() const { return {}; }
    // The world position of the first monster exit in the stage's list; none without exits.
    virtual std::optional<platform::Vector2> FirstMonsterOutPosition() const { return std::nullopt; }
    virtual platform::Routine LandAnimation(OrvAsset::Point point, std::function<void()> onTouchDown);
    // The stage's boss and end animations: the boss shown once the landing's scanner cover has closed, and
    // the finish animation of a result (clear, space clear, failure), whose onEnd continues the finish; it
    // reads nothing of the stage once started. Without them: nothing to show, and onEnd in the next frame.
    virtual void ShowUpBoss() {}
    virtual OrvAsset::SafeCoroutine FinishAnimation(GameResultType result, std::function<void()> onEnd);

    // A neutral building of the type with its wall-extra object at a world position (a rebuilt wall);
    // null where the stage has no such building.
    virtual GameBuilding* CreateBuilding(platform::Vector2 position, MasterNeutralBuildingType type,
                                         MasterWallExtraType extraType) {
        return (void)position, (void)type, (void)extraType, nullptr;
    }

    // A copy of this stage's object under parent, at the origin, named like this one; null on failure.
    virtual IGameStage* Copy(platform::Transform& parent) const = 0;

    // The grid point of a body of `gridSize` cells at a world position: each coordinate minus
    // max(size - 1, 0) / 2, rounded half to even. A coordinate that is not a number or lies beyond the
    // int range (infinities too) gives -2147483648.
    static OrvAsset::Point GetGridPoint(float x, float y, int gridSize);
    // A tile cell to its grid point.
    static OrvAsset::Point LocalPositionToPoint(int cellX, int cellY) { return {cellX + 1, cellY + 1}; }
};
