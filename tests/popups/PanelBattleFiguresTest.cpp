#include "battle/manager/BattleFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "battle/entities/GameUnit.h"
#include "lobby/panels/StatusEntityPanel.h"
#include "masterdata/MasterData.h"

namespace {

// The information panel's figures of a monster on a difficulty against the monster the battle makes
// on that difficulty, with its shield: a player reads in the lobby what the field holds.
class PanelBattleFiguresTest : public BattleTest {};

TEST_F(PanelBattleFiguresTest, AMonstersPanelFiguresMatchTheBattlesMonster) {
    GameManager* manager = LaunchBattle(StageSetting("n01", 2));
    ASSERT_NE(manager, nullptr);
    const struct {
        const char* id;
        MasterDifficultyType difficulty;
    } cases[] = {{"mo_crawler", MasterDifficultyType::Normal}, {"mo_crawler", MasterDifficultyType::Hard},
                 {"mo_brute", MasterDifficultyType::Easy},     {"mo_brute", MasterDifficultyType::Hard},
                 {"mo_bomber", MasterDifficultyType::Easy},    {"mo_sandworm", MasterDifficultyType::Hard}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.id) + " difficulty " + std::to_string(static_cast<int>(c.difficulty)));
        const MasterMonster master = MasterData::GetMonster(std::string(c.id));
        ASSERT_NE(master.ByteBuffer(), nullptr);
        manager->Difficulty = c.difficulty;
        GameUnit* unit = manager->CreateUnit(master, true, {0.0f, 0.0f, 0.0f}, true);
        ASSERT_NE(unit, nullptr);
        // The panel shows a calm monster: the anger roll is undone.
        unit->SetRage(false);
        unit->SetAngry(false);
        const StatusEntityPanel::MonsterValues shown = StatusEntityPanel::AdjustedMonster(master, c.difficulty);
        EXPECT_EQ(shown.hp, unit->HpMax());
        EXPECT_EQ(std::max(shown.def, 0), unit->Def()) << "the defence row shows no less than 0";
        EXPECT_EQ(shown.shield, unit->ShieldMax());
        EXPECT_EQ(shown.att, unit->Att());
        EXPECT_EQ(shown.delay, unit->Delay());
        EXPECT_EQ(shown.move, unit->Move());
        unit->Deactivate();
    }
}

}  // namespace
