#include "PageFixture.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <variant>

#include "EntityMarks.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameHpBar.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/interface/GameMissionPanel.h"
#include "battle/manager/GameManager.h"
#include "foundation/UITransitionComponent.h"
#include "platform/draw/DrawCollector.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Screen.h"

#ifdef GAME_DESKTOP_BACKEND
#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "platform/sdl/Desktop.h"
#include "BattleShot.h"
#include "support/TestWindow.h"
#include "support/VirtualDisplay.h"
#endif

namespace {

constexpr const char* kPlayerFill = "Sprite/Ingame/HpBar/ingame_hp_bar_fill_player";
constexpr const char* kBuildFill = "Sprite/Ingame/TimeGauge/ingame_time_gauge_fill_build";

// The bars and gauges of the window's battle as the null back end lists them. The page keeps its own
// panels: the recording ones hear the hooks without acting on them, so the banners they never hide and
// the numbers they never fill would stand in the window's shots.
class HpBarBattleTest : public PageBattleTest {
protected:
    void RegisterPanels() override { GameInterfaceClasses::Register(); }
    GamePlayer* Player() const { return dynamic_cast<GamePlayer*>(manager->Player.Get()); }
    // A free buildable tile right of the landing, clear of the HUD at the screen's top and bottom and of the
    // stage picture at its centre.
    OrvAsset::Point FreeTile() const {
        const OrvAsset::Point land = LandingTile();
        for (int dy = 4; dy >= -4; --dy) {
            for (int dx = 3; dx <= 8; ++dx) {
                const OrvAsset::Point point{land.x + dx, land.y + dy};
                const platform::Vector2 screen = ScreenOf(point);
                const bool clear = screen.x > 250.0f && screen.x < platform::Screen::Width() - 300.0f &&
                                   screen.y > 200.0f && screen.y < platform::Screen::Height() - 250.0f &&
                                   (std::abs(screen.x - platform::Screen::Width() * 0.5f) > 100.0f ||
                                    std::abs(screen.y - platform::Screen::Height() * 0.5f) > 120.0f);
                if (clear && manager->CanBuildAt(point) && !manager->IsBuildBlocked(point) &&
                    manager->FindBuilding(point, false) == nullptr) {
                    return point;
                }
            }
        }
        return OrvAsset::Point::max;
    }
    // The sprites of that picture drawn this frame for the object's template.
    static int Drawn(const platform::DrawList& list, const std::string& sprite, const std::string& owner = "") {
        int count = 0;
        for (const platform::WorldDraw& draw : list.world) {
            const auto* shown = std::get_if<platform::SpriteDraw>(&draw);
            if (shown != nullptr && shown->sprite == sprite && (owner.empty() || shown->owner == owner)) ++count;
        }
        return count;
    }
};

} // namespace

// A building under construction shows its build gauge; once standing and hit, its bar is drawn over its
// picture (which still gets its mark) and hides two seconds after the last change.
TEST_F(HpBarBattleTest, ABuildGaugeThenADamagedBuildingsBarThatHidesAfterItsTime) {
    ASSERT_TRUE(StartBattle()) << Printed();
    ASSERT_TRUE(LandByTap()) << Printed();
    GamePlayer* player = Player();
    ASSERT_NE(player, nullptr);
    const OrvAsset::Point tile = FreeTile();
    ASSERT_NE(tile, OrvAsset::Point::max);
    player->Resource = 100000.0f;
    int price = 0;
    GameBuilding* building = player->Build(0, tile, price);
    ASSERT_NE(building, nullptr);
    const std::string name = building->GetGameObject().Name();
    auto* bar = dynamic_cast<GameHpBar*>(building->hpBar.Get());
    ASSERT_NE(bar, nullptr) << "the template's bar is the building's";

    bool gaugeSeen = false;
    for (int frame = 0; frame < 1800 && !building->IsBuildCompleted(); ++frame) {
        Frame();
        gaugeSeen = gaugeSeen || (building->buildTimeGauge && Drawn(platform::DrawCollector::Collect(), kBuildFill) == 1);
    }
    ASSERT_TRUE(building->IsBuildCompleted()) << Printed();
    EXPECT_TRUE(gaugeSeen) << "the construction showed its gauge";
    Frames(150);
    EXPECT_EQ(Drawn(platform::DrawCollector::Collect(), kBuildFill), 0) << "the gauge went back with the build";
    ASSERT_FALSE(bar->IsShown()) << "a full bar is gone two seconds after the build's last change";

    building->ModifyHp(-std::min(5, building->Hp() - 1), false);
    Frame();
    platform::DrawList list = platform::DrawCollector::Collect();
    EXPECT_EQ(Drawn(list, kPlayerFill, name), 1);
    EXPECT_NEAR(bar->HpFill().DrawnWidth(), bar->spriteFillWidth * building->HpRatio(), 1e-4f);
    AddEntityMarks(*manager, list);
    bool marked = false;
    for (const platform::WorldDraw& draw : list.world) {
        const auto* mark = std::get_if<platform::SpriteDraw>(&draw);
        marked = marked || (mark != nullptr && mark->sprite.empty() && mark->object == name);
    }
    EXPECT_TRUE(marked) << "the bar does not take the place of the building's picture";

    // Each step of the repair is a change: the bar stays up until two seconds after the last one.
    for (int frame = 0; frame < 600 && building->Hp() < building->HpMax(); ++frame) {
        Frame();
        ASSERT_TRUE(bar->IsShown()) << "repairing, frame " << frame;
    }
    ASSERT_EQ(building->Hp(), building->HpMax()) << "the building repairs itself";
    Frames(110);
    EXPECT_EQ(Drawn(platform::DrawCollector::Collect(), kPlayerFill, name), 1);
    Frames(20);
    EXPECT_EQ(Drawn(platform::DrawCollector::Collect(), kPlayerFill, name), 0) << Printed();
}

#ifdef GAME_DESKTOP_BACKEND
namespace {

// The pixels of a saved screenshot near a colour (the fills' light top band blends into it when the bar is
// drawn a few pixels high), in the box of 100 by 100 pixels around
// a screen point (y up, as the camera gives it).
int PixelsNear(const std::string& path, platform::Vector2 around, int r, int g, int b) {
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) return -1;
    SDL_Surface* picture = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (picture == nullptr) return -1;
    int count = 0;
    const int cx = static_cast<int>(around.x);
    const int cy = picture->h - static_cast<int>(around.y);
    for (int y = std::max(cy - 50, 0); y < std::min(cy + 50, picture->h); ++y) {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(picture->pixels) + y * picture->pitch);
        for (int x = std::max(cx - 50, 0); x < std::min(cx + 50, picture->w); ++x) {
            const uint32_t p = row[x];
            count += std::abs(int(p >> 16 & 0xFF) - r) < 28 && std::abs(int(p >> 8 & 0xFF) - g) < 28 &&
                     std::abs(int(p & 0xFF) - b) < 28;
        }
    }
    SDL_FreeSurface(picture);
    return count;
}

// A banner of the mission panel on the screen (a missing one counts as shown: the shots would not say).
bool BannerUp(const platform::Ref<OrvAsset::UITransitionComponent>& banner) {
    const OrvAsset::UITransitionComponent* shown = banner.Get();
    return shown == nullptr ||
           (shown->IsShown() && !shown->IsHiding() && shown->GetGameObject().ActiveInHierarchy());
}

} // namespace

// The same in a window (a private X server): the construction's gauge, then the hit building's bar, are
// drawn from their pictures; the shots stay in the build tree for a person to look at.
TEST_F(HpBarBattleTest, TheWindowDrawsTheGaugeAndTheBar) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    ASSERT_TRUE(StartBattle()) << Printed();
    std::string reason;
    std::unique_ptr<platform::sdl::Desktop> desktop = testsupport::OpenTestWindow(reason);
    ASSERT_TRUE(desktop) << reason;
    ASSERT_TRUE(LandByTap()) << Printed();
    GamePlayer* player = Player();
    const OrvAsset::Point tile = FreeTile();
    ASSERT_TRUE(player != nullptr && tile != OrvAsset::Point::max);
    player->Resource = 100000.0f;
    int price = 0;
    GameBuilding* building = player->Build(0, tile, price);
    ASSERT_NE(building, nullptr);
    const auto shoot = [&](const char* name) { return ShootBattle(*battle, *desktop, name); };
    for (int frame = 0; frame < 1800 && !(building->buildTimeGauge && building->BuildRatio > 0.3f); ++frame) Frame();
    ASSERT_TRUE(building->buildTimeGauge) << "building";
    // Mid-battle, with the time still running, no mission banner covers the map.
    const auto* mission = dynamic_cast<const GameMissionPanel*>(page->missionPanel.Get());
    ASSERT_NE(mission, nullptr);
    EXPECT_FALSE(BannerUp(mission->timeOverPanel)) << "time over";
    EXPECT_FALSE(BannerUp(mission->completePanel)) << "mission complete";
    EXPECT_FALSE(BannerUp(mission->descriptionPanel)) << "the stage's description";
    const platform::Vector2 at = ScreenOf(tile);
    EXPECT_GT(PixelsNear(shoot("hp_bars_construction.png"), at, 0x4F, 0xA8, 0xFF), 20) << "the build gauge's blue";
    for (int frame = 0; frame < 1800 && !building->IsBuildCompleted(); ++frame) Frame();
    Frames(150);
    EXPECT_EQ(PixelsNear(shoot("hp_bars_built.png"), at, 0x4C, 0xE3, 0x6B), 0) << "no bar at full health";
    building->ModifyHp(-std::min(5, building->Hp() - 1), false);
    Frame();
    EXPECT_GT(PixelsNear(shoot("hp_bars_damaged.png"), at, 0x4C, 0xE3, 0x6B), 10) << "the hit building's green fill";
    for (int frame = 0; frame < 600 && building->Hp() < building->HpMax(); ++frame) Frame();
    Frames(130);
    EXPECT_EQ(PixelsNear(shoot("hp_bars_hidden.png"), at, 0x4C, 0xE3, 0x6B), 0) << "gone after its time";
}
#endif
