#pragma once

#include <unordered_map>

#include "foundation/Point.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Rect.h"

class GameEntity;
class WavySprite;

// The stage layout's waving grass, drawn through a wave-distorted sprite.
class GameGrass : public platform::Component {
public:
    platform::Ref<::WavySprite> wavySprite;

    // "GameGrass" and "GameProp" for layouts, made after their children: "wavySprite" (a child path; the
    // object's own when absent), "texture" (a picture's name) and "textureSize" ([width, height] in
    // pixels). Also "GameAreaBox" ("size": [x, y]) and "GamePathTouch".
    static void RegisterComponents();

    ::WavySprite* WavySprite() const { return wavySprite.Get(); }
    // Hands the material to the wavy sprite, when there is one.
    void SetMaterial(platform::MaterialPtr material);
    // Sizes the wavy sprite from its texture.
    void Set();
};

// A prop of the stage layout, drawn through a wavy sprite; the stage packs every prop's texture into one
// atlas and switches each prop to its rectangle of it.
class GameProp : public platform::Component {
public:
    using AtlasRects = std::unordered_map<const platform::Texture*, platform::Rect>;

    platform::Ref<::WavySprite> wavySprite;

    platform::TexturePtr Texture() const;
    // The atlas with this prop's rectangle (0..1 of the atlas); a prop whose texture is not in the map
    // keeps its own.
    void SetTexture(const platform::TexturePtr& atlas, const AtlasRects& rects);
    void Set();
};

// The one material of the stage's grass and props (the wavy sprite's shader).
platform::MaterialPtr DressingMaterial();
// The variant the stage gives grass standing on the ground (the same shader, its own material).
platform::MaterialPtr GrassOnGroundMaterial();

// Grass and props are drawn at 62 pixels a world unit: the larger side of the texture over 62, or 1
// without a texture.
float DressingScale(const platform::Texture* texture);

// Authoring markers: nothing in the battle reads them.
class GameAreaBox : public platform::Component {
public:
    OrvAsset::Point size{1, 1};
    OrvAsset::Point Size() const { return size; }
};

class GamePathTouch : public platform::Component {
public:
    platform::Ref<GameEntity> entity;
};
