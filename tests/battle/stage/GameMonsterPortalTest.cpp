/*
 * Checks when a monster portal searches for a path, when it draws or removes its path line, and
 * how it lights up and closes. The searches are replaced by a counter, so a route reaches the
 * portal through a direct call to OnPathApply. The manager is disabled and serves as a set of
 * flags that a test changes before it calls OnTick. The portal keeps the last route and its line,
 * so the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/stage/GameMonsterPortal.h"
#include "battle/stage/GamePathLine.h"
#include "battle/stage/StageFixture.h"
#include "foundation/FakeShell.h"
#include "platform/scene/GameObject.h"
#include "platform/pathfinding/Path.h"
#include "platform/render/ParticleSystem.h"

namespace {

// A portal whose searches are recorded instead of run.
class RecordingPortal : public GameMonsterPortal {
public:
    int searches = 0;

protected:
    // Counts the call and delivers no path, so a line can't appear unless the test hands over a
    // route itself.
    void SearchAIPath(GameEntity&) override { ++searches; }
};

// Gives the portal a core entity through CoreEntity. The other overrides are there because the
// class couldn't be created without them, and they do nothing.
class CorePlayer : public IGamePlayer {
public:
    GameBuilding* core = nullptr;
    GameBuilding* CoreEntity() const override { return core; }
    void OnActivateBuilding(GameBuilding&) override {}
    void OnDieBuilding(GameBuilding&) override {}
    void OnInvalidateBuilding(GameBuilding&) override {}
    void AddResource(int) override {}
    void AddBonusReward(const ElementInfo&) override {}
    float DebrisDuration() const override { return 0.0f; }
    bool IsLootDouble() const override { return false; }
};

// Makes a finished path from bare points, as a search would hand it to OnPathApply.
std::shared_ptr<platform::Path> Route(std::vector<platform::Vector3> points) {
    auto path = std::make_shared<platform::Path>();
    path->Points() = std::move(points);
    return path;
}

class GameMonsterPortalTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        shell = std::make_unique<testsupport::FakeShell>();
        // Registered under the id constant that the portal class itself declares, so that its pool
        // has a line to instantiate. It is built in code and needs no JSON.
        GameTemplates::Register(GameTemplates::Kind::GameSystem, std::string(GameMonsterPortal::PATH_LINE_TEMPLATE),
                                [](platform::GameObject& root) { root.AddComponent<GamePathLine>()->isPermanent = true; });
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false); // only its state is read here
        player = platform::GameObject::Create("Player")->AddComponent<CorePlayer>();
        player->core = platform::GameObject::Create("Core")->AddComponent<GameBuilding>();
        manager->Player = player;
        manager->IsLand = manager->IsLive = true;
    }
    void TearDown() override {
        GameManager::ResetForTests();
        GameTemplates::Clear();
        shell.reset();
        StageTest::TearDown();
    }

    // Follows a fixed order: the children come first, so that they exist when the portal is
    // initialized, then the component with its curve, then Initialize, Configure and Activate. The
    // final Step gives the portal its first frame. Flags such as the path guide have to be set
    // before this call if that first frame should see them.
    RecordingPortal* MakePortal() {
        platform::GameObject* object = platform::GameObject::Create("mg_monster_portal");
        for (const char* name : {"Portal", "FxLight", "FxClose", "ClosingPivot"}) {
            platform::GameObject::Create(name, &object->GetTransform());
        }
        // Placed below FxLight so that a test can see whether Close stops the particles there.
        light = platform::GameObject::Create("Spark", object->GetTransform().Find("FxLight"))
                    ->AddComponent<platform::ParticleSystem>();
        auto* made = object->AddComponent<RecordingPortal>();
        made->closingCurve.duration = 0.5f;
        made->Initialize(*manager);
        made->Configure(GameEntity::TeamType::Monster);
        made->Activate();
        Step();
        return made;
    }

    std::unique_ptr<testsupport::FakeShell> shell;
    GameManager* manager = nullptr;
    CorePlayer* player = nullptr;
    platform::ParticleSystem* light = nullptr;
};

TEST_F(GameMonsterPortalTest, FirstRunShowsTheBodyOnlyAndAnswersAsAPermanentInertMagic) {
    RecordingPortal* portal = MakePortal();
    EXPECT_TRUE(portal->portal->ActiveSelf());
    EXPECT_FALSE(portal->fxLight->ActiveSelf());
    EXPECT_FALSE(portal->fxClose->ActiveSelf());
    EXPECT_FALSE(portal->IsClosed());
    EXPECT_TRUE(portal->IsPermanent());
    EXPECT_TRUE(portal->IsAIEntity());
    EXPECT_FALSE(portal->CanBehave() || portal->CanAttack() || portal->CanMove());
}

TEST_F(GameMonsterPortalTest, GuideOffMakesNoPoolUntilATickWithTheGuideOn) {
    RecordingPortal* portal = MakePortal();
    // A tick with the guide off must neither create the pool nor search. The next one with the
    // guide on does both, which brings the counter from 0 to 1.
    portal->OnTick();
    EXPECT_FALSE(portal->HasPathLinePool());
    EXPECT_EQ(portal->searches, 0);
    manager->IsMonsterPathGuideOn = true;
    portal->OnTick();
    EXPECT_TRUE(portal->HasPathLinePool());
    EXPECT_EQ(portal->searches, 1);
}

TEST_F(GameMonsterPortalTest, ALineIsRebuiltOnlyWhenTheRouteChanges) {
    manager->IsMonsterPathGuideOn = true;
    RecordingPortal* portal = MakePortal();
    ASSERT_TRUE(portal->HasPathLinePool());
    portal->OnPathApply(Route({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}));
    GamePathLine* first = portal->PathLine();
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->UsedCreatingAnim());

    // Within the tolerance the route is the same: the line stays, no new creation.
    portal->OnPathApply(Route({{0, 0, 0}, {1, 0.000001f, 0}, {2, 0, 0}}));
    EXPECT_EQ(portal->PathLine(), first);
    EXPECT_FALSE(first->IsRemoving());

    // A real change of 1 in y: the old line starts its removal while a different object takes
    // over, so two lines exist for a while.
    portal->OnPathApply(Route({{0, 0, 0}, {1, 1, 0}, {2, 0, 0}}));
    GamePathLine* second = portal->PathLine();
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_TRUE(first->IsRemoving());
    EXPECT_EQ(second->Points()[1].y, 1.0f);

    // Another number of points is another route.
    portal->OnPathApply(Route({{0, 0, 0}, {2, 0, 0}}));
    EXPECT_TRUE(second->IsRemoving());
}

TEST_F(GameMonsterPortalTest, PauseKeepsTheLineWithoutSearchingAndAClosedSystemRemovesIt) {
    manager->IsMonsterPathGuideOn = true;
    RecordingPortal* portal = MakePortal();
    portal->OnPathApply(Route({{0, 0, 0}, {1, 0, 0}}));
    // Kept because PathLine gives null after the system closes, and the old line still has to be
    // checked for its removal.
    GamePathLine* line = portal->PathLine();
    manager->IsPaused = true;
    portal->OnTick();
    // Zero also shows that MakePortal's first frame makes no search, although the guide was
    // already on.
    EXPECT_EQ(portal->searches, 0);
    EXPECT_EQ(portal->PathLine(), line);

    manager->IsPaused = false;
    manager->IsSystemClosed = true;
    portal->OnTick();
    EXPECT_EQ(portal->PathLine(), nullptr);
    EXPECT_TRUE(line->IsRemoving());
    // The stored route was forgotten: the same route draws a line again.
    manager->IsSystemClosed = false;
    // If the old route were still stored, this equal one would be taken as unchanged and no line
    // would appear.
    portal->OnPathApply(Route({{0, 0, 0}, {1, 0, 0}}));
    EXPECT_NE(portal->PathLine(), nullptr);
}

TEST_F(GameMonsterPortalTest, TimeOverLightsThePortalExceptInAPhaseMode) {
    RecordingPortal* portal = MakePortal();
    // The phase mode is tried first, while the light is still off, because a light already
    // switched on would hide the difference.
    manager->IsPhaseMode = true;
    portal->OnStageTimeOver();
    EXPECT_FALSE(portal->fxLight->ActiveSelf());
    manager->IsPhaseMode = false;
    portal->OnStageTimeOver();
    EXPECT_TRUE(portal->fxLight->ActiveSelf());
}

TEST_F(GameMonsterPortalTest, CloseRunsOnceStopsTheLightAndScalesThePivotDown) {
    manager->IsMonsterPathGuideOn = true;
    RecordingPortal* portal = MakePortal();
    portal->OnPathApply(Route({{0, 0, 0}, {1, 0, 0}}));
    GamePathLine* line = portal->PathLine();
    // Switches FxLight on first, so that the particle system below it is active when it is told to
    // play.
    portal->OnStageTimeOver();
    light->Play();
    portal->Close();
    EXPECT_TRUE(portal->IsClosed());
    EXPECT_TRUE(line->IsRemoving());
    EXPECT_FALSE(light->IsPlaying());
    EXPECT_TRUE(portal->fxClose->ActiveSelf());
    // Sixty default frames are meant to outlast the closing curve's 0.5 s, so the pivot has
    // reached its final scale of 0.
    Step(60);
    EXPECT_NEAR(portal->closingPivot->GetTransform().LocalScale().x, 0.0f, 1e-5f);

    // The scale is put back to 1 by hand. A second closing animation would bring it down to 0
    // again, so a value of exactly 1 afterwards shows that the second Close did nothing to the
    // pivot.
    portal->closingPivot->GetTransform().SetLocalScale({1, 1, 1});
    portal->Close();
    Step(60);
    EXPECT_EQ(portal->closingPivot->GetTransform().LocalScale().x, 1.0f);
    EXPECT_TRUE(portal->IsValid); // stays in the battle
}

} // namespace
