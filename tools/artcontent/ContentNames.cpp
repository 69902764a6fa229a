/*
 * Gathers the picture names that the content's JSON files ask for, plus frame counts, attack
 * frames and radii found along the way. Read lists and parses the files, then hands them to one
 * Collector in two passes: first the files with templates, then a walk over every file for sprite
 * strings. Both passes end in Add, which keeps the first request for a name, so the order of
 * passes and files decides which kind and component a picture gets.
 */
#include "ContentNames.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <stdexcept>

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Parsing runs with exceptions off and comments allowed, so bad text comes back as a discarded
// value. A file that cannot be opened reads as empty and ends in the same error.
Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    Json json = Json::parse(in, nullptr, false, true);
    if (json.is_discarded()) throw std::runtime_error(path.string() + " is not JSON");
    return json;
}

bool NamesSprites(std::string key) {
    std::transform(key.begin(), key.end(), key.begin(), [](unsigned char c) { return char(std::tolower(c)); });
    return key.find("sprite") != std::string::npos || key.find("preview") != std::string::npos;
}

// An entity icon's "root..." parameters (its preview root) name one of its objects, not a picture.
bool NamesPart(const std::string& key) {
    return key.rfind("root", 0) == 0;
}

// The hit-point bar's parameters name its parts (object paths, under keys holding "sprite"), not pictures.
bool IsHpBar(const Json& component) {
    return component.is_object() && component.value("class", "") == "GameHpBar";
}

// An object that draws on its own: its template needs no picture by id. A hit-point bar above it does not
// count: it draws beside the entity's picture.
bool HasSprites(const Json& object) {
    // The bar is looked for in a pass of its own, so it rules out the object and its children
    // wherever it stands among the components.
    for (const Json& component : object.value("components", Json::array()))
        if (IsHpBar(component)) return false;
    for (const Json& component : object.value("components", Json::array()))
        if (component.value("class", "") == "SpriteAnimation" || component.value("class", "") == "SpriteRenderer")
            return true;
    for (const Json& child : object.value("children", Json::array()))
        if (HasSprites(child)) return true;
    return false;
}

// A child of the object with that name and a particle system, which a back end draws as an effect.
bool HasParticle(const Json& object, const std::string& child) {
    for (const Json& node : object.value("children", Json::array())) {
        if (node.value("name", "") != child) continue;
        for (const Json& component : node.value("components", Json::array()))
            if (component.value("class", "") == "ParticleSystem") return true;
    }
    return false;
}

class Collector {
public:
    explicit Collector(ContentNames& names) : names_(names) {}

    // A later request for a name already in seen_ is dropped even if its kind or component
    // differs.
    void Add(PictureRequest request) {
        if (request.name.empty() || !seen_.insert(request.name).second) return;
        names_.requests.push_back(std::move(request));
    }

    // "monster/mo_crawler_move_5" splits into "monster/mo_crawler_move" and 5, which raises that
    // animation's count to at least 6. The highest index decides, so the frames may come in any
    // order.
    void Sprite(const std::string& name) {
        static const std::regex frame(R"((.+_(move|attack|idle|die|cast))_(\d+))");
        std::smatch match;
        if (std::regex_match(name, match, frame)) {
            int& count = names_.frameCounts[match[1]];
            count = std::max(count, std::stoi(match[3]) + 1);
        }
        Add({name, "sprite", "", Json()});
    }

    void Walk(const Json& value, const std::string& key) {
        std::vector<std::string> sprites;
        SpriteNames(value, key, sprites);
        for (const std::string& name : sprites) Sprite(name);
    }

    void Templates(const Json& file) {
        for (const Json& entry : file.value("templates", Json::array())) {
            const std::string kind = entry.value("kind", "");
            const Json& object = entry.contains("object") ? entry["object"] : Json::object();
            // Taken before the kind filter, so templates of other kinds give their attack frames
            // as well.
            AttackFrames(object);
            if (kind != "unit" && kind != "building" && kind != "bullet" && kind != "drone" && kind != "magic") continue;
            const Json components = object.value("components", Json::array());
            if (!components.empty() && components[0].contains("radius") && components[0]["radius"].is_number())
                names_.radii[entry.value("id", "")] = components[0]["radius"].get<float>();
            // The effects are asked for before the sprite test below, which would skip a bullet
            // that draws its own sprites.
            if (kind == "bullet" && HasParticle(object, "FxHit"))
                Add({entry.value("id", "") + "/FxHit", "hit", entry.value("id", ""), components.empty() ? Json() : components[0]});
            if (kind == "bullet" && HasParticle(object, "FxFire"))
                Add({entry.value("id", "") + "/FxFire", "fire", entry.value("id", ""), components.empty() ? Json() : components[0]});
            if (HasSprites(object)) {
                if (kind == "unit") UnitPicture(entry.value("id", ""), object);
                continue;
            }
            // The picture is named by the object, the request's id by the template entry; an
            // object without a name is dropped in Add.
            Add({object.value("name", ""), kind, entry.value("id", ""), components.empty() ? Json() : components[0]});
        }
    }

private:
    // The sprite names under a value, in order (but a hit-point bar's parts).
    static void SpriteNames(const Json& value, const std::string& key, std::vector<std::string>& out) {
        if (IsHpBar(value)) return;
        if (value.is_object()) {
            // The library keeps members sorted by key, so the order here is key order, not the
            // order in the file.
            for (const auto& [k, v] : value.items()) SpriteNames(v, k, out);
        } else if (value.is_array()) {
            // Array elements inherit the array's key: in "sprites": ["a", "b"] both strings are
            // judged as "sprites".
            for (const Json& v : value) SpriteNames(v, key, out);
        } else if (value.is_string() && NamesSprites(key) && !NamesPart(key)) {
            out.push_back(value.get<std::string>());
        }
    }

    // The first walking frame a unit's sprites hold, else its first sprite.
    void UnitPicture(const std::string& id, const Json& object) {
        std::vector<std::string> sprites;
        SpriteNames(object, "", sprites);
        auto walking = std::find_if(sprites.begin(), sprites.end(),
                                    [](const std::string& name) { return name.ends_with("_move_0"); });
        // A unit with no sprite strings leaves no entry, and a repeated id keeps its first
        // picture.
        if (walking == sprites.end()) walking = sprites.begin();
        if (walking != sprites.end()) names_.unitPictures.emplace(id, *walking);
    }

    void AttackFrames(const Json& object) {
        for (const Json& component : object.value("components", Json::array())) {
            if (component.value("role", "") != "attack" || !component.contains("sprites")) continue;
            const Json& sprites = component["sprites"];
            if (!sprites.empty() && sprites[0].is_string()) {
                std::string first = sprites[0].get<std::string>();
                // "monster/mo_crawler_attack_0" is stored as "monster/mo_crawler_attack"; without
                // an underscore the whole name is the key. A component that gives no attackFrame
                // counts as 1.
                names_.attackFrames[first.substr(0, first.rfind('_'))] = component.value("attackFrame", 1);
            }
        }
        for (const Json& child : object.value("children", Json::array())) AttackFrames(child);
    }

    ContentNames& names_;
    std::set<std::string> seen_;
};

}  // namespace

ContentNames ContentNames::Read(const std::string& contentDir) {
    ContentNames names;
    Collector collector(names);
    const fs::path root(contentDir);
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const fs::path relative = fs::relative(entry.path(), root);
        const std::string top = relative.begin()->string();
        // The first part of the relative path is compared, so a folder of that name deeper down is
        // still read.
        if (top == "desktop" || top == "sprites" || top == "sounds") continue;
        if (entry.is_regular_file() && entry.path().extension() == ".json") files.push_back(entry.path());
    }
    // Directory order is unspecified; sorting makes the requests, and which duplicate wins, the
    // same on each run.
    std::sort(files.begin(), files.end());
    std::vector<Json> texts;
    for (const fs::path& file : files) texts.push_back(ReadJson(file));
    // Templates first, so an entity's picture is listed under its own name before its sprites.
    for (const Json& text : texts)
        if (text.is_object() && text.contains("templates") && text["templates"].is_array()) collector.Templates(text);
    for (const Json& text : texts) collector.Walk(text, "");
    return names;
}
