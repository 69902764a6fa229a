/*
 * Expands the tutorial list into a table of Info rows and answers lookups on it. Sorted() orders
 * the table once, Find searches it by value, and Name and TemplatePath build on Find, while Of
 * compares the fields.
 */
#include "shell/tutorial/TutorialType.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace TutorialTypes {
namespace {

#define GAME_TUTORIAL_INFO(planet, index, kind, stage, phase)                                                \
    Info{Type::planet##_##kind##_##stage##_##phase,                                                          \
         #planet "_" #kind "_" #stage "_" #phase,                                                            \
         index,                                                                                              \
         #kind[0] == 'S',                                                                                    \
         stage,                                                                                              \
         Phase::phase},
// The fixed value is dropped here because the enumerator already carries it.
#define GAME_TUTORIAL_INFO_AT(planet, index, kind, stage, phase, value)                                      \
    GAME_TUTORIAL_INFO(planet, index, kind, stage, phase)

constexpr std::array kListed{GAME_TUTORIAL_TYPES(GAME_TUTORIAL_INFO, GAME_TUTORIAL_INFO_AT)};

#undef GAME_TUTORIAL_INFO
#undef GAME_TUTORIAL_INFO_AT

// The list is grouped by phase, not by value: 311 stands before 32. Binary search needs this
// sorted copy, which is built on first use and lives until the program ends, so spans and pointers
// into it stay valid.
const std::array<Info, kListed.size()>& Sorted() {
    static const std::array<Info, kListed.size()> sorted = [] {
        std::array<Info, kListed.size()> copy = kListed;
        std::sort(copy.begin(), copy.end(), [](const Info& a, const Info& b) { return a.type < b.type; });
        return copy;
    }();
    return sorted;
}

}  // namespace

std::span<const Info> All() { return Sorted(); }

const Info* Find(Type type) {
    const auto& sorted = Sorted();
    const auto found = std::lower_bound(sorted.begin(), sorted.end(), type,
                                        [](const Info& info, Type wanted) { return info.type < wanted; });
    // lower_bound may land on a neighbour: 34 finds the row of 43, hence the equality test.
    return found != sorted.end() && found->type == type ? &*found : nullptr;
}

std::string_view Name(Type type) {
    if (type == Type::None) return "None";
    const Info* info = Find(type);
    return info != nullptr ? info->name : std::string_view();
}

std::string TemplatePath(Type type) {
    const Info* info = Find(type);
    if (info == nullptr) return {};
    std::string path = "Sequence/Tutorial/tu_";
    for (const char c : info->name) path += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return path;
}

// Only 0 to 8 give ids that PlanetIndex can read back.
std::string PlanetId(int planet) { return "n0" + std::to_string(planet + 1); }

int PlanetIndex(std::string_view planetId) {
    if (planetId.size() != 3 || planetId[0] != 'n' || planetId[1] != '0' || planetId[2] < '1' ||
        planetId[2] > '9')
        return -1;
    return planetId[2] - '1';
}

Type Of(int planet, bool special, int stage, Phase phase) {
    // Compares fields because Value() would miss the fixed entries: Verud main stage 4 Game is 33,
    // not 42.
    for (const Info& info : Sorted()) {
        if (info.planet == planet && info.special == special && info.stage == stage && info.phase == phase)
            return info.type;
    }
    return Type::None;
}

}  // namespace TutorialTypes
