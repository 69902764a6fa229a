/*
 * Writes the one value that type selects into the shared material, from Update or LateUpdate as
 * useLateUpdate decides, so a frame applies it once. The property is addressed through valueId,
 * which Awake and Refresh take from valueName; after valueName changes, Apply goes on writing the
 * old property until Refresh runs.
 */
#include "shell/widgets/MaterialPropertySetter.h"

#include "platform/render/Shader.h"

void MaterialPropertySetter::Awake() { valueId = platform::Shader::PropertyToID(valueName); }

void MaterialPropertySetter::Refresh() {
    valueId = platform::Shader::PropertyToID(valueName);
    if (IsActiveAndEnabled()) Apply();
}

void MaterialPropertySetter::Update() {
    if (!useLateUpdate) Apply();
}

void MaterialPropertySetter::LateUpdate() {
    if (useLateUpdate) Apply();
}

void MaterialPropertySetter::Apply() {
    platform::Material* target = material.get();
    if (target == nullptr) return;
    const std::string& name = platform::Shader::PropertyName(valueId);
    switch (type) {
    case Type::Int: target->SetInt(name, intValue); break;
    case Type::Float: target->SetFloat(name, floatValue); break;
    case Type::Vector: target->SetVector(name, vectorValue); break;
    case Type::Color: target->SetColor(name, colorValue); break;
    case Type::Texture: target->SetTexture(name, textureValue); break;
    case Type::TextureOffset: target->SetTextureOffset(name, textureOffsetValue); break;
    }
}
