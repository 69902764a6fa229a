#include "platform/animation/Animator.h"

#include <gtest/gtest.h>

#include "platform/animation/AnimatorController.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class AnimatorTest : public testsupport::EngineTest {};

TEST_F(AnimatorTest, PlaysNamedStatesOnTheirLayer) {
    auto controller = std::make_shared<AnimatorController>();
    controller->layers.push_back({"Base", {{"idle", 1.0f, true}, {"attack", 0.5f, false}}, 0});
    Animator* animator = GameObject::Create("unit")->AddComponent<Animator>();
    animator->SetController(controller);

    EXPECT_EQ(animator->CurrentStateName(), "idle");
    EXPECT_TRUE(animator->HasState(0, "attack"));
    EXPECT_FALSE(animator->HasState(0, "jump"));
    EXPECT_FALSE(animator->HasState(1, "attack"));

    animator->Play("attack", -1, 0.5f);
    EXPECT_EQ(animator->CurrentStateName(), "attack");
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(), 0.5f);
}

}  // namespace
