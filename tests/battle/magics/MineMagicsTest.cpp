/*
 * Tests when mines go off, how often, and what their blasts carry. A mine is registered and
 * created through one helper, time is run in eighths of a second, and the shots fired in that span
 * are counted or the bullet in flight is inspected. Effects on a victim are tested by invoking the
 * bullet's hit event by hand, so they do not depend on its flight. The timing tests rest on the
 * helper's radius of 1 and re-arming time of 3 s.
 */
#include "battle/magics/TriggerFixture.h"

#include "battle/magics/MineMagics.h"

namespace {

// Dead (still fading out) or already out of the battle.
bool Gone(const GameEntity& entity) { return entity.IsDead || !entity.IsValid; }

// Adds the two effects that mine hits give and that the tests look up by id on the units hit.
class MineMagicsTest : public TriggerTest {
protected:
    void SetUp() override {
        TriggerTest::SetUp();
        RegisterEffect<NoRecoverEffect>("ef_no_recover");
        RegisterEffect<StatusEffect>("ef_debuff_def");
    }

    // Registers a template under the id and creates the mine for the player team, so Monster units
    // are its enemies. Numbers not listed here, such as att or stun, are set on the mine by the
    // tests before the first frame.
    template <class T = MineMagic> T* Mine(const std::string& id, bool canReuse, float duration, platform::Vector2 at = {0.0f, 0.0f}) {
        // The class name follows T: anything other than MineMagic itself is written as a stun
        // mine.
        Json fields = {{"class", std::is_same_v<T, MineMagic> ? "MineMagic" : "StunMineMagic"},
                       {"radius", 1.0}, {"bulletId", "bt_test"}, {"canReuse", canReuse}, {"duration", duration},
                       {"reuseTime", 3.0}, {"knockBack", 4}};
        RegisterMagic(id, fields);
        return Create<T>(id, Team::Player, at);
    }
    // The last bullet in flight.
    GameBullet* LastBullet() {
        // Keeps overwriting the pointer, so it ends on the last bullet visited, or stays null when
        // none is in flight.
        GameBullet* last = nullptr;
        manager->ForEachBullet([&last](GameBullet& bullet) { last = &bullet; });
        return last;
    }
};

TEST_F(MineMagicsTest, AMineWithNoEnemyAllAlongExplodesOnceWhenItsTimeEnds) {
    for (bool canReuse : {false, true}) {
        MineMagic* mine = Mine(canReuse ? "mg_mine_quiet_reuse" : "mg_mine_quiet", canReuse, 2.0f);
        ASSERT_NE(mine, nullptr);
        // The lifetime is 2 s: 1.875 s stays quiet, and the next 0.25 s spans the end and must
        // hold the single blast.
        EXPECT_TRUE(RunAndRecord(1.875f).empty()) << canReuse;
        EXPECT_EQ(RunAndRecord(0.25f).size(), 1u) << canReuse;
        EXPECT_TRUE(Gone(*mine)) << canReuse;
        EXPECT_TRUE(RunAndRecord(1.0f).empty()) << canReuse;
    }
}

TEST_F(MineMagicsTest, ASingleUseMineExplodesOnceForSeveralEnemies) {
    MineMagic* mine = Mine("mg_mine_once", false, 9999.0f);
    Unit(Team::Monster, {0.3f, 0.0f});
    Unit(Team::Monster, {-0.3f, 0.0f});
    // A unit of the mine's own team, inside the radius as well. The two monsters and this unit
    // together must still give one shot.
    Unit(Team::Player, {0.0f, 0.3f});
    const auto fired = RunAndRecord(2.0f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_FLOAT_EQ(fired[0].targetPosition.x, 0.0f) << "fired on its own spot";
    EXPECT_FLOAT_EQ(fired[0].targetPosition.y, 0.0f);
    EXPECT_TRUE(Gone(*mine));
}

TEST_F(MineMagicsTest, AReusableMineRearmsInTheBlueprintLookAndLooksOutAgain) {
    MineMagic* mine = Mine("mg_mine_reuse", true, 9999.0f);
    Unit(Team::Monster, {0.3f, 0.0f});
    EXPECT_EQ(RunAndRecord(0.125f).size(), 1u) << "the first frame looks out";
    EXPECT_TRUE(mine->IsBluePrint);
    EXPECT_FALSE(mine->IsDead);
    // The wait equals reuseTime, with the monster standing in range all along.
    EXPECT_TRUE(RunAndRecord(3.0f).empty()) << "re-arming ignores the enemy";
    EXPECT_FALSE(mine->IsBluePrint) << "armed after 3 s";
    EXPECT_EQ(RunAndRecord(0.125f).size(), 1u) << "the first frame after re-arming looks out";
    // The mine has just fired and is re-arming again, so the shot that follows can only come from
    // its death.
    mine->Die(false);
    EXPECT_EQ(RunAndRecord(0.125f).size(), 1u) << "a reusable mine's death blasts as well";
}

TEST_F(MineMagicsTest, TheBlastCarriesTheMinesNumbersAndItsHitsForbidHealing) {
    MineMagic* mine = Mine("mg_mine_record", false, 9999.0f);
    // Set after creation and before the first frame, because that frame already fires. The
    // knockback of 4 comes from the template instead.
    mine->attType = MasterAttackType::Physics;
    mine->att = 30;
    mine->pen = 999;
    mine->noRecover = 5.0f;
    mine->ActorType = GameActorType::Item;
    mine->ActorId = "it_flash_mine";
    PlainUnit* monster = Unit(Team::Monster, {0.3f, 0.0f});
    Step(1, FRAME);
    GameBullet* bullet = LastBullet();
    ASSERT_NE(bullet, nullptr);
    const GameAttackInfo& record = bullet->Attack();
    EXPECT_EQ(record.att, 30);
    EXPECT_EQ(record.pen, 999);
    EXPECT_EQ(record.knockBack, 4);
    EXPECT_EQ(record.actorId, "it_flash_mine");
    EXPECT_EQ(record.targetTeam, Team::Monster);
    // Applies the hit directly. The effect it gives must last the mine's noRecover time and carry
    // the mine's actor id.
    bullet->OnBulletHit().Invoke(*bullet, *monster);
    auto* noRecover = EffectOf<NoRecoverEffect>(*monster, "ef_no_recover");
    ASSERT_NE(noRecover, nullptr);
    EXPECT_FLOAT_EQ(noRecover->remainTime, 5.0f);
    EXPECT_EQ(noRecover->ActorId, "it_flash_mine");
}

TEST_F(MineMagicsTest, AStunMineStunsAndLowersDefenceKeepingAStrongerLossWhole) {
    StunMineMagic* mine = Mine<StunMineMagic>("mg_stun_mine", false, 9999.0f);
    mine->shieldDmg = 7;
    mine->stun = 2.0f;
    mine->defDown = 10;
    mine->defDownTime = 4.0f;
    PlainUnit* plain = Unit(Team::Monster, {0.3f, 0.0f});
    PlainUnit* weakened = Unit(Team::Monster, {-0.3f, 0.0f});
    // A loss of 30 is already running with 1 s left. The mine offers a loss of 10 for 4 s, which
    // is weaker but longer, and must neither replace the value nor stretch the time.
    StatusEffect* loss = manager->AddEffect<StatusEffect>(weakened, "ef_debuff_def");
    ASSERT_NE(loss, nullptr);
    loss->def = -30;
    loss->remainTime = 1.0f;
    Step(1, FRAME);
    GameBullet* bullet = LastBullet();
    ASSERT_NE(bullet, nullptr);
    // Read after the step, since the running effect loses time during that frame. The later
    // comparison then covers the hit alone.
    const float lossTime = loss->remainTime;
    EXPECT_EQ(bullet->Attack().attType, MasterAttackType::Energy);
    EXPECT_EQ(bullet->Attack().shieldDmg, 7);
    EXPECT_EQ(bullet->Attack().att, 0);
    for (GameEntity* hit : {static_cast<GameEntity*>(plain), static_cast<GameEntity*>(weakened)}) bullet->OnBulletHit().Invoke(*bullet, *hit);
    StatusEffect* given = EffectOf(*plain, "ef_debuff_def");
    ASSERT_NE(given, nullptr);
    EXPECT_EQ(given->def, -10);
    EXPECT_FLOAT_EQ(given->remainTime, 4.0f);
    EXPECT_EQ(loss->def, -30) << "the stronger loss keeps its value";
    EXPECT_FLOAT_EQ(loss->remainTime, lossTime) << "and its time";
    ASSERT_NE(EffectOf<StunEffect>(*plain, "ef_stun"), nullptr);
    EXPECT_FLOAT_EQ(EffectOf<StunEffect>(*plain, "ef_stun")->remainTime, 2.0f);
}

// The three spans add up to the 5 s lifetime: 0.125 + 3.125 + 1.75. The second blast comes at
// about 3.25 s and would re-arm until 6.25 s, so the third can only be the one at the end of life.
TEST_F(MineMagicsTest, AReusableStunMineBlastsAtEveryUseAndAtTheEndOfItsLife) {
    StunMineMagic* mine = Mine<StunMineMagic>("mg_stun_mine_reuse", true, 5.0f);
    Unit(Team::Monster, {0.3f, 0.0f});
    EXPECT_EQ(RunAndRecord(0.125f).size(), 1u);
    EXPECT_TRUE(mine->IsBluePrint);
    EXPECT_EQ(RunAndRecord(3.125f).size(), 1u) << "again on the first check after re-arming";
    EXPECT_EQ(RunAndRecord(1.75f).size(), 1u) << "the lifetime blast, while re-arming";
    EXPECT_TRUE(Gone(*mine));
}

} // namespace
