/*
 * Prepares an engine with three named layers and gives physics tests short ways to place circles
 * and bodies and to advance time. Circle() builds an object with a collider, Body() adds a
 * rigidbody to such an object, and Simulate() then moves the world on through the engine's step.
 */
#pragma once

#include <string>

#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Rigidbody2D.h"
#include "support/EngineTest.h"

namespace testsupport {

// A fresh engine and physics world with the battle's layer names.
class PhysicsTest : public EngineTest {
protected:
    static constexpr int kUnit = 8;
    static constexpr int kWall = 9;
    static constexpr int kTarget = 10;

    // The base resets the engine first; the layer names are set on the engine that the test will
    // use.
    void SetUp() override {
        EngineTest::SetUp();
        platform::LayerMask::SetLayerName(kUnit, "Unit");
        platform::LayerMask::SetLayerName(kWall, "Wall");
        platform::LayerMask::SetLayerName(kTarget, "EntityTarget");
    }

    // With a parent, `at` is relative to it; without one it is a world position.
    static platform::CircleCollider2D* Circle(const std::string& name, platform::Vector2 at, float radius,
                                              int layer = 0, platform::Transform* parent = nullptr) {
        platform::GameObject* go = platform::GameObject::Create(name, parent);
        go->SetLayer(layer);
        if (parent) {
            go->GetTransform().SetLocalPosition(at);
        } else {
            go->GetTransform().SetPosition(at);
        }
        return go->AddComponent<platform::CircleCollider2D>(radius);
    }

    // Makes the collider before the rigidbody, on an object without a parent.
    static platform::Rigidbody2D* Body(const std::string& name, platform::Vector2 at, float radius,
                                       int layer = 0) {
        platform::CircleCollider2D* collider = Circle(name, at, radius, layer);
        return collider->GetGameObject().AddComponent<platform::Rigidbody2D>();
    }

    // Fixed steps of 0.02 s driven through the frame loop.
    static void Simulate(int fixedSteps) { Step(fixedSteps, 0.02f); }
};

}  // namespace testsupport
