/*
 * Drives chain traps and laser traps and checks whom they bind or hit, when they let go, and that
 * a pooled copy brings nothing over from its last use. The helpers Chain and Laser register a
 * template under the given id and create the trap at the origin, so unit positions are also
 * offsets from the trap. A test then signals the trap and steps frames of an eighth of a second,
 * because chains are bound and beams switched on by the steps that follow the signal. Tests that
 * loop deactivate their trap and units and step once more, which leaves the next round an empty
 * field.
 */
#include "battle/magics/TriggerFixture.h"

#include "battle/magics/TriggerChainMagics.h"
#include "foundation/SpriteAnimationBase.h"

namespace {

class TriggerChainMagicsTest : public TriggerTest {
protected:
    // The class, permanence, team, range and duration written here overwrite whatever the caller
    // passes under those names. Target team 2 is the one under which units of Team::Monster get
    // bound, while the trap itself belongs to no team.
    TriggerChainMagic* Chain(const std::string& id, Json fields, bool isPermanent = true) {
        fields["class"] = "TriggerChainMagic";
        fields["isPermanent"] = isPermanent;
        fields["targetTeam"] = 2;
        fields["range"] = Param("mg_trap_chain_range");
        fields["duration"] = Param("mg_trap_chain_duration");
        // The limit and the damage are only defaults, so a test can pass its own, as the damage
        // test does.
        if (!fields.contains("maxCount")) fields["maxCount"] = Param("mg_trap_chain_max");
        if (!fields.contains("dmg")) fields["dmg"] = Param("mg_trap_spike_dmg");
        RegisterMagic(id, fields);
        return Create<TriggerChainMagic>(id, Team::None, {0.0f, 0.0f});
    }
    // Four frames make half a second, the rhythm of the trap's steps; Steps(6) is 24 frames or
    // three seconds.
    static void Steps(int halfSeconds) { Step(4 * halfSeconds, FRAME); }
};

// Three monsters stand at the same distance from a trap that may hold two chains, so the third is
// left over. It shows the two ways to count: per use, the third is never bound; at once, it gets a
// place as soon as one is free.
TEST_F(TriggerChainMagicsTest, TheChainLimitCountsAUseOrTheChainsShownAtOnce) {
    for (const bool atOnce : {false, true}) {
        PlainUnit* first = Unit(Team::Monster, {1.0f, 0.0f});
        PlainUnit* second = Unit(Team::Monster, {0.0f, 1.0f});
        PlainUnit* third = Unit(Team::Monster, {-1.0f, 0.0f});
        TriggerChainMagic* trap = Chain(atOnce ? "mg_chain_at_once" : "mg_chain_per_use", {{"isLimitCountByAtOnce", atOnce}});
        trap->OnSignal();
        Step(1, FRAME);
        // This has to stop the test on failure, since front() on an empty list is undefined.
        ASSERT_EQ(trap->TargetInfos().size(), 2u) << atOnce;
        EXPECT_EQ(trap->TargetInfos().front().entity.Get(), first);
        EXPECT_EQ(trap->ChainsInUse(), 2);
        // Both bound monsters go out of range together. The half-second step that drops them does
        // not yet bind the third; that takes one more step, which is why the two counts below are
        // read half a second apart.
        MoveTo(*first, {9.0f, 0.0f});
        MoveTo(*second, {0.0f, 9.0f});
        Steps(1);
        EXPECT_EQ(trap->TargetInfos().size(), 0u) << atOnce << ": both left";
        Steps(1);
        EXPECT_EQ(trap->TargetInfos().size(), atOnce ? 1u : 0u) << atOnce;
        if (atOnce) {
            EXPECT_EQ(trap->TargetInfos().front().entity.Get(), third);
        }
        // With the limit counted at once, one of the two places is still free here, so it is not
        // the limit that keeps the returning monster out but the trap's record of whom it has
        // bound in this use.
        MoveTo(*first, {1.0f, 0.0f});
        Steps(2);
        EXPECT_EQ(trap->TargetInfos().size(), atOnce ? 1u : 0u) << atOnce << ": back, but not bound again in this use";
        // 41 frames, a little over five seconds, have now passed since the signal, and the use
        // must be over.
        Steps(6);
        EXPECT_EQ(trap->ChainsInUse(), 0) << "every line released at the end";
        // Only the first and third monsters are in range now, so two bindings mean that the first,
        // bound in the last use, may be bound again.
        trap->OnSignal();
        Step(1, FRAME);
        EXPECT_EQ(trap->TargetInfos().size(), 2u) << atOnce << ": the next use binds again";
        trap->Deactivate();
        for (PlainUnit* unit : {first, second, third}) unit->Deactivate();
        Step(1, FRAME);
    }
}

// For a moment the dead monster's binding and the third's new one can refer to the same line.
// Clearing the old binding must therefore not release a line that already serves another target.
TEST_F(TriggerChainMagicsTest, ALineFreedByADeathAndTakenAgainStaysOnItsNewTarget) {
    PlainUnit* first = Unit(Team::Monster, {1.0f, 0.0f});
    PlainUnit* second = Unit(Team::Monster, {0.0f, 1.0f});
    PlainUnit* third = Unit(Team::Monster, {-1.0f, 0.0f});
    TriggerChainMagic* trap = Chain("mg_chain_reused_line", {{"isLimitCountByAtOnce", true}});
    trap->OnSignal();
    Step(1, FRAME);
    ASSERT_EQ(trap->ChainsInUse(), 2);
    // The dead one's line lets go by itself, so the next step hands it to the third.
    first->Deactivate();
    Steps(1);
    // The new binding is appended, so the third is looked for at the back of the list.
    ASSERT_EQ(trap->TargetInfos().size(), 2u);
    EXPECT_EQ(trap->TargetInfos().back().entity.Get(), third);
    const GameChainLine* line = trap->TargetInfos().back().chain.Get();
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->IsLinked()) << "dropping the dead one's binding must not cut the third's chain";
    EXPECT_EQ(trap->ChainsInUse(), 2);
    trap->Deactivate();
    for (PlainUnit* unit : {second, third}) unit->Deactivate();
    Step(1, FRAME);
}

// The first hit lands in the frame that binds the monster and the next one four frames later. With
// a hit of 2 the hp goes from 100 to 98 and 96, with a hit of 4 to 96 and 92.
TEST_F(TriggerChainMagicsTest, EachHalfSecondHitsHalfTheDamagePerSecond) {
    struct Case {
        const char* dmg;
        int hit;
    };
    for (const Case& c : {Case{"mg_trap_spike_dmg", 2}, Case{"mg_trap_burn_field_dmg", 4}}) {
        PlainUnit* monster = Unit(Team::Monster, {1.0f, 0.0f});
        // The damage id is part of the template id, so each round registers a template of its own.
        TriggerChainMagic* trap = Chain(std::string("mg_chain_") + c.dmg, {{"dmg", Param(c.dmg)}});
        trap->OnSignal();
        Step(1, FRAME);
        EXPECT_EQ(monster->Hp(), 100 - c.hit) << c.dmg;
        Steps(1);
        EXPECT_EQ(monster->Hp(), 100 - 2 * c.hit) << c.dmg;
        trap->Deactivate();
        monster->Deactivate();
        Step(1, FRAME);
    }
}

// Team, distance and canBeTarget all speak for binding this magic, which leaves exceptMagicTarget
// as the reason that it stays free.
TEST_F(TriggerChainMagicsTest, MagicsAreNotBoundWhenExcepted) {
    RegisterMagic("mg_chain_target", {{"class", "EmptyMagic"}, {"radius", 0.5}, {"canBeTarget", true}, {"isPermanent", true}});
    GameMagic* magic = Create("mg_chain_target", Team::Monster, {1.0f, 0.0f});
    ASSERT_NE(magic, nullptr);
    TriggerChainMagic* trap = Chain("mg_chain_except", {{"exceptMagicTarget", true}});
    trap->OnSignal();
    Step(1, FRAME);
    EXPECT_TRUE(trap->TargetInfos().empty());
}

TEST_F(TriggerChainMagicsTest, AUseCutShortLeavesNoLineForTheNext) {
    Unit(Team::Monster, {1.0f, 0.0f});
    Unit(Team::Monster, {-1.0f, 0.0f});
    TriggerChainMagic* trap = Chain("mg_chain_brief", {{"isLimitCountByAtOnce", true}}, false);
    trap->OnSignal();
    Step(1, FRAME);
    EXPECT_EQ(trap->ChainsInUse(), 2);
    // Without isPermanent the trap ends soon after its signal, here while both chains are still in
    // use.
    Step(8, FRAME);
    ASSERT_FALSE(trap->IsValid) << "gone after its signal";
    TriggerChainMagic* again = Create<TriggerChainMagic>("mg_chain_brief", Team::None, {0.0f, 0.0f});
    // The pool must hand out the same object; a fresh one would pass the checks below without
    // showing that the old lines were released.
    ASSERT_EQ(again, trap);
    EXPECT_EQ(again->ChainsInUse(), 0);
    EXPECT_TRUE(again->TargetInfos().empty());
    again->OnSignal();
    Step(1, FRAME);
    EXPECT_EQ(again->ChainsInUse(), 2) << "the limit counts no stale line";
}

// The template is written out in full because the animation sits on a child object, where the trap
// has to find it.
TEST_F(TriggerChainMagicsTest, TheFrameAnimationRestsOnItsFirstFrameAndPlaysOnTheSignal) {
    Json component = {{"class", "TriggerChainMagic"}, {"idTag", "mg_chain_animated"}, {"isPermanent", true},
                      {"duration", Param("mg_trap_chain_duration")}};
    Json list = {{"templates", Json::array()}};
    list["templates"].push_back(
        {{"kind", "magic"}, {"id", "mg_chain_animated"},
         {"object", {{"name", "mg_chain_animated"}, {"components", {component}},
                     {"children", {{{"name", "Anim"}, {"components", {{{"class", "SpriteAnimation"}, {"sprites", {"a", "b", "c"}},
                                                                        {"framePerSecond", 10}}}}}}}}}});
    std::string error;
    ASSERT_TRUE(GameTemplates::RegisterFromText(list.dump(), &error)) << error;
    auto* trap = Create<TriggerChainMagic>("mg_chain_animated", Team::None, {0.0f, 0.0f});
    ASSERT_NE(trap, nullptr);
    ASSERT_NE(trap->use.spriteAnim.Get(), nullptr);
    EXPECT_FALSE(trap->use.spriteAnim->IsPlaying);
    trap->OnSignal();
    // No frame is stepped after the signal, so the animation must start within OnSignal itself.
    EXPECT_TRUE(trap->use.spriteAnim->IsPlaying);
}

class TriggerLaserMagicTest : public TriggerTest {
protected:
    // The beam is a child of the trap, 0.6 above it and pointing up. Both the trap's damage and
    // its duration are given as parameter ids, not as values.
    TriggerLaserMagic* Laser(const std::string& id, const char* duration) {
        nlohmann::ordered_json component = {{"class", "TriggerLaserMagic"}, {"isPermanent", true}, {"targetTeam", 2},
                                            {"att", Param("mg_trap_laser_att")}, {"duration", Param(duration)}, {"idTag", id}};
        nlohmann::ordered_json beam = {{"name", "Laser"}, {"position", {0, 0.6, 0}},
                                       {"components", {{{"class", "GameHitLaser"}, {"direction", "Up"}}}}};
        nlohmann::ordered_json list = {{"templates", nlohmann::ordered_json::array()}};
        list["templates"].push_back({{"kind", "magic"}, {"id", id},
                                     {"object", {{"name", id}, {"components", {component}}, {"children", {beam}}}}});
        std::string error;
        EXPECT_TRUE(GameTemplates::RegisterFromText(list.dump(), &error)) << error;
        return Create<TriggerLaserMagic>(id, Team::None, {0.0f, 0.0f});
    }
};

// The trap is activated twice before its beam reports a hit. If each activation added another
// listener, one report would hit twice and leave 70 hp instead of 85.
TEST_F(TriggerLaserMagicTest, AReusedLaserHitsOncePerReportOfItsOwnTeam) {
    PlainUnit* monster = Unit(Team::Monster, {0.0f, 3.0f});
    PlainUnit* ally = Unit(Team::Player, {0.0f, 4.0f});
    TriggerLaserMagic* laser = Laser("mg_laser_reused", "mg_trap_laser_duration");
    laser->Deactivate();
    Step(1, FRAME);
    ASSERT_EQ(Create<TriggerLaserMagic>("mg_laser_reused", Team::None, {0.0f, 0.0f}), laser);
    ASSERT_EQ(laser->lasers.size(), 1u);
    GameHitLaser* beam = laser->lasers.front().Get();
    // The hit is raised by hand and no frame is stepped, so the beam's own search for targets
    // cannot add to the count.
    beam->OnHit().Invoke(monster);
    EXPECT_EQ(monster->Hp(), 85) << "one hit of 15 for one report";
    // A unit of another team and a report without a unit must both pass without effect.
    beam->OnHit().Invoke(ally);
    beam->OnHit().Invoke(nullptr);
    EXPECT_EQ(ally->Hp(), 100);
}

TEST_F(TriggerLaserMagicTest, TheBeamsAreOnForTheDuration) {
    TriggerLaserMagic* laser = Laser("mg_laser_timed", "mg_trap_laser_duration");
    GameHitLaser* beam = laser->lasers.front().Get();
    laser->OnSignal();
    Step(1, FRAME);
    EXPECT_TRUE(beam->IsActive());
    // With the frame before, the beam has been on for 24 frames or three seconds; two more frames
    // take it past its end.
    Step(23, FRAME);
    EXPECT_TRUE(beam->IsActive());
    Step(2, FRAME);
    EXPECT_FALSE(beam->IsActive());
    EXPECT_FALSE(laser->use.isInvoked);

    TriggerLaserMagic* flash = Laser("mg_laser_flash", "");
    GameHitLaser* flashBeam = flash->lasers.front().Get();
    flash->OnSignal();
    Step(1, FRAME);
    EXPECT_FALSE(flashBeam->IsActive()) << "on and off in one frame";
    EXPECT_FALSE(flash->use.isInvoked);
}

} // namespace
