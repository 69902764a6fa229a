/*
 * Tests how the battle effector shows marks, markers, indicators and effects, and when it pays out
 * the resources its marks stand for. A shared fixture registers templates, builds a disabled
 * manager that serves as plain state, and runs the effector's load routine; derived fixtures add
 * templates or prefabs and then run that routine again. Two clocks matter: Process(dt) advances
 * battle time, on which credits wait, while Step() advances frames, on which routines run and
 * marks expire. Tests read results back through the effector's accessors, through its child
 * objects, or through the credits recorded by the fixture's callback.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameMonsterPortal.h"
#include "battle/stage/GamePathLine.h"
#include "platform/pathfinding/Path.h"
#include "battle/stage/StageFixture.h"
#include "foundation/FakeShell.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/render/Material.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

using Kind = GameTemplates::Kind;

// Registers a template whose effect runs for one second. That length is what lets a test step past
// it and find the effect no longer in use, so a longer duration here would need longer waits in
// the tests.
void RegisterParticle(const std::string& id) {
    GameTemplates::Register(Kind::GameSystem, id, [](platform::GameObject& root) {
        auto* particle = root.AddComponent<OrvAsset::PoolableParticle>();
        auto* system = root.AddComponent<platform::ParticleSystem>();
        system->SetDuration(1.0f);
        particle->SetParticleSystem(system);
    });
}

// Base fixture for every test here. Templates live in static registries, so whatever a test
// registers has to be cleared again in TearDown or it would still be there for the next test, some
// of which rely on a template being absent.
class GameEffectorTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        shell = std::make_unique<testsupport::FakeShell>();
        // The six mark templates have to exist before the load routine runs further down. A test
        // that needs more templates or prefabs loaded adds them later and starts LoadRoutine a
        // second time.
        for (std::string_view id : {GameEffector::RESOURCE_MARK_1, GameEffector::RESOURCE_MARK_2, GameEffector::RESOURCE_MARK_5,
                                    GameEffector::RESOURCE_MARK_10, GameEffector::GOLD_MARK_SMALL, GameEffector::GOLD_MARK_LARGE}) {
            RegisterParticle(std::string(id));
        }
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false); // only its state is read here
        // The three amounts differ so that a test can tell which one was used: 3 gives three marks
        // of 1, 12 gives two marks of 5, and 25 gives five marks of 5.
        manager->GameSetting_HerdMonsterKillResource = 3;
        manager->GameSetting_SmallMonsterKillResource = 12;
        manager->GameSetting_LargeMonsterKillResource = 25;
        effector = platform::GameObject::Create("GameEffector")->AddComponent<GameEffector>();
        effector->Initialize(*manager);
        effector->StartRoutine(effector->LoadRoutine());
        // One step lets the started routine go on past its first part before a test body begins.
        Step();
    }
    // Static state goes first, then the shell, and the base fixture last, the reverse of the order
    // in SetUp.
    void TearDown() override {
        GameManager::ResetForTests();
        GameTemplates::Clear();
        shell.reset();
        StageTest::TearDown();
    }

    // Plays the marks and records every credit as it arrives.
    void Kill(MasterUnitType type, bool isFusion, bool isDouble) {
        // The callback runs once per mark, not once per kill, so a herd kill adds three entries.
        // It captures the fixture and may run much later, from Process or OnGamePreFinished, so a
        // test that reuses the list must clear it itself.
        effector->PlayResourceMark(type, isFusion, isDouble, {1, 2, 0}, [this](int amount) { credits.push_back(amount); });
    }
    // Counts only the effects in use. Finished ones may still be visited by ForEachEffect, and
    // they add 0.
    int Playing(std::string_view id) {
        int count = 0;
        effector->ForEachEffect(std::string(id), [&count](OrvAsset::PoolableParticle& p) { count += p.IsUsing() ? 1 : 0; });
        return count;
    }

    std::unique_ptr<testsupport::FakeShell> shell;
    GameManager* manager = nullptr;
    GameEffector* effector = nullptr;
    // Amounts in the order they were paid, which lets tests compare sequence as well as sum.
    std::vector<int> credits;
};

// Doubling raises the value of each mark and leaves the number of marks alone: 25 gives five marks
// of 5, and doubled it gives five marks of 10. A fusion is paid one size up, so a small one uses
// 25 and a herd one uses 12. The remainder is lost, as 12 / 5 = 2 marks pays 10.
TEST_F(GameEffectorTest, ResourceMarksByKindAndTheirDelayedCredits) {
    struct Case {
        const char* name;
        MasterUnitType type;
        bool isFusion, isDouble;
        std::vector<int> credits;
        std::string_view marks;
    };
    const std::vector<Case> cases = {
        {"herd 3, doubled: three marks of 2", MasterUnitType::Herd, false, true, {2, 2, 2}, GameEffector::RESOURCE_MARK_2},
        {"herd 3: three marks of 1", MasterUnitType::Herd, false, false, {1, 1, 1}, GameEffector::RESOURCE_MARK_1},
        {"small 12: two marks of 5, the remainder dropped", MasterUnitType::Small, false, false, {5, 5}, GameEffector::RESOURCE_MARK_5},
        {"large 25, doubled", MasterUnitType::Large, false, true, {10, 10, 10, 10, 10}, GameEffector::RESOURCE_MARK_10},
        {"a fusion of small monsters is paid from the large amount", MasterUnitType::Small, true, false, {5, 5, 5, 5, 5},
         GameEffector::RESOURCE_MARK_5},
        {"a fusion of herd monsters from the small amount", MasterUnitType::Herd, true, false, {5, 5}, GameEffector::RESOURCE_MARK_5},
        {"a boss gives none", MasterUnitType::Boss, false, false, {}, GameEffector::RESOURCE_MARK_5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        credits.clear();
        // The counter is a running total over all cases, so each case compares the difference. It
        // rises as soon as the marks are played, before any credit is paid.
        const int dropped = effector->DroppedResourced();
        Kill(c.type, c.isFusion, c.isDouble);
        int sum = 0;
        for (int v : c.credits) sum += v;
        EXPECT_EQ(effector->DroppedResourced() - dropped, sum);
        EXPECT_EQ(Playing(c.marks), static_cast<int>(c.credits.size()));
        // The wait is 3.15 s, so 3.1 s must pay nothing and 3.1 + 0.06 = 3.16 s must pay every
        // mark of the kill. The two calls bracket the delay closely from both sides.
        effector->Process(3.1f);
        EXPECT_TRUE(credits.empty()) << "paid before its time";
        effector->Process(0.06f);
        EXPECT_EQ(credits, c.credits);
        EXPECT_EQ(effector->PendingCredits(), 0u);
        // Without this wait the next case would count leftovers. The two fusion cases share one
        // mark template, so the second would find 5 + 2 = 7 playing instead of 2.
        Step(120); // the marks hide after their second
    }
}

// The first kill is made at 0 s and falls due at 3.15 s; the second is made at 2.0 s and falls due
// at 5.15 s. After 2.0 + 1.2 = 3.2 s only the first has been paid.
TEST_F(GameEffectorTest, TheQueueIsPaidInOrderNotWhilePausedAndAllAtOnceAtTheEnd) {
    Kill(MasterUnitType::Small, false, false);
    effector->Process(2.0f);
    Kill(MasterUnitType::Herd, false, true);
    effector->Process(1.2f);
    EXPECT_EQ(credits, (std::vector<int>{5, 5}));
    for (int i = 0; i < 10; ++i) effector->Process(0.0f); // paused: battle time stands
    EXPECT_EQ(credits.size(), 2u);
    // The end of the game pays what still waits without regard to its due time, even on a loss, so
    // the three herd credits arrive at about 3.2 s instead of 5.15 s.
    effector->OnGamePreFinished(GameResultType::Failed);
    EXPECT_EQ(credits, (std::vector<int>{5, 5, 2, 2, 2}));
    EXPECT_EQ(effector->PendingCredits(), 0u);
    EXPECT_EQ(Playing(GameEffector::RESOURCE_MARK_5), 0);

    // More than the sixteen records the pool starts with; clean-up pays none of them.
    for (int i = 0; i < 6; ++i) Kill(MasterUnitType::Herd, false, false);
    // Six herd kills of three marks each make 18 pending records, two more than the starting pool,
    // so the pool has to grow without losing any.
    EXPECT_EQ(effector->PendingCredits(), 18u);
    credits.clear();
    // CleanUp differs from OnGamePreFinished here: it drops the pending credits instead of paying
    // them, and it also stops the marks.
    effector->CleanUp();
    EXPECT_TRUE(credits.empty());
    EXPECT_EQ(Playing(GameEffector::RESOURCE_MARK_1), 0);
}

// Checks the bookkeeping of a queue that is consumed at the front while it grows at the back.
// Every third kill is doubled, so the expected values vary (1, 2, 1, ...) and a skipped, repeated
// or misplaced record shows up as a mismatch.
TEST_F(GameEffectorTest, AQueueThatNeverEmptiesPaysEveryMarkOnceAndInOrder) {
    // A kill a second against marks that wait 3.15 s: the last three kills always wait, so the queue is
    // never empty while its paid front is dropped and new marks join behind.
    std::vector<int> played;
    for (int i = 0; i < 12; ++i) {
        const bool doubled = i % 3 == 1;
        Kill(MasterUnitType::Herd, false, doubled);
        played.insert(played.end(), 3, doubled ? 2 : 1);
        effector->Process(1.0f);
        // After round i the battle time is i + 1, and kill k is due at k + 3.15, so kills up to i
        // - 3 are paid. At i = 3 the time is 4 and kill 0 was due at 3.15: 3 credits are paid and
        // 12 - 3 = 9 wait. The max keeps the first rounds at zero.
        const std::size_t paid = 3 * static_cast<std::size_t>(std::max(0, i - 2));
        // Taken anew in each round, because the insert above may reallocate the vector and
        // invalidate earlier iterators.
        const auto paidEnd = played.begin() + static_cast<std::ptrdiff_t>(paid);
        ASSERT_EQ(credits, std::vector<int>(played.begin(), paidEnd)) << i;
        ASSERT_EQ(effector->PendingCredits(), played.size() - paid) << i;
    }
    effector->OnGamePreFinished(GameResultType::Failed);
    EXPECT_EQ(credits, played);
    EXPECT_EQ(effector->PendingCredits(), 0u);
}

// Time over lights the portals, and a lost game leaves them open. The same portals are then
// finished again with a win, which shows that the result alone decides the closing.
TEST_F(GameEffectorTest, PortalsLightAtTimeOverAndCloseOnlyOnAWin) {
    GameTemplates::Register(Kind::Magic, std::string(GameMonsterPortal::MAGIC_ID), [](platform::GameObject& root) {
        root.AddComponent<GameMonsterPortal>();
        for (const char* name : {"Portal", "FxLight", "FxClose", "ClosingPivot"}) platform::GameObject::Create(name, &root.GetTransform());
    });
    GameMonsterPortal* first = effector->CreateMonsterPortal({3, 4, 7});
    GameMonsterPortal* second = effector->CreateMonsterPortal({-3, 4, 0});
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_EQ(effector->MonsterPortals().size(), 2u);
    EXPECT_EQ(first->Team, GameEntity::TeamType::Monster);
    // The portal was asked for at z = 7 but stands at z = 0: the effector flattens the depth it is
    // given.
    EXPECT_EQ(first->GetTransform().Position().z, 0.0f);
    Step();

    effector->OnStageTimeOver();
    EXPECT_TRUE(first->fxLight->ActiveSelf() && second->fxLight->ActiveSelf());
    effector->OnGamePreFinished(GameResultType::Failed);
    EXPECT_FALSE(first->IsClosed());
    effector->OnGamePreFinished(GameResultType::Succeeded);
    EXPECT_TRUE(first->IsClosed() && second->IsClosed());
    effector->CleanUp();
    // Clean-up only empties the effector's list. The portal objects stay valid, so the effector
    // must not be treated as their owner.
    EXPECT_TRUE(effector->MonsterPortals().empty());
    EXPECT_TRUE(first->IsValid) << "the portals stay with the manager's magics";
}

// 23 splits into 23 / 10 = 2 large marks and 23 % 10 = 3 small ones. Gold marks are display only
// and put nothing in the credit queue.
TEST_F(GameEffectorTest, GoldMarksAreOneLargePerTenAndOneSmallPerRemainingUnit) {
    effector->PlayGoldMark(23, {0, 0, 0});
    EXPECT_EQ(Playing(GameEffector::GOLD_MARK_LARGE), 2);
    EXPECT_EQ(Playing(GameEffector::GOLD_MARK_SMALL), 3);
    EXPECT_EQ(effector->PendingCredits(), 0u);
}

// A failed lookup is cached by id, so registering the template afterwards changes nothing until
// Clear is called for that id.
TEST_F(GameEffectorTest, AMissingTemplateIsRememberedAndPlaysNothing) {
    EXPECT_EQ(effector->PlayParticle("fx_missing", {0, 0, 0}), nullptr);
    RegisterParticle("fx_missing");
    EXPECT_EQ(effector->PlayParticle("fx_missing", {0, 0, 0}), nullptr) << "not looked up again";
    effector->Clear("fx_missing");
    EXPECT_NE(effector->PlayParticle("fx_missing", {0, 0, 0}), nullptr);
}

} // namespace

namespace {

// The kill leaves the drop count at 10 (two marks of 5), so the zero below proves a reset. The
// decoration's template id is "ingame_stage_fx_" followed by the planet id. No Step follows
// StartRoutine, so ReadyRoutine has to do this work within the call that starts it.
TEST_F(GameEffectorTest, ReadyResetsTheDropCountAndPlacesThePlanetsDecorationWhenThereIsOne) {
    Kill(MasterUnitType::Small, false, false);
    manager->PlanetId = "n02";
    effector->StartRoutine(effector->ReadyRoutine());
    EXPECT_EQ(effector->DroppedResourced(), 0);
    EXPECT_EQ(effector->StageFx(), nullptr) << "n02 has no decoration";

    GameTemplates::Register(Kind::GameSystem, "ingame_stage_fx_n01", [](platform::GameObject&) {});
    manager->PlanetId = "n01";
    effector->StartRoutine(effector->ReadyRoutine());
    ASSERT_NE(effector->StageFx(), nullptr);
    // The decoration is a child of the effector, and CleanUp lets go of it.
    EXPECT_EQ(effector->StageFx()->GetTransform().Parent(), &effector->GetTransform());
    effector->CleanUp();
    EXPECT_EQ(effector->StageFx(), nullptr);
}

} // namespace

namespace {

// Adds one mark template used for both the grid mark and the target mark. Other marks, such as the
// focus mark, stay without a template on purpose.
class GameEffectorMarkTest : public GameEffectorTest {
protected:
    void SetUp() override {
        GameEffectorTest::SetUp();
        const OrvAsset::ObjectTemplate<GameMark> mark([](platform::Transform* parent) {
            return platform::GameObject::Create("Mark", parent)->AddComponent<GameMark>();
        });
        effector->gridValidMark = effector->targetMark = mark;
        // The base SetUp ran this routine before the templates were assigned, so it has to run
        // again to pick them up.
        effector->StartRoutine(effector->LoadRoutine());
        Step();
    }
};

// Setting a new grid mark hides the old one instead of moving it. The old mark is still in use
// while it hides, so the second call must hand out a different object.
TEST_F(GameEffectorMarkTest, AGridMarkIsOneAtATimeWhileTargetMarksAddUp) {
    effector->SetGridValidMark({1, 1, 0});
    GameMark* first = effector->CurrentGridValidMark();
    effector->SetGridValidMark({2, 3, 0});
    GameMark* second = effector->CurrentGridValidMark();
    ASSERT_TRUE(first != nullptr && second != nullptr);
    EXPECT_NE(first, second);
    EXPECT_TRUE(first->IsHiding());
    EXPECT_EQ(second->GetTransform().Position(), (platform::Vector3{2, 3, 0}));
    Step(30);
    EXPECT_FALSE(first->IsUsing()) << "freed once its hide curve has run";
    effector->ClearGridValidMark();
    // The current mark is forgotten at once, although its object goes on playing its hide
    // animation.
    EXPECT_EQ(effector->CurrentGridValidMark(), nullptr);
    EXPECT_TRUE(second->IsHiding());

    GameEntity* holder = platform::GameObject::Create("Holder")->AddComponent<GameBuilding>();
    effector->SetTargetMark(*holder);
    // The entity and position overloads share one set of target marks, so the two calls give a
    // count of 2 and a single clear removes both.
    effector->SetTargetMark({4, 0, 0});
    EXPECT_EQ(effector->ShownTargetMarks(), 2);
    effector->ClearTargetMark();
    EXPECT_EQ(effector->ShownTargetMarks(), 0);
    // A mark without a template shows nothing.
    effector->SetFocusValidMark({0, 0, 0});
}

} // namespace

namespace {

// Unit, path and template are all in place before the first ShowPath call, so its null result can
// only come from the guide switch. After the switch is turned on, the same call returns a line.
TEST_F(GameEffectorTest, AMonsterRouteIsShownOnlyWithTheGuideOnAndFadesOnItsOwn) {
    GameTemplates::Register(Kind::GameSystem, std::string(GameEffector::PATH_LINE_TEMPLATE), [](platform::GameObject& root) {
        // A line that is not permanent ends by itself; the test never clears it and only waits.
        root.AddComponent<GamePathLine>()->isPermanent = false;
    });
    effector->StartRoutine(effector->LoadRoutine());
    Step();
    GameUnit* unit = platform::GameObject::Create("Unit")->AddComponent<GameUnit>();
    unit->IsValid = true;
    unit->OriginalMove = 10;
    auto path = std::make_shared<platform::Path>();
    path->Points() = {{0, 0, 0}, {1, 0, 0}};
    EXPECT_EQ(effector->ShowPath(*unit, path), nullptr) << "guide off";
    manager->IsMonsterPathGuideOn = true;
    GamePathLine* line = effector->ShowPath(*unit, path);
    ASSERT_NE(line, nullptr);
    EXPECT_FALSE(line->UsedCreatingAnim());
    Step(90);
    EXPECT_FALSE(line->IsUsing());
}

} // namespace

namespace {

// Registers a template that holds nothing but the given component.
template <class T> void RegisterMark(const std::string& id) {
    GameTemplates::Register(Kind::GameSystem, id, [](platform::GameObject& root) { root.AddComponent<T>(); });
}

// Registers the floating marks, shields and fusion loops. The fusion loop exists only in its plain
// and "red" variants, which the test of a missing variant depends on.
class GameEffectorFlowMarkTest : public GameEffectorTest {
protected:
    void SetUp() override {
        GameEffectorTest::SetUp();
        for (const char* id : {"ingame_heal_mark", "ingame_damage_mark", "ingame_damage_critical_mark"}) RegisterMark<GameDamageMark>(id);
        for (const char* id : {"ingame_miss_mark", "ingame_blocked_mark", "ingame_complete_mark", "ingame_complete_check_mark",
                               "ingame_danger_mark"}) {
            RegisterMark<GameFlowMark>(id);
        }
        RegisterMark<GameRewardMark>("ingame_reward_mark_gold");
        for (const char* id : {"ingame_shield_unit", "ingame_shield_building", "ingame_fusion_loop", "ingame_fusion_loop_red"}) {
            RegisterMark<PoolableSceneObject>(id);
        }
        effector->StartRoutine(effector->LoadRoutine());
        Step();
    }
    // The shown marks under the effector: template name and text (numbers) or "" (plain marks).
    std::vector<std::pair<std::string, std::string>> Shown() const {
        std::vector<std::pair<std::string, std::string>> shown;
        const platform::Transform& root = effector->GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i) {
            platform::GameObject& object = root.GetChild(i)->GetGameObject();
            const auto* mark = object.GetComponent<GameFloatingMark>();
            if (mark == nullptr || !mark->IsUsing()) continue;
            std::string text;
            if (const auto* number = object.GetComponent<GameDamageMark>()) text = number->Text();
            if (const auto* reward = object.GetComponent<GameRewardMark>()) text = reward->Text();
            std::string name = object.Name();
            // Cuts the suffix that instances carry: "ingame_heal_mark(Clone)" becomes
            // "ingame_heal_mark". If the suffix is absent, find returns npos and the name stays
            // whole.
            name = name.substr(0, name.find("(Clone)"));
            shown.emplace_back(name, text);
        }
        return shown;
    }
};

// Amounts of zero or less show nothing, and a reward is prefixed with "+". Completed and danger
// marks need the landed state, while the blocked mark also shows before landing. A completed
// mission is the one case that shows two marks and plays a sound.
TEST_F(GameEffectorFlowMarkTest, FloatingMarksByOperation) {
    using Shown = std::vector<std::pair<std::string, std::string>>;
    struct Case {
        const char* name;
        bool landed;
        std::function<void(GameEffector&)> play;
        Shown shown;
        std::vector<std::string> sounds;
    };
    const std::vector<Case> cases = {
        {"damage 12", true, [](GameEffector& e) { e.PlayDamageMark(12, {1, 1, 0}, false); }, {{"ingame_damage_mark", "12"}}, {}},
        {"critical damage", true, [](GameEffector& e) { e.PlayDamageMark(40, {1, 1, 0}, true); },
         {{"ingame_damage_critical_mark", "40"}}, {}},
        {"damage 0 shows nothing", true, [](GameEffector& e) { e.PlayDamageMark(0, {1, 1, 0}, false); }, {}, {}},
        {"negative damage shows nothing", true, [](GameEffector& e) { e.PlayDamageMark(-3, {1, 1, 0}, true); }, {}, {}},
        {"heal 5", true, [](GameEffector& e) { e.PlayHealMark(5, {1, 1, 0}); }, {{"ingame_heal_mark", "5"}}, {}},
        {"heal 0 shows nothing", true, [](GameEffector& e) { e.PlayHealMark(0, {1, 1, 0}); }, {}, {}},
        {"miss", true, [](GameEffector& e) { e.PlayMissMark({1, 1, 0}); }, {{"ingame_miss_mark", ""}}, {}},
        {"blocked", false, [](GameEffector& e) { e.PlayBlockedMark({1, 1, 0}); }, {{"ingame_blocked_mark", ""}}, {}},
        {"completed before landing: nothing, no sound", false, [](GameEffector& e) { e.PlayCompletedMark({1, 1, 0}); }, {}, {}},
        {"completed", true, [](GameEffector& e) { e.PlayCompletedMark({1, 1, 0}); },
         {{"ingame_complete_mark", ""}, {"ingame_complete_check_mark", ""}}, {"ui/sfx_mission"}},
        {"danger before landing", false, [](GameEffector& e) { e.PlayDangerMark({1, 1, 0}); }, {}, {}},
        {"danger", true, [](GameEffector& e) { e.PlayDangerMark({1, 1, 0}); }, {{"ingame_danger_mark", ""}}, {}},
        {"gold reward", true, [](GameEffector& e) { e.PlayRewardMark(MasterElementType::Gold, 30, {1, 1, 0}); },
         {{"ingame_reward_mark_gold", "+30"}}, {}},
        {"no reward for None", true, [](GameEffector& e) { e.PlayRewardMark(MasterElementType::None, 30, {1, 1, 0}); }, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set for each case, because the landed state would otherwise carry over from the case
        // before.
        manager->IsLand = c.landed;
        shell->sounds.clear();
        c.play(*effector);
        Shown expected = c.shown;
        // The local alias Shown hides the member function of the same name, so the call needs
        // "this->".
        Shown shown = this->Shown();
        // Both sides are sorted because the order of the children is not part of what is tested;
        // it matters for the completed case with its two marks.
        std::sort(expected.begin(), expected.end());
        std::sort(shown.begin(), shown.end());
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(shell->sounds, c.sounds);
        Step(90); // every mark frees itself after its second
        EXPECT_TRUE(this->Shown().empty());
    }
}

// Follows one pooled object through its whole cycle: attached to a unit, given back to the
// effector, and handed out again as the same pointer.
TEST_F(GameEffectorFlowMarkTest, ShieldAndFusionEffectsFollowTheirEntityAndComeBackFree) {
    GameUnit* large = platform::GameObject::Create("Large")->AddComponent<GameUnit>();
    EXPECT_EQ(effector->SetShieldUnitEffect(nullptr), nullptr);
    platform::GameObject* shield = effector->SetShieldUnitEffect(large);
    ASSERT_NE(shield, nullptr);
    EXPECT_EQ(shield->GetTransform().Parent(), &large->GetTransform());
    EXPECT_EQ(shield->GetTransform().LocalScale(), (platform::Vector3{1.8f, 1.8f, 1.8f})) << "not small or herd";
    // The unit is moved while it wears the shield, so the position checked after the release
    // proves that the shield followed it and that changing the parent did not shift it.
    large->GetTransform().SetPosition({3, 2, 0});
    effector->ClearShieldEffect(shield);
    EXPECT_EQ(shield->GetTransform().Parent(), &effector->GetTransform());
    EXPECT_EQ(shield->GetTransform().Position(), (platform::Vector3{3, 2, 0})) << "keeps its world position";
    EXPECT_FALSE(shield->ActiveSelf());
    EXPECT_EQ(effector->SetShieldUnitEffect(large), shield) << "freed, so handed out again";
    // Clearing a null effect is allowed and must do nothing, so callers need not check first.
    effector->ClearShieldEffect(nullptr);

    platform::GameObject* fusion = effector->SetFusionEffect(large, "red");
    ASSERT_NE(fusion, nullptr);
    EXPECT_EQ(fusion->Name(), "ingame_fusion_loop_red(Clone)");
    EXPECT_EQ(effector->SetFusionEffect(large, "blue"), nullptr) << "a variant without its template";
    // An empty variant selects the plain loop and still gives an effect, unlike an unknown
    // variant, which gives null.
    ASSERT_NE(effector->SetFusionEffect(large, ""), nullptr);
    EXPECT_EQ(effector->SetSpecialProductEffect(large), nullptr);
    ASSERT_NE(effector->SetShieldBuildingEffect(large), nullptr);
}

} // namespace

namespace {

// Fills in the prefabs and scene references that the effector reads from its public fields. Some
// are left out, such as the templates for item targets and the item indicator, so that tests can
// check the calls that lack them.
class GameEffectorInterfaceTest : public GameEffectorTest {
protected:
    void SetUp() override {
        GameEffectorTest::SetUp();
        const auto object = [](const char* name) {
            return OrvAsset::ObjectTemplate<platform::GameObject>(
                [name](platform::Transform* parent) { return platform::GameObject::Create(name, parent); });
        };
        effector->fxItemValidPrefab = object("ItemValid");
        effector->fxMissionTarget = object("MissionTarget");
        effector->fxLandingPointPrefab = OrvAsset::ObjectTemplate<PoolableSceneObject>([](platform::Transform* parent) {
            return platform::GameObject::Create("Landing", parent)->AddComponent<PoolableSceneObject>();
        });
        effector->regionIndicatorPrefab = OrvAsset::ObjectTemplate<GameRegionIndicator>([](platform::Transform* parent) {
            return platform::GameObject::Create("Region", parent)->AddComponent<GameRegionIndicator>();
        });
        effector->skillIndicator = platform::GameObject::Create("Skill")->AddComponent<platform::SpriteRenderer>();
        effector->cancelUX = &platform::GameObject::Create("Cancel")->GetTransform();
        material = std::make_shared<platform::Material>("scroll");
        // The material scrolls by 0.5 a second along x. The fixture keeps a shared pointer to it
        // so that the test can read the offset.
        effector->materialTextureScrollDatas = {{material, {0.5f, 0.0f}, {}}};
        effector->StartRoutine(effector->LoadRoutine());
        Step();
    }
    // Matches the exact name, as these prefabs create their objects without a clone suffix. Hidden
    // markers still hang under the effector, so only active ones are counted.
    int ShownNamed(std::string_view name) const {
        int count = 0;
        const platform::Transform& root = effector->GetTransform();
        for (int i = 0; i < root.ChildCount(); ++i) {
            const platform::GameObject& object = root.GetChild(i)->GetGameObject();
            count += object.Name() == name && object.ActiveSelf() ? 1 : 0;
        }
        return count;
    }
    platform::MaterialPtr material;
};

TEST_F(GameEffectorInterfaceTest, MarkerListsRefillAndLandingDestroysThem) {
    const std::vector<platform::Vector3> five{{1, 1, 0}, {2, 1, 0}, {3, 1, 0}, {4, 1, 0}, {5, 1, 0}};
    const std::vector<platform::Vector3> three{{1, 2, 0}, {2, 2, 0}, {3, 2, 0}};
    effector->SetItemValidPoints(&five);
    EXPECT_EQ(ShownNamed("ItemValid"), 5);
    // A shorter list reuses the existing markers: the first three take the new points and the
    // other two are hidden. A null list hides them all.
    effector->SetItemValidPoints(&three);
    EXPECT_EQ(ShownNamed("ItemValid"), 3) << "three shown, two hidden";
    effector->SetItemValidPoint({7, 7, 0});
    EXPECT_EQ(ShownNamed("ItemValid"), 1);
    effector->SetItemValidPoints(nullptr);
    EXPECT_EQ(ShownNamed("ItemValid"), 0);
    effector->SetItemTargetPoints(&five); // no template: nothing

    const std::vector<OrvAsset::Point> landings{{1, 1}, {3, 1}};
    effector->SetLandingPoints(&landings);
    // Adding keeps what is there and does not merge equal points, so the same two landings give 2
    // + 2 = 4. Setting replaces the list and brings it back to 2.
    effector->AddLandingPoints(&landings);
    EXPECT_EQ(effector->ShownLandingPoints(), 4);
    effector->SetLandingPoints(&landings);
    EXPECT_EQ(effector->ShownLandingPoints(), 2);
    effector->SetItemValidPoints(&three);
    effector->OnStartLand({1, 1});
    // The counts are taken a frame after the landing starts, which gives the destruction time to
    // take effect.
    Step();
    EXPECT_EQ(effector->ShownLandingPoints(), 0);
    EXPECT_EQ(ShownNamed("ItemValid"), 0);
    EXPECT_EQ(ShownNamed("Landing"), 0) << "the markers are destroyed";
}

// The skill rectangle is one scene object that is shown and hidden, while region indicators and
// mission targets are made anew for each call and add up.
TEST_F(GameEffectorInterfaceTest, SkillRectangleIndicatorsAndCellEffects) {
    effector->ShowSkillIndicator({4, 6, 0}, 3, 2, true);
    EXPECT_TRUE(effector->skillIndicator->GetGameObject().ActiveSelf());
    EXPECT_EQ(effector->skillIndicator->GetTransform().LocalScale(), (platform::Vector3{3, 2, 1}));
    // The cancel sign sits at the lower edge of the rectangle: centre y 6 minus half of height 2
    // gives 5.
    EXPECT_EQ(effector->cancelUX->Position(), (platform::Vector3{4, 5, 0})) << "half the height under it";
    effector->ShowSkillIndicator({4, 6, 0}, 3, 2, false); // no invalid look authored: only the cancel sign
    EXPECT_FALSE(effector->skillIndicator->GetGameObject().ActiveSelf());
    EXPECT_TRUE(effector->cancelUX->GetGameObject().ActiveSelf());
    effector->HideSkillIndicator();
    EXPECT_FALSE(effector->cancelUX->GetGameObject().ActiveSelf());

    GameRegionIndicator* building = effector->ShowBuildingIndicator({3, 4});
    ASSERT_NE(building, nullptr);
    EXPECT_EQ(building->GetTransform().Position(), (platform::Vector3{3, 4, 0}));
    GameRegionIndicator* region = effector->ShowRegionIndicator({0, 0, 4, 2});
    ASSERT_NE(region, nullptr);
    // The rectangle starts at cell 0,0 and is 4 by 2 cells. With cell centres on whole numbers it
    // covers x from -0.5 to 3.5, so its centre is (4 - 1) / 2 = 1.5, and y is (2 - 1) / 2 = 0.5.
    EXPECT_EQ(region->GetTransform().Position(), (platform::Vector3{1.5f, 0.5f, 0})) << "cells centred on whole coordinates";
    EXPECT_NE(building, region) << "a new indicator each time";
    EXPECT_EQ(effector->ShowItemIndicator(nullptr, {1, 1}, 3), nullptr) << "no template authored";
    effector->ShowMissionTarget({5, 2});
    effector->ShowMissionTarget({6, 2});
    EXPECT_EQ(ShownNamed("MissionTarget"), 2);
}

// The first call finds no template, yet the same kind of call works once one is registered. The
// bubble is thus looked up on each call, without a new load and without the remembered miss that
// PlayParticle has.
TEST_F(GameEffectorInterfaceTest, AHelpBubbleIsMadeForEachCallAndGoesAfterItsTime) {
    EXPECT_EQ(effector->ShowHelpBubble(effector->GetTransform(), DirectionType::Up, false, "help_game_road"), nullptr)
        << "no bubble template";
    GameTemplates::Register(Kind::GameSystem, "ingame_bubble",
                            [](platform::GameObject& root) { root.AddComponent<GameHelpBubble>()->duration = 0.5f; });
    platform::GameObject* target = platform::GameObject::Create("Debris");
    GameHelpBubble* bubble = effector->ShowHelpBubble(target->GetTransform(), DirectionType::Up, true, "help_game_mission");
    ASSERT_NE(bubble, nullptr);
    EXPECT_EQ(bubble->GetTransform().Parent(), &target->GetTransform());
    EXPECT_EQ(bubble->Text(), "help_game_mission");
    EXPECT_TRUE(bubble->IsShowIndicator());
    // The bubble is destroyed, not pooled, so a raw pointer would dangle after the wait. The Ref
    // turns false instead and can still be tested.
    const platform::Ref<GameHelpBubble> held(bubble);
    // This overload takes a function that supplies the text instead of a text key.
    GameHelpBubble* other = effector->ShowHelpBubble(target->GetTransform(), DirectionType::Up, false,
                                                     [] { return std::string("built"); });
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, bubble);
    EXPECT_EQ(other->Text(), "built");
    Step(60);
    EXPECT_FALSE(held) << "destroyed after its time";
}

TEST_F(GameEffectorInterfaceTest, MaterialsScrollInRealTimeAndScrollTimeCyclesBelowTwelve) {
    // 11 s of real time at 1.25 a second: 13.75 wraps to 1.75.
    const float start = platform::Time::UnscaledTime();
    // The loop runs on measured time instead of a fixed number of steps. The small margin keeps
    // float rounding from adding one more frame near 11 s.
    while (platform::Time::UnscaledTime() - start < 11.0f - 1e-4f) {
        Step();
        effector->Process(0.0f); // battle time stands still; the materials run on real time
    }
    EXPECT_NEAR(effector->MaterialTime(), 1.75f, 0.05f);
    // The offset is 11 s x 0.5 = 5.5. It does not wrap as the material time does, and CleanUp puts
    // it back to zero so that the shared material does not keep the scrolled state.
    EXPECT_NEAR(material->GetTextureOffset("_MainTex").x, 5.5f, 0.05f);
    effector->CleanUp();
    EXPECT_EQ(material->GetTextureOffset("_MainTex"), (platform::Vector2{0, 0}));
}

} // namespace
