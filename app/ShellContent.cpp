/*
 * Sets up the game's interface and battle content, steps the engine each frame and tells the
 * caller when to stop and with which exit code. Start registers the interface classes, then the
 * battle content, and asks for Main last. If the battle content fails, contentFailed_ carries this
 * to Finished and Finish. While a battle is active, Decorate adds marks for its entities and each
 * step looks for a camera to tag.
 */
#include "ShellContent.h"

#include <cstdio>
#include <string>

#include "BattleContentSetup.h"
#include "EntityMarks.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUISystem.h"
#include "battle/manager/IGameCamera.h"
#include "lobby/pages/LobbyBattleLink.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarClasses.h"
#include "shop/pages/ShopPageClasses.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "popups/BattlePopups.h"
#include "popups/InformationPlayerDataUi.h"
#ifdef GAME_DEV_BUILD
#include "popups/dev/DevPopupClasses.h"
#endif
#include "shell/Main.h"
#include "shell/ShellClasses.h"
#include "shell/battle/BattleSceneScreen.h"
#include "shell/tutorial/TutorialBattleShell.h"
#include "shell/tutorial/TutorialClasses.h"
#include "shell/ui/UiLayouts.h"

// Takes the shell out of GameUISystem, which would otherwise keep its pointer after this object is
// gone.
ShellContent::~ShellContent() { GameUISystem::SetShell(nullptr); }

void ShellContent::Start() {
    UiLayouts::Install();
    ShellClasses::Register();
    LobbyPageClasses::Register();
    HangarClasses::Register();
    ShopPageClasses::Register();
    RegisterPopupClasses();
#ifdef GAME_DEV_BUILD
    DevPopupClasses::Register();
#endif
    InformationPlayerDataUi::Install();
    // The lobby's first start runs the tutorial that is due; its battle needs the battle's scene.
    TutorialClasses::Register();
    std::string error;
    if (!RegisterBattleContent(error)) {
        std::fprintf(stderr, "game: %s\n", error.c_str());
        contentFailed_ = true;
        // Leaves before Main is asked for; Finished is true from here on.
        return;
    }
    InstallTutorialBattleShell();
    InstallBattleSceneScreen();
    GameInterfaceClasses::Register();
    LobbyBattleLink::Install();
    InstallBattlePopups();
    // Called for its effect, after the registrations, so that the classes and the battle's scene
    // are in place for what Main starts.
    Main::Instance();
}

void ShellContent::Step(float dt) {
    platform::Engine::Instance().Step(dt);
    // Runs after the engine, so a camera made during this step is tagged in the same step.
    TagBattleCamera();
}

void ShellContent::Decorate(platform::DrawList& list) {
    if (!GameManager::IsActivate) return;
    if (const GameManager* manager = platform::FindObjectOfType<GameManager>()) AddEntityMarks(*manager, list);
}

void ShellContent::TagBattleCamera() {
    // tagged_ reads null once its camera is gone, so the next battle's camera is tagged in turn;
    // while it lives, the search is skipped.
    if (!GameManager::IsActivate || tagged_.Get() != nullptr) return;
    GameManager* manager = platform::FindObjectOfType<GameManager>();
    if (manager == nullptr || manager->Stage.Get() == nullptr) return;
    IGameCamera* system = manager->GameCamera();
    platform::Camera* camera = system != nullptr ? system->BattleCamera() : nullptr;
    // Nothing is remembered when the camera is not there yet, so the next step tries again.
    if (camera == nullptr) return;
    camera->GetGameObject().SetTag("MainCamera");
    tagged_ = camera;
}

void ShellContent::RequestClose() {
    Main::Quit();
}

bool ShellContent::Finished() const {
    return contentFailed_ || Main::IsQuitting() || Main::StartupFailed();
}

int ShellContent::Finish() {
    // Start has already printed the reason for this failure, so only the code is returned.
    if (contentFailed_) return 1;
    if (Main::StartupFailed()) {
        std::fprintf(stderr, "game: the interface cannot start: a required asset cannot be read (see the log)\n");
        return 1;
    }
    return 0;
}
