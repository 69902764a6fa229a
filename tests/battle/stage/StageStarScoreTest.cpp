#include <gtest/gtest.h>

#include <string>

#include "battle/manager/BattleServices.h"
#include "battle/manager/GameFinishRules.h"
#include "battle/stage/GameStageLayouts.h"
#include "masterdata/MasterData.h"
#include "support/EngineTest.h"

// The bundled stages' star scores against what a battle can leave: the finish scores the resource left and
// holds a score to the start resource, 1000, the income over the stage time and the drops. Every star must
// be within that bound for a new player's battle on the stage's own clock, before a single drop.
namespace {

class StageStarScoreTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void TearDown() override {
        GameStageLayouts::ClearCache();
        EngineTest::TearDown();
    }
};

TEST_F(StageStarScoreTest, EveryStarOfABundledStageIsWithinWhatItsBattleCanLeave) {
    const MasterGamePlayerSetting& player = MasterData::GamePlayerSetting();
    // A new player: no technology, skin or rocket bonus on the start resource or the income.
    const float income = static_cast<float>(player.ResourceIncrease());
    int checked = 0;
    for (const MasterStage& stage : *MasterData::StageList()) {
        if (!MasterData::IsMainOrSub(stage.ContentsType()) || stage.IsTutorial()) continue;
        const std::string planet = stage.PlanetId().value_or("");
        const std::string name = planet + (stage.IsSpecial() ? " special " : " stage ") + std::to_string(stage.StageNumber());
        const auto layout = GameStageLayouts::Load(BattleServices::StagePrefabPath(planet, stage.StageNumber(), stage.IsSpecial()));
        // A stage without a layout has no battle to leave anything.
        if (layout == nullptr) continue;
        ++checked;
        const float start = static_cast<float>(stage.StartResource() + player.StartResource());
        const auto stars = GameFinishRules::StarThresholds(stage.StarScore());
        EXPECT_GE(stars[0], 1) << name << ": star score " << stage.StarScore();
        for (int star = 0; star < 3; ++star) {
            EXPECT_TRUE(GameFinishRules::IsRankingScoreAccepted(stars[star], start, income,
                                                                static_cast<float>(layout->settings.timeLimit), 0))
                << name << ": star " << star + 1 << " at " << stars[star] << " is beyond start " << start << " + 1000 + "
                << income << " x " << layout->settings.timeLimit << " s";
        }
        // Three stars leave room to build: at most the start resource and the income, without the bound's slack.
        EXPECT_LE(static_cast<float>(stars[2]), start + income * static_cast<float>(layout->settings.timeLimit)) << name;
    }
    EXPECT_GT(checked, 0);
}

} // namespace
