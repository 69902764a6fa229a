/*
 * Builds unit parts from JSON records through GameScene::AddComponent and checks what arrives on
 * the unit. The fixture makes a bare unit with one child object, and records added to the child
 * must find the entity above it in the hierarchy. Valid records fill the unit's animation set or
 * configure the new component, and animation events sent to the child must reach the unit. Invalid
 * records are accepted by the call but logged, and they leave the animation set empty.
 */
#include "battle/manager/EntityFixture.h"

#include <string>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "battle/entities/GameEntityAnimator.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameScene.h"
#include "foundation/SpriteAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Log.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/pathfinding/PathFollower.h"
#include "platform/pathfinding/Seeker.h"
#include "platform/physics/Rigidbody2D.h"

namespace {

using Json = nlohmann::ordered_json;

// Adds nothing to GameUnit; it is a concrete type that AddComponent can create without a template.
class PartUnit final : public GameUnit {};

// Unit parts built from their scene records onto a plain unit, outside any template.
class EntityPartMakersTest : public EntityTest {
protected:
    void SetUp() override {
        // The base set-up comes first because the manager, used as the parent below, belongs to
        // it.
        EntityTest::SetUp();
        root = platform::GameObject::Create("unit", &manager->GetTransform());
        unit = root->AddComponent<PartUnit>();
        part = platform::GameObject::Create("Attack", &root->GetTransform());
    }

    // A failed ASSERT in here leaves only this helper, so the calling test goes on. The call must
    // return true for a faulty record too: such faults show up in the log and not in the result.
    static void Add(platform::GameObject& object, const std::string& className, const char* params) {
        ASSERT_TRUE(GameScene::AddComponent(object, className, Json::parse(params))) << className;
    }

    platform::GameObject* root = nullptr;
    PartUnit* unit = nullptr;
    platform::GameObject* part = nullptr;
};

} // namespace

TEST_F(EntityPartMakersTest, PathPartsAndTheBodyTakeTheirRecords) {
    Add(*root, "Seeker", R"({"traversableTags": [0, 3], "tagPenalties": [0, 0, 0, 2500]})");
    Add(*root, "PathFollower", R"({"pickNextWaypointDistance": 0.6})");
    Add(*root, "Rigidbody2D", R"({"bodyType": "Kinematic"})");
    const auto* seeker = root->GetComponent<platform::Seeker>();
    ASSERT_NE(seeker, nullptr);
    // Tags become bits of a mask: tag 0 gives 1 and tag 3 gives 8, together 0b1001. Penalties are
    // indexed by tag, so the fourth entry belongs to tag 3.
    EXPECT_EQ(seeker->TraversableTags(), 0b1001u);
    EXPECT_EQ(seeker->TagPenalties()[3], 2500u);
    EXPECT_FLOAT_EQ(root->GetComponent<platform::PathFollower>()->PickNextWaypointDistance(), 0.6f);
    const auto* body = root->GetComponent<platform::Rigidbody2D>();
    EXPECT_EQ(body->BodyType(), platform::RigidbodyType2D::Kinematic);
    // The record does not mention rotation; the maker freezes it by itself.
    EXPECT_TRUE(platform::HasConstraint(body->Constraints(), platform::RigidbodyConstraints2D::FreezeRotation));
}

TEST_F(EntityPartMakersTest, AnimationsOnAPartBecomeTheEntitysMoveAndAttack) {
    platform::GameObject* move = platform::GameObject::Create("Move", &root->GetTransform());
    Add(*move, "SpriteAnimation", R"({"role": "move", "sprites": ["a", "b"], "framePerSecond": 4,
        "walkCurve": {"keys": [{"time": 0, "value": 0.5}, {"time": 0.5, "value": 1.5}, {"time": 1, "value": 0.5}]}})");
    Add(*part, "SpriteAnimation", R"({"role": "attack", "sprites": ["a", "b", "c"], "attackFrame": 2,
        "attackFireIndices": [0, 1], "sequentialAttackFire": true})");
    const GameEntity::AnimationSetData& set = unit->animationSet;
    ASSERT_NE(set.moveAnim.Get(), nullptr);
    EXPECT_FLOAT_EQ(set.moveAnim->FramePerSecond(), 4.0f);
    ASSERT_NE(set.moveCurve, nullptr);
    // The keys span one second, so 1.5 s must wrap to 0.5 s and give 1.5. A curve that merely held
    // its last key would give 0.5 there.
    EXPECT_NEAR(set.moveCurve->Evaluate(1.5f), set.moveCurve->Evaluate(0.5f), 1e-5f) << "each walk cycle paces alike";
    ASSERT_NE(set.attackAnim.Get(), nullptr);
    // Frame indices start at 0, so 2 is the last of the three sprites and the highest value
    // allowed.
    EXPECT_EQ(set.attackFrame, 2);
    EXPECT_EQ(set.attackFireIndices, (std::vector<int>{0, 1}));
    EXPECT_TRUE(set.sequentialAttackFire);
}

TEST_F(EntityPartMakersTest, AnAttackAnimatorOnAPartRelaysItsEventsToTheEntity) {
    Add(*part, "AttackAnimator", R"({"controller": "animation/monster_spitter", "stateSync": true})");
    const platform::Animator* animator = unit->animationSet.attackAnimator.Get();
    ASSERT_NE(animator, nullptr);
    // The animator sits on the child object the record was added to, while the unit only refers to
    // it through its animation set.
    EXPECT_EQ(&animator->GetGameObject(), part);
    EXPECT_TRUE(unit->animationSet.attackAnimatorStateSync);
    EXPECT_FALSE(animator->Enabled()) << "synchronised: on only while attacking";
    // No template fills this unit, so the manager, the ids and the team are set by hand before it
    // is activated.
    unit->Initialize(*manager);
    unit->Id = unit->ActorId = "mo_test";
    unit->Team = GameEntity::TeamType::Monster;
    unit->Activate();
    // The flag is raised by hand to stand for a running attack, so that its fall can only come
    // from the event. Send returns the number of receivers reached, here the one relay.
    unit->isAttackAnimation = true;
    EXPECT_EQ(platform::AnimationEvents::Send(*part, "OnAttackFinish"), 1);
    EXPECT_FALSE(unit->isAttackAnimation) << "the finish reached the entity";
}

TEST_F(EntityPartMakersTest, TheAnimatorBridgeEndsAnUnfinishedShotBeforeTheNextAndPassesTheOtherEvents) {
    Add(*part, "AttackAnimator", R"({"controller": "animation/monster_guardian"})");
    unit->Initialize(*manager);
    unit->Id = unit->ActorId = "mo_test";
    unit->Team = GameEntity::TeamType::Monster;
    unit->Activate();
    const GameEntityAnimator* bridge = part->GetComponent<GameEntityAnimator>();
    ASSERT_NE(bridge, nullptr);
    unit->isAttackAnimation = true;
    platform::AnimationEventArguments first;
    // The first shot only marks the bridge as firing. Nothing is finished yet, so the attack flag
    // must stay up.
    EXPECT_EQ(platform::AnimationEvents::Send(*part, "OnAttackFire", first), 1);
    EXPECT_TRUE(unit->isAttackAnimation) << "a first shot reports no finish";
    EXPECT_TRUE(bridge->IsFiring());
    platform::AnimationEventArguments second;
    second.intParameter = 1;
    // No finish was sent after the first shot. The bridge therefore reports that end itself before
    // it passes on the second shot, which is what lowers the flag.
    platform::AnimationEvents::Send(*part, "OnAttackFire", second);
    EXPECT_FALSE(unit->isAttackAnimation) << "the unreported end came before the second shot";
    // The flag is raised again because the implied end has just cleared it; otherwise the explicit
    // finish would have nothing to prove.
    unit->isAttackAnimation = true;
    platform::AnimationEvents::Send(*part, "OnAttackFinish");
    EXPECT_FALSE(unit->isAttackAnimation);
    EXPECT_FALSE(bridge->IsFiring());

    platform::AnimationEventArguments sound;
    sound.stringParameter = "sfx/monster_bite";
    platform::AnimationEvents::Send(*part, "PlaySound", sound);
    EXPECT_EQ(shell->sounds.back(), "sfx/monster_bite");
    EXPECT_EQ(platform::AnimationEvents::Send(*part, "Deactivate"), 1);
    EXPECT_FALSE(unit->IsValid);
    // For this event only the presence of a receiver is checked; it is not sent.
    EXPECT_TRUE(platform::AnimationEvents::HasReceiver(*part, "LandmarkKnockBack"));
}

TEST_F(EntityPartMakersTest, BadRecordsAreLoggedAndLeaveTheirDefaults) {
    // Each row pairs a faulty record with the key its log message must name. Some values are wrong
    // only in context: attackFrame 1 is out of range with a single sprite, and a walkCurve is
    // refused on an attack even though its frame 0 is valid.
    struct Case {
        const char* className;
        const char* params;
        const char* error;
    } cases[] = {
        {"Seeker", R"({"traversableTags": [32]})", "traversableTags"},
        {"Seeker", R"({"tagPenalties": [-1]})", "tagPenalties"},
        {"PathFollower", R"({"pickNextWaypointDistance": "far"})", "pickNextWaypointDistance"},
        {"Rigidbody2D", R"({"bodyType": "Floating"})", "bodyType"},
        {"SpriteAnimation", R"({"role": "jump", "sprites": ["a"]})", "role"},
        {"SpriteAnimation", R"({"role": "attack", "sprites": ["a"], "attackFrame": 1})", "attackFrame"},
        {"SpriteAnimation", R"({"role": "attack", "sprites": ["a"], "attackFrame": 0, "walkCurve": {"keys": []}})",
         "walkCurve"},
        {"SpriteAnimation", R"({"role": "move", "sprites": []})", "sprites"},
        {"AttackAnimator", R"({"controller": "animation/no_such_controller"})", "controller"},
    };
    for (const Case& c : cases) {
        // A fresh capture for each row keeps a message from an earlier row from satisfying this
        // one.
        platform::LogCapture log;
        platform::GameObject* object = platform::GameObject::Create("part", &root->GetTransform());
        Add(*object, c.className, c.params);
        EXPECT_TRUE(log.Contains(std::string("[") + c.className + "] part: " + c.error)) << c.params;
    }
    // The objects hang below the unit, so valid records would have reached it. One bad key is
    // enough to keep the whole animation out of the set, even where the role and sprites are fine.
    EXPECT_EQ(unit->animationSet.moveAnim.Get(), nullptr);
    EXPECT_EQ(unit->animationSet.attackAnim.Get(), nullptr);
    EXPECT_EQ(unit->animationSet.attackAnimator.Get(), nullptr);

    platform::LogCapture log;
    // The parent is the manager and not the unit, so the search upwards finds no entity to receive
    // the animation.
    platform::GameObject* orphan = platform::GameObject::Create("orphan", &manager->GetTransform());
    Add(*orphan, "SpriteAnimation", R"({"role": "move", "sprites": ["a"]})");
    EXPECT_TRUE(log.Contains("[SpriteAnimation] orphan: role move without an entity above it"));
}
