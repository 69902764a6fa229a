#pragma once

#include <functional>
#include <string>
#include <vector>

#include "battle/manager/IGameTester.h"
#include "platform/scene/Ref.h"

class GameTestCase;

// The development harness of a battle. In a battle test it readies its cases, scans the path graphs and
// starts play without a landing; every frame it drives the cases and counts the test's time.
class GameTester : public IGameTester {
public:
    // The settings start at the first planet's first stage, Normal and Standard.
    GameTester();

    std::vector<platform::Ref<GameTestCase>> testCases;
    // Battle seconds since Ready, and their text as the label shows it.
    float time = 0.0f;
    std::string textTime;
    // Told when a battle test's play starts, after the path scan (the runner reports it).
    std::function<void()> onPlayStarted;

    // The settings of the current mode; none for a mode that is none of the three.
    const TestSettingData* CurrentSettings() const;

    platform::Routine Ready(GameManager& manager) override;
    void Process(float deltaTime) override;

protected:
    // Gathers the active cases under the tester, for a battle test that has a stage.
    void Awake() override;
};
