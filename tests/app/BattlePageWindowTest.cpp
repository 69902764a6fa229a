// A person plays the window's battle with the mouse and the keyboard: a landing tile and the land button,
// Esc for the option popup, surrender, and the result. The moves are rehearsed first in this process on the
// null back end, where the tile and the buttons can be found; the rehearsal writes them down as the window's
// input script, and the window then plays that script through SDL's own events.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "BattleSession.h"
#include "GameProgram.h"
#include "LiveBattle.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "popups/GameOptionPopup.h"
#include "popups/GameResultPopup.h"
#include "shell/Main.h"
#include "shell/pages/Common2Popup.h"
#include "shell/ui/GlobalUIManager.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
// Frames to wait after a thing is seen ready, so the window, a frame or two apart, is ready too.
constexpr int kSlack = 20;

class BattlePageWindowTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        platform::Input::Reset();
        platform::Screen::SetResolution(kWidth, kHeight);
        out = std::tmpfile();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override {
        std::fclose(out);
        platform::Input::Reset();
        EngineTest::TearDown();
        Main::ResetForTests();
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
    static platform::Vector2 CentreOf(const platform::Component& part) {
        const auto* rect = part.GetGameObject().GetComponent<platform::RectTransform>();
        if (rect == nullptr) return {};
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }

    std::FILE* out = nullptr;
    int frame = 0;
    std::string script;
};

TEST_F(BattlePageWindowTest, APlayerLandsPausesSurrendersAndSeesTheResult) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();

    // The rehearsal.
    int resultFrame = 0;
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
        ASSERT_TRUE(StepUntil(battle, [&] { return manager->IsLand; })) << "the land button did not land";

        Escape(battle);
        GlobalUIManager* stack = GlobalUIManager::Instance();
        GameOptionPopup* option = nullptr;
        ASSERT_TRUE(StepUntil(battle, [&] {
            option = stack->GetOpenedPopup<GameOptionPopup>();
            return option != nullptr && option->buttonExit.Get() != nullptr && manager->IsPaused;
        })) << "Esc did not open the option popup";
        Click(battle, CentreOf(*option->buttonExit.Get()));
        Common2Popup* question = nullptr;
        ASSERT_TRUE(StepUntil(battle, [&] {
            question = stack->GetOpenedPopup<Common2Popup>();
            return question != nullptr && question->buttonConfirm.Get() != nullptr;
        })) << "surrender asked nothing";
        Click(battle, CentreOf(*question->buttonConfirm.Get()));
        ASSERT_TRUE(StepUntil(battle, [&] { return stack->GetOpenedPopup<GameResultPopup>() != nullptr; }, 1800))
            << "no result after surrendering";
        EXPECT_TRUE(manager->IsFinished);
        resultFrame = frame;
        battle.RequestClose();
    }

    // The window, on the same seed, plays the rehearsed script.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string id = std::to_string(getpid());
    const std::string scriptFile = (folder / ("battle-page-" + id + ".txt")).string();
    std::ofstream(scriptFile) << script;
    const std::string shot = (folder / ("battle-page-" + id + ".png")).string();
    const gameprogram::WindowRun window = gameprogram::RunWindow(
        "--seed 5 --fixed-step --frames " + std::to_string(resultFrame) + " --window 1280x720 --input-script " +
            gameprogram::Quoted(scriptFile),
        shot);
    std::filesystem::remove(scriptFile);
    ASSERT_TRUE(window.saved) << window.run.out << window.run.err << window.loadError << "\nscript:\n" << script;
#ifdef GAME_SCREENSHOT_DIR
    std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
    std::filesystem::copy_file(shot, std::filesystem::path(GAME_SCREENSHOT_DIR) / "battle_page_result.png",
                               std::filesystem::copy_options::overwrite_existing);
#endif
    std::filesystem::remove(shot);
    EXPECT_EQ(window.run.code, 0) << window.run.err;
    // The window's player landed where the rehearsal did and surrendered.
    EXPECT_TRUE(gameprogram::Has(window.run.out, "land")) << window.run.out;
    EXPECT_TRUE(gameprogram::Has(window.run.out, "Surrendered")) << window.run.out;
}

}  // namespace
#endif
