/*
 * Tests how the scene becomes plain lists for a drawing back end: sorted world renderers,
 * tilemaps, canvas graphics, particles, the camera and screen filters. Each test builds a few
 * objects, collects, and checks the names, order and computed geometry in the result. Collecting
 * reads the scene as it stands, so a change to an object shows only in a new collection. The
 * canvas tests fix the screen at 800 x 600, which puts its middle at (400, 300), the point their
 * expected positions are worked out from.
 */
#include <string>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/draw/DrawCollector.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/GraphicRaycast.h"
#include "platform/render/SortingLayer.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class DrawCollectorTest : public testsupport::EngineTest {};

// World draws are a variant over several types; visit reads the object name that each of them
// carries.
std::string NameOf(const WorldDraw& draw) {
    return std::visit([](const auto& d) { return d.object; }, draw);
}

// A tile that flips through three sprites, one a second.
class BlinkTile : public TileBase {
public:
    BlinkTile() : TileBase("blink") {}
    std::string_view ClassName() const override { return "BlinkTile"; }
    // The still sprite. While the tile is animated, the frame chosen from the list below takes its
    // place.
    void GetTileData(Vector3Int, const Tilemap&, TileData& data) const override { data.sprite = "blink_0"; }
    bool GetTileAnimationData(Vector3Int, const Tilemap&, TileAnimationData& data) const override {
        data.animatedSprites = {"blink_0", "blink_1", "blink_2"};
        return true;
    }
};

TEST_F(DrawCollectorTest, RenderersOfEveryKindSortByLayerThenOrderThenSubmission) {
    auto* sprite = GameObject::Create("sprite")->AddComponent<SpriteRenderer>();
    sprite->SetSortingOrder(5);
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    line->SetSortingOrder(1);
    GameObject* meshObject = GameObject::Create("mesh");
    auto mesh = std::make_shared<Mesh>();
    mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
    mesh->SetTriangles({0, 1, 2});
    meshObject->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    meshObject->AddComponent<MeshRenderer>()->SetSortingOrder(5);
    meshObject->GetTransform().SetPosition({10, 0, 0});
    // One point makes no segment, and the next object has a renderer but no mesh. Neither may
    // appear in the list.
    GameObject::Create("short")->AddComponent<LineRenderer>()->SetPositionCount(1);  // too short to draw
    GameObject::Create("no mesh")->AddComponent<MeshRenderer>();

    const DrawList list = DrawCollector::Collect();
    std::vector<std::string> order;
    for (const WorldDraw& d : list.world) order.push_back(NameOf(d));
    // The line comes first with order 1. Sprite and mesh both have order 5, so the one created
    // first is drawn first.
    EXPECT_EQ(order, (std::vector<std::string>{"line", "sprite", "mesh"}));
    const auto& drawnMesh = std::get<MeshDraw>(list.world[2]);
    // The vertex at x 1 is moved by the object's x of 10. Mesh points are already in world space
    // and have no z.
    EXPECT_EQ(drawnMesh.vertices[1], Vector2(11, 0));
    EXPECT_TRUE(drawnMesh.colors.empty());  // no colours of its own
}

TEST_F(DrawCollectorTest, LinesInTheirObjectsSpaceAreDrawnInTheWorld) {
    auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
    line->GetTransform().SetPosition({5, 5, 0});
    line->SetPositions({{0, 0, 0}, {1, 0, 0}});
    // The points now count from the object, so (1, 0, 0) is drawn at (6, 5, 0).
    line->SetUseWorldSpace(false);
    line->SetWidthMultiplier(0.5f);
    line->SetStartWidth(2.0f);
    const DrawList list = DrawCollector::Collect();
    const auto& drawn = std::get<LineDraw>(list.world.at(0));
    EXPECT_EQ(drawn.points[1], Vector3(6, 5, 0));
    // The start width of 2 times the multiplier of 0.5.
    EXPECT_FLOAT_EQ(drawn.startWidth, 1.0f);
}

TEST_F(DrawCollectorTest, TilemapsAreListedWithTheirPlaceAndRevision) {
    GameObject* grid = GameObject::Create("grid");
    grid->AddComponent<Grid>()->SetCellSize({2, 2, 0});
    GameObject* layer = GameObject::Create("ground", &grid->GetTransform());
    layer->GetTransform().SetPosition({1, 0, 0});
    auto* tilemap = layer->AddComponent<Tilemap>();
    auto tile = std::make_shared<Tile>("t");
    tilemap->SetTile({0, 0, 0}, tile);
    auto* hidden = GameObject::Create("hidden", &grid->GetTransform())->AddComponent<Tilemap>();
    hidden->SetEnabled(false);

    DrawList list = DrawCollector::Collect();
    ASSERT_EQ(list.tilemaps.size(), 1u);
    const TilemapDraw& drawn = list.tilemaps[0];
    EXPECT_EQ(drawn.origin, Vector3(1, 0, 0));
    // The map has no cell size of its own; the steps of 2 come from the Grid on its parent.
    EXPECT_EQ(drawn.axisX, Vector2(2, 0));
    EXPECT_EQ(drawn.axisY, Vector2(0, 2));
    // Copied out, because drawn refers into list, which is assigned again below.
    const uint64_t before = drawn.revision;
    tilemap->SetTile({0, 0, 0}, tile);  // the same tile again changes nothing
    EXPECT_EQ(tilemap->Revision(), before);
    tilemap->SetTile({1, 0, 0}, tile);
    list = DrawCollector::Collect();
    EXPECT_GT(list.tilemaps[0].revision, before);
    // Cells 0 and 1 are now filled, so the bounds are two cells wide.
    EXPECT_EQ(list.tilemaps[0].bounds.size.x, 2);
}

TEST_F(DrawCollectorTest, TilesComeFarLayerFirstTopRowFirstAndAnimatedOnesShowTheirFrame) {
    auto* tilemap = GameObject::Create("map")->AddComponent<Tilemap>();
    auto plain = std::make_shared<Tile>("plain");
    plain->sprite = "plain";
    tilemap->SetTile({0, 0, 0}, plain);
    tilemap->SetTile({1, 1, 0}, plain);
    tilemap->SetTile({0, 1, 0}, plain);
    tilemap->SetTile({0, 0, 2}, plain);
    tilemap->SetTile({5, 5, -1}, std::make_shared<BlinkTile>());
    tilemap->SetTintColor({0.5f, 1, 1, 1});

    std::vector<Vector3Int> cells;
    for (const TileDraw& t : DrawCollector::Tiles(*tilemap)) cells.push_back(t.cell);
    // Layers go from high z to low: 2, 0, -1. Within z 0 the row y 1 comes before y 0, and within
    // a row x rises. The tiles were set in a different order, so this one comes from sorting.
    EXPECT_EQ(cells, (std::vector<Vector3Int>{{0, 0, 2}, {0, 1, 0}, {1, 1, 0}, {0, 0, 0}, {5, 5, -1}}));
    EXPECT_EQ(DrawCollector::Tile(*tilemap, {0, 0, 0}).color, Color(0.5f, 1, 1, 1));

    // 61 steps of 1/30 s make about 2.03 s, which at one sprite a second is the third sprite.
    // Exactly 60 steps would end on the change itself, where rounding could still show the second.
    Step(61, 1.0f / 30.0f);  // a little over two seconds
    const TileDraw blink = DrawCollector::Tile(*tilemap, {5, 5, -1});
    EXPECT_TRUE(blink.animated);
    EXPECT_EQ(blink.sprite, "blink_2");
}

TEST_F(DrawCollectorTest, TheCanvasIsListedInHierarchyOrderWithItsGroupsAlpha) {
    Screen::SetResolution(800, 600);
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>()->SetScaleFactor(2.0f);
    GameObject* panel = GameObject::Create("panel", &canvas->GetTransform());
    panel->AddComponent<CanvasGroup>()->SetAlpha(0.5f);
    // Created before "first" but drawn after it: the panel is the canvas's earlier child, and its
    // whole subtree comes before this sibling.
    auto* second = GameObject::Create("second", &canvas->GetTransform())->AddComponent<Text>();
    auto* first = GameObject::Create("first", &panel->GetTransform())->AddComponent<Image>();
    // An image whose own alpha is 0 is still listed, while a group alpha of 0, as set below, drops
    // everything under it.
    GameObject::Create("faded", &panel->GetTransform())->AddComponent<Image>()->SetColor({1, 1, 1, 0});
    GameObject* invisible = GameObject::Create("invisible", &canvas->GetTransform());
    invisible->AddComponent<CanvasGroup>()->SetAlpha(0.0f);
    GameObject::Create("under invisible", &invisible->GetTransform())->AddComponent<Image>();
    GameObject::Create("no canvas")->AddComponent<Image>();
    second->SetFontSize(10);
    first->SetType(Image::Type::Filled);
    first->SetFillAmount(0.25f);
    first->GetRectTransform().SetSizeDelta({50, 20});

    const DrawList list = DrawCollector::Collect();
    std::vector<std::string> order;
    for (const GraphicDraw& g : list.canvas) order.push_back(g.object);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "faded", "second"}));
    // The image's alpha of 1 times the group's 0.5.
    EXPECT_FLOAT_EQ(list.canvas[0].color.a, 0.5f);
    EXPECT_FLOAT_EQ(list.canvas[0].fill, 0.25f);
    EXPECT_EQ(list.canvas[0].corners[0], Vector2(350, 280));  // 100 x 40 pixels round the middle
    // The size of 50 x 20 is doubled by the canvas scale. Corner 0 has the smallest x and y, and
    // corner 2 lies opposite.
    EXPECT_EQ(list.canvas[0].corners[2], Vector2(450, 320));
    // The font size is scaled by the canvas too: 10 becomes 20 pixels.
    EXPECT_FLOAT_EQ(list.canvas[2].fontSize, 20.0f);
    EXPECT_EQ(list.canvas[2].kind, GraphicDraw::Kind::Text);
}

TEST_F(DrawCollectorTest, CanvasesDrawByLayerThenOrderAndThePointerHitsTheSameOrderFromTheTop) {
    Screen::SetResolution(800, 600);
    // Layers are listed from back to front, so "Front" is drawn over "Default" whatever the
    // sorting orders are.
    SortingLayer::SetLayers({"Default", "Front"});
    const auto canvas = [](const char* name, Transform* parent, const char* layer, int order, bool override) {
        GameObject* object = GameObject::Create(name, parent);
        auto* made = object->AddComponent<Canvas>();
        made->SetSortingLayerName(layer);
        made->SetSortingOrder(order);
        made->SetOverrideSorting(override);
        return object;
    };
    const auto image = [](const char* name, GameObject* parent) {
        GameObject::Create(name, &parent->GetTransform())->AddComponent<Image>();
    };
    GameObject* front = canvas("front", nullptr, "Front", 0, false);
    GameObject* a = canvas("a", nullptr, "Default", 5, false);
    GameObject* c = canvas("c", nullptr, "Default", 5, false);
    image("in front", front);
    image("in a", a);
    image("in c", c);
    // Without the override flag the nested canvas's own layer and order of -99 have no effect.
    image("in nested", canvas("nested", &front->GetTransform(), "Default", -99, false));  // draws with front
    // With the flag set this canvas sorts by itself: -10 puts it before its parent "a", which has
    // 5.
    image("in override", canvas("override", &a->GetTransform(), "Default", -10, true));

    std::vector<std::string> drawn;
    for (const GraphicDraw& g : DrawCollector::CollectCanvas()) drawn.push_back(g.object);
    // "a" and "c" tie on layer and order, so the one created first is drawn first.
    EXPECT_EQ(drawn, (std::vector<std::string>{"in override", "in a", "in c", "in front", "in nested"}));
    std::vector<Graphic*> hits;
    GraphicRaycast::RaycastAll({400, 300}, hits);
    std::vector<std::string> hit;
    for (Graphic* g : hits) hit.push_back(g->GetGameObject().Name());
    // The exact reverse of the drawing order, so the graphic seen on top is the first one hit.
    EXPECT_EQ(hit, (std::vector<std::string>{"in nested", "in front", "in c", "in a", "in override"}));
    // The layer list is static, so it is put back for later tests.
    SortingLayer::SetLayers({"Default"});
}

TEST_F(DrawCollectorTest, TextLinesArePlacedInTheRectangleByTheLayout) {
    Screen::SetResolution(800, 600);
    GameObject* canvas = GameObject::Create("canvas");
    canvas->AddComponent<Canvas>();
    auto* text = GameObject::Create("label", &canvas->GetTransform())->AddComponent<Text>();
    text->GetRectTransform().SetSizeDelta({100, 50});
    text->SetFontSize(10);
    text->SetText("one two three");
    text->SetAlignment(TextAnchor::MiddleCenter);
    const std::vector<GraphicDraw> drawn = DrawCollector::CollectCanvas();
    ASSERT_EQ(drawn.size(), 1u);
    // In the check below the text is 65 px wide, leaving 35 px, or 17.5 on each side of a left
    // edge at 350. Here y grows upwards: the top edge is at 325, and a 10 px line centred in 50
    // leaves 20 above it.
    ASSERT_EQ(drawn[0].lines.size(), 1u);
    // 13 characters of 5 px, centred in the 100 x 50 rectangle round the screen's middle.
    EXPECT_EQ(drawn[0].lines[0].topLeft, Vector2(350 + 17.5f, 325 - 20));
    EXPECT_TRUE(drawn[0].clip);
    // At 5 px a character "one two" takes 35 px and fits in 40, but adding " three" would need 65,
    // so the text wraps.
    text->GetRectTransform().SetSizeDelta({40, 50});
    ASSERT_EQ(DrawCollector::CollectCanvas()[0].lines.size(), 2u);  // "one two", "three"
    text->SetVerticalOverflow(VerticalWrapMode::Overflow);
    EXPECT_FALSE(DrawCollector::CollectCanvas()[0].clip);
    // The font file and the glyph offset (in font sizes) reach the back end, the offset in pixels.
    text->SetFont("fonts/cjk.ttc");
    text->SetGlyphOffset({0.5f, -0.2f});
    const GraphicDraw font = DrawCollector::CollectCanvas()[0];
    EXPECT_EQ(font.font, "fonts/cjk.ttc");
    // Half a font size at size 10 is 5 pixels, and -0.2 gives -2.
    EXPECT_FLOAT_EQ(font.glyphOffset.x, 5.0f);
    EXPECT_FLOAT_EQ(font.glyphOffset.y, -2.0f);
}

TEST_F(DrawCollectorTest, TheCameraParticlesAndFiltersOfTheFrame) {
    // Collecting without a camera is allowed; the flag tells the back end that there is none.
    EXPECT_FALSE(DrawCollector::Collect().camera.found);
    GameObject* eye = GameObject::Create("eye");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->SetOrthographicSize(7.0f);
    eye->GetTransform().SetPosition({3, 4, -10});
    // A template's effect names the template it belongs to.
    GameObject* bullet = GameObject::Create("bt_fixture(Clone)");
    auto* playing = GameObject::Create("burst", &bullet->GetTransform())->AddComponent<ParticleSystem>();
    // A stopped system with nothing to show is left out, so the list below has one entry.
    GameObject::Create("quiet")->AddComponent<ParticleSystem>()->Stop();
    playing->GetTransform().SetLocalScale({2, -3, 1});
    // The function captures nothing, so it stays valid if it is called after this test has ended.
    DrawCollector::SetFilterSource([] {
        return std::vector<FilterDraw>{{FilterDraw::Kind::Grayscale, "g", 0.5f, Color::White(), {}}};
    });

    const DrawList list = DrawCollector::Collect();
    EXPECT_TRUE(list.camera.found);
    EXPECT_EQ(list.camera.position, Vector3(3, 4, -10));
    EXPECT_FLOAT_EQ(list.camera.orthographicSize, 7.0f);
    ASSERT_EQ(list.particles.size(), 1u);
    EXPECT_EQ(list.particles[0].object, "burst");
    EXPECT_EQ(list.particles[0].owner, "bt_fixture(Clone)");
    // The scale is a single number, the largest size without its sign: of 2, -3 and 1 it is 3.
    EXPECT_FLOAT_EQ(list.particles[0].scale, 3.0f);
    ASSERT_EQ(list.filters.size(), 1u);
    EXPECT_FLOAT_EQ(list.filters[0].amount, 0.5f);
}

}  // namespace
