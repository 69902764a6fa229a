/*
 * Gives battle tests a manager that does not run, together with a camera and an effector that
 * write down what they are asked to do. StageManagerTest creates these parts, and StageBattleTest
 * adds a stage that is refreshed, initialized and handed to the manager. Magics reach the shared
 * log through their templates: RegisterMagic stores a function that refers to the fixture, so
 * TearDown has to clear the templates before the fixture goes.
 */
#pragma once

#include <memory>
#include <type_traits>
#include <string>
#include <vector>

#include "battle/magics/GameFieldMagic.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/SummonMonsterMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameEffector.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/StageFixture.h"
#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"

namespace stagetest {

// What the stage asked of the camera and the effector.
class RecordingEffector : public IGameEffector {
public:
    std::vector<std::string> played;
    std::vector<platform::Vector3> dangerMarks;
    std::vector<platform::Vector3> completedMarks;

    // Keeps the id and drops the position. Resource and gold marks leave no record at all, so a
    // test cannot count them here.
    void Play(const std::string& id, platform::Vector3) override { played.push_back(id); }
    void PlayResourceMark(MasterUnitType, bool, bool, platform::Vector3, std::function<void(int)>) override {}
    void PlayGoldMark(int, platform::Vector3) override {}
    void PlayDangerMark(platform::Vector3 position) override { dangerMarks.push_back(position); }
    void PlayCompletedMark(platform::Vector3 position) override { completedMarks.push_back(position); }
};

class RecordingCamera : public IGameCamera {
public:
    // Raw pointers in call order: compare them, but do not read through one whose magic may be
    // destroyed.
    std::vector<std::pair<GameFieldMagic*, bool>> filters;

    platform::Camera* BattleCamera() const override { return nullptr; }
    platform::Camera* UiCamera() const override { return nullptr; }
    void CloseAnimation() override {}
    using IGameCamera::SetFilter;
    // An override hides base functions of the same name, so the using line above keeps other forms
    // of SetFilter callable on this class.
    void SetFilter(GameFieldMagic* magic, bool enable) override { filters.emplace_back(magic, enable); }
};

// A magic that writes its signals into a shared log: "s" + entity id, then "a" + entity id.
class SignalledMagic : public GameMagic {
public:
    // Borrowed, not owned. While it is null, signals still run and are just not written down.
    std::vector<std::string>* log = nullptr;
    int subType = -1;

    void OnSignal() override {
        // The base runs first, so entries that it causes come before this magic's own, such as
        // "s12" for entity 12.
        GameMagic::OnSignal();
        if (log != nullptr) log->push_back("s" + std::to_string(EntityId));
    }
    void OnAfterSignal() override {
        if (log != nullptr) log->push_back("a" + std::to_string(EntityId));
    }
    void SetSubType(int value) override { subType = value; }
};

// Neither this class nor the next derives from SignalledMagic, so RegisterMagic gives them no log.
class SummonerMagic : public SummonMonsterMagic {};
class WeatherMagic : public GameFieldMagic {};

// A manager that is not running (its state is set by hand) with a recording camera and effector.
class StageManagerTest : public StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Reset here and again in TearDown, so a test neither inherits master data nor passes it
        // on. Data that a test needs must be loaded after this SetUp.
        MasterData::ResetForTests();
        shell = std::make_unique<testsupport::FakeShell>();
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);
        camera = platform::GameObject::Create("GameCamera")->AddComponent<RecordingCamera>();
        effector = platform::GameObject::Create("GameEffector")->AddComponent<RecordingEffector>();
        GameManagerTestAccess::SetSystems(*manager, camera, effector);
    }
    void TearDown() override {
        GameManager::ResetForTests();
        GameTemplates::Clear();
        MasterData::ResetForTests();
        shell.reset();
        StageTest::TearDown();
    }

    std::unique_ptr<testsupport::FakeShell> shell;
    GameManager* manager = nullptr;
    RecordingCamera* camera = nullptr;
    RecordingEffector* effector = nullptr;
    GameStage* stage = nullptr;
};

// A stage of SMALL_LAYOUT, set up.
class StageBattleTest : public StageManagerTest {
protected:
    void SetUp() override {
        StageManagerTest::SetUp();
        // Matters when a test calls SetUp a second time on the same fixture, since a new fixture
        // starts with an empty log anyway.
        log.clear();
        stage = BuildStage(SMALL_LAYOUT);
        // A fatal failure in SetUp keeps the test body from running with a null stage.
        ASSERT_NE(stage, nullptr);
        stage->RefreshTilemaps();
        stage->Initialize(*manager);
        manager->Stage = stage;
    }

    // A magic template of the id whose copies log their signals.
    template <class T = SignalledMagic>
    void RegisterMagic(const std::string& id, std::type_identity_t<std::function<void(T&)>> setUp = {}) {
        // The type_identity_t parameter takes no part in deduction, so a lambda converts freely
        // and T comes from the call or its default. setUp runs last and can therefore still change
        // idTag or log.
        GameTemplates::Register(GameTemplates::Kind::Magic, id, [this, id, setUp](platform::GameObject& root) {
            T* magic = root.AddComponent<T>();
            magic->idTag = id;
            if constexpr (std::is_base_of_v<SignalledMagic, T>) magic->log = &log;
            if (setUp) setUp(*magic);
        });
    }
    static GameMagic::StageMagicInfo StageMagic(bool repeatable = false) {
        GameMagic::StageMagicInfo info;
        info.isStageMagic = true;
        info.isRepeatable = repeatable;
        return info;
    }

    std::vector<std::string> log;
};

} // namespace stagetest
