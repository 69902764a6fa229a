/*
 * Checks two skills that take over the attacker's own shot: the beam, which grows stronger on one
 * target, and the hook, which holds several monsters and hits them all. Attacks are made by
 * calling the skill's attack hook directly, so a test decides the exact number and target of the
 * hits. Both skills also do work between attacks, and for that the battle is advanced: the beam
 * drops a dead target and the hook lets go of whoever is out of range.
 */
#include "battle/skills/SkillFixture.h"

#include "battle/entities/GameChainLine.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/skills/BeamSkill.h"
#include "battle/skills/HookAttackSkill.h"
#include "platform/physics/Collider2D.h"

namespace {

using Team = GameEntity::TeamType;

class BeamHookTest : public SkillTest {
protected:
    void SetUp() override {
        SkillTest::SetUp();
        RegisterEffect<NoAttackEffect>("ef_no_attack");
        RegisterEffect<NoMoveEffect>("ef_no_move");
        RegisterEffect<NoRecoverEffect>("ef_no_recover");
        // The base is set along with the live value, so that the recalculation does not bring the
        // old range back.
        attacker->baseProperty.range = attacker->property.range = 300;
        attacker->RecalculateProperty();
    }

    // One attack of the attacker on the target (or none); true when its own shot was blocked.
    template <class S> bool Attack(S* skill, GameEntity* aimed) {
        // Starts false, so a true result can only have come from the skill.
        bool blocked = false;
        skill->OnEntityAttack(0, aimed, aimed != nullptr ? aimed->position : platform::Vector2{}, blocked);
        return blocked;
    }
    // -1 marks a unit that was never hit, which a hit of 0 attack could not be told from
    // otherwise.
    static int LastAtt(const TestUnit* unit) { return unit->hits.empty() ? -1 : unit->hits.back().att; }
};

const std::string kBeam = R"({"id":"sk_beam","att":10,"pen":2,"stack":3,"repeat":1})";

} // namespace

// From the second hit on, the stacks are the earlier hits less one, divided by the repeat and
// capped. With repeat 2, hit 3 has (3 - 1) / 2 = 1 stack and deals 110, and hit 5 has 2 and deals
// 120. A repeat of 0 counts as 1, and a most of 0 never stacks.
TEST_F(BeamHookTest, BeamStacksByRepeatUpToItsMost) {
    struct Case {
        const char* text;
        std::vector<int> atts;
    };
    const Case cases[] = {
        {R"({"id":"sk_beam","att":10,"stack":3,"repeat":1})", {100, 100, 110, 120, 130, 130}},
        {R"({"id":"sk_beam","att":10,"stack":3,"repeat":0})", {100, 100, 110, 120, 130, 130}},
        {R"({"id":"sk_beam","att":10,"stack":3,"repeat":2})", {100, 100, 100, 110, 110, 120}},
        {R"({"id":"sk_beam","att":10,"stack":0,"repeat":1})", {100, 100, 100, 100}},
    };
    for (const Case& c : cases) {
        TestUnit* foe = Monster("mo_crawler", {0.0f, 0.0f});
        BeamSkill* beam = Add<BeamSkill>(attacker, c.text);
        ASSERT_NE(beam, nullptr) << c.text;
        for (size_t i = 0; i < c.atts.size(); ++i) {
            EXPECT_TRUE(Attack(beam, foe));
            EXPECT_EQ(LastAtt(foe), c.atts[i]) << c.text << " hit " << i;
        }
        // The skill and the monster both go, so that the next case starts with no stacks and no
        // old target.
        attacker->RemoveSkill(*beam);
        foe->Deactivate();
        Sweep();
    }
}

TEST_F(BeamHookTest, BeamSwitchCarriesTheOldStacksOnceAndHitsWithoutFeedback) {
    TestUnit* first = Monster("mo_crawler", {0.0f, 0.0f});
    TestUnit* second = Monster("mo_crawler", {0.0f, 0.5f});
    BeamSkill* beam = Add<BeamSkill>(attacker, kBeam);
    ASSERT_NE(beam, nullptr);
    // Five hits are just enough for the full 3 stacks, as the first two bring none.
    for (int i = 0; i < 5; ++i) Attack(beam, first);
    ASSERT_EQ(beam->Stack(), 3);
    Attack(beam, second);
    EXPECT_EQ(LastAtt(second), 130);
    // The penetration stacks like the attack: 3 stacks of 2 on top of the attacker's own.
    EXPECT_EQ(second->hits.back().pen, attacker->Pen() + 6);
    EXPECT_EQ(second->hits.back().actorId, "bd_test");
    // The carried stacks are spent by that one hit, so the next one on the new target is back at
    // 100.
    EXPECT_EQ(beam->Stack(), 0);
    Attack(beam, second);
    EXPECT_EQ(LastAtt(second), 100);
    ASSERT_NE(beam->Chain(), nullptr);
    EXPECT_EQ(beam->Chain()->Target(), second);
}

TEST_F(BeamHookTest, BeamKeepsADeadTargetForItsGraceThenDropsIt) {
    TestUnit* foe = Monster("mo_crawler", {0.0f, 0.0f});
    BeamSkill* beam = Add<BeamSkill>(attacker, kBeam);
    ASSERT_NE(beam, nullptr);
    Attack(beam, foe);
    // Kept as a number, because the beam is compared with it after the unit has died.
    const int id = foe->EntityId;
    foe->Die(false);
    // The grace is measured on the stage clock, which is moved by hand; the short advance after it
    // only gives the skill a frame to look at it.
    manager->StageTime += 0.4f;
    Advance(0.05f);
    EXPECT_EQ(beam->Target().entityId, id) << "within 0.5 s the beam stays";
    EXPECT_FALSE(beam->Target().IsValid()) << "so a hit now would deal nothing";
    // Not landed, the stage clock stands: move it past the grace.
    manager->StageTime += 0.6f;
    Advance(0.05f);
    EXPECT_EQ(beam->Target().entityId, 0);
    EXPECT_TRUE(Attack(beam, nullptr)) << "no target entity: no hit, the shot stays blocked";
}

// The aimed monster is the farthest and gets no preference: the two places go to the nearer ones.
// A held monster keeps its place until it is released.
TEST_F(BeamHookTest, HookTakesTheCountInTargetModeOrderAndHitsThemAll) {
    TestUnit* nearest = Monster("mo_crawler", {-1.0f, 0.0f});
    TestUnit* middle = Monster("mo_crawler", {-0.5f, 0.5f});
    TestUnit* farthest = Monster("mo_crawler", {0.5f, 0.0f});
    auto* hook = Add<HookAttackSkill>(attacker, R"({"id":"sk_hook_attack","count":2,"noRecover":true})");
    ASSERT_NE(hook, nullptr);
    EXPECT_TRUE(Attack(hook, farthest));
    ASSERT_EQ(hook->Hooked().size(), 2u);
    EXPECT_TRUE(hook->Hooked().contains(nearest->EntityId));
    EXPECT_TRUE(hook->Hooked().contains(middle->EntityId));
    EXPECT_EQ(nearest->hits.size(), 1u) << "hooked and hit by the same attack";
    EXPECT_EQ(middle->hits.size(), 1u);
    EXPECT_TRUE(farthest->hits.empty());
    for (TestUnit* held : {nearest, middle}) {
        for (const char* id : {"ef_no_attack", "ef_no_move", "ef_no_recover"}) {
            GameTimedEffect* effect = held->FindEffect<GameTimedEffect>(id);
            ASSERT_NE(effect, nullptr) << id;
            // The effects are made to outlast any battle, so it is the release that ends them and
            // not their time.
            EXPECT_GT(effect->remainTime, 9000.0f);
            EXPECT_NE(effect->ActorId, "bd_test") << "not stamped with the skill's actor";
        }
        EXPECT_FALSE(held->isColliderOn);
    }
    // Both places are taken, so this attack only hits the held ones again.
    Attack(hook, farthest);
    EXPECT_EQ(nearest->hits.size(), 2u);
    EXPECT_FALSE(hook->Hooked().contains(farthest->EntityId)) << "only once one is released";

    MoveTo(*nearest, {6.0f, 0.0f});
    Advance(0.05f);
    EXPECT_FALSE(hook->Hooked().contains(nearest->EntityId)) << "pushed out of range: released";
    EXPECT_EQ(nearest->FindEffect<GameEffect>("ef_no_move"), nullptr);
    EXPECT_EQ(nearest->FindEffect<GameEffect>("ef_no_recover"), nullptr);
    EXPECT_TRUE(nearest->isColliderOn);
    // The place freed by the release is filled at the next attack.
    Attack(hook, farthest);
    EXPECT_TRUE(hook->Hooked().contains(farthest->EntityId));
}

// Neither being the main target nor being aimed at gets round the exclusion. The attacker's own
// shot is blocked even though nothing is hooked or hit.
TEST_F(BeamHookTest, HookNeverTakesALargeOrBossMonsterEvenAsTheMainTarget) {
    TestUnit* large = Monster("mo_brute", {0.0f, 0.0f});
    TestUnit* boss = Monster("mo_guardian", {-1.0f, 0.0f});
    auto* hook = Add<HookAttackSkill>(attacker, R"({"id":"sk_hook_attack","count":3})");
    ASSERT_NE(hook, nullptr);
    attacker->mainTarget = GameEntity::BehaviourTargetInfo::Of(large);
    EXPECT_TRUE(Attack(hook, large));
    attacker->mainTarget = GameEntity::BehaviourTargetInfo::None();
    EXPECT_TRUE(Attack(hook, boss));
    EXPECT_TRUE(hook->Hooked().empty());
    EXPECT_TRUE(large->hits.empty());
    EXPECT_TRUE(boss->hits.empty());
}

TEST_F(BeamHookTest, HookLetsGoOfEveryoneWhenItsSkillLeaves) {
    TestUnit* foe = Monster("mo_crawler", {-1.0f, 0.0f});
    auto* hook = Add<HookAttackSkill>(attacker, R"({"id":"sk_hook_attack","count":1})");
    ASSERT_NE(hook, nullptr);
    Attack(hook, foe);
    ASSERT_EQ(hook->Hooked().size(), 1u);
    attacker->RemoveSkill(*hook);
    EXPECT_EQ(foe->FindEffect<GameEffect>("ef_no_attack"), nullptr);
    EXPECT_TRUE(foe->isColliderOn);
    int linked = 0;
    // Read through the skill after its removal, so the skill object must outlive its time on the
    // attacker. No line may still be linked by then.
    hook->ChainPool()->ForEach([&linked](GameChainLine& line) { linked += line.IsLinked() ? 1 : 0; });
    EXPECT_EQ(linked, 0);
}
