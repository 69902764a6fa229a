/*
 * Shows a character's picture and name and tells the animator whether that character speaks. The
 * string overload of Set works out the speaker flag and hands it to the other, which stores it and
 * fills or hides the portrait.
 */
#include "popups/cutscene/CutscenePortrait.h"

#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"

void CutscenePortrait::Set(const std::string& characterId, const std::string& speakerId) {
    // An empty speaker matches nobody, not even an empty character id.
    Set(characterId, !speakerId.empty() && speakerId == characterId);
}

void CutscenePortrait::Set(const std::string& characterId, bool isSpeaker) {
    characterId_ = characterId;
    isSpeaker_ = isSpeaker;
    if (animator) animator->SetBool(kShowParameter, isSpeaker);
    if (characterId.empty()) {
        SetVisible(false);
        return;
    }
    if (portrait) portrait->SetSprite(GlobalResourceManager::Instance()->LoadSprite("pt_" + characterId));
    if (textName) textName->SetText(Localization::GetName("ch_" + characterId));
    SetVisible(true);
}

void CutscenePortrait::Show() { SetVisible(true); }
void CutscenePortrait::Hide() { SetVisible(false); }

void CutscenePortrait::SetVisible(bool visible) {
    if (portrait) portrait->SetEnabled(visible);
    if (textName) textName->SetEnabled(visible);
    isUsing_ = visible;
}

void CutscenePortrait::OnEnable() {
    // Sent again so the animator agrees with the last Set.
    if (animator) animator->SetBool(kShowParameter, isSpeaker_);
}
