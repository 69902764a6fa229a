#include "LiveBattle.h"

#include "BattleSession.h"
#include "EntityMarks.h"
#include "CameraControls.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUISystem.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameStage.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Camera.h"
#include "popups/BattlePopups.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/Main.h"
#include "shell/ShellClasses.h"
#include "shell/battle/MainBattleShell.h"
#include "shell/ui/UiLayouts.h"

void LiveBattle::Start() {
    // The application's persistent object serves the battle as it would after the lobby, without a title.
    UiLayouts::Install();
    ShellClasses::Register();
    RegisterPopupClasses();
    Main::Instance()->launch = false;
    Main::ApplySavedLanguage();
    InstallMainBattleShell();
    GlobalSoundManager::SetPlayListener(session_.SoundListener());
    session_.UseInstalledShell();
    failed_ = session_.Start();
    // The player answers the end of the battle in the window; the session's own popups only print it.
    if (!failed_) InstallBattlePopups();
}

LiveBattle::~LiveBattle() {
    GameUISystem::SetShell(nullptr);
    GlobalSoundManager::SetPlayListener(nullptr);
}

void LiveBattle::Step(float dt) {
    if (platform::Input::BackKeyDown()) session_.Leave();
    session_.Step(dt);
    if (!controls_) AttachControls();
}

void LiveBattle::Decorate(platform::DrawList& list) {
    if (const GameManager* manager = BattleSession::Manager()) AddEntityMarks(*manager, list);
}

void LiveBattle::RequestClose() { session_.Leave(); }

void LiveBattle::StopAfterFrames(int frames) { session_.StopAfterFrames(frames); }

bool LiveBattle::Finished() const { return failed_ || session_.Finished(); }

int LiveBattle::Finish() { return failed_ ? *failed_ : session_.Finish(); }

void LiveBattle::AttachControls() {
    const GameManager* manager = BattleSession::Manager();
    if (manager == nullptr || !GameManager::IsActivate || manager->Stage.Get() == nullptr) return;
    IGameCamera* system = manager->GameCamera();
    platform::Camera* camera = system != nullptr ? system->BattleCamera() : nullptr;
    if (camera == nullptr) return;
    // The draw list shows the main camera's view.
    camera->GetGameObject().SetTag("MainCamera");
    platform::GameObject& object = system->GetGameObject();
    controls_ = object.GetComponent<CameraControls>();
    if (!controls_) controls_ = object.AddComponent<CameraControls>();
}
