/*
 * Forwards effects to the shell services and keeps the music key and the play listener in
 * function-local statics. Play does not call the listener itself; Played does.
 */
#include "shell/GlobalSoundManager.h"

#include "foundation/ShellServices.h"

namespace {
std::string& Bgm() {
    static std::string key;
    return key;
}
GlobalSoundManager::PlayListener& Listener() {
    static GlobalSoundManager::PlayListener listener;
    return listener;
}
}  // namespace

void GlobalSoundManager::Play(const std::string& key) {
    if (!key.empty()) ShellServices::Play(key);
}

void GlobalSoundManager::Played(const std::string& key) {
    // An unset listener is skipped, since calling an empty std::function throws.
    if (!key.empty() && Listener()) Listener()(key);
}

void GlobalSoundManager::SetPlayListener(PlayListener listener) {
    Listener() = std::move(listener);
}

void GlobalSoundManager::PlayBGM(const std::string& key) {
    Bgm() = key;
}

void GlobalSoundManager::StopBGM() {
    Bgm().clear();
}

const std::string& GlobalSoundManager::CurrentBGM() {
    return Bgm();
}
