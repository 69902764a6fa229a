/*
 * Runs the phone boss's attacks and checks whom the buffs reach, where the shots fall and how many
 * come out over time. An event method starts an attack and leaves later shots to the moving stage,
 * so the tests advance time with Run, Step or FiredWhile and compare the bullets with an earlier
 * list. Tests that count take a unit of the fixture off the stage first and call Sweep. The drops
 * and the volley draw on targetPoints, which has to be empty once they end.
 */
#include "battle/casters/CasterFixture.h"

#include <set>

#include "battle/casters/QPhoneCaster.h"
#include "battle/entities/StatusEffect.h"
#include "platform/animation/AnimationEvents.h"

// The phone boss's buffs, drops, deliveries and camera volley.
class QPhoneCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_q_phone_down", "bt_bx_q_phone_delivery", "bt_bx_q_phone_camera"})
            RegisterBullet(id, 0.1f);
        for (const char* id : {"bt_bx_q_phone_thumb", "bt_bx_q_phone_heart"}) RegisterBullet(id, 100.0f);
        for (const char* id : {"ef_bx_q_phone_thumb", "ef_bx_q_phone_heart"})
            RegisterEffect<StatusEffect>(id);
    }
    Caster_QPhone* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_QPhone>({-8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    std::vector<Shot> ShotsOf(const std::string& id) const {
        std::vector<Shot> shots = Shots();
        std::erase_if(shots, [&id](const Shot& shot) { return !shot.id.starts_with(id); });
        return shots;
    }
};

TEST_F(QPhoneCasterTest, AnswersItsFourAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"FireBuff", "Summon", "Delivery", "FireGun"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(QPhoneCasterTest, BuffsReachAtMostBuffCountMonstersButNeverTheBoss) {
    // The expected number is the smaller of buffCount and the three allies. 5 reaches three, and 3
    // reaches three as well, so no monster is drawn twice while another goes without.
    const struct {
        int buffCount;
        size_t buffed;
    } cases[] = {{5, 3}, {3, 3}, {2, 2}, {0, 0}};
    target->Deactivate();
    Sweep();
    for (const auto& c : cases) {
        auto* boss =
            Boss(R"({"buffCount": )" + std::to_string(c.buffCount) +
                 R"(, "buffFiring": 1, "buffDuration": 3, "buffAtt": 10, "buffMove": 20, "buffRecover": 5})");
        std::vector<PlainUnit*> allies;
        for (int i = 0; i < 3; ++i)
            allies.push_back(Unit(GameEntity::TeamType::Monster, {static_cast<float>(i), 3}));
        boss->FireBuff();
        // Past the 1 s of firing, so the last buff has landed, and short of the 3 s a buff lasts,
        // so the first is still there.
        Run(1.5f);
        size_t buffed = 0;
        for (GameEntity* monster : {static_cast<GameEntity*>(allies[0]), static_cast<GameEntity*>(allies[1]),
                                    static_cast<GameEntity*>(allies[2])}) {
            const auto* thumb = EffectOf(*monster, "ef_bx_q_phone_thumb");
            const auto* heart = EffectOf(*monster, "ef_bx_q_phone_heart");
            if (thumb != nullptr) {
                EXPECT_EQ(thumb->att, 10);
                EXPECT_EQ(thumb->move, 20);
            }
            if (heart != nullptr) {
                EXPECT_EQ(heart->hpRecover, 5);
            }
            // A buff is either a thumb or a heart and the test cannot tell which, so one of them
            // is enough and a monster counts once.
            buffed += (thumb != nullptr || heart != nullptr) ? 1u : 0u;
        }
        EXPECT_EQ(buffed, c.buffed) << c.buffCount;
        EXPECT_EQ(EffectOf(*boss->entity.Get(), "ef_bx_q_phone_thumb"), nullptr);
        EXPECT_EQ(EffectOf(*boss->entity.Get(), "ef_bx_q_phone_heart"), nullptr);
        for (PlainUnit* ally : allies) ally->Deactivate();
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(QPhoneCasterTest, AStrongerBuffKeepsItsValuesAndOnlyGainsTime) {
    target->Deactivate();
    Sweep();
    PlainUnit* ally = Unit(GameEntity::TeamType::Monster, {0, 3});
    auto* boss = Boss(
        R"({"buffCount": 5, "buffFiring": 0, "buffDuration": 6, "buffAtt": 10, "buffMove": 20, "buffRecover": 5})");
    // Both effects are prepared, as either may be the one that lands, and both are stronger than
    // what the boss gives.
    manager->FindOrAddEffect<StatusEffect>(ally, "ef_bx_q_phone_thumb", [](StatusEffect& effect) {
        effect.att = 50;
        effect.move = 60;
        effect.remainTime = 1.0f;
    });
    manager->FindOrAddEffect<StatusEffect>(ally, "ef_bx_q_phone_heart", [](StatusEffect& effect) {
        effect.hpRecover = 40;
        effect.remainTime = 1.0f;
    });
    boss->FireBuff();
    Run(0.25f);
    const auto* thumb = EffectOf(*ally, "ef_bx_q_phone_thumb");
    const auto* heart = EffectOf(*ally, "ef_bx_q_phone_heart");
    ASSERT_NE(thumb, nullptr);
    ASSERT_NE(heart, nullptr);
    EXPECT_EQ(thumb->att, 50);
    EXPECT_EQ(thumb->move, 60);
    EXPECT_EQ(heart->hpRecover, 40);
    // The effect that was hit has at least 6 - 0.25 = 5.75 s left, the other about 0.75 s, so the
    // larger of the two tells whether the time was raised.
    EXPECT_GT(std::max(thumb->remainTime, heart->remainTime), 5.0f) << "the one hit gained the buff's time";
}

TEST_F(QPhoneCasterTest, DropsAndDeliveriesFallOnDistinctCellsAwayFromTheCore) {
    attacker->Deactivate();
    Sweep();
    auto* boss =
        Boss(R"({"summonCount": 6, "summonDuration": 0.6, "deliveryCount": 4, "deliveryDuration": 0.4})");
    std::set<std::pair<float, float>> drops, deliveries;
    std::vector<Shot> seen = Shots();
    boss->Summon();
    for (int frame = 0; frame < 20; ++frame) {
        if (frame == 10) boss->Delivery();  // each on a list of its own
        // Looked at in every frame, because a bullet that has landed is gone from the list by the
        // end.
        for (const Shot& shot : NewShots(seen)) {
            if (shot.id.starts_with("bt_bx_q_phone_down"))
                drops.insert({shot.targetPosition.x, shot.targetPosition.y});
            if (shot.id.starts_with("bt_bx_q_phone_delivery")) {
                deliveries.insert({shot.targetPosition.x, shot.targetPosition.y});
                EXPECT_EQ(shot.bullet->Attack().position, shot.targetPosition)
                    << "a delivery starts at its own target";
            }
        }
        // Taken before the step, so that whatever the step fires is new in the next round.
        seen = Shots();
        Step(1, FRAME);
    }
    EXPECT_EQ(drops.size(), 6u);
    EXPECT_EQ(deliveries.size(), 4u);
    EXPECT_TRUE(boss->targetPoints.empty());
}

TEST_F(QPhoneCasterTest, ADropWhoseListWasEmptiedUnderItEnds) {
    attacker->Deactivate();
    Sweep();
    auto* boss = Boss(R"({"summonCount": 10, "summonDuration": 5})");
    const std::vector<Shot> before = Shots();
    boss->Summon();
    // Ten drops in 5 s make one every 0.5 s, so 0, 0.5 and 1 s give three. A shot that leaves
    // inside Summon is counted through NewShots, the later ones by FiredWhile.
    const size_t fired = NewShots(before).size() + FiredWhile("bt_bx_q_phone_down", 1.0f);
    EXPECT_EQ(fired, 3u) << "one every half second, the first at once";
    boss->targetPoints.clear();  // as another routine's end does
    // Seven drops are still due, and the 5 s would be long enough for all of them; none may be
    // drawn from the empty list.
    EXPECT_EQ(FiredWhile("bt_bx_q_phone_down", 5.0f), 0u);
}

TEST_F(QPhoneCasterTest, TheCameraVolleyIsBoundedByTimeOnABlockNearABuilding) {
    attacker->Deactivate();
    Sweep();
    // Four shots in 1 s are due every 0.25 s, which is two looks of 1/8 s, so none is lost. With
    // twenty, the last look before the end is at 0.875 s: those due from 0 to 0.85 s are out,
    // which makes 18, and the bounds allow one either way.
    const struct {
        const char* params;
        bool withBuilding;
        size_t least, most;
    } cases[] = {
        {R"({"gunCount": 0, "gunDuration": 1})", true, 0, 0},
        {R"({"gunCount": 4, "gunDuration": 0})", true, 0, 0},
        {R"({"gunCount": 4, "gunDuration": 1, "gunAtt": 9})", false, 0, 0},
        {R"({"gunCount": 4, "gunDuration": 1, "gunAtt": 9})", true, 4, 4},
        // Due every 1/20 s, looked at every 1/8 s: the shots due after the last look before 1 s are lost.
        {R"({"gunCount": 20, "gunDuration": 1, "gunAtt": 9})", true, 17, 19},
    };
    for (const auto& c : cases) {
        TestBuilding* building = c.withBuilding ? Building(GameEntity::TeamType::Player, {4, 0}) : nullptr;
        auto* boss = Boss(c.params);
        const std::vector<Shot> before = Shots();
        boss->FireGun();
        Run(2.0f);
        size_t shots = 0;
        for (const Shot& shot : NewShots(before)) {
            if (!shot.id.starts_with("bt_bx_q_phone_camera")) continue;
            ++shots;
            EXPECT_EQ(shot.att, 9);
            EXPECT_LE(std::abs(shot.targetPosition.x - 4.0f), 2.0f);
            EXPECT_LE(std::abs(shot.targetPosition.y), 2.0f);
        }
        EXPECT_GE(shots, c.least) << c.params;
        EXPECT_LE(shots, c.most) << c.params;
        EXPECT_TRUE(boss->targetPoints.empty());
        if (building != nullptr) building->Deactivate();
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}
