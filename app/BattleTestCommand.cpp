#include "BattleTestCommand.h"

#include <optional>
#include <stdexcept>

#include "RunnerOutput.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/BattleTestScene.h"
#include "battle/stage/GameStageLayouts.h"
#include "battle/stage/GameTester.h"
#include "platform/scene/SceneManager.h"
#include "platform/device/Storage.h"
#include "platform/scene/Templates.h"

bool BattleTestCommand::Load(const std::string& name, HeadlessOptions& options, std::string& error) {
    // The name becomes part of a path: nothing but a content name reaches it.
    if (!GameStageLayouts::IsContentName(name)) {
        error = "--battle-test wants a scene name of a-z, 0-9 and '_', not '" + name + "'";
        return false;
    }
    // The content folder's own check: a scene linked out of the folder is refused like any content key.
    const std::optional<std::string> file = platform::Storage::ContentFile(std::string(FOLDER) + name, ".json");
    if (!file) {
        error = "the battle test scene '" + name + "' is refused by the content folder's check";
        return false;
    }
    const std::string& path = *file;
    const auto bytes = platform::Storage::ReadFile(path);
    if (!bytes) {
        error = "no battle test scene '" + name + "' (" + path + ")";
        return false;
    }
    try {
        scene_ = std::make_shared<BattleTestScene>(
            BattleTestScene::Parse(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size())));
    } catch (const std::exception& bad) {
        error = path + ": " + bad.what();
        return false;
    }
    if (!GameStageLayouts::ContentKey(scene_->stage)) {
        error = path + ": scene.stage: not a stage layout path '" + scene_->stage + "'";
        return false;
    }
    options.timeLimit = scene_->timeLimit;
    name_ = name;
    return true;
}

bool BattleTestCommand::Prepare(std::string& error) {
    if (!scene_ || !scene_->tester) {
        error = "no battle test scene loaded";
        return false;
    }
    const std::string& stage = scene_->stage;
    if (!platform::Templates::Exists(stage)) {
        platform::Templates::Factory factory = GameStageLayouts::Factory(stage);
        if (!factory) {
            error = "the battle test scene's stage layout " + stage + " cannot be read";
            return false;
        }
        platform::Templates::Register(stage, std::move(factory));
    }
    // The tester outlives the load of the battle scene.
    platform::GameObject* tester = platform::GameObject::Attach(std::move(scene_->tester), nullptr);
    if (tester == nullptr) {
        error = "the battle test scene's tester could not be set up";
        return false;
    }
    platform::DontDestroyOnLoad(*tester);
    auto* harness = tester->GetComponent<GameTester>();
    // Play starts only once the path scan is through: a run without this line never played.
    harness->onPlayStarted = [] { Print("battle test play started"); };
    GameManager::SelectTester(harness);
    Print("battle test " + name_ + " on " + stage + ", " + std::to_string(harness->testCases.size()) +
          " test cases, time limit " + std::to_string(scene_->timeLimit) + " s");
    return true;
}
