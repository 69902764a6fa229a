#pragma once

#include <string>

#include "platform/math/Color.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector4.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"

// Pushes one value, which animations drive, into a material every frame. The material is the shared
// asset, so every object that uses it changes.
class MaterialPropertySetter : public platform::Component {
public:
    enum class Type { Int = 0, Float = 1, Vector = 2, Color = 3, Texture = 4, TextureOffset = 5 };

    platform::MaterialPtr material;
    Type type = Type::Float;
    std::string valueName;
    int intValue = 0;
    float floatValue = 0.0f;
    platform::Vector4 vectorValue;
    platform::Color colorValue = platform::Color::White();
    platform::TexturePtr textureValue;
    platform::Vector2 textureOffsetValue;
    bool useLateUpdate = false;
    int valueId = 0;

    int IntValue() const { return intValue; }
    void SetIntValue(int value) { intValue = value; }
    float FloatValue() const { return floatValue; }
    void SetFloatValue(float value) { floatValue = value; }
    platform::Vector4 VectorValue() const { return vectorValue; }
    void SetVectorValue(platform::Vector4 value) { vectorValue = value; }
    platform::Color ColorValue() const { return colorValue; }
    void SetColorValue(platform::Color value) { colorValue = value; }
    const platform::TexturePtr& TextureValue() const { return textureValue; }
    void SetTextureValue(platform::TexturePtr value) { textureValue = std::move(value); }
    platform::Vector2 TextureOffsetValue() const { return textureOffsetValue; }
    void SetTextureOffsetValue(platform::Vector2 value) { textureOffsetValue = value; }

    // Takes the id of valueName again (after its settings changed) and applies when enabled.
    void Refresh();
    void Apply();

protected:
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
};
