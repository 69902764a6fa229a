#include <gtest/gtest.h>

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
#include "platform/GameObject.h"
#include "platform/render/ParticleSystem.h"

namespace {

using Kind = GameTemplates::Kind;

void RegisterParticle(const std::string& id) {
    GameTemplates::Register(Kind::GameSystem, id, [](platform::GameObject& root) {
        auto* particle = root.AddComponent<OrvAsset::PoolableParticle>();
        auto* system = root.AddComponent<platform::ParticleSystem>();
        system->SetDuration(1.0f);
        particle->SetParticleSystem(system);
    });
}

class GameEffectorTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        shell = std::make_unique<testsupport::FakeShell>();
        for (std::string_view id : {GameEffector::RESOURCE_MARK_1, GameEffector::RESOURCE_MARK_2, GameEffector::RESOURCE_MARK_5,
                                    GameEffector::RESOURCE_MARK_10, GameEffector::GOLD_MARK_SMALL, GameEffector::GOLD_MARK_LARGE}) {
            RegisterParticle(std::string(id));
        }
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false); // only its state is read here
        manager->GameSetting_HerdMonsterKillResource = 3;
        manager->GameSetting_SmallMonsterKillResource = 12;
        manager->GameSetting_LargeMonsterKillResource = 25;
        effector = platform::GameObject::Create("GameEffector")->AddComponent<GameEffector>();
        effector->Initialize(*manager);
        effector->StartRoutine(effector->LoadRoutine());
        Step();
    }
    void TearDown() override {
        GameManager::ResetForTests();
        GameTemplates::Clear();
        shell.reset();
        StageTest::TearDown();
    }

    // Plays the marks and records every credit as it arrives.
    void Kill(MasterUnitType type, bool isFusion, bool isDouble) {
        effector->PlayResourceMark(type, isFusion, isDouble, {1, 2, 0}, [this](int amount) { credits.push_back(amount); });
    }
    int Playing(std::string_view id) {
        int count = 0;
        effector->ForEachEffect(std::string(id), [&count](OrvAsset::PoolableParticle& p) { count += p.IsUsing() ? 1 : 0; });
        return count;
    }

    std::unique_ptr<testsupport::FakeShell> shell;
    GameManager* manager = nullptr;
    GameEffector* effector = nullptr;
    std::vector<int> credits;
};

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
        const int dropped = effector->DroppedResourced();
        Kill(c.type, c.isFusion, c.isDouble);
        int sum = 0;
        for (int v : c.credits) sum += v;
        EXPECT_EQ(effector->DroppedResourced() - dropped, sum);
        EXPECT_EQ(Playing(c.marks), static_cast<int>(c.credits.size()));
        effector->Process(3.1f);
        EXPECT_TRUE(credits.empty()) << "paid before its time";
        effector->Process(0.06f);
        EXPECT_EQ(credits, c.credits);
        EXPECT_EQ(effector->PendingCredits(), 0u);
        Step(120); // the marks hide after their second
    }
}

TEST_F(GameEffectorTest, TheQueueIsPaidInOrderNotWhilePausedAndAllAtOnceAtTheEnd) {
    Kill(MasterUnitType::Small, false, false);
    effector->Process(2.0f);
    Kill(MasterUnitType::Herd, false, true);
    effector->Process(1.2f);
    EXPECT_EQ(credits, (std::vector<int>{5, 5}));
    for (int i = 0; i < 10; ++i) effector->Process(0.0f); // paused: battle time stands
    EXPECT_EQ(credits.size(), 2u);
    effector->OnGamePreFinished(GameResultType::Failed);
    EXPECT_EQ(credits, (std::vector<int>{5, 5, 2, 2, 2}));
    EXPECT_EQ(effector->PendingCredits(), 0u);
    EXPECT_EQ(Playing(GameEffector::RESOURCE_MARK_5), 0);

    // More than the sixteen records the pool starts with; clean-up pays none of them.
    for (int i = 0; i < 6; ++i) Kill(MasterUnitType::Herd, false, false);
    EXPECT_EQ(effector->PendingCredits(), 18u);
    credits.clear();
    effector->CleanUp();
    EXPECT_TRUE(credits.empty());
    EXPECT_EQ(Playing(GameEffector::RESOURCE_MARK_1), 0);
}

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
    EXPECT_EQ(first->GetTransform().Position().z, 0.0f);
    Step();

    effector->OnStageTimeOver();
    EXPECT_TRUE(first->fxLight->ActiveSelf() && second->fxLight->ActiveSelf());
    effector->OnGamePreFinished(GameResultType::Failed);
    EXPECT_FALSE(first->IsClosed());
    effector->OnGamePreFinished(GameResultType::Succeeded);
    EXPECT_TRUE(first->IsClosed() && second->IsClosed());
    effector->CleanUp();
    EXPECT_TRUE(effector->MonsterPortals().empty());
    EXPECT_TRUE(first->IsValid) << "the portals stay with the manager's magics";
}

TEST_F(GameEffectorTest, GoldMarksAreOneLargePerTenAndOneSmallPerRemainingUnit) {
    effector->PlayGoldMark(23, {0, 0, 0});
    EXPECT_EQ(Playing(GameEffector::GOLD_MARK_LARGE), 2);
    EXPECT_EQ(Playing(GameEffector::GOLD_MARK_SMALL), 3);
    EXPECT_EQ(effector->PendingCredits(), 0u);
}

TEST_F(GameEffectorTest, AMissingTemplateIsRememberedAndPlaysNothing) {
    EXPECT_EQ(effector->PlayParticle("fx_missing", {0, 0, 0}), nullptr);
    RegisterParticle("fx_missing");
    EXPECT_EQ(effector->PlayParticle("fx_missing", {0, 0, 0}), nullptr) << "not looked up again";
    effector->Clear("fx_missing");
    EXPECT_NE(effector->PlayParticle("fx_missing", {0, 0, 0}), nullptr);
}

} // namespace

namespace {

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
    EXPECT_EQ(effector->StageFx()->GetTransform().Parent(), &effector->GetTransform());
    effector->CleanUp();
    EXPECT_EQ(effector->StageFx(), nullptr);
}

} // namespace

namespace {

class GameEffectorMarkTest : public GameEffectorTest {
protected:
    void SetUp() override {
        GameEffectorTest::SetUp();
        const OrvAsset::ObjectTemplate<GameMark> mark([](platform::Transform* parent) {
            return platform::GameObject::Create("Mark", parent)->AddComponent<GameMark>();
        });
        effector->gridValidMark = effector->targetMark = mark;
        effector->StartRoutine(effector->LoadRoutine());
        Step();
    }
};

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
    EXPECT_EQ(effector->CurrentGridValidMark(), nullptr);
    EXPECT_TRUE(second->IsHiding());

    GameEntity* holder = platform::GameObject::Create("Holder")->AddComponent<GameBuilding>();
    effector->SetTargetMark(*holder);
    effector->SetTargetMark({4, 0, 0});
    EXPECT_EQ(effector->ShownTargetMarks(), 2);
    effector->ClearTargetMark();
    EXPECT_EQ(effector->ShownTargetMarks(), 0);
    // A mark without a template shows nothing.
    effector->SetFocusValidMark({0, 0, 0});
}

} // namespace

namespace {

TEST_F(GameEffectorTest, AMonsterRouteIsShownOnlyWithTheGuideOnAndFadesOnItsOwn) {
    GameTemplates::Register(Kind::GameSystem, std::string(GameEffector::PATH_LINE_TEMPLATE), [](platform::GameObject& root) {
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
