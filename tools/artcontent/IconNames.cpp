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
    return names;
}
