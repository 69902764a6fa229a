#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "battle/entities/IGameMagic.h"
#include "playerdata/Parameter.h"

// The base of every magic of the battle: a map object that is an entity of its own. This is the part the
// stage reads and calls (its stage settings, interaction flags, signals and the variant switch); the
// magics themselves add their behaviour by overriding the hooks.
class GameMagic : public IGameMagic {
public:
    enum class InteractionModeType : int32_t {
        None = 0,
        Signal = 1,
        Charge = 2,
        Info = 4,
        Repair = 8,
        Search = 16,
        All = -1,
    };

    // How the stage groups and signals the magic.
    struct StageMagicInfo {
        // Shown with a time icon on the stage information panel.
        bool isShowIcon = false;
        // The icon's magic id; the item id or the magic id when empty.
        std::string iconMagicId;
        bool isStageMagic = false;
        // Seconds between signals of a repeatable group.
        Parameter signalPeriod;
        bool isRepeatable = false;
        bool canActiveAfterTimeOver = false;
        // The group's instances are looked up by id at each signal.
        bool isDynamic = false;
    };

    // Authored with the template.
    InteractionModeType interactionMode = InteractionModeType::None;
    // Stands on a grid cell: occupies it and is no landing point.
    bool isTileMagic = false;
    std::optional<StageMagicInfo> stageMagicData;

    // Run-time state.
    float RemainTime = 0.0f;
    bool IsInteractable = false;
    bool IsInteractionCompleted = false;
    bool IsRepaired = false;
    bool IsCharged = false;
    bool IsSearched = false;
    bool IsSignalSoundOff = false;

    bool HasInteraction(InteractionModeType flag) const {
        return (static_cast<int32_t>(interactionMode) & static_cast<int32_t>(flag)) != 0;
    }
    bool IsStageMagic() const { return stageMagicData.has_value() && stageMagicData->isStageMagic; }
    bool ShouldOccupyGridPoint() const { return !isFormless && isTileMagic && collider; }

    // Selects a variant of the magic (a turned railway piece, an object tile's sub-type).
    virtual void SetSubType(int subType) { (void)subType; }
    // Takes another entity's base and current properties and its configured attack, delay and move.
    void CopyProperty(const GameEntity& entity);

    // A stage or button signal; the after-signal follows once every magic of a group had its signal.
    virtual void OnSignal();
    virtual void OnAfterSignal() {}
    virtual void OnChargeComplete();
    virtual void OnInteractionComplete();
};

// A magic that releases monsters; the stage sets its numbers on the subway.
class SummonMonsterMagic : public GameMagic {
public:
    struct SummonData {
        std::string monsterId;
        int count = 0;
        float weight = 1.0f;
    };

    // How many monsters one release sends.
    Parameter bulletCount;
    std::vector<SummonData> summonDatas;
};

// A field or weather magic of the stage; the camera reads its look.
class GameFieldMagic : public GameMagic {
public:
    bool canActiveAfterTimeOver = false;
};
