/*
 * Calls the boss's event methods and follows what they set going: knives thrown at once, tables
 * dropped at intervals, a flame wall advancing column by column, and monsters carried off and
 * returned fused. The drops and the knives draw on targetPoints, which OnFinishCast empties, and
 * for the tables this is also what ends the attack. The wrap holds other units for some time, so
 * it has to give them back even if the boss goes before it is done.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/MasterChefCaster.h"
#include "battle/magics/AreaMagics.h"
#include "platform/animation/AnimationEvents.h"

// The master chef's tables, knives, flame wall and wrap.
class MasterChefCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_master_chef_summon", "bt_bx_master_chef_knife"})
            RegisterBullet(id, 0.1f);
        RegisterMagic("mg_bx_master_chef_flame",
                      {{"class", "AreaDamageMagic"}, {"radius", 0.4}, {"dmgTick", 1}});
    }
    Caster_MasterChef* Boss(const std::string& params, platform::Vector2 at = {-8, 0}) {
        auto* boss = CasterUnit<Caster_MasterChef>(at, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    size_t Count(const std::string& id) const {
        size_t n = 0;
        for (const Shot& shot : Shots()) n += shot.id.starts_with(id) ? 1u : 0u;
        return n;
    }
};

TEST_F(MasterChefCasterTest, AnswersItsFourAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"StartSummon", "FireKnife", "Flame", "Wrap"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(MasterChefCasterTest, EachKnifeCallThrowsAThirdOfTheCountOnABlockNearABuilding) {
    attacker->Deactivate();
    Sweep();
    Building(GameEntity::TeamType::Player, {4, 0});
    // A call throws knifeCount / 3 in whole numbers: 2 gives none, 3 gives 1 and 7 gives 2, with
    // the remainder dropped.
    const struct {
        int knifeCount;
        size_t perCall;
    } cases[] = {{2, 0}, {3, 1}, {7, 2}};
    for (const auto& c : cases) {
        auto* boss = Boss(R"({"knifeAtt": 8, "knifeCount": )" + std::to_string(c.knifeCount) + "}");
        const std::vector<Shot> before = Shots();
        boss->FireKnife();
        const std::vector<Shot> shots = NewShots(before);
        EXPECT_EQ(shots.size(), c.perCall) << c.knifeCount;
        for (const Shot& shot : shots) {
            EXPECT_EQ(shot.att, 8);
            EXPECT_LE(std::abs(shot.targetPosition.x - 4.0f), 4.5f + 1.0f);
        }
        EXPECT_EQ(boss->targetPoints.size(), 49u) << "the 7 x 7 block stays for the next call";
        boss->OnFinishCast();
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(MasterChefCasterTest, TheFlameWallCoversFlameWidthRowsAndSweepsLeftToThePlayRange) {
    manager->PlayRange = {-10.0f, -5.0f, 21.0f, 11.0f};
    // From x = 2 the first column stands at -1, and the play range ends at -10, which makes 10
    // columns of 5 rows. At 0.25 s a step the last appears after 9 x 0.25 = 2.25 s; the duration
    // of 30 s keeps the first ones burning, so all 50 can be counted together.
    auto* boss = Boss(R"({"flameWidth": 5, "flameDmg": 6, "flameDuration": 30})", {2, 0});
    boss->flameForwardPeriod = 0.25f;
    boss->Flame();
    GameManager::RefList<IGameMagic> flames;
    manager->FindMagics("mg_bx_master_chef_flame", flames);
    ASSERT_EQ(flames.size(), 5u) << "the first column at once";
    int low = 100, high = -100;
    for (const platform::Ref<IGameMagic>& ref : flames) {
        const GameEntity* flame = ref.Get();
        EXPECT_FLOAT_EQ(flame->position.x, -1.0f);
        low = std::min(low, static_cast<int>(flame->position.y));
        high = std::max(high, static_cast<int>(flame->position.y));
        EXPECT_EQ(dynamic_cast<const AreaDamageMagic*>(flame)->dmg, 6);
    }
    EXPECT_EQ(low, -2);
    EXPECT_EQ(high, 2);
    Run(5.0f);
    manager->FindMagics("mg_bx_master_chef_flame", flames);
    EXPECT_EQ(flames.size(), 5u * 10u) << "columns -1 down to -10";
}

TEST_F(MasterChefCasterTest, TablesDropOnDistinctCellsAndStopWithTheCast) {
    attacker->Deactivate();
    Sweep();
    // Eight tables over 4 s make one every 0.5 s, the first within StartSummon itself, so five are
    // still to come when the cast is ended.
    auto* boss = Boss(R"({"summonCount": 8, "summonDuration": 4})");
    const std::vector<Shot> before = Shots();
    boss->StartSummon();
    size_t drops = NewShots(before).size() + FiredWhile("bt_bx_master_chef_summon", 1.0f);
    EXPECT_EQ(drops, 3u) << "at 0, 0.5 and 1 s";
    boss->OnFinishCast();
    drops += FiredWhile("bt_bx_master_chef_summon", 4.0f);
    EXPECT_EQ(drops, 3u) << "an emptied list ends the drop";
}

TEST_F(MasterChefCasterTest, TheLandingSquareGrowsFromTheDropCorner) {
    auto* boss = Boss("{}");
    for (int i = 0; i < 10; ++i) {
        // The cell returned may differ between calls, hence the repeats. Both coordinates stay
        // between 0 and 3: the search square has the given cell as its lower corner, not as its
        // centre.
        const std::optional<OrvAsset::Point> landing = boss->FindLandingCell({0, 0});
        ASSERT_TRUE(landing.has_value());
        EXPECT_GE(landing->x, 0);
        EXPECT_LE(landing->x, 3);
        EXPECT_GE(landing->y, 0);
        EXPECT_LE(landing->y, 3);
    }
    EXPECT_FALSE(boss->FindLandingCell({200, 200}).has_value()) << "no standable cell within 12";
    // The search must leave the caster's own list alone, since a running attack takes its drops
    // from it.
    EXPECT_TRUE(boss->targetPoints.empty());
}

TEST_F(MasterChefCasterTest, AWrapBringsSmallMonstersBackFusedAndPassesOverFusedOnes) {
    attacker->Deactivate();
    Sweep();
    TestUnit* small = Monster("mo_crawler", {3, 1});
    TestUnit* fused = Monster("mo_crawler", {3, -1});
    ASSERT_NE(small, nullptr);
    ASSERT_NE(fused, nullptr);
    // Marked as already fused, this one differs from the other monster only in what the wrap looks
    // at and in its place.
    fused->IsFusion = true;
    small->idTag = fused->idTag = "mo_crawler";
    // Another monster within reach would be carried off too and upset the count of returned ones.
    target->Deactivate();
    Sweep();
    auto* boss = Boss(R"({"wrapRange": 5, "wrapCount": 9})");
    boss->Wrap();
    EXPECT_TRUE(small->IsTargetExcepted) << "carried";
    EXPECT_FALSE(fused->IsTargetExcepted);
    Run(4.0f);
    // The carried monster does not come back itself: it leaves the battle and a new, fused one
    // takes its place.
    EXPECT_FALSE(small->IsValid) << "taken out of the battle";
    int returned = 0;
    manager->ForEachEntity([&](GameEntity& found) {
        // The test templates leave the id tag empty: the new monster is the other fused one.
        if (&found == fused || &found == boss->entity.Get() || found.Team != GameEntity::TeamType::Monster)
            return;
        ++returned;
        EXPECT_TRUE(found.IsFusion);
        EXPECT_FALSE(found.IsTargetExcepted);
    });
    EXPECT_EQ(returned, 1);
}

TEST_F(MasterChefCasterTest, ABossLeavingMidWrapPutsTheCarriedMonstersBack) {
    attacker->Deactivate();
    Sweep();
    TestUnit* small = Monster("mo_crawler", {3, 1});
    ASSERT_NE(small, nullptr);
    target->Deactivate();
    Sweep();
    auto* boss = Boss(R"({"wrapRange": 5, "wrapCount": 9})");
    boss->Wrap();
    Run(0.75f);
    ASSERT_TRUE(small->IsTargetExcepted);
    // Switches the object off in the middle of the wrap. The flag must be cleared within this very
    // call, as no Run follows, and the monster must still be valid: it was held but not yet taken
    // out of the battle. Otherwise it would stay in play with nothing able to target it.
    boss->GetGameObject().SetActive(false);
    EXPECT_FALSE(small->IsTargetExcepted);
    EXPECT_TRUE(small->IsValid);
}
