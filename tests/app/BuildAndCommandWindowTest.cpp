// The program itself, in a window, played with the mouse: a player with a save of their own (the skill
// and fusion contents open, a meteor in the first skill slot) lands, builds a cannon and a laser tower from
// the deck through the build ring, upgrades both to level 3 through the management ring, fuses them, orders
// a drone, casts the meteor, pauses with Esc and surrenders, at double speed and with resource carried into
// the battle (so the round takes a minute of battle, not five); each button is pressed once it is lit. The
// round is rehearsed first in this process on the null back end, on a copy of the same save, where the
// cells and the buttons can be found; the rehearsal writes it down as the window's input script, and the
// window plays that script through SDL's own events, shown at the build ring, at the pause after the cast
// and at the battle's end. Each window run replays from the start, so the pictures are few.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "BattleInputPlayer.h"
#include "BattleSession.h"
#include "GameProgram.h"
#include "InputBattleTest.h"
#include "LiveBattle.h"
#include "MilestonePlay.h"
#include "foundation/FileUtility.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "playerdata/UserData.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

// More than the whole round costs beside the stage's start.
constexpr int kCarriedResource = 1000;

class BuildAndCommandWindowTest : public InputBattleTest {
protected:
    void TearDown() override {
        UserData::SetData(nullptr);
        platform::Storage::ResetForTests();
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        InputBattleTest::TearDown();
    }

    static void UseDataFolder(const std::string& path) {
        platform::Storage::SetPersistentDataPath(path);
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
    }
    // The player's own save: a new record with what the round needs, as the lobby would have left it.
    static bool WriteSave(const std::string& folder, std::string& error) {
        UseDataFolder(folder);
        UserData::Load();
        if (UserData::Data() == nullptr) {
            error = "no new record";
            return false;
        }
        if (!milestone::GiveSkill(*UserData::Data(), error)) return false;
        UserData::Save();
        UserData::SetData(nullptr);
        return true;
    }
    static void CopyFolder(const std::string& from, const std::string& to) {
        std::filesystem::copy(from, to,
                              std::filesystem::copy_options::recursive | std::filesystem::copy_options::overwrite_existing);
    }
};

// The battle's own lines (those stamped with their frame) up to the frame given, without the summary a
// run prints as it stops.
std::vector<std::string> BattleLines(const std::string& text, int lastFrame) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        int frame = 0;
        if (std::sscanf(line.c_str(), "[%d]", &frame) != 1 || frame > lastFrame) continue;
        if (line.find("] summary") != std::string::npos) continue;
        lines.push_back(line);
    }
    return lines;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += line + "\n";
    return text;
}

TEST_F(BuildAndCommandWindowTest, APlayerBuildsUpgradesFusesOrdersADroneAndCastsWithTheMouseInTheWindow) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    TempFolder save;
    std::string error;
    ASSERT_TRUE(WriteSave(save.Path(), error)) << error;

    HeadlessOptions options = milestone::Options();
    options.traceSound = true;
    options.resource = kCarriedResource;
    milestone::Moments moments;
    std::string script;
    std::string rehearsed;
    int leftFrame = 0;
    {
        TempFolder data;
        CopyFolder(save.Path(), data.Path());
        UseDataFolder(data.Path());
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        {
            BattleSession session(options, true, out);
            LiveBattle battle(session);
            battle.Start();
            BattleInputPlayer play(battle, kHeight);
            const std::string failed = milestone::Play(play, moments);
            ASSERT_EQ(failed, "") << Printed(out);
            ASSERT_EQ(milestone::Surrender(play, moments), "") << Printed(out);
            for (int i = 0; i < 1800 && !battle.Finished(); ++i) play.Frame();
            rehearsed = Printed(out);
            ASSERT_TRUE(battle.Finished()) << "surrendering did not leave the battle\n" << rehearsed;
            leftFrame = play.FrameNumber();
            script = play.Script();
        }
        std::fclose(out);
    }

    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string id = std::to_string(getpid());
    const std::string scriptFile = (folder / ("build-and-command-" + id + ".txt")).string();
    // The window from the saved record to the frame given, on the script's lines up to it (the rest would
    // be left unplayed).
    const auto play = [&](int frames, const std::string& name) {
        std::string lines;
        std::istringstream all(script);
        for (std::string line; std::getline(all, line);) {
            if (std::stoi(line) <= frames) lines += line + "\n";
        }
        std::ofstream(scriptFile) << lines;
        TempFolder data;
        CopyFolder(save.Path(), data.Path());
        const std::string shot = (folder / ("build-and-command-" + id + ".png")).string();
        std::string deck;
        for (const std::string& building : options.deck) deck += (deck.empty() ? "" : ",") + building;
        gameprogram::WindowRun window = gameprogram::RunWindow(
            "--seed 5 --deck " + deck + " --resource " + std::to_string(kCarriedResource) + " --trace sound --fixed-step --frames " + std::to_string(frames) +
                " --window 1280x720 --data-dir " + gameprogram::Quoted(data.Path()) + " --input-script " +
                gameprogram::Quoted(scriptFile),
            shot);
#ifdef GAME_SCREENSHOT_DIR
        if (window.saved) {
            std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
            std::filesystem::copy_file(shot, std::filesystem::path(GAME_SCREENSHOT_DIR) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
#endif
        std::filesystem::remove(shot);
        return window;
    };
    // The window played what the rehearsal did, frame for frame: the same lines, sounds and all.
    const auto playedAsRehearsed = [&](const gameprogram::WindowRun& window, int frame) {
        EXPECT_EQ(window.run.code, 0) << window.run.err;
        EXPECT_EQ(Joined(BattleLines(window.run.out, frame)), Joined(BattleLines(rehearsed, frame)))
            << "script:\n" << script;
    };
    // The build ring open on the cannon's cell, its deck buttons priced.
    const gameprogram::WindowRun ring = play(moments.buildRing, "build_ring");
    ASSERT_TRUE(ring.saved) << ring.run.out << ring.run.err << ring.loadError;
    playedAsRehearsed(ring, moments.buildRing);

    // Paused under the option popup after the cast (the fused building, the drone's order and the skill's
    // cool-down behind it); nothing has finished yet.
    const gameprogram::WindowRun paused = play(moments.paused, "paused");
    ASSERT_TRUE(paused.saved) << paused.run.out << paused.run.err << paused.loadError;
    playedAsRehearsed(paused, moments.paused);
    EXPECT_TRUE(gameprogram::Has(paused.run.out, "] paused\n")) << paused.run.out;
    EXPECT_FALSE(gameprogram::Has(paused.run.out, "finished:")) << paused.run.out;

    // Given frames to spare, the window plays the surrender to the battle's end and closes by itself.
    const gameprogram::WindowRun left = play(leftFrame + 600, "surrendered");
    std::filesystem::remove(scriptFile);
    ASSERT_TRUE(left.saved) << left.run.out << left.run.err << left.loadError;
    playedAsRehearsed(left, leftFrame);
    EXPECT_TRUE(gameprogram::Has(left.run.out, "] finished: Surrendered\n")) << left.run.out;
    EXPECT_FALSE(gameprogram::Has(left.run.out, "desktop: " + std::to_string(leftFrame + 600) + " frames"))
        << left.run.out;
}

}  // namespace
#endif
