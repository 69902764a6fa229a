#ifdef POPUPS_WINDOW_TESTS

#include "battle/manager/BattleFixture.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <set>
#include <string>

#include "platform/draw/DrawCollector.h"
#include "platform/scene/Templates.h"
#include "platform/sdl/Desktop.h"
#include "popups/BattlePopups.h"
#include "popups/GameOptionPopup.h"
#include "popups/GameResultPopup.h"
#include "shell/ShellClasses.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"
#include "support/TestWindow.h"
#include "support/VirtualDisplay.h"

namespace {

// The popups over a battle in a 1280 x 720 window, in English.
class PopupWindowTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        auto& display = testsupport::VirtualDisplay::Shared();
        ASSERT_TRUE(display.Ready()) << display.Error();
        std::string reason;
        desktop = testsupport::OpenTestWindow(reason);
        ASSERT_TRUE(desktop) << reason;
        UiLayouts::Install();
        ShellClasses::Register();
        RegisterPopupClasses();
        Localization::SetLanguage(LanguageType::English);
        manager = LaunchBattle(StageSetting("n01", 2));
        ASSERT_NE(manager, nullptr);
        ui = GlobalUIManager::Instance();
    }
    void TearDown() override {
        desktop.reset();
        Localization::ResetForTests();
        platform::Templates::Clear();
        BattleTest::TearDown();
    }

    // Draws the frame, saves it and counts the colours of a coarse grid of its pixels.
    int Shoot(const std::string& name) {
        desktop->Draw(platform::DrawCollector::Collect());
        const std::string path = std::string(POPUP_SCREENSHOTS) + "/" + name + ".png";
        std::string error;
        EXPECT_TRUE(desktop->SaveScreenshot(path, &error)) << error;
        SDL_Surface* shot = IMG_Load(path.c_str());
        if (shot == nullptr) return 0;
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(shot, SDL_PIXELFORMAT_RGBA32, 0);
        SDL_FreeSurface(shot);
        std::set<Uint32> colours;
        for (int y = 0; y < rgba->h; y += 8) {
            for (int x = 0; x < rgba->w; x += 8) {
                colours.insert(static_cast<const Uint32*>(rgba->pixels)[y * (rgba->pitch / 4) + x]);
            }
        }
        SDL_FreeSurface(rgba);
        return static_cast<int>(colours.size());
    }

    std::unique_ptr<platform::sdl::Desktop> desktop;
    GameManager* manager = nullptr;
    GlobalUIManager* ui = nullptr;
};

TEST_F(PopupWindowTest, TheOptionPopupDrawsItsPanelAndButtons) {
    manager->IsLand = true;
    ui->OpenPopup(UIClass::Named(GameOptionPopup::kClassName));
    Step(60);
    ASSERT_NE(ui->GetOpenedPopup<GameOptionPopup>(), nullptr);
    EXPECT_GT(Shoot("GameOptionPopup"), 8);
}

TEST_F(PopupWindowTest, TheResultPopupDrawsTheResult) {
    GameResultData data;
    data.rewards = {ElementInfo(MasterElementType::Exp, 60), ElementInfo(MasterElementType::Gold, 100),
                    ElementInfo(MasterElementType::Parts, 18), ElementInfo(MasterElementType::Core, 4)};
    data.curScore.sc = 400;
    data.curRewardInfo.sc = 400;
    InterfaceResultPopups().OpenResult(GameResultType::Succeeded, *manager, data, {}, {});
    Step(60);
    ASSERT_NE(ui->GetOpenedPopup<GameResultPopup>(), nullptr);
    EXPECT_GT(Shoot("GameResultPopup"), 8);
}

}  // namespace

#endif
