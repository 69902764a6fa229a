#pragma once

// The bundled content with the build's pictures and sounds beside it, its n01 stage 2 cut to a 20 s clock
// with one wave, of four crawlers, at 25 s (a stage needs a wave): a window run plays it to its end in under
// 3,000 frames, where the bundled 180 s clock takes over 9,000.
#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

namespace shortstage {

inline nlohmann::ordered_json ReadJson(const std::filesystem::path& path) {
    std::ifstream in(path);
    return nlohmann::ordered_json::parse(in);
}

inline void CopyShortStageContent(const std::filesystem::path& to) {
    namespace fs = std::filesystem;
    using Json = nlohmann::ordered_json;
    fs::copy(GAME_CONTENT_DIR, to, fs::copy_options::recursive);
    for (const char* kind : {"sprites", "sounds"}) {
        fs::copy(fs::path(GAME_GENERATED_CONTENT_DIR) / kind, to / kind,
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing);
    }
    const fs::path prefab = to / "stage/prefab/n01/n01_stage_02.json";
    Json stage = ReadJson(prefab);
    stage["stage"]["timeLimit"] = 20;
    std::ofstream(prefab) << stage.dump(1);
    const fs::path timeline = to / "stage/timeline/n01_stage_02.json";
    Json waves = ReadJson(timeline);
    for (Json& group : waves["tracks"]) {
        for (Json& track : group["children"]) {
            Json kept = Json::array();
            for (Json clip : track["clips"]) {
                if (clip["name"] != "mo_crawler x 4") continue;
                clip["start"] = 25;
                kept.push_back(clip);
            }
            track["clips"] = kept;
        }
    }
    std::ofstream(timeline) << waves.dump(1);
}

} // namespace shortstage
