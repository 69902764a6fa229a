#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "lobby/pages/PartnerOrderData.h"
#include "masterdata/ElementInfo.h"

// One entry of the lobby's notice queue. Keyed kinds (a planet's trophy grade, an unlock, a planet's
// contents notice) are queued once while waiting, so a second refresh does not show them twice.
struct LobbyNotice {
    enum class Kind {
        Action,          // any other step, run as it stands
        Star,            // the star rewards collected by the recount
        LevelUp,         // value: the last level, amount: the last experience
        Unlock,          // value: the contents bit
        Trophy,          // key: the planet, value: the trophy, amount: the medals
        PlanetContents,  // key: the planet
        Attendance,
        Membership,      // key: the membership's product id
        FirstContents,
        PaidOrder,       // order: the partner's order
    };

    Kind kind = Kind::Action;
    std::string key;
    std::int32_t value = 0;
    std::int32_t amount = 0;
    std::vector<ElementInfo> elements;
    PartnerOrder order;
    std::function<void()> action;

    // The same keyed notice: both wait for the same mark in the record.
    bool SameKeyAs(const LobbyNotice& other) const {
        if (kind != other.kind) return false;
        switch (kind) {
        case Kind::Unlock: return value == other.value;
        case Kind::Trophy: return key == other.key && value == other.value;
        case Kind::PlanetContents: return key == other.key;
        default: return false;
        }
    }
};
