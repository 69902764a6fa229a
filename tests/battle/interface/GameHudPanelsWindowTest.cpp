/*
 * Plays battles with a test window open, saves screenshots and counts the pixels of the HUD frame
 * colour inside fixed screen boxes to tell whether a panel was drawn there. Everything below the
 * include is compiled only with the desktop backend. Each test first makes sure of the virtual
 * display, then starts the battle, opens the window and lands. Frames have to run between a change
 * and its shot, so that the panels can catch up. The boxes are absolute pixel positions and must
 * move along when the layout does.
 */
#include "PageFixture.h"

#ifdef GAME_DESKTOP_BACKEND
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GameSpecialProductComponent.h"
#include "battle/interface/GameSpecialProductPanel.h"
#include "battle/interface/GameStageRewardPanel.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameResultData.h"
#include "platform/draw/DrawCollector.h"
#include "platform/sdl/Desktop.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserConfig.h"
#include "popups/GameResultPopup.h"
#include "shell/ui/GlobalUIManager.h"
#include "BattleShot.h"
#include "support/TestWindow.h"
#include "support/VirtualDisplay.h"

namespace {

// The HUD as the window draws it, over the landed battle and on the result screen; the shots stay in the
// build tree for a person to look at.
class HudPanelsWindowTest : public PageBattleTest {
protected:
    // The pixel checks need panels that really draw, so the interface classes are registered here
    // without calling the base version.
    void RegisterPanels() override { GameInterfaceClasses::Register(); }

    // The pixels of a screen box (from the top left) in the HUD frames' blue, which the map has none of.
    static int FramePixels(const std::string& path, int x0, int y0, int x1, int y1) {
        // A picture that cannot be read or converted counts as -1, which fails every threshold in
        // the tests, since these are all positive.
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded == nullptr) return -1;
        // One fixed format makes each pixel a 32-bit value with red in bits 16 to 23, green in 8
        // to 15 and blue in 0 to 7, whatever the file holds. The result is a separate surface, so
        // the loaded one can be freed before the null check.
        SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(loaded);
        if (picture == nullptr) return -1;
        int frame = 0;
        // The right and bottom edges are exclusive and cut to the picture; the left and top ones
        // are not checked and must not be negative.
        for (int y = y0; y < y1 && y < picture->h; ++y) {
            // The pitch is the row length in bytes and may include padding, so the row is found by
            // byte offset before the cast to pixels.
            const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
            for (int x = x0; x < x1 && x < picture->w; ++x) {
                const uint32_t p = row[x];
                // The comparison adds 1 or 0. Red 80, green 160, blue 240 counts; the same with
                // red 120 does not, as the limits themselves are excluded.
                frame += int(p >> 16 & 0xFF) < 120 && int(p >> 8 & 0xFF) > 120 && int(p & 0xFF) > 200;
            }
        }
        SDL_FreeSurface(picture);
        return frame;
    }
};

TEST_F(HudPanelsWindowTest, TheWindowDrawsThePanelsAndTheResultsStageRewards) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    // Loading first and changing one field keeps the other preferences. It is saved before
    // StartBattle, so the battle begins with the statistics switched on.
    UserConfig::Data preferences = UserConfig::Load();
    preferences.gameStatisticsUI = true;
    UserConfig::Save(preferences);
    ASSERT_TRUE(StartBattle()) << Printed();
    std::string reason;
    std::unique_ptr<platform::sdl::Desktop> desktop = testsupport::OpenTestWindow(reason);
    ASSERT_TRUE(desktop) << reason;
    ASSERT_TRUE(LandByTap()) << Printed();
    GamePlayer* player = page->Player();
    ASSERT_NE(player, nullptr);
    // Something for the panels to show: hits, products, a selected lander.
    manager->GetStatisticData(GameActorType::Weapon, "wp_core_cannon").totalHit = 420;
    manager->GetStatisticData(GameActorType::Building, "bd_basic_cannon").totalHit = 180;
    if (auto* products = dynamic_cast<GameSpecialProductPanel*>(page->specialProductPanel.Get())) {
        for (GameSpecialProductComponent* button : products->Components()) {
            // A button without a product has no Info to count on.
            if (button->Info != nullptr) button->Info->count = 2;
        }
    }
    Frames(150);
    // The selection is set directly on the page instead of by a tap; flag and entity go together,
    // and the frames after it let the status panel appear.
    page->IsSelected = true;
    page->SelectedEntity = player->CoreEntity();
    Frames(40);

    const auto shoot = [&](const char* name) { return ShootBattle(*battle, *desktop, name); };
    const std::string landed = shoot("hud_panels_landed.png");
    // The box holds 300 x 280 = 84000 pixels, so 400 asks for under half a percent: enough to show
    // that a frame is there, without fixing its exact look.
    EXPECT_GT(FramePixels(landed, 964, 200, 1264, 480), 400) << "the status panel on the right";
    EXPECT_GT(FramePixels(landed, 850, 10, 1172, 104), 200) << "the stage information at the top right";

    // The result screen of a standard stage carries the stage reward panel.
    GameResultData data;
    // Both records share the difficulty, so only the score changes, from 100 to 400.
    data.prevRewardInfo.df = MasterDifficultyType::Normal;
    data.prevRewardInfo.sc = 100;
    data.curRewardInfo.df = MasterDifficultyType::Normal;
    data.curRewardInfo.sc = 400;
    GameResultPopup* result = nullptr;
    // The popup may arrive in a later frame, and may be null. The callback writes to locals of
    // this test, which therefore have to outlive the wait below.
    GlobalUIManager::Instance()->OpenPopup<GameResultPopup>([&](GameResultPopup* popup) {
        result = popup;
        if (popup != nullptr) popup->Set(GameResultType::Succeeded, *manager, data);
    });
    // Waits until the rewards have finished, but for 300 frames at most, so a popup that never
    // comes ends in a failed check and not in an endless loop.
    for (int frame = 0; frame < 300 && !(result != nullptr && result->stageRewardPanel && result->stageRewardPanel->IsDone());
         ++frame) {
        Frame();
    }
    ASSERT_TRUE(result != nullptr && result->stageRewardPanel) << "the result popup and its reward panel";
    EXPECT_TRUE(result->stageRewardPanel->IsDone());
    const std::string rewards = shoot("hud_panels_result.png");
    EXPECT_GT(FramePixels(rewards, 870, 150, 1260, 570), 400) << "the reward panel right of the result";
}

// An expedition chain's second stage: before landing its pre-information card with the carried
// resource, after landing the rewards collected on the way.
TEST_F(HudPanelsWindowTest, AnExpeditionShowsItsStageCardAndItsRewardsOnTheWay) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    HeadlessOptions options;
    // The index counts from zero, so 1 is the second stage of the chain.
    options.contents = "expedition";
    options.gameIndex = 1;
    options.resource = 120;
    ASSERT_TRUE(StartBattle(options)) << Printed();
    std::string reason;
    std::unique_ptr<platform::sdl::Desktop> desktop = testsupport::OpenTestWindow(reason);
    ASSERT_TRUE(desktop) << reason;
    const auto shoot = [&](const char* name) { return ShootBattle(*battle, *desktop, name); };
    Frames(60);
    ASSERT_NE(page->preInformationPanel.Get(), nullptr);
    EXPECT_TRUE(page->preInformationPanel->IsShown());
    // This shot has to come before the landing, which hides the card.
    const std::string before = shoot("hud_panels_expedition_card.png");
    EXPECT_GT(FramePixels(before, 410, 370, 870, 600), 300) << "the stage card below the middle";
    ASSERT_TRUE(LandByTap()) << Printed();
    EXPECT_FALSE(page->preInformationPanel->IsShown()) << "gone with the landing";
    if (GamePlayer* player = page->Player()) {
        // Two kinds of reward, added after landing, give the panel something to list; the frames
        // that follow give it time to show.
        player->AddBonusReward(ElementInfo(MasterElementType::Gold, 40));
        player->AddBonusReward(ElementInfo(MasterElementType::Parts, 3));
    }
    Frames(120);
    EXPECT_TRUE(page->bonusRewardPanel->IsShown());
    const std::string landed = shoot("hud_panels_expedition.png");
    EXPECT_GT(FramePixels(landed, 850, 150, 1172, 220), 100) << "the rewards under the stage information";
}

} // namespace
#endif
