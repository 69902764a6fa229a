/*
 * Pins how GameSkillCaster picks its next animator state, counts down to a cast, starts and ends
 * it, and reads its parameters. The tests build casters on live entities through CasterUnit, then
 * either call Cast and Process directly for exact delays or let Run and Step drive whole frames
 * when the order between components matters. A cast stays open until OnFinishCast, Stop or its
 * clip ends it, so one cast must be closed before the next is asked for. Replacing bagDraw takes
 * chance out of the shuffle.
 */
#include "battle/casters/CasterFixture.h"

#include <set>

#include <gmock/gmock.h>

#include "battle/manager/IGameTester.h"
#include "platform/device/Log.h"
#include "platform/animation/AnimationEvents.h"

using ::testing::ElementsAre;

namespace {

// A caster that refuses the states listed in `refused`, counts OnReady and logs its steps.
class ProbeCaster final : public GameSkillCaster {
public:
    std::set<std::string> refused;
    int readies = 0;
    std::vector<std::string>* log = nullptr;
    std::string name;

    // The registration sits in a function-local static, so it runs once, at the first
    // construction, however many probes follow. The comma expression drops Register's result and
    // yields true, giving the static a value to hold.
    ProbeCaster() {
        static const bool registered =
            (platform::AnimationEvents::Register<ProbeCaster, GameSkillCaster>().Method("Note", &ProbeCaster::Note), true);
        (void)registered;
    }
    using GameSkillCaster::Cast;
    // A refused state never reaches the base's own version of this overload. The using-declaration
    // is needed because this override would otherwise hide the Cast that takes no arguments, and
    // that one ends up here through the virtual call.
    bool Cast(const std::string& state, std::function<void()> onFinish) override {
        if (refused.contains(state)) return false;
        return GameSkillCaster::Cast(state, std::move(onFinish));
    }
    void OnReady() override { ++readies; }
    // In the frame in which a probe starts a cast it gets no step, which the frame-order test
    // relies on.
    void OnProcess(float) override {
        if (log != nullptr) log->push_back(name + " step");
    }
    void Note() {
        if (log != nullptr) log->push_back(name + " draw");
    }
};

class BattleTester final : public IGameTester {};

// JsonFields ties each JSON key to a member. A key absent from the text leaves its member zero or
// empty.
struct ParamsRecord {
    int count;
    float range;
    std::string id;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("count", &ParamsRecord::count),
                               platform::JsonField("range", &ParamsRecord::range), platform::JsonField("id", &ParamsRecord::id));
    }
};
class ParamsCaster final : public GameParamCaster<ParamsRecord> {
protected:
    // This name opens the decode warning, as in "[ParamsCaster] mo_caster".
    const char* ClassName() const override { return "ParamsCaster"; }
};

} // namespace

class GameSkillCasterTest : public CasterTest {
protected:
    // Casts until n states were cast, finishing each one at once.
    static std::vector<std::string> CastSequence(GameSkillCaster& caster, int n) {
        std::vector<std::string> cast;
        // A refused attempt still uses up one of the n rounds, so the result can be shorter than n
        // and a blocked bag cannot loop forever.
        for (int i = 0; i < n; ++i) {
            caster.Cast();
            if (!caster.IsCasting()) continue;
            cast.push_back(*caster.lastState);
            caster.OnFinishCast();
        }
        return cast;
    }
};

TEST_F(GameSkillCasterTest, AMissingStateIsLeftOutWithOneWarning) {
    platform::LogCapture capture;
    ProbeCaster* caster = CasterUnit<ProbeCaster>({0.0f, 0.0f}, {"a", "missing", "b"});
    EXPECT_THAT(caster->validStates, ElementsAre("a", "b"));
    EXPECT_EQ(capture.Count(platform::LogLevel::Warning), 1);
    EXPECT_TRUE(capture.Contains("has no state(missing)."));
    EXPECT_FALSE(caster->animator.Get()->Enabled()) << "disabled until a cast runs";
}

TEST_F(GameSkillCasterTest, TheBagCastsEveryStateOncePerPass) {
    GameSkillCaster* two = CasterUnit({0.0f, 0.0f}, {"a", "b"});
    // Twelve casts are six passes over two states. No equal neighbours means strict alternation,
    // also across the seam between passes: after a, b the next pass may not open with b.
    const std::vector<std::string> cast = CastSequence(*two, 12);
    for (size_t i = 1; i < cast.size(); ++i) EXPECT_NE(cast[i], cast[i - 1]) << "cast " << i;

    GameSkillCaster* one = CasterUnit({1.0f, 0.0f}, {"a"});
    int draws = 0;
    one->bagDraw = [&draws](int n) { return ++draws, n - 1; };
    EXPECT_THAT(CastSequence(*one, 3), ElementsAre("a", "a", "a"));
    EXPECT_EQ(draws, 0) << "one state is never shuffled";
}

TEST_F(GameSkillCasterTest, AShuffleThatKeepsTheLastStateFirstGivesUpAfter33) {
    GameSkillCaster* caster = CasterUnit({0.0f, 0.0f}, {"a", "b"});
    int draws = 0;
    caster->bagDraw = [&draws](int n) { return ++draws, n - 1; }; // leaves the order as it is
    // The bag is [a, b] and the last state is a, so the head would repeat. Each shuffle of two
    // entries takes one draw and gives the same order back, so 33 draws are 33 tries before the
    // repeat is accepted.
    caster->lastState = "a";
    caster->Cast();
    EXPECT_EQ(draws, 33);
    EXPECT_EQ(caster->lastState, "a") << "cast anyway";
}

TEST_F(GameSkillCasterTest, ABagOrderFollowsTheBattleSeedAndTheEntity) {
    const auto order = [this](int seed) {
        GameManager::LastGameSetting.seed = seed;
        GameSkillCaster* caster = CasterUnit({0.0f, 0.0f}, {"a", "b", "c"});
        // The id goes into the bag's seed together with the battle seed, so it must be equal for
        // the casters compared here and must be set before the first Process.
        caster->entity.Get()->EntityId = 500;
        caster->delay = 0.0f;
        caster->Process(0.1f); // gets ready, seeds its bag, casts
        caster->OnFinishCast();
        // Process cast the first state, outside CastSequence, so it is taken from lastState, which
        // outlives OnFinishCast. Five more make six casts, two passes of three.
        std::vector<std::string> cast{*caster->lastState};
        for (const std::string& state : CastSequence(*caster, 5)) cast.push_back(state);
        return cast;
    };
    // The passes are a, c, b and c, a, b: the second does not open with the b that closed the
    // first.
    EXPECT_THAT(order(7), ElementsAre("a", "c", "b", "c", "a", "b"));
    EXPECT_EQ(order(7), order(7));
    EXPECT_NE(order(7), order(8));
}

TEST_F(GameSkillCasterTest, ARefusedHeadIsRetriedEverySecondAndBlocksTheBag) {
    ProbeCaster* caster = CasterUnit<ProbeCaster>({0.0f, 0.0f}, {"a", "b"});
    // Drawing n - 1 keeps the bag as [a, b], so the refused state is known to be at its head.
    caster->bagDraw = [](int n) { return n - 1; };
    caster->refused = {"a"};
    for (int i = 0; i < 3; ++i) {
        caster->Cast();
        EXPECT_FALSE(caster->IsCasting());
        EXPECT_FLOAT_EQ(caster->delay, 1.0f);
        EXPECT_THAT(caster->nextStates, ElementsAre("a", "b")) << "b waits";
    }
    caster->refused.clear();
    // The old bag is used up in its old order: three refusals neither dropped nor reshuffled
    // anything.
    EXPECT_THAT(CastSequence(*caster, 2), ElementsAre("a", "b"));
}

TEST_F(GameSkillCasterTest, TheScheduler) {
    struct Case {
        const char* name;
        MasterUnitType type;
        MasterDifficultyType difficulty;
        float stageTime;
        float delay;
        float deltaTime;
        bool casts;
        float delayAfter; // when it does not cast
    };
    // Boss skill time 60 s and an acceleration of 0.1 a second; Easy divides a boss's time by 1.5.
    const Case cases[] = {
        {"a monster counts down", MasterUnitType::Small, MasterDifficultyType::Normal, 0.0f, 2.0f, 0.5f, false, 1.5f},
        {"a monster casts at 0", MasterUnitType::Small, MasterDifficultyType::Normal, 0.0f, 0.5f, 0.5f, true, 0.0f},
        {"a boss waits for the skill time", MasterUnitType::Boss, MasterDifficultyType::Normal, 59.9f, 0.0f, 0.1f, false, -0.1f},
        {"a boss casts at the skill time", MasterUnitType::Boss, MasterDifficultyType::Normal, 60.0f, 0.0f, 0.1f, true, 0.0f},
        {"then twice as fast", MasterUnitType::Boss, MasterDifficultyType::Normal, 70.0f, 2.0f, 0.5f, false, 1.0f},
        {"a boss on Easy", MasterUnitType::Boss, MasterDifficultyType::Easy, 0.0f, 2.0f, 0.75f, false, 1.5f},
        {"a monster on Easy", MasterUnitType::Small, MasterDifficultyType::Easy, 0.0f, 2.0f, 0.75f, false, 1.25f},
    };
    // A boss at 70 s runs at 1 + (70 - 60) * 0.1 = 2, so 0.5 s takes 1.0 off its delay of 2. On
    // Easy a boss counts 0.75 s as 0.75 / 1.5 = 0.5 and keeps 1.5, while a monster loses the full
    // 0.75.
    manager->GameStageSetting_BossSkillTime = 60;
    manager->GameStageSetting_BossSkillDelayAccel = 0.1f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameSkillCaster* caster = CasterUnit({0.0f, 0.0f}, {"a"}, c.type);
        manager->Difficulty = c.difficulty;
        manager->StageTime = c.stageTime;
        caster->delay = c.delay;
        // Both limits are inclusive: a delay of exactly 0 casts, and so does a stage time of
        // exactly 60. Before the skill time a boss's delay still counts down, even below zero, and
        // only the cast is held back.
        EXPECT_EQ(caster->Process(c.deltaTime), c.casts);
        EXPECT_EQ(caster->IsCasting(), c.casts);
        if (!c.casts) {
            EXPECT_NEAR(caster->delay, c.delayAfter, 1e-4f);
        }
        if (c.casts) {
            EXPECT_FLOAT_EQ(caster->delay, 2.0f) << "the next delay is drawn at the cast";
        }
        caster->entity.Get()->Deactivate();
    }
}

TEST_F(GameSkillCasterTest, ABattleTestCastsABossBeforeItsSkillTime) {
    auto* tester = manager->GetGameObject().AddComponent<BattleTester>();
    tester->testMode = IGameTester::TestModeType::BATTLE_TEST;
    GameManagerTestAccess::SetTester(*manager, tester);
    // Not having landed would normally forbid a cast, so this also shows that a battle test lifts
    // that condition.
    manager->IsLand = false;
    manager->GameStageSetting_BossSkillTime = 60;
    GameSkillCaster* caster = CasterUnit({0.0f, 0.0f}, {"a"}, MasterUnitType::Boss);
    caster->delay = 0.1f;
    EXPECT_TRUE(caster->Process(0.1f));
    EXPECT_TRUE(caster->IsCasting());
    GameManagerTestAccess::SetTester(*manager, nullptr);
}

TEST_F(GameSkillCasterTest, WhatStopsTheCountdown) {
    GameSkillCaster* manual = CasterUnit({0.0f, 0.0f}, {"a"});
    manual->disableAutoCast = true;
    manual->delay = 0.0f;
    EXPECT_FALSE(manual->Process(1.0f));
    EXPECT_FALSE(manual->IsCasting()) << "only its own trigger casts";

    GameSkillCaster* stunned = CasterUnit({1.0f, 0.0f}, {"a"});
    GameSkillCaster* free = CasterUnit({2.0f, 0.0f}, {"a"});
    stunned->delay = free->delay = 5.0f;
    // The stun outlasts the 1 s run. Run is needed instead of a direct Process, because it is the
    // entity that skips its caster.
    manager->FindOrAddEffect<StunEffect>(stunned->entity.Get(), "ef_stun", [](StunEffect& e) { e.remainTime = 10.0f; });
    Run(1.0f);
    EXPECT_FLOAT_EQ(stunned->delay, 5.0f) << "a stunned entity does not run its caster";
    EXPECT_NEAR(free->delay, 4.0f, 1e-4f);

    manager->IsLand = false;
    EXPECT_FALSE(free->IsAbleCast()) << "not before landing outside a battle test";
}

TEST_F(GameSkillCasterTest, StopEndsTheCastOnceAndOnReadyRunsOncePerLife) {
    ProbeCaster* caster = CasterUnit<ProbeCaster>({0.0f, 0.0f}, {"a"});
    int finished = 0;
    ASSERT_TRUE(caster->Cast("a", [&finished] { ++finished; }));
    caster->OnStartCast();
    EXPECT_TRUE(caster->animator.Get()->Enabled());
    EXPECT_FALSE(caster->entity.Get()->CanMove());
    caster->Stop();
    // The second Stop finds no open cast, so the callback does not run again.
    caster->Stop();
    EXPECT_EQ(finished, 1);
    EXPECT_FALSE(caster->IsCasting());
    EXPECT_FALSE(caster->animator.Get()->Enabled());
    EXPECT_FLOAT_EQ(caster->delay, 0.0f);

    // Long enough that the short Process calls below start no cast and only readiness is observed.
    caster->delay = 10.0f;
    caster->Process(0.1f);
    caster->Process(0.1f);
    EXPECT_EQ(caster->readies, 1);
    // Invalidate drops the ready state, so the next Process calls OnReady again.
    caster->Invalidate();
    caster->Process(0.1f);
    EXPECT_EQ(caster->readies, 2);
}

TEST_F(GameSkillCasterTest, CastAnimationsPlayAtCurrentOverBaseDelay) {
    // The speed is current / base: 200 / 100 = 2 and 50 / 100 = 0.5. A base of 0 cannot divide, so
    // the speed falls back to 1.
    const struct {
        int base, current;
        float speed;
    } cases[] = {{100, 200, 2.0f}, {100, 50, 0.5f}, {0, 200, 1.0f}};
    for (const auto& c : cases) {
        GameSkillCaster* caster = CasterUnit({0.0f, 0.0f}, {"a"});
        GameEntity& unit = *caster->entity.Get();
        unit.baseProperty.delay = c.base;
        unit.property.delay = c.current;
        caster->delay = 10.0f;
        caster->Process(0.1f);
        EXPECT_FLOAT_EQ(caster->animator.Get()->Speed(), c.speed) << c.base << " / " << c.current;
        unit.Deactivate();
    }
}

TEST_F(GameSkillCasterTest, AClipEndsItsCastAndTheFrameOrderIsPinned) {
    std::vector<std::string> log;
    auto machine = platform::AnimatorControllerLibrary::Parse(ControllerText({{"t", "Note"}}), &error);
    ASSERT_NE(machine, nullptr) << error;
    ProbeCaster* first = CasterUnit<ProbeCaster>({0.0f, 0.0f}, {"t"}, MasterUnitType::Small, machine);
    ProbeCaster* second = CasterUnit<ProbeCaster>({1.0f, 0.0f}, {"t"}, MasterUnitType::Small, machine);
    first->name = "first";
    second->name = "second";
    // A first cast starts the animator (the engine starts a component in the frame after it was first
    // enabled); from then on a cast's time-0 events fire in its own frame.
    first->delay = 0.0f;
    second->delay = 100.0f;
    Run(1.0f);
    ASSERT_FALSE(first->IsCasting());
    // The logs are attached only now, so the warm-up cast leaves no entries.
    first->log = second->log = &log;
    // With frames of 1/8 s the delay falls to 0.075 in frame 1 and below 0 in frame 2, which puts
    // the cast in the middle of the three pinned frames.
    first->delay = 0.2f;
    first->StartRoutine(platform::RoutineOf([&log]() -> platform::Routine {
        for (;;) {
            log.push_back("routine");
            co_await platform::NextFrame{};
        }
    }));
    // Drops whatever the routine logged when it was started, so the list begins with frame 1.
    log.clear();
    for (int frame = 1; frame <= 3; ++frame) {
        log.push_back("frame " + std::to_string(frame));
        Step(1, FRAME);
    }
    // Frame 2: the first caster casts in its behaviour step (no step of its own then), the routine
    // resumes, and the clip's time-0 event fires in the animator's late update of the same frame.
    EXPECT_THAT(log, ElementsAre("frame 1", "first step", "second step", "routine", "frame 2", "second step",
                                 "routine", "first draw", "frame 3", "first step", "second step", "routine"));
    Run(0.5f);
    EXPECT_FALSE(first->IsCasting()) << "the clip called OnFinishCast";
}

TEST_F(GameSkillCasterTest, ParametersDecodeIntoAZeroRecord) {
    const struct {
        const char* text;
        int count;
        float range;
        const char* id;
        bool warns;
    } cases[] = {
        {R"({"count": 3, "range": 1.5, "id": "mo_x"})", 3, 1.5f, "mo_x", false},
        {R"({"count": 3})", 3, 0.0f, "", false},
        {"{}", 0, 0.0f, "", false},
        {"", 0, 0.0f, "", true},
        {"{count: 3", 0, 0.0f, "", true},
        {R"({"count": "3", "range": 2})", 0, 0.0f, "", true},
        {R"({"count": 2.5})", 0, 0.0f, "", true},
    };
    ParamsCaster* caster = CasterUnit<ParamsCaster>({0.0f, 0.0f}, {"a"});
    // The rows share one caster, so a value left over from the row before would show: {} must
    // bring count back from 3 to 0. One field of the wrong type fails the whole text, which is why
    // range stays 0 although its 2 is valid.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        platform::LogCapture capture;
        caster->Configure(c.text);
        EXPECT_EQ(caster->p.count, c.count);
        EXPECT_FLOAT_EQ(caster->p.range, c.range);
        EXPECT_EQ(caster->p.id, c.id);
        EXPECT_EQ(capture.Count(platform::LogLevel::Warning), c.warns ? 1 : 0);
        if (c.warns) {
            EXPECT_TRUE(capture.Contains("[ParamsCaster] mo_caster"));
        }
    }
    caster->testParams = {4, 2.5f, "mo_y"};
    caster->SetTestParam();
    EXPECT_EQ(caster->p.count, 4);
    EXPECT_FLOAT_EQ(caster->p.range, 2.5f);
    EXPECT_EQ(caster->p.id, "mo_y");
}

TEST_F(GameSkillCasterTest, TheHarnessHandles) {
    GameSkillCaster* caster = CasterUnit({0.0f, 0.0f}, {"a"});
    // Equal ends leave 3 as the only possible draw.
    caster->SetDelayRange({3.0f, 3.0f});
    EXPECT_FLOAT_EQ(caster->delay, 3.0f) << "a new delay at once";
    caster->SetStateNames({"b", "c", "nope"});
    EXPECT_THAT(caster->validStates, ElementsAre("b", "c"));
    EXPECT_FALSE(caster->TestParamData().has_value()) << "the base has no test parameters";
    EXPECT_EQ(platform::AnimationEvents::Send(caster->GetGameObject(), "Shake", {0, 2.0f, {}}), 1);
}
