/*
 * Drives the sword, strike and statue attacks of Caster_Guardian and checks where their bullets
 * land, when they appear and what ends the statue phase. Swords and strikes draw their cells from
 * one shared list, targetPoints, so an attack can shorten the list another is still using. The
 * statue phase runs on a repeating tick that looks at the statues collected in OnReady, so statues
 * must be placed before that call. The last test swaps in a recording camera to see the colour
 * filter go on and off.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/GuardianCaster.h"
#include "battle/entities/StatusEffect.h"
#include "platform/animation/AnimationEvents.h"

namespace {

// A stage statue: a signal completes its interaction, as the stage's statues do.
class StatueMagic final : public GameMagic {
public:
    int signals = 0;
    // The base call must stay: it completes the interaction, and the phase lasts as long as a
    // statue remains completed.
    void OnSignal() override {
        ++signals;
        GameMagic::OnSignal();
    }
};

}  // namespace

// The guardian's swords, strike rain and statue phase.
class GuardianCasterTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        for (const char* id : {"bt_bx_guardian_strike", "bt_bx_guardian_statue",
                               "bt_bx_guardian_sword_boom_x", "bt_bx_guardian_sword_boom_y"}) {
            RegisterBullet(id, 0.1f);
        }
        RegisterBullet("bt_bx_guardian_sword", 100.0f);
        GameTemplates::Register(GameTemplates::Kind::Magic, "mg_bx_guardian_statue",
                                [](platform::GameObject& root) { root.AddComponent<StatueMagic>(); });
    }
    Caster_Guardian* Boss(const std::string& params) {
        auto* boss = CasterUnit<Caster_Guardian>({-8, 0}, {"a"}, MasterUnitType::Boss);
        boss->Configure(params);
        return boss;
    }
    StatueMagic* Statue(platform::Vector2 at) {
        auto* statue = manager->CreateMagic<StatueMagic>(GameEntity::TeamType::None, {at.x, at.y, 0},
                                                         "mg_bx_guardian_statue");
        if (statue == nullptr) return nullptr;
        statue->idTag = "mg_bx_guardian_statue";
        // Long enough that the statue does not expire while a test runs, so only the test itself
        // can end its hold on the phase.
        statue->RemainTime = 1000.0f;
        MoveTo(*statue, at);
        return statue;
    }
    // Counts by prefix, so a shorter id would also count longer ones: "bt_bx_guardian_sword" takes
    // in both sword booms.
    size_t Count(const std::string& id) const {
        size_t n = 0;
        for (const Shot& shot : Shots()) n += shot.id.starts_with(id) ? 1u : 0u;
        return n;
    }
};

TEST_F(GuardianCasterTest, AnswersItsThreeAttacks) {
    auto* boss = Boss("{}");
    for (const char* event : {"FireSword", "FireStrike", "Statue"}) {
        EXPECT_TRUE(platform::AnimationEvents::HasReceiver(boss->GetGameObject(), event)) << event;
    }
}

TEST_F(GuardianCasterTest, StrikesFallDueOverTheDurationNeverMoreThanTheCount) {
    // Strike k falls due at k * duration / count. Four over 0.25 s are 1/16 s apart, so a frame of
    // 1/8 s covers k = 0, 1 and 2, its end included, and leaves the last for the next frame. Five
    // over 0.1 s end at 0.08 s and all fit. A duration of 0 makes every strike due at once.
    const struct {
        const char* params;
        size_t firstFrame;
        size_t total;
    } cases[] = {
        {R"({"strikeCount": 0, "strikeDuration": 1})", 0, 0},
        {R"({"strikeCount": 4, "strikeDuration": 0.25})", 3, 4},  // due at 0, 1/16, 1/8, 3/16 s
        {R"({"strikeCount": 5, "strikeDuration": 0.1})", 5, 5},   // all due in the first frame
        {R"({"strikeCount": 3, "strikeDuration": 0})", 3, 3},
    };
    for (const auto& c : cases) {
        auto* boss = Boss(c.params);
        // The snapshot keeps the strikes of earlier rows out of both counts.
        const std::vector<Shot> before = Shots();
        boss->FireStrike();  // in a frame of 1/8 s
        size_t first = 0;
        for (const Shot& shot : NewShots(before))
            first += shot.id.starts_with("bt_bx_guardian_strike") ? 1u : 0u;
        EXPECT_EQ(first, c.firstFrame) << c.params;
        Run(1.0f);
        size_t total = 0;
        for (const Shot& shot : NewShots(before))
            total += shot.id.starts_with("bt_bx_guardian_strike") ? 1u : 0u;
        EXPECT_EQ(total, c.total) << c.params;
        EXPECT_TRUE(boss->targetPoints.empty()) << c.params;
        // The boss leaves before the next row builds its own, so no volley carries over.
        boss->entity.Get()->Deactivate();
        Sweep();
    }
}

TEST_F(GuardianCasterTest, StrikesLandOnDistinctGroundCells) {
    // With no duration the whole volley is fired inside the call, so the shots can be read without
    // running a frame.
    auto* boss = Boss(R"({"strikeCount": 30, "strikeDuration": 0, "strikeAtt": 12})");
    boss->FireStrike();
    std::vector<platform::Vector2> cells;
    for (const Shot& shot : Shots()) {
        if (!shot.id.starts_with("bt_bx_guardian_strike")) continue;
        EXPECT_EQ(shot.att, 12);
        EXPECT_TRUE(
            Stage()->IsGroundTile(IGameStage::GetGridPoint(shot.targetPosition.x, shot.targetPosition.y, 1)));
        // Cells are compared for exact equality, so two strikes on one cell would fail here.
        EXPECT_EQ(std::count(cells.begin(), cells.end(), shot.targetPosition), 0);
        cells.push_back(shot.targetPosition);
    }
    EXPECT_EQ(cells.size(), 30u);
}

TEST_F(GuardianCasterTest, ASwordInAStrikeVolleyShrinksTheSharedListWithoutBreakingIt) {
    attacker->Deactivate();
    Sweep();
    Building(GameEntity::TeamType::Player, {0, 0});
    auto* boss = Boss(R"({"strikeCount": 400, "strikeDuration": 2})");
    boss->FireStrike();
    Step(1, FRAME);
    // The volley lasts 2 s and these six frames fall inside it, so each sword takes cells from
    // targetPoints while strikes are still being drawn from it.
    for (int i = 0; i < 6; ++i) {
        boss->FireSword();
        Step(1, FRAME);
    }
    // Longer than what remains of the 2 s volley, so every strike that can fall has fallen.
    Run(2.5f);
    EXPECT_TRUE(boss->targetPoints.empty());
    // A sword may empty the list under the volley, which then ends; it never reads past the list.
    EXPECT_GT(Count("bt_bx_guardian_strike"), 300u);
    EXPECT_LE(Count("bt_bx_guardian_strike"), 400u);
}

TEST_F(GuardianCasterTest, SwordsFallNearBuildingsAndStunThenBlastTwiceAfterTheDelay) {
    attacker->Deactivate();
    Sweep();
    TestBuilding* near = Building(GameEntity::TeamType::Player, {0, 0});
    auto* boss =
        Boss(R"({"swordAtt": 50, "swordPen": 3, "swordStun": 1.5, "swordBoomAtt": 20, "swordBoomPen": 1})");
    // Set on the caster after Configure. The two frames stepped below take 0.25 s and stay under
    // the delay, so no boom is out yet; the later 1 s run passes it.
    boss->swordBoomDelay = 1.0f;
    // One building: every sword empties its 3 x 3 block and the next draws from the whole block again.
    for (int i = 0; i < 3; ++i) {
        boss->FireSword();
        EXPECT_TRUE(boss->targetPoints.empty());
    }
    Step(2, FRAME);
    ASSERT_FALSE(Shots().empty());
    // The hit is reported by hand, so the stun does not depend on a sword really reaching the
    // building. The cast is needed because a Shot holds its bullet as const.
    boss->OnSwordHit(*const_cast<GameBullet*>(Shots().front().bullet), *near);
    const auto* stun = EffectOf<StunEffect>(*near, "ef_stun");
    ASSERT_NE(stun, nullptr);
    EXPECT_FLOAT_EQ(stun->remainTime, 1.5f);
    EXPECT_EQ(Count("bt_bx_guardian_sword_boom_x"), 0u);
    Run(1.0f);
    // Each of the three swords gives one boom along x and one along y, so both counts are 3.
    EXPECT_EQ(Count("bt_bx_guardian_sword_boom_x"), 3u);
    EXPECT_EQ(Count("bt_bx_guardian_sword_boom_y"), 3u);
    for (const Shot& shot : Shots()) {
        if (shot.id.starts_with("bt_bx_guardian_sword_boom")) {
            EXPECT_EQ(shot.att, 20);
            EXPECT_LE(std::abs(shot.targetPosition.x), 1.5f);
        }
    }
}

TEST_F(GuardianCasterTest, SwordsOfOneCastFallNearDifferentBuildingsUntilTheListRunsOut) {
    attacker->Deactivate();
    Sweep();
    Building(GameEntity::TeamType::Player, {-6, 0});
    Building(GameEntity::TeamType::Player, {6, 0});
    auto* boss = Boss("{}");
    boss->swordX = boss->swordY = 0.0f;
    boss->FireSword();
    const platform::Vector2 first = Shots().back().targetPosition;
    boss->FireSword();
    const platform::Vector2 second = Shots().back().targetPosition;
    // A 3 x 3 block reaches one cell to each side of its building. The nearest cells of the two
    // blocks are x = -5 and x = 5, so swords near different buildings are at least 10 apart.
    EXPECT_GE(std::abs(first.x - second.x), 10.0f);
    EXPECT_TRUE(boss->targetPoints.empty());
}

TEST_F(GuardianCasterTest, NoBuildingDropsTheSwordOnTheGridOrigin) {
    attacker->Deactivate();
    Sweep();
    auto* boss = Boss("{}");
    // With no building the list of cells is empty, and the sword is still fired, at (0, 0),
    // instead of being skipped.
    boss->FireSword();
    ASSERT_EQ(Shots().size(), 1u);
    EXPECT_EQ(Shots()[0].targetPosition, platform::Vector2(0, 0));
}

TEST_F(GuardianCasterTest, TheStatuePhaseHoldsWhileAStatueKeepsItsSignal) {
    attacker->Deactivate();
    Sweep();
    StatueMagic* a = Statue({3, 3});
    StatueMagic* b = Statue({3, -3});
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    auto* boss = Boss("{}");
    PlainUnit* ally = Unit(GameEntity::TeamType::Monster, {0, 2});
    // Collects the statues already on the stage, which is why both were created first.
    boss->OnReady();
    ASSERT_EQ(boss->statues.size(), 2u);
    boss->Statue();
    EXPECT_EQ(a->signals, 1);
    EXPECT_EQ(Count("bt_bx_guardian_statue"), 2u);
    EXPECT_TRUE(boss->isStatueOn);
    EXPECT_TRUE(boss->IsColorFilterOn());
    Run(0.5f);
    ASSERT_NE(EffectOf<ImmortalEffect>(*ally, "ef_invincibility"), nullptr);
    EXPECT_NE(EffectOf<ImmortalEffect>(*target, "ef_invincibility"), nullptr);

    // A second call replaces the tick and signals again.
    boss->Statue();
    EXPECT_EQ(a->signals, 2);
    // Clearing the flag stands for a statue losing its signal. The phase ends only when none is
    // left completed, so b alone keeps it running.
    a->IsInteractionCompleted = false;
    Run(0.25f);
    EXPECT_TRUE(boss->isStatueOn) << "one statue still holds";
    b->IsInteractionCompleted = false;
    Run(0.25f);
    EXPECT_FALSE(boss->isStatueOn);
    EXPECT_FALSE(boss->IsColorFilterOn());
    Run(2.0f);
    // The older units may still carry the effect from earlier ticks. A unit created after the end
    // can get it only from a tick that is still running.
    PlainUnit* later = Unit(GameEntity::TeamType::Monster, {0, -2});
    Run(1.0f);
    EXPECT_EQ(EffectOf<ImmortalEffect>(*later, "ef_invincibility"), nullptr) << "the tick is gone";
}

TEST_F(GuardianCasterTest, NoStatueEndsThePhaseInTheNextFrame) {
    auto* boss = Boss("{}");
    boss->OnReady();
    boss->Statue();
    // Even with no statue the call itself switches the phase on. The check for a holding statue
    // comes with the next frame, so the flag is true here and false one step later.
    EXPECT_TRUE(boss->isStatueOn);
    Step(1, FRAME);
    EXPECT_FALSE(boss->isStatueOn);
}

TEST_F(GuardianCasterTest, TheBossLeavingMidPhaseEndsIt) {
    attacker->Deactivate();
    Sweep();
    Statue({3, 3});
    auto* boss = Boss("{}");
    boss->OnReady();
    boss->Statue();
    Run(0.5f);
    // The statue still holds its signal at this point, so it is the boss leaving that ends the
    // phase, and it does so at once, before Sweep.
    boss->entity.Get()->Deactivate();
    EXPECT_FALSE(boss->isStatueOn);
    EXPECT_FALSE(boss->IsColorFilterOn());
    Sweep();
    PlainUnit* later = Unit(GameEntity::TeamType::Monster, {0, -2});
    Run(1.0f);
    EXPECT_EQ(EffectOf<ImmortalEffect>(*later, "ef_invincibility"), nullptr);
}

namespace {

// The statue phase shows the boss's colour record on the battle camera and takes it off when it ends.
class FilterCamera final : public IGameCamera {
public:
    std::vector<std::pair<std::string, bool>> records;

    platform::Camera* BattleCamera() const override { return nullptr; }
    platform::Camera* UiCamera() const override { return nullptr; }
    void CloseAnimation() override {}
    using IGameCamera::SetFilter;
    // Keeps the filter text with its on or off flag in call order, so a test can check the whole
    // sequence.
    void SetFilter(const FilterData& data, bool enable) override { records.emplace_back(data.data, enable); }
};

}  // namespace

TEST_F(GuardianCasterTest, TheStatuePhaseSwitchesTheColourRecordOnTheCamera) {
    auto* camera = platform::GameObject::Create("GameCamera")->AddComponent<FilterCamera>();
    // Replaces the camera only; the effector is handed back unchanged because SetSystems takes
    // both.
    GameManagerTestAccess::SetSystems(*manager, camera, manager->Effector());
    auto* boss = Boss("{}");
    boss->colorFilter = {IGameCamera::FilterType::Color, R"({"red": 0.5})", OrvAsset::FromToCurve::Default()};
    boss->OnReady();
    boss->Statue();
    // No statue was placed, so the phase ends in this one frame. The records must then be exactly
    // one switch on and one switch off with the same text.
    Step(1, FRAME);
    const std::vector<std::pair<std::string, bool>> expected = {{R"({"red": 0.5})", true}, {R"({"red": 0.5})", false}};
    EXPECT_EQ(camera->records, expected);
}
