#pragma once

#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGamePathFinding.h"
#include "platform/Ref.h"

// The battle systems and map services of a battle without its stage subsystem: the headless runner's
// scene uses them. The camera has real cameras (so touches map to world points) and no animation; the
// others do nothing.

class NullGameCamera final : public IGameCamera {
public:
    platform::Camera* BattleCamera() const override { return battleCamera_.Get(); }
    platform::Camera* UiCamera() const override { return uiCamera_.Get(); }
    void CloseAnimation() override {}

protected:
    void Awake() override;

private:
    platform::Ref<platform::Camera> battleCamera_;
    platform::Ref<platform::Camera> uiCamera_;
};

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
