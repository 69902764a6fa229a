/*
 * Checks the rules that MasterData derives from its tables: which stage follows which, where a
 * line ends, when a hidden planet unlocks, where endless play is allowed, and how kinds and modes
 * are sorted. The stage tests share one fixture that loads the chain text before each body runs;
 * they look rows up by planet, kind and number and compare short descriptions. Tests that need
 * other tables load their own text first, then ask. Platform state sits behind
 * GlobalPlatformManager::Instance(), and the store and device tests set it before they call the
 * rules that read it.
 */
#include "masterdata/FakeUserData.h"

#include "masterdata/ServiceTypeCheck.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Three Main planets chained p1 -> p2 -> p3 (p3 hidden), a Sub planet, a hidden planet no chain
// leads to, and stages of a planet that does not exist. p1 also has an Expedition stage numbered
// after its main stages, which the order rules must pass over.
constexpr const char* kChain = R"({
    Planet: [
        { Id: "p1", ContentsType: Main, Number: 1, Next: "p2", IsOpen: true, TotalStageCount: 5 },
        { Id: "p2", ContentsType: Main, Number: 2, Next: "p3", IsOpen: true, TotalStageCount: 2 },
        { Id: "p3", ContentsType: Main, Number: 3, Next: "", IsOpen: true, IsHidden: true },
        { Id: "sub", ContentsType: Sub, Number: 1, IsOpen: true },
        { Id: "lone", ContentsType: Main, Number: 4, IsHidden: true }
    ],
    Stage: [
        { PlanetId: "p1", PlanetNumber: 1, ContentsType: Main, StageNumber: 1 },
        { PlanetId: "p1", PlanetNumber: 1, ContentsType: Main, StageNumber: 2 },
        { PlanetId: "p1", PlanetNumber: 1, ContentsType: Expedition, StageNumber: 4 },
        { PlanetId: "p1", PlanetNumber: 1, ContentsType: Main, StageNumber: 3 },
        { PlanetId: "p1", PlanetNumber: 1, ContentsType: Main, StageNumber: 1, IsSpecial: true },
        { PlanetId: "p1", PlanetNumber: 1, ContentsType: Main, StageNumber: 2, IsSpecial: true },
        { PlanetId: "p2", PlanetNumber: 2, ContentsType: Main, StageNumber: 1 },
        { PlanetId: "p2", PlanetNumber: 2, ContentsType: Main, StageNumber: 2 },
        { PlanetId: "p3", PlanetNumber: 3, ContentsType: Main, StageNumber: 1 },
        { PlanetId: "p3", PlanetNumber: 3, ContentsType: Main, StageNumber: 2 },
        { PlanetId: "p3", PlanetNumber: 3, ContentsType: Main, StageNumber: 1, IsSpecial: true },
        { PlanetId: "sub", PlanetNumber: 1, ContentsType: Sub, StageNumber: 1 },
        { PlanetId: "sub", PlanetNumber: 1, ContentsType: Sub, StageNumber: 2 },
        { PlanetId: "ghost", PlanetNumber: 5, ContentsType: Main, StageNumber: 1 },
        { PlanetId: "ghost", PlanetNumber: 5, ContentsType: Main, StageNumber: 2 }
    ]
})";

// "p1 m2" for main stage 2 of p1, "p1 s1" for special stage 1, "none" for the empty view.
std::string Describe(const MasterStage& stage) {
    // The buffer is tested first because an empty view still answers its accessors with defaults
    // and would otherwise print as "? m0".
    if (!stage.ByteBuffer()) return "none";
    return stage.PlanetId().value_or("?") + (stage.IsSpecial() ? " s" : " m") +
           std::to_string(stage.StageNumber());
}

// Any kind other than 's' asks for a stage without the special flag, so 'm' with p1 and 4 would
// give the Expedition stage. A failed lookup turns into the empty view, which has no buffer.
MasterStage Stage(const std::string& planet, char kind, int number) {
    return MasterData::FindStage(planet, number, kind == 's').value_or(MasterStage{});
}

class MasterStageRulesTest : public MasterRulesTest {
protected:
    void SetUp() override {
        // Base set-up first, then the load, so that the chain is the last thing put in place
        // before a test body runs.
        MasterRulesTest::SetUp();
        MasterFixture::Load(kChain);
    }
};

// The order is main stages by number, then special stages by number, then main stage 1 of the
// planet that Next names. Being hidden does not take a planet out of the walk: p2 m2 leads to p3
// m1 although p3 has IsHidden set.
TEST_F(MasterStageRulesTest, NextAndPreviousStageWalkMainThenSpecialStagesAcrossThePlanets) {
    struct Case {
        const char* planet;
        char kind;
        int number;
        const char* next;
        const char* previous;
    };
    // Links are checked from both ends: p1 s2 names p2 m1 as its next stage, and p2 m1 names p1 s2
    // as its previous one. A change to kChain at such a border therefore touches two rows here.
    const Case cases[] = {
        {"p1", 'm', 1, "p1 m2", "none"}, // planet number 1 has nothing before it
        {"p1", 'm', 2, "p1 m3", "p1 m1"},
        {"p1", 'm', 3, "p1 s1", "p1 m2"}, // the Expedition stage 4 is no neighbour
        {"p1", 's', 1, "p1 s2", "p1 m3"}, // back from special 1: the highest main stage
        {"p1", 's', 2, "p2 m1", "p1 s1"},
        {"p2", 'm', 1, "p2 m2", "p1 s2"}, // back across planets: the last special stage
        {"p2", 'm', 2, "p3 m1", "p2 m1"}, // no special stages: on to the next planet
        {"p3", 'm', 1, "p3 m2", "p2 m2"}, // back to a planet without specials: its last main stage
        {"p3", 's', 1, "none", "p3 m2"},  // the end of the chain
        {"sub", 'm', 2, "none", "sub m1"},
        {"ghost", 'm', 2, "none", "none"}, // without a planet record, even with a stage 1 there
    };
    for (const Case& c : cases) {
        const MasterStage stage = Stage(c.planet, c.kind, c.number);
        // A key that finds no row must stop the test here. The empty view has "none" on both
        // sides, so the ghost row would otherwise pass without any stage having been found.
        ASSERT_NE(stage.ByteBuffer(), nullptr) << c.planet << c.kind << c.number;
        EXPECT_EQ(Describe(MasterData::NextStage(stage)), c.next) << Describe(stage);
        EXPECT_EQ(Describe(MasterData::PreviousStage(stage)), c.previous) << Describe(stage);
    }
    // Stepping from the empty view gives the empty view again, so a walk that has run off either
    // end stays there.
    EXPECT_EQ(Describe(MasterData::NextStage(MasterStage{})), "none");
    EXPECT_EQ(Describe(MasterData::PreviousStage(MasterStage{})), "none");
}

// The key is the exact planet id, the number and the special flag; the contents type is not part
// of it. So number 4 finds the Expedition stage, "P1" fails on its letter case, and a null id
// matches no row.
TEST_F(MasterStageRulesTest, FindersMatchAllThreeKeysOfAnyContentsType) {
    EXPECT_EQ(MasterData::FindStage("p1", 4, false)->ContentsType(), MasterPlayContentsType::Expedition);
    EXPECT_EQ(MasterData::FindStage("p1", 4, true), std::nullopt);
    EXPECT_EQ(MasterData::FindStage("P1", 1, false), std::nullopt);
    EXPECT_EQ(MasterData::FindStage(std::nullopt, 1, false), std::nullopt);

    // This finder does filter by contents type: Expedition stage 4 stands between main stages 2
    // and 3 in the table and is left out. The text also pins the order, main stages before special
    // ones.
    const auto mainOrSub = MasterData::FindAllMainOrSubStage("p1");
    ASSERT_TRUE(mainOrSub.has_value());
    std::string order;
    for (const MasterStage& stage : *mainOrSub)
        order += Describe(stage) + ",";
    EXPECT_EQ(order, "p1 m1,p1 m2,p1 m3,p1 s1,p1 s2,");
}

// Two separate lookups of p1 m1 must match, while a difference in the special flag alone, or in
// the planet alone, is enough to tell two stages apart.
TEST_F(MasterStageRulesTest, SameStagesAgreeInEveryKeyAndAreRecords) {
    const MasterStage first = Stage("p1", 'm', 1);
    EXPECT_TRUE(MasterData::IsSame(first, Stage("p1", 'm', 1)));
    EXPECT_FALSE(MasterData::IsSame(first, Stage("p1", 's', 1)));
    EXPECT_FALSE(MasterData::IsSame(first, Stage("p2", 'm', 1)));
    EXPECT_FALSE(MasterData::IsSame(first, MasterStage{}));
    // Two empty views agree in all their default values and still do not count as the same,
    // because neither stands for a record.
    EXPECT_FALSE(MasterData::IsSame(MasterStage{}, MasterStage{}));
}

// IsLastStage asks whether the whole line ends here, the other function whether a higher number
// exists for the same planet and special flag. p3 s1 ends the Main line because lone, although
// numbered 4, is not open. p3 m2 is the highest of its kind, but the line goes on to s1.
TEST_F(MasterStageRulesTest, LastStagesOfThePlanetAndOfTheLine) {
    struct Case {
        const char* planet;
        char kind;
        int number;
        bool lastOfLine;
        bool lastOfPlanetAndType;
    };
    const Case cases[] = {
        {"p1", 's', 2, false, true},  // p1 is not the highest open Main planet
        {"p1", 'm', 3, false, false}, // the Expedition stage 4 counts for the planet's numbers
        {"p3", 's', 1, true, true},    {"p3", 'm', 2, false, true}, // a special stage follows it
        {"sub", 'm', 2, true, true}, // the last main stage of a planet without specials
        {"sub", 'm', 1, false, false}, {"ghost", 'm', 1, true, false}, // no planet record
    };
    // The ghost row shows that the two answers are independent: with no planet record the line
    // counts as ended, while ghost's stage 2 still keeps stage 1 from being the last of its kind.
    for (const Case& c : cases) {
        const MasterStage stage = Stage(c.planet, c.kind, c.number);
        EXPECT_EQ(MasterData::IsLastStage(stage), c.lastOfLine) << Describe(stage);
        EXPECT_EQ(MasterData::IsLastStageOnPlanetAndType(stage), c.lastOfPlanetAndType) << Describe(stage);
    }
    // With no stage at all both answers are true, which agrees with NextStage finding nothing
    // after the empty view.
    EXPECT_TRUE(MasterData::IsLastStage(MasterStage{}));
    EXPECT_TRUE(MasterData::IsLastStageOnPlanetAndType(MasterStage{}));
}

// What counts is the number of easy clears on the planet whose Next names the hidden one. For p3
// that is p2 with two stages, so a count of 1 keeps it locked and 2 opens it.
TEST_F(MasterStageRulesTest, AHiddenPlanetUnlocksOnceThePlanetBeforeIsClearedOnEasy) {
    const MasterPlanet hidden = MasterData::GetPlanet("p3");
    EXPECT_FALSE(MasterData::IsUnlockAble(hidden)) << "no player data: nothing cleared";
    EXPECT_TRUE(MasterData::IsUnlockAble(MasterData::GetPlanet("p1"))) << "not hidden";
    EXPECT_FALSE(MasterData::IsUnlockAble(MasterPlanet{}));

    // The checks above need a state without player data, so the install has to stay below them.
    FakeUserData& player = FakeUserData::Install();
    // The high counts on p3 and lone show that a planet's own clears do not unlock it; p3 stays
    // locked until p2's count is full.
    player.easyClears["p3"] = 99;
    player.easyClears["lone"] = 99;
    player.easyClears["p2"] = 1;
    EXPECT_FALSE(MasterData::IsUnlockAble(hidden)) << "one of p2's two stages";
    // The rules read the count at the time of the call, so changing it through the reference is
    // enough and no second install is needed.
    player.easyClears["p2"] = 2;
    EXPECT_TRUE(MasterData::IsUnlockAble(hidden));
    EXPECT_FALSE(MasterData::IsUnlockAble(MasterData::GetPlanet("lone"))) << "no planet leads to it";
}

TEST_F(MasterRulesTest, EndlessPlayNeedsAnOpenMainPlanetAndATimedStage) {
    MasterFixture::Load(R"({
        Planet: [{ Id: "main", ContentsType: Main, IsOpen: true }, { Id: "closed", ContentsType: Main },
                 { Id: "sub", ContentsType: Sub, IsOpen: true },
                 { Id: "exp", ContentsType: Expedition, IsOpen: true },
                 { Id: "op", ContentsType: Operation, IsOpen: true }],
        Stage: [{ StageType: Protection }, { StageType: Protection, IsTutorial: true },
                { StageType: Extermination }, { StageType: Spaceship }, { StageType: SpaceBoss },
                { StageType: LandmarkBoss }]
    })");
    // One digit is added per row in table order, so the position of a digit names the row that
    // gave it.
    std::string planets;
    for (const MasterPlanet& planet : *MasterData::PlanetList())
        planets += MasterData::CanPlayEndlessMode(planet) ? "1" : "0";
    // The closed planet has the right type but is not open; the last three are open but have the
    // wrong type. Only the first row meets both conditions.
    EXPECT_EQ(planets, "10000");
    std::string stages;
    for (const MasterStage& stage : *MasterData::StageList())
        stages += MasterData::CanPlayEndlessMode(stage) ? "1" : "0";
    // Protection and LandmarkBoss pass. The second Protection row fails for being a tutorial, and
    // the three types between are the ones that IsNoTimelineStage accepts.
    EXPECT_EQ(stages, "100001");
    EXPECT_FALSE(MasterData::CanPlayEndlessMode(MasterPlanet{}));
    EXPECT_FALSE(MasterData::CanPlayEndlessMode(MasterStage{}));
}

TEST_F(MasterRulesTest, ExpeditionGamesByIndexAndArea) {
    MasterFixture::Load(R"({ Expedition: [
        { Area: 1, Level: 1, Planet1: "a", Planet2: "b", Planet3: "c", Lv1: 11, Lv2: 12, Lv3: 13 },
        { Area: 2, Level: 1, Planet3: "first of 2" }, { Area: 2, Level: 2, Planet3: "second of 2" }] })");
    const MasterExpedition expedition = (*MasterData::ExpeditionList())[0];
    const std::optional<std::string> planets[] = {std::nullopt, "a", "b", "c", std::nullopt};
    const int difficulties[] = {0, 11, 12, 13, 0};
    // The index runs one step beyond each end of the valid range 0 to 2, and the expected arrays
    // are shifted by one to hold those ends. Index 0 means Planet1 and Lv1, so index 2 gives "c"
    // and 13, while -1 and 3 give a null id and difficulty 0.
    for (int index = -1; index <= 3; ++index) {
        EXPECT_EQ(MasterData::GetPlanetId(expedition, index), planets[index + 1]) << index;
        EXPECT_EQ(MasterData::GetDifficulty(expedition, index), difficulties[index + 1]) << index;
    }
    // The planet of an area is read from Planet3. Two rows share area 2 and the first one answers;
    // an area without a row gives null.
    EXPECT_EQ(MasterData::GetExpeditionAreaPlanet(2), "first of 2");
    EXPECT_EQ(MasterData::GetExpeditionAreaPlanet(3), std::nullopt);
}

TEST_F(MasterRulesTest, OperationPlaysPerDayFollowTheBuildsStore) {
    MasterFixture::Load(R"({ ContentsSetting: { OperationCountPerDay: 3, OperationCountPerDayPc: 5 } })");
    EXPECT_EQ(GlobalPlatformManager::Instance().store, StoreType::None) << "the desktop build by default";
    const std::pair<StoreType, int> stores[] = {{StoreType::None, 5},
                                                {StoreType::GooglePlayStore, 3},
                                                {StoreType::PortalStore, 3},
                                                {StoreType::AppleAppStore, 3},
                                                {StoreType::Steam, 5}};
    // The two settings hold different numbers, so the result shows which one was read: 3 for the
    // three phone stores, 5 for None and Steam. Monetization follows the same split and is on just
    // where the count is 3.
    for (const auto& [store, plays] : stores) {
        GlobalPlatformManager::Instance().store = store;
        EXPECT_EQ(MasterData::GetOperationPlayCountPerDay(), plays) << static_cast<int>(store);
        EXPECT_EQ(ServiceTypeCheck::Check(ServiceType::Monetization), plays == 3);
    }
}

TEST(MasterKindsTest, KindsAndModeConversions) {
    std::string boss, landmark, noTimeline, hidden;
    // The loop ends at SpaceBoss, so a stage type with a higher number is not covered until this
    // bound is raised. Names are collected in numeric order, which sets their order in the
    // expected texts.
    for (int value = 0; value <= static_cast<int>(MasterStageType::SpaceBoss); ++value) {
        const auto type = static_cast<MasterStageType>(value);
        const std::string name = MasterSchema::EnumNameMasterStageType(type);
        if (MasterData::IsBossStage(type)) boss += name + " ";
        if (MasterData::IsLandmarkStage(type)) landmark += name + " ";
        if (MasterData::IsNoTimelineStage(type)) noTimeline += name + " ";
        if (MasterData::IsHiddenStage(type)) hidden += name + " ";
    }
    EXPECT_EQ(boss, "Boss LandmarkBoss SpaceBoss ");
    EXPECT_EQ(landmark, "Landmark LandmarkBoss ");
    EXPECT_EQ(noTimeline, "Extermination Spaceship SpaceBoss ");
    EXPECT_EQ(hidden, "Spaceship SpaceBoss ");
    EXPECT_FALSE(MasterData::IsNormal(MasterUnitType::Boss));
    EXPECT_TRUE(MasterData::IsNormal(MasterUnitType::Large));
    EXPECT_FALSE(MasterData::IsSmallOrHerd(MasterUnitType::Large));
    EXPECT_TRUE(MasterData::IsPhaseMode(MasterGameModeType::StrongholdDefense));
    EXPECT_FALSE(MasterData::IsPhaseMode(MasterGameModeType::DeepExpedition));
    EXPECT_FALSE(MasterData::IsMainOrSub(MasterPlayContentsType::Expedition));

    // Operation types 1 to 3 and game modes 5 to 7 differ by a fixed 4: type 2 becomes mode 6, and
    // mode 6 becomes type 2 again. Renumbering either enum breaks this relation.
    for (int operation = 1; operation <= 3; ++operation) {
        const auto mode = MasterData::ToGameModeType(static_cast<MasterOperationContentsType>(operation));
        EXPECT_EQ(static_cast<int>(mode), operation + 4);
        EXPECT_EQ(static_cast<int>(MasterData::ToOperationContentsType(mode)), operation);
    }
    // Values without a partner give None in both directions; Endless is a game mode, but no
    // operation belongs to it.
    EXPECT_EQ(MasterData::ToGameModeType(MasterOperationContentsType::None), MasterGameModeType::None);
    EXPECT_EQ(MasterData::ToOperationContentsType(MasterGameModeType::Endless),
              MasterOperationContentsType::None);
}

} // namespace

// Both answers come from the one mobileDevice flag and are read at each call, so they stay
// opposite and follow the flag as soon as it changes.
TEST(ServiceTypeCheckTest, TheDesktopBuildIsStandaloneAndAPhoneIsMobile) {
    for (const bool phone : {false, true}) {
        GlobalPlatformManager::Instance().mobileDevice = phone;
        EXPECT_EQ(ServiceTypeCheck::Check(ServiceType::Mobile), phone);
        EXPECT_EQ(ServiceTypeCheck::Check(ServiceType::Standalone), !phone);
    }
    // The instance outlives this test, and no fixture resets the flag here, so it is put back by
    // hand for the tests that run later.
    GlobalPlatformManager::Instance().mobileDevice = false;
}
