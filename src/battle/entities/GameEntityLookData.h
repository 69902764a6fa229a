#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameEntityCreationCurve.h"
#include "battle/entities/GameEntityCurveData.h"
#include "battle/entities/GameEntityTypes.h"
#include "foundation/SpriteAnimation.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Ref.h"
#include "platform/math/Vector2.h"

namespace platform {
class Animator;
class GameObject;
class SpriteRenderer;
class Transform;
} // namespace platform
class GameEntity;

// The authored look records of an entity template.

// A sprite that takes the interaction or mission material instead of the entity's.
struct GameEntityMaterialData {
    platform::Ref<platform::SpriteRenderer> spriteRenderer;
    GameEntityTypes::MaterialType type = GameEntityTypes::MaterialType::DEFAULT;
};

// A tagged group of objects shown or hidden together.
struct GameEntityObjectData {
    std::string tag;
    std::vector<platform::Ref<platform::GameObject>> targets;
};

// Objects shown only while one frame of the attack animation is shown.
struct GameEntityFrameSwitch {
    int frame = 0;
    std::vector<platform::Ref<platform::GameObject>> objs;
};

// The emotion marker of angry and raging monsters; its pivots also anchor the marks above the entity.
struct GameEntityEmotionSetData {
    platform::Ref<platform::Transform> pivot;
    platform::Ref<platform::Transform> movePivot;
    platform::Ref<platform::Transform> attackPivot;
    platform::Ref<platform::GameObject> angry;
    platform::Ref<platform::GameObject> rage;

    // Shown while the entity is activated, not spawning, and angry or raging; hidden otherwise.
    void Refresh(const GameEntity* entity) const;
    // Where marks above the entity appear.
    platform::Vector2 GetPosition(const GameEntity* entity) const;
};

// Abilities of the template; a flag ending in OnHard makes its ability skip the Easy difficulty.
struct GameEntitySpecialAbilityData {
    bool isSuicideAttackOnHard = false;
    bool isSuicideAttack = false;
    MasterAttackType suicideAttackType = MasterAttackType::None;
    float suicideAttackRange = 0.0f;
    bool isDeadSummonOnHard = false;
    std::string deadSummonId;
    bool isBoomOnDieOnHard = false;
    bool boomOnDie = false;
    MasterAttackType boomAttackType = MasterAttackType::None;
    float boomRange = 0.0f;
};

// The animations of the template and their timing.
struct GameEntityAnimationSetData {
    std::shared_ptr<const GameEntityCreationCurve> creationCurve;
    platform::Ref<OrvAsset::SpriteAnimation> idleAnim;
    platform::Ref<OrvAsset::SpriteAnimation> moveAnim;
    platform::Ref<OrvAsset::SpriteAnimation> attackAnim;
    std::shared_ptr<const GameEntityCurveData> moveCurve;
    int attackFrame = 1;
    std::vector<int> attackFireIndices;
    bool sequentialAttackFire = false;
    std::vector<GameEntityFrameSwitch> attackFrameSwitches;
    platform::Ref<platform::Animator> attackAnimator;
    bool attackAnimatorStateSync = false;
    bool attackAnimatorNonSync = false;
    std::string sfxAttack;

    // Each frame switch's objects are shown exactly when its frame is the one shown.
    void OnAttackFrame(int frame) const;
};
