#pragma once

// The sound classes in object layouts: "GlobalSoundManager" (sfxPoolSize, overlappingTime, the fade curves
// bgmFadeInCurve and bgmFadeOutCurve, clipInfos of {clip: key, volume}, and the player templates
// bgmTemplate and sfxTemplate as layout nodes), "SoundPlayer" (onEnableSound, onDisableSound, isLoop),
// and the players' parts "AudioSource" and "PoolableAudio".
class SoundClasses {
public:
    // Called while the shell's classes are added.
    static void Add();
};
