#include "battle/manager/BattleFixture.h"

#include <algorithm>

#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/KeyedText.h"
#include "foundation/FileUtility.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Engine.h"
#include "platform/device/Preferences.h"
#include "platform/scene/SceneManager.h"
#include "platform/device/Storage.h"
#include "platform/scene/Templates.h"
#include "platform/records/TextFormat.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"

namespace {

// Every save reaches the partner's copy, so the bridge counts the saves and notes them in the journal.
class SaveCounter final : public IPartnerBridge {
public:
    // The journal is borrowed, so it has to outlive this bridge; the fixture owns it and drops the
    // bridge in TearDown.
    explicit SaveCounter(Journal& journal) : journal_(journal) {}
    std::vector<std::string> submitted;
    void SubmitUserData(const std::string& json) override {
        // A save is kept in two forms: the JSON, whose number SaveCount reports, and a fixed
        // journal entry that shows when it happened among the other calls.
        submitted.push_back(json);
        journal_.push_back("player.Save");
    }

private:
    Journal& journal_;
};

template <class List> auto Front(const List& list) {
    using Row = typename List::element_type::value_type;
    // A null or empty list gives a default row instead of a failure. The row is returned by value,
    // so it does not depend on the list afterwards.
    return list && !list->empty() ? list->front() : Row();
}

template <class System> void RegisterRecording(const std::string& className, const std::string& name) {
    // The name is captured by value because the lambda runs later, when a scene component of this
    // class is built. It becomes the journal prefix, so "GameCamera" writes entries such as
    // "camera.LoadRoutine", and it is also the key looked up in `failures`.
    GameScene::RegisterComponent(className, [name](platform::GameObject& object, const nlohmann::ordered_json&) {
        if (auto* system = object.AddComponent<System>()) system->name = name;
    });
}

} // namespace

OrvAsset::SafeCoroutine RecordingPathFinding::Scan(std::function<void()> onEnd) {
    ++scans;
    // Captures of a coroutine lambda live in the closure, not in the coroutine frame, so the
    // callback is moved into the lambda instead of being referred to after Scan has returned.
    return ShellServices::Main(platform::RoutineOf([onEnd = std::move(onEnd)]() -> platform::Routine {
        // With scanFrames at 2 the callback comes after two frame waits, with 0 it comes without a
        // wait. The static is read on each pass, so a change during a scan takes effect.
        for (int frame = 0; frame < scanFrames; ++frame) co_await platform::NextFrame{};
        if (onEnd) onEnd();
    }));
}

platform::Routine RecordingPathFinding::Ready(GameManager&) {
    // The co_return makes this a coroutine that finishes without waiting for a frame.
    co_return;
}

std::string RecordingShell::LoadStagePrefab(const std::string& planetId, int stageNumber, bool isSpecial) {
    const std::string path = BattleServices::StagePrefabPath(planetId, stageNumber, isSpecial);
    // A stage without a registered template gives an empty string, and this lookup leaves no
    // journal entry, unlike the other template loads below.
    return platform::Templates::Exists(path) ? path : std::string();
}

namespace {

std::string At(platform::Vector3 position) {
    // The z value is left out, so journal entries cannot show a difference in depth.
    return platform::Format("({0}, {1})", position.x, position.y);
}

} // namespace

void RecordingTimeGauge::Refresh(float value, float max) {
    // The pointer is null outside the span between SetUp and TearDown, and the gauge then does
    // nothing.
    if (journal != nullptr) journal->push_back(platform::Format("gauge.Refresh {0} {1}", value, max));
}

void RecordingTimeGauge::Deactivate() {
    if (journal != nullptr) journal->push_back("gauge.Deactivate");
}

IGameTimeGauge* RecordingUIManager::CreateDebrisTimeGauge(platform::Vector3 position) {
    // The switch is tested before the note, so a gauge that is turned off leaves no journal entry.
    // The same holds for the three methods below.
    if (!debrisGauges) return nullptr;
    Note("CreateDebrisTimeGauge " + At(position));
    // The gauge is added to the UI manager's own object, so several gauges can sit there together
    // and the requested position is found in the journal alone.
    return GetGameObject().AddComponent<RecordingTimeGauge>();
}

IGameTimeGauge* RecordingUIManager::CreateBuildTimeGauge(platform::Vector3 position) {
    if (!buildGauges) return nullptr;
    Note("CreateBuildTimeGauge " + At(position));
    return GetGameObject().AddComponent<RecordingTimeGauge>();
}

IGameTimeGauge* RecordingUIManager::CreateDangerTimeGauge(platform::Vector3 position) {
    if (!dangerGauges) return nullptr;
    Note("CreateDangerTimeGauge " + At(position));
    return GetGameObject().AddComponent<RecordingTimeGauge>();
}

IGameTimeGauge* RecordingUIManager::CreateInteractionTimeGauge(platform::Vector3 position) {
    if (!interactionGauges) return nullptr;
    Note("CreateInteractionTimeGauge " + At(position));
    return GetGameObject().AddComponent<RecordingTimeGauge>();
}

void RecordingEffector::Play(const std::string& effectId, platform::Vector3 position) {
    Note("Play " + effectId + " " + At(position));
}

void RecordingEffector::PlayResourceMark(MasterUnitType unitType, bool isFusion, bool isLootDouble,
                                         platform::Vector3 position, std::function<void(int)> onArrive) {
    Note(platform::Format("PlayResourceMark {0} {1} {2} ", static_cast<int>(unitType), isFusion, isLootDouble) +
         At(position));
    // The callback runs inside this call, after the note, and once per mark: with resourcePerMark
    // at 5 it receives 5 straight away. At the default of 0 the mark is noted but never arrives.
    if (resourcePerMark > 0 && onArrive) onArrive(resourcePerMark);
}

void RecordingEffector::PlayGoldMark(int amount, platform::Vector3 position) {
    Note("PlayGoldMark " + std::to_string(amount) + " " + At(position));
}

IBattleShell::Template RecordingShell::LoadUnitPrefab(int team, const std::string& id) {
    // Noted before the real lookup, so a request shows up whether or not the template is found,
    // and repeated requests show up repeatedly. The other loaders work the same way.
    Note("LoadUnitPrefab " + std::to_string(team) + " " + id);
    return GameTemplateShell::LoadUnitPrefab(team, id);
}

IBattleShell::Template RecordingShell::LoadBuildingPrefab(int team, const std::string& id) {
    Note("LoadBuildingPrefab " + std::to_string(team) + " " + id);
    return GameTemplateShell::LoadBuildingPrefab(team, id);
}

IBattleShell::Template RecordingShell::LoadBulletPrefab(const std::string& id) {
    Note("LoadBulletPrefab " + id);
    return GameTemplateShell::LoadBulletPrefab(id);
}

IBattleShell::Template RecordingShell::LoadSkillPrefab(const std::string& id) {
    Note("LoadSkillPrefab " + id);
    return GameTemplateShell::LoadSkillPrefab(id);
}

IBattleShell::Template RecordingShell::LoadEffectPrefab(const std::string& id) {
    Note("LoadEffectPrefab " + id);
    return GameTemplateShell::LoadEffectPrefab(id);
}

IBattleShell::Template RecordingShell::LoadMagicPrefab(const std::string& id) {
    Note("LoadMagicPrefab " + id);
    return GameTemplateShell::LoadMagicPrefab(id);
}

void RecordingScreen::Create() {
    // Written before the base class acts, so this entry stands ahead of whatever the base call
    // goes on to cause.
    journal_.push_back("screen.Create");
    BasicSceneScreen::Create();
}

platform::Routine RecordingScreen::Reveal() {
    // This method is not itself a coroutine, so the entry is written when Reveal is called and not
    // when the returned routine first runs.
    journal_.push_back("screen.Reveal");
    return BasicSceneScreen::Reveal();
}

void RecordingScreen::Destroy() {
    journal_.push_back("screen.Destroy");
    BasicSceneScreen::Destroy();
}

void RecordingScreen::AddSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) {
    journal_.push_back("screen.AddSceneAsync " + scene);
    BasicSceneScreen::AddSceneAsync(scene, autoReveal, std::move(change));
}

void RecordingScreen::UnloadSceneAsync(const std::string& scene, bool autoReveal, SceneChange change) {
    journal_.push_back("screen.UnloadSceneAsync " + scene);
    BasicSceneScreen::UnloadSceneAsync(scene, autoReveal, std::move(change));
}

void RecordingGenerator::Generate(const GameStageGenerationParam& param, platform::Transform& parent,
                                  Callback onGenerated) {
    // Recorded before the `answer` check, so a test can read the inputs even when the generator is
    // told to stay silent.
    params.push_back(param);
    if (!answer) return;
    // The layout is copied now; changing `layout` after the call does not affect a stage that is
    // still on its way.
    const StandInStageLayout built = layout.value_or(StandInStageFixture::Bundled().Generated());
    const platform::Ref<platform::GameObject> holder(&parent.GetGameObject());
    ShellServices::Main(platform::RoutineOf([built, param, holder, onGenerated]() -> platform::Routine {
        co_await platform::NextFrame{};
        // The parent may be destroyed during the frame of waiting. In that case no stage is built
        // and onGenerated is not called.
        if (!holder) co_return;
        auto* object = platform::GameObject::Create("generated", &holder->GetTransform());
        auto* stage = object->AddComponent<StandInStage>();
        stage->Configure(built);
        // Set after Configure, so the planet and time limit come from the request, whatever the
        // layout holds.
        stage->planetId = param.planetId;
        stage->timeLimit = param.stageTime;
        onGenerated(stage);
    }));
}

void BattleTest::SetUp() {
    ShellTest::SetUp();
    MasterData::ResetForTests();
    MasterData::LoadFile(MASTER_CONTENT_BUFFER);
    platform::Storage::ResetForTests();
    platform::Storage::SetPersistentDataPath(folder.Path());
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();
    GlobalLogger::ResetForTests();
    UserConfig::ResetForTests();
    // A fake clock with fixed start and offset keeps results independent of the machine's time and
    // time zone.
    clock = std::make_shared<platform::FakeClock>(kUtcNowMs, kLocalOffsetMs);
    platform::Clock::SetSource(clock);
    PlayerDataServices::Reset();
    PlayerDataServices::SetText(std::make_unique<KeyedText>());
    auto counter = std::make_unique<SaveCounter>(journal);
    // Points into the bridge, whose ownership passes to the services on the next line. It is valid
    // while that bridge is installed, as are the raw pointers to the shell, lobby and generator
    // below for their owners.
    saves = &counter->submitted;
    PlayerDataServices::SetPartnerBridge(std::move(counter));
    UserData::SetData(std::make_unique<UserData>());

    GameManager::ResetForTests();
    auto shellService = std::make_unique<RecordingShell>(journal);
    shellFake = shellService.get();
    BattleServices::SetShell(std::move(shellService));
    BattleServices::SetScreen(std::make_unique<RecordingScreen>(journal));
    auto lobbyService = std::make_unique<RecordingLobby>(journal);
    lobby = lobbyService.get();
    BattleServices::SetLobby(std::move(lobbyService));
    BattleServices::SetPlatform(std::make_unique<RecordingPlatform>(journal));
    auto generatorService = std::make_unique<RecordingGenerator>();
    generator = generatorService.get();
    BattleServices::SetStageGenerator(std::move(generatorService));

    // A static member of a class template exists once per base type, so the three journals are
    // separate variables and have to be set one by one.
    RecordingSystem<IGameCamera>::journal = &journal;
    RecordingSystem<GameUIManager>::journal = &journal;
    RecordingSystem<IGameEffector>::journal = &journal;
    RegisterRecording<RecordingCamera>("GameCamera", "camera");
    RegisterRecording<RecordingUIManager>("GameUIManager", "ui");
    RegisterRecording<RecordingEffector>("GameEffector", "effector");
    RecordingPathFinding::realUpdates = RecordingPathFinding::idealUpdates = RecordingPathFinding::scans = 0;
    RecordingPathFinding::scanFrames = 2;
    GameScene::RegisterComponent("GamePathFinding", [](platform::GameObject& object, const nlohmann::ordered_json&) {
        object.AddComponent<RecordingPathFinding>();
    });
    // No real player unless a test asks for one: the manager's own tests run without it.
    GameScene::RegisterComponent(GameManager::REAL_PLAYER_CLASS, [](platform::GameObject&, const nlohmann::ordered_json&) {});
    std::string error;
    // A failed assertion leaves SetUp at once. GoogleTest then skips the test body but still runs
    // TearDown, so the cleanup has to cope with the steps below not having happened.
    ASSERT_TRUE(GameScene::Register(&error)) << error;
    ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
    StandInStage::RegisterTemplates();
    RecordingTimeGauge::journal = &journal;
}

void BattleTest::TearDown() {
    // Runs first, while the fakes and their journal pointers are still in place for calls made
    // during the base teardown.
    ShellTest::TearDown();
    // The journal is a member and dies with the fixture after TearDown; a static pointer left set
    // would then dangle.
    RecordingSystem<IGameCamera>::journal = nullptr;
    RecordingSystem<GameUIManager>::journal = nullptr;
    RecordingSystem<IGameEffector>::journal = nullptr;
    // A failure entry left behind would make the system of that name throw in a later test.
    RecordingSystem<IGameCamera>::failures.clear();
    RecordingSystem<GameUIManager>::failures.clear();
    RecordingSystem<IGameEffector>::failures.clear();
    GameScene::ResetComponentsForTests();
    platform::Templates::Clear();
    GameTemplates::Clear();
    RecordingTimeGauge::journal = nullptr;
    RecordingUIManager::debrisGauges = false;
    RecordingUIManager::buildGauges = false;
    RecordingUIManager::interactionGauges = false;
    RecordingUIManager::dangerGauges = false;
    RecordingUIManager::page = nullptr;
    RecordingEffector::resourcePerMark = 0;
    // `shellFake`, `lobby` and `generator` must not be used after this, since the objects they
    // point to belong to these services.
    BattleServices::Reset();
    GameManager::ResetForTests();
    UserData::SetData(nullptr);
    UserConfig::ResetForTests();
    PlayerDataServices::Reset();
    platform::Preferences::ResetShared();
    FileUtility::ResetForTests();
    GlobalLogger::ResetForTests();
    platform::Storage::ResetForTests();
    platform::Clock::ResetSource();
    MasterData::ResetForTests();
}

GameManager::GameSetting BattleTest::StageSetting(const std::string& planetId, int stageNumber, MasterGameModeType mode,
                                                  MasterDifficultyType difficulty) {
    GameManager::GameSetting setting;
    setting.playContents = MasterPlayContentsType::Main;
    setting.gameMode = mode;
    setting.difficulty = difficulty;
    // An unknown planet or stage number does not fail here but gives a default MasterStage.
    setting.masterStage = MasterData::FindStage(planetId, stageNumber, false).value_or(MasterStage());
    return setting;
}

GameManager::GameSetting BattleTest::ExpeditionSetting(int gameIndex) {
    GameManager::GameSetting setting;
    setting.playContents = MasterPlayContentsType::Expedition;
    setting.gameMode = MasterGameModeType::Expedition;
    setting.difficulty = MasterDifficultyType::Normal;
    setting.seed = 77;
    setting.gameIndex = gameIndex;
    // The row is fixed to area 1, level 1; `gameIndex` goes into the setting alone and does not
    // influence the choice.
    setting.masterExpedition = MasterData::FindExpedition(
        [](const MasterExpedition& row) { return row.Area() == 1 && row.Level() == 1; });
    return setting;
}

GameManager::GameSetting BattleTest::OperationSetting(MasterGameModeType mode) {
    GameManager::GameSetting setting;
    setting.playContents = MasterPlayContentsType::Operation;
    setting.gameMode = mode;
    setting.difficulty = MasterDifficultyType::Normal;
    setting.seed = 1234;
    switch (mode) {
    case MasterGameModeType::DeepExpedition: setting.masterOperation = Front(MasterData::DeepExpeditionList()); break;
    case MasterGameModeType::StrongholdDefense:
        setting.masterOperation = Front(MasterData::StrongholdDefenseList());
        break;
    // Any mode without a case of its own gets the first trojan horse row, while gameMode keeps the
    // value that was passed.
    default: setting.masterOperation = Front(MasterData::TrojanHorseList()); break;
    }
    return setting;
}

GameManager* BattleTest::LaunchBattle(const GameManager::GameSetting& setting, int maxFrames) {
    GameManager::Launch(setting, 0.0f, nullptr, nullptr);
    // The start routine ends with the tutorial check, the last hook of the start.
    StepUntil([this] {
        // The second condition ends the wait when the start fails with the alert popup. It
        // searches the whole journal, so an alert left from an earlier launch in the same test
        // stops the wait at once.
        return GameManager::IsActivate || std::find(journal.begin(), journal.end(),
                                                    "lobby.popup alert error_alert_p1(10001) ui/sfx_error") !=
                                              journal.end();
    }, maxFrames);
    // The result of the wait is not checked, so a returned manager may not have started, and the
    // pointer is null when none exists.
    return platform::FindObjectOfType<GameManager>();
}

void BattleTest::LeaveBattle() {
    // Without a manager there is nothing to exit, but the wait for the "Game" scene to disappear
    // still takes place.
    if (GameManager* manager = platform::FindObjectOfType<GameManager>()) manager->Exit();
    StepUntil([] { return platform::SceneManager::GetSceneByName("Game") == nullptr; });
}

bool BattleTest::StepUntil(const std::function<bool()>& done, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (done()) return true;
        Step();
    }
    // Checks once more after the last step. With maxFrames 2 the order is check, step, check,
    // step, check, and with 0 the predicate is still asked once.
    return done();
}

std::vector<std::string> BattleTest::Calls(const std::string& prefix) const {
    std::vector<std::string> found;
    for (const std::string& entry : journal) {
        // Searching backwards from position 0 can match at the start alone. It compares plain
        // text, so "shell.LoadUnitPrefab 1" also finds team 10; a space at the end of the prefix
        // prevents that. An empty prefix returns the whole journal.
        if (entry.rfind(prefix, 0) == 0) found.push_back(entry);
    }
    return found;
}

int BattleTest::SaveCount() const {
    // Counts the saves since SetUp, which must have run because it sets the pointer.
    return static_cast<int>(saves->size());
}
