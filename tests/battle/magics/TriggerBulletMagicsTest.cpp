/*
 * Tests traps that fire volleys at monsters drawn from a list of candidates, along with variants
 * that slow, stop or leave a damaging area behind. A signal starts a volley, and traps with a
 * shared hit record also get the after-signal, as they would from the stage. The record is kept by
 * the battle manager under the trap's id, so traps of one id avoid each other's targets until the
 * next signal. The tests compare the number of shots with the set of distinct targets, and look at
 * effects and created magics for the hits.
 */
#include "battle/magics/TriggerFixture.h"

#include <algorithm>

#include "battle/entities/GameSharedHitEntitySet.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/TriggerBulletMagics.h"
#include "battle/manager/GameManagerTestAccess.h"

namespace {

class TriggerBulletMagicsTest : public TriggerTest {
protected:
    // T has to match the class named in the fields, which defaults to TriggerBulletMagic. A count
    // given by the caller is kept, while the period is always overwritten.
    template <class T = TriggerBulletMagic>
    T* Volley(const std::string& id, Json fields, platform::Vector2 at = {0.0f, 0.0f}) {
        // An argument written as {} arrives as a JSON null, and value() throws on anything but an
        // object, so it is turned into an empty object first.
        if (fields.is_null()) fields = Json::object();
        fields["class"] = fields.value("class", std::string("TriggerBulletMagic"));
        fields["isPermanent"] = true;
        fields["bulletId"] = "bt_test";
        fields["firePositions"] = Json::array({Json::array({0.0, 0.5})});
        if (!fields.contains("count")) fields["count"] = Param("mg_trap_volley_count");
        fields["period"] = Param("mg_trap_volley_period");
        RegisterMagic(id, fields);
        return Create<T>(id, Team::None, at);
    }
    // Repeated targets collapse into one entry. Comparing the set's size with the number of shots
    // therefore tells whether a target was hit twice.
    static std::set<GameEntity*> TargetsOf(const std::vector<Fired>& fired) {
        std::set<GameEntity*> targets;
        for (const Fired& f : fired) targets.insert(f.target);
        return targets;
    }
};

TEST_F(TriggerBulletMagicsTest, AttackersAreEnteredTwiceAmongTheCandidates) {
    PlainUnit* attacker = Unit(Team::Monster, {1.0f, 0.0f});
    attacker->OriginalAtt = 10;
    PlainUnit* harmless = Unit(Team::Monster, {2.0f, 0.0f});
    TriggerBulletMagic* trap = Volley("mg_volley_attackers", {{"attackableTargetMore", true}});
    trap->GatherTargets(*manager);
    // The list reads attacker, harmless, attacker: everyone is entered once, then those with an
    // attack value are added again. The attacker thus holds two of the three entries.
    ASSERT_EQ(trap->Targets().size(), 3u);
    EXPECT_EQ(std::count_if(trap->Targets().begin(), trap->Targets().end(), [&](const auto& e) { return e.Get() == attacker; }), 2);
    EXPECT_EQ(trap->Targets().back().Get(), attacker) << "appended at the end";
    EXPECT_EQ(trap->Targets().front().Get(), attacker);
    (void)harmless;
}

TEST_F(TriggerBulletMagicsTest, TrapsOfOneIdSharingTheirRecordHitEachMonsterOncePerSignal) {
    PlainUnit* first = Unit(Team::Monster, {1.0f, 0.0f});
    PlainUnit* second = Unit(Team::Monster, {2.0f, 0.0f});
    const Json shared = {{"useSharedHitSet", true}, {"count", Param("mg_trap_shared_volley_count")}};
    TriggerBulletMagic* a = Volley("mg_volley_shared", shared);
    // Same id on purpose: the id is the key of the shared record. With another id this trap would
    // keep a record of its own and could pick a monster the first one had already hit.
    TriggerBulletMagic* b = Volley("mg_volley_shared", shared, {0.0f, 1.0f});
    ASSERT_NE(a, b);
    for (int signal = 0; signal < 3; ++signal) {
        // As the stage signals a group: every signal, then every after-signal.
        a->OnSignal();
        b->OnSignal();
        a->OnAfterSignal();
        b->OnAfterSignal();
        // The run is long enough for both traps to finish before the next round. Two shots on two
        // different monsters in each of the three rounds also show that a new signal clears the
        // hits of the previous one.
        const std::vector<Fired> fired = RunAndRecord(1.5f);
        ASSERT_EQ(fired.size(), 2u) << signal;
        EXPECT_EQ(TargetsOf(fired), (std::set<GameEntity*>{first, second})) << signal;
    }
}

TEST_F(TriggerBulletMagicsTest, ASharedRecordStopsDrawingOnceEveryCandidateWasHit) {
    PlainUnit* first = Unit(Team::Monster, {1.0f, 0.0f});
    PlainUnit* second = Unit(Team::Monster, {2.0f, 0.0f});
    // The default count is three, one more than the monsters present. The third shot finds both
    // already in the record and is dropped instead of hitting one of them again.
    TriggerBulletMagic* trap = Volley("mg_volley_few", {{"useSharedHitSet", true}});
    trap->OnSignal();
    trap->OnAfterSignal();
    const std::vector<Fired> fired = RunAndRecord(1.5f);
    EXPECT_EQ(fired.size(), 2u) << "three shots, two candidates";
    EXPECT_EQ(TargetsOf(fired), (std::set<GameEntity*>{first, second}));
}

TEST_F(TriggerBulletMagicsTest, ShotsLeftAfterTheSharedRecordEmptiedTheListHitNothing) {
    // One monster reaches a case that two do not: with two, the third shot is the one that empties
    // the list, so no draw from an empty list follows.
    PlainUnit* only = Unit(Team::Monster, {1.0f, 0.0f});
    TriggerBulletMagic* trap = Volley("mg_volley_one", {{"useSharedHitSet", true}});
    trap->OnSignal();
    trap->OnAfterSignal();
    // Three shots: the first hits, the second empties the list, the third draws from an empty list.
    const std::vector<Fired> fired = RunAndRecord(1.5f);
    ASSERT_EQ(fired.size(), 1u);
    EXPECT_EQ(fired.front().target, only);
    EXPECT_TRUE(trap->Targets().empty());
}

TEST_F(TriggerBulletMagicsTest, WithoutASharedRecordAVolleyRepeatsItsTarget) {
    PlainUnit* only = Unit(Team::Monster, {1.0f, 0.0f});
    TriggerBulletMagic* trap = Volley("mg_volley_alone", {});
    trap->OnSignal();
    const std::vector<Fired> fired = RunAndRecord(1.5f);
    // The same default count of three as in the shared tests, but without a record nothing rules
    // out the monster already hit, so no shot is lost.
    ASSERT_EQ(fired.size(), 3u);
    EXPECT_EQ(TargetsOf(fired), std::set<GameEntity*>{only});
    // The trap stands at the origin and its fire position is (0, 0.5), so a start at y = 0 would
    // mean the offset was left out.
    EXPECT_NE(fired.front().from.y, 0.0f) << "from the first fire position";
}

TEST_F(TriggerBulletMagicsTest, NoCandidateSkipsThePeriodAndNoCountStillWaitsIt) {
    TriggerBulletMagic* empty = Volley("mg_volley_nobody", {});
    empty->OnSignal();
    Step(2, FRAME);
    EXPECT_FALSE(empty->use.isInvoked) << "armed again at once";

    // The monster is added only now, so that the first trap found no candidate. This second trap
    // has one, and what it lacks is shots.
    Unit(Team::Monster, {1.0f, 0.0f});
    TriggerBulletMagic* none = Volley("mg_volley_none", {{"count", Param("")}});
    none->OnSignal();
    EXPECT_TRUE(RunAndRecord(0.75f).empty());
    EXPECT_TRUE(none->use.isInvoked) << "waits its period";
    // The trap is still busy at 0.75 seconds and free by 1.25, so the period is waited out even
    // though nothing was fired.
    RunAndRecord(0.5f);
    EXPECT_FALSE(none->use.isInvoked);
}

TEST_F(TriggerBulletMagicsTest, TheRecordsBelongToTheBattleNotToTheVolleys) {
    PlainUnit* monster = Unit(Team::Monster, {1.0f, 0.0f});
    const std::shared_ptr<GameSharedHitEntitySet> volley = manager->GetSharedHitEntitySet();
    volley->Assign(12345);
    // Check records the entity and returns true the first time, then false for the same entity.
    // This first call puts the monster into the volley's set, and the later call expects false to
    // prove the entry survived.
    ASSERT_TRUE(volley->Check(monster));
    TriggerBulletMagic* trap = Volley("mg_volley_record", {{"useSharedHitSet", true}});
    trap->OnSignal();
    trap->OnAfterSignal();
    RunAndRecord(0.25f);
    ASSERT_TRUE(manager->SharedHitEntitySetPool.contains("mg_volley_record"));
    // The trap's record sits in the pool under its own id and must be a different object from the
    // set taken above. Otherwise the trap's next signal would wipe hits that belong to someone
    // else.
    EXPECT_NE(manager->SharedHitEntitySetPool.at("mg_volley_record"), volley);
    trap->OnSignal();
    trap->OnAfterSignal();
    EXPECT_TRUE(volley->IsUsing()) << "the volley's set is left alone";
    EXPECT_FALSE(volley->Check(monster)) << "and keeps its hits";
    // Lets the trap finish its volley before the battle is cleaned up under it.
    RunAndRecord(1.5f);
    GameManagerTestAccess::CleanUp(*manager);
    EXPECT_TRUE(manager->SharedHitEntitySetPool.empty()) << "a new battle starts without records";
}

TEST_F(TriggerBulletMagicsTest, TheVolleysHitHookReachesTheTrap) {
    PlainUnit* monster = Unit(Team::Monster, {1.0f, 0.0f});
    auto* slow = Volley<TriggerSlowBulletMagic>(
        "mg_volley_slow", {{"class", "TriggerSlowBulletMagic"}, {"count", Param("mg_trap_shared_volley_count")},
                           {"debuffDelay", Param("mg_trap_slow_bullet_delay")}, {"debuffMove", Param("mg_trap_slow_bullet_move")},
                           {"effectDuration", Param("mg_trap_slow_bullet_duration")}});
    // Set before the signal, so that it can travel from the trap through the shot to the effect,
    // where the last check reads it.
    slow->ActorType = GameActorType::Skill;
    slow->OnSignal();
    Step(1, FRAME);
    GameBullet* bullet = nullptr;
    manager->ForEachBullet([&bullet](GameBullet& b) { bullet = &b; });
    ASSERT_NE(bullet, nullptr);
    // The event is raised on the bullet itself instead of calling the trap's handler. The effects
    // can then appear only if the trap hooked itself to the bullet when it fired.
    bullet->OnBulletHit().Invoke(*bullet, *monster);
    const StatusEffect* delay = EffectOf(*monster, "ef_debuff_delay");
    const StatusEffect* move = EffectOf(*monster, "ef_debuff_move");
    ASSERT_NE(delay, nullptr);
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(delay->delayRatio, 30);
    EXPECT_EQ(move->moveRatio, -40);
    EXPECT_FLOAT_EQ(move->remainTime, 2.5f);
    EXPECT_EQ(delay->ActorType, GameActorType::Skill);
}

TEST_F(TriggerBulletMagicsTest, AStopBulletReadsItsDurationAsWholeSeconds) {
    struct Case {
        const char* parameter;
        float lock;
    };
    // The second parameter holds 2.5, as the slow test above shows. Read as a whole number it
    // gives 0 and not 2, so a fractional duration results in no lock at all.
    for (const Case& c : {Case{"mg_trap_stop_bullet_duration", 2.0f}, Case{"mg_trap_slow_bullet_duration", 0.0f}}) {
        // Each case gets a new monster, so a lock left by the first case cannot be mistaken for
        // one from the second.
        PlainUnit* monster = Unit(Team::Monster, {1.0f, 0.0f});
        auto* stop = Volley<TriggerStopBulletMagic>(std::string("mg_volley_stop_") + c.parameter,
                                                    {{"class", "TriggerStopBulletMagic"}, {"effectDuration", Param(c.parameter)}});
        GameBullet* bullet = manager->FireBullet("bt_test", GameAttackInfo(), monster, true);
        ASSERT_NE(bullet, nullptr);
        stop->OnBulletHit(*bullet, *monster);
        const NoAttackEffect* lock = EffectOf<NoAttackEffect>(*monster, "ef_stop");
        EXPECT_EQ(lock != nullptr ? lock->remainTime : 0.0f, c.lock) << c.parameter;
    }
}

TEST_F(TriggerBulletMagicsTest, ABoomLeavesItsAreaForTheOpposingSideOfItsTargets) {
    RegisterMagic("mg_boom_area", {{"class", "AreaDamageMagic"}, {"radius", 1.0}});
    RegisterMagic("mg_boom", {{"class", "TriggerBoomMagic"}, {"isPermanent", true}, {"bulletId", "bt_test"}, {"targetTeam", 2},
                              {"att", Param("mg_trap_boom_att")}, {"createMagicId", "mg_boom_area"},
                              {"magicDmg", Param("mg_trap_boom_area_dmg")}, {"magicDuration", Param("mg_trap_boom_area_duration")}});
    // This template names no magic to create. It still fires its bullet, which makes two shots in
    // total but just one area.
    RegisterMagic("mg_boom_bare", {{"class", "TriggerBoomMagic"}, {"isPermanent", true}, {"bulletId", "bt_test"}, {"targetTeam", 2}});
    auto* boom = Create<TriggerBoomMagic>("mg_boom", Team::None, {3.0f, 0.0f});
    auto* bare = Create<TriggerBoomMagic>("mg_boom_bare", Team::None, {-3.0f, 0.0f});
    // Written before the signal because the area copies it from the trap when it is created.
    boom->ActorId = "it_boom";
    boom->OnSignal();
    bare->OnSignal();
    const std::vector<Fired> fired = RunAndRecord(0.25f);
    EXPECT_EQ(fired.size(), 2u);
    int areas = 0;
    // The trap does not hand out the area it makes, so the test searches the manager's entities by
    // type and skips those that are no longer valid.
    manager->ForEachEntity([&areas](GameEntity& entity) {
        auto* area = dynamic_cast<AreaDamageMagic*>(&entity);
        if (area == nullptr || !area->IsValid) return;
        ++areas;
        // The trap targets team 2, the monsters, so the area has to stand on the player side in
        // order to hurt them.
        EXPECT_EQ(area->Team, GameEntity::TeamType::Player);
        EXPECT_EQ(area->dmg, 10);
        EXPECT_EQ(area->ActorId, "it_boom");
        EXPECT_EQ(area->position.x, 3.0f);
        // A quarter of a second has already run, so the remaining time is compared with a lower
        // bound instead of the full duration.
        EXPECT_GT(area->RemainTime, 2.5f);
    });
    EXPECT_EQ(areas, 1) << "the bare boom leaves none";
}

} // namespace
