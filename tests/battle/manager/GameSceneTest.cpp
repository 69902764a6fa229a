/*
 * Checks how a game scene is built from a layout. The bundled scene must give the manager its
 * systems and roots, a malformed layout must be refused with the path of the node at fault, and a
 * component that depends on its children must be made after them. The first test loads the real
 * scene, while the other two hand GameScene a layout of their own.
 */
#include "battle/manager/BattleFixture.h"

#include "battle/manager/GameScene.h"
#include "battle/manager/IGameCamera.h"
#include "platform/scene/SceneManager.h"

TEST_F(BattleTest, TheBundledSceneHoldsTheManagerItsRootsAndTheSystems) {
    ASSERT_NE(platform::SceneManager::LoadScene("Game", platform::LoadSceneMode::Additive), nullptr);
    GameManager* manager = platform::FindObjectOfType<GameManager>();
    ASSERT_NE(manager, nullptr);
    EXPECT_NE(manager->GameCamera(), nullptr);
    EXPECT_NE(manager->UIManager(), nullptr);
    EXPECT_NE(manager->Effector(), nullptr);
    // The map dresser is the stage's: a scene without the stage's classes has none.
    EXPECT_EQ(manager->GameLandscaper(), nullptr);
    EXPECT_NE(manager->GamePathFinding(), nullptr);
    ASSERT_NE(manager->MagicRoot(), nullptr);
    EXPECT_EQ(manager->MagicRoot()->GetGameObject().Name(), "MagicRoot");
}

// Each text breaks one rule, and the error must match word for word. Its front part is the path to
// the node: B is the first child of the first object, so its unknown class is reported at
// objects[0].children[0].components[0]. The last text is well formed but has no GameManager, so
// the count 0 is reported for the objects as a whole.
TEST_F(BattleTest, ASceneLayoutThatIsNotOneIsRefusedWithItsReason) {
    struct Case {
        const char* text;
        const char* reason;
    };
    const Case cases[] = {
        {"[]", "scene: expected object"},
        {R"({"objects": [{"components": []}]})", "objects[0]: needs a name"},
        {R"({"objects": [{"name": "A", "children": [{"name": "B", "components": [{"class": "Nope"}]}]}]})",
         "objects[0].children[0].components[0]: unknown class Nope"},
        {R"({"objects": [{"name": "A", "active": 1}]})", "objects[0].active: expected bool"},
        {R"({"objects": [{"name": "A", "components": [{"class": "GameCamera"}]}]})",
         "objects: the scene needs one GameManager, not 0"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(GameScene::RegisterFromText(c.text, &error)) << c.text;
        EXPECT_EQ(error, c.reason);
    }
}

// ReadsParts comes first in the component list and is still expected last. ReadsEarly is made
// while Part/Tip does not exist yet, then the children are built, and after them ReadsParts is
// made and finds the path.
TEST_F(BattleTest, AClassThatReadsItsChildrenIsMadeOnceTheyAreBuilt) {
    std::vector<std::string> seen;
    const auto maker = [&seen](const char* tag) {
        return [&seen, tag](platform::GameObject& object, const nlohmann::ordered_json&) {
            seen.push_back(std::string(tag) + (object.GetTransform().Find("Part/Tip") != nullptr ? " found" : " missing"));
        };
    };
    GameScene::RegisterComponent("ReadsEarly", maker("early"));
    GameScene::RegisterComponentAfterChildren("ReadsParts", maker("late"));
    const nlohmann::ordered_json node = {
        {"name", "root"},
        {"components", {{{"class", "ReadsParts"}}, {{"class", "ReadsEarly"}}}},
        {"children", {{{"name", "Part"}, {"children", {{{"name", "Tip"}}}}}}}};
    GameScene::CheckObject(node, "root");
    platform::GameObject* root = platform::GameObject::Create("root");
    GameScene::FillObject(node, *root);
    EXPECT_EQ(seen, (std::vector<std::string>{"early missing", "late found"}));
    // The test created this root itself, so it also removes it, along with the children built
    // under it.
    platform::Object::DestroyImmediate(root);
}
