#pragma once

#include <string_view>

#include "masterdata/MasterEnums.h"

class MasterPlanet;
class UserData;

// The developer popup's commands: each edits the player record without paying, checking or saving.
// Development builds only.
class DevCommands {
public:
    DevCommands() = delete;

    // Runs the command the text names; a text that is not a command, but begins with "clear_", clears
    // the planet of the rest of the text. tutorialText is the tutorial number the two tutorial commands
    // use. False when nothing matched (a "clear_" text naming no planet still counts as matched).
    static bool Run(UserData& user, std::string_view command, std::string_view tutorialText);

    // Count times the experience missing to the next level: count levels up, fewer at the last one.
    static void AddLevel(UserData& user, int count);
    // Unlocks and clears the planet's Main and Sub stages on Easy and Normal with their landing missions
    // (perfect: also Hard, full star scores, every medal and the trophies up to Diamond), then unlocks
    // the planet after it. Nothing for the empty view.
    static void ClearPlanet(UserData& user, const MasterPlanet& planet, bool perfect);
    // Every master planet of the contents type in table order, then every content unlocked.
    static void ClearAllPlanet(UserData& user, MasterPlayContentsType contentsType, bool perfect);
    static void UnlockAllContents(UserData& user);
};
