/*
 * Builds the stage layout's dressing from JSON and draws it through wavy sprites. The registered
 * builders add a component to the object, and for grass and props ReadWavySprite then finds or
 * adds the sprite and gives it a material and its authored texture. That texture drives what
 * follows: Set scales the sprite from its pixel size, and GameProp::SetTexture uses its address to
 * look up the prop's place in the atlas. A component left without a sprite stays usable, because
 * its methods check for null first.
 */
#include "battle/stage/GameMapDressing.h"

#include <algorithm>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/entities/GameEntity.h"
#include "battle/manager/GameScene.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "shell/widgets/WavySprite.h"

namespace {

using Json = nlohmann::ordered_json;

constexpr float PIXELS_PER_UNIT = 62.0f;

// The wavy sprite a grass or prop draws with, and its authored texture.
::WavySprite* ReadWavySprite(const char* owner, platform::GameObject& object, const Json& params) {
    // Without a "wavySprite" key the object itself holds the sprite. With one, a value that is not
    // a string or names no child is logged and gives null, so a bad path never falls back to the
    // object.
    platform::GameObject* holder = &object;
    if (const auto path = params.find("wavySprite"); path != params.end()) {
        platform::Transform* found = path->is_string() ? object.GetTransform().Find(path->get<std::string>()) : nullptr;
        if (found == nullptr) {
            GlobalLogger::LogError(LogCategory::Game, std::string("[") + owner + "] " + object.Name() + ": wavySprite: no child " + path->dump());
            return nullptr;
        }
        holder = &found->GetGameObject();
    }
    ::WavySprite* sprite = holder->GetComponent<::WavySprite>();
    if (sprite == nullptr) sprite = holder->AddComponent<::WavySprite>();
    // Every grass and prop shares the one dressing material, so none makes its own.
    if (sprite != nullptr && !sprite->mat) sprite->mat = DressingMaterial();
    const auto name = params.find("texture");
    const auto size = params.find("textureSize");
    // The checks run left to right, so the size is indexed only once it is known to be an array of
    // two. Both entries must be integers: [64, 64.5] leaves the sprite's texture as it was.
    if (sprite != nullptr && name != params.end() && name->is_string() && size != params.end() && size->is_array() &&
        size->size() == 2 && (*size)[0].is_number_integer() && (*size)[1].is_number_integer()) {
        // Each object gets a Texture of its own, even when two share a picture name, so maps keyed
        // by texture address tell them apart.
        sprite->SetTexture(std::make_shared<platform::Texture>(name->get<std::string>(), (*size)[0].get<int>(), (*size)[1].get<int>()));
    }
    return sprite;
}

void Size(::WavySprite* sprite) {
    if (sprite == nullptr) return;
    const float scale = DressingScale(sprite->Texture().get());
    sprite->GetTransform().SetLocalScale({scale, scale, 1.0f});
}

} // namespace

platform::MaterialPtr DressingMaterial() {
    // Made at the first call and then handed to every caller, so a change to it shows on all
    // sprites that hold it.
    static const platform::MaterialPtr shared = [] {
        auto made = std::make_shared<platform::Material>(::WavySprite::MATERIAL_NAME);
        made->SetShaderName(::WavySprite::SHADER_NAME);
        return made;
    }();
    return shared;
}

platform::MaterialPtr GrassOnGroundMaterial() {
    static const platform::MaterialPtr shared = [] {
        auto made = std::make_shared<platform::Material>("WavySpriteUnlitOnGroundMaterial");
        made->SetShaderName(::WavySprite::SHADER_NAME);
        return made;
    }();
    return shared;
}

float DressingScale(const platform::Texture* texture) {
    if (texture == nullptr) return 1.0f;
    // The cast comes before the division to keep the fraction: a 31 by 93 texture gives 93 / 62 =
    // 1.5.
    return static_cast<float>(std::max(texture->Width(), texture->Height())) / PIXELS_PER_UNIT;
}

void GameGrass::RegisterComponents() {
    // ReadWavySprite may look for a child by path, so the children have to exist before this
    // builder runs.
    GameScene::RegisterComponentAfterChildren("GameGrass", [](platform::GameObject& object, const Json& params) {
        auto* grass = object.AddComponent<GameGrass>();
        grass->wavySprite = ReadWavySprite("GameGrass", object, params);
    });
    GameScene::RegisterComponentAfterChildren("GameProp", [](platform::GameObject& object, const Json& params) {
        auto* prop = object.AddComponent<GameProp>();
        prop->wavySprite = ReadWavySprite("GameProp", object, params);
    });
    GameScene::RegisterComponent("GameAreaBox", [](platform::GameObject& object, const Json& params) {
        auto* box = object.AddComponent<GameAreaBox>();
        if (const auto size = params.find("size"); size != params.end() && size->is_array() && size->size() == 2 &&
                                                   (*size)[0].is_number_integer() && (*size)[1].is_number_integer()) {
            box->size = {(*size)[0].get<int>(), (*size)[1].get<int>()};
        }
    });
    GameScene::RegisterComponent("GamePathTouch", [](platform::GameObject& object, const Json&) { object.AddComponent<GamePathTouch>(); });
}

void GameGrass::SetMaterial(platform::MaterialPtr material) {
    if (::WavySprite* sprite = wavySprite.Get()) sprite->SetMaterial(std::move(material));
}

void GameGrass::Set() { Size(wavySprite.Get()); }

platform::TexturePtr GameProp::Texture() const {
    const ::WavySprite* sprite = wavySprite.Get();
    return sprite != nullptr ? sprite->Texture() : nullptr;
}

void GameProp::SetTexture(const platform::TexturePtr& atlas, const AtlasRects& rects) {
    ::WavySprite* sprite = wavySprite.Get();
    if (sprite == nullptr || !atlas) return;
    // The key is the texture the sprite holds now, so the lookup has to come before the sprite is
    // switched to the atlas.
    const auto found = rects.find(sprite->Texture().get());
    if (found == rects.end()) return;
    const platform::Rect& r = found->second;
    sprite->SetMainTextureAndUV(atlas, r.x, r.y, r.width, r.height);
}

void GameProp::Set() { Size(wavySprite.Get()); }
