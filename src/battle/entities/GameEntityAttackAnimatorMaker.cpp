#include "battle/entities/GameEntityPartMakers.h"

#include "battle/entities/GameEntityAnimator.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"

namespace {

// {"class": "AttackAnimator", "controller": "animation/monster_spitter", "stateSync": true}: the animator
// whose state "attack" plays each attack; its clip fires "OnAttackFire" (the fire index) and ends with
// "OnAttackFinish", which a GameEntityAnimator beside it hands to the entity. stateSync enables it only while the entity attacks; nonSync leaves the
// shots to the attack clock (the animator only shows).
struct AttackAnimatorRecord {
    std::string controller;
    bool stateSync = false;
    bool nonSync = false;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("controller", &AttackAnimatorRecord::controller),
                               platform::JsonField("stateSync", &AttackAnimatorRecord::stateSync),
                               platform::JsonField("nonSync", &AttackAnimatorRecord::nonSync));
    }
};

std::string Check(const AttackAnimatorRecord& record) {
    if (record.controller.empty()) return "controller: expected an animator controller";
    if (platform::AnimatorControllerLibrary::Load(record.controller) == nullptr) {
        return "controller: " + record.controller + " does not load";
    }
    return {};
}

} // namespace

namespace GameEntityPartMakers {

void AddAttackAnimator(Makers& makers) {
    makers["AttackAnimator"] = [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        AttackAnimatorRecord record;
        if (!Read(params, record, object, "AttackAnimator", Check)) return;
        GameEntity* entity = OwnerOf(object);
        if (entity == nullptr) {
            GlobalLogger::LogError(LogCategory::Game, "[AttackAnimator] " + object.Name() + ": no entity above it");
            return;
        }
        auto* animator = object.AddComponent<platform::Animator>();
        if (animator == nullptr) return;
        animator->SetController(platform::AnimatorControllerLibrary::Load(record.controller));
        if (record.stateSync) animator->SetEnabled(false);
        GameEntity::AnimationSetData& set = entity->animationSet;
        set.attackAnimator = animator;
        set.attackAnimatorStateSync = record.stateSync;
        set.attackAnimatorNonSync = record.nonSync;
        GameEntityAnimator::RegisterAnimationEvents();
        if (auto* bridge = object.AddComponent<GameEntityAnimator>()) bridge->entity = entity;
    };
}

} // namespace GameEntityPartMakers
