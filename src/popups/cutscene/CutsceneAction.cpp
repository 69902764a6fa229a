/*
 * Drives one node of the action tree. A step goes down to the running child first; once that child
 * has nothing left it is finished and the next sibling starts. False goes up when the queue is
 * empty, and the caller then calls Finish on this node.
 */
#include "popups/cutscene/CutsceneAction.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "popups/cutscene/CutscenePopup.h"

void CutsceneAction::Initialize(CutscenePopup* host) {
    popup = host;
    platform::Transform& transform = GetTransform();
    for (int i = 0; i < transform.ChildCount(); ++i) {
        auto* child = transform.GetChild(i)->GetGameObject().GetComponent<CutsceneAction>();
        if (child == nullptr) continue;
        child->Initialize(host);
        childActions.emplace_back(child);
    }
    GetGameObject().SetActive(false);
}

void CutsceneAction::Play() {
    if (CutscenePopup* host = popup.Get()) host->SetBlocker(blockScreen, nextOnTouch);
    GetGameObject().SetActive(true);
}

bool CutsceneAction::Next() {
    if (CutsceneAction* current = currentAction.Get()) {
        if (current->Next()) return true;
        current->Finish();
        currentAction = nullptr;
        if (!childActions.empty()) childActions.pop_front();
    }
    // A child destroyed meanwhile is passed over.
    while (!childActions.empty() && !childActions.front()) childActions.pop_front();
    if (childActions.empty()) return false;
    currentAction = childActions.front();
    currentAction->Play();
    return true;
}

void CutsceneAction::Finish() {
    if (CutscenePopup* host = popup.Get()) host->SetBlocker(false, false);
    if (!keep) GetGameObject().SetActive(false);
}

void CutsceneActionEmpty::Play() {
    CutsceneAction::Play();
    // Makes the first step itself, so the first child needs no extra touch. The result is dropped:
    // a group without children stays current until the following step.
    Next();
}
