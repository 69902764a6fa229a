/*
 * Builds the started battle the UI tests share and takes it down again. The shell and the
 * component factories are registered before the launch, because the launch makes the scene's UI
 * system and panels from them. The panels reach the fixture's journal through a static pointer,
 * which is cleared before the base teardown so that no panel writes to it after that.
 */
#include "battle/manager/UISystemFixture.h"

#include "battle/manager/GameScene.h"
#include "platform/scene/GameObject.h"

void UISystemTest::SetUp() {
    BattleTest::SetUp();
    GameUISystem::SetShell(std::make_unique<RecordingUIShell>(page));
    RecordingPanel::journal = &journal;
    GameScene::RegisterComponent("GameUIManager", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<TestUIManager>();
        std::string error;
        ASSERT_TRUE(made->ReadParameters(params, &error)) << error;
    });
    const std::pair<const char*, const char*> panels[] = {
        {"GameBuildPanel", "build"}, {"GameManagementPanel", "management"}, {"GameSketchPanel", "sketch"}};
    for (const auto& [className, name] : panels) {
        // Each factory keeps its own copy of the name, since it runs at launch, when the loop
        // variable is gone.
        GameScene::RegisterComponent(className, [name = std::string(name)](platform::GameObject& object, const auto&) {
            object.AddComponent<RecordingPanel>()->name = name;
        });
    }
    manager = LaunchBattle(StageSetting("n01", 2));
    ASSERT_NE(manager, nullptr);
    ui = dynamic_cast<TestUIManager*>(manager->UIManager());
    ASSERT_NE(ui, nullptr);
    player = platform::GameObject::Create("test player")->AddComponent<TestPlayer>();
    manager->Player = player;
}

void UISystemTest::TearDown() {
    RecordingPanel::journal = nullptr;
    GameUISystem::Reset();
    BattleTest::TearDown();
}

std::vector<platform::Ref<GameBuilding>> UISystemTest::MakeLandmarks(const std::vector<OrvAsset::Point>& points) {
    // The new buildings replace the landmarks the stage came with.
    manager->Landmarks.clear();
    for (const OrvAsset::Point& point : points) {
        platform::GameObject* object = platform::GameObject::Create("landmark " + point.ToString());
        object->GetTransform().SetPosition({static_cast<float>(point.x), static_cast<float>(point.y), 0.0f});
        manager->Landmarks.emplace_back(object->AddComponent<TestBuilding>());
    }
    return manager->Landmarks;
}
