#include "shell/sound/SoundPlayer.h"

#include "shell/sound/GlobalSoundManager.h"

void SoundPlayer::OnEnable() {
    GlobalSoundManager::Instance()->Play(onEnableSound, isLoop);
}

void SoundPlayer::OnDisable() {
    // Shown before, so the manager stands unless the engine is going down.
    GlobalSoundManager* manager = GlobalSoundManager::Existing();
    if (manager == nullptr) return;
    manager->Play(onDisableSound, isLoop);
    if (isLoop) manager->Stop(onEnableSound);
}

void SoundPlayer::OnDestroy() {
    // The manager may already be gone when the process ends.
    if (!isLoop) return;
    if (GlobalSoundManager* manager = GlobalSoundManager::Existing()) manager->Stop(onEnableSound);
}
