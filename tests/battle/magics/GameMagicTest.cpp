/*
 * Checks what magics have in common: creation and pooling, lifetime, repair and charge work,
 * configured numbers, description texts and the cells they hold. Tests register a template as JSON
 * and create the magic through the manager, mostly with AreaRecoverMagic as a plain carrier.
 * Interactive builds the variant used for repair and charge, and OnRepair or OnCharge then feed it
 * seconds of work. UI effects are read from the fixture's journal of calls. Reuse depends on
 * order: a magic has to be deactivated and swept before the same id gives its copy back.
 */
#include "battle/magics/MagicFixture.h"

#include <chrono>

#include "battle/magics/AreaMagics.h"
#include "battle/magics/MagicRef.h"
#include "masterdata/MasterData.h"
#include "platform/device/Log.h"

namespace {

using Team = GameEntity::TeamType;
using Json = nlohmann::ordered_json;

class GameMagicTest : public MagicTest {
protected:
    // A permanent area with the given interaction flags and the defense turret's repair time (3 s).
    AreaRecoverMagic* Interactive(int mode) {
        // The mode is a set of bits: 8 offers repair and 2 offers charge, so 10 offers both. Both
        // work times are set in each case, whichever bits are given.
        RegisterMagic("mg_object", {{"class", "AreaRecoverMagic"}, {"radius", 0.5}, {"isPermanent", true},
                                    {"interactionMode", mode}, {"repairToggle", true},
                                    {"repairMagicInfo", {{"repairTime", {{"id", "mg_defense_turret_repair_time"}}}}},
                                    {"chargeMagicInfo", {{"chargeTime", {{"id", "mg_magic_crystal_charge_time"}}}}}});
        return Create<AreaRecoverMagic>("mg_object", Team::None, {0.0f, 0.0f});
    }
    // Read from the same parameter row as the template, so expectations follow the data if the
    // time changes.
    float RepairTime() const { return Parameter("mg_defense_turret_repair_time").FloatValue(); }
};

TEST_F(GameMagicTest, AnEmptyOrMissingIdGivesNoMagicEveryTime) {
    EXPECT_EQ(manager->CreateMagic(Team::None, {0.0f, 0.0f, 0.0f}, ""), nullptr);
    EXPECT_EQ(manager->CreateMagic(Team::None, {0.0f, 0.0f, 0.0f}, "mg_missing"), nullptr);
    // Asked for again because a remembered failure must also give null, not only the first lookup.
    EXPECT_EQ(manager->CreateMagic(Team::None, {0.0f, 0.0f, 0.0f}, "mg_missing"), nullptr);
}

TEST_F(GameMagicTest, CreationFormsTheIdOnceAndStampsTheMagicAsItsOwnActor) {
    RegisterMagic("mg_area", {{"class", "AreaRecoverMagic"}, {"radius", 1.0}});
    std::vector<std::string> order;
    // The callback runs during creation, after the team is set. It notes what it sees, so the list
    // also proves that it ran exactly once.
    GameMagic* magic = Create("mg_area", Team::Player, {1.0f, 2.0f}, [&order](GameMagic& m) {
        order.push_back(m.Team == Team::Player ? "configured team" : "no team");
        // This is the place to give a timed magic its life; one left at 0 dies on its first frame,
        // as the next test shows.
        m.RemainTime = 5.0f;
    });
    ASSERT_NE(magic, nullptr);
    EXPECT_EQ(order, std::vector<std::string>{"configured team"});
    EXPECT_EQ(magic->Id, "mg_area_-1") << "formed before the first activation";
    EXPECT_EQ(magic->ActorType, GameActorType::None);
    // The actor id is the bare template id, while Id carries a suffix.
    EXPECT_EQ(magic->ActorId, "mg_area");
    EXPECT_TRUE(magic->IsUsing());
    EXPECT_EQ(magic->EntityType(), MasterEntityType::Magic);
}

TEST_F(GameMagicTest, RemainingTimeRunsOutUnlessPermanent) {
    RegisterMagic("mg_timed", {{"class", "AreaRecoverMagic"}, {"radius", 1.0}});
    RegisterMagic("mg_permanent", {{"class", "AreaRecoverMagic"}, {"radius", 1.0}, {"isPermanent", true}});
    GameMagic* timed = Create("mg_timed", Team::Player, {0.0f, 0.0f});
    GameMagic* permanent = Create("mg_permanent", Team::Player, {2.0f, 0.0f});
    ASSERT_NE(timed, nullptr);
    ASSERT_NE(permanent, nullptr);
    EXPECT_EQ(timed->RemainTime, 0.0f);
    // A single frame is enough for the timed magic, while the permanent one is followed for five
    // more seconds.
    Step(1, FRAME);
    EXPECT_TRUE(timed->IsDead) << "RemainTime 0 at activation dies on the first frame";
    Run(5.0f);
    EXPECT_FALSE(permanent->IsDead);
    EXPECT_TRUE(permanent->IsValid);
}

TEST_F(GameMagicTest, TheGaugeGoesAfterThreeSecondsWithoutWorkAndComesBackWithTheTimeKept) {
    RecordingUIManager::interactionGauges = true;
    AreaRecoverMagic* magic = Interactive(8);
    ASSERT_NE(magic, nullptr);
    // Drops the entries made during creation, so the lists compared below hold only what the
    // repair steps cause.
    journal.clear();
    magic->OnRepair(0.5f);
    ASSERT_NE(magic->TimeGauge(), nullptr);
    // The entry shows the work done so far and then the full time, here 0.5 out of 3.
    EXPECT_EQ(Calls("gauge."), std::vector<std::string>{platform::Format("gauge.Refresh 0.5 {0}", RepairTime())});
    // 2.875 and 0.125 add up to exactly 3 and both are exact in binary, so the two checks sit just
    // before and right at the limit.
    Run(2.875f);
    EXPECT_NE(magic->TimeGauge(), nullptr) << "not yet 3 s";
    Run(0.125f);
    EXPECT_EQ(magic->TimeGauge(), nullptr);
    EXPECT_EQ(Calls("gauge.").back(), "gauge.Deactivate");
    magic->OnRepair(0.5f);
    EXPECT_NE(magic->TimeGauge(), nullptr);
    // 0.5 + 0.5 = 1: the work done survives the loss of the gauge.
    EXPECT_EQ(Calls("gauge.").back(), platform::Format("gauge.Refresh 1 {0}", RepairTime()));
    // One creation for each appearance; the second gauge is requested anew.
    EXPECT_EQ(Calls("ui.CreateInteractionTimeGauge").size(), 2u);
}

TEST_F(GameMagicTest, StepsOfAnInteractionNotOfferedOrDoneChangeNothing) {
    RecordingUIManager::interactionGauges = true;
    AreaRecoverMagic* magic = Interactive(2); // Charge only
    ASSERT_NE(magic, nullptr);
    // Ten seconds would more than complete the 3 s repair, so a step accepted by mistake could not
    // go unnoticed.
    magic->OnRepair(10.0f);
    magic->OnSearch(10.0f);
    EXPECT_EQ(magic->InteractionTime(), 0.0f);
    EXPECT_EQ(magic->TimeGauge(), nullptr);
    EXPECT_TRUE(magic->IsInteractable);
    magic->OnCharge(100.0f);
    EXPECT_TRUE(magic->IsCharged);
    // Read back instead of compared with the charge time, so the test does not fix whether work
    // beyond the full time is cut off.
    const float done = magic->InteractionTime();
    magic->OnCharge(1.0f);
    EXPECT_EQ(magic->InteractionTime(), done);
}

TEST_F(GameMagicTest, TheDroneSeesTheMagicsOwnInteractionState) {
    AreaRecoverMagic* magic = Interactive(8);
    ASSERT_NE(magic, nullptr);
    // Read through the interface: if the class kept a second set of these flags, this view would
    // show stale values.
    const IGameMagic& seen = *magic;
    EXPECT_TRUE(seen.IsInteractable);
    EXPECT_TRUE(seen.AcceptsInteraction(IGameMagic::InteractionModeType::Repair));
    magic->OnRepair(RepairTime());
    EXPECT_TRUE(seen.IsRepaired);
    EXPECT_FALSE(seen.IsInteractable) << "the drone stops";
}

TEST_F(GameMagicTest, RepairAndChargeShareOneCounter) {
    // 8 | 2 is 10, so both kinds of work are offered at the same time.
    AreaRecoverMagic* magic = Interactive(8 | 2);
    ASSERT_NE(magic, nullptr);
    magic->OnRepair(RepairTime());
    EXPECT_TRUE(magic->IsRepaired);
    // Adds no time. A separate charge counter would read 0 here instead of the 3 s already spent
    // on repair.
    magic->OnCharge(0.0f);
    EXPECT_EQ(magic->InteractionTime(), RepairTime()) << "one counter";
}

TEST_F(GameMagicTest, ACompletedRepairStaysDoneOnReuseWhileItsDisplayGoesOff) {
    AreaRecoverMagic* magic = Interactive(8);
    ASSERT_NE(magic, nullptr);
    ToggleComponent* display = magic->repairMagicInfo.repairToggle.Get();
    ASSERT_NE(display, nullptr);
    EXPECT_FALSE(display->IsOn());
    magic->OnRepair(RepairTime());
    EXPECT_TRUE(magic->IsRepaired);
    EXPECT_FALSE(magic->IsInteractable);
    EXPECT_TRUE(magic->IsInteractionCompleted);
    EXPECT_TRUE(display->IsOn());
    // Taken while the magic is alive and checked only after reuse. The copy has the same address
    // by then, so a plain pointer could not tell the two uses apart.
    const MagicRef<GameMagic> kept(magic);
    magic->Deactivate();
    // Returns the deactivated copy to the pool; the same id can then give it out again below.
    Sweep();
    GameMagic* again = Create("mg_object", Team::None, {0.0f, 0.0f});
    ASSERT_EQ(again, magic) << "the pool hands the same copy out";
    EXPECT_FALSE(display->IsOn());
    EXPECT_FALSE(again->IsInteractionCompleted);
    EXPECT_TRUE(again->IsRepaired) << "only initialization clears it";
    // Follows from the kept repair flag: the completed mark is gone, but there is still no repair
    // left to offer.
    EXPECT_FALSE(again->IsInteractable);
    EXPECT_EQ(kept.Get(), nullptr) << "a kept reference does not reach the copy's next use";
}

TEST_F(GameMagicTest, ConfigureTakesHpAsItsMaximum) {
    RegisterMagic("mg_area", {{"class", "AreaRecoverMagic"}, {"radius", 1.0}, {"isPermanent", true}});
    GameMagic* magic = Create("mg_area", Team::Player, {0.0f, 0.0f});
    ASSERT_NE(magic, nullptr);
    GameEntity::Property configured;
    configured.hp = 500;
    // Differs from hp on purpose: the maximum has to be taken from hp, so 500 replaces this 0 in
    // both the base and the current property.
    configured.hpMax = 0;
    configured.att = 7;
    // This form of Configure takes no bullet, so the id set here has to survive the call.
    magic->BulletId = "bt_kept";
    magic->Configure(configured);
    EXPECT_EQ(magic->baseProperty.hp, 500);
    EXPECT_EQ(magic->baseProperty.hpMax, 500);
    EXPECT_EQ(magic->property.hp, 500);
    EXPECT_EQ(magic->property.hpMax, 500);
    EXPECT_EQ(magic->OriginalAtt, 7);
    EXPECT_EQ(magic->BulletId, "bt_kept");
}

TEST_F(GameMagicTest, AWeaponsNumbersAndBonusSumWithinTheIntRange) {
    RegisterMagic("mg_area", {{"class", "AreaRecoverMagic"}, {"radius", 1.0}, {"isPermanent", true}});
    GameMagic* magic = Create("mg_area", Team::Player, {0.0f, 0.0f});
    ASSERT_NE(magic, nullptr);
    // Any row with a positive attack will do. With an attack of 0 the sum below would just reach
    // the int limit and prove nothing about overflow.
    const MasterWeaponStatus status = MasterData::FindWeaponStatus([](const MasterWeaponStatus& row) { return row.Att() > 0; });
    ASSERT_NE(status.ByteBuffer(), nullptr);
    StatusBonusData bonus;
    // Even an attack of 1 on top of this would wrap to the lowest negative int, so the sum has to
    // stop at the maximum.
    bonus.att = std::numeric_limits<std::int32_t>::max();
    bonus.range = 25;
    bonus.critical = 9;
    magic->Configure(status, bonus, "bt_weapon");
    EXPECT_EQ(magic->baseProperty.att, std::numeric_limits<std::int32_t>::max()) << "saturated, not wrapped";
    EXPECT_EQ(magic->baseProperty.range, status.Range() + 25);
    // The result is the bonus alone; the weapon row adds nothing to it.
    EXPECT_EQ(magic->baseProperty.critical, 9);
    EXPECT_EQ(magic->AttType, status.AttType());
    EXPECT_EQ(magic->BulletId, "bt_weapon");
}

TEST_F(GameMagicTest, DescriptionsFillTheirParametersWithoutTheSign) {
    struct Case {
        const char* text;
        const char* expected;
    };
    const std::string green = "<color=#00FF00>30</color>";
    // A placeholder is a name in braces, with an optional format after a colon. An unknown row
    // becomes empty text, while a colon without a format, a name starting with a digit or a name
    // with a space leaves the text untouched. In a doubled brace only the inner one opens a
    // placeholder. The format case uses characters that lie between Z and a in ASCII.
    const std::vector<Case> cases = {
        {"Slows by {pr_ion_storm_slow}%.", "Slows by <color=#00FF00>30</color>%."},
        {"{pr_ion_storm_slow:0.#}", "<color=#00FF00>30</color>"},
        {"A-z class: {pr_ion_storm_slow:[^_`}", "A-z class: <color=#00FF00>30</color>"},
        {"no row: [{pr_no_such_row}]", "no row: []"},
        {"empty format {pr_ion_storm_slow:} stays", "empty format {pr_ion_storm_slow:} stays"},
        {"{1st} {a b} {{pr_ion_storm_slow}", "{1st} {a b} {<color=#00FF00>30</color>"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(GameMagic::GetDescription(c.text), c.expected) << c.text;
    // Every piece ends in an open brace that never closes, which would make a scan that searches
    // ahead from each brace very slow. The time limit below catches that.
    std::string large;
    while (large.size() < 100 * 1024) large += "x{pr_ion_storm_slow}{";
    const auto start = std::chrono::steady_clock::now();
    const std::string filled = GameMagic::GetDescription(large);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
    const size_t count = large.size() / std::string("x{pr_ion_storm_slow}{").size();
    // Each 21-character piece keeps its x and its loose brace and gains the 25-character coloured
    // number, so it becomes 27. The loop stops at 4877 pieces, the first count to reach 102400
    // characters.
    EXPECT_EQ(filled.size(), count * (2 + green.size()));
}

TEST_F(GameMagicTest, ATileMagicHoldsItsCellWhileItsColliderIsOn) {
    RegisterMagic("mg_tile", {{"class", "AreaRecoverMagic"}, {"radius", 0.5}, {"isPermanent", true}, {"isTileMagic", true}});
    RegisterMagic("mg_formless", {{"class", "AreaRecoverMagic"}, {"radius", 0.5}, {"isPermanent", true},
                                  {"isTileMagic", true}, {"isFormless", true}});
    GameMagic* tile = Create("mg_tile", Team::None, {2.0f, 1.0f});
    // Differs from the first template only in being formless, so the free cell below is due to
    // that flag alone.
    GameMagic* formless = Create("mg_formless", Team::None, {-2.0f, 1.0f});
    ASSERT_NE(tile, nullptr);
    ASSERT_NE(formless, nullptr);
    EXPECT_FALSE(manager->CanStandAt({2, 1}));
    EXPECT_EQ(manager->FindMagic({2, 1}, false), tile);
    EXPECT_TRUE(manager->CanStandAt({-2, 1})) << "formless: no cells";
    // No frame runs in between, so the cell has to be free as soon as the collider goes off,
    // although the magic itself still exists.
    tile->SetCollider(false, true);
    EXPECT_TRUE(manager->CanStandAt({2, 1}));
}

} // namespace
