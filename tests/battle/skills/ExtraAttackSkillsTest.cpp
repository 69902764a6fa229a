/*
 * Checks skills that turn one attack or hit into more: jumping chains, extra and repeated bullets,
 * sub-bullets, thunder, and shield gained from damage dealt. A case places enemies, adds a skill
 * from JSON text, then sends a record through Hit or calls the skill's hook directly. Jumps and
 * bullets need time, so Frames has to run before their losses are read. Cases that rebuild their
 * scene in each pass deactivate the old units, which could otherwise be struck again.
 */
#include "battle/skills/HitSkillFixture.h"

#include <algorithm>
#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/skills/ChainAttackSkill.h"
#include "battle/skills/ExtraAttackSkills.h"
#include "battle/skills/MultiAttackSkill.h"

namespace {

// Counts the feedback its entity raises.
class FeedbackCountSkill final : public GameSkillOf<EmptySkillProperty> {
public:
    const char* ClassName() const override { return "FeedbackCountSkill"; }
    void OnEntityFeedback(const GameAttackInfo&, GameEntity&, int) override { ++count; }
    int count = 0;
};

class ExtraAttackSkillsTest : public HitSkillTest {
protected:
    void SetUp() override {
        HitSkillTest::SetUp();
        // A bullet that hits what stands at its point.
        GameTemplates::Register(GameTemplates::Kind::Bullet, "bt_test_point", [](platform::GameObject& root) {
            auto* bullet = root.AddComponent<GameBullet>();
            bullet->type = MasterBulletType::Point;
            // The small range keeps a point bullet from reaching units a whole unit away, which
            // the sub-bullet case relies on.
            bullet->range = 0.3f;
        });
        attacker->BulletId = "bt_test_single";
        attacker->baseProperty.range = 1000;
        attacker->RecalculateProperty();
    }

    PlainUnit* Enemy(platform::Vector2 at, MasterUnitType type = MasterUnitType::Small) {
        return Findable(Team::Monster, at, type);
    }
    static int Lost(const GameEntity* entity) { return entity->HpMax() - entity->Hp(); }
    // A bullet of the attacker's that does no harm, for the fired hook.
    GameBullet& Shot() { return *manager->FireBullet("bt_test", RecordOf(*attacker, 0), attacker->position, false); }
};

} // namespace

TEST_F(ExtraAttackSkillsTest, AChainStrikesCountTargetsEachJumpWeakerByDown) {
    // The first hit is part of count: 1 makes no jump, 3 makes two. Each jump drops by 20 of the
    // first damage, giving 80 and 60; 20 percent off the damage before it would end at 64.
    for (const auto& [count, losses] : {std::pair{1, std::vector<int>{0, 0, 0}}, {3, std::vector<int>{0, 60, 80}}}) {
        PlainUnit* first = Enemy({2.0f, 0.5f});
        std::vector<PlainUnit*> others = {Enemy({3.0f, 0.0f}), Enemy({3.0f, 1.0f}), Enemy({4.0f, 0.0f})};
        PlainUnit* shooter = Shooter({-2.0f, 1.0f});
        shooter->baseProperty.range = 1000;
        shooter->RecalculateProperty();
        const std::string text = R"({"id":"sk_chain_attack","count":)" + std::to_string(count) + R"(,"down":20})";
        ASSERT_NE(Add(shooter, text), nullptr);
        Hit(*first, RecordOf(*shooter, 100, 30));
        Frames(1.0f);
        std::vector<int> lost;
        for (PlainUnit* other : others) lost.push_back(Lost(other));
        // Which neighbour a jump picks is left open, so the losses are compared in sorted order.
        std::sort(lost.begin(), lost.end());
        EXPECT_EQ(lost, losses) << count;
        EXPECT_EQ(Lost(first), 100) << "never struck twice";
        for (PlainUnit* unit : others) unit->Deactivate();
        for (GameEntity* entity : std::vector<GameEntity*>{first, shooter}) entity->Deactivate();
    }
}

TEST_F(ExtraAttackSkillsTest, AJumpThatFindsOnlyStruckTargetsEndsTheChain) {
    target->Deactivate();
    PlainUnit* first = Enemy({2.0f, 0.0f});
    PlainUnit* second = Enemy({3.0f, 0.0f});
    // A count of 5 allows four jumps, but after the first one nobody unstruck is left. Jumping
    // back would raise the first enemy's loss above 100.
    ASSERT_NE(Add(attacker, R"({"id":"sk_chain_attack","count":5,"down":20})"), nullptr);
    Hit(*first, RecordOf(*attacker, 100));
    Frames(1.0f);
    EXPECT_EQ(Lost(first), 100);
    EXPECT_EQ(Lost(second), 80);
}

TEST_F(ExtraAttackSkillsTest, AShotFromALaterFirePointContinuesTheFirstSetsChain) {
    target->Deactivate();
    // Fire point 2 of a count-3 chain is already its last jump; fire point 1 jumps once more on set 0.
    for (const auto& [index, jumped] : {std::pair{2, 0}, {1, 80}}) {
        PlainUnit* first = Enemy({2.0f, 0.0f});
        PlainUnit* other = Enemy({3.0f, 0.0f});
        auto* chain = Add<ChainAttackSkill>(attacker, R"({"id":"sk_chain_attack","count":3,"down":20})");
        ASSERT_NE(chain, nullptr);
        GameAttackInfo record = RecordOf(*attacker, 100);
        record.index = index;
        Hit(*first, record);
        Frames(1.0f);
        // Index 2 has used up the count of 3, so only the hit's 100 is dealt. Index 1 has one jump
        // left, worth 100 - 20 = 80, which makes 180. The drop is taken once from the record's
        // damage, whatever the index.
        EXPECT_EQ(Lost(first) + Lost(other), 100 + jumped) << index;
        EXPECT_EQ(chain->StruckIds(0).size(), jumped > 0 ? 1u : 0u) << index;
        attacker->RemoveSkill(*chain);
        first->Deactivate();
        other->Deactivate();
    }
}

TEST_F(ExtraAttackSkillsTest, TheNinthNewChainTakesTheFirstChainsSet) {
    // The long chainDelay and the lack of a Frames call keep the chains from jumping, so each set
    // still holds just the enemy its own hit struck.
    auto* chain = Add<ChainAttackSkill>(attacker, R"({"id":"sk_chain_attack","count":2,"chainDelay":5})");
    ASSERT_NE(chain, nullptr);
    std::vector<PlainUnit*> struck;
    for (int i = 0; i < 9; ++i) {
        struck.push_back(Enemy({2.0f + 0.6f * static_cast<float>(i), 3.0f}));
        Hit(*struck.back(), RecordOf(*attacker, 1));
    }
    // Eight sets are used in turn: hits 0 to 7 fill sets 0 to 7, and hit 8 wraps to set 0. The old
    // id there must be cleared, and set 1 left alone.
    EXPECT_EQ(chain->StruckIds(0), std::vector<int>{struck[8]->EntityId});
    EXPECT_EQ(chain->StruckIds(1), std::vector<int>{struck[1]->EntityId});
}

TEST_F(ExtraAttackSkillsTest, MultiAttackAddsBulletsUntilCountTargetsAreAimedAt) {
    // The shot's own target counts towards count, so 3 leaves two others and 2 leaves one. A count
    // of 1 still sends one extra bullet.
    for (const auto& [count, hitOthers] : {std::pair{1, 1}, {2, 1}, {3, 2}}) {
        PlainUnit* shot = Enemy({2.0f, -1.0f});
        std::vector<PlainUnit*> others = {Enemy({3.0f, 0.0f}), Enemy({3.0f, 1.0f})};
        auto* multi = Add<MultiAttackSkill>(
            attacker, R"({"id":"sk_multi_attack","attRatio":50,"count":)" + std::to_string(count) + "}");
        ASSERT_NE(multi, nullptr);
        multi->OnBulletFired(0, shot, shot->position, Shot());
        Frames(0.3f);
        EXPECT_EQ(Lost(shot), 0) << "the shot's own target gets no extra bullet";
        int hit = 0;
        for (PlainUnit* other : others) {
            if (Lost(other) > 0) {
                ++hit;
                EXPECT_EQ(Lost(other), 50);
            }
        }
        EXPECT_EQ(hit, hitOthers) << count;
        attacker->RemoveSkill(*multi);
        for (PlainUnit* other : others) other->Deactivate();
        shot->Deactivate();
    }
}

TEST_F(ExtraAttackSkillsTest, AnAutoPeriodVolleySpreadsHalfTheAttackIntervalOverItsBullets) {
    target->Deactivate();
    PlainUnit* only = Enemy({3.0f, 0.0f});
    // With a delay of 200 the interval is 2 seconds; half of it, shared by four bullets, gives
    // gaps of 0.25.
    attacker->baseProperty.delay = 200;
    attacker->RecalculateProperty();
    auto* multi = Add<MultiAttackSkill>(attacker, R"({"id":"sk_multi_attack","attRatio":100,"count":4,"autoPeriod":true})");
    ASSERT_NE(multi, nullptr);
    multi->OnBulletFired(0, nullptr, only->position, Shot());
    std::vector<float> times;
    int lost = Lost(only);
    for (int frame = 1; frame <= 40; ++frame) {
        Frames(0.05f);
        // Times are noted at the end of a 0.05 step, so a gap can be off by one step, which the
        // tolerance of 0.051 allows. Bullets landing in the same step would give one entry, so
        // four entries show they came apart.
        if (Lost(only) != lost) times.push_back(0.05f * static_cast<float>(frame));
        lost = Lost(only);
    }
    ASSERT_EQ(times.size(), 4u);
    for (size_t i = 1; i < times.size(); ++i) EXPECT_NEAR(times[i] - times[i - 1], 0.25f, 0.051f);
}

TEST_F(ExtraAttackSkillsTest, OverlappingTimedVolleysEachFireTheirCount) {
    PlainUnit* only = Enemy({3.0f, 0.0f});
    auto* multi = Add<MultiAttackSkill>(attacker, R"({"id":"sk_multi_attack","attRatio":50,"count":3,"period":0.3})");
    ASSERT_NE(multi, nullptr);
    multi->OnBulletFired(0, only, only->position, Shot());
    Frames(0.1f);
    // The first volley still has bullets to come. Each volley needs its own count, as a shared one
    // restarted here would lose some and end below 300.
    multi->OnBulletFired(0, only, only->position, Shot());
    Frames(2.0f);
    EXPECT_EQ(Lost(only), 6 * 50) << "three bullets of each volley";

    auto* none = Add<MultiAttackSkill>(attacker, R"({"id":"sk_multi_attack","count":0,"period":0.3})");
    ASSERT_NE(none, nullptr);
    none->OnBulletFired(0, only, only->position, Shot());
    Frames(0.5f);
    EXPECT_EQ(Lost(only), 6 * 50) << "count 0 fires nothing";
}

TEST_F(ExtraAttackSkillsTest, SubBulletsFanOutFromTheImpactHalfAStepOffTheIncomingDirection) {
    struct Case {
        int count;
        std::vector<platform::Vector2> struck;
    };
    // The shot flies from (-2, 0) to (2, 0) and sub-bullets land one unit around the impact. The
    // step is 360 / count degrees, starting half a step off: count 1 gives 180, at (1, 0); count 2
    // gives 90 and 270, at (2, 1) and (2, -1).
    const Case cases[] = {{1, {{1.0f, 0.0f}}}, {2, {{2.0f, 1.0f}, {2.0f, -1.0f}}}};
    for (const Case& c : cases) {
        const std::vector<platform::Vector2> probes = {{1.0f, 0.0f}, {2.0f, 1.0f}, {2.0f, -1.0f}, {3.0f, 0.0f}};
        std::vector<PlainUnit*> units;
        for (platform::Vector2 at : probes) units.push_back(Enemy(at));
        auto* fan = Add<SubBulletSkill>(attacker, R"({"id":"sk_sub_bullet","bulletId":"bt_test_point","attRatio":50,"penRatio":0,"count":)" +
                                                      std::to_string(c.count) + "}");
        ASSERT_NE(fan, nullptr);
        GameAttackInfo record = RecordOf(*attacker, 40);
        record.position = {-2.0f, 0.0f};
        PlainUnit* struck = Enemy({2.0f, 0.0f});
        // The ratio applies to the 40 of this hit, not to the attacker's own attack, so a struck
        // probe loses 20.
        fan->OnEntityFeedback(record, *struck, 40);
        Frames(0.2f);
        for (size_t i = 0; i < probes.size(); ++i) {
            const bool expected = std::any_of(c.struck.begin(), c.struck.end(), [&](platform::Vector2 at) {
                return at.x == probes[i].x && at.y == probes[i].y;
            });
            EXPECT_EQ(Lost(units[i]), expected ? 20 : 0) << c.count << " probe " << i;
        }
        EXPECT_EQ(Lost(struck), 0);
        attacker->RemoveSkill(*fan);
        struck->Deactivate();
        for (PlainUnit* unit : units) unit->Deactivate();
    }
}

TEST_F(ExtraAttackSkillsTest, ThunderStrikesEachEnemyOnceAndStunsAllButLargeOnes) {
    target->Deactivate();
    PlainUnit* small = Enemy({2.0f, 0.0f});
    PlainUnit* large = Enemy({3.0f, 1.0f}, MasterUnitType::Large);
    // A count of 3 exceeds the two enemies, and the strike left over must not fall on one already
    // struck, which would then lose 200.
    auto* thunder = Add<ThunderCrystalSkill>(attacker, R"({"id":"sk_thunder_crystal","count":3,"stun":1})");
    ASSERT_NE(thunder, nullptr);
    bool blocked = false;
    thunder->OnEntityAttack(0, small, small->position, blocked);
    EXPECT_TRUE(blocked);
    Frames(0.2f);
    EXPECT_EQ(Lost(small), 100);
    EXPECT_EQ(Lost(large), 100);
    EXPECT_GT(StunTime(small), 0.0f);
    EXPECT_FLOAT_EQ(StunTime(large), 0.0f);

    bool untouched = false;
    thunder->OnEntityAttack(0, nullptr, {}, untouched);
    EXPECT_FALSE(untouched) << "without a target the entity fires as usual";
}

TEST_F(ExtraAttackSkillsTest, PlasmaTurnsItsShareOfEachHitIntoShieldRoundedHalfToEven) {
    PlainUnit* emitter = MakeUnit(Team::Player, {-2.0f, 2.0f}, MasterUnitType::Small, 100, 100);
    ASSERT_NE(Add(emitter, R"({"id":"sk_plasma_emitter","transfer":50})"), nullptr);
    PlainUnit* struck = Enemy({3.0f, 0.0f});
    // The halves are 22.5 and 23.5. Rounding to even gives 22 and 24; cutting off would give 22
    // and 23, rounding halves up 23 and 24, so the pair tells them apart.
    for (const auto& [dmg, shield] : {std::pair{45, 22}, {47, 24}}) {
        emitter->property.shield = 0;
        Hit(*struck, RecordOf(*emitter, dmg));
        EXPECT_EQ(emitter->property.shield, shield) << dmg;
    }
}

TEST_F(ExtraAttackSkillsTest, ARepeatVolleyWhoseBulletsHitStartsNoFurtherVolley) {
    PlainUnit* struck = Enemy({3.0f, 0.0f});
    RegisterSkill<FeedbackCountSkill>("sk_test_feedback_count");
    ASSERT_NE(Add(attacker, R"({"id":"sk_repeat_attack","bulletId":"bt_test_point","count":2,"period":0.1})"), nullptr);
    auto* counter = Add<FeedbackCountSkill>(attacker, R"({"id":"sk_test_feedback_count"})");
    ASSERT_NE(counter, nullptr);
    // The hit starts a volley of two bullets at 100 each. If their hits started volleys too, each
    // would add two more and the loss would keep growing through the 3 seconds.
    Hit(*struck, RecordOf(*attacker, 10));
    Frames(3.0f);
    EXPECT_EQ(Lost(struck), 10 + 2 * 100) << "the hit and the two bullets of its volley, no more";
    // One feedback for the hit and two for the bullets, so the repeat skill must ignore its own
    // bullets without silencing the feedback itself.
    EXPECT_EQ(counter->count, 3) << "the volley's hits still raise feedback for the other skills";
}


