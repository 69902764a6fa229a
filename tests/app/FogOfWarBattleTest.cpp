/*
 * Steps a seeded deep expedition to its end and, on sampled frames, compares the fog tilemap with
 * the landscaper's viewer counts. It keeps the largest number of cells found without fog and adds
 * up the unseen cells that show anything but the full fog tile.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "BattleSession.h"
#include "HeadlessBattleTest.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameLandscaper.h"
#include "battle/stage/GameStage.h"
#include "platform/tilemap/Tilemap.h"

namespace {

class FogOfWarBattleTest : public testsupport::HeadlessBattleTest {};

} // namespace

// A deep expedition plays under its fog: the fog covers the generated stage, the player's viewers open
// it, and every cell the counts leave unseen stays fully covered.
TEST_F(FogOfWarBattleTest, TheFogCoversTheDeepExpeditionAndOpensWhereThePlayerSees) {
    HeadlessOptions options;
    options.contents = "operation";
    options.mode = "deepexpedition";
    options.operationLevel = 1;
    options.seed = 3;
    BattleSession session(options, false, out);
    ASSERT_FALSE(session.Start().has_value());
    bool covered = false;
    int mostOpen = 0;
    int unseenShown = 0;
    const long long budget = session.FrameBudget();
    for (long long frame = 0; frame < budget && !session.Finished(); ++frame) {
        session.Step(1.0f / 60.0f);
        const GameManager* manager = BattleSession::Manager();
        const auto* landscaper = manager != nullptr ? dynamic_cast<const GameLandscaper*>(manager->GameLandscaper()) : nullptr;
        const platform::Tilemap* fog = landscaper != nullptr ? landscaper->fogOfWar.Get() : nullptr;
        // Samples fall on frames 0, 60, 120 and so on, one second of steps apart.
        if (fog == nullptr || frame % 60 != 0) continue;
        covered = true;
        const GameStage* stage = landscaper->stage.Get();
        if (stage == nullptr) continue;
        int open = 0;
        stage->CellBounds().ForEachPosition([&](platform::Vector3Int cell) {
            if (cell.z != 0) return;
            // Counts are asked by grid point, which starts at 1, so cell (0, 0) reads the count of
            // point (1, 1).
            const bool seen = landscaper->FogOfWarCount({cell.x + 1, cell.y + 1}) > 0;
            if (!fog->HasTile(cell)) ++open;
            // Only a cell with a count of 0 is held to the full tile; a seen cell may show another
            // tile or none.
            if (!seen && fog->GetSharedTile(cell) != landscaper->tileFogFull) ++unseenShown;
        });
        mostOpen = std::max(mostOpen, open);
    }
    EXPECT_TRUE(session.Finished());
    EXPECT_TRUE(covered);
    EXPECT_GT(mostOpen, 0);
    EXPECT_EQ(unseenShown, 0);
}
