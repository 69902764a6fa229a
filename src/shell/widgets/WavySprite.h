#pragma once

#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vector3.h"
#include "platform/render/Material.h"
#include "platform/render/MaterialPropertyBlock.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

// A texture drawn on a grid mesh of its own aspect (the longer side one unit, the pivot at the bottom
// centre) whose vertices the wavy sprite shader sways: the stage's grass and props. The grid is rebuilt
// only when the texture's aspect or the divisions change; per-object shader values go through one
// property block, so objects sharing a material keep one material.
class WavySprite : public platform::Component {
public:
    static const int MAIN_TEX;
    static const int UV_RECT;
    static const int WAVE_FREQUENCY;
    static const int WAVE_FORCE;
    static const int WAVE_SPEED;
    static constexpr const char* SHADER_NAME = "Custom/WavySpriteUnlit";
    static constexpr const char* MATERIAL_NAME = "WavySpriteUnlitMaterial";
    static constexpr const char* MESH_NAME = "WavySpriteMesh";

    platform::MaterialPtr mat;
    platform::MeshPtr mesh;
    int trianglesCount = 0;
    std::vector<platform::Vector3> vertices;
    std::vector<platform::Vector3> uvs;
    std::vector<platform::Color> colors;
    std::vector<int> triangles;
    float meshWidth = 1.0f;
    float meshHeight = 1.0f;

    WavySprite();

    const platform::TexturePtr& Texture() const { return _texture; }
    void SetTexture(platform::TexturePtr texture);
    int DivisionsX() const { return _divisionsX; }
    void SetDivisionsX(int value);
    int DivisionsY() const { return _divisionsY; }
    void SetDivisionsY(int value);
    float WaveFrequency() const { return _waveFrequency; }
    void SetWaveFrequency(float value);
    float WaveForce() const { return _waveForce; }
    void SetWaveForce(float value);
    float WaveSpeed() const { return _waveSpeed; }
    void SetWaveSpeed(float value);
    int SortingLayer() const { return _sortingLayer; }
    void SetSortingLayer(int layerId);
    int OrderInLayer() const { return _orderInLayer; }
    void SetOrderInLayer(int order);
    const platform::MeshPtr& Mesh() const { return mesh; }

    void SetMaterial(platform::MaterialPtr material);
    // The texture with the rectangle of it the mesh spans (0..1 of the texture).
    void SetMainTextureAndUV(platform::TexturePtr texture, float x, float y, float width, float height);
    void SetMaterialTexture(int id, platform::TexturePtr texture);
    void SetMaterialFloat(int id, float value);
    void ApplyPropertyBlock();
    void GenerateMesh();

    platform::MeshRenderer* GetMeshRenderer() const { return meshRenderer.Get(); }
    const std::optional<platform::MaterialPropertyBlock>& PropertyBlock() const { return propertyBlock; }

protected:
    void Awake() override { LateInitialize(); }

private:
    void LateInitialize();
    void DropMesh();
    void SetBlockFloat(int id, float value);

    platform::TexturePtr _texture;
    int _divisionsX = 0;
    int _divisionsY = 0;
    float _waveFrequency = 0.0f;
    float _waveForce = 0.0f;
    float _waveSpeed = 0.0f;
    int _sortingLayer = 0;
    int _orderInLayer = 0;
    bool isInitialized = false;
    platform::Ref<platform::MeshRenderer> meshRenderer;
    platform::Ref<platform::MeshFilter> meshFilter;
    std::optional<platform::MaterialPropertyBlock> propertyBlock;
};
