/*
 * Tests a field whose radius grows and turns the plain walls it reaches into barriers of the
 * monster team. The walls are gathered when the field is created, so each test places them first.
 * A converted wall leaves the battle and a barrier magic stands in its place; when that barrier
 * dies, the stage is asked to build the wall again. Results are read from the validity of the
 * walls, the barriers found by id, the stage's list of built walls and the sounds played.
 */
#include "battle/magics/FieldMagicFixture.h"

#include <algorithm>

#include "battle/magics/MysticFieldMagic.h"
#include "battle/magics/TurretMagics.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

// Registers the barrier before the field that names it in mg.
class MysticFieldMagicTest : public FieldMagicTest {
protected:
    void SetUp() override {
        FieldMagicTest::SetUp();
        RegisterMagic("mg_barrier_test", {{"class", "TurretMagic"}, {"radius", 0.5}, {"canBeTarget", true}, {"team", 2},
                                          {"hp", P("mg_mystic_barrier_hp")}});
        // The radius grows from 0 to 4 over 2 s.
        RegisterMagic("mg_mystic_test", {{"class", "GameFieldMagic_MysticField"}, {"isFormless", true},
                                         {"mg", "mg_barrier_test"}, {"sfx", "sfx_mystic"},
                                         {"curve", {{"from", 0.0}, {"to", 4.0}, {"duration", 2.0}}}});
    }
    // A neutral wall of the normal type. With an extra type other than None it is one the field
    // has to leave alone.
    GameBuilding* Wall(platform::Vector2 at, MasterWallExtraType extra = MasterWallExtraType::None) {
        GameBuilding* wall = Building(Team::None, at);
        wall->neutralBuildingType = MasterNeutralBuildingType::NormalWall;
        wall->wallExtraType = extra;
        return wall;
    }
    GameFieldMagic_MysticField* Field() {
        return Create<GameFieldMagic_MysticField>("mg_mystic_test", Team::None, {0.0f, 0.0f});
    }
    // Looks the barriers up by template id at each call, so the list reflects the battle at that
    // moment and should not be kept across a step.
    std::vector<TurretMagic*> Barriers() const {
        std::vector<TurretMagic*> found;
        GameManager::RefList<IGameMagic> list;
        for (const auto& magic : manager->FindMagics("mg_barrier_test", list)) {
            if (auto* turret = dynamic_cast<TurretMagic*>(magic.Get())) found.push_back(turret);
        }
        return found;
    }
    long Sounds() const { return std::count(shell->sounds.begin(), shell->sounds.end(), "sfx_mystic"); }
};

TEST_F(MysticFieldMagicTest, OnlyPlainWallsWithinTheGrowingRadiusBecomeMonsterBarriers) {
    GameBuilding* near = Wall({1.0f, 0.0f});
    GameBuilding* later = Wall({0.0f, 3.0f});
    GameBuilding* far = Wall({6.0f, 0.0f});
    // Both stand only 0.5 from the centre, well inside the radius, so they can survive only
    // because of their extra type.
    GameBuilding* withExtras[] = {Wall({0.5f, 0.0f}, MasterWallExtraType::Resource), Wall({-0.5f, 0.0f}, MasterWallExtraType::Core)};
    GameFieldMagic_MysticField* field = Field();
    ASSERT_NE(field, nullptr);
    // The wall at distance 6 is counted too: the field filters by kind when it is created, and by
    // distance only as it spreads.
    EXPECT_EQ(field->WallCount(), 3u);
    Run(0.5f);
    EXPECT_FALSE(near->IsValid) << "reached at 0.5 s";
    EXPECT_TRUE(later->IsValid);
    ASSERT_EQ(Barriers().size(), 1u);
    EXPECT_EQ(Barriers()[0]->Team, Team::Monster);
    EXPECT_EQ(Barriers()[0]->position, platform::Vector2(1.0f, 0.0f));
    // Brings the time to 1.5 s. With even growth of 2 per second the radius is then 3, the
    // distance of the second wall.
    Run(1.0f);
    EXPECT_FALSE(later->IsValid);
    EXPECT_EQ(Barriers().size(), 2u);
    // Two walls have been converted by now, but the second conversion adds no sound because no
    // barrier has died in between.
    EXPECT_EQ(Sounds(), 1) << "silent between a conversion and a death";
    Run(1.0f);
    EXPECT_FALSE(field->IsValid) << "ends after the curve's duration";
    EXPECT_TRUE(far->IsValid);
    for (GameBuilding* wall : withExtras) EXPECT_TRUE(wall->IsValid);
}

TEST_F(MysticFieldMagicTest, WithoutPlainWallsTheFieldOnlySignalsAndEnds) {
    RegisterMagic("mg_mystic_signal", {{"class", "GameFieldMagic_MysticField"}, {"isFormless", true},
                                       {"sfxOnSignal", "sfx_field_start"}, {"mg", "mg_barrier_test"},
                                       {"curve", {{"from", 0.0}, {"to", 4.0}, {"duration", 2.0}}}});
    auto* field = Create<GameFieldMagic_MysticField>("mg_mystic_signal", Team::None, {0.0f, 0.0f});
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "sfx_field_start"), 1);
    // With no wall to convert, the field starts out on this remaining time. It is still there
    // after 2 s and gone by 2.5 s.
    EXPECT_EQ(field->RemainTime, GameFieldMagic_MysticField::SPREAD_REMAIN_TIME);
    Run(2.0f);
    EXPECT_TRUE(field->IsValid);
    Run(0.5f);
    EXPECT_FALSE(field->IsValid);
    EXPECT_TRUE(Barriers().empty());
}

TEST_F(MysticFieldMagicTest, ADestroyedBarrierIsRebuiltAsItsWallAlsoAfterTheFieldEnded) {
    Wall({1.0f, 0.0f});
    Wall({0.0f, 3.0f});
    GameFieldMagic_MysticField* field = Field();
    Run(0.5f);
    ASSERT_EQ(Barriers().size(), 1u);
    // Killed while the field is still spreading. The stage is asked for a normal wall without
    // extras at the barrier's position.
    Barriers()[0]->Die(false);
    ASSERT_EQ(stage->built.size(), 1u);
    EXPECT_EQ(stage->built[0], std::make_tuple(platform::Vector2(1.0f, 0.0f), MasterNeutralBuildingType::NormalWall,
                                               MasterWallExtraType::None));
    EXPECT_EQ(Sounds(), 2) << "the first death after a conversion";
    // Runs to 3.5 s in all, past the conversion of the second wall and the end of the field.
    Run(3.0f);
    EXPECT_FALSE(field->IsValid);
    EXPECT_EQ(Sounds(), 3) << "the next conversion after a death";
    TurretMagic* last = nullptr;
    // Ends on the last barrier found. The position checked at the end shows that it stands for the
    // second wall.
    for (TurretMagic* barrier : Barriers()) last = barrier;
    ASSERT_NE(last, nullptr);
    last->Die(false);
    ASSERT_EQ(stage->built.size(), 2u) << "the death subscription outlives the field";
    EXPECT_EQ(std::get<0>(stage->built[1]), platform::Vector2(0.0f, 3.0f));
}

TEST_F(MysticFieldMagicTest, AWallGoneBeforeTheSpreadReachesItIsDropped) {
    GameBuilding* gone = Wall({0.0f, 3.0f});
    GameFieldMagic_MysticField* field = Field();
    // Taken away after the field has gathered it but before the radius gets there, so the field
    // holds an entry for a wall that has left. When the spread passes, the entry must go without a
    // barrier or a sound.
    gone->Deactivate();
    Run(2.0f);
    EXPECT_TRUE(Barriers().empty()) << "no barrier where no wall stands";
    EXPECT_EQ(field->WallCount(), 0u);
    EXPECT_EQ(Sounds(), 0);
}

} // namespace
