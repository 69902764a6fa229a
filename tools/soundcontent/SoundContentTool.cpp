// soundcontent render CONTENT OUT   renders every recipe of CONTENT/sounds/recipes.json to OUT/<key>.wav,
//                                   checking that each renders with its loudness in range and that every
//                                   sound key the content names has a recipe (a failure fails the build).
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <stdexcept>
#include <string>

#include "Synth.h"

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

// Loudness an effect or a piece must stay within: audible, not clipped, not a wall of sound.
constexpr float kMinPeak = 0.1f, kMaxPeak = 0.98f;
constexpr float kMinRms = 0.01f, kMaxRms = 0.45f;

Json ReadJson(const fs::path& path) {
    std::ifstream in(path);
    Json json = Json::parse(in, nullptr, false, true);
    if (json.is_discarded()) throw std::runtime_error(path.string() + " is not JSON");
    return json;
}

// A key in a folder ("ui/sfx_button") wherever it stands, and any key a sound field names ("sfx",
// "sfxOnSignal", "sfxFission": a field starting with "sfx", but a volume slider's path), folder or not.
void Keys(const Json& value, const std::string& field, std::set<std::string>& keys) {
    static const std::regex key(R"((sfx|ui|bgm)/[a-z0-9_/]+)");
    const bool soundField = field.starts_with("sfx") && !field.ends_with("Volume");
    if (value.is_object()) {
        for (const auto& [k, v] : value.items()) Keys(v, k, keys);
    } else if (value.is_array()) {
        for (const Json& v : value) Keys(v, field, keys);
    } else if (value.is_string() && !value.get<std::string>().empty() &&
               (soundField || std::regex_match(value.get<std::string>(), key))) {
        keys.insert(value.get<std::string>());
    }
}

// Every sound key the content names, and the music of each planet.
std::set<std::string> ContentKeys(const fs::path& content) {
    std::set<std::string> keys;
    for (const auto& entry : fs::recursive_directory_iterator(content)) {
        const std::string top = fs::relative(entry.path(), content).begin()->string();
        if (top == "sounds" || top == "sprites" || !entry.is_regular_file() || entry.path().extension() != ".json")
            continue;
        Keys(ReadJson(entry.path()), "", keys);
    }
    const Json planets = ReadJson(content / "master" / "planets.json");
    for (const Json& planet : planets.value("Planet", Json::array()))
        keys.insert("bgm/bgm_ingame_" + planet.value("Id", ""));
    return keys;
}

int Render(const fs::path& content, const fs::path& out) {
    const Json recipes = ReadJson(content / "sounds" / "recipes.json");
    int problems = 0;
    int made = 0;
    std::set<std::string> known;
    for (const char* section : {"effects", "music"}) {
        const Json group = recipes.contains(section) ? recipes[section] : Json::object();
        for (const auto& [key, recipe] : group.items()) {
            known.insert(key);
            try {
                const std::vector<float> samples = std::string(section) == "music"
                                                       ? Synth::RenderMusic(recipe)
                                                       : Synth::RenderEffect(Synth::Resolve(group, key));
                const Synth::Loudness loudness = Synth::Measure(samples);
                if (loudness.peak < kMinPeak || loudness.peak > kMaxPeak || loudness.rms < kMinRms ||
                    loudness.rms > kMaxRms)
                    throw std::runtime_error("loudness out of range: peak " + std::to_string(loudness.peak) + ", rms " +
                                             std::to_string(loudness.rms));
                const fs::path path = out / (key + ".wav");
                fs::create_directories(path.parent_path());
                std::ofstream file(path, std::ios::binary);
                file << Synth::Wav(samples);
                if (!file) throw std::runtime_error("cannot write " + path.string());
                ++made;
            } catch (const std::exception& error) {
                std::cerr << "soundcontent: " << key << ": " << error.what() << "\n";
                ++problems;
            }
        }
    }
    for (const std::string& key : ContentKeys(content)) {
        if (known.count(key)) continue;
        std::cerr << "soundcontent: no recipe for the sound key " << key << "\n";
        ++problems;
    }
    std::cout << "soundcontent: " << made << " sounds\n";
    return problems == 0 ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    try {
        if (command == "render" && argc == 4) return Render(argv[2], argv[3]);
    } catch (const std::exception& error) {
        std::cerr << "soundcontent: " << error.what() << "\n";
        return 1;
    }
    std::cerr << "usage: soundcontent render CONTENT OUT\n";
    return 2;
}
