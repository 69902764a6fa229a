/*
 * Checks a boss caster whose ink and cannon shots share one list of target cells and one fire
 * counter, and whose tentacles are raised in one call and signalled in another. The registered
 * tentacle template builds a CountingSummoner, so a test can tell how often each was signalled.
 * Attack and hit methods are called directly, which leaves it to the test to call OnFinishCast
 * when the shared cast state should be cleared.
 */
#include "battle/casters/CasterFixture.h"

#include <cmath>

#include "battle/casters/CaptainOctopusCaster.h"
#include "battle/magics/SummonMonsterMagic.h"

namespace {

// A tentacle that counts its signals instead of summoning.
class CountingSummoner final : public SummonMonsterMagic {
public:
    int signals = 0;
    // Replaces the summoning, so a signal leaves a number to compare and adds no monsters to the
    // battle.
    void OnSignal() override { ++signals; }
};

} // namespace

// The captain octopus's ink, cannon balls and tentacles.
class CaptainOctopusCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        // The low speed keeps the shots in flight, where Shots can still find them.
        for (const char* id : {"bt_bx_captain_octopus_ink", "bt_bx_captain_octopus_cannon"}) RegisterBullet(id, 0.1f);
        RegisterEffect<StatusEffect>("ef_ink");
        // SummonTentacle gets its magic from this template, which is why the casts to
        // CountingSummoner further down succeed.
        GameTemplates::Register(GameTemplates::Kind::Magic, "mg_tentacle",
                                [](platform::GameObject& root) { root.AddComponent<CountingSummoner>(); });
        attacker->Deactivate();
        Sweep();
    }
    Caster_CaptainOctopus* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_CaptainOctopus>({9, 4}, {"a"}, MasterUnitType::Boss);
        boss->entity.Get()->ActorId = "bx_captain_octopus";
        boss->Configure(params);
        return boss;
    }
    static OrvAsset::Point CellOf(const GameEntity& entity) {
        // Compares entities by grid cell, so the checks do not rest on exact float positions.
        return IGameStage::GetGridPoint(entity.position.x, entity.position.y, 1);
    }
};

TEST_F(CaptainOctopusCasterTest, InkTwiceKeepsTheStrongerOfEachValue) {
    auto* boss = Boss(R"({"inkDelayEffect": 30, "inkRangeEffect": 20, "intDuration": 4})");
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {0, 0});
    // The ink already on the tower is stronger in delay but weaker in range and time, so one hit
    // has to decide value by value.
    manager->FindOrAddEffect<StatusEffect>(tower, "ef_ink", [](StatusEffect& effect) {
        effect.delayRatio = 50;
        effect.rangeRatio = -10;
        effect.remainTime = 2.0f;
    });
    GameBullet* bullet = manager->FireBullet("bt_bx_captain_octopus_ink", GameAttackInfo(), platform::Vector2{}, true);
    ASSERT_NE(bullet, nullptr);
    boss->OnInkHit(*bullet, *tower);
    const auto* ink = EffectOf<StatusEffect>(*tower, "ef_ink");
    ASSERT_NE(ink, nullptr);
    EXPECT_EQ(ink->delayRatio, 50) << "the larger delay increase";
    // The parameter is a positive 20 but the effect stores a decrease, so the stronger value is
    // the lower one: -20 wins over -10.
    EXPECT_EQ(ink->rangeRatio, -20) << "the larger range decrease";
    EXPECT_FLOAT_EQ(ink->remainTime, 4.0f) << "the longer time";
    EXPECT_EQ(ink->ActorId, "bx_captain_octopus");
    // Now each value is weaker than what the tower carries: 10 against 50, -5 against -20 and 1 s
    // against 4 s.
    boss->Configure(R"({"inkDelayEffect": 10, "inkRangeEffect": 5, "intDuration": 1})");
    boss->OnInkHit(*bullet, *tower);
    EXPECT_EQ(ink->delayRatio, 50);
    EXPECT_EQ(ink->rangeRatio, -20);
    EXPECT_FLOAT_EQ(ink->remainTime, 4.0f) << "a weaker second hit changes nothing";
}

TEST_F(CaptainOctopusCasterTest, ShotsOfACastFallApartNearBuildingsAndTheCastEndForgetsThem) {
    auto* boss = Boss(R"({"inkAtt": 30, "inkPen": 2, "cannonAtt": 50, "cannonPen": 4})");
    Building(GameEntity::TeamType::Player, {-6, 0});
    Building(GameEntity::TeamType::Player, {2, 0});
    // Ink and cannon are mixed on purpose: the second shot has to avoid the cell of the first
    // although it is of the other kind, and the counter reaches 3 over both kinds.
    boss->FireInk();
    boss->FireCannon();
    boss->FireInk();
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 3u);
    for (const Shot& shot : shots) {
        const platform::Vector2 at = shot.targetPosition;
        // Only x tells the buildings apart, -6 or 2; both stand at y 0, so one check on y serves
        // for both.
        EXPECT_TRUE(std::abs(at.x + 6) <= 1 || std::abs(at.x - 2) <= 1) << "within a building's 3 x 3 block";
        EXPECT_LE(std::abs(at.y), 1.0f);
    }
    const platform::Vector2 first = shots[0].targetPosition;
    const platform::Vector2 second = shots[1].targetPosition;
    EXPECT_TRUE(std::abs(first.x - second.x) > 1 || std::abs(first.y - second.y) > 1) << "the second falls elsewhere";
    const GameAttackInfo& cannon = shots[1].bullet->Attack();
    EXPECT_TRUE(shots[1].id.starts_with("bt_bx_captain_octopus_cannon"));
    EXPECT_EQ(cannon.attType, MasterAttackType::Physics);
    EXPECT_EQ(cannon.att, 50);
    EXPECT_EQ(cannon.pen, 4);
    EXPECT_EQ(shots[0].bullet->Attack().attType, MasterAttackType::Energy);
    EXPECT_EQ(boss->fireIndex, 3);
    // Clears the cells and the counter together, so the next cast neither avoids old cells nor
    // goes on counting from 3.
    boss->OnFinishCast();
    EXPECT_TRUE(boss->targetPoints.empty());
    EXPECT_EQ(boss->fireIndex, 0);
}

TEST_F(CaptainOctopusCasterTest, WithoutBuildingsTheShotsFallAtTheOrigin) {
    auto* boss = Boss("{}");
    // With no building there is no cell to choose, yet the cannon still fires and its target falls
    // back to (0, 0).
    boss->FireCannon();
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 1u);
    EXPECT_EQ(shots[0].targetPosition, platform::Vector2(0, 0));
}

TEST_F(CaptainOctopusCasterTest, MoreTentaclesThanCellsRaiseOnePerCellOnBuildingsButNeverOnTheCore) {
    // Far more tentacles than the ground has cells, so the count raised is limited by the cells
    // and each of them is used once.
    auto* boss = Boss(R"({"tentacle": 100000})");
    player->core = Building(GameEntity::TeamType::Player, {0, 0});
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {4, 2});
    boss->SummonTentacle();
    // 21 x 11 ground cells: 229 free ones and the tower's.
    EXPECT_EQ(boss->magics.size(), 230u);
    EXPECT_TRUE(boss->targetPoints.empty());
    bool onTower = false;
    for (const auto& raised : boss->magics) {
        const OrvAsset::Point cell = CellOf(*raised.magic.Get());
        EXPECT_NE(cell, OrvAsset::Point(0, 0));
        onTower = onTower || cell == CellOf(*tower);
        EXPECT_EQ(raised.magic.Get()->ActorId, "bx_captain_octopus");
    }
    EXPECT_TRUE(onTower);
}

TEST_F(CaptainOctopusCasterTest, CreateTentacleSignalsTheSummonersStillThereOnce) {
    auto* boss = Boss(R"({"tentacle": 3})");
    boss->SummonTentacle();
    ASSERT_EQ(boss->magics.size(), 3u);
    std::vector<CountingSummoner*> raised;
    // The pointers are copied out first because CreateTentacle empties the list they come from.
    for (const auto& entry : boss->magics) raised.push_back(dynamic_cast<CountingSummoner*>(entry.magic.Get()));
    raised[1]->Deactivate();
    boss->CreateTentacle();
    EXPECT_TRUE(boss->magics.empty());
    EXPECT_EQ(raised[0]->signals, 1);
    EXPECT_EQ(raised[1]->signals, 0) << "a summoner gone is skipped";
    EXPECT_EQ(raised[2]->signals, 1);
    // A second call finds an empty list, so nobody is signalled twice.
    boss->CreateTentacle();
    EXPECT_EQ(raised[0]->signals, 1);
}
