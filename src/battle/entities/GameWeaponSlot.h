#pragma once

#include <array>
#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserDataRecords.h"

namespace platform {
class Transform;
}
class GameManager;

// The weapon mount of the core's template: its six mount points carry the player's core weapon as two
// or four turret magics from the start of play.
class GameWeaponSlot : public platform::Component {
public:
    // Authored: the names of the child objects that are the mount points of a two-mount and a four-mount
    // weapon.
    std::string slot2_1 = "Slot2_1", slot2_2 = "Slot2_2";
    std::string slot4_1 = "Slot4_1", slot4_2 = "Slot4_2", slot4_3 = "Slot4_3", slot4_4 = "Slot4_4";

    // Mounts the weapon the player's build wears.
    void Set(GameManager& manager);
    // Mounts that weapon: nothing when it is not owned or has no master rows, or its mount count is
    // neither 2 nor 4.
    void Set(GameManager& manager, const UserDataRecords::WeaponInfo& weapon);
    // The turrets are magics of the battle and go with it.
    void CleanUp() {}

    // The mount point of a name among the template's descendants; null when there is none.
    platform::Transform* Mount(const std::string& name) const;
};
