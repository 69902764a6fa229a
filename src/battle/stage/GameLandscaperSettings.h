#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "battle/stage/GameLandscaper.h"

// The per-planet water and outline settings of the global resources (<content>/stage/landscaper_settings.json:
// "waterSettings" and "outlineSettings", lists of records with "planetId"), read on first use.
class GameLandscaperSettings {
public:
    static constexpr const char* CONTENT_FILE = "stage/landscaper_settings.json";

    // The first record whose planetId is the id exactly; the all-zero record when none is.
    static GameLandscaper::WaterSetting FindWaterSetting(const std::string& planetId);
    static GameLandscaper::OutlineSetting FindOutlineSetting(const std::string& planetId);

    // Replaces the lists from a text; false, with the reason, when it is not a settings file (the lists
    // are then left as they were).
    static bool ReadSettings(std::string_view text, std::string* error = nullptr);
};
