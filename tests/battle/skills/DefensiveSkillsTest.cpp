/*
 * Checks skills that act when their entity is hit: damage caps, shared damage, counter-attacks,
 * stacked defence, brief protection and rage. Some cases call a skill's damage hook directly
 * through Shield or HpPass and read back the changed number; others send a record through Hit and
 * measure the result with Lost or look up the effect it gave. Cases on reuse deactivate the first
 * holder before adding the skill again, since that frees the pooled copy.
 */
#include "battle/skills/HitSkillFixture.h"

#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/skills/CounterAttackSkills.h"
#include "battle/skills/DamageCapSkills.h"
#include "battle/skills/DamageTransferSkill.h"
#include "battle/skills/HitSelfEffectSkills.h"
#include "battle/skills/HookAttackSkill.h"
#include "foundation/SpriteAnimation.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using Weapon = GameEntity::WeaponType;

class DefensiveSkillsTest : public HitSkillTest {
protected:
    static int Shield(DamageCapSkill& skill, int dmg) {
        bool blocked = false;
        skill.OnEntityBeforeShieldDmg(Weapon::Single, dmg, 0, blocked);
        return dmg;
    }
    // The result is the share left for the entity itself. A skill may already have hurt others by
    // then, as the transfer skill does to its neighbours.
    template <class S> static int HpPass(S& skill, int dmg) {
        bool blocked = false;
        skill.OnEntityBeforeHpDmg(Weapon::Single, dmg, 0, blocked);
        return dmg;
    }
    static bool FxShown(GameSkill& skill) {
        // A missing child gives the same false as an inactive one, so a check for false needs one
        // for true beside it.
        const platform::Transform* fx = skill.GetTransform().Find("Barrier");
        return fx != nullptr && fx->GetGameObject().ActiveSelf();
    }
    TestBuilding* Wall(platform::Vector2 at) { return Building(Team::Player, at); }
    static int Lost(const GameEntity* entity) { return entity->HpMax() - entity->Hp(); }
};

} // namespace

// The cap works on each stage apart: 250 becomes 100 at the shield, and 300 afterwards still lets
// 100 through to the hit points. A value under the cap, such as 80, passes unchanged.
TEST_F(DefensiveSkillsTest, ABarrierTakesAtMostMaxDamageFromTheShieldAndAgainFromHp) {
    auto* barrier = Add<ImpactBarrierSkill>(target, R"({"id":"sk_impact_barrier","maxDmg":100})");
    ASSERT_NE(barrier, nullptr);
    EXPECT_FALSE(FxShown(*barrier)) << "hidden on activation";
    EXPECT_EQ(Shield(*barrier, 250), 100);
    EXPECT_TRUE(FxShown(*barrier));
    EXPECT_EQ(HpPass(*barrier, 300), 100);
    EXPECT_EQ(HpPass(*barrier, 80), 80);
}

TEST_F(DefensiveSkillsTest, ReduceHpDamageLeavesOneOfAHitAndNothingOfNone) {
    auto* reduce = Add<ReduceHpDamageSkill>(target, R"({"id":"sk_reduce_hp_damage","reduce":50})");
    ASSERT_NE(reduce, nullptr);
    // 30 - 50 would be negative, so a real hit is held at 1, while 0 must stay 0 and not be lifted
    // to 1. At 80 the plain subtraction holds.
    EXPECT_EQ(HpPass(*reduce, 30), 1);
    EXPECT_EQ(HpPass(*reduce, 0), 0);
    EXPECT_EQ(HpPass(*reduce, 80), 30);
}

TEST_F(DefensiveSkillsTest, TheCapAndTheReductionApplyInTheOrderTheSkillsWereAdded) {
    const std::string limit = R"({"id":"sk_limit_damage","maxDmg":100})";
    const std::string reduce = R"({"id":"sk_reduce_hp_damage","reduce":30})";
    // Cap first: 300 becomes 100, then 100 - 30 = 70. Reduction first: 300 - 30 = 270, which the
    // cap then cuts to 100.
    for (const auto& [first, second, lost] : {std::tuple{limit, reduce, 70}, {reduce, limit, 100}}) {
        PlainUnit* victim = MakeUnit(Team::Monster, {2.0f, 1.0f}, MasterUnitType::Small, 1000);
        ASSERT_NE(Add(victim, first), nullptr);
        ASSERT_NE(Add(victim, second), nullptr);
        Hit(*victim, RecordOf(*attacker, 300));
        EXPECT_EQ(Lost(victim), lost);
        victim->Deactivate();
    }
}

TEST_F(DefensiveSkillsTest, TransferBanksWithoutANeighbourAndPaysTheWholeBankToOneLater) {
    TestBuilding* wall = Wall({0.0f, 0.0f});
    auto* transfer = Add<DamageTransferSkill>(wall, R"({"id":"sk_damage_transfer","transfer":30})");
    ASSERT_NE(transfer, nullptr);
    EXPECT_EQ(HpPass(*transfer, 100), 70);
    EXPECT_EQ(transfer->Banked(), 30);
    TestBuilding* blueprint = Building(Team::Player, {0.0f, 1.0f}, 1, 1, "bd_test", true);
    TestBuilding* neighbour = Wall({1.0f, 0.0f});
    // This hit banks 3 more and finds the neighbour built after the skill was added, so 30 + 3 =
    // 33 is paid at once. The search for neighbours therefore has to run when a hit comes, not
    // once on activation.
    EXPECT_EQ(HpPass(*transfer, 10), 7);
    EXPECT_EQ(transfer->Banked(), 0);
    EXPECT_EQ(Lost(neighbour), 33);
    EXPECT_EQ(Lost(blueprint), 0) << "an unfinished building takes no share";
}

TEST_F(DefensiveSkillsTest, ABankOfTenOverThreeNeighboursPaysThreeThreeAndFour) {
    TestBuilding* wall = Wall({0.0f, 0.0f});
    TestBuilding* up = Wall({0.0f, 1.0f});
    TestBuilding* down = Wall({0.0f, -1.0f});
    TestBuilding* left = Wall({-1.0f, 0.0f});
    auto* transfer = Add<DamageTransferSkill>(wall, R"({"id":"sk_damage_transfer","transfer":100})");
    ASSERT_NE(transfer, nullptr);
    // The wall keeps nothing and 10 is split by whole-number division: 10 / 3 = 3 each, with the
    // left-over 1 added to one share. The shares must add up to the bank, or damage would vanish.
    EXPECT_EQ(HpPass(*transfer, 10), 0);
    EXPECT_EQ(Lost(up), 3);
    EXPECT_EQ(Lost(down), 3);
    EXPECT_EQ(Lost(left), 4);
}

TEST_F(DefensiveSkillsTest, AReusedTransferSkillStartsWithAnEmptyBank) {
    const std::string text = R"({"id":"sk_damage_transfer","transfer":30})";
    TestBuilding* first = Wall({0.0f, 0.0f});
    auto* used = Add<DamageTransferSkill>(first, text);
    ASSERT_NE(used, nullptr);
    HpPass(*used, 100);
    ASSERT_EQ(used->Banked(), 30);
    // Gives the skill back to the pool with 30 still banked. The pointer check below matters
    // because a new object would have an empty bank anyway.
    first->Deactivate();
    TestBuilding* second = Wall({5.0f, 0.0f});
    auto* reused = Add<DamageTransferSkill>(second, text);
    ASSERT_EQ(reused, used) << "the pool hands out the same copy";
    EXPECT_EQ(reused->Banked(), 0);
}

TEST_F(DefensiveSkillsTest, AReusedPhantomIsReadyAsAFreshOne) {
    const std::string text = R"({"id":"sk_phantom","duration":1.5,"delay":6})";
    PlainUnit* first = MakeUnit(Team::Monster, {2.0f, 1.0f}, MasterUnitType::Small, 10000);
    auto* used = Add<PhantomSkill>(first, text);
    ASSERT_NE(used, nullptr);
    manager->StageTime = 10.0f;
    Hit(*first, RecordOf(*attacker, 1));
    ASSERT_NE(Effect<PhantomEffect>(first, "ef_phantom"), nullptr);
    first->Deactivate();
    PlainUnit* second = MakeUnit(Team::Monster, {2.0f, -1.0f}, MasterUnitType::Small, 10000);
    auto* reused = Add<PhantomSkill>(second, text);
    ASSERT_EQ(reused, used) << "the pool hands out the same copy";
    // The first entity triggered at 10, so a kept trigger time would refuse this hit: 12 - 10 is
    // less than the delay of 6.
    manager->StageTime = 12.0f;
    Hit(*second, RecordOf(*attacker, 1));
    EXPECT_NE(Effect<PhantomEffect>(second, "ef_phantom"), nullptr) << "the last entity's trigger time is not carried over";
}

TEST_F(DefensiveSkillsTest, FeedbackAnswersOnlyTheAttackersOfItsKindWithoutFeedback) {
    ASSERT_NE(Add(target, R"({"id":"sk_feedback","melee":false,"attType":1,"att":15,"pen":0})"), nullptr);
    // The same hit is sent twice with only IsRanged changed, so the losses of 0 and then 15 come
    // down to the melee flag.
    attacker->IsRanged = false;
    Hit(*target, RecordOf(*attacker, 1));
    EXPECT_EQ(Lost(attacker), 0) << "melee false does not answer a close-range attacker";
    attacker->IsRanged = true;
    Hit(*target, RecordOf(*attacker, 1));
    EXPECT_EQ(Lost(attacker), 15);
}

// Both sides could answer, the attacker even twice, so a counter-attack treated as an ordinary hit
// would bounce back and forth. It must stop after one step: the target loses 10 and the attacker
// 5.
TEST_F(DefensiveSkillsTest, TwoEntitiesThatStrikeBackDoNotAnswerEachOthersCounterAttacks) {
    const std::string text = R"({"id":"sk_feedback","melee":true,"attType":1,"att":5,"pen":0})";
    ASSERT_NE(Add(target, text), nullptr);
    ASSERT_NE(Add(attacker, text), nullptr);
    ASSERT_NE(Add(attacker, R"({"id":"sk_spike_wall","att":3})"), nullptr);
    attacker->IsRanged = target->IsRanged = false;
    Hit(*target, RecordOf(*attacker, 10));
    EXPECT_EQ(Lost(target), 10) << "the counter-attack is not answered";
    EXPECT_EQ(Lost(attacker), 5);
}

TEST_F(DefensiveSkillsTest, AHookWhoseEntityDiesToAHookedMonstersCounterAttackLetsEveryoneGo) {
    RegisterEffect<NoAttackEffect>("ef_no_attack");
    RegisterEffect<NoMoveEffect>("ef_no_move");
    PlainUnit* tower = Shooter({0.0f, 0.0f});
    // The monsters' feedback has melee false, so the tower must be ranged to be struck back.
    tower->IsRanged = true;
    tower->baseProperty.range = 300;
    tower->RecalculateProperty();
    const std::string strikeBack = R"({"id":"sk_feedback","melee":false,"attType":1,"att":500,"pen":0})";
    PlainUnit* first = Findable(Team::Monster, {1.0f, 0.0f});
    PlainUnit* second = Findable(Team::Monster, {-1.5f, 0.0f});
    ASSERT_NE(Add(first, strikeBack), nullptr);
    ASSERT_NE(Add(second, strikeBack), nullptr);
    auto* hook = Add<HookAttackSkill>(tower, R"({"id":"sk_hook_attack","count":2})");
    ASSERT_NE(hook, nullptr);
    bool blocked = false;
    // The tower dies inside this call, while the skill is still dealing with its targets.
    // Afterwards the hooked list must be empty and neither monster may keep a hold effect, even
    // one that did not strike the killing blow.
    hook->OnEntityAttack(0, first, first->position, blocked);
    EXPECT_TRUE(blocked);
    EXPECT_TRUE(tower->IsDead) << "the first counter-attack kills the hook's entity";
    EXPECT_TRUE(hook->Hooked().empty());
    for (PlainUnit* held : {first, second}) {
        EXPECT_EQ(held->FindEffect<GameEffect>("ef_no_move"), nullptr);
        EXPECT_EQ(held->FindEffect<GameEffect>("ef_no_attack"), nullptr);
    }
    // Which of the two was struck is left open; the sum only shows that the hook did harm before
    // the tower died.
    EXPECT_EQ(Lost(first) + Lost(second) > 0, true);
}

TEST_F(DefensiveSkillsTest, SpikeWallStrikesCloseRangeAttackersWithItsDefence) {
    target->baseProperty.def = 4;
    target->RecalculateProperty();
    ASSERT_NE(Add(target, R"({"id":"sk_spike_wall","att":6})"), nullptr);
    attacker->IsRanged = false;
    // The answer adds the holder's defence to att: 6 + 4 = 10.
    Hit(*target, RecordOf(*attacker, 20));
    EXPECT_EQ(Lost(attacker), 10);
    attacker->IsRanged = true;
    Hit(*target, RecordOf(*attacker, 20));
    EXPECT_EQ(Lost(attacker), 10) << "ranged attackers are spared";
}

TEST_F(DefensiveSkillsTest, HitDefenceKeepsTheLowerDefenceOverItsStacks) {
    target->baseProperty.hp = target->baseProperty.hpMax = target->property.hp = target->property.hpMax = 10000;
    ASSERT_NE(Add(target, R"({"id":"sk_hit_def","stack":3,"defDown":10,"defUp":0,"duration":2})"), nullptr);
    const int expected[] = {-10, -20, -30, -30, -30};
    for (int def : expected) {
        // The first pass has no effect yet, hence the null check. Later passes cut the time to
        // 0.5, because without that a remainTime of 2 would not show that the hit refreshed it.
        if (StatusEffect* held = Effect(target, "ef_hit_def")) held->remainTime = 0.5f;
        Hit(*target, RecordOf(*attacker, 1));
        ASSERT_NE(Effect(target, "ef_hit_def"), nullptr);
        EXPECT_EQ(Effect(target, "ef_hit_def")->def, def);
        EXPECT_FLOAT_EQ(Effect(target, "ef_hit_def")->remainTime, 2.0f) << "refreshed on every hit";
    }
}

TEST_F(DefensiveSkillsTest, ReactiveArmourStacksItsDefence) {
    target->baseProperty.hp = target->baseProperty.hpMax = target->property.hp = target->property.hpMax = 10000;
    ASSERT_NE(Add(target, R"({"id":"sk_reactive_armour","stack":2,"def":3,"duration":2})"), nullptr);
    for (int def : {3, 6, 6}) {
        Hit(*target, RecordOf(*attacker, 1));
        EXPECT_EQ(Effect(target, "ef_reactive_armour")->def, def);
    }
}

TEST_F(DefensiveSkillsTest, HitInvincibilityAndThePhantomWaitForTheirPeriods) {
    target->baseProperty.hp = target->baseProperty.hpMax = target->property.hp = target->property.hpMax = 10000;
    ASSERT_NE(Add(target, R"({"id":"sk_hit_invincible","duration":1,"period":5})"), nullptr);
    Hit(*target, RecordOf(*attacker, 10));
    EXPECT_EQ(Lost(target), 10) << "the hit that triggers it still lands";
    ASSERT_NE(Effect<ImmortalEffect>(target, "ef_invincibility"), nullptr);
    // No time passes between the two hits, so the invincibility still holds and the loss stays at
    // 10, not 20.
    Hit(*target, RecordOf(*attacker, 10));
    EXPECT_EQ(Lost(target), 10);

    PlainUnit* ghost = MakeUnit(Team::Monster, {2.0f, 1.0f}, MasterUnitType::Small, 10000);
    auto* phantom = Add<PhantomSkill>(ghost, R"({"id":"sk_phantom","duration":1.5,"delay":6})");
    ASSERT_NE(phantom, nullptr);
    ASSERT_FALSE(phantom->moveSprites.empty()) << "the template's frames";
    Hit(*ghost, RecordOf(*attacker, 1));
    EXPECT_EQ(Effect<PhantomEffect>(ghost, "ef_phantom"), nullptr) << "not before the delay has passed once";
    // At 6 the phantom triggers, at 11 only 5 have passed since, and at 12 it is exactly 6, so the
    // limit itself counts as ready. The refused hit at 11 must not restart the wait.
    for (const auto& [time, shown] : {std::pair{6.0f, true}, {11.0f, false}, {12.0f, true}}) {
        ghost->RemoveEffect("ef_phantom");
        manager->StageTime = time;
        Hit(*ghost, RecordOf(*attacker, 1));
        const PhantomEffect* effect = Effect<PhantomEffect>(ghost, "ef_phantom");
        EXPECT_EQ(effect != nullptr, shown) << time;
        if (effect != nullptr) {
            EXPECT_EQ(effect->moveSprites, phantom->moveSprites);
        }
    }
}

TEST_F(DefensiveSkillsTest, RageStaysWithItsFramesAfterTheEntityIsHealed) {
    PlainUnit* unit = MakeUnit(Team::Monster, {2.0f, 1.0f}, MasterUnitType::Large, 100, 0, [](PlainUnit& made) {
        platform::GameObject* move = platform::GameObject::Create("Move", &made.GetTransform());
        move->AddComponent<platform::SpriteRenderer>();
        auto* animation = move->AddComponent<OrvAsset::SpriteAnimation>();
        animation->SetSprites({platform::MakeSprite("own_move")});
        made.animationSet.moveAnim = animation;
    });
    auto* rage = Add<RageSkill>(unit, R"({"id":"sk_rage","hpRatio":30,"attRatio":30,"def":3,"move":20})");
    ASSERT_NE(rage, nullptr);
    // 40 of 100 left is above the 30 percent limit; the next loss leaves 20, which is below it.
    // The heal then restores the full 100, yet the effect must stay.
    unit->ModifyHp(-60, false);
    EXPECT_FALSE(rage->IsActivated());
    unit->ModifyHp(-20, false);
    ASSERT_TRUE(rage->IsActivated());
    unit->ModifyHp(80, false);
    const StatusEffect* effect = Effect(unit, "ef_rage");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->attRatio, 30);
    EXPECT_EQ(effect->def, 3);
    EXPECT_EQ(effect->move, 20);
    EXPECT_FLOAT_EQ(effect->remainTime, 9999.0f);
    EXPECT_EQ(unit->animationSet.moveAnim->Sprites()[0]->Name(), "rage_move_0");
    unit->RemoveSkill(*rage);
    EXPECT_EQ(unit->animationSet.moveAnim->Sprites()[0]->Name(), "own_move") << "its own frames come back";
}
