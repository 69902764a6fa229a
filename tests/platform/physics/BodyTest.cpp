#include <array>
#include <vector>

#include "platform/physics/Physics2D.h"
#include "platform/physics/PhysicsWorld.h"
#include "support/PhysicsTest.h"

using namespace platform;

namespace {

class BodyTest : public testsupport::PhysicsTest {
protected:
    static std::vector<Vector2> Crowd() {
        std::vector<Rigidbody2D*> bodies;
        for (int i = 0; i < 30; ++i) {
            Rigidbody2D* b =
                Body("u", {static_cast<float>(i % 6) * 0.7f, static_cast<float>(i / 6) * 0.7f}, 0.4f);
            b->SetDrag(4.0f);
            b->SetMass(i % 3 == 0 ? 8.0f : 1.0f);
            b->SetVelocity({static_cast<float>(i % 5) - 2.0f, static_cast<float>(i % 7) - 3.0f});
            bodies.push_back(b);
        }
        Step(120);
        std::vector<Vector2> positions;
        for (Rigidbody2D* b : bodies) positions.push_back(b->Position());
        return positions;
    }
};

TEST_F(BodyTest, StepsAtTheFixedRateAndWritesTransformsAndChildShapes) {
    Rigidbody2D* body = Body("body", {0.0f, 0.0f}, 0.5f);
    Circle("child", {1.0f, 0.0f}, 0.2f, 0, &body->GetTransform());
    body->SetVelocity({1.0f, 0.0f});
    Rigidbody2D* damped = Body("damped", {0.0f, 5.0f}, 0.5f);
    damped->SetDrag(128.0f);
    damped->SetVelocity({10.0f, 0.0f});

    Step(3);  // 0.05 s of frames: two fixed steps of 0.02 s
    EXPECT_NEAR(body->GetTransform().Position().x, 0.04f, 1e-6f);
    std::array<Collider2D*, 2> buffer{};
    ASSERT_EQ(Physics2D::OverlapPoint({1.04f + 0.15f, 0.0f}, buffer), 1);
    EXPECT_EQ(buffer[0]->GetGameObject().Name(), "child");

    // Drag damps the velocity before it moves the body: v / (1 + dt × drag) per step.
    const float v1 = 10.0f / (1.0f + 0.02f * 128.0f);
    const float v2 = v1 / (1.0f + 0.02f * 128.0f);
    EXPECT_NEAR(damped->Velocity().x, v2, 1e-4f);
    EXPECT_NEAR(damped->GetTransform().Position().x, 0.02f * (v1 + v2), 1e-5f);
}

// Bodies step discretely: contacts are found where a step ends, so a one-step move goes where it aims and
// a shape it then overlaps pushes it back out over the next steps, to the side it came from while its centre
// has not crossed the other's.
TEST_F(BodyTest, MovePositionArrivesInOneStepAndAShapeItRunsIntoPushesItBackOut) {
    Rigidbody2D* mover = Body("mover", {0.0f, 0.0f}, 0.5f);
    mover->SetDrag(128.0f);
    mover->MovePosition({1.0f, 0.0f});
    EXPECT_FLOAT_EQ(mover->Position().x, 0.0f);
    Simulate(1);
    EXPECT_NEAR(mover->GetTransform().Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(mover->Velocity().x, 0.0f, 1e-6f);
    EXPECT_FLOAT_EQ(mover->Drag(), 128.0f);

    Circle("wall", {3.0f, 0.0f}, 0.5f, kWall);
    mover->MovePosition({2.6f, 0.0f});
    Simulate(1);
    EXPECT_NEAR(mover->Position().x, 2.6f, 1e-4f);
    Simulate(30);
    EXPECT_LT(mover->Position().x, 2.05f);
    EXPECT_GT(mover->Position().x, 1.9f);
}

TEST_F(BodyTest, AShapeTurnedTriggerLetsBodiesThroughAndTurnedSolidAgainStopsThem) {
    Rigidbody2D* mover = Body("mover", {0.0f, 0.0f}, 0.5f);
    mover->SetDrag(128.0f);
    CircleCollider2D* gate = Circle("gate", {1.0f, 0.0f}, 0.3f, kWall);
    Simulate(1);
    gate->SetTrigger(true);
    mover->MovePosition({2.0f, 0.0f});
    Simulate(1);
    EXPECT_NEAR(mover->Position().x, 2.0f, 1e-4f);

    gate->SetTrigger(false);
    Simulate(1);
    mover->MovePosition({1.4f, 0.0f});
    Simulate(30);
    EXPECT_GT(mover->Position().x, 1.75f);
}

TEST_F(BodyTest, FrozenAxesKinematicAndStaticBodies) {
    Rigidbody2D* rail = Body("rail", {0.0f, 0.0f}, 0.5f);
    rail->SetConstraints(RigidbodyConstraints2D::FreezePositionX | RigidbodyConstraints2D::FreezeRotation);
    rail->SetVelocity({1.0f, 1.0f});

    Rigidbody2D* kinematic = Body("kinematic", {0.0f, 10.0f}, 0.5f);
    kinematic->SetBodyType(RigidbodyType2D::Kinematic);
    kinematic->SetVelocity({1.0f, 0.0f});
    Rigidbody2D* pushed = Body("pushed", {0.9f, 10.0f}, 0.5f);

    Rigidbody2D* fixed = Body("fixed", {0.0f, 20.0f}, 0.5f);
    fixed->SetBodyType(RigidbodyType2D::Static);
    fixed->SetVelocity({5.0f, 0.0f});
    fixed->MovePosition({2.0f, 20.0f});  // a static body teleports at once
    EXPECT_FLOAT_EQ(fixed->GetTransform().Position().x, 2.0f);

    Simulate(50);
    EXPECT_FLOAT_EQ(rail->Position().x, 0.0f);
    EXPECT_NEAR(rail->Position().y, 1.0f, 1e-4f);
    EXPECT_NEAR(kinematic->Position().x, 1.0f, 1e-4f);
    EXPECT_NEAR(kinematic->Position().y, 10.0f, 1e-6f);
    EXPECT_GT(pushed->Position().x, 1.9f);
    EXPECT_FLOAT_EQ(fixed->Position().x, 2.0f);
}

TEST_F(BodyTest, OverlappingBodiesPartAndTheHeavierMovesLess) {
    Rigidbody2D* light = Body("light", {0.0f, 0.0f}, 0.5f);
    Rigidbody2D* heavy = Body("heavy", {0.6f, 0.0f}, 0.5f);
    heavy->SetMass(8.0f);
    for (Rigidbody2D* b : {light, heavy}) b->SetDrag(10.0f);
    Simulate(100);
    EXPECT_GT(heavy->Position().x - light->Position().x, 0.98f);
    EXPECT_GT(-light->Position().x, 4.0f * (heavy->Position().x - 0.6f));
}

TEST_F(BodyTest, CollidersRideTheNearestEnabledBodyAndFallBackToStatic) {
    CircleCollider2D* collider = Circle("thing", {0.0f, 0.0f}, 0.5f);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    auto* body = collider->GetGameObject().AddComponent<Rigidbody2D>();
    EXPECT_EQ(collider->AttachedRigidbody(), body);
    EXPECT_EQ(body->AttachedColliders().size(), 1u);

    body->SetVelocity({1.0f, 0.0f});
    body->SetEnabled(false);
    EXPECT_EQ(collider->AttachedRigidbody(), nullptr);
    Simulate(10);
    std::array<Collider2D*, 2> buffer{};
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}, buffer), 1);  // a static collider, standing still

    body->SetEnabled(true);
    EXPECT_FLOAT_EQ(body->Velocity().x, 1.0f);  // kept while out of the world
    Simulate(10);
    EXPECT_NEAR(collider->WorldCenter().x, 0.2f, 1e-5f);
}

TEST_F(BodyTest, ResettingTheWorldLeavesLiveComponentsOutOfIt) {
    Rigidbody2D* body = Body("body", {0.0f, 0.0f}, 0.5f);
    auto* collider = body->GetGameObject().GetComponent<CircleCollider2D>();
    SingletonRegistry::ResetAll();
    EXPECT_FALSE(body->IsInWorld());
    EXPECT_FALSE(collider->IsInWorld());
    std::array<Collider2D*, 2> buffer{};
    EXPECT_EQ(Physics2D::OverlapPoint({0.0f, 0.0f}, buffer), 0);
    body->SetVelocity({1.0f, 0.0f});
    collider->SetRadius(2.0f);

    // Enabled again, they join the new world; the engine's reset then clears it.
    body->GetGameObject().SetActive(false);
    body->GetGameObject().SetActive(true);
    EXPECT_EQ(Physics2D::OverlapPoint({1.5f, 0.0f}, buffer), 1);
    Engine::Reset();
    EXPECT_EQ(PhysicsWorld::Current().BodyCount(), 0u);
    EXPECT_EQ(PhysicsWorld::Current().ColliderCount(), 0u);
    Rigidbody2D* again = Body("again", {0.0f, 0.0f}, 0.5f);
    again->SetVelocity({1.0f, 0.0f});
    Simulate(1);  // the world steps with the new engine
    EXPECT_NEAR(again->GetTransform().Position().x, 0.02f, 1e-6f);
}

// Listeners of the fixed step that query physics, subscribed before the world binds to the engine or
// after it, must not make the world drop or repeat a step. Each case runs on a new engine, which the
// surviving world binds to once.
TEST_F(BodyTest, FixedStepListenersThatQueryDoNotMakeTheWorldSkipSteps) {
    enum class Listener { None, BeforeTheBind, AfterTheBind };
    for (const Listener listener : {Listener::None, Listener::BeforeTheBind, Listener::AfterTheBind}) {
        SCOPED_TRACE(static_cast<int>(listener));
        Engine::Reset();
        int queries = 0;
        auto query = [&queries](float) {
            std::array<Collider2D*, 1> buffer{};
            Physics2D::OverlapPoint({0.0f, 0.0f}, buffer);
            ++queries;
        };
        Subscription subscription;
        if (listener == Listener::BeforeTheBind)
            subscription = Engine::Instance().FixedStep().Subscribe(query);
        Rigidbody2D* body = Body("body", {0.0f, 0.0f}, 0.5f);
        body->SetVelocity({1.0f, 0.0f});
        if (listener == Listener::AfterTheBind)
            subscription = Engine::Instance().FixedStep().Subscribe(query);

        Step(60);  // one second of frames: 50 fixed steps
        EXPECT_NEAR(body->GetTransform().Position().x, 1.0f, 1e-4f);
        EXPECT_EQ(Engine::Instance().FixedStep().Count(), listener == Listener::None ? 1u : 2u);
        EXPECT_EQ(queries, listener == Listener::None ? 0 : 50);
    }
}

TEST_F(BodyTest, TheSameSceneGivesTheSameMotion) {
    const std::vector<Vector2> first = Crowd();
    Engine::Reset();
    SingletonRegistry::ResetAll();
    const std::vector<Vector2> second = Crowd();
    EXPECT_EQ(first, second);
}

}  // namespace
