/*
 * Exercises the defender's attacks by calling the methods its animation events name, on a field
 * cleared of the fixture's own units. Lasers and the recovery shot are read from the list of
 * shots, where earlier ones linger, so a test that fires repeatedly takes a snapshot first and
 * looks only at what is new. The enhancement beam fires no shot: it puts a status effect on
 * monsters and links a pooled line to each, and both last until EndEnhanceLaser takes them away.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/DefenderCaster.h"
#include "battle/entities/GameChainLine.h"
#include "battle/magics/AreaMagics.h"
#include "platform/animation/AnimationEvents.h"

// The defender's row lasers, aimed laser, recovery field and enhancement beams.
class DefenderCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_defender_multi_laser", "bt_bx_defender_aim_laser", "bt_mg_defender_recover"}) {
            RegisterBullet(id, 1000.0f);
        }
        RegisterMagic("mg_defender_recover", {{"class", "AreaRecoverMagic"}, {"radius", 1.0}});
        RegisterEffect<StatusEffect>(Caster_Defender::ENHANCE_EFFECT);
        // Only what a test makes is a player or monster target.
        attacker->Deactivate();
        // The fixture's target would otherwise be a candidate for the lasers, which must find
        // nothing when a test builds nothing.
        target->Deactivate();
        Sweep();
    }
    Caster_Defender* Boss(platform::Vector2 at, const std::string& params) {
        auto* boss = CasterUnit<Caster_Defender>(at, {"a"}, MasterUnitType::Boss);
        platform::GameObject* line = platform::GameObject::Create("EnhanceLine", &boss->GetTransform());
        // The line has to be in place before Configure, because the pool of beam lines is expected
        // to exist as soon as that call returns.
        boss->enhanceLine = line->AddComponent<GameChainLine>();
        boss->Configure(params);
        return boss;
    }
    // The shots of the id fired since `before` (a shot lingers for its dead time after it lands).
    std::vector<Shot> ShotsOf(const std::string& id, const std::vector<Shot>& before = {}) const {
        std::vector<Shot> shots = NewShots(before);
        // rfind with start 0 can match only at the beginning, so this is a prefix test and a
        // longer id still counts.
        std::erase_if(shots, [&id](const Shot& shot) { return shot.id.rfind(id, 0) != 0; });
        return shots;
    }
    int Linked(const Caster_Defender& boss) const {
        int linked = 0;
        // Without a pool no line can be linked, so the count stays 0. Pooled lines that are not in
        // use are visited too, hence the IsLinked test.
        if (boss.enhanceLinePool) boss.enhanceLinePool->ForEach([&linked](GameChainLine& line) { linked += line.IsLinked() ? 1 : 0; });
        return linked;
    }
};

TEST_F(DefenderCasterTest, AnswersItsFiveAttacks) {
    auto* boss = Boss({0, 0}, "{}");
    for (const char* event : {"FireMultiLasers", "FireAimLaser", "CreateRecoverField", "StartEnhanceLaser", "EndEnhanceLaser"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(DefenderCasterTest, TheRowLasersRunFromTheLaterStartToTheTargetsEndOnThreeRows) {
    // The start is the larger of boss x + minX and target x + from; the end is target x + to. With
    // the boss at 16 and the target at 20, the first case gives max(19, 14) = 19 and 26, the
    // second max(16, 18) = 18 and 24.
    const struct {
        int from, to, minX;
        float startX, endX;
    } cases[] = {
        {-6, 6, 3, 19, 26}, // the boss's column plus 3 is further right than the target's minus 6
        {-2, 4, 0, 18, 24}, // the target's side wins
    };
    for (const auto& c : cases) {
        auto* boss = Boss({16, 0}, R"({"multiLaserFrom": )" + std::to_string(c.from) + R"(, "multiLaserTo": )" +
                                       std::to_string(c.to) + R"(, "multiLaserAtt": 40, "multiLaserPen": 3})");
        boss->multiLaserMinX = c.minX;
        TestBuilding* aim = Building(GameEntity::TeamType::Player, {20, 1});
        // Taken before each volley because lasers of the previous case may still be listed.
        const std::vector<Shot> before = Shots();
        boss->FireMultiLasers();
        const std::vector<Shot> shots = ShotsOf("bt_bx_defender_multi_laser", before);
        ASSERT_EQ(shots.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            // The rows are two apart and centred on the target's y of 1, which gives -1, 1 and 3.
            const float y = -1.0f + 2.0f * static_cast<float>(i);
            // A row laser keeps its starting point in targetPosition and the far end in
            // endPosition.
            EXPECT_EQ(shots[i].targetPosition, platform::Vector2(c.startX, y));
            EXPECT_EQ(shots[i].endPosition, platform::Vector2(c.endX, y));
            EXPECT_EQ(shots[i].att, 40);
            EXPECT_EQ(shots[i].bullet->Attack().attType, MasterAttackType::Energy);
        }
        Run(0.25f);
        // Both the target and the boss have to go before the next case, or its lasers could pick
        // the old building.
        aim->Deactivate();
        boss->entity.Get()->Deactivate();
        Sweep();
    }
    auto* alone = Boss({0, 0}, "{}");
    const std::vector<Shot> before = Shots();
    alone->FireMultiLasers();
    EXPECT_TRUE(ShotsOf("bt_bx_defender_multi_laser", before).empty()) << "no player target, no laser";
}

TEST_F(DefenderCasterTest, AnAimedLaserPrefersNearBuildingsAndNeverTheCore) {
    auto* boss = Boss({0, 0}, R"({"aimLaserAtt": 55, "aimLaserPen": 2})");
    // The core is nearer than either building, so if it were a candidate it would win many draws
    // and the two counts would fall short of the total.
    player->core = Building(GameEntity::TeamType::Player, {0, 0.5f});
    TestBuilding* near = Building(GameEntity::TeamType::Player, {1, 0});
    TestBuilding* far = Building(GameEntity::TeamType::Player, {-2, 0});
    int nearCount = 0;
    int farCount = 0;
    constexpr int kDraws = 400;
    for (int i = 0; i < kDraws; ++i) {
        const std::vector<Shot> before = Shots();
        boss->FireAimLaser();
        const std::vector<Shot> shots = ShotsOf("bt_bx_defender_aim_laser", before);
        ASSERT_EQ(shots.size(), 1u);
        EXPECT_EQ(shots[0].att, 55);
        nearCount += shots[0].target == near ? 1 : 0;
        farCount += shots[0].target == far ? 1 : 0;
        Run(0.125f);
    }
    // The weights go with the inverse square of the distance: 1 for the building at 1 and 0.25 for
    // the one at 2, so the near one gets 1 / 1.25 = 0.8. Over 400 draws the share has a standard
    // deviation of about 0.02, so the margin of 0.08 is four of them and chance failures are rare.
    EXPECT_EQ(nearCount + farCount, kDraws) << "the core is left out";
    // Twice as far, a quarter as likely: 4 in 5 go to the near one.
    EXPECT_NEAR(static_cast<float>(nearCount) / kDraws, 0.8f, 0.08f);
}

TEST_F(DefenderCasterTest, AnAimedLaserFallsBackToTheCoreAndTakesABuildingOnItsOwnSpot) {
    auto* boss = Boss({0, 0}, "{}");
    boss->FireAimLaser();
    EXPECT_TRUE(ShotsOf("bt_bx_defender_aim_laser").empty()) << "neither building nor core";
    TestBuilding* core = Building(GameEntity::TeamType::Player, {-3, 0});
    player->core = core;
    boss->FireAimLaser();
    // No snapshot is needed here, since the first call fired nothing.
    std::vector<Shot> shots = ShotsOf("bt_bx_defender_aim_laser");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].target, core);
    // Standing exactly on the boss makes the distance 0, where a plain inverse square would divide
    // by zero. The building must also win over the core, which is used only when no other building
    // is there.
    TestBuilding* onSpot = Building(GameEntity::TeamType::Player, {0, 0});
    const std::vector<Shot> before = Shots();
    boss->FireAimLaser();
    shots = ShotsOf("bt_bx_defender_aim_laser", before);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].target, onSpot) << "at distance 0 the weight stays finite";
}

TEST_F(DefenderCasterTest, TheRecoveryFieldLandsOnOrdinaryMonstersElseOnTheCore) {
    auto* boss = Boss({0, 0}, R"({"recoverHp": 12, "recoverDuration": 6})");
    player->core = Building(GameEntity::TeamType::Player, {-6, 0});
    CasterUnit({4, 4}, {"a"}, MasterUnitType::Boss); // another boss is no group
    boss->CreateRecoverField();
    std::vector<Shot> shots = ShotsOf("bt_mg_defender_recover");
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].targetPosition, platform::Vector2(-6, 0));
    // Gives the shot time to land, since the field is created there and not when the shot is
    // fired.
    Run(0.25f);
    GameManager::RefList<IGameMagic> fields;
    manager->FindMagics("mg_defender_recover", fields);
    ASSERT_EQ(fields.size(), 1u);
    auto* field = dynamic_cast<AreaRecoverMagic*>(fields[0].Get());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->hpRecover, 12);
    // Part of the 0.25 s just run may already have been taken off the field's 6 s, so the margin
    // of 0.3 covers it.
    EXPECT_NEAR(field->RemainTime, 6.0f, 0.3f);
    // The field works for the monsters even though it lies on the player's core.
    EXPECT_EQ(field->Team, GameEntity::TeamType::Monster);
    EXPECT_EQ(field->position, platform::Vector2(-6, 0));

    // Herd and large monsters count as a group, unlike the second boss. The shot goes to the
    // middle of the two: (3, (-3 - 2) / 2) = (3, -2.5).
    Unit(GameEntity::TeamType::Monster, {3, -3}, MasterUnitType::Herd);
    Unit(GameEntity::TeamType::Monster, {3, -2}, MasterUnitType::Large);
    const std::vector<Shot> before = Shots();
    boss->CreateRecoverField();
    shots = ShotsOf("bt_mg_defender_recover", before);
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].targetPosition, platform::Vector2(3, -2.5f));
}

TEST_F(DefenderCasterTest, EnhancementSetsItsValuesOnSomeMonstersUntilItsEnd) {
    auto* boss = Boss({0, 0}, R"({"enhanceCount": 2, "enhanceDelayRatio": -30, "enhanceMove": 20, "enhanceRecover": 5})");
    // Remembered so that the second Configure below can be shown to keep the same pool; a new one
    // would lose track of lines still linked from the first beam.
    const OrvAsset::Pool<GameChainLine>* pool = boss->enhanceLinePool.get();
    ASSERT_NE(pool, nullptr);
    std::vector<PlainUnit*> monsters;
    for (int i = 0; i < 3; ++i) monsters.push_back(Unit(GameEntity::TeamType::Monster, {2, static_cast<float>(i)}));
    boss->StartEnhanceLaser();
    // Collects whichever monsters hold the effect at the time of the call, because the test does
    // not rely on which two of the three are picked.
    const auto enhanced = [&monsters]() {
        std::vector<StatusEffect*> found;
        for (PlainUnit* monster : monsters) {
            if (auto* effect = EffectOf(*monster, Caster_Defender::ENHANCE_EFFECT)) found.push_back(effect);
        }
        return found;
    };
    ASSERT_EQ(enhanced().size(), 2u);
    EXPECT_EQ(EffectOf(*boss->entity.Get(), Caster_Defender::ENHANCE_EFFECT), nullptr) << "never the boss";
    EXPECT_EQ(Linked(*boss), 2);
    for (StatusEffect* effect : enhanced()) {
        EXPECT_EQ(effect->delayRatio, -30);
        EXPECT_EQ(effect->move, 20);
        EXPECT_EQ(effect->hpRecover, 5);
        // No time has run since the beam started, so the remaining time can be compared exactly.
        EXPECT_FLOAT_EQ(effect->remainTime, 10.0f);
        EXPECT_EQ(effect->ActorId, "mo_caster");
    }

    // Set, not merged: a weaker second beam replaces the values.
    boss->Configure(R"({"enhanceCount": 5, "enhanceDelayRatio": -10, "enhanceMove": 5, "enhanceRecover": 1})");
    EXPECT_EQ(boss->enhanceLinePool.get(), pool) << "made once";
    boss->StartEnhanceLaser();
    ASSERT_EQ(enhanced().size(), 3u);
    for (StatusEffect* effect : enhanced()) EXPECT_EQ(effect->delayRatio, -10);

    // One call has to undo both beams: it removes the effect from all three monsters and unlinks
    // every line, including those of the first start, which was never ended by itself.
    boss->EndEnhanceLaser();
    EXPECT_TRUE(enhanced().empty());
    EXPECT_EQ(Linked(*boss), 0);
}
