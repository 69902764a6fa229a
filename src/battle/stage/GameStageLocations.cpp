/*
 * Supplies the fixed facts about location types: how large each is, which colour stands for it and
 * which name in a layout file means it. The two switches and the name table are independent of
 * each other and hold no state, so a new location type has to be considered in all three places.
 */
#include "battle/stage/GameStage.h"

namespace {

constexpr platform::Color GREY{0.5f, 0.5f, 0.5f, 1.0f};
constexpr platform::Color YELLOW{1.0f, 0.92156863f, 0.015686275f, 1.0f};

} // namespace

// The size is a side length in cells: the 2x2 types give 2 and the 3x3 types give 3. Types not
// listed, such as MonsterCave or Landing, count as 1, so a larger new type needs its own case.
int GameStage::GetLocationSize(LocationType type) {
    switch (type) {
    case LocationType::MonsterBoss: return 5;
    case LocationType::MagicCrystalMain:
    case LocationType::GiantEgg:
    case LocationType::GiantCactus:
    case LocationType::PropertyObject2x2:
    case LocationType::TagObject2x2: return 2;
    case LocationType::Organ:
    case LocationType::PropertyObject3x3:
    case LocationType::TagObject3x3: return 3;
    default: return 1;
    }
}

// Enemy and landing points get a colour each, while the objects share yellow. None, like any type
// without a case, comes out grey.
platform::Color GameStage::GetLocationColor(LocationType type) {
    switch (type) {
    case LocationType::MonsterOut: return {1.0f, 0.0f, 0.0f, 1.0f};
    case LocationType::MonsterBoss: return {1.0f, 0.0f, 1.0f, 1.0f};
    case LocationType::Landing: return {0.0f, 1.0f, 0.0f, 1.0f};
    case LocationType::LandingMission: return {0.0f, 1.0f, 1.0f, 1.0f};
    case LocationType::MagicCrystal:
    case LocationType::MagicCrystalMain:
    case LocationType::MonsterCave:
    case LocationType::GiantEgg:
    case LocationType::GiantCactus:
    case LocationType::Organ:
    case LocationType::PropertyObject1x1:
    case LocationType::PropertyObject2x2:
    case LocationType::PropertyObject3x3:
    case LocationType::TagObject1x1:
    case LocationType::TagObject2x2:
    case LocationType::TagObject3x3: return YELLOW;
    default: return GREY;
    }
}

namespace {

struct LocationTypeName {
    GameStage::LocationType type;
    std::string_view name;
};

// The spelling here is what layout files must use. A type left out of the table still works in
// code but cannot be found by name.
constexpr LocationTypeName LOCATION_TYPE_NAMES[] = {
    {GameStage::LocationType::None, "None"},
    {GameStage::LocationType::MonsterOut, "MonsterOut"},
    {GameStage::LocationType::MonsterBoss, "MonsterBoss"},
    {GameStage::LocationType::Landing, "Landing"},
    {GameStage::LocationType::LandingMission, "LandingMission"},
    {GameStage::LocationType::MagicCrystal, "MagicCrystal"},
    {GameStage::LocationType::MagicCrystalMain, "MagicCrystalMain"},
    {GameStage::LocationType::MonsterCave, "MonsterCave"},
    {GameStage::LocationType::GiantEgg, "GiantEgg"},
    {GameStage::LocationType::GiantCactus, "GiantCactus"},
    {GameStage::LocationType::Organ, "Organ"},
    {GameStage::LocationType::PropertyObject1x1, "PropertyObject1x1"},
    {GameStage::LocationType::PropertyObject2x2, "PropertyObject2x2"},
    {GameStage::LocationType::PropertyObject3x3, "PropertyObject3x3"},
    {GameStage::LocationType::TagObject1x1, "TagObject1x1"},
    {GameStage::LocationType::TagObject2x2, "TagObject2x2"},
    {GameStage::LocationType::TagObject3x3, "TagObject3x3"},
};

} // namespace

// Compares whole names and respects case, so "Landing" does not match "LandingMission" and
// "landing" matches nothing. The name "None" yields the type None, which differs from the empty
// result for an unknown name.
std::optional<GameStage::LocationType> GameStage::LocationTypeNamed(std::string_view name) {
    for (const LocationTypeName& entry : LOCATION_TYPE_NAMES) {
        if (entry.name == name) return entry.type;
    }
    return std::nullopt;
}
