#include "PageFixture.h"

#include <string>
#include <variant>

#include "battle/interface/GameInterfaceClasses.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManager.h"
#include "platform/draw/DrawCollector.h"
#include "platform/scene/GameObject.h"

#ifdef GAME_DESKTOP_BACKEND
#include <filesystem>
#include <memory>

#include "platform/sdl/Desktop.h"
#include "BattleShot.h"
#include "support/TestWindow.h"
#include "support/VirtualDisplay.h"
#endif

namespace {

class WorldObjectsWindowTest : public PageBattleTest {
protected:
    void RegisterPanels() override { GameInterfaceClasses::Register(); }

    // The bundled trap stage: n01's special stage 2 holds a laser trap and a chain trap by its roads.
    bool StartTrapBattle() {
        HeadlessOptions options;
        options.planet = "n01";
        options.stage = 2;
        options.special = true;
        options.seed = 5;
        return StartBattle(options);
    }
    // Signals every trap of the id that has a monster within the reach (a use spent on nothing waits for
    // its recharge).
    int Signal(const std::string& id, float reach) {
        int signalled = 0;
        GameManager::RefList<IGameMagic> magics;
        for (const auto& ref : manager->FindAllMagics(magics)) {
            auto* magic = dynamic_cast<GameMagic*>(ref.Get());
            if (magic == nullptr || magic->idTag != id) continue;
            GameManager::EntityList near;
            manager->FindTargets(magic->position, reach, GameEntity::TeamType::Monster, near);
            if (near.empty()) continue;
            magic->OnSignal();
            magic->OnAfterSignal();
            ++signalled;
        }
        return signalled;
    }
    // Lands on (-2, 2) of the stage's landing points, so that the west portal's road passes the chain trap.
    bool LandNearTheTraps() {
        const OrvAsset::Point point{-2, 2};
        Tap(point);
        if (page->LandPoint != point) return false;
        Frames(30);
        Tap(point);
        for (int frame = 0; frame < 600 && !manager->IsLand; ++frame) Frame();
        return manager->IsLand;
    }
    // Lines drawn this frame whose object has that name, with a visible width.
    static int LinesNamed(const platform::DrawList& list, const std::string& name) {
        int count = 0;
        for (const platform::WorldDraw& draw : list.world) {
            const auto* line = std::get_if<platform::LineDraw>(&draw);
            if (line != nullptr && line->object == name && line->points.size() >= 2 && line->startWidth > 0.0f) ++count;
        }
        return count;
    }
};

} // namespace

// Landed on the trap stage, the portals draw the monsters' routes; signalled, the laser trap's two beams
// and the chain trap's links are drawn on the map.
TEST_F(WorldObjectsWindowTest, ATrapBattleDrawsItsLasersChainsAndThePathLines) {
    ASSERT_TRUE(StartTrapBattle()) << Printed();
    ASSERT_TRUE(LandNearTheTraps()) << Printed();
    int chains = 0;
    int lasers = 0;
    int paths = 0;
    for (int frame = 0; frame < 7200 && (chains == 0 || lasers == 0 || paths == 0); ++frame) {
        // The traps are signalled once monsters come near (the laser reaches across the map).
        if (frame % 30 == 0) {
            Signal("mg_trap_laser", 30.0f);
            Signal("mg_trap_chain", 2.0f);
        }
        Frame();
        const platform::DrawList list = platform::DrawCollector::Collect();
        lasers = std::max(lasers, LinesNamed(list, "Core"));
        chains = std::max(chains, LinesNamed(list, "Links"));
        paths = std::max(paths, LinesNamed(list, "Line"));
    }
    EXPECT_EQ(lasers, 2) << "both beams of the laser trap";
    EXPECT_GT(chains, 0) << "the chain trap bound a monster";
    EXPECT_GT(paths, 0) << "a portal's route";
}

#ifdef GAME_DESKTOP_BACKEND
// The same in a window (a private X server); the shot stays in the build tree for a person to look at.
TEST_F(WorldObjectsWindowTest, TheWindowShowsTheTrapsLinesAndTheRoutes) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    ASSERT_TRUE(StartTrapBattle()) << Printed();
    std::string reason;
    std::unique_ptr<platform::sdl::Desktop> desktop = testsupport::OpenTestWindow(reason);
    ASSERT_TRUE(desktop) << reason;
    ASSERT_TRUE(LandNearTheTraps()) << Printed();
    bool shown = false;
    for (int frame = 0; frame < 7200 && !shown; ++frame) {
        if (frame % 30 == 0) {
            Signal("mg_trap_laser", 30.0f);
            Signal("mg_trap_chain", 2.0f);
        }
        Frame();
        const platform::DrawList list = platform::DrawCollector::Collect();
        shown = LinesNamed(list, "Core") == 2 && LinesNamed(list, "Links") > 0 && LinesNamed(list, "Line") > 0;
    }
    ASSERT_TRUE(shown) << Printed();
    // The beams at their full width.
    Frames(12);
    ShootBattle(*battle, *desktop, "world_objects_trap_battle.png");
}
#endif
