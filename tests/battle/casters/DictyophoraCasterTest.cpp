/*
 * Checks the dictyophora boss's three attacks by firing them directly and reading the bullets,
 * then the effects left on the entities they reach. Block nets and shield nets need a short run
 * before their effects can be read, as those are applied when the bullets arrive. Missiles are
 * judged by their aim as soon as they are fired. The aims already used and the fire index last for
 * one cast, and OnFinishCast has to be called to start a fresh one.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/DictyophoraCaster.h"
#include "platform/animation/AnimationEvents.h"

// The dictyophora's block nets, shield nets and missiles.
class DictyophoraCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_dictyophora_block_net", "bt_bx_dictyophora_missile"}) RegisterBullet(id, 1000.0f);
        // Guided at the monster it is aimed at, whatever the record's team.
        nlohmann::ordered_json list = {{"templates", nlohmann::ordered_json::array()}};
        // Written out as a template because this bullet needs the Guided type, unlike the two
        // registered above.
        list["templates"].push_back({{"kind", "bullet"},
                                     {"id", "bt_bx_dictyophora_shield_net"},
                                     {"object", {{"name", "bt_bx_dictyophora_shield_net"},
                                                 {"components", {{{"class", "GameBullet"}, {"type", "Guided"},
                                                                  {"speed", 1000.0}, {"range", 0}}}}}}});
        std::string problem;
        ASSERT_TRUE(GameTemplates::RegisterFromText(list.dump(), &problem)) << problem;
        for (const char* id : {"ef_dictyophora_block_net", "ef_dictyophora_shield_net", "ef_shield_add"}) RegisterEffect<StatusEffect>(id);
        // Registered with its own class, since the block net test looks the effect up as a
        // NoRepairEffect.
        RegisterEffect<NoRepairEffect>("ef_no_repair");
        attacker->Deactivate();
        target->Deactivate();
        Sweep();
    }
    Caster_Dictyophora* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_Dictyophora>({0, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
};

TEST_F(DictyophoraCasterTest, AnswersItsThreeAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"FireBlockNet", "FireShieldNet", "FireMissile"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(DictyophoraCasterTest, BlockNetsReachTheirShareRoundedUpAndStopAttackAndRepair) {
    // Ten entities can be netted, nine buildings and the core. 25 percent of 10 is 2.5, rounded up
    // to 3; 250 percent is held at 10, and 0 nets none.
    const struct {
        const char* ratio;
        size_t netted;
    } cases[] = {{"25", 3}, {"100", 10}, {"250", 10}, {"0", 0}};
    std::vector<TestBuilding*> buildings;
    for (int i = 0; i < 9; ++i) buildings.push_back(Building(GameEntity::TeamType::Player, {static_cast<float>(i - 4), 3}));
    TestBuilding* core = Building(GameEntity::TeamType::Player, {0, -3});
    player->core = core;
    buildings.push_back(core);
    for (const auto& c : cases) {
        auto* boss = Boss(std::string(R"({"blockDuration": 4, "blockRatio": )") + c.ratio + "}");
        // Shots of an earlier case may still be listed, so the new ones are counted against this
        // snapshot.
        const std::vector<Shot> before = Shots();
        boss->FireBlockNet();
        EXPECT_EQ(NewShots(before).size(), c.netted) << c.ratio;
        Run(0.25f);
        size_t netted = 0;
        const bool coreNetted = EffectOf(*core, "ef_dictyophora_block_net") != nullptr;
        // The core can be checked just when all ten are netted. With a share of 25 it may or may
        // not be among the three.
        if (c.netted == buildings.size()) {
            EXPECT_TRUE(coreNetted) << "the core is among the entities a net reaches";
        }
        for (TestBuilding* building : buildings) {
            StatusEffect* net = EffectOf(*building, "ef_dictyophora_block_net");
            if (net == nullptr) continue;
            ++netted;
            EXPECT_NE(EffectOf<NoAttackEffect>(*building, "ef_no_attack"), nullptr);
            EXPECT_NE(EffectOf<NoRepairEffect>(*building, "ef_no_repair"), nullptr);
            EXPECT_EQ(net->ActorId, "mo_caster");
            // The nets last 4 s and the case ran for 0.25 s, so they are taken off by hand. Left
            // on, they would be counted again in the next case.
            building->RemoveEffect("ef_dictyophora_block_net");
            building->RemoveEffect("ef_no_attack");
            building->RemoveEffect("ef_no_repair");
        }
        EXPECT_EQ(netted, c.netted) << c.ratio;
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(DictyophoraCasterTest, AMonsterNettedTwiceKeepsTheLargerShieldAndTheLongerTime) {
    PlainUnit* monster = Unit(GameEntity::TeamType::Monster, {3, 0});
    // Three nets are allowed but there is one monster besides the boss, so a boss that could be
    // picked would get a shield too.
    auto* boss = Boss(R"({"shieldCount": 3, "shield": 80, "shieldDuration": 6})");
    boss->FireShieldNet();
    Run(0.25f);
    StatusEffect* shield = EffectOf(*monster, "ef_shield_add");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->shield, 80);
    EXPECT_EQ(EffectOf(*boss->entity.Get(), "ef_shield_add"), nullptr) << "never the boss";
    // The second net is weaker in both values, so neither the shield nor the time may change to
    // it.
    boss->Configure(R"({"shieldCount": 3, "shield": 30, "shieldDuration": 2})");
    boss->FireShieldNet();
    Run(0.25f);
    shield = EffectOf(*monster, "ef_shield_add");
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->shield, 80);
    // After two runs of 0.25 s about 5.5 s of the first 6 are left. Had the second net replaced
    // the time, it would be below 2.
    EXPECT_GT(shield->remainTime, 5.0f);
    ASSERT_NE(EffectOf(*monster, "ef_dictyophora_shield_net"), nullptr);
    EXPECT_GT(EffectOf(*monster, "ef_dictyophora_shield_net")->remainTime, 5.0f);
}

TEST_F(DictyophoraCasterTest, MissilesFallNearBuildingsElsewhereEachTimeOrAtTheOriginWithout) {
    auto* boss = Boss(R"({"missileAtt": 45, "missilePen": 3})");
    boss->FireMissile();
    std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].targetPosition, platform::Vector2(0, 0)) << "no player building: the grid origin";
    EXPECT_EQ(shots[0].att, 45);
    EXPECT_EQ(shots[0].bullet->Attack().attType, MasterAttackType::Energy);
    // Ends the first cast, so that its aim and its index do not carry over into the two missiles
    // below.
    boss->OnFinishCast();
    Run(0.25f);
    Building(GameEntity::TeamType::Player, {-6, 0});
    Building(GameEntity::TeamType::Player, {6, 0});
    const std::vector<Shot> before = Shots();
    boss->FireMissile();
    boss->FireMissile();
    shots = NewShots(before);
    ASSERT_EQ(shots.size(), 2u);
    // The buildings stand 12 apart in x, so missiles falling near different ones clear a gap of 3
    // easily.
    EXPECT_GE(std::abs(shots[0].targetPosition.x - shots[1].targetPosition.x), 3.0f) << "the second falls elsewhere";
    EXPECT_EQ(boss->fireIndex, 2);
    boss->OnFinishCast();
    // Index and used points are reset together. A leftover of either would shift the aims of the
    // next cast.
    EXPECT_EQ(boss->fireIndex, 0);
    EXPECT_TRUE(boss->targetPoints.empty());
}
