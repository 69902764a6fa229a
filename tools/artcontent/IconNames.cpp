#include "IconNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// The currency-like element types' sprite stems ("icon_<stem>" and the small "icon_<stem>_s").
constexpr const char* kCurrencies[] = {"gold",          "exp",         "parts",           "core",
                                       "dstone",        "skill_point", "tv_mileage",      "hyper_cell",
                                       "module_card",   "item_card",   "life",            "booster_resource",
                                       "booster_power", "booster_drone", "manufacturing_point"};
// A planet trophy's grades.
constexpr const char* kTrophies[] = {"bronze", "silver", "gold", "platinum", "diamond"};
// The game modes a mode sprite is asked for (every mode but None), as their lower-case names.
constexpr const char* kGameModes[] = {"standard",       "challenge",         "endless",    "expedition",
                                      "deepexpedition", "strongholddefense", "trojanhorse"};

std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return text;
}

// The master tables of every file, merged by table name.
Json ReadMaster(const fs::path& folder) {
    Json tables = Json::object();
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
        std::ifstream in(file);
        const Json json = Json::parse(in, nullptr, false, true);
        if (json.is_discarded()) throw std::runtime_error(file.string() + " is not JSON");
        if (json.is_object())
            for (const auto& [name, table] : json.items()) tables[name] = table;
    }
    return tables;
}

class Collector {
public:
    Collector(IconNames& names, const Json& master) : names_(names) {
        for (const Json& row : master.value("Resource", Json::array()))
            if (row.is_object()) paths_[row.value("Id", "")] = row.value("Path", "");
    }

    // An icon asked for by resource id: found through its row's path.
    void ByResource(const std::string& resourceId, const std::string& group, const std::string& key,
                    const std::string& variant = "") {
        auto path = paths_.find(resourceId);
        if (path == paths_.end() || path->second.empty()) {
            names_.unlisted.push_back(resourceId);
            return;
        }
        Add(path->second, group, key, variant);
    }

    void Add(const std::string& name, const std::string& group, const std::string& key,
             const std::string& variant = "", Json row = Json::object()) {
        if (!seen_.insert(name).second) return;
        row["group"] = group;
        row["key"] = key;
        if (!variant.empty()) row["variant"] = variant;
        names_.requests.push_back({name, "icon", key, std::move(row)});
    }

private:
    IconNames& names_;
    std::map<std::string, std::string> paths_;
    std::set<std::string> seen_;
};

std::vector<std::string> Distinct(const Json& rows, const char* field) {
    std::vector<std::string> values;
    for (const Json& row : rows) {
        if (!row.is_object() || !row.contains(field)) continue;
        const Json& value = row[field];
        const std::string text = value.is_string() ? value.get<std::string>() : value.is_number_integer() ? std::to_string(value.get<int>()) : "";
        if (!text.empty() && std::find(values.begin(), values.end(), text) == values.end()) values.push_back(text);
    }
    return values;
}

}  // namespace

IconNames IconNames::Read(const std::string& contentDir) {
    IconNames names;
    // A content without master data (a fixture of templates alone) has no interface to ask for icons.
    if (!fs::is_directory(fs::path(contentDir) / "master")) return names;
    const Json master = ReadMaster(fs::path(contentDir) / "master");
    Collector icons(names, master);
    for (const char* stem : kCurrencies) {
        icons.ByResource("icon_" + std::string(stem), "currency", stem);
        icons.ByResource("icon_" + std::string(stem) + "_s", "currency", stem, "small");
    }
    for (const std::string& type : Distinct(master.value("ChallengeMode", Json::array()), "Type")) {
        icons.ByResource("cm_" + Lower(type), "challenge", Lower(type));
        icons.ByResource("cm_" + Lower(type) + "_big", "challenge", Lower(type), "big");
    }
    for (const std::string& grade : Distinct(master.value("Item", Json::array()), "Grade"))
        icons.ByResource("grade_" + grade, "grade", grade);
    for (const std::string& grade : Distinct(master.value("Module", Json::array()), "Grade"))
        icons.ByResource("frame_" + Lower(grade), "frame", Lower(grade));
    for (const char* trophy : kTrophies) icons.ByResource("trophy_" + std::string(trophy), "trophy", trophy);
    for (const Json& row : master.value("Item", Json::array()))
        if (row.is_object()) icons.Add("Sprite/Item/" + row.value("Id", ""), "item", row.value("Id", ""), "", row);
    for (const Json& row : master.value("Skill", Json::array()))
        if (row.is_object()) icons.Add("Sprite/Skill/" + row.value("Id", ""), "skill", row.value("Id", ""), "", row);
    for (const char* mode : kGameModes) icons.ByResource("gamemode_" + std::string(mode), "gamemode", mode);
    // The stage list, the stage details and the battle's information panel show a stage's type and its rule.
    for (const std::string& type : Distinct(master.value("Stage", Json::array()), "StageType"))
        icons.ByResource("stage_" + Lower(type), "stage", Lower(type));
    for (const std::string& property : Distinct(master.value("StageProperty", Json::array()), "Id"))
        icons.ByResource("stage_" + property, "property", property);
    // The encyclopedia and the monster information show a monster's type; the armory's and the deck's
    // icons the attack type of a weapon or a building.
    for (const std::string& type : Distinct(master.value("Monster", Json::array()), "Type"))
        icons.ByResource("mo_" + Lower(type), "unittype", Lower(type));
    for (const char* table : {"WeaponStatus", "BuildingStatus"})
        for (const std::string& type : Distinct(master.value(table, Json::array()), "AttType"))
            if (type != "None") icons.ByResource("stat_att_" + Lower(type), "attack", Lower(type));
    for (const Json& row : master.value("Module", Json::array()))
        if (row.is_object()) icons.Add("Sprite/Module/" + row.value("Id", ""), "module", row.value("Id", ""), "", row);
    // A tech node's picture is named by its row's description key.
    for (const Json& row : master.value("Tech", Json::array()))
        if (row.is_object() && !row.value("Desc", "").empty())
            icons.Add("Sprite/Tech/" + row.value("Desc", ""), "tech", row.value("Id", ""), "", row);
    for (const Json& row : master.value("Weapon", Json::array())) {
        if (!row.is_object()) continue;
        icons.Add("Sprite/Weapon/" + row.value("Id", ""), "weapon", row.value("Id", ""), "", row);
        icons.Add("Sprite/Weapon/ui_" + row.value("Id", ""), "weapon", row.value("Id", ""), "ui", row);
    }
    for (const Json& row : master.value("SpecialProduct", Json::array()))
        if (row.is_object())
            icons.Add("Sprite/SpecialProduct/" + row.value("Id", ""), "special", row.value("Id", ""), "", row);
    for (const Json& row : master.value("PlayerSkin", Json::array()))
        if (row.is_object()) icons.Add("PlayerSkin/Icon/" + row.value("Id", ""), "skin", row.value("Id", ""), "", row);
    for (const Json& row : master.value("Planet", Json::array())) {
        if (!row.is_object()) continue;
        const std::string id = row.value("Id", "");
        icons.Add("Sprite/Field/field_" + id, "field", id, "", row);
        // The planets themselves are drawn by hand; the check names one without its picture.
        icons.ByResource("planet_" + id, "planet", id);
    }
    return names;
}

std::vector<PictureRequest> IconNames::ListPictures(const ContentNames& battle, const std::string& contentDir) {
    std::vector<PictureRequest> copies;
    if (!fs::is_directory(fs::path(contentDir) / "master")) return copies;
    const Json master = ReadMaster(fs::path(contentDir) / "master");
    std::map<std::string, const PictureRequest*> byName;
    for (const PictureRequest& request : battle.requests) byName.emplace(request.name, &request);
    auto copy = [&copies, &byName](const std::string& battleName, const std::string& name) {
        auto found = byName.find(battleName);
        if (found == byName.end()) return false;
        PictureRequest list = *found->second;
        list.name = name;
        if (!list.component.is_object()) list.component = Json::object();
        list.component["listOf"] = battleName;
        copies.push_back(std::move(list));
        return true;
    };
    // A monster's list picture is the first walking frame its battle template draws (its own, or another's
    // it walks with), else its still picture; never its bullet's. One with none is asked for all the same,
    // so the check names it.
    for (const Json& row : master.value("Monster", Json::array())) {
        const std::string id = row.is_object() ? row.value("Id", "") : "";
        if (id.empty()) continue;
        const auto drawn = battle.unitPictures.find(id);
        const std::string listName = "Sprite/Unit/Monster/ui_" + id;
        if (!copy("monster/" + id + "_move_0", listName) &&
            (drawn == battle.unitPictures.end() || !copy(drawn->second, listName)) && !copy(id, listName))
            copies.push_back({listName, "list", id, Json::object()});
    }
    for (const Json& row : master.value("FieldObject", Json::array()))
        if (row.is_object()) copy(row.value("Id", ""), "Sprite/Magic/ui_" + row.value("Id", ""));
    // A stage magic's time icon in the battle's information panel repeats its battle picture.
    std::ifstream magics(fs::path(contentDir) / "battle" / "magic_templates.json");
    const Json templates = magics ? Json::parse(magics, nullptr, false, true) : Json();
    if (templates.is_object()) {
        for (const Json& entry : templates.value("templates", Json::array())) {
            if (!entry.is_object() || !entry.contains("object")) continue;
            const std::string id = entry.value("id", "");
            const std::string dumped = entry["object"].dump();
            if (!id.empty() && dumped.find("\"stageMagicData\"") != std::string::npos) copy(id, "Sprite/Magic/ui_" + id);
        }
    }
    // A building's pictures are named by its id and level ("bd_basic_cannon_01"), a fusion's by its id; the
    // bare id (asked for where no level is known, as in the battle's statistics) shows the first level.
    for (const Json& row : master.value("Building", Json::array())) {
        const std::string id = row.is_object() ? row.value("Id", "") : "";
        if (id.empty()) continue;
        if (!copy(id, "Sprite/Building/Player/ui_" + id)) copy(id + "_01", "Sprite/Building/Player/ui_" + id);
        for (int level = 1; level <= 9; ++level) {
            const std::string picture = id + "_0" + std::to_string(level);
            copy(picture, "Sprite/Building/Player/ui_" + picture);
        }
    }
    return copies;
}
