#include "LiveBattle.h"

#include "BattleSession.h"
#include "EntityMarks.h"
#include "Viewer.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameStage.h"
#include "platform/GameObject.h"
#include "platform/input/Input.h"
#include "platform/ui/Camera.h"

void LiveBattle::Start() { failed_ = session_.Start(); }

void LiveBattle::Step(float dt) {
    if (platform::Input::BackKeyDown()) session_.Leave();
    session_.Step(dt);
    if (!viewer_) AttachViewer();
}

void LiveBattle::Decorate(platform::DrawList& list) {
    if (const GameManager* manager = BattleSession::Manager()) AddEntityMarks(*manager, list);
}

void LiveBattle::RequestClose() { session_.Leave(); }

bool LiveBattle::Finished() const { return failed_ || session_.Finished(); }

int LiveBattle::Finish() { return failed_ ? *failed_ : session_.Finish(); }

void LiveBattle::AttachViewer() {
    const GameManager* manager = BattleSession::Manager();
    if (manager == nullptr || !GameManager::IsActivate || manager->Stage.Get() == nullptr) return;
    const IGameCamera* system = manager->GameCamera();
    platform::Camera* camera = system != nullptr ? system->BattleCamera() : nullptr;
    if (camera == nullptr) return;
    platform::GameObject& object = camera->GetGameObject();
    // The draw list shows the main camera's view.
    object.SetTag("MainCamera");
    viewer_ = object.GetComponent<Viewer>();
    if (!viewer_) viewer_ = object.AddComponent<Viewer>();
    viewer_->Fit(manager->PlayRange);
}
