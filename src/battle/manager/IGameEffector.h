#pragma once

#include "battle/manager/GameSystem.h"
#include "masterdata/MasterEnums.h"
#include "playerdata/PlayerDataEnums.h"
#include "platform/math/Vector3.h"

#include <functional>
#include <string>

namespace OrvAsset {
class PoolableParticle;
} // namespace OrvAsset
namespace platform {
class GameObject;
class Transform;
} // namespace platform
class GameEntity;

// The battle's effect player (pooled particles, marks, help bubbles) as the manager sees it; the stage
// subsystem's GameEffector derives from it and adds its operations.
class IGameEffector : public GameSystem {
public:
    // Plays a pooled copy of the particle effect of that id at the position.
    virtual void Play(const std::string& effectId, platform::Vector3 position) = 0;
    // The same, handing back the copy played; null when none was (no effect of that id).
    virtual OrvAsset::PoolableParticle* PlayParticle(const std::string& effectId, platform::Vector3 position) {
        Play(effectId, position);
        return nullptr;
    }
    // Takes back a copy PlayParticle handed out and that its holder is done with; once for each hand-out.
    virtual void ReleaseParticle(OrvAsset::PoolableParticle& particle) { (void)particle; }
    // The resource marks of a killed monster; onArrive hears each mark's amount when it arrives.
    virtual void PlayResourceMark(MasterUnitType unitType, bool isFusion, bool isLootDouble,
                                  platform::Vector3 position, std::function<void(int amount)> onArrive) = 0;
    // One large mark per 10 gold, one small mark per remaining unit.
    virtual void PlayGoldMark(int amount, platform::Vector3 position) = 0;

    // The marks above entities; a damage or heal value of 0 or less shows nothing.
    virtual void PlayDamageMark(int value, platform::Vector3 position, bool isCritical) {
        (void)value, (void)position, (void)isCritical;
    }
    virtual void PlayHealMark(int value, platform::Vector3 position) { (void)value, (void)position; }
    virtual void PlayBlockedMark(platform::Vector3 position) { (void)position; }
    virtual void PlayMissMark(platform::Vector3 position) { (void)position; }
    // A stage magic about to go off; shown only once landed.
    virtual void PlayDangerMark(platform::Vector3 position) { (void)position; }
    // A mission object done: a mark and a sound, only once landed.
    virtual void PlayCompletedMark(platform::Vector3 position) { (void)position; }
    // A wall extra's reward rising from its wall; nothing for type None.
    virtual void PlayRewardMark(MasterElementType type, int value, platform::Vector3 position) {
        (void)type, (void)value, (void)position;
    }
    // Effect objects attached to an entity (none without one); the clear calls take them back and ignore none.
    virtual platform::GameObject* SetShieldBuildingEffect(GameEntity* entity) { return (void)entity, nullptr; }
    virtual platform::GameObject* SetShieldUnitEffect(GameEntity* entity) { return (void)entity, nullptr; }
    virtual void ClearShieldEffect(platform::GameObject* effect) { (void)effect; }
    // No special-product effect object is shown.
    virtual platform::GameObject* SetSpecialProductEffect(GameEntity* entity) { return (void)entity, nullptr; }
    virtual void ClearSpecialProductEffect(platform::GameObject* effect) { (void)effect; }
    // A special product leaving a building (its sprite is the product's): shows nothing yet.
    virtual void PlaySpecialProductOut(const std::string& specialProductId, platform::Vector3 position) {
        (void)specialProductId, (void)position;
    }
    virtual platform::GameObject* SetFusionEffect(GameEntity* entity, const std::string& variant) {
        return (void)entity, (void)variant, nullptr;
    }
    virtual void ClearFusionEffect(platform::GameObject* effect) { (void)effect; }
    // A pooled help bubble pointing at the target in the direction, with the localized text of that name.
    virtual void ShowHelpBubble(platform::Transform* target, DirectionType direction, bool indicator,
                                const std::string& textName) {
        (void)target, (void)direction, (void)indicator, (void)textName;
    }
    // The scale of effect objects added to large units.
    virtual float LargeUnitShieldScale() const { return 1.0f; }
    // Closes every monster portal (the final monsters come instead).
    virtual void ClosePortals() {}
    // The resource killed monsters dropped in this battle (the leaderboard's bound reads it).
    virtual int DroppedResourced() const { return 0; }
};
