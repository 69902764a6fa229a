// A person wins the window's battle with the mouse alone, on the null back end: lands, speeds the battle
// up, builds turrets round the core from the deck through the build ring and holds until the stage is
// cleared; the result popup then shows the clear, and its close button leaves the battle for the lobby.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "BattleInputPlayer.h"
#include "BattleSession.h"
#include "HeadlessOptions.h"
#include "InputBattleTest.h"
#include "LiveBattle.h"
#include "MilestonePlay.h"
#include "battle/manager/GameManager.h"
#include "foundation/GameResultType.h"
#include "shell/text/Localization.h"
#include "popups/GameResultPopup.h"
#include "popups/StarCollectingPopup.h"
#include "platform/input/Input.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/scene/GameObject.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

class WinByInputTest : public InputBattleTest {};

TEST_F(WinByInputTest, APlayerBuildsTurretsRoundTheCoreHoldsToAClearAndTheResultPopupShowsIt) {
    // The second stage is won by holding the core for its time, which the speed button halves (the first
    // stage teaches and has none); the carried resource pays for the turrets at once, so the run does not
    // wait on the income.
    HeadlessOptions options;
    options.seed = 5;
    options.stage = 2;
    options.resource = 500;
    options.deck = {"bd_dual_turret"};
    constexpr int kTurrets = 6;

    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    BattleSession session(options, false, out);
    LiveBattle battle(session);
    battle.Start();
    BattleInputPlayer play(battle, kHeight);
    milestone::Moments moments;
    ASSERT_EQ(milestone::Land(play, moments), "") << Printed(out);
    ASSERT_EQ(milestone::SpeedUp(play), "");
    // The rings of the cells beside the core open round the screen's centre: the map's touch panel takes
    // the clicks there, not a picture laid over it.
    const platform::Vector2 centre{kWidth / 2.0f, kHeight / 2.0f};
    play.Frame([&] { platform::Input::SetMousePosition(centre); });
    play.Frame([&] { platform::Input::SetMousePosition(centre); });
    const platform::GameObject* over = platform::EventSystem::Current()->Pointer().pointerEnter.Get();
    ASSERT_NE(over, nullptr);
    EXPECT_EQ(over->Name(), "TouchPanel");
    for (int turret = 0; turret < kTurrets; ++turret)
        ASSERT_TRUE(milestone::BuildNearCore(play, 0).has_value()) << "turret " << turret << "\n" << Printed(out);

    // Stars newly earned come first; the player closes them, then sees the result.
    GlobalUIManager* ui = GlobalUIManager::Instance();
    StarCollectingPopup* stars = nullptr;
    GameResultPopup* result = nullptr;
    const auto shown = [](const UIBase* popup) { return popup != nullptr && popup->IsShown() && !popup->IsTransitioning(); };
    ASSERT_TRUE(play.StepUntil([&] {
        stars = ui->GetOpenedPopup<StarCollectingPopup>();
        result = ui->GetOpenedPopup<GameResultPopup>();
        return shown(stars) || (result != nullptr && result->IsShown());
    }, 60 * 240)) << Printed(out);
    if (stars != nullptr) {
        play.ClickElement(*stars->buttonClose.Get());
        ASSERT_TRUE(play.StepUntil([&] {
            result = ui->GetOpenedPopup<GameResultPopup>();
            return result != nullptr && result->IsShown();
        }, 60 * 20)) << Printed(out);
    }
    const std::string printed = Printed(out);
    EXPECT_NE(printed.find("] finished: Succeeded\n"), std::string::npos) << printed;
    EXPECT_EQ(BattleSession::Manager()->ResultType(), GameResultType::Succeeded);
    EXPECT_EQ(result->ResultType(), GameResultType::Succeeded);
    ASSERT_NE(result->textResult.Get(), nullptr);
    EXPECT_EQ(result->textResult->GetText(), Localization::Get("game_clear"));
    EXPECT_FALSE(battle.Finished()) << "the battle was left before the player closed its result";

    ASSERT_NE(result->buttonClose.Get(), nullptr);
    play.ClickElement(*result->buttonClose.Get());
    ASSERT_TRUE(play.StepUntil([&] { return battle.Finished(); }, 600)) << "closing the result left nothing";
    EXPECT_EQ(battle.Finish(), 0);
    const std::string summary = Printed(out);
    EXPECT_NE(summary.find("summary: battle over, left for the lobby"), std::string::npos) << summary;
    std::fclose(out);
}

} // namespace
