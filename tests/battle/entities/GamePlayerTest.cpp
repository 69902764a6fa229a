/*
 * Drives GamePlayer through drone orders, building, air drops, refunds, upgrades, fusion, job
 * dispatch and currencies. Tests typically set public fields such as Resource or DroneCreation
 * directly, call a method or advance time with Process, and then compare the balance with the
 * state of the objects involved. A request and its result can lie apart: CreateDrone charges and
 * queues, a later Process delivers, and a fusion hands over its building through a callback after
 * further steps. The gamePlayer, manager and core objects come from the fixture and are shared
 * with its helpers.
 */
#include "battle/entities/PlayerFixture.h"

#include <gtest/gtest.h>

#include "battle/entities/IGameMagic.h"
#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GamePlayerTestData.h"

namespace {

using Team = GameEntity::TeamType;

// The price is 50 + 25 * (owned + on order - 2). With no drone that is 50 - 50 = 0, with two it is
// 50, and each order raises the next price even before anything is delivered.
TEST_F(PlayerTest, DronePriceCountsDronesOnOrderAndHasNoFloor) {
    // Start count 2, price 50, step 25 (the bundled setting).
    gamePlayer->DroneOriginalPrice = 50.0f;
    gamePlayer->DroneCountMax = 6.0f;
    gamePlayer->Resource = 1000.0f;
    EXPECT_FLOAT_EQ(gamePlayer->DronePrice(), 0.0f);  // no drone yet: two below the start count
    AddDrone({0.0f, 0.0f});
    AddDrone({0.0f, 0.0f});
    EXPECT_FLOAT_EQ(gamePlayer->DronePrice(), 50.0f);
    ASSERT_TRUE(gamePlayer->CreateDrone());
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 950.0f);
    ASSERT_TRUE(gamePlayer->CreateDrone());
    // The drone just ordered already counts, so the second order costs 75: 950 - 75 = 875.
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 875.0f);
    EXPECT_EQ(gamePlayer->DroneCreation, 2);

    gamePlayer->DroneCountMax = 4.0f;  // two owned and two on order
    EXPECT_FALSE(gamePlayer->CreateDrone());
    gamePlayer->DroneCountMax = 6.0f;
    // One short of the price, so the order must fail without touching the balance or the queue.
    gamePlayer->Resource = 99.0f;  // the next costs 100
    EXPECT_FALSE(gamePlayer->CreateDrone());
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 99.0f);
    EXPECT_EQ(gamePlayer->DroneCreation, 2);
}

// The waiting time depends on the drones already owned: 3 s at the start count of 2, and 1 s more
// for each drone above it. A frame hands over at most one drone, however long it is.
TEST_F(PlayerTest, OneDroneIsDeliveredPerFrameAndTheExcessTimeIsDropped) {
    AddDrone({0.0f, 0.0f});
    AddDrone({0.0f, 0.0f});
    gamePlayer->DroneCreation = 2;
    gamePlayer->DroneCreationTimeStart = 3.0f;
    gamePlayer->DroneCreationTimeAdd = 1.0f;
    gamePlayer->Process(5.0f);
    ASSERT_EQ(gamePlayer->Drones.size(), 3u);
    EXPECT_EQ(gamePlayer->DroneCreation, 1);
    // Of the 5 s only 3 were needed. The other 2 are discarded, because carrying them over would
    // finish the next drone during the 3.5 s step below.
    EXPECT_FLOAT_EQ(gamePlayer->DroneCreationRemainTime, 0.0f);
    // The index continues the list: two drones were there, so the new one gets 2.
    EXPECT_EQ(gamePlayer->Drones[2]->Index(), 2);
    // The third drone is one above the start count: 3 + 1 s.
    gamePlayer->Process(3.5f);
    EXPECT_EQ(gamePlayer->Drones.size(), 3u);
    gamePlayer->Process(0.5f);
    EXPECT_EQ(gamePlayer->Drones.size(), 4u);
    EXPECT_EQ(gamePlayer->DroneCreation, 0);
}

TEST_F(PlayerTest, ADeliveredDroneAppearsAtTheCore) {
    // The core is moved off the origin so that a drone left at a default position would fail the
    // checks below.
    MoveTo(*core, {5.0f, 3.0f});
    gamePlayer->DroneCreation = 1;
    gamePlayer->DroneCreationTimeStart = 1.0f;
    gamePlayer->Process(1.0f);
    ASSERT_EQ(gamePlayer->Drones.size(), 1u);
    // Its first frame already idles it around the cell it came to.
    EXPECT_NEAR(gamePlayer->Drones[0]->Position().x, 5.0f, 1.0f);
    EXPECT_NEAR(gamePlayer->Drones[0]->Position().y, 3.0f, 1.0f);
}

// Build tests the cell and the slot before it works out a price, so those refusals report 0. Only
// the refusal for lack of resource reports the real price: 39 is one short of 40.
TEST_F(PlayerTest, BuildRefusalsSetThePriceOnlyOnceItIsKnownAndChargeNothing) {
    Deck(0, "bd_basic_cannon");
    manager->SetBuildBlocked({3, 0});
    Building(Team::Player, {4.0f, 0.0f});
    struct Case {
        const char* name;
        OrvAsset::Point point;
        int slot;
        float resource;
        int price;
    };
    for (const Case& c : {Case{"blocked", {3, 0}, 0, 100.0f, 0}, Case{"occupied", {4, 0}, 0, 100.0f, 0},
                          Case{"empty slot", {5, 0}, 1, 100.0f, 0}, Case{"too little", {5, 0}, 0, 39.0f, 40}}) {
        SCOPED_TRACE(c.name);
        gamePlayer->Resource = c.resource;
        // Starts at -1 so that an expected 0 proves Build wrote the value itself.
        int price = -1;
        EXPECT_EQ(gamePlayer->Build(c.slot, c.point, price), nullptr);
        EXPECT_EQ(price, c.price);
        EXPECT_FLOAT_EQ(gamePlayer->Resource, c.resource);
    }
}

TEST_F(PlayerTest, BuildMakesABlueprintWithTheRecordsTargetSettings) {
    // The vector holds the level records of one slot, and slot 0 receives it below. Target
    // settings changed here must reach the building through that record.
    std::vector<GamePlayer::BuildingInfo> infos{Record("bd_basic_cannon", 1)};
    infos[0].targetMode = TargetModeType::LowHp;
    infos[0].targetRageMonsterFirst = true;
    gamePlayer->SetBuildingInfo(infos, 0);
    gamePlayer->Resource = 100.0f;
    int price = 0;
    GameBuilding* building = gamePlayer->Build(0, {5, 0}, price);
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(price, 40);
    // The price is taken when the blueprint is placed, not when it is finished: 100 - 40 = 60.
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 60.0f);
    EXPECT_TRUE(building->IsBluePrint);
    EXPECT_EQ(building->BuildingInfo.id, "bd_basic_cannon");
    EXPECT_EQ(building->TargetMode, TargetModeType::LowHp);
    EXPECT_TRUE(building->TargetRageMonsterFirst);
}

// An air drop is spent only when a page is there to show the falling box. Without one, Build falls
// back to an ordinary blueprint and keeps the drop for later.
TEST_F(PlayerTest, AirDropNeedsTheBattlePage) {
    Deck(0, "bd_basic_cannon");
    gamePlayer->Resource = 1000.0f;
    gamePlayer->BuildingAirDrop = 1;
    int price = 0;
    GameBuilding* withoutPage = gamePlayer->Build(0, {5, 0}, price);
    ASSERT_NE(withoutPage, nullptr);
    EXPECT_TRUE(withoutPage->IsBluePrint);
    EXPECT_EQ(gamePlayer->BuildingAirDrop, 1);

    TestPage page;
    // From here on Build finds a page, so the same call takes the air drop path.
    RecordingUIManager::page = &page;
    GameBuilding* dropped = gamePlayer->Build(0, {6, 0}, price);
    ASSERT_NE(dropped, nullptr);
    EXPECT_FALSE(dropped->IsBluePrint);
    EXPECT_TRUE(dropped->IsAirDrop);
    // Until it lands, the building is exempt from targeting although it already occupies its cell
    // in the manager.
    EXPECT_TRUE(dropped->IsTargetExcepted);
    EXPECT_EQ(gamePlayer->BuildingAirDrop, 0);
    EXPECT_EQ(manager->FindBuilding({6, 0}, false), dropped);
    ASSERT_EQ(page.dropBoxes.size(), 1u);
    // The page recorded the landing callback instead of playing a drop, so calling it here stands
    // for the box reaching the ground.
    page.dropBoxes[0]();
    EXPECT_FALSE(dropped->IsTargetExcepted);
    // Landed, it is finished and takes part like any building.
    EXPECT_TRUE(dropped->IsBuildCompleted());
    EXPECT_FALSE(dropped->IsAirDrop);
    EXPECT_TRUE(dropped->CanBehave());

    // The page is still set but the drop count is 0, so this is a normal blueprint again.
    GameBuilding* second = gamePlayer->Build(0, {7, 0}, price);
    ASSERT_NE(second, nullptr);
    EXPECT_TRUE(second->IsBluePrint);
    RecordingUIManager::page = nullptr;
}

// A blueprint returns its full price and does not count as recycled. A building under construction
// returns the setting's share, 100 * 0.5 = 50. A finished one returns its collect percentage: 10
// percent of 75 is 7.5, which comes out as 8, and with collect 0 nothing comes back.
TEST_F(PlayerTest, RefundByTheStateOfTheDyingBuilding) {
    struct Case {
        const char* name;
        bool blueprint;
        bool building;
        int price;
        int collect;
        int refund;
        int recycled;
    };
    // The bundled return share is 0.5.
    for (const Case& c : {Case{"blueprint", true, false, 60, 0, 60, 0}, Case{"under construction", false, true, 100, 0, 50, 50},
                          Case{"finished, collect 10", false, false, 75, 10, 8, 8},
                          Case{"finished, collect 0", false, false, 75, 0, 0, 0}}) {
        SCOPED_TRACE(c.name);
        // Both totals accumulate, so they restart at zero for each case.
        gamePlayer->Resource = 0.0f;
        gamePlayer->RecycledResource = 0;
        TestBuilding* building = Building(Team::Player, {5.0f, 0.0f}, 1, 1, "bd_basic_cannon", c.blueprint);
        building->IsBuilding = c.building;
        building->Price = c.price;
        building->property.collect = c.collect;
        int destroyed = 0;
        platform::Subscription listener =
            gamePlayer->OnBuildingDestroy().Subscribe([&destroyed](GameBuilding&) { ++destroyed; });
        // The handler is called directly, so the refund and the single destroy event are checked
        // before the building is deactivated.
        gamePlayer->OnDieBuilding(*building);
        EXPECT_FLOAT_EQ(gamePlayer->Resource, static_cast<float>(c.refund));
        EXPECT_EQ(gamePlayer->RecycledResource, c.recycled);
        EXPECT_EQ(destroyed, 1);
        // The next case places its building on the same cell, so this one has to be gone first.
        building->Deactivate();
        Sweep();
    }
}

// Building costs 40 and destroying the blueprint gives the same 40 back, so the balance ends at
// 100 again.
TEST_F(PlayerTest, DestroyingABuildingOfTheDeckRefundsThroughTheRegistry) {
    Deck(0, "bd_basic_cannon");
    gamePlayer->Resource = 100.0f;
    int price = 0;
    GameBuilding* blueprint = gamePlayer->Build(0, {5, 0}, price);
    ASSERT_NE(blueprint, nullptr);
    EXPECT_FALSE(gamePlayer->DestroyBuilding(core));  // the core has no record
    EXPECT_TRUE(gamePlayer->DestroyBuilding(blueprint));
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 100.0f);
}

// A lookup that finds nothing returns a record whose IsEmpty() is true, so callers test that
// instead of a null pointer. The pairs cover level 0 and level 4 in a filled slot, indexes -1 and
// 12 outside the slots, and slot 3, which holds no deck entry.
TEST_F(PlayerTest, GetBuildingInfoOutsideTheSlotsAndLevelsGivesTheEmptyRecord) {
    Deck(2, "bd_basic_cannon");
    for (const auto& [slot, level] : std::vector<std::pair<int, int>>{{2, 0}, {2, 4}, {-1, 1}, {12, 1}, {3, 1}}) {
        EXPECT_TRUE(gamePlayer->GetBuildingInfo(slot, level).IsEmpty()) << slot << " " << level;
    }
    EXPECT_EQ(gamePlayer->GetBuildingInfo(2, 3).level, 3);
    EXPECT_EQ(gamePlayer->GetBuildingInfo("bd_basic_cannon", 2).slotIndex, 2);
    EXPECT_TRUE(gamePlayer->GetBuildingInfo("bd_laser_tower", 1).IsEmpty());
}

// The plasma cannon has no level 2. The refusal must come before any charge and must leave the old
// building standing.
TEST_F(PlayerTest, UpgradeWithoutANextLevelIsRefusedWithoutCharge) {
    Deck(0, "bd_plasma_cannon");
    gamePlayer->Resource = 1000.0f;
    TestBuilding* building = Building(Team::Player, {5.0f, 0.0f}, 1, 1, "bd_plasma_cannon");
    building->BuildingInfo = Record("bd_plasma_cannon", 1);
    EXPECT_EQ(gamePlayer->UpgradeBuilding(building), nullptr);
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 1000.0f);
    EXPECT_TRUE(building->IsValid);
}

TEST_F(PlayerTest, UpgradePriceCountsTheBuildingsAtTheNextLevel) {
    gamePlayer->Resource = 1000.0f;
    // This cannon stands on the field at level 2 only to raise the price of the upgrade below.
    manager->CreateBuilding(Record("bd_basic_cannon", 2).master, {}, 0, {}, false, false, {8.0f, 0.0f, 0.0f}, false, 0, 0);
    TestBuilding* building = Building(Team::Player, {5.0f, 0.0f}, 1, 1, "bd_basic_cannon");
    building->BuildingInfo = Record("bd_basic_cannon", 1);
    GameBuilding* upgraded = gamePlayer->UpgradeBuilding(building);
    ASSERT_NE(upgraded, nullptr);
    // 60 - 40, plus 5 for the level-2 cannon on the field.
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 975.0f);
    EXPECT_EQ(upgraded->BuildingInfo.level, 2);
    // An upgrade replaces the building with a new object, so pointers to the old one must not be
    // used as the current building afterwards.
    EXPECT_FALSE(building->IsValid);
}

// The product moves to the replacement. Returning it to the stock when the old building goes would
// duplicate it, with one on the tower and one in the count.
TEST_F(PlayerTest, UpgradeKeepsTheSpecialProductOnTheNewBuildingWithoutReturningItToTheStock) {
    gamePlayer->AddSpecialProductInfo(MasterData::GetSpecialProduct("spd_n01_crystal"));
    gamePlayer->Resource = 1000.0f;
    TestBuilding* building = Building(Team::Player, {5.0f, 0.0f}, 1, 1, "bd_basic_cannon");
    building->BuildingInfo = Record("bd_basic_cannon", 1);
    building->SetSpecialProduct("spd_n01_crystal");
    GameBuilding* upgraded = gamePlayer->UpgradeBuilding(building);
    ASSERT_NE(upgraded, nullptr);
    // Lets the removal of the old building run its course, so that a wrong return to the stock
    // would show in the count below.
    Sweep();
    EXPECT_EQ(upgraded->SpecialProduct, "spd_n01_crystal");
    EXPECT_EQ(gamePlayer->GetSpecialProductInfo("spd_n01_crystal")->count, 0);
    // A building that goes otherwise still returns its product.
    upgraded->Deactivate();
    EXPECT_EQ(gamePlayer->GetSpecialProductInfo("spd_n01_crystal")->count, 1);
}

TEST_F(PlayerTest, FusionWithoutARowIsRefusedAndASuccessRaisesTheNextPrice) {
    gamePlayer->Resource = 1000.0f;
    TestBuilding* cannon = Building(Team::Player, {5.0f, 0.0f}, 3, 1, "bd_basic_cannon");
    TestBuilding* wall = Building(Team::Player, {6.0f, 0.0f}, 3, 1, "bd_stone_wall");
    TestBuilding* laser = Building(Team::Player, {7.0f, 0.0f}, 3, 1, "bd_laser_tower");
    int price = -1;
    EXPECT_FALSE(gamePlayer->FusionBuilding(cannon, wall, price, {}));
    // A pair without a fusion row sets the price to 0, replacing the -1 given above, and charges
    // nothing.
    EXPECT_EQ(price, 0);
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 1000.0f);

    GamePlayer::BuildingInfo fusion = Record("bd_plasma_cannon", 1);
    // Registers the record of the fusion result, which the cannon and laser pair below needs.
    gamePlayer->SetFusionBuildingInfo(fusion);
    GameBuilding* created = nullptr;
    // The new building is not returned but passed to the callback in a later step. The callback
    // writes to a local by reference, so that local must live until the fusion is done.
    ASSERT_TRUE(gamePlayer->FusionBuilding(cannon, laser, price, [&created](GameBuilding& b) { created = &b; }));
    EXPECT_EQ(price, 200);
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 800.0f);
    // The first fusion cost 200, and its success raises the next price by 50.
    EXPECT_EQ(gamePlayer->GetFusionPrice(), 250);
    ASSERT_TRUE(StepUntil([&created] { return created != nullptr; }));
    EXPECT_FALSE(cannon->IsValid);
    EXPECT_FALSE(laser->IsValid);
    EXPECT_EQ(created->Price, 250 + 200);
    EXPECT_EQ(created->Fusion1, "bd_basic_cannon");
    EXPECT_EQ(created->Fusion2, "bd_laser_tower");
}

TEST_F(PlayerTest, InteractionRefusesOnlyAModeTheMagicDoesNotAccept) {
    TestMagic* magic = Magic(Team::None, {5.0f, 0.0f});
    magic->interactionMode = static_cast<int>(IGameMagic::InteractionModeType::Charge);
    // Mode 0 names no particular mode and is accepted.
    EXPECT_TRUE(gamePlayer->Interaction(magic, 0));  // also without a drone
    // The magic accepts Charge only, so asking for Search is refused.
    EXPECT_FALSE(gamePlayer->Interaction(magic, static_cast<int>(IGameMagic::InteractionModeType::Search)));
    GameDrone* drone = AddDrone({0.0f, 0.0f});
    EXPECT_TRUE(gamePlayer->Interaction(magic, static_cast<int>(IGameMagic::InteractionModeType::Charge)));
    // With a drone available, the accepted request also sends it: it takes the magic as its target
    // and starts moving.
    EXPECT_EQ(drone->Mode(), GameDrone::ModeType::Interaction);
    EXPECT_EQ(drone->State(), GameDrone::StateType::Moving);
    EXPECT_EQ(drone->Target(), magic);
}

// A repair ordered by the player goes to the drone closest to the damaged tower: 1 cell from the
// far one, 9 from the near one. That drone is then in manual mode, and automatic dispatch must not
// take it away.
TEST_F(PlayerTest, DispatchGivesTheNearestBuildJobAndLeavesADroneThePlayerSent) {
    GameDrone* near = AddDrone({4.0f, 0.0f});
    GameDrone* far = AddDrone({-4.0f, 0.0f});
    TestBuilding* damaged = Building(Team::Player, {-5.0f, 0.0f});
    // Damage is set before the order so that there is something to repair.
    damaged->property.hp = 50;
    gamePlayer->RepairBuilding(damaged);
    EXPECT_EQ(far->Mode(), GameDrone::ModeType::Repair);
    EXPECT_TRUE(far->IsManualMode());
    TestBuilding* blueprint = Building(Team::Player, {-6.0f, 0.0f}, 1, 1, "bd_basic_cannon", true);
    gamePlayer->Process(0.01f);
    // The far drone is nearer but was sent by the player.
    EXPECT_EQ(near->Mode(), GameDrone::ModeType::Build);
    // The blueprint is 10 cells away from this drone and only 2 from the other, so distance alone
    // would have chosen differently.
    EXPECT_EQ(near->Target(), blueprint);
    EXPECT_EQ(far->Target(), damaged);
}

TEST_F(PlayerTest, CompletedBuildingsGetStabilityOnlyWithTheTechnology) {
    // The effect is created from a template by id, so the template has to be registered before a
    // building that should receive it completes.
    GameTemplates::Register(GameTemplates::Kind::Effect, "ef_stability",
                            [](platform::GameObject& root) { root.AddComponent<StabilityEffect>(); });
    int completed = 0;
    platform::Subscription listener = gamePlayer->OnBuildComplete().Subscribe([&completed](GameBuilding&) { ++completed; });
    // A finished building completes at activation.
    TestBuilding* plain = Building(Team::Player, {5.0f, 0.0f});
    // BuildingStability has not been raised yet, so completion is reported but no effect is
    // attached.
    EXPECT_EQ(plain->FindEffect<StabilityEffect>("ef_stability"), nullptr);
    EXPECT_EQ(completed, 1);

    gamePlayer->BuildingStability = 3;
    TestBuilding* stable = Building(Team::Player, {6.0f, 0.0f});
    const StabilityEffect* effect = stable->FindEffect<StabilityEffect>("ef_stability");
    ASSERT_NE(effect, nullptr);
    // The technology value becomes the stack limit of the effect, while its period comes from the
    // game play setting.
    EXPECT_EQ(effect->maxStack, 3);
    EXPECT_FLOAT_EQ(effect->period, MasterData::GamePlaySetting().StabilityPeriod());
    // The duration is about 9999 s, in effect unlimited for a battle; one second of slack allows
    // for time already run off.
    EXPECT_GE(effect->remainTime, 9999.0f - 1.0f);
    EXPECT_EQ(completed, 2);
    Building(Team::Monster, {7.0f, 0.0f});
    // A monster building completes as well, but the player's event must not fire for it.
    EXPECT_EQ(completed, 2);
}

// Both currencies are clamped at 0, and Power also at PowerMax: 10 - 30 gives 0 and 90 + 30 gives
// 100. The same limits hold for the change per second applied by Process, where 100 - 200 ends at
// 0.
TEST_F(PlayerTest, CurrenciesStayInTheirBounds) {
    gamePlayer->Resource = 10.0f;
    gamePlayer->PowerMax = 100.0f;
    gamePlayer->Power = 90.0f;
    gamePlayer->ModifyResource(-30.0f);
    gamePlayer->ModifyPower(30.0f);
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 0.0f);
    EXPECT_FLOAT_EQ(gamePlayer->Power, 100.0f);
    gamePlayer->ResourceIncrease = 3.0f;
    gamePlayer->PowerRecover = -200.0f;
    gamePlayer->Process(1.0f);
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 3.0f);
    EXPECT_FLOAT_EQ(gamePlayer->Power, 0.0f);
    // The stop halts the income while time goes on, so the balance stays at 3.
    gamePlayer->SetResourceStop(true);
    gamePlayer->Process(1.0f);
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 3.0f);
    gamePlayer->live = false;
    // The stop is lifted again so that only live = false can be what holds the income back.
    gamePlayer->SetResourceStop(false);
    gamePlayer->Process(1.0f);
    EXPECT_FLOAT_EQ(gamePlayer->Resource, 3.0f);
}

} // namespace

namespace {

// The drone starts hidden and away from the core, so both its activation and its move to (2, 1)
// must come from the start event. The resource held at that moment, 123, is recorded as
// StartResource.
TEST_F(PlayerTest, StartOfPlayShowsTheDronesAtTheCoreAndFixesTheStartResource) {
    MoveTo(*core, {2.0f, 1.0f});
    GameDrone* drone = AddDrone({-8.0f, 3.0f});
    drone->GetGameObject().SetActive(false);
    gamePlayer->Resource = 123.0f;
    manager->OnStartPlay().Invoke();
    EXPECT_TRUE(drone->GetGameObject().ActiveSelf());
    EXPECT_FLOAT_EQ(drone->Position().x, 2.0f);
    EXPECT_FLOAT_EQ(drone->Position().y, 1.0f);
    EXPECT_FLOAT_EQ(gamePlayer->StartResource, 123.0f);
}

TEST_F(PlayerTest, WithTestDataTheCoreIsImmortal) {
    GamePlayerTestData test;
    // The test data must be set before Configure, which passes its settings on to the core.
    gamePlayer->SetTestData(&test);
    EXPECT_EQ(gamePlayer->Test, &test);
    gamePlayer->Configure(*core);
    EXPECT_TRUE(core->GetTestSettings().isImmortal);
    EXPECT_FALSE(core->GetTestSettings().isBehaviourDisabled);
    // The player keeps a pointer to a local object, so it is cleared before that object goes out
    // of scope.
    gamePlayer->SetTestData(nullptr);
}

} // namespace
