/*
 * Runs a queue of top-level actions, front first. Initialize fills the queue from the direct
 * children and hides the cutscene, the popup's OnBeginShow starts it, and later steps arrive
 * through Next. The running action stays at the front of rootActions until it lets go, so it is
 * popped when currentAction is cleared.
 */
#include "popups/cutscene/Cutscene.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "popups/cutscene/CutscenePopup.h"
#include "shell/ui/GlobalUIManager.h"

void Cutscene::Play(const std::string& id, LoadCallback onLoad) {
    GlobalUIManager::Instance()->OpenPopup<CutscenePopup>([id, onLoad](CutscenePopup* popup) {
        if (popup != nullptr) popup->Set(id);
        if (onLoad) onLoad(popup != nullptr ? popup->cutscene.Get() : nullptr);
    });
}

void Cutscene::Initialize(CutscenePopup* popup) {
    platform::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        auto* action = transform.GetChild(i)->GetGameObject().GetComponent<CutsceneAction>();
        if (action == nullptr) continue;
        action->Initialize(popup);
        rootActions.emplace_back(action);
    }
    GetGameObject().SetActive(false);
}

void Cutscene::Play() {
    GetGameObject().SetActive(true);
    Next();
}

void Cutscene::Next() {
    if (CutsceneAction* current = currentAction.Get()) {
        if (current->Next()) return;
        current->Finish();
        currentAction = nullptr;
        if (!rootActions.empty()) rootActions.pop_front();
    }
    while (!rootActions.empty() && !rootActions.front()) rootActions.pop_front();
    if (rootActions.empty()) {
        RaiseFinish();
        return;
    }
    currentAction = rootActions.front();
    currentAction->Play();
}

void Cutscene::Skip() {
    CutsceneAction* current = currentAction.Get();
    if (current == nullptr) return;
    current->Finish();
    currentAction = nullptr;
    // Popped here because Next, seeing no current action, would otherwise start this same front
    // action again.
    if (!rootActions.empty()) rootActions.pop_front();
    Next();
}

void Cutscene::OnDestroy() { RaiseFinish(); }

void Cutscene::RaiseFinish() {
    if (finished_) return;
    // Set before the listeners run, so a listener that leads to OnDestroy cannot raise the event
    // twice.
    finished_ = true;
    onFinish_.Invoke();
}
