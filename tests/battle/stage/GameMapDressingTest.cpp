/*
 * Builds dressing objects from JSON components and checks how large their wavy sprite is drawn and
 * which texture it draws. Each object is filled through GameScene::FillObject, then its component
 * is driven by hand with Set or SetTexture. The results are read back from the sprite's transform
 * and property block.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "battle/manager/GameScene.h"
#include "battle/stage/GameMapDressing.h"
#include "battle/stage/StageFixture.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/WavySprite.h"

namespace {

using Json = nlohmann::ordered_json;

class GameMapDressingTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // Done before a test calls Build, because the JSON names its components by class.
        GameGrass::RegisterComponents();
    }
    static platform::GameObject* Build(const Json& node) {
        platform::GameObject* root = platform::GameObject::Create("dressing");
        GameScene::FillObject(node, *root);
        return root;
    }
};

TEST_F(GameMapDressingTest, GrassAndPropsAreSizedAt62PixelsAWorldUnit) {
    // The expected scale is the longer side over 62, on both axes: 124 x 62 gives 124 / 62 = 2,
    // and 31 x 93 gives 93 / 62 = 1.5. Without a texture the scale stays 1.
    const struct {
        const char* what;
        Json texture;
        float scale;
    } cases[] = {
        {"a 124 x 62 prop", Json{{"texture", "prop_a"}, {"textureSize", {124, 62}}}, 2.0f},
        {"a tall 31 x 93 prop", Json{{"texture", "prop_b"}, {"textureSize", {31, 93}}}, 1.5f},
        {"no texture", Json::object(), 1.0f},
    };
    for (const auto& c : cases) {
        for (const char* className : {"GameProp", "GameGrass"}) {
            Json component = c.texture;
            component["class"] = className;
            platform::GameObject* object = Build({{"name", "dressing"}, {"components", {component}}});
            const WavySprite* wavy = object->GetComponent<WavySprite>();
            ASSERT_NE(wavy, nullptr) << c.what;
            // The object carries one of the two classes, so one of these lookups gives null and is
            // skipped.
            if (auto* prop = object->GetComponent<GameProp>()) prop->Set();
            if (auto* grass = object->GetComponent<GameGrass>()) grass->Set();
            EXPECT_FLOAT_EQ(wavy->GetTransform().LocalScale().x, c.scale) << c.what << " " << className;
            EXPECT_FLOAT_EQ(wavy->GetTransform().LocalScale().y, c.scale) << c.what << " " << className;
        }
    }
}

TEST_F(GameMapDressingTest, APropSwitchesToItsRectangleOfTheAtlas) {
    platform::GameObject* object = Build({{"name", "prop"}, {"components", {{{"class", "GameProp"}, {"texture", "prop_a"}, {"textureSize", {124, 62}}}}}});
    auto* prop = object->GetComponent<GameProp>();
    // Kept in a local so that the address used as the map key below stays valid after the prop has
    // switched to the atlas.
    const platform::TexturePtr own = prop->Texture();
    ASSERT_NE(own, nullptr);
    const auto atlas = std::make_shared<platform::Texture>("atlas", 512, 512);
    const WavySprite* wavy = prop->wavySprite.Get();
    const auto drawn = [wavy] {
        return wavy->PropertyBlock() ? wavy->PropertyBlock()->GetTexture2D("_MainTex") : platform::TexturePtr{};
    };
    prop->SetTexture(atlas, {});
    EXPECT_NE(drawn(), atlas) << "not in the atlas: it keeps drawing its own texture";
    // The map is keyed by the address of the prop's own texture, and the rectangle's y of 0.5 must
    // come back as the y of _UVRect.
    prop->SetTexture(atlas, {{own.get(), platform::Rect{0.25f, 0.5f, 0.25f, 0.125f}}});
    EXPECT_EQ(drawn(), atlas);
    EXPECT_EQ(wavy->PropertyBlock()->GetVector("_UVRect").y, 0.5f);
}

} // namespace
