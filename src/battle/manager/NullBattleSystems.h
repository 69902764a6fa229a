#pragma once

#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGamePathFinding.h"
#include "platform/scene/Ref.h"

// The battle systems and map services of a battle without its stage subsystem: the headless runner's
// scene uses them. They do nothing.

class NullGameEffector final : public IGameEffector {
public:
    void Play(const std::string&, platform::Vector3) override {}
    // No marks, so none arrives.
    void PlayResourceMark(MasterUnitType, bool, bool, platform::Vector3, std::function<void(int)>) override {}
    void PlayGoldMark(int, platform::Vector3) override {}
};

class NullGamePathFinding final : public IGamePathFinding {
public:
    platform::Routine Ready(GameManager& manager) override;
};
