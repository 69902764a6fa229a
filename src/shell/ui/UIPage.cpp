/*
 * Hides a page once its load hook has run, and starts its music on opening when a key is set.
 */
#include "shell/ui/UIPage.h"

#include "shell/sound/GlobalSoundManager.h"

void UIPage::Load() {
    OnLoad();
    HideImmediately();
}

void UIPage::OnOpen() {
    if (!bgmKey.empty()) GlobalSoundManager::Instance()->PlayBGM(bgmKey);
}
