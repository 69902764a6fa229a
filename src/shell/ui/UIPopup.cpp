/*
 * Adds sounds to the base show and hide steps, with isShown_ keeping a repeated begin-show or
 * begin-hide silent.
 */
#include "shell/ui/UIPopup.h"

#include "foundation/ShellServices.h"

void UIPopup::OnBeginShow() {
    UIBase::OnBeginShow();
    if (!isShown_) {
        ShellServices::Play(sfxOpenKey);
        isShown_ = true;
    }
}

void UIPopup::OnBeginHide() {
    UIBase::OnBeginHide();
    if (isShown_) {
        isShown_ = false;
        ShellServices::Play(sfxCloseKey);
    }
}
