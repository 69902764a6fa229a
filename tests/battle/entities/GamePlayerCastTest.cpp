/*
 * Casts player skills on a test battlefield and checks their cost, cooldown, strikes and the
 * effects, buildings and magics they leave behind. A test fills a slot through Skill, casts it
 * through Cast, steps frames until the cast is done and calls Land to wait for its bullets. What
 * happened is read from static lists that the test bullets and magics write to, and from the hits
 * noted by the monsters. Those lists outlive a test, so SetUp must clear them. Two tests swap in a
 * UI manager that holds casts back, to check the time between paying for a cast and starting it.
 */
#include "battle/entities/PlayerFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <set>
#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/GamePlayerCastSteps.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/entities/IGameSkillMagics.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/manager/GameSkillCast.h"
#include "platform/math/Random.h"
#include "platform/scene/Time.h"

namespace {

using Team = GameEntity::TeamType;
using Kind = GameTemplates::Kind;
using Type = MasterSkillType;
using State = GameSkillCast::State;

// A skill bullet that notes where each firing was aimed.
class AimedBullet final : public GameBullet {
public:
    // Shared by all bullets of this class, since the tests never get hold of the single bullets a
    // cast creates.
    static inline std::vector<platform::Vector2> aims;
    void Fire(const AttackInfo& record, GameEntity* aimed, platform::Vector2 at, platform::Vector2 end,
              bool noFeedback) override {
        // Notes the aim and then fires like an ordinary bullet, so the strikes still move, hit and
        // end.
        aims.push_back(at);
        GameBullet::Fire(record, aimed, at, end, noFeedback);
    }
};

// Deals no damage itself and just notes what it was given. Hits counted in a test therefore come
// from the skill's bullet and not from the area.
class TestAreaMagic final : public IGameMagic, public IAreaDamageMagic {
public:
    // Holds plain pointers without owning them; they are good just as long as the scene keeps the
    // magics.
    static inline std::vector<TestAreaMagic*> made;
    int dmg = 0;
    float remainTime = 0.0f;
    void SetSkillDamage(int value, float time) override {
        dmg = value;
        remainTime = time;
        made.push_back(this);
    }
};

class TestDroneMagic final : public IGameMagic, public IDroneMagic {
public:
    static inline std::vector<TestDroneMagic*> launched;
    GameEntityProperty launch;
    float remainTime = 0.0f;
    float rotationOffset = -1.0f;
    // The skill data gives no delay or range for a drone, so these two recognisable numbers must
    // come back in the launch property, which proves that the drone itself was asked.
    int DelayParam() const override { return 70; }
    int RangeParam() const override { return 300; }
    void ConfigureLaunch(const GameEntityProperty& property, float time, float offset) override {
        launch = property;
        remainTime = time;
        rotationOffset = offset;
        launched.push_back(this);
    }
};

// A UI system whose cast animation keeps every cast until the test fires or cancels it.
class HoldingUIManager final : public GameUIManager {
public:
    // Shared ownership keeps a held cast alive until the test ends it.
    std::vector<std::shared_ptr<GameSkillCast>> casts;
    void SkillAnimation(const GamePlayerSkillInfo&, const std::shared_ptr<GameSkillCast>& cast) override {
        // Neither fires nor cancels the cast, which leaves it pending.
        casts.push_back(cast);
    }
};

// The component is added when the template is built, so each object made from it gets its own T.
template <class T> void RegisterComponent(Kind kind, const std::string& id) {
    GameTemplates::Register(kind, id, [](platform::GameObject& root) { root.AddComponent<T>(); });
}

// The player of PlayerTest with full power, skill bullets that hit within one unit of their aim, the
// effects, magics and death explosion the kinds use, and monsters and buildings to hit.
class CastTest : public PlayerTest {
protected:
    void SetUp() override {
        // The base set-up must run first, as the lines below use the player it prepares.
        PlayerTest::SetUp();
        AimedBullet::aims.clear();
        TestDroneMagic::launched.clear();
        TestAreaMagic::made.clear();
        // Bursting where they stand (at the cast point), or falling onto their aim.
        for (const auto& [id, type] : {std::pair{"bt_sk_test", MasterBulletType::Fixed},
                                       std::pair{"bt_sk_fall", MasterBulletType::Point}}) {
            // Copied into a plain constant because a C++17 lambda may not capture a structured
            // binding.
            const MasterBulletType kind = type;
            GameTemplates::Register(Kind::Bullet, id, [kind](platform::GameObject& root) {
                auto* bullet = root.AddComponent<AimedBullet>();
                bullet->type = kind;
                bullet->speed = 100.0f;
                bullet->range = 1.0f;
                bullet->deadTime = 0.1f;
            });
        }
        RegisterComponent<StatusEffect>(Kind::Effect, "ef_sk_status");
        RegisterComponent<StunEffect>(Kind::Effect, "ef_sk_stun");
        RegisterComponent<ImmortalEffect>(Kind::Effect, "ef_sk_immortal");
        RegisterComponent<NoMoveEffect>(Kind::Effect, "ef_no_move");
        RegisterComponent<AggravationEffect>(Kind::Effect, "ef_aggravation");
        RegisterComponent<LifeTimeLimitEffect>(Kind::Effect, "ef_lifetime_limit");
        RegisterComponent<TestSkill>(Kind::Skill, "sk_death_boom");
        RegisterComponent<TestAreaMagic>(Kind::Magic, "mg_sk_area");
        RegisterComponent<TestDroneMagic>(Kind::Magic, "mg_sk_drone");
        gamePlayer->PowerMax = 100.0f;
        gamePlayer->Power = 100.0f;
    }

    // A slot record of the bundled skill of the kind (its power and cool time), doing what data says.
    GamePlayer::SkillInfo* Skill(Type type, SkillFunctionData data, int slot = 0) {
        GamePlayer::SkillInfo info;
        info.slotIndex = slot;
        // Takes a bundled row of the wanted type, so the cost, cool time and id in the tests are
        // those of the bundled data, while the function data comes from the test.
        info.master = MasterData::FindSkill([type](const MasterSkill& row) { return row.Type() == type; });
        info.id = info.master.Id().value_or("");
        info.functionData = std::move(data);
        gamePlayer->SetSkillInfo(info, slot);
        // Hands back the record the player holds rather than the local one. Tests change its bonus
        // or remainTime and the player sees it.
        return gamePlayer->GetSkillInfo(slot);
    }
    static SkillFunctionData Data(const std::string& bullet = "bt_sk_test") {
        SkillFunctionData data;
        data.bt = bullet;
        return data;
    }
    bool Cast(GamePlayer::SkillInfo* info, OrvAsset::Point at) {
        return gamePlayer->CastSkill(info, at, at.ToVector());
    }
    // Runs frames until every skill bullet has ended.
    void Land() {
        // A failed assertion here leaves just this helper, not the calling test. The limit of 120
        // frames keeps a bullet that never ends from hanging the run.
        ASSERT_TRUE(StepUntil([this] { return gamePlayer->SkillBulletCount() == 0; }, 120));
    }
    // Counts by attack value, which separates the skill's own hit (dmg) from the bullet's ordinary
    // hit (att).
    static int Hits(const std::vector<GameAttackInfo>& hits, int att) {
        int count = 0;
        for (const GameAttackInfo& hit : hits) count += hit.att == att ? 1 : 0;
        return count;
    }
};

} // namespace

TEST_F(CastTest, ACastPaysItsPowerWithTheBonusAndCoolsDownForItsCoolTime) {
    // sk_meteor: Power 30, Cooltime 20.
    GamePlayer::SkillInfo* meteor = Skill(Type::Attack, Data());
    ASSERT_EQ(meteor->id, "sk_meteor");
    // The power bonus is added as a number: 30 - 5 = 25. The cool time bonus is a percentage: 20 s
    // less 25 percent is 15 s.
    meteor->bonus.power = -5;
    meteor->bonus.ct = -25;
    gamePlayer->Power = 10.0f;
    ASSERT_TRUE(gamePlayer->CastSkill(0, {0, 0}, {}));
    EXPECT_FLOAT_EQ(gamePlayer->Power, 0.0f) << "too little power still casts and leaves none";
    EXPECT_FLOAT_EQ(meteor->remainTime, 15.0f);

    gamePlayer->Power = 50.0f;
    EXPECT_FALSE(gamePlayer->CanCastSkill(0, {0, 0}, {}));
    EXPECT_FALSE(gamePlayer->CastSkill(0, {0, 0}, {}));
    // Half of the 15 s has passed, so the slot still refuses. The second step of 7.5 s brings the
    // cooldown to 0.
    gamePlayer->Process(7.5f);
    EXPECT_FALSE(gamePlayer->CastSkill(meteor, {0, 0}, {}));
    EXPECT_FLOAT_EQ(gamePlayer->Power, 50.0f) << "a refused cast costs nothing";
    gamePlayer->Process(7.5f);
    EXPECT_TRUE(gamePlayer->CastSkill(meteor, {0, 0}, {}));
    EXPECT_FLOAT_EQ(gamePlayer->Power, 25.0f);
    EXPECT_FALSE(gamePlayer->CastSkill(1, {0, 0}, {})) << "an empty slot";
}

TEST_F(CastTest, ACreateSkillIsRefusedWhereNothingCanBeBuilt) {
    SkillFunctionData data = Data();
    data.bd = "bd_sk_decoy";
    GamePlayer::SkillInfo* decoy = Skill(Type::Create, data);
    Building(Team::Player, {4.0f, 2.0f});
    manager->SetBuildBlocked({5, 2});
    // The first cell holds a building and the second is blocked. The third has had nothing put on
    // it by this test and is refused all the same.
    for (OrvAsset::Point refused : {OrvAsset::Point{4, 2}, OrvAsset::Point{5, 2}, OrvAsset::Point{40, 2}}) {
        EXPECT_FALSE(Cast(decoy, refused)) << refused.ToString();
    }
    EXPECT_FLOAT_EQ(gamePlayer->Power, 100.0f);
    EXPECT_TRUE(Cast(decoy, {3, 2}));
}

TEST_F(CastTest, AnAttackSeriesStrikesDistinctCellsAroundThePointWithTheSkillsOwnHits) {
    // Beside every cell of the block but the corners.
    TestUnit* crawler = Monster("mo_crawler", {8.0f, -3.0f});
    SkillFunctionData data = Data("bt_sk_fall");
    data.count = 5;
    data.random = true;
    data.adjust = true;
    // Half of 2 is 1, so the offsets run from -1 to 1 each way and give nine cells to choose from.
    data.sizeX = data.sizeY = 2;
    // Different values for dmg and att let the loop at the end tell the two kinds of hit apart.
    data.dmg = 70;
    data.att = 5;
    const OrvAsset::Point point{8, -3};
    ASSERT_TRUE(Cast(Skill(Type::Attack, data), point));
    // Done covers the launching of the strikes. Bullets may still be falling then, so the hits are
    // read after Land.
    ASSERT_TRUE(StepUntil([this] { return gamePlayer->LastSkillCast()->GetState() == State::Done; }));

    ASSERT_EQ(AimedBullet::aims.size(), 5u);
    std::set<std::pair<float, float>> cells;
    for (platform::Vector2 aim : AimedBullet::aims) {
        cells.insert({aim.x, aim.y});
        EXPECT_LE(std::abs(aim.x - 8.0f), 1.0f);
        EXPECT_LE(std::abs(aim.y + 3.0f), 1.0f);
    }
    EXPECT_EQ(cells.size(), 5u) << "five cells of the 3 x 3 block";

    Land();
    // The block has four corners and the five strikes take distinct cells, so at least one strike
    // lands next to the crawler. How many more do is left to chance.
    ASSERT_GE(Hits(crawler->hits, 70), 1);
    for (const GameAttackInfo& hit : crawler->hits) {
        EXPECT_EQ(hit.actorType, GameActorType::Skill);
        EXPECT_EQ(hit.actorId, "sk_meteor");
        EXPECT_EQ(hit.targetTeam, Team::Monster);
        // The skill's own damage carries a penetration of 999, while the bullet's ordinary hit has
        // none.
        EXPECT_EQ(hit.pen, hit.att == 70 ? 999 : 0);
        // Adjusted: every strike comes from 20 units above its own cell.
        EXPECT_NEAR(hit.position.y, 17.0f, 1.0f);
    }
}

TEST_F(CastTest, RandomStrikesTakeARepeatedCellOnlyAfterThirtyThreeRetriesInTheCast) {
    // Without a bullet the cells are drawn and nothing else draws from the generator.
    SkillFunctionData data = Data("");
    data.count = 3;
    data.random = true;
    // Half of 1 rounds down to 0, which leaves a single cell, so the second and third strikes must
    // repeat it.
    data.sizeX = data.sizeY = 1;
    // Taken before the cast so that the same numbers can be drawn again afterwards.
    const platform::RandomState before = platform::Random::GetState();
    ASSERT_TRUE(Cast(Skill(Type::Attack, data), {2, 2}));
    ASSERT_TRUE(StepUntil([this] { return gamePlayer->LastSkillCast()->GetState() == State::Done; }));
    const platform::RandomState after = platform::Random::GetState();

    // Strike 1: one draw; strike 2: 34 draws, then the set is emptied; strike 3: one draw. Two numbers each.
    platform::Random::SetState(before);
    // The replay draws (1 + 34 + 1) * 2 = 72 numbers. The 34 are a first try and 33 retries. The
    // third strike needs one draw because the retries are counted for the whole cast and are used
    // up. Equal generator states afterwards confirm the count, as one draw more or less would
    // leave another state.
    for (int i = 0; i < (1 + 34 + 1) * 2; ++i) EXPECT_EQ(platform::Random::Range(0, 1), 0);
    EXPECT_TRUE(platform::Random::GetState() == after);
    EXPECT_EQ(gamePlayer->PositionSet().size(), 1u);
}

TEST_F(CastTest, StrikeOffsetsReachHalfTheSizeRoundedDownEachWay) {
    struct Case {
        int size;
        std::set<float> offsets;
    };
    // An even size reaches one cell further than its number says: 4 / 2 = 2 gives the five offsets
    // from -2 to 2, while 3 / 2 rounds down to 1 and gives three.
    for (const Case& c : {Case{3, {-1.0f, 0.0f, 1.0f}}, Case{4, {-2.0f, -1.0f, 0.0f, 1.0f, 2.0f}}}) {
        AimedBullet::aims.clear();
        SkillFunctionData data = Data();
        // Far more strikes than there are cells, so that every offset turns up.
        data.count = 40;
        data.random = true;
        data.sizeX = c.size;
        data.sizeY = 1;
        GamePlayer::SkillInfo* skill = Skill(Type::Attack, data);
        ASSERT_TRUE(Cast(skill, {0, 0}));
        ASSERT_TRUE(StepUntil([this] { return gamePlayer->LastSkillCast()->GetState() == State::Done; }));
        std::set<float> seen;
        for (platform::Vector2 aim : AimedBullet::aims) seen.insert(aim.x);
        EXPECT_EQ(seen, c.offsets) << "size " << c.size;
        // Ends the cooldown so that it cannot refuse the cast of the next round.
        skill->remainTime = 0.0f;
    }
}

TEST_F(CastTest, AnAttackSeriesEndsItsCountTimesItsPeriodAfterItStarted) {
    SkillFunctionData data = Data();
    data.count = 4;
    data.period = 0.5f;
    ASSERT_TRUE(Cast(Skill(Type::Attack, data), {0, 0}));
    const std::shared_ptr<GameSkillCast> cast = gamePlayer->LastSkillCast();
    const float start = platform::Time::ScaledTime();
    ASSERT_TRUE(StepUntil([&cast] { return cast->GetState() == State::Done; }, 300));
    // 4 strikes of 0.5 s make 2 s, so the cast waits out a full period after its last strike too.
    // The tolerance is one and a half frames at 60 frames per second.
    EXPECT_NEAR(platform::Time::ScaledTime() - start, 2.0f, 1.5f / 60.0f);
    EXPECT_EQ(AimedBullet::aims.size(), 4u);
}

TEST_F(CastTest, ABuffKeepsTheStrongerValuesAndADebuffTheWeakerAndBothTheLongerTime) {
    struct Case {
        bool isBuff;
        int heldAtt, givenAtt, heldDelay, givenDelay;
        float heldTime, givenTime;
        int att, delay;
        float time;
    };
    // Each field is merged on its own, so the result can mix both sides. For the Buff, att keeps
    // the held 20, delay takes the given -15 since less delay is stronger, and the time takes the
    // given 5. For the Debuff the signs turn round: att stays at -20, delay at 10, and the longer
    // time is the held 6.
    for (const Case& c : {Case{true, 20, 10, -5, -15, 3.0f, 5.0f, 20, -15, 5.0f},
                          Case{false, -20, -10, 10, 5, 6.0f, 5.0f, -20, 10, 6.0f}}) {
        auto* effect = platform::GameObject::Create("effect")->AddComponent<StatusEffect>();
        effect->att = c.heldAtt;
        effect->delay = c.heldDelay;
        effect->remainTime = c.heldTime;
        SkillFunctionData data;
        data.att = c.givenAtt;
        data.delay = c.givenDelay;
        data.duration = c.givenTime;
        GamePlayerCastSteps::MergeStatus(*effect, data, c.isBuff);
        EXPECT_EQ(effect->att, c.att) << c.isBuff;
        EXPECT_EQ(effect->delay, c.delay) << c.isBuff;
        EXPECT_FLOAT_EQ(effect->remainTime, c.time) << c.isBuff;
    }

    // On the field: a Buff of att 10 meets the same effect holding att 20.
    TestBuilding* tower = Building(Team::Player, {3.0f, 0.0f});
    // Puts the stronger but shorter effect in place before the cast, so that the cast has to merge
    // with it.
    manager->FindOrAddEffect<StatusEffect>(tower, "ef_sk_status", [](StatusEffect& held) {
        held.att = 20;
        held.remainTime = 2.0f;
    });
    SkillFunctionData data = Data();
    data.ef = "ef_sk_status";
    data.att = 10;
    data.duration = 5.0f;
    ASSERT_TRUE(Cast(Skill(Type::Buff, data), {3, 0}));
    Land();
    StatusEffect* merged = tower->FindEffect<StatusEffect>("ef_sk_status");
    ASSERT_NE(merged, nullptr);
    EXPECT_EQ(merged->att, 20);
    // The held time was 2 s, so a value above 4.5 can only come from the skill's 5 s less the
    // frames run since the hit.
    EXPECT_GT(merged->remainTime, 4.5f);
    // The merged effect now names the skill as its source, although its att is still the one held
    // before.
    EXPECT_EQ(merged->ActorType, GameActorType::Skill);
    EXPECT_EQ(merged->ActorId, "sk_overclock");
}

TEST_F(CastTest, ANoMoveDebuffTakesExactlyTheSkillsDuration) {
    TestUnit* crawler = Monster("mo_crawler", {3.0f, 1.0f});
    // Starts with more time than the skill gives. Keeping the longer time, as the status merge
    // does, would leave it near 9 s.
    manager->FindOrAddEffect<NoMoveEffect>(crawler, "ef_no_move", [](NoMoveEffect& held) { held.remainTime = 9.0f; });
    SkillFunctionData data = Data();
    data.ef = "ef_no_move";
    data.duration = 2.0f;
    ASSERT_TRUE(Cast(Skill(Type::Debuff, data), {3, 1}));
    NoMoveEffect* effect = crawler->FindEffect<NoMoveEffect>("ef_no_move");
    ASSERT_NE(effect, nullptr);
    // Five frames of countdown cannot bring 9 s below 8 s, so the condition is met just when the
    // skill writes the time anew.
    ASSERT_TRUE(StepUntil([&effect] { return effect->remainTime < 8.0f; }, 5)) << "refreshed at the first hit";
    EXPECT_NEAR(effect->remainTime, 2.0f, 0.05f);
}

TEST_F(CastTest, SkillsNeverHealStrengthenWeakenStunOrProtectABlueprint) {
    struct Case {
        Type type;
        std::string effect;
    };
    // Blueprints cannot be hit by bullets anyway; the rule holds for whatever a skill's bullet meets.
    auto* bullet = platform::GameObject::Create("bullet", &manager->GetTransform())->AddComponent<GameBullet>();
    for (const Case& c : {Case{Type::Recover, ""}, Case{Type::Buff, "ef_sk_status"}, Case{Type::Debuff, "ef_sk_status"},
                          Case{Type::Debuff, "ef_no_move"}, Case{Type::Stun, "ef_sk_stun"},
                          Case{Type::Immortal, "ef_sk_immortal"}}) {
        // The two buildings differ in the last argument of the second call, which makes it a
        // blueprint, and in their cells. Both then get the same hit.
        TestBuilding* built = Building(Team::Player, {-6.0f, 0.0f});
        TestBuilding* blueprint = Building(Team::Player, {-6.0f, 2.0f}, 1, 1, "bd_test", true);
        built->property.hp = blueprint->property.hp = 50;
        GameSkillCastData cast;
        cast.skillId = "sk_x";
        cast.type = c.type;
        // One set of data serves every kind: Recover heals by 30, while the other kinds use the
        // named effect.
        cast.data.recover = 30;
        cast.data.ef = c.effect;
        cast.data.att = 10;
        cast.data.duration = 3.0f;
        // Calls the hit step directly, without firing the bullet, because a flying bullet would
        // not reach the blueprint.
        for (TestBuilding* target : {built, blueprint}) GamePlayerCastSteps::OnHit(*manager, cast, *bullet, *target, {});
        const std::string what = std::to_string(static_cast<int>(c.type)) + " " + c.effect;
        EXPECT_EQ(blueprint->Hp(), 50) << what;
        EXPECT_TRUE(blueprint->effects.empty()) << what;
        if (c.effect.empty()) {
            // The finished building shows that the step does work: 50 + 30 = 80. Without this
            // check the blueprint could pass merely because nothing happened.
            EXPECT_EQ(built->Hp(), 80) << what;
        } else {
            EXPECT_EQ(built->effects.size(), 1u) << what;
        }
        // Clears both cells so that the next round can build on them again.
        built->Deactivate();
        blueprint->Deactivate();
        Sweep();
    }
}

TEST_F(CastTest, AStunStunsForItsDurationAndHitsFromTheCastPoint) {
    TestUnit* crawler = Monster("mo_crawler", {3.5f, 0.0f});
    SkillFunctionData data = Data("bt_sk_fall");
    // With this set, the bullet starts high above its aim. That makes the position of the skill's
    // own hit worth checking, as it must be the cast point instead.
    data.adjust = true;
    data.ef = "ef_sk_stun";
    data.dmg = 40;
    data.duration = 3.0f;
    ASSERT_TRUE(Cast(Skill(Type::Stun, data), {3, 0}));
    Land();
    const StunEffect* stun = crawler->FindEffect<StunEffect>("ef_sk_stun");
    ASSERT_NE(stun, nullptr);
    EXPECT_GT(stun->remainTime, 2.5f);
    EXPECT_EQ(stun->ActorType, GameActorType::Skill);
    // One hit exactly, although the crawler stands half a unit beside the cast point.
    ASSERT_EQ(Hits(crawler->hits, 40), 1);
    for (const GameAttackInfo& hit : crawler->hits) {
        if (hit.att != 40) continue;
        EXPECT_FLOAT_EQ(hit.position.y, 0.0f) << "the skill's own hit comes from the cast point, not from above";
        EXPECT_EQ(hit.pen, 999);
    }
}

TEST_F(CastTest, ACreateSkillLeavesATemporaryBuildingOrWithoutDurationAPermanentOne) {
    // A duration above 0 makes the decoy temporary, and 0 makes it permanent.
    for (float duration : {10.0f, 0.0f}) {
        SkillFunctionData data = Data();
        data.bd = "bd_sk_decoy";
        data.bt2 = "bt_sk_decoy_boom";
        data.dmg = 200;
        data.attType = MasterAttackType::Physics;
        data.duration = duration;
        GamePlayer::SkillInfo* skill = Skill(Type::Create, data);
        // Each round builds on its own cell, as the decoy of the first round may still be
        // standing.
        const OrvAsset::Point at{duration > 0.0f ? 3 : -3, 2};
        ASSERT_TRUE(Cast(skill, at));
        Land();
        GameBuilding* decoy = manager->FindBuilding(at, false);
        ASSERT_NE(decoy, nullptr) << duration;
        EXPECT_EQ(decoy->Id, "bd_sk_decoy");
        EXPECT_TRUE(decoy->IsBuildCompleted());
        EXPECT_EQ(decoy->ActorType, GameActorType::Skill);
        EXPECT_EQ(decoy->ActorId, "sk_decoy");
        const auto* boom = decoy->FindSkill<TestSkill>("sk_death_boom");
        const auto* aggravation = decoy->FindEffect<AggravationEffect>("ef_aggravation");
        const auto* lifetime = decoy->FindEffect<LifeTimeLimitEffect>("ef_lifetime_limit");
        // Without a duration the decoy gets no explosion, no aggravation and no lifetime limit,
        // even though the damage and the explosion bullet are set in the data.
        if (duration <= 0.0f) {
            EXPECT_EQ(boom, nullptr);
            EXPECT_EQ(aggravation, nullptr);
            EXPECT_EQ(lifetime, nullptr);
            continue;
        }
        ASSERT_NE(boom, nullptr);
        // The skill's dmg of 200 fills both att and maxAtt, and numbers are written as texts. The
        // comparison is literal, so the order of the keys counts as well.
        EXPECT_EQ(boom->SkillJson(), R"({"id":"sk_death_boom","bulletId":"bt_sk_decoy_boom","attType":"1",)"
                                     R"("att":"200","maxAtt":"200","pen":"999"})");
        ASSERT_NE(aggravation, nullptr);
        EXPECT_FLOAT_EQ(aggravation->range, 2.0f);
        // The tolerance allows for the frames that ran while the bullet ended.
        EXPECT_NEAR(aggravation->remainTime, 10.0f, 0.2f);
        ASSERT_NE(lifetime, nullptr);
        EXPECT_NEAR(lifetime->remainTime, 10.0f, 0.2f);
        skill->remainTime = 0.0f;
    }
}

// Uses the plain TEST macro because building this text needs neither the engine nor a player.
TEST(CastStepsTest, TheExplosionSkillTextHoldsOnlyTextsAlsoWithoutAnExplosionBullet) {
    SkillFunctionData data;
    data.dmg = 50;
    const nlohmann::json json = nlohmann::json::parse(GamePlayerCastSteps::DeathBoomSkillJson(data));
    for (const auto& [key, value] : json.items()) EXPECT_TRUE(value.is_string()) << key;
    // The fallback text tells a missing key from an empty one: the key must be there and hold an
    // empty text.
    EXPECT_EQ(json.value("bulletId", std::string("missing")), "");
}

TEST_F(CastTest, DamageLeavesAnAreaAndSummonARingOfDronesWhereTheBulletEnds) {
    TestUnit* crawler = Monster("mo_crawler", {-4.0f, -2.0f});
    SkillFunctionData acid = Data();
    acid.mg = "mg_sk_area";
    acid.dmg = 20;
    acid.duration = 5.0f;
    ASSERT_TRUE(Cast(Skill(Type::Damage, acid), {-4, -2}));
    Land();
    // The damage is dealt once by the bullet as it bursts; the area it leaves is tested separately
    // through the values handed to it.
    EXPECT_EQ(Hits(crawler->hits, 20), 1);
    ASSERT_EQ(TestAreaMagic::made.size(), 1u);
    const TestAreaMagic* area = TestAreaMagic::made.front();
    EXPECT_TRUE(area->IsValid);
    EXPECT_EQ(area->dmg, 20);
    EXPECT_FLOAT_EQ(area->remainTime, 5.0f);
    EXPECT_EQ(area->Team, Team::Player);
    EXPECT_EQ(area->ActorId, "sk_acid_rain");
    EXPECT_FLOAT_EQ(area->GetTransform().Position().x, -4.0f);

    SkillFunctionData swarm = Data();
    swarm.mg = "mg_sk_drone";
    swarm.count = 3;
    swarm.att = 15;
    swarm.pen = 5;
    swarm.duration = 12.0f;
    // Uses the second slot, so the cooldown of the first cast does not stand in the way.
    ASSERT_TRUE(Cast(Skill(Type::Summon, swarm, 1), {2, 3}));
    Land();
    ASSERT_EQ(TestDroneMagic::launched.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const TestDroneMagic& drone = *TestDroneMagic::launched[i];
        // The offsets are shares of a full turn: 0, 1/3 and 2/3 for three drones, which spaces
        // them evenly.
        EXPECT_FLOAT_EQ(drone.rotationOffset, static_cast<float>(i) / 3.0f);
        EXPECT_EQ(drone.launch.att, 15);
        EXPECT_EQ(drone.launch.pen, 5);
        // Delay and range come from the drone's own parameters, whereas att and pen above come
        // from the skill data.
        EXPECT_EQ(drone.launch.delay, 70);
        EXPECT_EQ(drone.launch.range, 300);
        EXPECT_EQ(drone.launch.hp, 0);
        EXPECT_FLOAT_EQ(drone.remainTime, 12.0f);
        EXPECT_EQ(drone.ActorType, GameActorType::Skill);
    }
}

TEST_F(CastTest, APendingCastStartsNothingUntilFiredAndACancelledOneNever) {
    auto* ui = platform::GameObject::Create("ui")->AddComponent<HoldingUIManager>();
    // From here on, casts go to the held list instead of starting by themselves.
    GameManagerTestAccess::SetUIManager(*manager, ui);
    GamePlayer::SkillInfo* meteor = Skill(Type::Attack, Data());
    meteor->functionData.count = 1;

    ASSERT_TRUE(Cast(meteor, {0, 0}));
    ASSERT_EQ(ui->casts.size(), 1u);
    const std::shared_ptr<GameSkillCast> dropped = ui->casts.back();
    EXPECT_EQ(dropped->GetState(), State::Pending);
    EXPECT_EQ(dropped->SkillId(), "sk_meteor");
    EXPECT_EQ(dropped->SlotIndex(), 0);
    // The bundled cost of 30 is taken from 100 as soon as the cast is handed over, before it is
    // known whether it will fire.
    EXPECT_FLOAT_EQ(gamePlayer->Power, 70.0f) << "paid when handed over";
    EXPECT_FLOAT_EQ(meteor->remainTime, 0.0f) << "the cooldown starts with the routine";
    // Cancelling is final. After it, both Fire and a second Cancel report false and change
    // nothing.
    EXPECT_TRUE(dropped->Cancel());
    EXPECT_FALSE(dropped->Fire());
    EXPECT_FALSE(dropped->Cancel());
    EXPECT_EQ(dropped->GetState(), State::Cancelled);
    EXPECT_TRUE(AimedBullet::aims.empty());

    // The same slot can cast again at once, since a cancelled cast never started its cooldown.
    ASSERT_TRUE(Cast(meteor, {0, 0}));
    const std::shared_ptr<GameSkillCast> fired = ui->casts.back();
    EXPECT_TRUE(fired->Fire());
    EXPECT_FALSE(fired->Cancel());
    // The first strike leaves within Fire itself, so no frame has to be stepped before counting
    // it.
    EXPECT_EQ(AimedBullet::aims.size(), 1u);
    EXPECT_FLOAT_EQ(meteor->remainTime, 20.0f);
    ASSERT_TRUE(StepUntil([&fired] { return fired->GetState() == State::Done; }, 5));
}

TEST_F(CastTest, APendingCastLocksItsSlotSoItsRecordStaysUntilTheCastEnds) {
    auto* ui = platform::GameObject::Create("ui")->AddComponent<HoldingUIManager>();
    GameManagerTestAccess::SetUIManager(*manager, ui);
    GamePlayer::SkillInfo* meteor = Skill(Type::Attack, Data(), 0);
    meteor->functionData.count = 1;
    GamePlayer::SkillInfo* other = Skill(Type::Attack, Data(), 1);
    other->functionData.count = 1;

    ASSERT_TRUE(Cast(meteor, {0, 0}));
    EXPECT_TRUE(gamePlayer->IsSkillSlotLocked(0));
    EXPECT_FALSE(gamePlayer->CanCastSkill(0, {0, 0}, {})) << "no second cast of a pending slot";
    EXPECT_FALSE(Cast(meteor, {0, 0}));
    EXPECT_FLOAT_EQ(gamePlayer->Power, 70.0f) << "the refused cast is not paid";
    // A copy with another enhance value, so that a replacement can be told from the record in
    // place.
    GamePlayer::SkillInfo replacement = *meteor;
    replacement.enhance = 9;
    gamePlayer->SetSkillInfo(replacement, 0);
    // Compares the pointer as well as the value below, because the pending cast still needs this
    // very record.
    EXPECT_EQ(gamePlayer->GetSkillInfo(0), meteor) << "the pending cast's record is not replaced";
    EXPECT_EQ(meteor->enhance, 0);
    EXPECT_FALSE(gamePlayer->IsSkillSlotLocked(1));
    ASSERT_TRUE(Cast(other, {0, 0})) << "another slot still casts";

    // The held casts are in the order they were made: 0 belongs to the first slot and 1 to the
    // second. The refused cast was never handed over and takes no place.
    ASSERT_TRUE(ui->casts[0]->Fire());
    EXPECT_FALSE(gamePlayer->IsSkillSlotLocked(0)) << "fired: the slot only cools down";
    // A slot that is merely cooling down accepts a new record; the lock lasts just as long as the
    // cast is pending.
    gamePlayer->SetSkillInfo(replacement, 0);
    EXPECT_EQ(gamePlayer->GetSkillInfo(0)->enhance, 9);

    ASSERT_TRUE(ui->casts[1]->Cancel());
    EXPECT_TRUE(gamePlayer->CanCastSkill(1, {0, 0}, {})) << "cancelled: free at once, no cooldown";
    EXPECT_TRUE(Cast(other, {0, 0}));
}

TEST_F(CastTest, EveryBundledSkillNamesTemplatesOfTheClassesItsKindUses) {
    std::string error;
    // The bundled templates must be registered before the loop, which looks up the names used by
    // the bundled skills.
    ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
    std::set<Type> kinds;
    for (const MasterSkill& row : *MasterData::SkillList()) {
        const std::string id = row.Id().value_or("");
        kinds.insert(row.Type());
        // Data that cannot be read becomes an empty record, so a bad row fails at the bullet check
        // below instead of ending the loop.
        const SkillFunctionData data = SkillFunctionData::FromJson(row.Data().value_or("")).value_or(SkillFunctionData());
        EXPECT_TRUE(GameTemplates::Find(Kind::Bullet, data.bt.value_or(""))) << id;
        switch (row.Type()) {
        case Type::Buff:
        case Type::Debuff:
            // Asking for the effect by class checks the name and the component type together, as a
            // null result fails the row.
            EXPECT_NE(manager->FindOrAddEffect<StatusEffect>(core, data.ef.value_or("")), nullptr) << id;
            break;
        case Type::Stun: EXPECT_NE(manager->FindOrAddEffect<StunEffect>(core, data.ef.value_or("")), nullptr) << id; break;
        case Type::Immortal:
            EXPECT_NE(manager->FindOrAddEffect<ImmortalEffect>(core, data.ef.value_or("")), nullptr) << id;
            break;
        case Type::Create: {
            EXPECT_TRUE(GameTemplates::Find(Kind::Bullet, data.bt2.value_or(""))) << id;
            const std::optional<MasterBuildingStatus> row1 = MasterData::FindBuildingStatus(data.bd, 1);
            // An assertion rather than an expectation, because the row is dereferenced in the next
            // statement.
            ASSERT_TRUE(row1) << id;
            EXPECT_NE(manager->CreateBuilding(*row1, {}, 0, {}, false, false, {6.0f, 4.0f, 0.0f}, false, 0, 0), nullptr)
                << id;
            break;
        }
        case Type::Damage:
        // For these kinds the check stops at the magic's name being present; the template behind
        // it is not looked up.
        case Type::Summon: EXPECT_FALSE(data.mg.value_or("").empty()) << id; break;
        // The remaining kinds, such as Attack and Recover, are covered by the bullet check before
        // the switch.
        default: break;
        }
    }
    // Guards the loop itself: were a kind absent from the bundled list, its case above would never
    // run and the test would pass without checking it.
    EXPECT_EQ(kinds.size(), 9u) << "a skill of every kind";
}
