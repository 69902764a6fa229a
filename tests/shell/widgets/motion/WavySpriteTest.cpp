/*
 * Follows a wavy sprite from the grid it builds, through the renderer state it writes, to the draw
 * command that comes out at the end. The texture and the division counts decide the mesh, which
 * the sprite hands to its MeshFilter. Wave values, texture and UV rectangle travel in the
 * renderer's property block, not in the material. The fixture adds sprites to active objects, so
 * they wake at once; where a field must be set before waking, the object starts inactive instead.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Log.h"
#include "platform/draw/DrawCollector.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Shader.h"
#include "platform/render/SortingLayer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "shell/widgets/WavySprite.h"
#include "support/EngineTest.h"

namespace {

using platform::Vector2;
using platform::Vector3;

class WavySpriteTest : public testsupport::EngineTest {
protected:
    // The sorting layers are global state and one test replaces them, so a single Default layer is
    // put back before the base fixture tears down. Without this the extra layers would carry over
    // into later tests.
    void TearDown() override {
        platform::SortingLayer::SetLayers({"Default"});
        EngineTest::TearDown();
    }

    // The object is already active when the component is added, so the sprite has woken, and has
    // been given a material, by the time the reference is returned.
    WavySprite& Make(const char* name = "Grass") {
        auto* object = platform::GameObject::Create(name);
        return *object->AddComponent<WavySprite>();
    }
    static platform::TexturePtr Texture(int width, int height, std::string name = "grass_0") {
        return std::make_shared<platform::Texture>(std::move(name), width, height);
    }
};

TEST_F(WavySpriteTest, TheGridTakesTheTexturesAspectWithTheLongerSideOneUnitAndItsPivotAtTheBottomCentre) {
    struct Case {
        int width, height;
        // Expected size in units, each side divided by the longer one: 256 x 128 gives 256 / 256 =
        // 1 and 128 / 256 = 0.5.
        float meshWidth, meshHeight;
    };
    // A texture known by its name alone (no size) is drawn square rather than at no size.
    for (const Case c : {Case{256, 128, 1.0f, 0.5f}, Case{64, 128, 0.5f, 1.0f}, Case{100, 100, 1.0f, 1.0f},
                         Case{0, 0, 1.0f, 1.0f}}) {
        SCOPED_TRACE(std::to_string(c.width) + " x " + std::to_string(c.height));
        WavySprite& sprite = Make();
        sprite.SetTexture(Texture(c.width, c.height));
        ASSERT_NE(sprite.Mesh(), nullptr);
        const platform::Mesh& mesh = *sprite.Mesh();
        EXPECT_EQ(mesh.Name(), "WavySpriteMesh");
        EXPECT_FLOAT_EQ(sprite.meshWidth, c.meshWidth);
        EXPECT_FLOAT_EQ(sprite.meshHeight, c.meshHeight);
        EXPECT_EQ(sprite.trianglesCount, 2);
        // Corners are numbered along the bottom row, then the top one. The first triangle runs
        // lower left, upper left, upper right and the second returns through the lower right, so
        // both share the diagonal 0 to 3 and wind the same way.
        EXPECT_EQ(mesh.Triangles(), (std::vector<int>{0, 2, 3, 3, 1, 0}));
        // x is centred on zero while y starts at zero. For 64 x 128 the corners span -0.25 to 0.25
        // across and 0 to 1 upwards.
        const std::vector<Vector3> corners{{-c.meshWidth / 2, 0, 0},
                                           {c.meshWidth / 2, 0, 0},
                                           {-c.meshWidth / 2, c.meshHeight, 0},
                                           {c.meshWidth / 2, c.meshHeight, 0}};
        EXPECT_EQ(mesh.Vertices(), corners);
        EXPECT_EQ(mesh.UV(), (std::vector<Vector2>{{0, 0}, {1, 0}, {0, 1}, {1, 1}}));
        EXPECT_TRUE(mesh.Colors().empty());
        // The filter must hold the very same mesh object, not an equal copy.
        EXPECT_EQ(sprite.GetGameObject().GetComponent<platform::MeshFilter>()->SharedMesh(), sprite.Mesh());
    }
}

TEST_F(WavySpriteTest, DivisionsSplitTheGridIntoQuadsInRowMajorOrder) {
    WavySprite& sprite = Make();
    // Divisions count inner lines, so a side has one quad more and two vertices more than its
    // divisions. Here 2 and 1 give 3 x 2 quads, hence 12 triangles and 36 indices. They are set
    // before there is a texture and must be remembered until one arrives.
    sprite.SetDivisionsX(2);
    sprite.SetDivisionsY(1);
    sprite.SetTexture(Texture(256, 128));
    const platform::Mesh& mesh = *sprite.Mesh();
    ASSERT_EQ(mesh.Vertices().size(), 12u);  // 4 columns x 3 rows of vertices
    EXPECT_EQ(sprite.trianglesCount, 12);
    ASSERT_EQ(mesh.Triangles().size(), 36u);
    // The first quad (a, p, d), (d, b, a) and the last one, whose corners are vertices 6, 7, 10, 11.
    EXPECT_EQ(std::vector<int>(mesh.Triangles().begin(), mesh.Triangles().begin() + 6),
              (std::vector<int>{0, 4, 5, 5, 1, 0}));
    EXPECT_EQ(std::vector<int>(mesh.Triangles().end() - 6, mesh.Triangles().end()),
              (std::vector<int>{6, 10, 11, 11, 7, 6}));
    // With four vertices to a row, vertex 5 is row 1, column 1: one third across a width of 1 and
    // halfway up a height of 0.5.
    EXPECT_EQ(mesh.Vertices()[5], (Vector3{-0.5f + 1.0f / 3.0f, 0.25f, 0.0f}));
    EXPECT_EQ(mesh.UV()[11], (Vector2{1.0f, 1.0f}));

    // A negative count of division lines is none.
    sprite.SetDivisionsX(-3);
    EXPECT_EQ(sprite.DivisionsX(), 0);
    // Two columns x three rows, because the Y division set earlier still holds.
    EXPECT_EQ(sprite.Mesh()->Vertices().size(), 6u);
}

TEST_F(WavySpriteTest, OnlyWhatShapesTheGridRebuildsItAndTheTextureIsAppliedEveryTime) {
    WavySprite& sprite = Make();
    const platform::TexturePtr texture = Texture(256, 128);
    sprite.SetTexture(texture);
    // Kept for comparison by identity: a new mesh with equal contents would still count as a
    // rebuild.
    const platform::MeshPtr first = sprite.Mesh();
    platform::MeshRenderer* renderer = sprite.GetMeshRenderer();
    ASSERT_NE(renderer, nullptr);
    // Emptying the block first means the texture found in it below must have come from the second
    // SetTexture call.
    renderer->SetPropertyBlock({});

    sprite.SetTexture(texture);
    EXPECT_EQ(sprite.Mesh(), first) << "the same texture rebuilds nothing";
    EXPECT_EQ(renderer->GetPropertyBlock().GetTexture2D("_MainTex"), texture) << "but is applied again";
    sprite.SetDivisionsX(0);
    EXPECT_EQ(sprite.Mesh(), first) << "unchanged divisions";

    sprite.SetDivisionsX(1);
    EXPECT_NE(sprite.Mesh(), first);
    // One inner line across gives 3 columns x 2 rows.
    EXPECT_EQ(sprite.Mesh()->Vertices().size(), 6u);

    // Without a texture there is no grid, and the old one is no longer drawn.
    sprite.SetTexture(nullptr);
    EXPECT_EQ(sprite.Mesh(), nullptr);
    EXPECT_EQ(sprite.GetGameObject().GetComponent<platform::MeshFilter>()->SharedMesh(), nullptr);
}

TEST_F(WavySpriteTest, ItRepairsAMissingMaterialAndSendsItsValuesThroughThePropertyBlock) {
    // The layers must exist before NameToID looks up "Props" further down.
    platform::SortingLayer::SetLayers({"Default", "Ground", "Props"});
    // Capturing starts before the component is added, since the sprite logs the repair while it
    // wakes inside AddComponent.
    platform::LogCapture log;
    auto* parent = platform::GameObject::Create("Stage");
    // The parent is there for the log message, which names the object by its path and not just by
    // its own name.
    auto* object = platform::GameObject::Create("Grass", &parent->GetTransform());
    WavySprite& sprite = *object->AddComponent<WavySprite>();
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].message, "[WavySprite] Stage/Grass material created.");
    ASSERT_NE(sprite.mat, nullptr);
    EXPECT_EQ(sprite.mat->Name(), "WavySpriteUnlitMaterial");
    EXPECT_EQ(sprite.mat->ShaderName(), "Custom/WavySpriteUnlit");
    platform::MeshRenderer* renderer = object->GetComponent<platform::MeshRenderer>();
    ASSERT_NE(renderer, nullptr);
    EXPECT_EQ(renderer->SharedMaterial(), sprite.mat);

    sprite.SetWaveFrequency(3.0f);
    sprite.SetWaveForce(0.1f);
    sprite.SetWaveSpeed(2.0f);
    sprite.SetSortingLayer(platform::SortingLayer::NameToID("Props"));
    sprite.SetOrderInLayer(7);
    const platform::TexturePtr atlas = Texture(512, 512, "props");
    sprite.SetMainTextureAndUV(atlas, 0.5f, 0.0f, 0.25f, 0.5f);
    sprite.SetMaterialFloat(platform::Shader::PropertyToID("_Extra"), 4.0f);

    // No frame is stepped between the setters and these checks, so each value has to reach the
    // block as soon as it is set.
    const platform::MaterialPropertyBlock& block = renderer->GetPropertyBlock();
    EXPECT_FLOAT_EQ(block.GetFloat("_WaveFrequency"), 3.0f);
    EXPECT_FLOAT_EQ(block.GetFloat("_WaveForce"), 0.1f);
    EXPECT_FLOAT_EQ(block.GetFloat("_WaveSpeed"), 2.0f);
    EXPECT_FLOAT_EQ(block.GetFloat("_Extra"), 4.0f);
    EXPECT_EQ(block.GetTexture2D("_MainTex"), atlas);
    EXPECT_EQ(block.GetVector("_UVRect"), (platform::Vector4{0.5f, 0.0f, 0.25f, 0.5f}));
    EXPECT_EQ(renderer->SortingLayerName(), "Props");
    EXPECT_EQ(renderer->SortingOrder(), 7);
    EXPECT_FLOAT_EQ(sprite.mat->GetFloat("_WaveForce"), 0.0f) << "the shared material is left alone";

    // A material of its own needs no repair.
    auto* authored = platform::GameObject::Create("Authored");
    // A missing material is replaced on waking, so the object stays inactive until its own is
    // assigned. The log still holding one line shows that no second material was created.
    authored->SetActive(false);
    auto* own = authored->AddComponent<WavySprite>();
    own->mat = std::make_shared<platform::Material>("grass");
    authored->SetActive(true);
    EXPECT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(authored->GetComponent<platform::MeshRenderer>()->SharedMaterial(), own->mat);
}

TEST_F(WavySpriteTest, TheDrawnMeshCarriesItsTextureRectangleAndWave) {
    auto* camera = platform::GameObject::Create("Camera");
    camera->AddComponent<platform::Camera>();
    camera->SetTag("MainCamera");
    WavySprite& sprite = Make();
    sprite.GetTransform().SetPosition({3.0f, 1.0f, 0.0f});
    sprite.SetWaveForce(0.2f);
    sprite.SetWaveSpeed(1.5f);
    sprite.SetWaveFrequency(0.5f);
    const platform::TexturePtr texture = Texture(256, 128);
    sprite.SetMainTextureAndUV(texture, 0.0f, 0.0f, 1.0f, 1.0f);
    sprite.SetTexture(texture);
    // Thirty steps of 1/60 s add up to the 0.5 s expected as the material's time at the end.
    Step(30);

    const platform::DrawList list = platform::DrawCollector::Collect();
    ASSERT_EQ(list.world.size(), 1u);
    // A world entry can hold different kinds of draw. get_if returns null for another kind, and
    // the assertion then stops the test before the pointer is used.
    const auto* mesh = std::get_if<platform::MeshDraw>(&list.world[0]);
    ASSERT_NE(mesh, nullptr);
    ASSERT_EQ(mesh->vertices.size(), 4u);
    // The collected vertices are in world space: the lower left corner (-0.5, 0) plus the position
    // (3, 1) gives (2.5, 1).
    EXPECT_EQ(mesh->vertices[0], (Vector2{2.5f, 1.0f}));
    EXPECT_EQ(mesh->uv, sprite.Mesh()->UV());
    EXPECT_EQ(mesh->material.shader, "Custom/WavySpriteUnlit");
    EXPECT_EQ(mesh->material.texture, texture);
    EXPECT_EQ(mesh->material.uvRect, (platform::Vector4{0.0f, 0.0f, 1.0f, 1.0f}));
    EXPECT_FLOAT_EQ(mesh->material.waveForce, 0.2f);
    EXPECT_FLOAT_EQ(mesh->material.waveSpeed, 1.5f);
    EXPECT_FLOAT_EQ(mesh->material.waveFrequency, 0.5f);
    EXPECT_NEAR(mesh->material.time, 0.5f, 1e-4f);
}

}  // namespace
