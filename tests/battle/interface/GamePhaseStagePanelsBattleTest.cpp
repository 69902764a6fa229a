/*
 * Plays a spaceship stage through the battle page and follows the charge from end to end. The
 * stage panel gathers charge, the management ring reads it as a ratio and sends the signal, and a
 * full charge becomes one artifact magic at the player's core. Landed has to succeed before a
 * panel is asked for, because the page makes the panel for the stage it started.
 */
#include "PageFixture.h"

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/entities/IGameMagic.h"
#include "battle/interface/GameManagementPanel.h"
#include "battle/interface/GameSpaceshipStagePanel.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"

namespace {

// A bundled spaceship stage played through the page: the page makes the panel from its asset.
class PhasePanelBattleTest : public PageBattleTest {
protected:
    bool Landed(const char* planet, int stage) {
        HeadlessOptions options;
        options.planet = planet;
        options.stage = stage;
        if (!StartBattle(options) || !LandByTap()) return false;
        Frames(60);
        return manager->IsLive;
    }
    // Null when the page's stage panel is of another class, so callers check the result before
    // use.
    template <class T> T* Panel() const { return dynamic_cast<T*>(page->stagePanel.Get()); }
};

TEST_F(PhasePanelBattleTest, AFullChargeFiresTheArtifactAtTheCoreAndStartsAgain) {
    ASSERT_TRUE(Landed("n03", 1)) << Printed();
    auto* panel = Panel<GameSpaceshipStagePanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_GT(panel->charge, 0.0f) << "charging since the landing";
    GameManager::RefList<IGameMagic> magics;
    // Takes magics as its result list, so reading magics[0] further down relies on the latest call
    // having found one.
    const auto fired = [&] { return manager->FindMagics(GameSpaceshipStagePanel::ARTIFACT_MAGIC_ID, magics).size(); };
    ASSERT_EQ(fired(), 0u);

    // The management ring reads and spends the charge through the signal the panel gave it.
    auto* ring = dynamic_cast<GameManagementPanel*>(manager->UIManager()->managementPanel.Get());
    ASSERT_TRUE(ring != nullptr && ring->landmarkProgressFunc && ring->onLandmarkSignal);
    const float before = panel->charge;
    EXPECT_FLOAT_EQ(ring->landmarkProgressFunc(), before / panel->chargeTime.FloatValue());
    // The charge is still partial here, so the signal must neither fire the artifact nor cost any
    // charge.
    ring->onLandmarkSignal();
    EXPECT_EQ(fired(), 0u);
    EXPECT_FLOAT_EQ(panel->charge, before);

    // Reaching chargeTime exactly is enough to be full; it need not be exceeded.
    panel->charge = panel->chargeTime.FloatValue();
    ring->onLandmarkSignal();
    EXPECT_FLOAT_EQ(panel->charge, 0.0f);
    ASSERT_EQ(fired(), 1u);
    const IGameMagic* artifact = magics[0].Get();
    ASSERT_NE(artifact, nullptr);
    EXPECT_EQ(artifact->Team, GameEntity::TeamType::Player);
    const GameBuilding* core = page->Player()->CoreEntity();
    ASSERT_NE(core, nullptr);
    EXPECT_EQ(artifact->GetTransform().Position(), core->GetTransform().Position());
}

} // namespace
