/*
 * Puts turret, altar and statue magics through power, time, death, signals and nearby events, and
 * checks the flags, counters and labels that result. A test registers a JSON component as a
 * template, creates the magic from it and then drives it by direct calls or by running battle
 * time. Values taken from master data are named by id in the template and looked up again with
 * Parameter in the expectations, so a changed row moves both sides together. The altar and statue
 * fixtures build on the turret fixture but register templates of their own.
 */
#include "battle/magics/MagicFixture.h"

#include "battle/magics/TurretMagics.h"
#include "platform/ui/Text.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

// The double braces matter: a list of pairs that start with a string becomes a JSON object, while
// a single pair of braces would give a two-element array.
Json P(const char* id) { return {{"id", id}}; }

class TurretMagicsTest : public MagicTest {
protected:
    // A turret of the sealed crystal's numbers with the extra fields.
    TurretMagic* Turret(Json extra, const std::string& id = "mg_turret") {
        Json component = {{"class", "TurretMagic"}, {"radius", 0.5}, {"team", 1}, {"togglePowered", true},
                          {"toggleUsed", true}, {"hp", P("mg_sealed_crystal_hp")}, {"att", P("mg_sealed_crystal_att")},
                          {"range", P("mg_sealed_crystal_range")}, {"delay", P("mg_sealed_crystal_delay")}};
        // Extra keys win over the defaults: {"team", 2} replaces the 1 above, and a key such as
        // "duration" is added. An extra of {} is a JSON null, which has no items, so the defaults
        // stand as they are.
        for (const auto& [key, value] : extra.items()) component[key] = value;
        RegisterMagic(id, component);
        // The template's team decides, not the None passed here: a template with team 2 is
        // expected to come out as Monster.
        return Create<TurretMagic>(id, Team::None, {0.0f, 0.0f});
    }
    // Power changes as "on" and "off".
    void Listen(TurretMagic& turret) {
        // Call this before the change under test, because earlier power changes do not appear in
        // the list. The handler captures the fixture, which owns both the list and the
        // subscription.
        powerSubscription = turret.OnPower().Subscribe([this](TurretMagic&, bool on) { powers.push_back(on ? "on" : "off"); });
    }
    std::vector<std::string> powers;
    platform::Subscription powerSubscription;
};

TEST_F(TurretMagicsTest, AnUnpoweredTurretNeitherAttacksNorTimesOut) {
    TurretMagic* turret = Turret({{"duration", P("mg_magic_crystal_duration")}});
    ASSERT_NE(turret, nullptr);
    EXPECT_FALSE(turret->IsPowered());
    EXPECT_TRUE(turret->IsPermanent());
    EXPECT_TRUE(turret->property.isAttackDisabled);
    EXPECT_EQ(turret->baseProperty.hpMax, Parameter("mg_sealed_crystal_hp").IntValue());
    // Time passes before the first PowerOn, so this shows that the duration does not run down
    // while the turret is unpowered.
    Run(3.0f);
    EXPECT_TRUE(turret->IsValid);
    Listen(*turret);
    turret->PowerOn();
    EXPECT_FALSE(turret->property.isAttackDisabled);
    EXPECT_TRUE(turret->togglePowered->IsOn());
    EXPECT_TRUE(turret->CanBeTarget()) << "powered with hp, it can be targeted";
    EXPECT_FALSE(turret->IsPermanent());
    // Exact comparison works because no Run lies between PowerOn and this line, so nothing has
    // been taken off the duration yet.
    EXPECT_EQ(turret->RemainTime, Parameter("mg_magic_crystal_duration").FloatValue());
    EXPECT_EQ(powers, std::vector<std::string>{"on"});
}

TEST_F(TurretMagicsTest, ADurationOfZeroPowersFor9999Seconds) {
    // With no extras the template has no "duration" key at all, which is the case that gets
    // UNLIMITED_POWER_TIME.
    TurretMagic* turret = Turret({});
    ASSERT_NE(turret, nullptr);
    turret->PowerOn();
    EXPECT_EQ(turret->RemainTime, TurretMagic::UNLIMITED_POWER_TIME);
}

TEST_F(TurretMagicsTest, AutomaticPowerComesAfterTheStunSkill) {
    RegisterMagic("mg_auto", {{"class", "TurretMagic"}, {"radius", 0.5}, {"autoPowerOn", true},
                              {"stun", P("mg_sealed_crystal_stun")}});
    // Starts as false, so the test also fails if the power event never arrives.
    bool skillBeforePower = false;
    platform::Subscription subscription;
    // The turret is already powered when Create returns, so a subscription made afterwards would
    // miss the event. The callback receives the new turret early enough to subscribe first.
    TurretMagic* turret = Create<TurretMagic>("mg_auto", Team::Player, {0.0f, 0.0f}, [&](TurretMagic& made) {
        subscription = made.OnPower().Subscribe([&skillBeforePower](TurretMagic& t, bool) {
            skillBeforePower = t.FindSkill<IGameSkill>("sk_stun_attack") != nullptr;
        });
    });
    ASSERT_NE(turret, nullptr);
    EXPECT_TRUE(turret->IsPowered());
    EXPECT_TRUE(skillBeforePower);
}

TEST_F(TurretMagicsTest, APermanentTurretPowersOffForGoodWhenItsTimeRunsOut) {
    TurretMagic* turret = Turret({{"isPermanent", true}, {"duration", P("mg_sealed_crystal_stun")}});
    ASSERT_NE(turret, nullptr);
    Listen(*turret);
    turret->PowerOn();
    // Must outlast the mg_sealed_crystal_stun row used as the duration; a larger value in that row
    // needs a longer run here.
    Run(1.625f);
    EXPECT_TRUE(turret->IsUsed());
    EXPECT_FALSE(turret->IsPowered());
    EXPECT_TRUE(turret->toggleUsed->IsOn());
    EXPECT_TRUE(turret->IsValid) << "powered off, not dead";
    // The refused second PowerOn must raise no event either, which is why the list below still
    // ends with "off".
    turret->PowerOn();
    EXPECT_FALSE(turret->IsPowered()) << "a used turret cannot be powered";
    EXPECT_EQ(powers, (std::vector<std::string>{"on", "off"}));
}

TEST_F(TurretMagicsTest, ATimedTurretDiesWhenItsPowerRunsOut) {
    // Same duration as in the permanent case but without "isPermanent", and here the end of the
    // power kills the turret.
    TurretMagic* turret = Turret({{"duration", P("mg_sealed_crystal_stun")}});
    turret->PowerOn();
    Run(1.625f);
    EXPECT_TRUE(turret->IsDead);
}

TEST_F(TurretMagicsTest, DeathPowersOffAndLetsItBePoweredAgainWhenTheTemplateSaysSo) {
    TurretMagic* turret = Turret({{"powerOffOnDie", true}, {"canBeTarget", true}});
    ASSERT_NE(turret, nullptr);
    turret->PowerOn();
    turret->Die(false);
    EXPECT_FALSE(turret->IsDead);
    EXPECT_FALSE(turret->IsPowered());
    // Unlike running out of time, this way of losing power does not mark the turret as used, and
    // so the next PowerOn succeeds.
    EXPECT_FALSE(turret->IsUsed());
    turret->PowerOn();
    EXPECT_TRUE(turret->IsPowered());
}

TEST_F(TurretMagicsTest, DeathTurnsAPowerOnDieTurretIntoAPlayerTurret) {
    TurretMagic* turret = Turret({{"powerOnOnDie", true}, {"team", 2}, {"canBeTarget", true}});
    ASSERT_NE(turret, nullptr);
    EXPECT_EQ(turret->Team, Team::Monster);
    // There is no PowerOn before this call: the death itself has to switch the power on, as well
    // as change the team from Monster to Player.
    turret->Die(false);
    EXPECT_FALSE(turret->IsDead);
    EXPECT_TRUE(turret->IsPowered());
    EXPECT_EQ(turret->Team, Team::Player);
}

TEST_F(TurretMagicsTest, APowerOnDieTurretWhosePowerRanOutStaysOn) {
    TurretMagic* turret = Turret({{"powerOnOnDie", true}, {"duration", P("mg_sealed_crystal_stun")}});
    ASSERT_NE(turret, nullptr);
    turret->PowerOn();
    // The run is longer than the duration, so the power time has ended by now; with "powerOnOnDie"
    // the turret is expected to come out of that powered and alive.
    Run(3.0f);
    EXPECT_TRUE(turret->IsPowered());
    EXPECT_TRUE(turret->IsValid);
    EXPECT_FALSE(turret->IsDead);
}

TEST_F(TurretMagicsTest, ASignalWithRepairAndChargeCompletesBothAndPowersOnce) {
    // Both mode bits go into one field, 8 | 2 = 10, so a single signal has two interactions to
    // complete.
    TurretMagic* turret = Turret({{"interactionMode", 8 | 2}, {"repairToggle", true}, {"chargeToggle", true}});
    ASSERT_NE(turret, nullptr);
    Listen(*turret);
    turret->OnSignal();
    EXPECT_TRUE(turret->IsPowered());
    EXPECT_TRUE(turret->repairMagicInfo.repairToggle->IsOn());
    EXPECT_TRUE(turret->chargeMagicInfo.chargeToggle->IsOn());
    EXPECT_FALSE(turret->IsInteractable);
    // Two interactions finish but there is one entry: the second completion must not raise another
    // power event.
    EXPECT_EQ(powers, std::vector<std::string>{"on"});
}

TEST_F(TurretMagicsTest, AnAlwaysAttackingTurretKeepsItsEffect) {
    TurretMagic* turret = Turret({{"isAlwaysAttack", true}});
    // Set after creation and before time runs, so the effect has to show the type the turret has
    // now, not the one it was created with.
    turret->ActorType = GameActorType::Building;
    Run(0.5f);
    AlwaysAttackEffect* effect = EffectOf<AlwaysAttackEffect>(*turret, "ef_always_attack");
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(effect->ActorType, GameActorType::Building);
}

class AltarMagicTest : public TurretMagicsTest {
protected:
    // The count is passed as JSON rather than as a number so that a test can choose the parameter
    // reference itself.
    AltarMagic* Altar(const Json& count) {
        RegisterMagic("mg_altar", {{"class", "AltarMagic"}, {"radius", 0.5}, {"team", 1}, {"selectorRadius", 2.0},
                                   {"checkPeriod", 1.0}, {"activationCount", count}, {"textCount", true}, {"fx", true},
                                   {"att", P("mg_altar_of_victim_att")}, {"pen", P("mg_altar_of_victim_pen")}});
        return Create<AltarMagic>("mg_altar", Team::None, {0.0f, 0.0f});
    }
    // Needs a template with "textCount" set to true, as in Altar, because the label is
    // dereferenced without a check.
    static std::string Label(const AltarMagic& altar) { return altar.textCount->GetText(); }
};

TEST_F(AltarMagicTest, ACountOfZeroPowersOnAtActivation) {
    AltarMagic* altar = Altar(Json{{"id", ""}});
    ASSERT_NE(altar, nullptr);
    EXPECT_EQ(Label(*altar), "0");
    // No time has run since creation, so activation alone must give the power and the skill,
    // without waiting for a check period.
    EXPECT_TRUE(altar->IsPowered());
    EXPECT_NE(altar->FindSkill<IGameSkill>("sk_mg_altar_of_victim"), nullptr);
}

TEST_F(AltarMagicTest, VictimsPastTheCountGoBelowZeroAndPowerTheAltar) {
    AltarMagic* altar = Altar(P("mg_altar_of_victim_count"));
    ASSERT_NE(altar, nullptr);
    const int count = Parameter("mg_altar_of_victim_count").IntValue();
    // At least 2, so that the loop below places one victim or more and still leaves one to go.
    ASSERT_GE(count, 2);
    // With a count of 5 this places four monsters at x 0, 0.3, 0.6 and 0.9. The row has to stay
    // inside the selector radius of 2.0: a count of 9 would put the last centre at x 2.1.
    for (int i = 0; i < count - 1; ++i) Unit(Team::Monster, {0.3f * static_cast<float>(i), 0.5f});
    PlainUnit* large = Unit(Team::Monster, {-0.5f, 0.0f}, MasterUnitType::Large);
    // One second matches the template's "checkPeriod" of 1.0, so one check takes the whole group.
    Run(1.0f);
    EXPECT_EQ(altar->RemainCount(), 1);
    EXPECT_EQ(Label(*altar), "1");
    EXPECT_FALSE(large->IsDead) << "larger monsters are left alone";
    Unit(Team::Monster, {0.0f, -0.5f});
    // Two victims arrive while one is needed, so the counter goes from 1 to 1 - 2 = -1 and is not
    // held at zero.
    Unit(Team::Monster, {0.3f, -0.5f});
    Run(1.0f);
    EXPECT_EQ(altar->RemainCount(), -1);
    EXPECT_EQ(Label(*altar), "-1");
    EXPECT_TRUE(altar->IsPowered());
}

class StatueMagicTest : public TurretMagicsTest {
protected:
    StatueMagic* Statue() {
        RegisterMagic("mg_statue", {{"class", "StatueMagic"}, {"radius", 0.5}, {"team", 1}, {"textCount", true},
                                    {"activationBuildingCount", P("mg_magic_statue_count")}});
        return Create<StatueMagic>("mg_statue", Team::None, {0.0f, 0.0f});
    }
    GameBuilding* Completed(platform::Vector2 at, Team team = Team::Player) {
        GameBuilding* building = Building(team, at);
        // Completion is announced by hand, because the statue counts buildings from this event.
        manager->OnCompletedBuild().Invoke(*building);
        return building;
    }
};

TEST_F(StatueMagicTest, CountsCompletedPlayerBuildingsAroundItOnce) {
    StatueMagic* statue = Statue();
    ASSERT_NE(statue, nullptr);
    const int needed = Parameter("mg_magic_statue_count").IntValue();
    ASSERT_GE(needed, 3);
    EXPECT_EQ(statue->textCount->GetText(), platform::Format("0/{0}", needed));
    GameBuilding* diagonal = Completed({1.0f, 1.0f});
    EXPECT_EQ(statue->CountedBuildings(), 1u) << "diagonal counts";
    Completed({2.0f, 0.0f});
    Completed({0.0f, 1.0f}, Team::Monster);
    EXPECT_EQ(statue->CountedBuildings(), 1u) << "two cells away, or not the player's: not counted";
    // Repeats the event for a building that is already counted; the count has to go by building,
    // not by event.
    manager->OnCompletedBuild().Invoke(*diagonal);
    EXPECT_EQ(statue->CountedBuildings(), 1u) << "never twice";
    // Takes the count back to 0, so the loop below has to supply the full number by itself.
    diagonal->Deactivate();
    EXPECT_EQ(statue->CountedBuildings(), 0u);
    // With 3 needed, x runs through -1, 0 and 1 at y -1, all next to the statue. A fourth would
    // stand at x 2, the distance that was not counted above.
    for (int i = 0; i < needed; ++i) Completed({-1.0f + static_cast<float>(i), -1.0f});
    EXPECT_TRUE(statue->IsPowered());
    // Taken after power came on, to compare with the label once one more neighbour has come and
    // gone.
    const std::string shown = statue->textCount->GetText();
    GameBuilding* last = Completed({1.0f, 0.0f});
    last->Deactivate();
    EXPECT_EQ(statue->textCount->GetText(), shown) << "a powered statue changes neither label nor power";
    EXPECT_TRUE(statue->IsPowered());
}

TEST_F(StatueMagicTest, AStatueIsSubscribedOnceAndADeactivatedOneListensToNeither) {
    // Handlers may be registered before the statue exists, so the test compares with these
    // starting counts instead of with zero.
    const size_t completed = manager->OnCompletedBuild().Count();
    const size_t invalidated = manager->OnEntityInvalidated().Count();
    StatueMagic* statue = Statue();
    ASSERT_NE(statue, nullptr);
    EXPECT_EQ(manager->OnCompletedBuild().Count(), completed + 1);
    EXPECT_EQ(manager->OnEntityInvalidated().Count(), invalidated + 1);
    // Gives the statue something to forget: without a counted building, the zero after Deactivate
    // would prove nothing.
    Completed({1.0f, 0.0f});
    statue->Deactivate();
    EXPECT_EQ(statue->CountedBuildings(), 0u);
    EXPECT_EQ(manager->OnCompletedBuild().Count(), completed);
    EXPECT_EQ(manager->OnEntityInvalidated().Count(), invalidated) << "both handlers go";
    Sweep();
    // The same pointer shows that the swept object is used again. Its second activation must
    // subscribe anew, and once, or the counts below would be off.
    ASSERT_EQ(Create<StatueMagic>("mg_statue", Team::None, {0.0f, 0.0f}), statue) << "reused";
    EXPECT_EQ(manager->OnCompletedBuild().Count(), completed + 1);
    EXPECT_EQ(manager->OnEntityInvalidated().Count(), invalidated + 1);
}

} // namespace
