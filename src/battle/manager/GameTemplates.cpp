/*
 * Keeps one map from kind, team and id to a factory that fills an empty game object, and hands out
 * makers that build a copy on demand. Layouts read from JSON and factories written in code land in
 * the same map, where a later registration under an equal key replaces the earlier one. A JSON
 * list is read and checked in full before its first entry is stored, so a bad list leaves the map
 * as it was.
 */
#include "battle/manager/GameTemplates.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/manager/ContentFile.h"
#include "battle/manager/GameScene.h"
#include "platform/records/JsonParse.h"
#include "platform/scene/GameObject.h"

namespace {

using Key = std::tuple<GameTemplates::Kind, int, std::string>;

// Built on the first call, so a registration made while other statics are still being set up finds
// a ready map. The factories are shared, which lets a maker outlive its map entry.
std::map<Key, std::shared_ptr<const platform::Templates::Factory>>& Library() {
    static std::map<Key, std::shared_ptr<const platform::Templates::Factory>> library;
    return library;
}

const std::map<std::string, GameTemplates::Kind>& KindNames() {
    using Kind = GameTemplates::Kind;
    static const std::map<std::string, Kind> names{
        {"unit", Kind::Unit},     {"building", Kind::Building}, {"bullet", Kind::Bullet},
        {"skill", Kind::Skill},   {"effect", Kind::Effect},     {"magic", Kind::Magic},
        {"wallExtra", Kind::WallExtraObject}, {"system", Kind::GameSystem}, {"drone", Kind::Drone},
    };
    return names;
}

struct Entry {
    GameTemplates::Kind kind;
    int team;
    std::string id;
    nlohmann::ordered_json object;
};

// The path serves the messages only: a bad kind in the fourth entry reads "templates[3].kind:
// expected one of ...". A failure is thrown, and RegisterFromText turns it into false.
Entry ReadEntry(const nlohmann::ordered_json& entry, const std::string& path) {
    if (!entry.is_object()) throw std::runtime_error(path + ": expected object");
    const auto kind = entry.find("kind");
    if (kind == entry.end() || !kind->is_string() || !KindNames().contains(kind->get<std::string>())) {
        throw std::runtime_error(path + ".kind: expected one of unit, building, bullet, skill, effect, magic, "
                                        "wallExtra, system, drone");
    }
    const auto id = entry.find("id");
    if (id == entry.end() || !id->is_string() || id->get<std::string>().empty()) {
        throw std::runtime_error(path + ".id: expected a non-empty string");
    }
    int team = 0;
    // A missing team counts as 0. One that is present must be an integer, so 1.0 and "1" are both
    // refused.
    if (const auto found = entry.find("team"); found != entry.end()) {
        if (!found->is_number_integer() || found->get<int>() < 0 || found->get<int>() > 2) {
            throw std::runtime_error(path + ".team: expected 0, 1 or 2");
        }
        team = found->get<int>();
    }
    const auto object = entry.find("object");
    if (object == entry.end()) throw std::runtime_error(path + ".object: missing");
    // Runs while the list is still being read, so a layout it throws on rejects the whole list
    // before anything is registered.
    GameScene::CheckObject(*object, path + ".object");
    return {KindNames().at(kind->get<std::string>()), team, id->get<std::string>(), *object};
}

} // namespace

void GameTemplates::Register(Kind kind, std::string id, platform::Templates::Factory factory, int team) {
    // Replacing an entry does not touch makers already handed out; they keep the factory they were
    // made with.
    Library()[{kind, team, std::move(id)}] = std::make_shared<const platform::Templates::Factory>(std::move(factory));
}

OrvAsset::ObjectTemplate<platform::GameObject> GameTemplates::Find(Kind kind, std::string_view id, int team) {
    const auto found = Library().find({kind, team, std::string(id)});
    // An empty factory can be registered, but it counts as missing here and in Entries.
    if (found == Library().end() || !*found->second) return {};
    // The maker holds the factory and the name themselves, not a place in the map, so it still
    // works after Clear or a replacement.
    return OrvAsset::ObjectTemplate<platform::GameObject>(
        [factory = found->second, name = std::string(id)](platform::Transform* parent) {
            // The copy is filled while detached and joins its parent last, so the parent does not
            // receive a half-built object.
            auto root = platform::GameObject::CreateDetached(name + "(Clone)");
            (*factory)(*root);
            return platform::GameObject::Attach(std::move(root), parent);
        });
}

std::vector<std::pair<int, std::string>> GameTemplates::Entries(Kind kind) {
    std::vector<std::pair<int, std::string>> entries;
    // The map sorts by kind, then team, then id, so team 0 with id "b" comes before team 1 with id
    // "a".
    for (const auto& [key, factory] : Library()) {
        if (std::get<0>(key) == kind && factory && *factory) entries.emplace_back(std::get<1>(key), std::get<2>(key));
    }
    return entries;
}

void GameTemplates::Clear() {
    Library().clear();
}

bool GameTemplates::RegisterBundled(std::string* error) {
    return RegisterContentFile("battle/templates.json", &GameTemplates::RegisterFromText, error);
}

bool GameTemplates::RegisterFromText(std::string_view text, std::string* error) {
    std::vector<Entry> entries;
    try {
        const nlohmann::ordered_json document = platform::ParseJsonText(text);
        if (!document.is_object()) throw std::runtime_error("expected object");
        const auto list = document.find("templates");
        if (list == document.end() || !list->is_array()) throw std::runtime_error("templates: expected array");
        for (size_t i = 0; i < list->size(); ++i) {
            entries.push_back(ReadEntry((*list)[i], "templates[" + std::to_string(i) + "]"));
        }
    } catch (const std::exception& failure) {
        if (error != nullptr) *error = failure.what();
        return false;
    }
    for (Entry& entry : entries) {
        // The layout is moved out of the entry once and shared by the copies built from it, so it
        // is const and making a copy must not change it.
        auto layout = std::make_shared<const nlohmann::ordered_json>(std::move(entry.object));
        Register(entry.kind, entry.id, [layout](platform::GameObject& root) { GameScene::FillObject(*layout, root); },
                 entry.team);
    }
    return true;
}
