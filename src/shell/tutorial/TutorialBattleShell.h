#pragma once

#include <cstdint>
#include <vector>

#include "battle/manager/GameManager.h"
#include "shell/battle/MainBattleShell.h"
#include "shell/tutorial/Tutorial.h"

// A battle shell with the tutorials in it: a battle's start runs its tutorial, its exit tears the
// running one down, and a test run knows every tutorial.
template <class Shell> class WithTutorials : public Shell {
public:
    void StartTutorialOnGame(GameManager& manager, const MasterStage& stage) override {
        Tutorial::StartOnGame(manager, stage);
    }
    void TerminateTutorial() override {
        if (Tutorial* running = Tutorial::ActiveTutorial()) running->Terminate();
    }
    bool IsTutorialRunning() override { return Tutorial::IsTutorial(); }
    std::vector<std::int32_t> TutorialTypes() override {
        std::vector<std::int32_t> values;
        for (const TutorialTypes::Info& info : TutorialTypes::All())
            values.push_back(static_cast<std::int32_t>(info.type));
        return values;
    }
};

using TutorialBattleShell = WithTutorials<MainBattleShell>;

// The application's battle shell (InstallMainBattleShell) with the tutorials.
void InstallTutorialBattleShell();
