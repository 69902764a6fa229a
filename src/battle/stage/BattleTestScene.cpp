/*
 * Turns the JSON text of a battle test scene into a detached tree of game objects, checking every
 * value on the way. Parse reads the scene's own values, creates the tester and hands each test
 * case to ReadCase, which hangs an object for the case under the tester and further objects for
 * nodes, spots and test settings under that. The small readers share one convention: they get the
 * path of the object they read, and any bad value ends in Refuse, which throws with that path.
 * Nothing is returned from a text that is only partly good.
 */
#include "battle/stage/BattleTestScene.h"

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>
#include <stdexcept>
#include <type_traits>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/stage/GameTestCase.h"
#include "battle/stage/GameTestEntity.h"
#include "battle/stage/GameTester.h"
#include "platform/records/JsonParse.h"
#include "platform/scene/Transform.h"

namespace {

using Json = nlohmann::ordered_json;

// Being noreturn, it lets the readers below end in a call to it without a return value. A message
// reads like "scene.testCases[0].area: not [width, height]".
[[noreturn]] void Refuse(const std::string& key, const std::string& why) { throw std::runtime_error(key + ": " + why); }

// Call this before reading from an object: it also proves that the value is an object at all. The
// list must name each key that is read afterwards, since a key missing from it is refused even if
// a reader knows it.
void OnlyKeys(const Json& object, const std::string& where, std::initializer_list<const char*> keys) {
    if (!object.is_object()) Refuse(where, "not an object");
    for (const auto& [key, value] : object.items()) {
        bool known = false;
        for (const char* name : keys) known = known || key == name;
        if (!known) Refuse(where + "." + key, "unknown key");
    }
}

// Positions are cells of a field, nowhere near this far out.
constexpr double POSITION_LIMIT = 10000.0;
// The most entities one entry of entitySettings may ask for; 100 itself is allowed.
constexpr int COUNT_LIMIT = 100;
// The runner's own range for a time limit, in seconds.
constexpr int TIME_LIMIT_MIN = 1;
constexpr int TIME_LIMIT_MAX = 86400;

// An int only from a whole number that fits one: a conversion of anything else is undefined.
int ToInt(const Json& value, const std::string& key) {
    // The library answers true here for signed and unsigned numbers alike, so the unsigned kind is
    // split off first. Read as a signed 64-bit value, a huge unsigned number could turn negative
    // and slip past the upper check.
    if (value.is_number_integer()) {
        if (value.is_number_unsigned()) {
            if (value.get<std::uint64_t>() > static_cast<std::uint64_t>(std::numeric_limits<int>::max())) {
                Refuse(key, "out of range");
            }
            return static_cast<int>(value.get<std::uint64_t>());
        }
        const std::int64_t number = value.get<std::int64_t>();
        if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
            Refuse(key, "out of range");
        }
        return static_cast<int>(number);
    }
    // What is left is a floating-point number or no number at all: 3.0 is accepted as 3, while 3.5
    // and the string "3" are refused.
    if (!value.is_number()) Refuse(key, "wrong kind of value");
    const double number = value.get<double>();
    if (!std::isfinite(number) || std::trunc(number) != number) Refuse(key, "not a whole number");
    // The range is tested before the cast, because casting a double outside the range of int is
    // undefined.
    if (number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max()) {
        Refuse(key, "out of range");
    }
    return static_cast<int>(number);
}

// An absent key gives the fallback without a range check, so callers must pass one that is valid.
// A key that is present must hold a whole number from min to max, both included; a null counts as
// present and is refused.
int ReadInt(const Json& object, const char* key, const std::string& where, int fallback, int min, int max) {
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    const std::string at = where + "." + key;
    const int value = ToInt(*found, at);
    if (value < min || value > max) Refuse(at, "not in " + std::to_string(min) + ".." + std::to_string(max));
    return value;
}

template <class T> T Read(const Json& object, const char* key, const std::string& where, T fallback) {
    // The library's own conversion to int would cut 2.7 down to 2 without a word, so ints are kept
    // out of this template at compile time.
    static_assert(!std::is_same_v<T, int> && !std::is_same_v<T, std::vector<int>>, "ints are read by ReadInt");
    const auto found = object.find(key);
    if (found == object.end()) return fallback;
    try {
        // A value of another kind makes the library throw, and the catch below turns that into a
        // message with the key. This covers list elements too, such as a string inside
        // buildingDelay.
        return found->get<T>();
    } catch (const Json::exception&) {
        Refuse(where + "." + key, "wrong kind of value");
    }
}

// Unlike the other readers this one has no fallback: a caller with an optional point must test for
// the key first. The result lies at z 0.
platform::Vector3 ReadPoint(const Json& object, const char* key, const std::string& where) {
    const auto found = object.find(key);
    if (found == object.end()) Refuse(where + "." + key, "missing");
    // The kind and size tests must stay ahead of the element tests, since indexing past the end of
    // a constant JSON array is undefined.
    if (!found->is_array() || found->size() != 2 || !(*found)[0].is_number() || !(*found)[1].is_number()) {
        Refuse(where + "." + key, "not a point [x, y]");
    }
    const double x = (*found)[0].get<double>();
    const double y = (*found)[1].get<double>();
    // Checked as doubles, before the narrowing to float. A coordinate of exactly 10000 on either
    // side of zero still passes.
    if (!std::isfinite(x) || !std::isfinite(y) || std::abs(x) > POSITION_LIMIT || std::abs(y) > POSITION_LIMIT) {
        Refuse(where + "." + key, "out of the field's bounds");
    }
    return {static_cast<float>(x), static_cast<float>(y), 0.0f};
}

// Names must match exactly, including case: "move" is refused where "Move" is meant.
GameTestCase::TestType ReadTestType(const std::string& name, const std::string& where) {
    using T = GameTestCase::TestType;
    for (auto [text, value] : {std::pair{"None", T::None}, {"Attack", T::Attack}, {"Move", T::Move},
                               {"Skill", T::Skill}, {"Weapon", T::Weapon}, {"Custom", T::Custom}}) {
        if (name == text) return value;
    }
    Refuse(where, "unknown test type '" + name + "'");
}

MasterEntityType ReadEntityType(const std::string& name, const std::string& where) {
    for (auto [text, value] : {std::pair{"Unit", MasterEntityType::Unit}, {"Building", MasterEntityType::Building},
                               {"Magic", MasterEntityType::Magic}, {"None", MasterEntityType::None}}) {
        if (name == text) return value;
    }
    Refuse(where, "unknown entity type '" + name + "'");
}

// A test setting lives on an object of its own under the case, so that the settings can refer to it.
GameEntityTestSetting* ReadTest(const Json& test, const std::string& where, platform::GameObject& testCase) {
    OnlyKeys(test, where,
             {"isImmortal", "isShieldOn", "isBehaviourDisabled", "isSkillDisabled", "disabledSkillIds",
              "isTargetExcepted", "enhance", "module1", "module2"});
    // The holder becomes a child of the case's object, so the returned pointer is valid only as
    // long as that tree lives; the caller does not own it.
    platform::GameObject* holder = platform::GameObject::Create("TestSetting", &testCase.GetTransform());
    auto* setting = holder->AddComponent<GameEntityTestSetting>();
    GameEntity::TestSettings& s = setting->testSettings;
    s.isImmortal = Read(test, "isImmortal", where, false);
    s.isShieldOn = Read(test, "isShieldOn", where, false);
    s.isBehaviourDisabled = Read(test, "isBehaviourDisabled", where, false);
    s.isSkillDisabled = Read(test, "isSkillDisabled", where, false);
    s.disabledSkillIds = Read(test, "disabledSkillIds", where, std::vector<std::string>{});
    s.isTargetExcepted = Read(test, "isTargetExcepted", where, false);
    // The whole range of int is passed, so the only demand on enhance is that it is a whole number
    // that fits.
    setting->enhance = ReadInt(test, "enhance", where, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    setting->module1 = Read(test, "module1", where, std::string());
    setting->module2 = Read(test, "module2", where, std::string());
    return setting;
}

// Makes a named child of the case and returns its transform, which belongs to the tree and not to
// the caller.
platform::Transform* Node(platform::GameObject& testCase, const char* name, platform::Vector3 at) {
    platform::GameObject* node = platform::GameObject::Create(name, &testCase.GetTransform());
    node->GetTransform().SetPosition(at);
    return &node->GetTransform();
}

void ReadCase(const Json& json, const std::string& where, platform::GameObject& tester) {
    OnlyKeys(json, where,
             {"name", "type", "position", "area", "recreateOnDie", "onShield", "buildingDelay", "moveSettings",
              "entitySettings", "entities", "weaponId"});
    const std::string name = Read(json, "name", where, std::string("TestCase"));
    platform::GameObject* object = platform::GameObject::Create(name, &tester.GetTransform());
    // The case is placed before any child exists, so that moving it cannot carry along nodes that
    // already have their position.
    object->GetTransform().SetPosition(ReadPoint(json, "position", where));
    auto* testCase = object->AddComponent<GameTestCase>();
    // A missing type goes through the same lookup as the text "None".
    testCase->type = ReadTestType(Read(json, "type", where, std::string("None")), where + ".type");
    // Without the key the component keeps the area it was created with.
    if (const auto area = json.find("area"); area != json.end()) {
        if (!area->is_array() || area->size() != 2) Refuse(where + ".area", "not [width, height]");
        testCase->area = {ToInt((*area)[0], where + ".area"), ToInt((*area)[1], where + ".area")};
    }
    testCase->recreateOnDie = Read(json, "recreateOnDie", where, true);
    testCase->onShield = Read(json, "onShield", where, false);
    const std::vector<float> delay = Read(json, "buildingDelay", where, std::vector<float>{0.0f, 0.0f});
    // Read has only proved a list of numbers; the length must be checked before both elements are
    // taken.
    if (delay.size() != 2) Refuse(where + ".buildingDelay", "not [min, max]");
    testCase->attackSettings.buildingDelay = {delay[0], delay[1]};
    // Each end of the move is optional by itself, and its node is created only if the key is
    // there. The default of true for repeat applies only when moveSettings is given; otherwise the
    // component's own value stays.
    if (const auto move = json.find("moveSettings"); move != json.end()) {
        const std::string at = where + ".moveSettings";
        OnlyKeys(*move, at, {"startPosition", "endPosition", "repeat"});
        if (move->contains("startPosition")) {
            testCase->moveSettings.startPosition = Node(*object, "StartPosition", ReadPoint(*move, "startPosition", at));
        }
        if (move->contains("endPosition")) {
            testCase->moveSettings.endPosition = Node(*object, "EndPosition", ReadPoint(*move, "endPosition", at));
        }
        testCase->moveSettings.repeat = Read(*move, "repeat", at, true);
    }
    if (const auto settings = json.find("entitySettings"); settings != json.end()) {
        // Tested before the loop because an object also has a size, and indexing it by number
        // would throw the library's error instead of one that names the key.
        if (!settings->is_array()) Refuse(where + ".entitySettings", "not a list");
        for (size_t i = 0; i < settings->size(); ++i) {
            const Json& entry = (*settings)[i];
            // The index goes into the path, so an error in the third entry of the first case
            // starts with "scene.testCases[0].entitySettings[2]".
            const std::string at = where + ".entitySettings[" + std::to_string(i) + "]";
            OnlyKeys(entry, at, {"key", "count", "type", "id", "level", "test"});
            GameTestCase::EntitySettings record;
            record.key = Read(entry, "key", at, std::string());
            // A missing count means 0, not 1.
            record.count = ReadInt(entry, "count", at, 0, 0, COUNT_LIMIT);
            record.type = ReadEntityType(Read(entry, "type", at, std::string("None")), at + ".type");
            record.id = Read(entry, "id", at, std::string());
            record.level = ReadInt(entry, "level", at, 0, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
            // Made only on request; an entry without "test" creates no holder object.
            if (const auto test = entry.find("test"); test != entry.end()) record.test = ReadTest(*test, at + ".test", *object);
            testCase->entitySettings.push_back(std::move(record));
        }
    }
    if (const auto spots = json.find("entities"); spots != json.end()) {
        if (!spots->is_array()) Refuse(where + ".entities", "not a list");
        for (size_t i = 0; i < spots->size(); ++i) {
            const Json& entry = (*spots)[i];
            const std::string at = where + ".entities[" + std::to_string(i) + "]";
            OnlyKeys(entry, at, {"key", "position"});
            platform::Transform* spot = Node(*object, "TestEntity", ReadPoint(entry, "position", at));
            // The key is stored as read, empty if absent; it is not compared with the keys of
            // entitySettings here.
            spot->GetGameObject().AddComponent<GameTestEntity>()->key = Read(entry, "key", at, std::string());
        }
    }
    testCase->weaponSettings.weaponId = Read(json, "weaponId", where, std::string());
}

} // namespace

BattleTestScene BattleTestScene::Parse(std::string_view text) {
    Json json;
    try {
        json = platform::ParseJsonText(text);
    } catch (const platform::JsonError& error) {
        // A text that does not parse has no key to blame, so "(text)" stands in its place. Callers
        // thus see one exception type for syntax and content errors.
        Refuse("(text)", error.what());
    }
    OnlyKeys(json, "scene", {"development", "description", "stage", "difficulty", "timeLimit", "testCases"});
    // The fallback is false, so a text without the flag is refused just like one that sets it to
    // false.
    if (!Read(json, "development", "scene", false)) Refuse("scene.development", "a battle test scene is development content");
    BattleTestScene scene;
    scene.stage = Read(json, "stage", "scene", std::string());
    // An absent stage and an empty one end up here alike.
    if (scene.stage.empty()) Refuse("scene.stage", "missing");
    scene.timeLimit = ReadInt(json, "timeLimit", "scene", 60, TIME_LIMIT_MIN, TIME_LIMIT_MAX);
    const std::string difficulty = Read(json, "difficulty", "scene", std::string("Normal"));

    // The scene owns the tree from the start, so if a later check throws, the half-built tester
    // goes with the local scene.
    scene.tester = platform::GameObject::CreateDetached("GameTester");
    auto* tester = scene.tester->AddComponent<GameTester>();
    tester->testMode = IGameTester::TestModeType::BATTLE_TEST;
    tester->battleTestSetting.stagePrefab = scene.stage;
    bool knownDifficulty = false;
    for (auto [name, value] : {std::pair{"Easy", MasterDifficultyType::Easy}, {"Normal", MasterDifficultyType::Normal},
                               {"Hard", MasterDifficultyType::Hard}}) {
        if (difficulty == name) {
            tester->battleTestSetting.difficulty = value;
            knownDifficulty = true;
        }
    }
    // An absent difficulty was read as "Normal" and passes; only a text that matches none of the
    // three names gets here with the flag unset.
    if (!knownDifficulty) Refuse("scene.difficulty", "unknown difficulty '" + difficulty + "'");
    const auto cases = json.find("testCases");
    // The list is required but may be empty, which gives a tester without cases.
    if (cases == json.end() || !cases->is_array()) Refuse("scene.testCases", "not a list");
    for (size_t i = 0; i < cases->size(); ++i) ReadCase((*cases)[i], "scene.testCases[" + std::to_string(i) + "]", *scene.tester);
    return scene;
}
