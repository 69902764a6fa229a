/*
 * Calls the boss's attack methods directly, as its animation events would, and checks the bullets,
 * hits, lifted buildings and fires that follow. SetUp registers the bullet and map object
 * templates first, then each test makes a boss from a JSON parameter string. A force push plays
 * out over battle time, so those tests step the battle with Run before they look at landings. The
 * laser works in two steps that share laserX: firing picks the column and the blast strikes it.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/AlphaGodCaster.h"
#include "battle/magics/AreaMagics.h"
#include "platform/animation/AnimationEvents.h"

namespace {

// A map object that counts its signals.
class SignalMagic final : public GameMagic {
public:
    int signals = 0;
    void OnSignal() override {
        ++signals;
        GameMagic::OnSignal();
    }
};

} // namespace

// The alpha god's laser column, blast and force push.
class AlphaGodCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_alphagod_laser", "bt_bx_alphagod_boom", "bt_bx_alphagod_meteor"}) RegisterBullet(id, 0.1f);
        for (const char* id : {"mg_ammo_box", "mg_auto_turret"}) {
            // Both ids build the counting class, so a test can read how often the blast signalled
            // each object.
            GameTemplates::Register(GameTemplates::Kind::Magic, id,
                                    [](platform::GameObject& root) { root.AddComponent<SignalMagic>(); });
        }
    }
    Caster_AlphaGod* Boss(const std::string& params) {
        // The boss stands in column -8, and the column distances in the push tests are counted
        // from there: column -2 is six to its right, column -1 is seven.
        auto* boss = CasterUnit<Caster_AlphaGod>({-8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    SignalMagic* MapObject(const std::string& id, platform::Vector2 at) {
        auto* magic = manager->CreateMagic<SignalMagic>(GameEntity::TeamType::None, {at.x, at.y, 0}, id);
        // A failed creation comes back as null, so callers assert on the result before using it.
        if (magic == nullptr) return nullptr;
        magic->idTag = id;
        MoveTo(*magic, at);
        return magic;
    }
    static OrvAsset::Point CellOf(const GameEntity& entity) {
        return IGameStage::GetGridPoint(entity.position.x, entity.position.y, 1);
    }
};

TEST_F(AlphaGodCasterTest, AnswersItsFourAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"FireLaser", "BoomLaser", "Force", "FireMeteor"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(AlphaGodCasterTest, OnlyBuildingsMoreThanSixColumnsRightAreLiftedAndLandNoCloserThanFive) {
    auto* boss = Boss(R"({"forceCount": 5, "forceX": -10, "forceYRange": 0})");
    // Column -2 is exactly six columns right of the boss and stays put; column -1 is the seventh
    // and is lifted.
    TestBuilding* six = Building(GameEntity::TeamType::Player, {-2, 0});
    TestBuilding* seven = Building(GameEntity::TeamType::Player, {-1, 1});
    boss->Force();
    // The flag is read before any time passes: Force marks the lifted buildings at once, while the
    // move itself takes time.
    EXPECT_FALSE(six->IsTargetExcepted);
    EXPECT_TRUE(seven->IsTargetExcepted);
    Run(1.25f);
    EXPECT_EQ(CellOf(*six), OrvAsset::Point(-2, 0));
    // A forceX of -10 from column -1 would end at -11, behind the boss. The landing is held at
    // five columns right of it instead: -8 + 5 = -3.
    EXPECT_EQ(CellOf(*seven), OrvAsset::Point(-3, 1)) << "offset -2 first: 5 columns right of the boss";
    EXPECT_FALSE(seven->IsTargetExcepted);
    // The landing cell must not stay closed to building once the push is over.
    EXPECT_FALSE(manager->IsBuildBlocked({-3, 1}));

    // With 5 columns right taken, 6.
    TestBuilding* again = Building(GameEntity::TeamType::Player, {-1, 1});
    // The earlier buildings now stand five and six columns right, too near to be lifted, so only
    // the new one moves. Cell (-3, 1) is occupied, and with forceYRange 0 it cannot change rows,
    // so it stops one column earlier at -2.
    boss->Force();
    Run(1.25f);
    EXPECT_EQ(CellOf(*again), OrvAsset::Point(-2, 1));
}

TEST_F(AlphaGodCasterTest, PushesFollowForceXAndForceCount) {
    // Only a negative forceX lifts anything. A forceCount above the number of buildings takes all
    // three, -1 sets no limit, and 2 leaves one standing.
    const struct {
        const char* params;
        size_t lifted;
    } cases[] = {
        {R"({"forceCount": 5, "forceX": 0, "forceYRange": 1})", 0},
        {R"({"forceCount": 5, "forceX": 2, "forceYRange": 1})", 0},
        {R"({"forceCount": 9, "forceX": -2, "forceYRange": 1})", 3},
        {R"({"forceCount": -1, "forceX": -2, "forceYRange": 1})", 3},
        {R"({"forceCount": 2, "forceX": -2, "forceYRange": 1})", 2},
    };
    for (const auto& c : cases) {
        auto* boss = Boss(c.params);
        std::vector<TestBuilding*> buildings;
        // Column 5 is 13 columns right of the boss, well past the six-column limit, so only the
        // parameters decide the count. Rows -3, 0 and 3 lie far enough apart that a shift of one
        // row cannot bring two buildings onto one cell.
        for (int i = 0; i < 3; ++i) buildings.push_back(Building(GameEntity::TeamType::Player, {5, static_cast<float>(i * 3 - 3)}));
        boss->Force();
        size_t lifted = 0;
        // Counted before Run, because landing clears the flag again.
        for (TestBuilding* building : buildings) lifted += building->IsTargetExcepted ? 1u : 0u;
        EXPECT_EQ(lifted, c.lifted) << c.params;
        Run(1.25f);
        for (TestBuilding* building : buildings) {
            EXPECT_FALSE(building->IsTargetExcepted);
            building->Deactivate();
        }
        // The boss and its buildings are removed before the next case, or leftovers would be
        // lifted and counted there too.
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(AlphaGodCasterTest, TwoBuildingsOfOnePushNeverShareALanding) {
    // Repeated because a shared landing might show up only for some choices of rows.
    for (int round = 0; round < 6; ++round) {
        auto* boss = Boss(R"({"forceCount": 2, "forceX": -1, "forceYRange": 1})");
        TestBuilding* a = Building(GameEntity::TeamType::Player, {4, 0});
        TestBuilding* b = Building(GameEntity::TeamType::Player, {4, 1});
        // Leave only two free cells in the column to the left: (3, 0) and (3, 1) or (3, -1) and (3, 2).
        boss->Force();
        Run(1.25f);
        EXPECT_NE(CellOf(*a), CellOf(*b));
        // Both go from column 4 to column 3, so only their rows can keep them apart.
        EXPECT_EQ(CellOf(*a).x, 3);
        EXPECT_EQ(CellOf(*b).x, 3);
        a->Deactivate();
        b->Deactivate();
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(AlphaGodCasterTest, APushStoppedMidwayStillLandsAndRestores) {
    auto* boss = Boss(R"({"forceCount": 5, "forceX": -3, "forceYRange": 0})");
    TestBuilding* lifted = Building(GameEntity::TeamType::Player, {5, 0});
    boss->Force();
    // Well short of the 1.25 seconds the other tests allow for a whole push, so the building is
    // still in the air; the assertion below confirms it.
    Run(0.25f);
    ASSERT_TRUE(lifted->IsTargetExcepted);
    // Nothing runs between this and the checks, so switching the boss off must itself finish the
    // push: place the building at 5 - 3 = 2, make it targetable, enable its collider and release
    // the cell.
    boss->GetGameObject().SetActive(false);
    EXPECT_EQ(CellOf(*lifted), OrvAsset::Point(2, 0)) << "placed on its landing cell";
    EXPECT_FALSE(lifted->IsTargetExcepted);
    EXPECT_TRUE(lifted->targetCollider.Get()->Enabled());
    EXPECT_FALSE(manager->IsBuildBlocked({2, 0}));
}

TEST_F(AlphaGodCasterTest, EachLiftedBuildingCarriesACopyOfTheForceEffectUntilItLands) {
    // An empty template is enough, since the test looks only for the named copy among the
    // building's children.
    GameTemplates::Register(GameTemplates::Kind::GameSystem, "fx_force", [](platform::GameObject&) {});
    auto* boss = Boss(R"({"forceCount": 5, "forceX": -3, "forceYRange": 0})");
    boss->fxForce = "fx_force";
    TestBuilding* lifted = Building(GameEntity::TeamType::Player, {5, 0});
    boss->Force();
    Run(0.25f);
    const platform::Transform* copy = lifted->GetTransform().Find("fx_force(Clone)");
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(copy->GetGameObject().ActiveSelf());
    Run(1.25f);
    EXPECT_FALSE(lifted->IsTargetExcepted);
    // The copy must go with the landing, or each push would leave another one hanging on the
    // building.
    EXPECT_EQ(lifted->GetTransform().Find("fx_force(Clone)"), nullptr);
}

TEST_F(AlphaGodCasterTest, TheColumnBlastKillsWallsHitsBuildingsAndSetsOffMapObjects) {
    auto* boss = Boss(R"({"laserAtt": 70, "laserPen": 4, "boomAtt": 30, "boomPen": 1})");
    TestBuilding* wall = Building(GameEntity::TeamType::None, {3, 2});
    // Far more than an attack of 70 could take away, so the wall's death shows that the blast
    // kills it outright rather than by damage.
    wall->baseProperty.hp = wall->property.hp = 100000;
    TestBuilding* tower = Building(GameEntity::TeamType::Player, {3, -4});
    // The objects and the tower are spread from row 5 down to row -6, which shows that the blast
    // reaches along the column and not just around one point.
    SignalMagic* box = MapObject("mg_ammo_box", {3, 5});
    SignalMagic* turret = MapObject("mg_auto_turret", {3, -6});
    ASSERT_NE(box, nullptr);
    ASSERT_NE(turret, nullptr);
    // Some time is left on the turret so that its drop to zero after the blast can be seen.
    turret->RemainTime = 50.0f;
    TestBuilding* aside = Building(GameEntity::TeamType::Player, {4, 0});
    // Set by hand in place of FireLaser, so the blast can be tested on a known column.
    boss->laserX = 3;
    boss->BoomLaser();
    EXPECT_TRUE(wall->IsDead) << "whatever its hp";
    ASSERT_EQ(tower->hits.size(), 1u);
    // Buildings take the laser's numbers, 70 and 4; the boom numbers go to the separate blast
    // bullet checked below.
    EXPECT_EQ(tower->hits[0].att, 70);
    EXPECT_EQ(tower->hits[0].pen, 4);
    EXPECT_EQ(tower->hits[0].attType, MasterAttackType::Energy);
    // One column to the side is already out of reach.
    EXPECT_TRUE(aside->hits.empty());
    EXPECT_EQ(box->signals, 1);
    EXPECT_EQ(turret->signals, 1);
    EXPECT_TRUE(turret->IsSignalSoundOff);
    EXPECT_FLOAT_EQ(turret->RemainTime, 0.0f);
    bool blast = false;
    for (const Shot& shot : Shots()) {
        // Matched by prefix, so a shot id with something after the template's name still counts.
        if (shot.id.starts_with("bt_bx_alphagod_boom")) {
            blast = true;
            EXPECT_EQ(shot.bullet->Attack().targetTeam, GameEntity::TeamType::Monster) << "it hurts monsters";
            EXPECT_EQ(shot.att, 30);
        }
    }
    EXPECT_TRUE(blast);
}

TEST_F(AlphaGodCasterTest, TheLaserAimsAtAPlayerEntitysColumn) {
    auto* boss = Boss("{}");
    // The fixture's unit would otherwise be a valid target, and the first shot could not be
    // expected to fail.
    attacker->Deactivate(); // the fixture's player unit
    Sweep();
    boss->FireLaser();
    EXPECT_TRUE(Shots().empty()) << "no player entity: nothing";
    Building(GameEntity::TeamType::Player, {4, 3});
    boss->FireLaser();
    EXPECT_EQ(boss->laserX, 4);
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    // The first shot starts its sweep at the top of the target's column, row 7, and ends at row
    // -7; the second is aimed at that lower end. The target's own row, 3, plays no part.
    EXPECT_EQ(shots[0].targetPosition, platform::Vector2(4, 7));
    EXPECT_EQ(shots[0].endPosition, platform::Vector2(4, -7));
    EXPECT_EQ(shots[1].targetPosition, platform::Vector2(4, -7));
    // The laser bullet carries no attack of its own; the damage comes with BoomLaser.
    EXPECT_EQ(shots[0].att, 0);
}

TEST_F(AlphaGodCasterTest, MeteorsFallNearBuildingsElsewhereEachTimeAndLeaveFires) {
    RegisterMagic("mg_bx_fire", {{"class", "AreaDamageMagic"}, {"radius", 0.5}, {"dmgTick", 1}});
    auto* boss = Boss(R"({"meteorAtt": 40, "meteorPen": 2, "fireMagicId": "mg_bx_fire", "fireCount": 3,
                         "fireDmg": 7, "fireDuration": 4})");
    attacker->Deactivate();
    Sweep();
    Building(GameEntity::TeamType::Player, {0, 0});
    Building(GameEntity::TeamType::Player, {6, 0});
    boss->FireMeteor();
    boss->FireMeteor();
    const std::vector<Shot> shots = Shots();
    ASSERT_EQ(shots.size(), 2u);
    // The buildings are six columns apart, so two meteors near the same one would fail this
    // distance.
    EXPECT_GE(std::abs(shots[0].targetPosition.x - shots[1].targetPosition.x), 3.0f) << "the second falls elsewhere";
    for (const Shot& shot : shots) {
        EXPECT_EQ(shot.att, 40);
        EXPECT_EQ(shot.bullet->Attack().targetTeam, GameEntity::TeamType::Player);
    }
    EXPECT_EQ(boss->fireIndex, 2);
    // Ending the cast clears the index and the remembered points, so the next cast starts afresh.
    boss->OnFinishCast();
    EXPECT_EQ(boss->fireIndex, 0);
    EXPECT_TRUE(boss->targetPoints.empty());

    // Where it lands.
    auto* meteor = const_cast<GameBullet*>(shots[0].bullet);
    // The battle is not run here, so the bullet is moved to its target by hand before the hit is
    // reported.
    meteor->GetTransform().SetPosition({shots[0].targetPosition.x, shots[0].targetPosition.y, 0});
    // Called after the cast has finished: a meteor that lands late must still leave its fires.
    boss->OnMeteorHit(*meteor);
    int fires = 0;
    manager->ForEachEntity([&](GameEntity& entity) {
        // The cast picks the fires out of all entities, and the validity check skips those no
        // longer in play.
        if (auto* fire = dynamic_cast<AreaDamageMagic*>(&entity); fire != nullptr && fire->IsValid) {
            ++fires;
            EXPECT_EQ(fire->dmg, 7);
            EXPECT_FLOAT_EQ(fire->RemainTime, 4.0f);
            EXPECT_EQ(fire->ActorId, "mo_caster");
        }
    });
    EXPECT_EQ(fires, 3);
}
