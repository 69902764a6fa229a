#include "battle/manager/GameUISystem.h"

#include <exception>

#include "battle/manager/GameLandmarkIndicator.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/GameUISystemParts.h"
#include "foundation/GlobalLogger.h"

using Json = nlohmann::ordered_json;

namespace {

// No battle interface yet: no page, so the UI system loads and opens nothing and waits for nothing.
class StandInUIShell final : public IGameUIShell {
public:
    // Answers inside the call itself, so a caller must be ready for onLoaded to run before
    // LoadPage returns.
    void LoadPage(std::function<void(IGamePage*)> onLoaded) override {
        if (onLoaded) onLoaded(nullptr);
    }
    void OpenPage(IGamePage&, std::function<void()> onStart, std::function<void()> onEnd) override {
        if (onStart) onStart();
        if (onEnd) onEnd();
    }
    platform::SpritePtr LoadPlanetSprite(const std::string&) override { return nullptr; }
    IBattleShell::Template LoadBeginnerGuidePrefab(const std::string&, int, bool) override { return {}; }
};

// Created on first use, so it does not depend on the order in which globals are set up. It returns
// the owning pointer by reference, which lets SetShell and Reset replace the shell.
std::unique_ptr<IGameUIShell>& Installed() {
    static std::unique_ptr<IGameUIShell> shell = std::make_unique<StandInUIShell>();
    return shell;
}

std::string Text(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() ? found->get<std::string>() : std::string();
}

void LogSceneError(const platform::GameObject& object, const std::string& what) {
    GlobalLogger::LogError(LogCategory::Game, "[GameUIManager] " + object.Name() + ": " + what);
}

} // namespace

// The reference is good only until the next SetShell or Reset, since both destroy the shell it
// points to. Fetch it again instead of keeping it.
IGameUIShell& GameUISystem::Shell() {
    return *Installed();
}

void GameUISystem::SetShell(std::unique_ptr<IGameUIShell> shell) {
    Installed() = shell ? std::move(shell) : std::make_unique<StandInUIShell>();
}

void GameUISystem::Reset() {
    Installed() = std::make_unique<StandInUIShell>();
}

platform::GameObject* GameUISystem::BuildObject(const Json& node, platform::Transform* parent) {
    // Only the check is guarded: a node that fails it is logged and gives null, while an exception
    // from the filling below would reach the caller.
    try {
        GameScene::CheckObject(node, "object");
    } catch (const std::exception& failure) {
        GlobalLogger::LogError(LogCategory::Game, std::string("[GameUIManager] template: ") + failure.what());
        return nullptr;
    }
    // Built detached, so every component wakes with the whole tree in place.
    std::unique_ptr<platform::GameObject> made = platform::GameObject::CreateDetached(node["name"].get<std::string>());
    GameScene::FillObject(node, *made);
    return platform::GameObject::Attach(std::move(made), parent);
}

void GameUISystem::AddSceneClasses(const std::function<void(const char*, Maker)>& add) {
    add("GameUIManager", [](platform::GameObject& object, const Json& params) {
        GameUIManager* ui = object.AddComponent<GameUIManager>();
        std::string error;
        // A failed read is logged, but the component stays on the object with whatever was read
        // before the error.
        if (ui != nullptr && !ui->ReadParameters(params, &error)) LogSceneError(object, error);
    });
    add("GameTimeGauge", [](platform::GameObject& object, const Json& params) {
        if (auto* gauge = object.AddComponent<GameTimeGauge>()) {
            gauge->gaugePath = Text(params, "gauge");
            gauge->textPath = Text(params, "text");
            const auto width = params.find("gaugeWidth");
            // A width that is missing, negative or not a number is ignored without a message, and
            // the gauge keeps the width it had.
            if (width != params.end() && width->is_number() && width->get<float>() >= 0.0f) {
                gauge->gaugeWidth = width->get<float>();
            }
        }
    });
    add("GameLandmarkIndicator", [](platform::GameObject& object, const Json& params) {
        if (auto* indicator = object.AddComponent<GameLandmarkIndicator>()) GameLandmarkIndicator::Read(*indicator, params);
    });
    add("GameIndicator", [](platform::GameObject& object, const Json& params) {
        if (auto* indicator = object.AddComponent<GameIndicator>()) {
            indicator->rangeIndicatorPath = Text(params, "rangeIndicator");
            indicator->effectRangeIndicatorPath = Text(params, "effectRangeIndicator");
        }
    });
    add("GameSpecialProductIndicator", [](platform::GameObject& object, const Json& params) {
        if (auto* marker = object.AddComponent<GameSpecialProductIndicator>()) marker->imagePath = Text(params, "image");
    });
    // The battle interface registers its own panels under these names.
    for (const char* panel : {"GameBuildPanel", "GameManagementPanel", "GameSketchPanel"}) {
        add(panel, [](platform::GameObject& object, const Json&) { object.AddComponent<IGamePanel>(); });
    }
}
