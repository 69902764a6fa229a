/*
 * Checks the horse that releases monsters by bullet: Create fires a shot, which is kept in
 * RecordingBullet::shots, and the monster enters the battle only when LandAll brings the shots
 * down. The tests follow the choice of the landing cell, the toggles that show the horse's state,
 * its waking and its death. The last test covers a weapon magic and the sorting groups it shows
 * during installation.
 */
#include "battle/magics/SummonFixture.h"

#include <algorithm>
#include <cstdlib>

#include "battle/magics/TrojanHorseMagic.h"
#include "battle/magics/WeaponMagic.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "masterdata/MasterData.h"

namespace {

class TrojanHorseMagicTest : public SummonTest {
protected:
    void SetUp() override {
        SummonTest::SetUp();
        RegisterMagic("mg_horse_test", {{"class", "TrojanHorseMagic"}, {"bulletId", "bt_carry"}, {"sfxDie", "sfx/horse_die"},
                                        {"toggleActivated", true}, {"toggleSummoning", true}, {"toggleDestroyed", true},
                                        {"firePositions", {{0.0, 1.0}}}});
        // The ground reaches further than the ten cells the horse may use, so the limit the shots
        // keep is the horse's own.
        stage->SetGround(Square(-12, 12));
        crawler = MasterData::GetMonster("mo_crawler");
    }
    TrojanHorseMagic* Horse() {
        // A failed creation is returned as null, so that the calling test can assert on it.
        TrojanHorseMagic* horse = Create<TrojanHorseMagic>("mg_horse_test", Team::Monster, {0.0f, 0.0f});
        if (horse != nullptr) horse->Configure(50);
        return horse;
    }
    static Point Cell(platform::Vector2 at) { return IGameStage::GetGridPoint(at.x, at.y, 1); }
    MasterMonster crawler;
};

TEST_F(TrojanHorseMagicTest, ReleasedMonstersLandOffTheHorsesRowAndColumnWhereTheBulletEnds) {
    TrojanHorseMagic* horse = Horse();
    ASSERT_NE(horse, nullptr);
    std::vector<GameUnit*> given;
    for (int i = 0; i < 60; ++i) {
        // The callback holds a reference to the list and runs only at the landing, so the list has
        // to live until after LandAll.
        horse->Create(crawler, false, true, {7.0f, 7.0f}, 0.0f, 0.0f, [&given](GameUnit* unit) { given.push_back(unit); });
    }
    ASSERT_EQ(RecordingBullet::shots.size(), 60u);
    for (const auto& shot : RecordingBullet::shots) {
        // The horse stands at the origin, so a zero in either coordinate would mean its own column
        // or row.
        const Point cell = Cell(shot.target);
        EXPECT_TRUE(cell.x != 0 && cell.y != 0 && std::abs(cell.x) <= 10 && std::abs(cell.y) <= 10) << cell.x << ", " << cell.y;
        EXPECT_EQ(shot.record.position.y, 1.0f) << "from its first fire position";
    }
    // Firing alone creates no monster and calls nobody back; both wait for the landing.
    EXPECT_EQ(Count("mo_crawler"), 0);
    EXPECT_TRUE(given.empty());
    LandAll();
    EXPECT_EQ(Count("mo_crawler"), 60);
    ASSERT_EQ(given.size(), 60u) << "the creation callback hears each landing";
    EXPECT_NE(given[0], nullptr);
    EXPECT_TRUE(given[0]->IsResourceEmpty);
}

TEST_F(TrojanHorseMagicTest, WithoutFreeGroundItLandsOnOccupiedGroundThenAtTheOrigin) {
    TrojanHorseMagic* horse = Horse();
    ASSERT_NE(horse, nullptr);
    // Two of the three ground cells share the column of the horse, x = 0. That leaves (3, 4),
    // which is taken although it is occupied, because the rule about the column weighs more.
    stage->SetGround({{0, 0}, {3, 4}, {0, 5}});
    GameManagerTestAccess::Occupy(*manager, {3, 4});
    horse->Create(crawler, false, true, {}, 0.0f, 0.0f, {});
    ASSERT_EQ(RecordingBullet::shots.size(), 1u);
    EXPECT_EQ(Cell(RecordingBullet::shots[0].target), (Point{3, 4})) << "occupied ground, never its own column";
    stage->SetGround({{0, 0}, {0, 5}});
    // From (20, 20) a reach of ten cells ends at 10, so neither ground cell can be reached and the
    // shot goes to the origin.
    horse->GetTransform().SetPosition({20.0f, 20.0f, 0.0f});
    horse->Create(crawler, false, true, {}, 0.0f, 0.0f, {});
    horse->Create(crawler, false, true, {}, 0.0f, 0.0f, {});
    ASSERT_EQ(RecordingBullet::shots.size(), 3u);
    EXPECT_EQ(Cell(RecordingBullet::shots[1].target), (Point{0, 0})) << "no ground in range";
}

TEST_F(TrojanHorseMagicTest, TheReleasingLookLastsForTheRestOfTheClip) {
    TrojanHorseMagic* horse = Horse();
    ASSERT_NE(horse, nullptr);
    struct Case {
        float duration, time;
        bool shown;
    };
    // The look lasts for duration minus time. 3 - 3 and 3 - 4 leave nothing to show, while 3 - 2
    // leaves one second. The shown case comes last because the runs after the loop measure that
    // second.
    for (const Case& c : {Case{3.0f, 3.0f, false}, Case{3.0f, 4.0f, false}, Case{3.0f, 2.0f, true}}) {
        // Cleared by hand, so each case shows only what its own release switched on.
        horse->toggleSummoning->SetIsOn(false);
        horse->Create(crawler, false, true, {}, c.duration, c.time, {});
        EXPECT_EQ(horse->toggleSummoning->IsOn(), c.shown) << c.time << " of " << c.duration;
    }
    Run(0.5f);
    EXPECT_TRUE(horse->toggleSummoning->IsOn());
    // Together with the run before, this makes 1.125 seconds, one frame past the second that was
    // left.
    Run(0.625f);
    EXPECT_FALSE(horse->toggleSummoning->IsOn());
}

TEST_F(TrojanHorseMagicTest, TheHorseWakesAtTheFirstMonsterTimeAndStaysWhenKilledWithOneDeathSound) {
    // The time lies one second ahead, so the horse starts asleep and cannot be a target.
    stage->firstMonsterTime = manager->StageTime + 1.0f;
    TrojanHorseMagic* horse = Horse();
    ASSERT_NE(horse, nullptr);
    EXPECT_FALSE(horse->CanBeTarget());
    // The clock is set forward by hand, and the single frame after it lets the horse notice.
    manager->StageTime += 1.0f;
    Step(1, FRAME);
    EXPECT_TRUE(horse->IsActivated);
    EXPECT_TRUE(horse->toggleActivated->IsOn());
    shell->sounds.clear();
    horse->Die(false);
    // The second death must change nothing, or the sound would be counted twice.
    horse->Die(false);
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), "sfx/horse_die"), 1);
    EXPECT_TRUE(horse->IsDestroyed);
    EXPECT_TRUE(horse->IsValid) << "it stays on the map";
    EXPECT_FALSE(horse->CanBeTarget());
    EXPECT_TRUE(horse->toggleDestroyed->IsOn());
    horse->Create(crawler, false, true, {}, 0.0f, 0.0f, {});
    EXPECT_EQ(RecordingBullet::shots.size(), 1u) << "a destroyed horse still releases what it is given";
}

TEST_F(TrojanHorseMagicTest, AWeaponMagicShowsItsInstallGroupsUntilTheAnimationEnds) {
    RegisterMagic("mg_weapon_test", {{"class", "WeaponMagic"}, {"isPermanent", true}, {"installSortingGroups", 2}});
    WeaponMagic* weapon = Create<WeaponMagic>("mg_weapon_test", Team::Player, {1.0f, 1.0f});
    ASSERT_NE(weapon, nullptr);
    ASSERT_EQ(weapon->installSortingGroups.size(), 2u);
    for (const auto& group : weapon->installSortingGroups) EXPECT_TRUE(group->Enabled());
    // The end of the animation is reported by a direct call, so no frames need to run.
    weapon->OnFinish();
    for (const auto& group : weapon->installSortingGroups) EXPECT_FALSE(group->Enabled());
}

} // namespace
