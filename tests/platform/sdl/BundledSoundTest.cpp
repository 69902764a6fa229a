// The bundled sounds through the loader the window uses: every key the program names in code plays a
// rendered clip, the music loops, and a shot, an explosion, a build and a click sound different.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "ContentFolder.h"
#include "platform/audio/AudioClip.h"
#include "platform/sdl/SdlAudio.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

// The keys the program names in code (the content's own keys are checked when the build renders them).
const char* const kCodeKeys[] = {
    "ui/sfx_error", "ui/sfx_warning", "ui/sfx_scanner", "ui/sfx_landing_start", "ui/sfx_mission",
    "ui/sfx_dead_small", "ui/sfx_dead_large", "ui/sfx_build", "ui/sfx_build_complete", "ui/sfx_wall_destroy",
    "ui/sfx_destroy", "ui/sfx_drone_created", "ui/sfx_button", "bgm/bgm_title", "bgm/bgm_lobby",
    "bgm/bgm_ingame_n01", "bgm/bgm_ingame_n02", "bgm/bgm_ingame_n03",
    // The battle page's and the battle popups'.
    "ui/sfx_select_tile", "ui/sfx_select_skill_tile", "ui/sfx_focus", "ui/sfx_game_invalid", "ui/sfx_landing_select",
    "ui/sfx_need_resource", "ui/sfx_need_time", "ui/sfx_create_drone", "ui/sfx_cmd_drone", "ui/sfx_cmd_building",
    "ui/sfx_game_over", "ui/sfx_notice", "ui/sfx_clear", "ui/sfx_fail", "ui/sfx_game_time_alert",
    "ui/sfx_special_stage", "ui/sfx_mission_timeover", "ui/sfx_game_item_set", "ui/sfx_game_item_fire",
};

// Every whole sound key written as a literal in the program's sources ("ui/sfx_...", "sfx/...", "bgm/..."),
// so a sound named in code or in a code table cannot go without a recipe; a literal ending in '_' or '/'
// is the head of a key built at run time and is left out.
std::set<std::string> KeysInTheSources() {
    std::set<std::string> keys;
    const char* root = std::getenv("GAME_SOURCE_DIR");
    if (root == nullptr) return keys;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::filesystem::path(root) / "src")) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".cpp" && extension != ".h")) continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        for (const std::string_view head : {"\"ui/sfx_", "\"sfx/", "\"bgm/"}) {
            for (size_t at = text.find(head); at != std::string::npos; at = text.find(head, at + 1)) {
                const size_t end = text.find('"', at + 1);
                if (end == std::string::npos) break;
                const std::string key = text.substr(at + 1, end - at - 1);
                if (key.find_first_of(" \\{\n") == std::string::npos && key.back() != '_' && key.back() != '/')
                    keys.insert(key);
            }
        }
    }
    return keys;
}

std::vector<float> ReadWav(const std::string& key) {
    std::ifstream in(std::string(GAME_GENERATED_SOUNDS) + "/" + key + ".wav", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<float> samples;
    for (size_t i = 44; i + 1 < bytes.size(); i += 2)
        samples.push_back(float(int16_t(uint8_t(bytes[i]) | (uint8_t(bytes[i + 1]) << 8))) / 32768.0f);
    return samples;
}

// What tells sounds apart by ear, roughly: how long, how loud, how bright (zero crossings per second).
struct Character {
    float seconds = 0.0f;
    float rms = 0.0f;
    float brightness = 0.0f;
};

Character Of(const std::vector<float>& samples) {
    Character c;
    c.seconds = float(samples.size()) / 22050.0f;
    double sum = 0.0;
    int crossings = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        sum += double(samples[i]) * samples[i];
        if (i > 0 && (samples[i - 1] < 0.0f) != (samples[i] < 0.0f)) ++crossings;
    }
    c.rms = samples.empty() ? 0.0f : float(std::sqrt(sum / double(samples.size())));
    c.brightness = c.seconds > 0.0f ? float(crossings) / c.seconds : 0.0f;
    return c;
}

class BundledSoundTest : public testsupport::EngineTest {};

TEST_F(BundledSoundTest, EveryKeyTheCodeNamesPlaysARenderedClip) {
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    // The bundled content has no sound files of its own: the rendered ones serve.
    std::string reason;
    auto audio = sdl::SdlAudio::Open(GAME_SOURCE_CONTENT, reason);
    ASSERT_TRUE(audio) << reason;
    std::set<std::string> keys = KeysInTheSources();
    EXPECT_GT(keys.size(), 30u) << "the sources were not found";
    keys.insert(std::begin(kCodeKeys), std::end(kCodeKeys));
    for (const std::string& key : keys) {
        const AudioClipPtr clip = AudioClips::Load(key);
        EXPECT_TRUE(clip) << key;
        if (clip) {
            EXPECT_GT(clip->Length(), 0.02f) << key;
        }
    }
}

TEST(BundledSoundCharacterTest, AShotAnExplosionABuildAndAClickDiffer) {
    const char* const keys[] = {"sfx/cannon_fire", "ui/sfx_destroy", "ui/sfx_build", "ui/sfx_button"};
    std::vector<Character> all;
    for (const char* key : keys) {
        const std::vector<float> samples = ReadWav(key);
        ASSERT_FALSE(samples.empty()) << key;
        all.push_back(Of(samples));
    }
    for (size_t a = 0; a < all.size(); ++a) {
        for (size_t b = a + 1; b < all.size(); ++b) {
            // Apart by at least a quarter in length or in brightness.
            const float length = std::fabs(all[a].seconds - all[b].seconds) / std::max(all[a].seconds, all[b].seconds);
            const float bright =
                std::fabs(all[a].brightness - all[b].brightness) / std::max(all[a].brightness, all[b].brightness);
            EXPECT_TRUE(length > 0.25f || bright > 0.25f) << keys[a] << " and " << keys[b];
        }
    }
    // The click is the shortest, the explosion the longest.
    EXPECT_LT(all[3].seconds, all[0].seconds);
    EXPECT_GT(all[1].seconds, all[0].seconds);
}

TEST(BundledSoundCharacterTest, MusicLoopsWithoutASeam) {
    for (const char* key : {"bgm/bgm_title", "bgm/bgm_lobby", "bgm/bgm_ingame_n01", "bgm/bgm_ingame_n02",
                            "bgm/bgm_ingame_n03"}) {
        const std::vector<float> samples = ReadWav(key);
        ASSERT_GT(samples.size(), 22050u * 8) << key;  // at least eight seconds before it repeats
        // The end runs into the start: the last and the first sample are close, as neighbours are.
        EXPECT_LT(std::fabs(samples.back() - samples.front()), 0.25f) << key;
    }
}

}  // namespace

// The render fails naming each key the content plays without a recipe: one in a folder wherever it
// stands, and one a sound field names without a folder; a volume slider's path is no key.
TEST(BundledSoundRecipeCheckTest, AKeyWithoutARecipeIsNamedWhetherOrNotItHasAFolder) {
    sdltest::ContentFolder content;
    content.Write("sounds/recipes.json", R"({"effects": {"sfx_known": {"layers": [{"wave": "sine", "pitch": 440,
        "duration": 0.2, "attack": 0.01, "sustain": 0.8, "release": 0.05, "volume": 0.5}]}}})");
    content.Write("master/planets.json", R"({"Planet": []})");
    content.Write("battle/magic_templates.json", R"({"templates": [{"object": {"components": [
        {"class": "A", "sfxOnSignal": "sfx_known"}, {"class": "B", "sfx": "sfx_unknown", "sfxFission": ""},
        {"class": "C", "clip": "ui/sfx_missing", "sfxVolume": "Panel/Effects"}]}}]})");
    const std::string out = std::string(testing::TempDir()) + "/rendered_sounds";
    const std::string command =
        std::string("'") + SOUNDCONTENT_EXECUTABLE + "' render '" + content.Path() + "' '" + out + "' 2>&1";
    std::FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string printed;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) printed.append(buffer, read);
    const int status = pclose(pipe);
    EXPECT_NE(status, 0) << printed;
    EXPECT_NE(printed.find("no recipe for the sound key sfx_unknown\n"), std::string::npos) << printed;
    EXPECT_NE(printed.find("no recipe for the sound key ui/sfx_missing\n"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("sfx_known"), std::string::npos) << printed;
    EXPECT_EQ(printed.find("Panel/Effects"), std::string::npos) << printed;
    EXPECT_NE(printed.find("soundcontent: 1 sounds"), std::string::npos) << printed;
}
