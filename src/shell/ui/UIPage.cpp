#include "shell/ui/UIPage.h"

#include "shell/GlobalSoundManager.h"

void UIPage::Load() {
    OnLoad();
    HideImmediately();
}

void UIPage::OnOpen() {
    if (!bgmKey.empty()) GlobalSoundManager::PlayBGM(bgmKey);
}
