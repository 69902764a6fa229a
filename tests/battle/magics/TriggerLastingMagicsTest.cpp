/*
 * Signals lasting traps and checks what their battle ticks do to the monsters standing on them:
 * damage, locks and debuffs, and how a signal spreads to a touching trap. Lasting registers a
 * template with a radius of 0.6 and creates the trap, and the test signals it. A battle tick comes
 * every four frames, or half a second, so damage is read only after enough frames for a tick have
 * been stepped.
 */
#include "battle/magics/TriggerFixture.h"

#include "battle/magics/TriggerLastingMagics.h"

namespace {

class TriggerLastingMagicsTest : public TriggerTest {
protected:
    // T only sets the type of the returned trap and is not written to the template, so a caller
    // that asks for another T must also pass the matching class name.
    template <class T = TriggerLastingDamageMagic>
    T* Lasting(const std::string& id, Json fields, platform::Vector2 at = {0.0f, 0.0f}) {
        // Empty braces from a caller arrive as a null value, and value() below throws on anything
        // but an object.
        if (fields.is_null()) fields = Json::object();
        fields["class"] = fields.value("class", std::string("TriggerLastingDamageMagic"));
        fields["isPermanent"] = true;
        fields["radius"] = 0.6;
        fields["targetTeams"] = {2};
        fields["duration"] = Param("mg_trap_lasting_duration");
        if (!fields.contains("dmg")) fields["dmg"] = Param("mg_trap_spike_dmg");
        RegisterMagic(id, fields);
        return Create<T>(id, Team::None, at);
    }
    // Runs whole battle ticks.
    static void Ticks(int count) { Step(4 * count, FRAME); }
};

TEST_F(TriggerLastingMagicsTest, EachTickHitsHalfTheDamagePerSecondRoundedHalfToEven) {
    struct Case {
        const char* dmg;
        int hit;
    };
    for (const Case& c : {Case{"mg_trap_spike_dmg", 2}, Case{"mg_trap_burn_field_dmg", 4}}) {
        PlainUnit* monster = Unit(Team::Monster, {0.2f, 0.0f});
        // A defence of 500 is far above the hit, so any part of it that counted would show. It is
        // set in the base and in the current property, so it holds whichever of them is read.
        monster->baseProperty.def = monster->property.def = 500;
        auto* trap = Lasting(std::string("mg_lasting_") + c.dmg, {{"dmg", Param(c.dmg)}});
        trap->OnSignal();
        EXPECT_TRUE(trap->IsPowerOn);
        Ticks(1);
        EXPECT_EQ(monster->Hp(), 100 - c.hit) << c.dmg << ": full penetration";
        trap->Deactivate();
        monster->Deactivate();
        Step(1, FRAME);
    }
}

TEST_F(TriggerLastingMagicsTest, TheEffectEndsAfterItsDurationAndTheInvalidationDropsTheTick) {
    PlainUnit* monster = Unit(Team::Monster, {0.2f, 0.0f});
    auto* trap = Lasting("mg_lasting_time", {{"canUseOnlyOnce", true}});
    trap->OnSignal();
    // Seven ticks are 3.5 seconds, enough to outlast the effect wherever the signal fell between
    // two ticks.
    Ticks(7);
    EXPECT_FALSE(trap->IsPowerOn);
    // Three seconds hold five or six ticks, by the signal's place between two ticks.
    const int lost = 100 - monster->Hp();
    // Each tick takes 2 hp, so five ticks cost 10 and six cost 12.
    EXPECT_TRUE(lost == 10 || lost == 12) << lost;
    Ticks(2);
    EXPECT_EQ(monster->Hp(), 100 - lost);

    auto* cut = Lasting("mg_lasting_cut", {});
    cut->OnSignal();
    Ticks(1);
    const int hp = monster->Hp();
    // The same monster has already lost hp to the first trap, so one more hit of 2 is expected:
    // after a loss of 10 it stands at 88.
    EXPECT_EQ(hp, 98 - lost);
    cut->Deactivate();
    EXPECT_FALSE(cut->IsPowerOn);
    Ticks(2);
    EXPECT_EQ(monster->Hp(), hp);
}

// With a radius of 0.6 each, traps 1.0 apart overlap, as 1.2 is more than 1.0, while the third is
// 2.0 from its nearest neighbour. The spreading time of 0.5 is four frames, so the third frame
// must not signal yet and the fourth must.
TEST_F(TriggerLastingMagicsTest, TouchingSpreadingTrapsTriggerEachOtherOnce) {
    const Json spreading = {{"isSpreading", true}, {"spreadingTime", 0.5}, {"spreadingMagics", {"mg_lasting_spread"}},
                            {"canUseOnlyOnce", true}};
    auto* first = Lasting("mg_lasting_spread", spreading);
    auto* second = Lasting("mg_lasting_spread", spreading, {1.0f, 0.0f});
    auto* apart = Lasting("mg_lasting_spread", spreading, {3.0f, 0.0f});
    first->OnSignal();
    Step(3, FRAME);
    EXPECT_FALSE(second->use.isInvoked);
    Step(1, FRAME);
    EXPECT_TRUE(second->use.isInvoked) << "signalled by its neighbour";
    EXPECT_FALSE(apart->use.isInvoked);
    // The second trap spreads back four frames after its own signal, which falls within the next
    // step. Had that signal restarted the first trap, its remaining time would have been set back
    // up instead of falling by half a second.
    const float left = first->effectDuration;
    Step(4, FRAME);
    EXPECT_FLOAT_EQ(first->effectDuration, left - 0.5f) << "the neighbour's signal back is ignored";
}

// The monster on the centre has no distance to the trap and so no direction to be pulled in, yet
// it must get the same locks as the one beside it.
TEST_F(TriggerLastingMagicsTest, APullLocksItsTargetsAndATargetOnTheCentreStillGetsThem) {
    PlainUnit* centre = Unit(Team::Monster, {0.0f, 0.0f});
    PlainUnit* aside = Unit(Team::Monster, {0.4f, 0.0f});
    auto* pull = Lasting<TriggerLastingPullMagic>("mg_lasting_pull", {{"class", "TriggerLastingPullMagic"}, {"power", 2.0}});
    pull->OnSignal();
    Step(4, FRAME);
    for (PlainUnit* unit : {centre, aside}) {
        EXPECT_NE(EffectOf<NoAttackEffect>(*unit, "ef_no_attack"), nullptr);
        EXPECT_NE(EffectOf<NoMoveEffect>(*unit, "ef_no_move"), nullptr);
    }
    EXPECT_LT(aside->Hp(), 100) << "its own tick damages";
}

TEST_F(TriggerLastingMagicsTest, TwoSlowTrapsOfOneIdDamageOncePerTickAndBothDebuff) {
    PlainUnit* monster = Unit(Team::Monster, {0.2f, 0.0f});
    const Json slow = {{"class", "TriggerLastingSlowMagic"}, {"debuffDelay", Param("mg_trap_slow_field_delay")},
                       {"debuffMove", Param("mg_trap_slow_field_move")}};
    auto* a = Lasting<TriggerLastingSlowMagic>("mg_lasting_slow", slow);
    auto* b = Lasting<TriggerLastingSlowMagic>("mg_lasting_slow", slow, {0.3f, 0.0f});
    // Both traps reach the monster. Different actor ids make it possible to tell which of them
    // wrote the debuff last.
    a->ActorId = "a";
    b->ActorId = "b";
    a->OnSignal();
    b->OnSignal();
    Ticks(1);
    EXPECT_EQ(monster->Hp(), 98) << "one hit per tick for the id";
    const StatusEffect* move = EffectOf(*monster, "ef_debuff_move");
    ASSERT_NE(move, nullptr);
    EXPECT_EQ(move->moveRatio, -30);
    EXPECT_EQ(move->ActorId, "b") << "the second trap refreshed it too";
    EXPECT_EQ(EffectOf(*monster, "ef_debuff_delay")->delayRatio, 20);
}

} // namespace
