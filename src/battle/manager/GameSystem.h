#pragma once

#include "battle/manager/GameComponent.h"
#include "foundation/GameResultType.h"
#include "foundation/Point.h"
#include "platform/scene/Routine.h"

// The base of the three battle systems (camera, UI system, effector): services that live for the
// whole battle and follow its phases. A system only reacts to these hooks, which the manager calls on
// every system in list order; every hook is optional and does nothing here.
class GameSystem : public GameComponent {
public:
    // Both routines end at their first step without waiting.
    virtual platform::Routine LoadRoutine();
    virtual platform::Routine ReadyRoutine();
    virtual void OnGameStart() {}
    virtual void OnAfterTutorialCheck() {}
    virtual void OnStartLand(OrvAsset::Point point) { (void)point; }
    virtual void OnFinishLand() {}
    virtual void OnDiePlayer() {}
    virtual void OnGamePreFinished(GameResultType result) { (void)result; }
    virtual void OnGameFinished(GameResultType result) { (void)result; }
    // The frame's scaled delta time in seconds.
    virtual void Process(float deltaTime) { (void)deltaTime; }
    virtual void OnStartNextPhase() {}
    virtual void OnStageTimeOver() {}
    virtual void OnPause() {}
    virtual void OnResume() {}
    virtual void OnChangeSpeed() {}
    virtual void CleanUp() {}
};
