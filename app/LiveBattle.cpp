#include "LiveBattle.h"

#include "BattleSession.h"
#include "EntityMarks.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/GameUISystem.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameStage.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Camera.h"
#include "popups/BattlePopups.h"
#include "popups/InformationPlayerDataUi.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/Main.h"
#include "shell/ShellClasses.h"
#include "shell/battle/MainBattleShell.h"
#include "shell/tutorial/TutorialBattleShell.h"
#include "shell/tutorial/TutorialClasses.h"
#include "shell/ui/UiLayouts.h"

void LiveBattle::Start() {
    // The application's persistent object serves the battle as it would after the lobby, without a title.
    UiLayouts::Install();
    ShellClasses::Register();
    RegisterPopupClasses();
    InformationPlayerDataUi::Install();
    Main::Instance()->launch = false;
    Main::ApplySavedLanguage();
    // Tutorials run when asked for, as in a headless run.
    if (session_.Options().tutorials) {
        TutorialClasses::Register();
        InstallTutorialBattleShell();
    } else {
        InstallMainBattleShell();
    }
    GlobalSoundManager::SetPlayListener(session_.SoundListener());
    session_.UseInstalledShell();
    failed_ = session_.Start();
    // The battle page and its panels, in place of the battle's empty scene panels.
    GameInterfaceClasses::Register();
    // The player answers the end of the battle in the window; the session's own popups only print it.
    if (!failed_) InstallBattlePopups();
}

LiveBattle::~LiveBattle() {
    GameUISystem::SetShell(nullptr);
    GlobalSoundManager::SetPlayListener(nullptr);
}

void LiveBattle::Step(float dt) {
    // The open battle page takes the back key (its option popup); without one it leaves the battle.
    const GameManager* manager = BattleSession::Manager();
    const GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr;
    if (platform::Input::BackKeyDown() && (ui == nullptr || ui->Page() == nullptr)) session_.Leave();
    session_.Step(dt);
    if (!tagged_) TagCamera();
}

void LiveBattle::Decorate(platform::DrawList& list) {
    if (const GameManager* manager = BattleSession::Manager()) AddEntityMarks(*manager, list);
}

void LiveBattle::RequestClose() { session_.Leave(); }

void LiveBattle::StopAfterFrames(int frames) { session_.StopAfterFrames(frames); }

bool LiveBattle::Finished() const { return failed_ || session_.Finished(); }

int LiveBattle::Finish() { return failed_ ? *failed_ : session_.Finish(); }

void LiveBattle::TagCamera() {
    const GameManager* manager = BattleSession::Manager();
    if (manager == nullptr || !GameManager::IsActivate || manager->Stage.Get() == nullptr) return;
    IGameCamera* system = manager->GameCamera();
    platform::Camera* camera = system != nullptr ? system->BattleCamera() : nullptr;
    if (camera == nullptr) return;
    // The draw list shows the main camera's view.
    camera->GetGameObject().SetTag("MainCamera");
    tagged_ = camera;
}
