/*
 * Builds a flat grid for a texture and feeds the shader its texture and wave values through a
 * property block. The plain setters store their value and pass it on only as far as the renderer
 * and block exist; LateInitialize, run once by Awake or by the first material call, finds or adds
 * the components and then replays the stored texture, wave and sorting values. A change of texture
 * or divisions goes through DropMesh and GenerateMesh, in that order, and the new mesh is handed
 * to the filter if there is one.
 */
#include "shell/widgets/WavySprite.h"

#include <algorithm>
#include <memory>

#include "foundation/MathUtil.h"
#include "foundation/Utility.h"
#include "platform/device/Log.h"
#include "platform/math/Vector2.h"
#include "platform/render/Shader.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"

const int WavySprite::MAIN_TEX = platform::Shader::PropertyToID("_MainTex");
const int WavySprite::UV_RECT = platform::Shader::PropertyToID("_UVRect");
const int WavySprite::WAVE_FREQUENCY = platform::Shader::PropertyToID("_WaveFrequency");
const int WavySprite::WAVE_FORCE = platform::Shader::PropertyToID("_WaveForce");
const int WavySprite::WAVE_SPEED = platform::Shader::PropertyToID("_WaveSpeed");

namespace {

// The block and the material are addressed by name here, so an id is turned back into its name.
const std::string& PropertyName(int id) { return platform::Shader::PropertyName(id); }

} // namespace

WavySprite::WavySprite() {
    vertices.reserve(4);
    uvs.reserve(4);
    colors.reserve(4);
}

void WavySprite::LateInitialize() {
    if (isInitialized) return;
    isInitialized = true;
    if (!propertyBlock) propertyBlock.emplace();
    platform::GameObject& object = GetGameObject();
    meshFilter = object.GetComponent<platform::MeshFilter>();
    if (!meshFilter) meshFilter = object.AddComponent<platform::MeshFilter>();
    meshRenderer = object.GetComponent<platform::MeshRenderer>();
    if (!meshRenderer) meshRenderer = object.AddComponent<platform::MeshRenderer>();
    if (!mat) {
        platform::Log::Warning("[WavySprite] " + OrvAsset::Utility::GetHierarchyPath(platform::Ref<platform::GameObject>(&object)) +
                               " material created.");
        mat = std::make_shared<platform::Material>(MATERIAL_NAME);
        mat->SetShaderName(SHADER_NAME);
    }
    if (platform::MeshRenderer* renderer = meshRenderer.Get()) {
        // The block is then filled from what the renderer already holds, so values set there
        // earlier are kept when the whole block is written back below.
        renderer->SetSharedMaterial(mat);
        *propertyBlock = renderer->GetPropertyBlock();
    }
    // A mesh built before the filter was known is handed over here; GenerateMesh had nowhere to
    // put it.
    if (meshFilter && mesh) meshFilter->SetSharedMesh(mesh);
    // The stored texture is passed back in, so no mesh is rebuilt; the call only writes it to the
    // block.
    SetTexture(_texture);
    SetWaveFrequency(_waveFrequency);
    SetWaveForce(_waveForce);
    SetWaveSpeed(_waveSpeed);
    SetSortingLayer(_sortingLayer);
    SetOrderInLayer(_orderInLayer);
}

void WavySprite::SetTexture(platform::TexturePtr texture) {
    if (texture != _texture) {
        _texture = std::move(texture);
        // Dropped first, so that a null texture leaves no mesh behind and a new one never meets
        // the reuse check in GenerateMesh.
        DropMesh();
        GenerateMesh();
    }
    if (propertyBlock) {
        propertyBlock->SetTexture(PropertyName(MAIN_TEX), _texture);
    } else if (mat) {
        // Before initialisation there is no block, so a material already assigned takes the
        // texture directly, and with it every object sharing that material.
        mat->SetTexture(PropertyName(MAIN_TEX), _texture);
    }
    if (platform::MeshRenderer* renderer = meshRenderer.Get(); renderer && propertyBlock) {
        renderer->SetPropertyBlock(*propertyBlock);
    }
}

void WavySprite::SetDivisionsX(int value) {
    // A negative count of division lines would make a grid of no or negative size.
    value = std::max(value, 0);
    if (value == _divisionsX) return;
    // Zero lines give one column, two lines give three.
    _divisionsX = value;
    DropMesh();
    GenerateMesh();
}

void WavySprite::SetDivisionsY(int value) {
    value = std::max(value, 0);
    if (value == _divisionsY) return;
    _divisionsY = value;
    DropMesh();
    GenerateMesh();
}

void WavySprite::SetBlockFloat(int id, float value) {
    // Without a block a wave value waits in its field, from where LateInitialize writes it.
    if (!propertyBlock) return;
    propertyBlock->SetFloat(PropertyName(id), value);
    if (platform::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetPropertyBlock(*propertyBlock);
}

void WavySprite::SetWaveFrequency(float value) {
    _waveFrequency = value;
    SetBlockFloat(WAVE_FREQUENCY, value);
}

void WavySprite::SetWaveForce(float value) {
    _waveForce = value;
    SetBlockFloat(WAVE_FORCE, value);
}

void WavySprite::SetWaveSpeed(float value) {
    _waveSpeed = value;
    SetBlockFloat(WAVE_SPEED, value);
}

void WavySprite::SetSortingLayer(int layerId) {
    _sortingLayer = layerId;
    platform::MeshRenderer* renderer = meshRenderer.Get();
    if (renderer == nullptr) return;
    renderer->SetSortingLayerID(layerId);
    // The draw order reads the layer's name; an id that names no layer keeps the one it has.
    if (std::string name = platform::SortingLayer::IDToName(layerId); !name.empty()) {
        renderer->SetSortingLayerName(std::move(name));
    }
}

void WavySprite::SetOrderInLayer(int order) {
    _orderInLayer = order;
    if (platform::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSortingOrder(order);
}

void WavySprite::SetMaterial(platform::MaterialPtr material) {
    LateInitialize();
    mat = std::move(material);
    if (platform::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSharedMaterial(mat);
}

// Leaves the stored texture and the grid alone: the mesh keeps the aspect of the texture given to
// SetTexture, whatever the size of this one.
void WavySprite::SetMainTextureAndUV(platform::TexturePtr texture, float x, float y, float width, float height) {
    LateInitialize();
    const platform::Vector4 rect{x, y, width, height};
    if (propertyBlock) {
        propertyBlock->SetTexture(PropertyName(MAIN_TEX), std::move(texture));
        propertyBlock->SetVector(PropertyName(UV_RECT), rect);
        if (platform::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetPropertyBlock(*propertyBlock);
    } else if (mat) {
        mat->SetTexture(PropertyName(MAIN_TEX), std::move(texture));
        mat->SetVector(PropertyName(UV_RECT), rect);
    }
}

void WavySprite::SetMaterialTexture(int id, platform::TexturePtr texture) {
    LateInitialize();
    if (!propertyBlock) return;
    propertyBlock->SetTexture(PropertyName(id), std::move(texture));
    if (platform::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetPropertyBlock(*propertyBlock);
}

// Writes past the stored wave fields: a wave id set here does not change what WaveForce and the
// other getters return.
void WavySprite::SetMaterialFloat(int id, float value) {
    LateInitialize();
    SetBlockFloat(id, value);
}

void WavySprite::ApplyPropertyBlock() {
    LateInitialize();
    if (platform::MeshRenderer* renderer = meshRenderer.Get(); renderer && propertyBlock) {
        renderer->SetPropertyBlock(*propertyBlock);
    }
}

void WavySprite::DropMesh() {
    mesh.reset();
    // The holder would otherwise go on drawing the old grid, with no texture once that is gone.
    if (platform::MeshFilter* filter = meshFilter.Get()) filter->SetSharedMesh(nullptr);
}

void WavySprite::GenerateMesh() {
    if (!_texture) return;
    // A texture known by its name alone has no size yet: drawn square rather than at no size.
    const float w = _texture->Width() > 0 && _texture->Height() > 0 ? static_cast<float>(_texture->Width()) : 1.0f;
    const float h = _texture->Width() > 0 && _texture->Height() > 0 ? static_cast<float>(_texture->Height()) : 1.0f;
    // A 200 by 100 texture gives 1 by 0.5, a 100 by 200 one gives 0.5 by 1.
    const float width = h < w ? 1.0f : w / h;
    const float height = h < w ? h / w : 1.0f;
    const int columns = _divisionsX + 1;
    const int rows = _divisionsY + 1;
    const int quads = columns * rows;
    // The triangle count does not tell a 2 by 1 grid from a 1 by 2 one (4 each), so a change of
    // divisions has to drop the mesh before coming here.
    if (mesh && OrvAsset::MathUtil::Approximately(width, meshWidth) &&
        OrvAsset::MathUtil::Approximately(height, meshHeight) && 2 * quads == trianglesCount) {
        return;
    }
    mesh.reset();
    meshWidth = width;
    meshHeight = height;
    trianglesCount = 2 * quads;

    vertices.clear();
    uvs.clear();
    colors.clear();
    triangles.assign(static_cast<size_t>(6 * quads), 0);
    // There is one more line of vertices than of cells each way: 2 columns and 1 row need 3 * 2 =
    // 6 vertices. The index arithmetic below counts on this row by row order.
    for (int r = 0; r <= rows; ++r) {
        for (int c = 0; c <= columns; ++c) {
            const float u = static_cast<float>(c) / static_cast<float>(columns);
            const float v = static_cast<float>(r) / static_cast<float>(rows);
            vertices.push_back({(u - 0.5f) * meshWidth, v * meshHeight, 0.0f});
            uvs.push_back({u, v, 0.0f});
        }
    }
    size_t at = 0;
    const int stride = columns + 1;
    for (int r = 1; r <= rows; ++r) {
        for (int c = 1; c <= columns; ++c) {
            // Corners of the cell: a and b on its lower edge, p and d on its upper one. With 2
            // columns the stride is 3, so the first cell has a = 0, b = 1, p = 3, d = 4 and gives
            // the triangles 0 3 4 and 4 1 0, both wound the same way.
            const int a = (r - 1) * stride + (c - 1);
            const int b = (r - 1) * stride + c;
            const int p = r * stride + (c - 1);
            const int d = r * stride + c;
            for (const int index : {a, p, d, d, b, a}) triangles[at++] = index;
        }
    }

    if (!mesh) {
        mesh = std::make_shared<platform::Mesh>(MESH_NAME);
    } else {
        mesh->Clear();
    }
    mesh->SetVertices(vertices);
    mesh->SetColors(colors);
    std::vector<platform::Vector2> uv0;
    uv0.reserve(uvs.size());
    for (const platform::Vector3& uv : uvs) uv0.push_back({uv.x, uv.y});
    mesh->SetUV(std::move(uv0));
    mesh->SetTriangles(triangles);
    if (platform::MeshFilter* filter = meshFilter.Get()) filter->SetSharedMesh(mesh);
}
