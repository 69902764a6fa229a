// A person plays the window's battle with the mouse and the keyboard: a landing tile and the land button,
// Esc for the option popup, and surrender, which leaves the battle (a surrender has no result to show). The moves are rehearsed first in this process on the
// null back end, where the tile and the buttons can be found; the rehearsal writes them down as the window's
// input script, and the window then plays that script through SDL's own events.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <string>

#include "BattleSession.h"
#include "GameProgram.h"
#include "InputBattleTest.h"
#include "LiveBattle.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameStage.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "popups/GameOptionPopup.h"
#include "shell/pages/Common2Popup.h"
#include "shell/ui/GlobalUIManager.h"
#include "support/VirtualDisplay.h"

namespace {

// Frames to wait after a thing is seen ready, so the window, a frame or two apart, is ready too.
constexpr int kSlack = 20;

class BattlePageWindowTest : public InputBattleTest {
protected:
    void SetUp() override {
        InputBattleTest::SetUp();
        out = std::tmpfile();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override {
        std::fclose(out);
        InputBattleTest::TearDown();
    }

    // The window's frames count from 1, each reading its input before it steps.
    void Frame(LiveBattle& battle, const std::function<void()>& input = {}) {
        ++frame;
        platform::Input::BeginFrame();
        if (input) input();
        battle.Step(1.0f / 60.0f);
    }
    // Steps until ready answers true, then kSlack frames more; false when it never did.
    bool StepUntil(LiveBattle& battle, const std::function<bool()>& ready, int limit = 1200) {
        for (int i = 0; i < limit && !ready(); ++i) Frame(battle);
        if (!ready()) return false;
        for (int i = 0; i < kSlack; ++i) Frame(battle);
        return true;
    }
    // A left click at a screen point (the y axis up), in the process and in the script (window pixels from
    // the top left).
    void Click(LiveBattle& battle, platform::Vector2 at) {
        const int x = int(at.x + 0.5f);
        const int y = kHeight - int(at.y + 0.5f);
        script += std::to_string(frame + 1) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        script += std::to_string(frame + 1) + " down left\n";
        script += std::to_string(frame + 2) + " up left\n";
        Frame(battle, [at] {
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(0, true);
        });
        Frame(battle, [at] {
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(0, false);
        });
    }
    void Escape(LiveBattle& battle) {
        script += std::to_string(frame + 1) + " key Escape\n";
        Frame(battle, [] { platform::Input::SetKey(platform::KeyCode::Escape, true); });
        Frame(battle, [] { platform::Input::SetKey(platform::KeyCode::Escape, false); });
    }
    static platform::Vector2 CentreOf(platform::Component& part) {
        auto* rect = part.GetGameObject().GetComponent<platform::RectTransform>();
        if (rect == nullptr) return {};
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    std::FILE* out = nullptr;
    int frame = 0;
    std::string script;
};

TEST_F(BattlePageWindowTest, APlayerLandsPausesWithEscAndSurrenders) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();

    // The rehearsal.
    int landFrame = 0;
    int pausedFrame = 0;
    int leftFrame = 0;
    {
        HeadlessOptions options;
        options.seed = 5;
        BattleSession session(options, false, out);
        LiveBattle battle(session);
        battle.Start();
        GameManager* manager = nullptr;
        GamePage* page = nullptr;
        ASSERT_TRUE(StepUntil(battle, [&] {
            manager = BattleSession::Manager();
            GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr;
            page = ui != nullptr ? dynamic_cast<GamePage*>(ui->Page()) : nullptr;
            return page != nullptr && GameManager::IsActivate && !manager->IsLand && !manager->IsPaused &&
                   manager->Stage.Get() != nullptr && !manager->Stage->LandingPoints().empty();
        })) << "the battle page never opened";
        const OrvAsset::Point tile = manager->Stage->LandingPoints().front();
        const platform::Vector2 world = tile.ToVector();
        const platform::Vector3 onScreen =
            manager->GameCamera()->BattleCamera()->WorldToScreenPoint({world.x, world.y, 0.0f});
        const platform::Vector2 tileOnScreen{onScreen.x, onScreen.y};
        // A tap chooses the tile; the land button then stands on it, and a second tap presses it.
        Click(battle, tileOnScreen);
        ASSERT_EQ(page->LandPoint, tile);
        for (int i = 0; i < 30; ++i) Frame(battle);
        Click(battle, tileOnScreen);
        landFrame = frame;
        ASSERT_TRUE(StepUntil(battle, [&] { return manager->IsLand; })) << "the land button did not land";

        Escape(battle);
        GlobalUIManager* stack = GlobalUIManager::Instance();
        GameOptionPopup* option = nullptr;
        ASSERT_TRUE(StepUntil(battle, [&] {
            option = stack->GetOpenedPopup<GameOptionPopup>();
            return option != nullptr && option->buttonExit.Get() != nullptr && manager->IsPaused;
        })) << "Esc did not open the option popup";
        pausedFrame = frame;
        Click(battle, CentreOf(*option->buttonExit.Get()));
        Common2Popup* question = nullptr;
        ASSERT_TRUE(StepUntil(battle, [&] {
            question = stack->GetOpenedPopup<Common2Popup>();
            return question != nullptr && question->buttonConfirm.Get() != nullptr;
        })) << "surrender asked nothing";
        Click(battle, CentreOf(*question->buttonConfirm.Get()));
        for (int i = 0; i < 1800 && !battle.Finished(); ++i) Frame(battle);
        ASSERT_TRUE(battle.Finished()) << "surrendering did not leave the battle";
        leftFrame = frame;
    }

    // The window, on the same seed, plays the rehearsed script: shown while paused, then to its end.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string id = std::to_string(getpid());
    const std::string scriptFile = (folder / ("battle-page-" + id + ".txt")).string();
    std::ofstream(scriptFile) << script;
    const auto play = [&](int frames, const std::string& name, bool wholeScript) {
        std::string lines;
        if (!wholeScript) {
            // The lines up to the last frame only: the rest would be left unplayed.
            std::istringstream all(script);
            for (std::string line; std::getline(all, line);) {
                if (std::stoi(line) <= frames) lines += line + "\n";
            }
            std::ofstream(scriptFile) << lines;
        } else {
            std::ofstream(scriptFile) << script;
        }
        const std::string shot = (folder / ("battle-page-" + id + ".png")).string();
        gameprogram::WindowRun window = gameprogram::RunWindow(
            "--seed 5 --fixed-step --frames " + std::to_string(frames) + " --window 1280x720 --input-script " +
                gameprogram::Quoted(scriptFile),
            shot);
#ifdef GAME_SCREENSHOT_DIR
        if (window.saved) {
            std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
            std::filesystem::copy_file(shot,
                                       std::filesystem::path(GAME_SCREENSHOT_DIR) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
#endif
        std::filesystem::remove(shot);
        return window;
    };

    // The lander flies in once the land button is pressed: its core's blue is on screen before the core stands.
    const gameprogram::WindowRun flying = play(landFrame + 58, "battle_page_landing", false);
    ASSERT_TRUE(flying.saved) << flying.run.out << flying.run.err << flying.loadError;
    EXPECT_TRUE(gameprogram::Has(flying.run.out, "] landing\n")) << flying.run.out;
    EXPECT_FALSE(gameprogram::Has(flying.run.out, "] landed\n")) << flying.run.out;
    int coreBlue = 0;
    for (const uint32_t p : flying.pixels) {
        const int r = int(p >> 16 & 0xFF), g = int(p >> 8 & 0xFF), b = int(p & 0xFF);
        coreBlue += std::abs(r - 0x3F) < 8 && std::abs(g - 0xA7) < 8 && std::abs(b - 0xF0) < 8;
    }
    EXPECT_GT(coreBlue, 40) << "at frame " << landFrame + 58 << "\n" << flying.run.out;
    EXPECT_TRUE(gameprogram::Has(flying.run.out, "drew ") && gameprogram::Has(flying.run.out, " and 0 flat shapes"))
        << flying.run.out;

    const gameprogram::WindowRun paused = play(pausedFrame, "battle_page_paused", false);
    ASSERT_TRUE(paused.saved) << paused.run.out << paused.run.err << paused.loadError << "\nscript:\n" << script;
    EXPECT_EQ(paused.run.code, 0) << paused.run.err;
    // Landed, and paused under the option popup: nothing has finished.
    EXPECT_TRUE(gameprogram::Has(paused.run.out, "] landed\n")) << paused.run.out;
    EXPECT_TRUE(gameprogram::Has(paused.run.out, "] paused\n")) << paused.run.out;
    EXPECT_FALSE(gameprogram::Has(paused.run.out, "finished:")) << paused.run.out;

    // Given frames to spare, the window closes by itself once the surrender has left the battle.
    const gameprogram::WindowRun left = play(leftFrame + 600, "battle_page_left", true);
    std::filesystem::remove(scriptFile);
    EXPECT_EQ(left.run.code, 0) << left.run.err;
    EXPECT_TRUE(gameprogram::Has(left.run.out, "] finished: Surrendered\n")) << left.run.out;
    EXPECT_TRUE(gameprogram::Has(left.run.out, "] lobby opens\n")) << left.run.out;
    EXPECT_FALSE(gameprogram::Has(left.run.out, "desktop: " + std::to_string(leftFrame + 600) + " frames"))
        << left.run.out;
}

}  // namespace
#endif
