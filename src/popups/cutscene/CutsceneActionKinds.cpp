/*
 * Connects animation and dialogue actions to the popup. Play asks the popup for a handle; a step
 * goes to the child actions first and then to that handle, which cuts short what still runs.
 */
#include "popups/cutscene/CutsceneActionKinds.h"

#include "shell/sound/GlobalSoundManager.h"

void CutsceneActionAnimation::Play() {
    CutsceneAction::Play();
    CutscenePopup* host = popup.Get();
    handle = host != nullptr ? host->Animation(&data) : std::nullopt;
}

bool CutsceneActionAnimation::Next() {
    if (CutsceneAction::Next()) return true;
    return handle && handle->Next();
}

void CutsceneActionDialogue::Play() {
    CutsceneAction::Play();
    number = data.number;
    CutscenePopup* host = popup.Get();
    handle = host != nullptr ? host->Dialogue(&data) : std::nullopt;
}

bool CutsceneActionDialogue::Next() {
    if (CutsceneAction::Next()) return true;
    CutscenePopup* host = popup.Get();
    if (handle && host != nullptr) {
        if (handle->Next()) return true;
        // The line had ended, so the one after it is requested: after ("a", 1) comes ("a", 2).
        // Only the counter moves; data keeps the authored start.
        ++number;
        CutscenePopup::DialogueData following;
        following.id = data.id;
        following.number = number;
        if (std::optional<CutscenePopup::ActionHandle> next = host->Dialogue(&following)) {
            handle = std::move(next);
            return true;
        }
    }
    if (host != nullptr) host->Dialogue(nullptr);
    return false;
}

void CutsceneActionDialogue::OnDestroy() {
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->Stop(CutscenePopup::kTalkSound);
}
