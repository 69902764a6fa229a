#pragma once

#include "foundation/ObjectTemplate.h"
#include "platform/scene/Templates.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

// The battle's object templates by kind and id ("bt_test", "mo_crawler", "bd_tower_03", "ne_rockwall",
// "ingame_debris"): factories registered in code or from the bundled list, looked up by key only, so an
// id from master data never becomes a file path. The shell's template loaders answer from here until the
// shell installs its own.
class GameTemplates {
public:
    enum class Kind { Unit, Building, Bullet, Skill, Effect, Magic, WallExtraObject, GameSystem, Drone };

    // team is the entity team the template is for (units and buildings); 0 for the other kinds.
    static void Register(Kind kind, std::string id, platform::Templates::Factory factory, int team = 0);
    // A maker of a fresh copy named id + "(Clone)" under its parent; empty when none is registered.
    static OrvAsset::ObjectTemplate<platform::GameObject> Find(Kind kind, std::string_view id, int team = 0);
    static void Clear();
    // The registered entries of a kind as (team, id), in key order.
    static std::vector<std::pair<int, std::string>> Entries(Kind kind);

    // <content>/battle/templates.json; false, with the reason, when the file cannot be read or is not a
    // template list (nothing is registered then).
    static bool RegisterBundled(std::string* error = nullptr);
    static bool RegisterFromText(std::string_view text, std::string* error = nullptr);
};
