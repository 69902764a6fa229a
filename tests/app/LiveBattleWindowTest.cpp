// The program itself in a private X server: the live battle in its window against the same battle
// headless.
#include <gtest/gtest.h>

#ifdef GAME_DESKTOP_BACKEND
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "GameProgram.h"
#include "support/VirtualDisplay.h"

namespace {

struct GameRun {
    int code = -1;
    std::string out;
};

GameRun RunGame(const std::string& arguments, const std::string& environment = "") {
    const std::string command = environment + " '" + GAME_EXECUTABLE + "' --content-dir '" + GAME_CONTENT_DIR + "' " +
                                arguments + " 2>/dev/null";
    GameRun run;
    std::FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) return run;
    char buffer[4096];
    while (const size_t read = std::fread(buffer, 1, sizeof buffer, pipe)) run.out.append(buffer, read);
    const int status = pclose(pipe);
    run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

// The battle's own lines: those that start with the frame count.
std::vector<std::string> BattleLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        if (line.starts_with("[")) lines.push_back(line);
    return lines;
}

// The play range the battle printed as it started: x, y, width, height.
std::vector<float> PlayRange(const std::string& text) {
    const size_t at = text.find("play range (");
    if (at == std::string::npos) return {};
    std::vector<float> range(4);
    if (std::sscanf(text.c_str() + at, "play range (%f, %f, %f, %f)", &range[0], &range[1], &range[2], &range[3]) != 4)
        return {};
    return range;
}

TEST(LiveBattleWindowTest, TheWindowPlaysTheHeadlessBattleAndShowsItsStage) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    const std::string shot =
        (std::filesystem::temp_directory_path() / ("live-battle-" + std::to_string(getpid()) + ".png")).string();

    const gameprogram::WindowRun window = gameprogram::RunWindow("--seed 5 --fixed-step --frames 600 --window 1280x720", shot);
    std::filesystem::remove(shot);
    const GameRun headless = RunGame("--seed 5 --headless --frames 600");
    ASSERT_NE(window.run.out.find("desktop: 600 frames, 10.000 s of game time"), std::string::npos) << window.run.out;
    // Unpaced: the software renderer without vsync.
    EXPECT_NE(window.run.out.find("software renderer at 1280x720\n"), std::string::npos) << window.run.out;
    // The back end changes nothing in the game: until the scripted player lands (in the window the battle
    // page waits for the player instead), the same lines, a few frames later for the page's loading.
    const auto text = [](std::vector<std::string> lines) {
        for (std::string& line : lines) line = line.substr(std::min(line.find("] "), line.size()));
        return lines;
    };
    const std::vector<std::string> windowLines = text(BattleLines(window.run.out));
    const std::vector<std::string> headlessLines = text(BattleLines(headless.out));
    const auto lands = std::find_if(headlessLines.begin(), headlessLines.end(),
                                    [](const std::string& line) { return line.find("land") != std::string::npos; });
    ASSERT_NE(lands, headlessLines.end()) << headless.out;
    const std::vector<std::string> beforeLanding(headlessLines.begin(), lands);
    ASSERT_GE(windowLines.size(), beforeLanding.size()) << window.run.out;
    EXPECT_EQ(std::vector<std::string>(windowLines.begin(), windowLines.begin() + long(beforeLanding.size())),
              beforeLanding)
        << window.run.out << "\n---\n" << headless.out;
    // Both played the frames asked for.
    EXPECT_EQ(window.run.code, 0);
    EXPECT_EQ(headless.code, 0);
    EXPECT_NE(headless.out.find("[  600] summary: "), std::string::npos) << headless.out;
    const std::vector<float> range = PlayRange(headless.out);
    ASSERT_EQ(range.size(), 4u) << headless.out;

    ASSERT_TRUE(window.saved) << window.run.out << window.loadError;
    ASSERT_EQ(window.width, 1280);
    ASSERT_EQ(window.height, 720);
    const std::vector<uint32_t>& pixels = window.pixels;
    const int total = window.width * window.height;
    int differing = 0, ground = 0;
    // The fill of the planet's ground tiles in the generated art, both its variants.
    constexpr uint32_t kGround[] = {0xFF5E7D45, 0xFF597641};
    for (int i = 0; i < total; ++i) {
        differing += pixels[i] != pixels[0];
        ground += pixels[i] == kGround[0] || pixels[i] == kGround[1];
    }
    EXPECT_GT(differing, total / 10);
    // The battle camera shows the scene's authored size (9) on 16:9, the stage being larger than the view,
    // with the whole play range in it: the range's share of the picture.
    const float aspect = 1280.0f / 720.0f;
    const float size = 9.0f;
    const float share = range[2] * range[3] / (2.0f * size * 2.0f * size * aspect);
    const float groundShare = float(ground) / float(total);
    EXPECT_GT(groundShare, share * 0.4f) << "stage share " << share;
    EXPECT_LT(groundShare, share * 1.02f) << "stage share " << share;
}

// A DISPLAY whose server never answers (a socket that takes the connection and stays silent) opens no
// window: the game says so and plays the battle headless, and the frames asked for end the run with 0.
TEST(LiveBattleWindowTest, ADisplayThatDoesNotAnswerIsToldAndTheBattlePlaysHeadless) {
    int number = 900 + getpid() % 500;
    while (access(("/tmp/.X11-unix/X" + std::to_string(number)).c_str(), F_OK) == 0) ++number;
    const std::string path = "/tmp/.X11-unix/X" + std::to_string(number);
    mkdir("/tmp/.X11-unix", 01777);
    const int silent = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    ASSERT_EQ(bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(listen(silent, 4), 0);
    const GameRun run = RunGame("--seed 5 --frames 120",
                                "env -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:" + std::to_string(number));
    close(silent);
    unlink(path.c_str());
    EXPECT_NE(run.out.find("game: running headless: the display :" + std::to_string(number) + " does not answer"),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("summary: stopped after the 120 frames asked for"), std::string::npos) << run.out;
    EXPECT_EQ(run.code, 0);
}

}  // namespace
#endif
