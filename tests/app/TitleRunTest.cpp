// The start of play as a person runs the program: headless from a fresh data folder to the lobby, and
// the title and its loading bar in a window.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "GameProgram.h"
#include "support/TempFolder.h"
#ifdef GAME_DESKTOP_BACKEND
#include "support/VirtualDisplay.h"
#endif

namespace {

// The lines a run printed from its first "frame" line on.
std::string Road(const std::string& out) {
    const size_t first = out.find("frame ");
    return first == std::string::npos ? std::string() : out.substr(first);
}

TEST(TitleRunTest, AFreshFolderGoesFromTheTitleThroughTheIntroToTheLobbyAndTheNextRunSkipsTheIntro) {
    TempFolder data;
    const gameprogram::Run first = gameprogram::RunHeadless({"--title", "--data-dir", data.Path()});
    ASSERT_EQ(first.code, 0) << first.out << first.err;
    EXPECT_EQ(Road(first.out),
              "frame 3: title open\n"
              "frame 9: key pressed; the data folder holds no save: a new record\n"
              "frame 20: pages preloaded: 9 of 9\n"
              "frame 23: intro video_intro playing\n"
              "frame 206: intro ended\n"
              "frame 212: lobby open, title unloaded\n");
    // The quit at the end saved the record with its intro mark.
    const gameprogram::Run second = gameprogram::RunHeadless({"--title", "--data-dir", data.Path()});
    ASSERT_EQ(second.code, 0) << second.out << second.err;
    EXPECT_TRUE(gameprogram::Has(second.out, "key pressed; the data folder holds a save\n")) << second.out;
    EXPECT_TRUE(gameprogram::Has(second.out, "no intro: this save has seen it\n")) << second.out;
    EXPECT_FALSE(gameprogram::Has(second.out, "intro video_intro playing")) << second.out;
    EXPECT_TRUE(gameprogram::Has(second.out, "lobby open, title unloaded\n")) << second.out;
}

TEST(TitleRunTest, TheTitleRunRefusesBattleOptionsAndSaysWhenTheLobbyIsNotReached) {
    const gameprogram::Run battle = gameprogram::RunHeadless({"--title", "--stage", "2"});
    EXPECT_EQ(battle.code, 2);
    EXPECT_TRUE(gameprogram::Has(battle.err, "--title plays no battle")) << battle.err;
    TempFolder data;
    const gameprogram::Run short_ = gameprogram::RunHeadless({"--title", "--data-dir", data.Path(), "--frames", "30"});
    EXPECT_EQ(short_.code, 1);
    EXPECT_TRUE(gameprogram::Has(short_.out, "the lobby was not reached within 30 frames")) << short_.out;
}

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
// Brightness of a pixel, 0 to 765.
unsigned Light(uint32_t argb) {
    return (argb >> 16 & 0xFF) + (argb >> 8 & 0xFF) + (argb & 0xFF);
}

TEST(TitleRunTest, TheWindowShowsTheTitleThenTheLoadingBarAfterAKey) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    TempFolder data;
    const std::string script = data / "key.txt";
    std::ofstream(script) << "# a key once the title takes input\n70 key Space\n";
    const std::string shots = std::filesystem::temp_directory_path() / ("title-" + std::to_string(getpid()));
    const auto run = [&](int frames, const std::string& shot) {
        TempFolder folder;
        return gameprogram::RunWindow("--fixed-step --frames " + std::to_string(frames) +
                                          " --window 1280x720 --data-dir " + gameprogram::Quoted(folder.Path()) +
                                          " --input-script " + gameprogram::Quoted(script),
                                      shot);
    };
    const gameprogram::WindowRun title = run(60, shots + "-title.png");
    const gameprogram::WindowRun loading = run(76, shots + "-loading.png");
    std::filesystem::remove(shots + "-title.png");
    std::filesystem::remove(shots + "-loading.png");
    ASSERT_TRUE(title.saved) << title.run.out << title.run.err << title.loadError;
    ASSERT_TRUE(loading.saved) << loading.run.out << loading.run.err << loading.loadError;
    // The title: its picture above the centre and the partner-login button below the name.
    EXPECT_GT(Light(title.At(640, 200)), Light(title.At(5, 10)));
    EXPECT_GT(Light(title.At(640, 524)), 300u);
    // Loading: the title's contents are gone, the bar's lit start and its dark track at the bottom.
    EXPECT_EQ(loading.At(640, 200), loading.At(5, 10));
    EXPECT_GT(Light(loading.At(250, 646)), 400u);
    EXPECT_LT(Light(loading.At(1000, 646)), 200u);
}
#endif

}  // namespace
