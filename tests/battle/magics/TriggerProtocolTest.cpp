/*
 * Puts every trap class listed in Cases through the same rules: double signals, single use,
 * rearming, lifetime and reuse from the pool. Each test loops over the cases, lets Trap build a
 * template from the case's fields and signals the result. RunAndRecord then plays the use and
 * returns the bullets fired, while a lasting trap is judged by the hp its monster lost. A round
 * ends with the trap gone and some frames stepped, so that the cases do not disturb one another.
 */
#include "battle/magics/TriggerFixture.h"

#include <functional>

#include "battle/magics/TriggerBarrageMagics.h"
#include "battle/magics/TriggerBulletMagics.h"
#include "battle/magics/TriggerLastingMagics.h"

namespace {

// One trap class as the protocol tests use it: a template that acts on a monster standing at (0.5, 0),
// how long a use lasts, and what one use does.
struct TrapCase {
    const char* className;
    nlohmann::ordered_json fields;
    // Must cover the whole use, since the tests read the end state of the trap right after this
    // time.
    float useSeconds;
    // Bullets fired, or for a lasting trap the hp the monster lost.
    int acted;
    // The tests hold a trap as a plain GameMagic, so each case brings the function that reaches
    // the use member of its own class.
    TriggerUse& (*use)(GameMagic&);
};

// The cast is unchecked, so the T given in a case must be the class that its className creates.
template <class T> TriggerUse& UseOf(GameMagic& magic) { return static_cast<T&>(magic).use; }

// An acted value of 12 also marks the lasting trap: Acted and two of the tests branch on it. A
// bullet trap that fired twelve times would be judged by lost hp instead.
std::vector<TrapCase> Cases() {
    using Json = nlohmann::ordered_json;
    const auto param = [](const char* id) { return Json{{"id", id}}; };
    return {
        {"TriggerBoomMagic", {{"bulletId", "bt_test"}, {"delay", 0.25}, {"att", param("mg_trap_boom_att")}}, 1.0f, 1,
         &UseOf<TriggerBoomMagic>},
        {"TriggerBulletMagic",
         {{"bulletId", "bt_test"}, {"count", param("mg_trap_volley_count")}, {"period", param("mg_trap_volley_period")}},
         1.5f, 3, &UseOf<TriggerBulletMagic>},
        {"TriggerLastingDamageMagic",
         {{"radius", 1.0}, {"targetTeams", {2}}, {"dmg", param("mg_trap_spike_dmg")}, {"duration", param("mg_trap_lasting_duration")}},
         3.5f, 12, &UseOf<TriggerLastingDamageMagic>},
        {"TriggerBulletRangeMagic",
         {{"bulletId", "bt_test"}, {"count", param("mg_trap_barrage_count")}, {"fireAtOnce", param("mg_trap_barrage_fire")},
          {"period", param("mg_trap_barrage_period")}},
         2.0f, 9, &UseOf<TriggerBulletRangeMagic>},
        {"TriggerFiringMagic",
         {{"bulletId", "bt_test"}, {"firePositions", {{0, 0}}}, {"duration", param("mg_trap_firing_duration")},
          {"distance", {{"min", 1.0}, {"max", 2.0}}}},
         2.5f, 1, &UseOf<TriggerFiringMagic>},
    };
}

class TriggerProtocolTest : public TriggerTest {
protected:
    // The id must be new for each test and class, as the callers ensure with a prefix and the
    // class name. The fields set here win over those of the case.
    GameMagic* Trap(const TrapCase& c, const std::string& id, bool canUseOnlyOnce, bool isPermanent = true) {
        Json component = c.fields;
        component["class"] = c.className;
        component["canUseOnlyOnce"] = canUseOnlyOnce;
        component["isPermanent"] = isPermanent;
        component["canRemove"] = true;
        component["toggle"] = true;
        component["interactionMode"] = 1;
        RegisterMagic(id, component);
        GameMagic* magic = Create(id, Team::None, {0.0f, 0.0f});
        // Switched on by hand so that a test can see the trap switch it off. A failed creation is
        // passed on as null for the caller's assertion to report.
        if (magic != nullptr) magic->IsInteractable = true;
        return magic;
    }
    // A lasting trap's ticks in its duration depend on the signal's place between two ticks: five or six.
    int Acted(const TrapCase& c, const std::vector<Fired>& fired, const PlainUnit& monster) const {
        // Bullet traps are counted by their firings. For the lasting trap five ticks of 2 hp give
        // 10, which is reported as 12 like six ticks; a use that ran twice would lose 20 or more
        // and still fail.
        if (c.acted != 12) return static_cast<int>(fired.size());
        const int lost = 100 - monster.Hp();
        return lost == 10 ? 12 : lost;
    }
};

// No frame lies between the signals, so the trap must note its use within OnSignal. Otherwise the
// volley trap, for one, could fire six bullets instead of three.
TEST_F(TriggerProtocolTest, TwoSignalsInOneFrameActOnce) {
    for (const TrapCase& c : Cases()) {
        PlainUnit* monster = Unit(Team::Monster, {0.5f, 0.0f});
        GameMagic* trap = Trap(c, std::string("mg_twice_") + c.className, false);
        ASSERT_NE(trap, nullptr) << c.className;
        trap->OnSignal();
        trap->OnSignal();
        EXPECT_EQ(Acted(c, RunAndRecord(c.useSeconds), *monster), c.acted) << c.className;
        trap->Deactivate();
        monster->Deactivate();
        Step(1, FRAME);
    }
}

TEST_F(TriggerProtocolTest, ASingleUseTrapIsSpentWithItsRemovalBack) {
    for (const TrapCase& c : Cases()) {
        PlainUnit* monster = Unit(Team::Monster, {0.5f, 0.0f});
        GameMagic* trap = Trap(c, std::string("mg_once_") + c.className, true);
        ASSERT_NE(trap, nullptr) << c.className;
        TriggerUse& use = c.use(*trap);
        EXPECT_TRUE(use.toggle->IsOn()) << c.className;
        trap->OnSignal();
        // The trap is locked within the signal itself, before any frame is stepped, so it can be
        // neither removed nor used while it acts.
        EXPECT_FALSE(trap->canRemove) << c.className;
        EXPECT_FALSE(trap->IsInteractable) << c.className;
        RunAndRecord(c.useSeconds);
        EXPECT_FALSE(use.toggle->IsOn()) << c.className;
        EXPECT_FALSE(trap->IsInteractable) << c.className;
        EXPECT_TRUE(trap->canRemove) << c.className;
        // The use stays marked as invoked after its end, and that is what makes the trap ignore
        // the signal below.
        EXPECT_TRUE(use.isInvoked) << c.className;
        const int hp = monster->Hp();
        trap->OnSignal();
        EXPECT_TRUE(RunAndRecord(c.useSeconds).empty()) << c.className;
        EXPECT_EQ(monster->Hp(), hp) << c.className;
        trap->Deactivate();
        monster->Deactivate();
        Step(1, FRAME);
    }
}

TEST_F(TriggerProtocolTest, ARearmingTrapActsAgainAndStaysUnremovable) {
    for (const TrapCase& c : Cases()) {
        PlainUnit* monster = Unit(Team::Monster, {0.5f, 0.0f});
        monster->baseProperty.hpMax = monster->property.hpMax = 1000;
        GameMagic* trap = Trap(c, std::string("mg_again_") + c.className, false);
        ASSERT_NE(trap, nullptr) << c.className;
        trap->OnSignal();
        RunAndRecord(c.useSeconds);
        EXPECT_FALSE(c.use(*trap).isInvoked) << c.className;
        EXPECT_TRUE(trap->IsInteractable) << c.className;
        // Here the trap stays unremovable after its use, unlike a single-use trap, which gets its
        // removal back once it is spent.
        EXPECT_FALSE(trap->canRemove) << c.className;
        EXPECT_TRUE(c.use(*trap).toggle->IsOn()) << c.className;
        const int hp = monster->Hp();
        trap->OnSignal();
        const std::vector<Fired> again = RunAndRecord(c.useSeconds);
        // The second use may again hold five or six ticks, so only a further loss of hp is asked
        // for, not an amount.
        if (c.acted == 12) {
            EXPECT_LT(monster->Hp(), hp) << c.className;
        } else {
            EXPECT_EQ(static_cast<int>(again.size()), c.acted) << c.className;
        }
        trap->Deactivate();
        monster->Deactivate();
        Step(1, FRAME);
    }
}

// The lifetime starts with the signal. Half a second without one must leave the trap in place, and
// then a single frame ends it, except for the lasting trap.
TEST_F(TriggerProtocolTest, WithoutIsPermanentATrapIsGoneTheFrameAfterItsSignal) {
    for (const TrapCase& c : Cases()) {
        GameMagic* trap = Trap(c, std::string("mg_brief_") + c.className, true, false);
        ASSERT_NE(trap, nullptr) << c.className;
        Step(4, FRAME);
        EXPECT_TRUE(trap->IsValid) << c.className << ": armed, it does not time out";
        trap->OnSignal();
        Step(1, FRAME);
        if (c.acted == 12) {
            // A lasting trap's remaining time is its duration.
            EXPECT_FALSE(trap->IsDead) << c.className;
            // With the frame already stepped this makes 3.125 seconds, just past the trap's
            // three-second duration.
            Run(3.0f);
        }
        EXPECT_TRUE(trap->IsDead) << c.className;
        Step(8, FRAME);
    }
}

TEST_F(TriggerProtocolTest, ActivationArmsAPooledTrapAgain) {
    for (const TrapCase& c : Cases()) {
        const std::string id = std::string("mg_pooled_") + c.className;
        // A single-use trap is chosen because it stays spent: only a new activation can clear its
        // invoked mark and turn its toggle on again.
        GameMagic* trap = Trap(c, id, true);
        ASSERT_NE(trap, nullptr) << c.className;
        trap->OnSignal();
        RunAndRecord(c.useSeconds);
        trap->Deactivate();
        Step(1, FRAME);
        GameMagic* again = Create(id, Team::None, {0.0f, 0.0f});
        ASSERT_EQ(again, trap) << c.className << ": the pool hands out its one copy";
        EXPECT_FALSE(c.use(*again).isInvoked) << c.className;
        EXPECT_TRUE(c.use(*again).toggle->IsOn()) << c.className;
        again->Deactivate();
        Step(1, FRAME);
    }
}

} // namespace
