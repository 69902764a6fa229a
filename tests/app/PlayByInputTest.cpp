// A person plays the window's battle with the mouse and the keyboard alone, on the null back end: lands,
// builds from the deck through the build ring, upgrades a tower twice and a second one twice through the
// management ring, fuses the level-3 pair, orders a drone, reads a skill's information with the right button,
// casts it, pauses with Esc and surrenders.
// The moves are written down as the window's input script; played back in a fresh battle of the same
// seed, the script gives the same printed course and the same end.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BattleInputPlayer.h"
#include "BattleSession.h"
#include "DesktopOptions.h"
#include "InputBattleTest.h"
#include "LiveBattle.h"
#include "MilestonePlay.h"
#include "battle/entities/GamePlayer.h"
#include "battle/manager/GameManager.h"

namespace {

struct PlayedRun {
    std::string printed;
    std::string script;
    int frames = 0;
    int grantFrame = 0;
    int endFrame = 0;
    std::string end;
};

class PlayByInputTest : public InputBattleTest {};

GamePlayer* PlayerOf(GameManager* manager) {
    return manager != nullptr ? dynamic_cast<GamePlayer*>(manager->Player.Get()) : nullptr;
}

TEST_F(PlayByInputTest, APlayerBuildsUpgradesFusesOrdersCastsAndSurrendersAndTheScriptRepeats) {
    PlayedRun first;
    {
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        BattleSession session(milestone::Options(), false, out);
        session.SetPreparePlayer(milestone::GiveSkill);
        LiveBattle battle(session);
        battle.Start();
        BattleInputPlayer play(battle, kHeight);
        milestone::Moments moments;
        // Enough resource for the whole round, granted on a frame the replay knows.
        const std::string failed =
            milestone::Play(play, moments, [](GamePlayer& player) { player.ModifyResource(20000.0f); });
        ASSERT_EQ(failed, "") << Printed(out);
        first.grantFrame = moments.landed;
        GameManager* manager = BattleSession::Manager();
        GamePlayer* player = PlayerOf(manager);

        ASSERT_EQ(milestone::Surrender(play, moments), "");
        first.end = milestone::EndOf(manager, player);
        first.endFrame = play.FrameNumber();
        for (int i = 0; i < 1800 && !battle.Finished(); ++i) play.Frame();
        ASSERT_TRUE(battle.Finished()) << "surrendering did not leave the battle";
        first.frames = play.FrameNumber();
        first.script = play.Script();
        first.printed = Printed(out);
        std::fclose(out);
    }
    EXPECT_NE(first.printed.find("] finished: Surrendered\n"), std::string::npos) << first.printed;
    EXPECT_NE(first.end.find("bd_plasma_cannon 1\n"), std::string::npos) << first.end;

    // A fresh battle of the same seed, played from the script alone.
    TearDown();
    SetUp();
    std::string error;
    const auto inputs = DesktopOptions::ParseInputScript(first.script, error);
    ASSERT_TRUE(inputs.has_value()) << error << "\n" << first.script;
    PlayedRun second;
    {
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        BattleSession session(milestone::Options(), false, out);
        session.SetPreparePlayer(milestone::GiveSkill);
        LiveBattle battle(session);
        battle.Start();
        BattleInputPlayer play(battle, kHeight);
        play.Replay(*inputs, first.frames, [&](int frame) {
            GameManager* manager = BattleSession::Manager();
            GamePlayer* player = PlayerOf(manager);
            if (frame == first.grantFrame && player != nullptr) player->ModifyResource(20000.0f);
            // Before this frame's step the battle stands as the first run's did after its frame.
            if (frame == first.endFrame + 1) second.end = milestone::EndOf(manager, player);
        });
        second.printed = Printed(out);
        std::fclose(out);
    }
    EXPECT_EQ(second.end, first.end);
    EXPECT_EQ(second.printed, first.printed) << "script:\n" << first.script;
}

} // namespace
