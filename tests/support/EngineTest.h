#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/scene/Engine.h"
#include "platform/scene/Singleton.h"

namespace testsupport {

// Every test starts and ends with a fresh engine: no scene object, routine or singleton leaks
// from one case into the next.
class EngineTest : public ::testing::Test {
protected:
    void SetUp() override { platform::Engine::Reset(); }
    void TearDown() override {
        platform::Engine::Reset();
        platform::SingletonRegistry::ResetAll();
    }

    static void Step(int frames = 1, float dt = 1.0f / 60.0f) {
        for (int i = 0; i < frames; ++i) platform::Engine::Instance().Step(dt);
    }
};

}  // namespace testsupport
