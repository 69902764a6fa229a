/*
 * Exercises skills that send out bullets or magics themselves: timed volleys, a fan of bullets, a
 * launcher that leaves a magic where its bullet ends, and magics mounted on the entity's fire
 * positions. SetUp registers small test types under the ids that the skill texts name, so the
 * skill templates run on magics whose fields can be read back. Where a shot was aimed is read from
 * the static lists of the test bullets. Time moves in three ways: Process feeds one skill
 * directly, Advance plays the battle, and Frames steps the engine, which the step-by-step mounting
 * needs.
 */
#include "battle/skills/DeathSkillFixture.h"

#include <cmath>
#include <vector>

#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/magics/GameMagic.h"
#include "battle/skills/LauncherSkills.h"
#include "battle/skills/MagicLauncherSkills.h"
#include "battle/skills/NoRecoverAttackSkill.h"
#include "platform/scene/Engine.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/Physics2D.h"

namespace {

using Team = GameEntity::TeamType;

// The fields the launchers write into their magics.
class FakeMine final : public GameMagic {
public:
    // The launcher template is instantiated on this type, so these members have to fit what it
    // assigns. The numbers start at 0 and the test expects others, so a value that was not passed
    // on shows up.
    MasterAttackType attType = MasterAttackType::None;
    int att = 0;
    int pen = 0;
    int knockBack = 0;
    float duration = 0.0f;
    float noRecover = 0.0f;
};
// Lives as long as its owner keeps it, as the attack magic does.
class FakeAttackMagic final : public GameMagic {
public:
    platform::Ref<GameEntity> entity;
    bool IsPermanent() const override { return true; }
    using GameMagic::Configure;
    // Keeps the owner so that a test can check which entity mounted the magic. Without the
    // using-declaration above, this overload would hide the inherited ones.
    void Configure(GameEntity& owner) { entity = &owner; }
};

using TestMagicLauncher = MagicLauncherSkillOf<FakeMine>;
using TestSubAttack = SubAttackSkillOf<FakeAttackMagic>;

// A bullet that keeps every copy it fired, to read its sound flag.
class KeptBullet final : public GameBullet {
public:
    // The list is shared by all tests in the process and does not own the bullets, so SetUp
    // empties it to drop pointers from an earlier test.
    static inline std::vector<KeptBullet*> fired;
    void Fire(const AttackInfo& record, GameEntity* aimed, platform::Vector2 at, platform::Vector2 end,
              bool noFeedback) override {
        // The base call comes first, so a bullet in the list already has its target position.
        GameBullet::Fire(record, aimed, at, end, noFeedback);
        fired.push_back(this);
    }
};

class LauncherSkillsTest : public DeathSkillTest {
protected:
    // The base set-up has to run first because it provides the attacker that is changed here. Ids
    // are registered before any test adds a skill that names them, and the recalculation comes
    // last so that the edited base values take effect.
    void SetUp() override {
        DeathSkillTest::SetUp();
        KeptBullet::fired.clear();
        RegisterEffect<AlwaysAttackEffect>("ef_always_attack");
        RegisterEffect<BonusDmgEffect>("ef_bonus_dmg");
        RegisterSkill<TestMagicLauncher>("sk_magic_launcher");
        RegisterSkill<TestSubAttack>("sk_sub_attack");
        RegisterMagic<FakeMine>("mg_skill_mine");
        RegisterMagic<FakeAttackMagic>("mg_skill_attack");
        GameTemplates::Register(GameTemplates::Kind::Bullet, "bt_skill_kept", [](platform::GameObject& root) {
            auto* bullet = root.AddComponent<KeptBullet>();
            bullet->type = MasterBulletType::Point;
            bullet->speed = 1.0f;
            bullet->range = 0.0f;
        });
        attacker->GetTransform().SetPosition({0.0f, 0.0f, 0.0f});
        attacker->position = {0.0f, 0.0f};
        attacker->baseProperty.range = 300;
        attacker->baseProperty.knockBack = 7;
        attacker->baseProperty.pen = 4;
        attacker->BulletId = "bt_skill_slow";
        attacker->RecalculateProperty();
    }

    // Uses one value for both period limits, which takes the randomness out of the due time and
    // lets tests compare it exactly. The range limits stay separate, so aim points may still vary
    // between them.
    static std::string Bullets(float period, float rangeMin, float rangeMax, int count = 2) {
        return R"({"id":"sk_bullet","bt":"bt_skill_fast","attType":1,"attRatio":50,"pen":9,"count":)" +
               std::to_string(count) + R"(,"periodMin":)" + std::to_string(period) + R"(,"periodMax":)" +
               std::to_string(period) + R"(,"rangeMin":)" + std::to_string(rangeMin) + R"(,"rangeMax":)" +
               std::to_string(rangeMax) + "}";
    }
    // Runs the skill's attack hook without a target. The flag starts as false, so a true result
    // means that the skill itself claimed the attack.
    static bool Attack(GameSkill* skill) {
        bool blocked = false;
        skill->OnEntityAttack(0, nullptr, {}, blocked);
        return blocked;
    }
    static float Distance(platform::Vector2 a, platform::Vector2 b) { return std::hypot(a.x - b.x, a.y - b.y); }
    // Creates the points as children of the entity, so they move with it, and appends them in the
    // given order, which is the order GetFirePosition counts in.
    void AddFirePositions(GameEntity& entity, std::initializer_list<platform::Vector2> offsets) {
        for (const platform::Vector2 offset : offsets) {
            platform::GameObject* point = platform::GameObject::Create("Fire", &entity.GetTransform());
            point->GetTransform().SetLocalPosition({offset.x, offset.y, 0.0f});
            entity.firePositions.emplace_back(&point->GetTransform());
        }
    }
    // Engine frames of 0.05 s: the battle's frame loop and the routines on the application's host.
    static void Frames(float seconds) {
        // The margin absorbs float error in the sum: 0.2 s is meant to be four steps, and a total
        // just below 0.2 would otherwise add a fifth.
        for (float t = 0.0f; t < seconds - 1e-4f; t += 0.05f) platform::Engine::Instance().Step(0.05f);
    }
};

} // namespace

TEST_F(LauncherSkillsTest, BulletVolleysFollowTheEntitysActiveClock) {
    BulletSkill* skill = Add<BulletSkill>(attacker, Bullets(2.0f, 1.0f, 2.0f));
    ASSERT_NE(skill, nullptr);
    EXPECT_EQ(skill->NextTime(), 2.0f);
    // Stops 0.05 s short of the due time, so if either of the two blocked seconds below were
    // counted, a volley would fire too early.
    skill->Process(1.95f);
    EXPECT_TRUE(AimedSkillBullet::aims.empty());
    // A stuck entity's clock stands still; a stunned one's runs on.
    attacker->IsStucked = true;
    skill->Process(1.0f);
    EXPECT_TRUE(AimedSkillBullet::aims.empty());
    attacker->IsStucked = false;
    attacker->IsCreating = true;
    // An entity still being created does not gain time either; the clock stays at 1.95 s.
    skill->Process(1.0f);
    EXPECT_TRUE(AimedSkillBullet::aims.empty());
    attacker->IsCreating = false;
    skill->Process(0.05f);
    ASSERT_EQ(AimedSkillBullet::aims.size(), 2u) << "the first volley 2 s of active time in";
    for (const platform::Vector2 aim : AimedSkillBullet::aims) {
        EXPECT_GE(Distance(aim, attacker->position), 1.0f - 1e-4f);
        EXPECT_LE(Distance(aim, attacker->position), 2.0f + 1e-4f);
    }
    // Half of an attack of 100 gives 50, while penetration is the 9 from the skill text and not
    // the attacker's own 4.
    const GameAttackInfo& record = AimedSkillBullet::records.front();
    EXPECT_EQ(record.att, 50);
    EXPECT_EQ(record.pen, 9);
    EXPECT_EQ(record.attType, MasterAttackType::Physics);
    EXPECT_EQ(record.actorId, "bd_test");
    // A long frame fires one volley and moves the due time on by one period only.
    skill->Process(10.0f);
    EXPECT_EQ(AimedSkillBullet::aims.size(), 4u);
    // The due time has gone 2, 4, 6: it is counted on from the previous due time and does not jump
    // to the end of the long frame.
    EXPECT_EQ(skill->NextTime(), 6.0f);
    attacker->RemoveSkill(*skill);
    // The skill object can still be read after its removal, and its clock is back at 0.
    EXPECT_EQ(skill->Time(), 0.0f);
}

TEST_F(LauncherSkillsTest, BulletVolleyWithNoRangeLandsAtTheFirePosition) {
    BulletSkill* skill = Add<BulletSkill>(attacker, Bullets(1.0f, 0.0f, 0.0f, 3));
    ASSERT_NE(skill, nullptr);
    skill->Process(1.0f);
    ASSERT_EQ(AimedSkillBullet::aims.size(), 3u);
    // With both range limits at 0 there is no offset to draw, so all three bullets aim at the same
    // point.
    for (const platform::Vector2 aim : AimedSkillBullet::aims) EXPECT_LT(Distance(aim, attacker->position), 1e-4f);
}

TEST_F(LauncherSkillsTest, BulletHitsSlowWhenTheRecordAsks) {
    // The skill text below gives no range, so the bullet comes down on the attacker's own
    // position, which is why the foe stands there.
    PlainUnit* foe = Findable(Team::Monster, {0.0f, 0.0f}, 10000);
    BulletSkill* skill = Add<BulletSkill>(
        attacker, R"({"id":"sk_bullet","bt":"bt_skill_fast","attRatio":1,"count":1,"periodMin":1,"periodMax":1,"debuffDelay":30,"debuffMove":20,"debuffDuration":3})");
    ASSERT_NE(skill, nullptr);
    // The volley is due at 1 s; the other 0.2 s let the bullet arrive.
    Advance(1.2f);
    const StatusEffect* delay = Effect(foe, "ef_debuff_delay");
    const StatusEffect* move = Effect(foe, "ef_debuff_move");
    ASSERT_NE(delay, nullptr);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(delay->delayRatio, 30);
    // The two ratios have opposite signs: a longer delay is stored as +30, a slower move as -20.
    EXPECT_EQ(move->moveRatio, -20);
    EXPECT_GT(move->remainTime, 2.0f);
    EXPECT_EQ(move->ActorId, "bd_test");
}

TEST_F(LauncherSkillsTest, SpreadFansAtRightAnglesWithOneHitSound) {
    attacker->BulletId = "bt_skill_kept";
    // Zero noise makes the directions exact: four bullets over a full circle are 90 degrees apart,
    // so the dot product of neighbours is 0.
    SpreadAttackSkill* spread = Add<SpreadAttackSkill>(attacker, R"({"id":"sk_spread_attack","minRange":3,"count":4,"noise":0})");
    ASSERT_NE(spread, nullptr);
    EXPECT_TRUE(Attack(spread));
    ASSERT_EQ(KeptBullet::fired.size(), 4u);
    std::vector<platform::Vector2> aims;
    for (const KeptBullet* bullet : KeptBullet::fired) aims.push_back(bullet->TargetPosition());
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(Distance(aims[i], attacker->position), 3.0f, 1e-3f);
        const platform::Vector2 a = aims[i];
        // The modulo pairs the last bullet with the first, which closes the circle.
        const platform::Vector2 b = aims[(i + 1) % 4];
        EXPECT_NEAR(a.x * b.x + a.y * b.y, 0.0f, 1e-2f) << "a quarter turn apart";
        // The first bullet keeps its hit sound and the others are muted, so one spread is heard
        // once.
        EXPECT_EQ(KeptBullet::fired[i]->OffSfxHit, i > 0);
    }
    SpreadAttackSkill* none = Add<SpreadAttackSkill>(attacker, R"({"id":"sk_spread_attack","count":0})");
    ASSERT_NE(none, nullptr);
    // With a count of 0 nothing is fired, but the skill still claims the attack, so the entity
    // does not fall back to its normal shot.
    EXPECT_TRUE(Attack(none));
    EXPECT_EQ(KeptBullet::fired.size(), 4u);
}

TEST_F(LauncherSkillsTest, SpreadAndLauncherKeepTheEntityAttacking) {
    const char* texts[] = {R"({"id":"sk_spread_attack","count":1})", R"({"id":"sk_magic_launcher","mg":"mg_skill_mine"})"};
    for (const char* text : texts) {
        GameSkill* skill = Add<GameSkill>(attacker, text);
        ASSERT_NE(skill, nullptr) << text;
        Advance(0.55f);
        const auto* effect = attacker->FindEffect<AlwaysAttackEffect>("ef_always_attack");
        ASSERT_NE(effect, nullptr) << text;
        // Given once for 1 s, the effect would be down to 0.45 s by now; at least 0.5 s left means
        // the skill keeps renewing it.
        EXPECT_GE(effect->remainTime, 0.5f);
        EXPECT_EQ(effect->ActorId, "bd_test");
        // Removing the skill ends the renewal. The effect then has to run out before the next text
        // is tried, or that skill could pass on what this one left.
        attacker->RemoveSkill(*skill);
        Advance(1.6f);
        EXPECT_EQ(attacker->FindEffect<AlwaysAttackEffect>("ef_always_attack"), nullptr) << "outlives the skill by 1 s at most";
    }
}

TEST_F(LauncherSkillsTest, LauncherAimsInRangeAndLeavesAMineWithTheEntitysValues) {
    attacker->BulletId = "bt_skill_fast";
    // The launcher passes on the duration of this other skill on the same entity, so it has to be
    // there before the attack.
    ASSERT_NE(Add<NoRecoverAttackSkill>(attacker, R"({"id":"sk_no_recover_attack","duration":1.5})"), nullptr);
    auto* launcher = Add<TestMagicLauncher>(attacker, R"({"id":"sk_magic_launcher","mg":"mg_skill_mine","minRange":9,"duration":4})");
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(Attack(launcher));
    ASSERT_EQ(AimedSkillBullet::aims.size(), 1u);
    // minRange above the real range: exactly at the range.
    EXPECT_NEAR(Distance(AimedSkillBullet::aims[0], attacker->position), attacker->RealRange, 1e-3f);
    // The mine is left where the bullet ends, so the flight needs time before there is something
    // to find.
    Advance(0.1f);
    const std::vector<IGameMagic*> mines = Magics("mg_skill_mine");
    ASSERT_EQ(mines.size(), 1u);
    const auto* mine = dynamic_cast<FakeMine*>(mines[0]);
    ASSERT_NE(mine, nullptr);
    EXPECT_EQ(mine->Team, Team::Player);
    EXPECT_EQ(mine->att, attacker->Att());
    // Penetration 4 and knock-back 7 are the attacker's values from SetUp, while the duration of 4
    // s comes from the skill text.
    EXPECT_EQ(mine->pen, 4);
    EXPECT_EQ(mine->knockBack, 7);
    EXPECT_EQ(mine->attType, attacker->AttType);
    EXPECT_EQ(mine->duration, 4.0f);
    EXPECT_EQ(mine->noRecover, 1.5f);
    EXPECT_EQ(mine->ActorId, "bd_test");
}

TEST_F(LauncherSkillsTest, LauncherWalledInUsesItsTenthPointAndAGoneEntityLeavesNoMine) {
    attacker->BulletId = "bt_skill_fast";
    platform::GameObject* wall = platform::GameObject::Create("Wall", &manager->GetTransform());
    wall->SetLayer(platform::LayerMask::NameToLayer("Wall"));
    wall->AddComponent<platform::CircleCollider2D>(20.0f);
    // Makes the new collider visible to physics queries; without it the launcher could search
    // before the wall counts.
    platform::Physics2D::SyncTransforms();
    auto* launcher = Add<TestMagicLauncher>(attacker, R"({"id":"sk_magic_launcher","mg":"mg_skill_mine","minRange":1})");
    ASSERT_NE(launcher, nullptr);
    EXPECT_TRUE(Attack(launcher));
    ASSERT_EQ(AimedSkillBullet::aims.size(), 1u) << "fired although every point was blocked";
    const float distance = Distance(AimedSkillBullet::aims[0], attacker->position);
    EXPECT_GE(distance, 1.0f - 1e-4f);
    EXPECT_LE(distance, attacker->RealRange + 1e-4f);
    // The bullet is already on its way when its entity goes. Three seconds are far more than the
    // flight takes, so the empty result is not a matter of timing.
    attacker->Deactivate();
    Advance(3.0f);
    EXPECT_TRUE(Magics("mg_skill_mine").empty());
}

TEST_F(LauncherSkillsTest, SubAttackMountsItsMagicsOneByOneOnTheFirePositions) {
    AddFirePositions(*attacker, {{0.5f, 0.0f}, {-0.5f, 0.0f}});
    attacker->baseProperty.delay = attacker->OriginalDelay = 150;
    attacker->RecalculateProperty();
    auto* sub = Add<TestSubAttack>(attacker, R"({"id":"sk_sub_attack","mg":"mg_skill_attack","count":3,"bonus":40})");
    ASSERT_NE(sub, nullptr);
    // The first on the activation frame, then every 1.5 / 9 s.
    ASSERT_EQ(sub->Magics().size(), 1u);
    EXPECT_TRUE(sub->IsSettingUp());
    // One wait is about 0.167 s and ends on a whole frame, so each window of four 0.05 s frames
    // covers one step: second magic, third magic, then the final wait.
    Frames(0.2f);
    EXPECT_EQ(sub->Magics().size(), 2u);
    Frames(0.2f);
    ASSERT_EQ(sub->Magics().size(), 3u);
    EXPECT_TRUE(sub->IsSettingUp()) << "a last wait before the tick";
    Frames(0.2f);
    EXPECT_FALSE(sub->IsSettingUp());
    const platform::Transform* second = attacker->GetFirePosition(1);
    for (size_t i = 0; i < 3; ++i) {
        FakeAttackMagic* magic = sub->Magics()[i].Get();
        ASSERT_NE(magic, nullptr);
        EXPECT_EQ(magic->entity.Get(), attacker);
        // There are three magics for two fire positions. An index past the end yields the last
        // position, so this comparison holds for the third magic as well.
        EXPECT_EQ(magic->GetTransform().Parent(), attacker->GetFirePosition(static_cast<int>(i)))
            << i;
        const auto* bonus = magic->FindEffect<BonusDmgEffect>("ef_bonus_dmg");
        ASSERT_NE(bonus, nullptr);
        EXPECT_EQ(bonus->attRatio, 40);
        EXPECT_EQ(magic->OriginalDelay, 150);
    }
    EXPECT_EQ(sub->Magics()[2]->GetTransform().Parent(), second) << "the third shares the last fire position";
    EXPECT_TRUE(Attack(sub));
    // The tick keeps the magics in step with the entity.
    attacker->OriginalAtt = 321;
    // The copy is made by the skill's recurring tick, which starts after the set-up, so the new
    // attack reaches the magics with a later frame and not at once.
    Frames(1.0f);
    EXPECT_EQ(sub->Magics()[0]->OriginalAtt, 321);

    // RemoveSkill empties the skill's own list, so the pointers are copied first to look at the
    // magics afterwards.
    std::vector<FakeAttackMagic*> mounted;
    for (const auto& item : sub->Magics()) mounted.push_back(item.Get());
    attacker->RemoveSkill(*sub);
    EXPECT_TRUE(sub->Magics().empty());
    for (FakeAttackMagic* magic : mounted) {
        EXPECT_FALSE(magic->IsValid);
        // The magics are moved back under the common root, so none stays attached to a fire
        // position of the entity.
        EXPECT_EQ(magic->GetTransform().Parent(), manager->MagicRoot());
    }
}

TEST_F(LauncherSkillsTest, SubAttackStopsItsSetUpWhenDeactivatedAndCountZeroMountsNothing) {
    AddFirePositions(*attacker, {{0.5f, 0.0f}});
    auto* sub = Add<TestSubAttack>(attacker, R"({"id":"sk_sub_attack","mg":"mg_skill_attack","count":4})");
    ASSERT_NE(sub, nullptr);
    ASSERT_EQ(sub->Magics().size(), 1u);
    FakeAttackMagic* first = sub->Magics()[0].Get();
    // One of four magics is mounted at this point, so the removal hits a set-up that is still
    // waiting for the next.
    attacker->RemoveSkill(*sub);
    EXPECT_FALSE(sub->IsSettingUp());
    // Gives a set-up that was still running the time to mount more; nothing may appear.
    Frames(1.0f);
    EXPECT_TRUE(Magics("mg_skill_attack").empty());
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->IsValid);

    auto* none = Add<TestSubAttack>(attacker, R"({"id":"sk_sub_attack","mg":"mg_skill_attack","count":0})");
    ASSERT_NE(none, nullptr);
    EXPECT_TRUE(none->Magics().empty());
    EXPECT_FALSE(none->IsSettingUp()) << "its tick is registered at once";
    // Even with no magic mounted, the skill claims the attack.
    EXPECT_TRUE(Attack(none));
    // An id without a registered magic does not stop the skill from being added; its mounting
    // steps just leave the list empty.
    auto* missing = Add<TestSubAttack>(attacker, R"({"id":"sk_sub_attack","mg":"mg_nothing","count":2})");
    ASSERT_NE(missing, nullptr);
    Frames(1.0f);
    EXPECT_TRUE(missing->Magics().empty());
}
