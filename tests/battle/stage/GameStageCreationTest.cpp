/*
 * Creates wave units, magics and a building through the stage and checks where they appear and
 * what the stage notes about them. The stage, the manager and the effector come from the base
 * fixture; this one adds a monster, its unit template and an exit at (6, 4) that is not part of
 * the layout. A unit made at the exit arrives with an effect, unless a horse magic is set as the
 * exit's portal and takes the request over.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/entities/GameUnit.h"
#include "battle/magics/IGameMonsterPortal.h"
#include "battle/stage/GameStageTemplates.h"
#include "battle/stage/StageBattleFixture.h"
#include "masterdata/MasterFixture.h"

namespace {

using Point = OrvAsset::Point;

// A trojan horse: it takes the wave units of its location.
class HorseMagic : public GameMagic, public IGameMonsterPortal {
public:
    struct Launch {
        std::string id;
        bool isShield, isResourceEmpty;
        platform::Vector2 spawn;
        float clipDuration, clipTime;
    };
    std::vector<Launch> launches;

    // Stores the request and creates nothing. The callback is answered at once with a null unit,
    // so the test can count the answer but must not use the unit.
    void Create(const MasterMonster& master, bool isShield, bool isResourceEmpty, platform::Vector2 spawn, float clipDuration,
                float clipTime, std::function<void(GameUnit*)> onCreated) override {
        launches.push_back({master.Id().value_or(""), isShield, isResourceEmpty, spawn, clipDuration, clipTime});
        if (onCreated) onCreated(nullptr);
    }
};

class GameStageCreationTest : public stagetest::StageBattleTest {
protected:
    void SetUp() override {
        StageBattleTest::SetUp();
        MasterFixture::Load(R"({ Monster: [{ Id: "mo_test", Type: Small }] })");
        GameTemplates::Register(GameTemplates::Kind::Unit, "mo_test",
                                [](platform::GameObject& root) { root.AddComponent<GameUnit>(); }, 2);
        // Made anew for each test, since one of them changes it by setting its portal. The unit
        // keeps this same shared record, not a copy, and the test compares the pointers.
        portal = std::make_shared<GameStage::LocationInfo>();
        portal->type = GameStage::LocationType::MonsterOut;
        portal->point = {6, 4};
    }
    GameStage::LocationInfoPtr portal;
};

TEST_F(GameStageCreationTest, AWaveUnitAppearsAtItsPortalAndRemembersTheLocation) {
    struct Case {
        const char* name;
        MasterGameModeType mode;
        int gold;
    };
    const std::vector<Case> cases = {
        {"stronghold defense: the generation's gold", MasterGameModeType::StrongholdDefense, 7},
        {"other modes leave the unit's own", MasterGameModeType::Standard, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        manager->GameMode = c.mode;
        // The recorded effects would add up over the cases, while the check below expects exactly
        // one.
        effector->played.clear();
        GameUnit* created = nullptr;
        int calls = 0;
        // The last vector moves the unit from the exit: (6, 4) + (0.5, 0) gives (6.5, 4). The gold
        // of 7 reaches the unit in stronghold defense alone; in the standard mode it keeps 0.
        stage->CreateUnit(portal, "mo_test", false, true, 7, {0.5f, 0.0f}, [&](GameUnit* unit) {
            created = unit;
            ++calls;
        });
        EXPECT_EQ(calls, 1);
        ASSERT_NE(created, nullptr);
        EXPECT_EQ(created->LocationInfo, portal) << "the stage's own record";
        EXPECT_TRUE(created->IsResourceEmpty);
        EXPECT_EQ(created->Gold, c.gold);
        EXPECT_NEAR(created->GetTransform().Position().x, 6.5f, 0.11f);
        EXPECT_NEAR(created->GetTransform().Position().y, 4.0f, 0.11f);
        EXPECT_EQ(effector->played, (std::vector<std::string>{"ingame_monster_create"}));
    }
}

TEST_F(GameStageCreationTest, AUnitOutsideAPortalPlaysNoEffectAndAMissingMonsterGivesNone) {
    auto boss = std::make_shared<GameStage::LocationInfo>();
    boss->type = GameStage::LocationType::MonsterBoss;
    // The point is the corner of the 5 x 5 spot, so the centre's x is 2 + 2 = 4.
    boss->point = {2, 1};
    GameUnit* created = nullptr;
    stage->CreateUnit(boss, "mo_test", true, false, 0, [&](GameUnit* unit) { created = unit; });
    ASSERT_NE(created, nullptr);
    EXPECT_NEAR(created->GetTransform().Position().x, 4.0f, 0.11f) << "the centre of the 5 x 5 spot";
    EXPECT_TRUE(effector->played.empty());

    int calls = 0;
    // An unknown id still answers, once and with null, so a caller that counts its pending units
    // is not left waiting.
    stage->CreateUnit(portal, "mo_unknown", false, false, 0, [&](GameUnit* unit) {
        EXPECT_EQ(unit, nullptr);
        ++calls;
    });
    EXPECT_EQ(calls, 1);
}

TEST_F(GameStageCreationTest, AWaveUnitOfALocationWithATrojanHorseIsLaunchedByTheHorse) {
    GameTemplates::Register(GameTemplates::Kind::Magic, "mg_trojan_horse_test",
                            [](platform::GameObject& root) { root.AddComponent<HorseMagic>()->idTag = "mg_trojan_horse_test"; });
    auto* horse = stage->CreateMagic<HorseMagic>(false, Point{6, 4}, "mg_trojan_horse_test", {});
    ASSERT_NE(horse, nullptr);
    // From here on the location has a horse, and the same CreateUnit call goes to
    // HorseMagic::Create instead of making a unit.
    portal->portal = horse;
    int calls = 0;
    stage->CreateUnit(portal, "mo_test", true, false, 3, 2.0f, 0.5f, {0.0f, 1.0f}, [&](GameUnit*) { ++calls; });
    ASSERT_EQ(horse->launches.size(), 1u);
    const HorseMagic::Launch& launch = horse->launches[0];
    EXPECT_EQ(launch.id, "mo_test");
    EXPECT_TRUE(launch.isShield);
    // The exit's point plus the offset of the call: (6, 4) + (0, 1).
    EXPECT_EQ(launch.spawn, (platform::Vector2{6.0f, 5.0f}));
    EXPECT_EQ(launch.clipDuration, 2.0f);
    EXPECT_EQ(launch.clipTime, 0.5f);
    EXPECT_EQ(calls, 1) << "the horse answers the callback";
    EXPECT_TRUE(effector->played.empty()) << "no monster-create effect at the location";
}

TEST_F(GameStageCreationTest, MagicsAreRegisteredOnlyWithAutomaticConfiguration) {
    // Both calls below use this one template with its stage magic data, so the first argument
    // alone decides whether the stage registers the magic.
    RegisterMagic("mg_mine_test", [](stagetest::SignalledMagic& magic) {
        magic.stageMagicData = StageMagic();
    });
    GameStage::LocationInfo spot;
    spot.type = GameStage::LocationType::PropertyObject2x2;
    spot.point = {2, 2};
    int configured = 0;
    GameMagic* plain = stage->CreateMagic(false, spot, "mg_mine_test", [&](GameMagic&) { ++configured; });
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(configured, 1);
    // A 2 x 2 spot has its centre half a cell from its point: 2 + 0.5 on both axes.
    EXPECT_EQ(plain->GetTransform().Position(), (platform::Vector3{2.5f, 2.5f, 0.0f}));
    EXPECT_TRUE(stage->GetStageMagicData().empty());
    GameMagic* registered = stage->CreateMagic(true, spot, "mg_mine_test");
    ASSERT_NE(registered, nullptr);
    ASSERT_EQ(stage->GetStageMagicData().size(), 1u);
    EXPECT_EQ(stage->GetStageMagicData()[0].magicCount, 1);
    // The result is null and the configuring callback is skipped, unlike the callback of
    // CreateUnit, which runs even when there is no unit.
    EXPECT_EQ(stage->CreateMagic(true, spot, "mg_missing", [&](GameMagic&) { ++configured; }), nullptr);
    EXPECT_EQ(configured, 1) << "no template: the callback does not run";
    EXPECT_EQ(stage->CreateBuilding(Point{3, 3}, MasterNeutralBuildingType::NormalWall, MasterWallExtraType::None), nullptr)
        << "the planet has no neutral building of the type";
}

} // namespace
