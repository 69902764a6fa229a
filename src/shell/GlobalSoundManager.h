#pragma once

#include <string>

// The sound manager as the interface sees it until the sound subsystem stands: effects play through
// the installed shell services, and the background music asked for is remembered.
class GlobalSoundManager {
public:
    static void Play(const std::string& key);
    static void PlayBGM(const std::string& key);
    static void StopBGM();
    static const std::string& CurrentBGM();
};
