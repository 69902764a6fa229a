#include "shell/ui/UIPopup.h"

#include "shell/GlobalSoundManager.h"

void UIPopup::OnBeginShow() {
    UIBase::OnBeginShow();
    if (!isShown_) {
        GlobalSoundManager::Play(sfxOpenKey);
        isShown_ = true;
    }
}

void UIPopup::OnBeginHide() {
    UIBase::OnBeginHide();
    if (isShown_) {
        isShown_ = false;
        GlobalSoundManager::Play(sfxCloseKey);
    }
}
