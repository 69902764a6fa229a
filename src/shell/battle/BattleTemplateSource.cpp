/*
 * Maps resource paths to the battle's registered templates and back. Both directions walk the same
 * folder table: Find splits a path into folder and id, and List joins folder and id into paths.
 * Wall extras need a step of their own, because their path spells the id in lower case.
 */
#include "shell/battle/BattleTemplateSource.h"

#include <array>
#include <string_view>

#include "battle/manager/GameTemplates.h"
#include "shell/ResourcePaths.h"

namespace {

using Kind = GameTemplates::Kind;

// One row of the table: a path prefix with the kind and team its ids are looked up under.
struct Folder {
    std::string prefix;  // up to the id
    Kind kind;
    int team;            // the team the template is registered for
};

const std::vector<Folder>& Folders() {
    // Built on the first call and kept. Kinds without team folders are listed under team 0, so
    // only their team 0 entries can be found or listed.
    static const std::vector<Folder> folders = [] {
        std::vector<Folder> made;
        for (int team : {0, 1, 2}) {
            const std::string name = ResourcePaths::TeamName(team);
            made.push_back({"Ingame/Unit/" + name + "/Prefab/", Kind::Unit, team});
            made.push_back({"Ingame/Building/" + name + "/Prefab/", Kind::Building, team});
        }
        made.push_back({"Ingame/Bullet/Prefab/", Kind::Bullet, 0});
        made.push_back({"Ingame/Skill/Prefab/", Kind::Skill, 0});
        made.push_back({"Ingame/Effect/Prefab/", Kind::Effect, 0});
        made.push_back({"Ingame/Magic/Prefab/", Kind::Magic, 0});
        made.push_back({"Ingame/System/Prefab/", Kind::GameSystem, 0});
        // Drop items are battle-system templates under their own folder.
        made.push_back({"Ingame/Item/Prefab/", Kind::GameSystem, 0});
        made.push_back({std::string(ResourcePaths::kWallExtraFolder), Kind::WallExtraObject, 0});
        return made;
    }();
    return folders;
}

// A wall extra is registered by its type's name and named in lower case in its path.
std::string PathName(const Folder& folder, const std::string& id) {
    return folder.kind == Kind::WallExtraObject ? ResourcePaths::Lower(id) : id;
}

GlobalResourceManager::Template Find(const std::string& path) {
    for (const Folder& folder : Folders()) {
        // The first folder that matches decides the answer. "Ingame/Bullet/Prefab/a" leaves the id
        // "a" for Kind::Bullet and team 0; "Ingame/Bullet/Prefab/a/b" leaves a slash in the name
        // and finds nothing.
        if (!path.starts_with(folder.prefix)) continue;
        const std::string name = path.substr(folder.prefix.size());
        if (name.empty() || name.find('/') != std::string::npos) return {};
        if (folder.kind != Kind::WallExtraObject) return GameTemplates::Find(folder.kind, name, folder.team);
        // Lower case cannot be turned back into the registered name, so the entries are compared
        // instead: an id "Spike" answers to the name "spike".
        for (const auto& [team, id] : GameTemplates::Entries(folder.kind)) {
            if (team == folder.team && PathName(folder, id) == name) return GameTemplates::Find(folder.kind, id, team);
        }
        return {};
    }
    return {};
}

std::vector<std::string> List(const std::string& path) {
    // The closing slash keeps the match to whole segments: "Ingame/Uni" does not list the folders
    // under "Ingame/Unit/".
    const std::string under = path + "/";
    std::vector<std::string> paths;
    for (const Folder& folder : Folders()) {
        // The folder lies under the path asked for ("Ingame/Unit" holds both teams' prefab folders).
        if (!folder.prefix.starts_with(under) && folder.prefix != under) continue;
        for (const auto& [team, id] : GameTemplates::Entries(folder.kind)) {
            if (team == folder.team) paths.push_back(folder.prefix + PathName(folder, id));
        }
    }
    return paths;
}

}  // namespace

GlobalResourceManager::TemplateSource BattleTemplateSource::Make() {
    return {&Find, &List};
}
