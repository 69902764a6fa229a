/*
 * Compares the battle's state with what the previous call saw and prints a line for each
 * difference, so one object has to be kept for the run and Report called on it regularly. The
 * scene is checked first and needs no manager; the rest is read from the manager. Everything
 * starts as false or 0, so the first call prints only what is already under way.
 */
#pragma once

#include <string>

#include "RunnerOutput.h"
#include "RunnerServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "platform/scene/SceneManager.h"

// The battle's state as the run reports it; a line for every change.
struct Observed {
    bool scene = false;
    bool stage = false;
    bool active = false;
    bool landing = false;
    bool land = false;
    bool paused = false;
    int speed = 0;
    bool timeOver = false;
    bool finished = false;
    bool finalMonsters = false;

    void Report(const GameManager* manager) {
        const bool sceneNow = platform::SceneManager::GetSceneByName("Game") != nullptr;
        if (sceneNow != scene) Print(std::string("scene Game ") + (sceneNow ? "loaded" : "unloaded"));
        scene = sceneNow;
        // Without a manager the other fields keep their last values, and the next manager is
        // compared with those.
        if (manager == nullptr) return;
        const IGameStage* current = manager->Stage.Get();
        if ((current != nullptr) != stage) Print(current != nullptr ? "stage created" : "stage removed");
        stage = current != nullptr;
        // The stage is tested too because the line reads its time limit.
        if (GameManager::IsActivate && !active && current != nullptr) {
            const platform::Rect& range = manager->PlayRange;
            Print(std::string("battle started: ") + MasterSchema::EnumNameMasterStageType(manager->StageType) +
                  " stage on " + manager->PlanetId + ", time limit " + std::to_string(current->timeLimit) +
                  " s, play range (" + Fixed(range.x) + ", " + Fixed(range.y) + ", " + Fixed(range.width) + ", " +
                  Fixed(range.height) + ")");
        } else if (!GameManager::IsActivate && active) {
            Print("battle stopped");
        }
        active = GameManager::IsActivate;
        Change(landing, manager->IsLanding, "landing", "landing over");
        Change(land, manager->IsLand, "landed", "lifted off");
        Change(paused, manager->IsPaused, "paused", "resumed");
        Change(timeOver, manager->IsTimeOver(), "time over", "back within the time limit");
        // The change is found by index but printed as the time scale; index 0 equals the starting
        // value and prints nothing at first.
        if (manager->TimeIndex != speed) Print("speed x" + Fixed(manager->GetGameTimeScale()));
        speed = manager->TimeIndex;
        // An unset value counts as no. Only the change to true prints, and a return to false lets
        // the line appear again.
        const bool finalNow = manager->IsFinalMonsterLive.value_or(false);
        if (finalNow && !finalMonsters) Print("final monsters out");
        finalMonsters = finalNow;
        if (manager->IsFinished && !finished) {
            Print(std::string("finished: ") + RunnerPopups::ResultName(manager->ResultType()));
        }
        finished = manager->IsFinished;
    }
private:
    static void Change(bool& was, bool now, const char* on, const char* off) {
        if (now != was) Print(now ? on : off);
        was = now;
    }
};
