/*
 * Runs the main installation, then sets the tutorial shell in BattleServices.
 */
#include "shell/tutorial/TutorialBattleShell.h"

#include <memory>

void InstallTutorialBattleShell() {
    InstallMainBattleShell();
    BattleServices::SetShell(std::make_unique<TutorialBattleShell>());
}
