/*
 * Checks casters by calling directly the steps that a battle and its animation clip would trigger.
 * A test configures a caster from JSON, calls Cast to pick a target, then calls the clip's event
 * method, such as Eat or FireBuff, which brings about the effect. Because choosing and acting are
 * separate steps, a test can change the field between them, or skip Cast where the event alone
 * matters. Outcomes are read from hit points, status effects and the fixture's list of shots.
 */
#include "battle/casters/CasterFixture.h"

#include <gmock/gmock.h>

#include "battle/casters/AreaCasters.h"
#include "battle/casters/SummonCasters.h"
#include "platform/animation/AnimationEvents.h"

// The support, guard, area and summoning casters.
class SupportCastersTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        // The casters add effects by id, so a template has to stand behind each id before a test
        // runs. The plain StatusEffect is enough, since the tests read just its general fields.
        RegisterEffect<StatusEffect>("ef_curl");
        RegisterEffect<StatusEffect>("ef_dizuvi_buff");
        RegisterEffect<StatusEffect>("ef_marmot");
    }
    PlainUnit* Ally(platform::Vector2 at, MasterUnitType type = MasterUnitType::Small) {
        return Unit(GameEntity::TeamType::Monster, at, type);
    }
};

TEST_F(SupportCastersTest, EachClassAnswersItsEventsByName) {
    const struct {
        // A factory instead of a finished caster, so that each one is created in its own turn of
        // the loop, after the previous one has been deactivated on the same cell.
        std::function<GameSkillCaster*()> make;
        std::vector<const char*> events;
    } cases[] = {
        {[this] { return CasterUnit<Caster_Burger>({0, 0}, {"a"}); }, {"Catch", "Eat"}},
        {[this] { return CasterUnit<Caster_GuardRobot>({0, 0}, {"a"}); }, {"FireRecovery"}},
        {[this] { return CasterUnit<Caster_Marmot>({0, 0}, {"a"}); }, {"Shout"}},
        {[this] { return CasterUnit<Caster_Mirrorball>({0, 0}, {"a"}); }, {"ActiveBuff"}},
        {[this] { return CasterUnit<Caster_Dynamite>({0, 0}, {"a"}); }, {"Boom"}},
        {[this] { return CasterUnit<Caster_MineRobot>({0, 0}, {"a"}); }, {"Boom"}},
        {[this] { return CasterUnit<Caster_MonsterTree>({0, 0}, {"a"}); }, {"Summon"}},
        {[this] { return CasterUnit<Caster_Dizuvi>({0, 0}, {"a"}); }, {"FireBuff"}},
        {[this] { return CasterUnit<Caster_WorkRobot>({0, 0}, {"a"}); }, {"FireRecovery"}},
        {[this] { return CasterUnit<Caster_Rafflesia>({0, 0}, {"a"}); }, {"PoisonCloud"}},
        {[this] { return CasterUnit<Caster_ScoutRat>({0, 0}, {"a"}); }, {"ThrowTorch"}},
        {[this] { return CasterUnit<Caster_MysticBomb>({0, 0}, {"a"}); }, {"Boom"}},
        {[this] { return CasterUnit<Caster_Phone>({0, 0}, {"a"}); }, {"Summon"}},
        {[this] { return CasterUnit<Caster_P_MonsterTree>({0, 0}, {"a"}); }, {"Summon"}},
        {[this] { return CasterUnit<Caster_P_Whale>({0, 0}, {"a"}); }, {"Summon"}},
        {[this] { return CasterUnit<Caster_Whale>({0, 0}, {"a"}); }, {"Summon"}},
    };
    for (const auto& c : cases) {
        GameSkillCaster* caster = c.make();
        for (const char* event : c.events) {
            // Looks the receiver up by name without firing it. The other tests call the methods
            // directly, so a missing or misspelt event name would show here and not there.
            EXPECT_TRUE(platform::AnimationEvents::HasReceiver(caster->GetGameObject(), event)) << event;
        }
        caster->entity.Get()->Deactivate();
    }
}

TEST_F(SupportCastersTest, CurlingKeepsTheStrongerDefenceAndRemovesTheIdAtTheEnd) {
    auto* armadillo = CasterUnit<Caster_Armadillo>({0.0f, 0.0f}, {"a"});
    armadillo->Configure(R"({"effectId": "ef_curl", "def": 50})");
    GameEntity& self = *armadillo->entity.Get();
    // Plants an effect with the same id that is both stronger (80 against the configured 50) and
    // longer (30 s). The two fields then show different merge rules: defence keeps the larger
    // value, while the time is overwritten.
    manager->FindOrAddEffect<StatusEffect>(&self, "ef_curl", [](StatusEffect& e) {
        e.def = 80;
        e.remainTime = 30.0f;
    });
    ASSERT_TRUE(armadillo->Cast("a", nullptr));
    armadillo->OnStartCast();
    const StatusEffect* curl = self.FindEffect<StatusEffect>("ef_curl");
    ASSERT_NE(curl, nullptr);
    EXPECT_EQ(curl->def, 80);
    EXPECT_FLOAT_EQ(curl->remainTime, 10.0f) << "set, not the longer";
    armadillo->OnFinishCast();
    EXPECT_EQ(self.FindEffect<StatusEffect>("ef_curl"), nullptr) << "another's effect of its id goes too";

    armadillo->entity = nullptr;
    armadillo->OnFinishCast(); // the added check: no entity, nothing touched
}

TEST_F(SupportCastersTest, BurgerEatsOnlySmallAllies) {
    auto* burger = CasterUnit<Caster_Burger>({0.0f, 0.0f}, {"a"});
    burger->Configure(R"({"range": 3, "hpRecover": 10})");
    // Both stand well inside range 3, at 1 and about 1.41 units, so their size alone can make Cast
    // refuse.
    Ally({1.0f, 0.0f}, MasterUnitType::Large);
    Ally({1.0f, 1.0f}, MasterUnitType::Boss);
    EXPECT_FALSE(burger->Cast("a", nullptr));
    // Herd counts as small enough to eat, just like the default Small.
    PlainUnit* snack = Ally({-1.0f, 0.0f}, MasterUnitType::Herd);
    ASSERT_TRUE(burger->Cast("a", nullptr));
    EXPECT_EQ(burger->target.Get(), snack);
    burger->Catch();
    // Between Catch and Eat the victim is still alive, but it is already marked so that others
    // leave it out as a target.
    EXPECT_TRUE(snack->IsTargetExcepted);
    GameEntity& self = *burger->entity.Get();
    // Makes room for the heal to show: 1000 - 500 = 500, and eating adds 100. At full health the
    // gain would be lost in the cap.
    self.ModifyHp(-500, false);
    burger->Eat();
    EXPECT_EQ(self.Hp(), 600) << "10 % of 1000";
    EXPECT_TRUE(snack->IsDead);
}

TEST_F(SupportCastersTest, HealersChooseOnlyHurtAlliesAndHealAtOnce) {
    auto* robot = CasterUnit<Caster_GuardRobot>({0.0f, 0.0f}, {"a"});
    // The heal is a share of the healer's own maximum, not the patient's. With 125 it is 12.5,
    // which rounds to 12, so 50 becomes 62; a share of the patient's 100 would give 60, and
    // rounding the half up would give 63.
    robot->entity.Get()->property.hpMax = 125;
    robot->Configure(R"({"recovery": 10, "range": 3})");
    PlainUnit* full = Ally({1.0f, 0.0f});
    EXPECT_FALSE(robot->Cast("a", nullptr)) << "no hurt ally; itself does not count";
    PlainUnit* hurt = Ally({-1.0f, 0.0f});
    hurt->ModifyHp(-50, false);
    ASSERT_TRUE(robot->Cast("a", nullptr));
    robot->FireRecovery();
    EXPECT_EQ(hurt->Hp(), 62) << "12.5 rounds to 12";
    EXPECT_EQ(full->Hp(), 100);

    // Stands three cells up with range 2, so the first robot's patient, still hurt at 62 of 100
    // but about 3.16 away, cannot be chosen in place of the new ally.
    auto* work = CasterUnit<Caster_WorkRobot>({0.0f, 3.0f}, {"a"});
    work->entity.Get()->property.hpMax = 1000;
    work->Configure(R"({"recovery": 15, "range": 2})");
    PlainUnit* other = Ally({1.0f, 3.0f});
    other->ModifyHp(-90, false);
    ASSERT_TRUE(work->Cast("a", nullptr));
    work->FireRecovery();
    EXPECT_EQ(other->Hp(), 100) << "150 capped at the maximum";
}

TEST_F(SupportCastersTest, ShoutsAndShields) {
    auto* marmot = CasterUnit<Caster_Marmot>({0.0f, 0.0f}, {"a"});
    marmot->Configure(R"({"effectId": "ef_marmot", "range": 2, "move": 30, "duration": 4})");
    PlainUnit* ally = Ally({1.0f, 0.0f});
    // Shout needs no Cast before it: it gathers the allies in range itself at the moment of the
    // event.
    marmot->Shout();
    ASSERT_NE(ally->FindEffect<StatusEffect>("ef_marmot"), nullptr);
    EXPECT_EQ(ally->FindEffect<StatusEffect>("ef_marmot")->move, 30);
    EXPECT_NE(marmot->entity.Get()->FindEffect<StatusEffect>("ef_marmot"), nullptr) << "the marmot too";

    auto* mirror = CasterUnit<Caster_Mirrorball>({0.0f, 4.0f}, {"a"});
    mirror->Configure(R"({"range": 2, "duration": 3})");
    ASSERT_TRUE(mirror->Cast("a", nullptr)) << "a lone mirrorball casts";
    PlainUnit* guarded = Ally({1.0f, 4.0f});
    // Cast again, because the ally arrived after the first one and ActiveBuff works on the allies
    // that Cast noted.
    ASSERT_TRUE(mirror->Cast("a", nullptr));
    mirror->ActiveBuff();
    EXPECT_NE(guarded->FindEffect<ImmortalEffect>("ef_invincibility"), nullptr);
    EXPECT_EQ(mirror->entity.Get()->FindEffect<ImmortalEffect>("ef_invincibility"), nullptr) << "never itself";
}

TEST_F(SupportCastersTest, SuicideCastersCastOnceWhenTheyStartAttacking) {
    auto* bomb = CasterUnit<Caster_MysticBomb>({0.0f, 0.0f}, {"a"});
    // A countdown far longer than the test, so a cast that happens can come from nothing but the
    // switch to attacking.
    bomb->delay = 100.0f;
    EXPECT_FALSE(bomb->Process(0.1f));
    bomb->entity.Get()->behaviour = GameEntity::BehaviourType::Attack;
    bomb->Process(0.1f);
    EXPECT_TRUE(bomb->IsCasting()) << "whatever its delay";
    EXPECT_TRUE(bomb->isCasted);
    bomb->OnFinishCast();
    // The unit is still attacking, but isCasted is set, so the first-attack shortcut is spent and
    // the long delay applies again.
    bomb->Process(0.1f);
    EXPECT_FALSE(bomb->IsCasting()) << "later casts wait for the countdown";
    bomb->Boom();
    EXPECT_TRUE(bomb->entity.Get()->IsDead);
}

TEST_F(SupportCastersTest, DizuviBuffsAnotherMonsterBeforeAnotherDizuvi) {
    auto* dizuvi = CasterUnit<Caster_Dizuvi>({0.0f, 0.0f}, {"a"});
    dizuvi->Configure(R"({"range": 3, "att": 0, "def": 5, "move": 10, "duration": 4})");
    ASSERT_TRUE(dizuvi->Cast("a", nullptr)) << "alone it still casts";
    dizuvi->FireBuff();
    EXPECT_TRUE(Shots().empty()) << "a lone Dizuvi fires nothing";

    PlainUnit* other = Ally({1.0f, 0.0f});
    // The tag is what makes this plain unit count as another Dizuvi. Both candidates are 1 unit
    // away, so distance cannot decide between them.
    other->idTag = "mo_dizuvi";
    PlainUnit* monster = Ally({-1.0f, 0.0f});
    // Repeats the choice, so that one which varied from cast to cast would have four chances to
    // show itself.
    for (int i = 0; i < 4; ++i) {
        ASSERT_TRUE(dizuvi->Cast("a", nullptr));
        dizuvi->FireBuff();
    }
    for (const Shot& shot : Shots()) EXPECT_EQ(shot.target, monster);
}

TEST_F(SupportCastersTest, RingAndSpitSummons) {
    auto* tree = CasterUnit<Caster_MonsterTree>({0.0f, 0.0f}, {"a"});
    tree->Configure(R"({"count": 30, "rangeMin": 0, "rangeMax": 1})");
    tree->Summon();
    std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 30u);
    for (const Shot& shot : shots) {
        // The ring number of a cell is the larger of its two offsets: (1, -2) lies on ring 2. The
        // configured 0 to 1 becomes rings 1 to 2, so the tree's own cell, ring 0, is not a landing
        // place. Cells are whole numbers, which makes the exact comparison sound.
        const float d = std::max(std::abs(shot.targetPosition.x), std::abs(shot.targetPosition.y));
        EXPECT_TRUE(d == 1.0f || d == 2.0f) << d;
    }
    // Frees the cell for the whale, then lets the tree's shots land before the whale's are
    // counted.
    tree->entity.Get()->Deactivate();
    Run(3.0f);

    auto* whale = CasterUnit<Caster_Whale>({0.0f, 0.0f}, {"a"});
    whale->Configure(R"({"count": 5, "range": 0})");
    // Leave three free cells in reach: block the rest of the 3 x 3 square.
    for (const OrvAsset::Point cell : {OrvAsset::Point{-1, -1}, {-1, 0}, {-1, 1}, {0, -1}, {0, 1}, {1, -1}}) {
        // Six of the nine cells are walled, which leaves (1, 0), (1, 1) and the whale's own (0,
        // 0).
        Building(GameEntity::TeamType::None, {static_cast<float>(cell.x), static_cast<float>(cell.y)});
    }
    whale->Summon();
    shots = Shots();
    // The tree's hatchlings attack the walls with bullets of their own; the whale's carry no attack.
    std::erase_if(shots, [](const Shot& shot) { return shot.att != 0; });
    ASSERT_EQ(shots.size(), 5u);
    std::map<std::pair<float, float>, int> used;
    for (const Shot& shot : shots) ++used[{shot.targetPosition.x, shot.targetPosition.y}];
    // Five shots over three cells must fall as 2 + 2 + 1: a cell is used a second time rather than
    // dropping a shot, but not a third time.
    EXPECT_EQ(used.size(), 3u);
    for (const auto& [cell, times] : used) EXPECT_LE(times, 2);
}

TEST_F(SupportCastersTest, AnAllyHandedOutAgainBeforeTheBuffIsNotShielded) {
    auto* mirror = CasterUnit<Caster_Mirrorball>({0.0f, 4.0f}, {"a"});
    mirror->Configure(R"({"range": 2, "duration": 3})");
    PlainUnit* kept = Ally({1.0f, 4.0f});
    ASSERT_TRUE(mirror->Cast("a", nullptr));
    // The pooled ally comes back as another entity before the clip's event.
    kept->EntityId += 1000;
    // The ally is still alive and in range, and the pointer is the same; the changed EntityId
    // alone must tell ActiveBuff that this is not the unit Cast chose.
    mirror->ActiveBuff();
    EXPECT_EQ(kept->FindEffect<ImmortalEffect>("ef_invincibility"), nullptr);
}
