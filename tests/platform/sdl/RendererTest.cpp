#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ContentFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/draw/DrawCollector.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/sdl/Desktop.h"
#include "platform/sdl/Palette.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/tilemap/Grid.h"
#include "platform/tilemap/Tile.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycast.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "support/EngineTest.h"
#include "support/VirtualDisplay.h"

using namespace platform;

namespace {

constexpr const char* kPalette = R"({
  "background": "#102030",
  "tiles": {"colors": {"ground": "#40A040", "wall": "#808080"},
            "kinds": [{"kind": "ground", "sprites": ["ground"]}]},
  "entities": [{"prefix": "bd_", "shape": "quad", "size": 1.0}],
  "marks": {"label": "#FFFFFF"}
})";

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Rgb& c) {
    return out << "(" << c.r << ", " << c.g << ", " << c.b << ")";
}

Rgb Of(Color c) {
    const SDL_Color s = sdl::ToSdl(c);
    return {s.r, s.g, s.b};
}

// A saved screenshot, read back.
class Picture {
public:
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool Loaded() const { return surface_ != nullptr; }
    int Width() const { return surface_->w; }
    int Height() const { return surface_->h; }
    // x from the left, y from the top.
    Rgb At(int x, int y) const {
        const auto* row = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(surface_->pixels) +
                                                            y * surface_->pitch);
        const uint32_t p = row[x];
        return {int((p >> 16) & 0xFF), int((p >> 8) & 0xFF), int(p & 0xFF)};
    }
    // Every pixel of the rectangle, its edges left out by `inset`, has the colour.
    ::testing::AssertionResult Filled(int x0, int y0, int x1, int y1, Rgb color, int inset = 2) const {
        for (int y = y0 + inset; y < y1 - inset; ++y) {
            for (int x = x0 + inset; x < x1 - inset; ++x) {
                if (!(At(x, y) == color))
                    return ::testing::AssertionFailure()
                           << "pixel (" << x << ", " << y << ") is " << At(x, y);
            }
        }
        return ::testing::AssertionSuccess();
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class RendererTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        auto& display = testsupport::VirtualDisplay::Shared();
        ASSERT_TRUE(display.Ready()) << display.Error();
        content_ = std::make_unique<sdltest::ContentFolder>();
        content_->Write("desktop/palette.json", kPalette);
        content_->Write("desktop/fonts.json",
                        R"({"font": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"})");
        content_->WritePng("sprites/white.png", 8, 0xFFFFFFFFu);
        sdl::WindowSettings settings;
        settings.software = true;
        settings.vsync = false;
        settings.audio = false;
        std::string reason;
        desktop_ = sdl::Desktop::Open(settings, reason);
        ASSERT_TRUE(desktop_) << reason;
        shot_ = content_->Path() + "/shot.png";
    }
    void TearDown() override {
        desktop_.reset();
        content_.reset();
        EngineTest::TearDown();
    }

    // The fixture scene: a camera at the origin showing 5 units above and below the centre, so one
    // unit is 72 pixels of the 1280 x 720 window and the world origin is pixel (640, 360).
    void BuildScene() {
        GameObject* eye = GameObject::Create("Main Camera");
        eye->SetTag("MainCamera");
        eye->AddComponent<Camera>()->SetOrthographicSize(5.0f);

        auto* quad = GameObject::Create("red")->AddComponent<SpriteRenderer>();
        auto texture = std::make_shared<Texture>("white", 8, 8);
        quad->SetSprite(std::make_shared<Sprite>("white", texture, Vector2{100, 100}));
        quad->SetColor({1, 0, 0, 1});
        quad->GetTransform().SetPosition({2, 1, 0});

        GameObject::Create("bd_fixture")
            ->AddComponent<SpriteRenderer>()
            ->GetTransform()
            .SetPosition({-2, 1, 0});

        GameObject* grid = GameObject::Create("Grid");
        grid->AddComponent<Grid>();
        tilemap_ = GameObject::Create("Ground", &grid->GetTransform())->AddComponent<Tilemap>();
        auto ground = std::make_shared<Tile>("ground");
        ground->sprite = "ground_0";
        for (int x = -4; x < 0; ++x) tilemap_->SetTile({x, -3, 0}, ground);

        auto* line = GameObject::Create("line")->AddComponent<LineRenderer>();
        line->SetPositions({{-4, 3, 0}, {4, 3, 0}});
        line->SetStartWidth(0.2f);
        line->SetEndWidth(0.2f);
        line->SetStartColor({0, 0, 1, 1});
        line->SetEndColor({0, 0, 1, 1});

        GameObject* canvas = GameObject::Create("Canvas");
        canvas->AddComponent<Canvas>();
        text_ = Element<Text>(*canvas, "label", {900, 40}, {300, 60});
        text_->SetText("Fixture <color=#FF0000>red</color>");
        text_->SetFontSize(32);
        auto* gauge = Element<Image>(*canvas, "gauge", {900, 200}, {200, 40});
        gauge->SetSprite(std::make_shared<Sprite>("white", texture, Vector2{100, 100}));
        gauge->SetColor({0, 1, 0, 1});
        gauge->SetType(Image::Type::Filled);
        gauge->SetFillAmount(0.5f);
        // Interface graphics without a picture, on the element's default rectangle at the centre.
        GameObject::Create("blank", &canvas->GetTransform())->AddComponent<Image>();
        GameObject::Create("blank raw", &canvas->GetTransform())->AddComponent<RawImage>();
    }

    // An element at a screen position (bottom left, origin at the bottom left) and size.
    template <class T> T* Element(GameObject& canvas, const char* name, Vector2 at, Vector2 size) {
        auto* graphic = GameObject::Create(name, &canvas.GetTransform())->AddComponent<T>();
        RectTransform& rect = graphic->GetRectTransform();
        rect.SetAnchorMin({0, 0});
        rect.SetAnchorMax({0, 0});
        rect.SetPivot({0, 0});
        rect.SetAnchoredPosition(at);
        rect.SetSizeDelta(size);
        return graphic;
    }

    std::unique_ptr<Picture> Render() {
        Step();
        desktop_->Draw(DrawCollector::Collect());
        std::string error;
        EXPECT_TRUE(desktop_->SaveScreenshot(shot_, &error)) << error;
        desktop_->Present();
        auto picture = std::make_unique<Picture>(shot_);
        EXPECT_TRUE(picture->Loaded());
        return picture;
    }

    std::unique_ptr<sdltest::ContentFolder> content_;
    std::unique_ptr<sdl::Desktop> desktop_;
    std::string shot_;
    Tilemap* tilemap_ = nullptr;
    Text* text_ = nullptr;
};

TEST_F(RendererTest, FixtureSceneLandsOnTheComputedScreenRectangles) {
    BuildScene();
    const auto picture = Render();
    ASSERT_TRUE(picture->Loaded());
    ASSERT_EQ(picture->Width(), 1280);
    ASSERT_EQ(picture->Height(), 720);
    const Rgb background{0x10, 0x20, 0x30};

    // The tinted white sprite: one unit round (2, 1) is x 748..820, y 252..324.
    EXPECT_TRUE(picture->Filled(748, 252, 820, 324, {255, 0, 0}));
    EXPECT_EQ(picture->At(745, 288), background);
    EXPECT_EQ(picture->At(823, 288), background);
    // No art: the building is a quad in its id's colour round (-2, 1), its id written in the middle.
    EXPECT_TRUE(picture->Filled(460, 252, 532, 270, Of(sdl::Palette::IdColor("bd_fixture"))));
    // The tile row, cells x -4..-1 at y -3: x 352..640, y 504..576, in the ground colour.
    EXPECT_TRUE(picture->Filled(352, 504, 640, 576, {0x40, 0xA0, 0x40}));
    EXPECT_EQ(picture->At(644, 540), background);
    // The line at y 3 (pixel row 144), 0.2 units (14.4 pixels) wide, from x -4 to 4.
    EXPECT_TRUE(picture->Filled(360, 138, 920, 150, {0, 0, 255}, 0));
    EXPECT_EQ(picture->At(640, 128), background);
    // The gauge fills the left half of x 900..1100, y 480..520.
    EXPECT_TRUE(picture->Filled(900, 480, 1000, 520, {0, 255, 0}));
    EXPECT_TRUE(picture->Filled(1000, 480, 1100, 520, background));
    // The label: glyphs inside x 900..1200, y 620..680, some of them red; nothing round it.
    int lit = 0, red = 0;
    for (int y = 620; y < 680; ++y) {
        for (int x = 900; x < 1200; ++x) {
            const Rgb c = picture->At(x, y);
            lit += c.r > 200 && c.g > 200 && c.b > 200;
            red += c.r > 200 && c.g < 60 && c.b < 60;
        }
    }
    EXPECT_GT(lit, 100);
    EXPECT_GT(red, 50);
    EXPECT_TRUE(picture->Filled(880, 600, 1220, 620, background, 0));
    EXPECT_TRUE(picture->Filled(880, 680, 1220, 700, background, 0));
    // The images without a picture draw nothing over the centre.
    EXPECT_TRUE(picture->Filled(592, 312, 688, 408, background, 0));
    for (auto [x, y] : {std::pair{5, 5}, {1275, 715}, {640, 650}, {100, 400}})
        EXPECT_EQ(picture->At(x, y), background) << x << ", " << y;
}

TEST_F(RendererTest, StaticTilemapIsDrawnOnceAndAgainOnlyAfterACellChanges) {
    BuildScene();
    sdl::TilemapCache& cache = desktop_->Renderer().Tilemaps();
    Render();
    Render();
    EXPECT_EQ(cache.Redraws(), 1);
    tilemap_->SetColor({-4, -3, 0}, {1, 0, 0, 1});  // the tile locks its colour: nothing changes
    tilemap_->RemoveTileFlags({-4, -3, 0}, TileFlags::LockColor);
    tilemap_->SetColor({-4, -3, 0}, {0, 0, 0, 1});
    const auto picture = Render();
    EXPECT_EQ(cache.Redraws(), 2);
    EXPECT_TRUE(picture->Filled(352, 504, 424, 576, {0, 0, 0}));
    EXPECT_TRUE(picture->Filled(424, 504, 640, 576, {0x40, 0xA0, 0x40}));
}

TEST_F(RendererTest, GrayscaleAndColourFiltersChangeTheWorldButNotTheInterface) {
    BuildScene();
    DrawCollector::SetFilterSource([] {
        return std::vector<FilterDraw>{{FilterDraw::Kind::Grayscale, "grayscale", 1.0f, {}, {}},
                                       {FilterDraw::Kind::Other, "glow", 1.0f, {}, {}}};
    });
    auto picture = Render();
    const int luma = int(std::lround(0.299 * 255));
    EXPECT_TRUE(picture->Filled(748, 252, 820, 324, {luma, luma, luma}));
    EXPECT_TRUE(picture->Filled(900, 480, 1000, 520, {0, 255, 0}));

    DrawCollector::SetFilterSource([] {
        return std::vector<FilterDraw>{{FilterDraw::Kind::Color, "color", 0.0f, {0.5f, 1.0f, 1.0f, 1.0f}, {}}};
    });
    picture = Render();
    EXPECT_TRUE(picture->Filled(748, 252, 820, 324, {128, 0, 0}));
    DrawCollector::SetFilterSource(nullptr);
}

TEST_F(RendererTest, RepeatedTextComesFromTheCacheWhateverItsColour) {
    BuildScene();
    sdl::TextCache& text = desktop_->Renderer().Text();
    Render();
    const uint64_t misses = text.Misses();
    text_->SetColor({0.2f, 0.9f, 0.9f, 0.5f});
    Render();
    Render();
    EXPECT_EQ(text.Misses(), misses);
    EXPECT_GT(text.Hits(), 0u);
}

// A label's font is part of its cache key and its width's; its glyph offset moves what is drawn.
TEST_F(RendererTest, ALabelInItsOwnFontIsRenderedOnceAndMovedByItsGlyphOffset) {
    BuildScene();
    text_->SetText("Fixture");
    sdl::TextCache& text = desktop_->Renderer().Text();
    Render();
    const uint64_t misses = text.Misses();
    text_->SetFont("/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc");
    Render();
    EXPECT_EQ(text.Misses(), misses + 1);
    Render();
    EXPECT_EQ(text.Misses(), misses + 1);  // a frame that changes no text renders none
    EXPECT_NE(text.Width("Fixture", 32), text.Width("Fixture", 32, text_->Font()));

    text_->SetFont("");
    text_->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    const auto still = Render();
    text_->SetGlyphOffset({0.25f, 0.0f});  // a quarter of the font size (8 px) to the right
    const auto moved = Render();
    EXPECT_EQ(text.Misses(), misses + 1);
    int changed = 0;
    for (int y = 0; y < 720; ++y) {
        for (int x = 0; x < 1280; ++x) changed += still->At(x, y) != moved->At(x, y);
    }
    EXPECT_GT(changed, 100);
}

}  // namespace

TEST_F(RendererTest, AnEffectOfATemplateWithAPictureDrawsItAndOneWithoutDrawsABurst) {
    content_->Write("sprites/bt_fixture/FxHit.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100"
        height="100" viewBox="0 0 100 100"><rect width="100" height="100" fill="#FF0000"/></svg>)");
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->SetOrthographicSize(5.0f);
    // A bullet's hit, drawn from its bullet's picture of it; the bullet's fire effect has none.
    GameObject* bullet = GameObject::Create("bt_fixture(Clone)");
    GameObject::Create("FxHit", &bullet->GetTransform())->AddComponent<ParticleSystem>()->GetTransform().SetPosition({2, 1, 0});
    GameObject::Create("FxFire", &bullet->GetTransform())->AddComponent<ParticleSystem>()->GetTransform().SetPosition({-2, 1, 0});
    const auto picture = Render();
    EXPECT_EQ(desktop_->Renderer().LastSprites().effects, 1);
    // Just started: 0.6 of its 1 unit (72 px) round (2, 1), pixel (784, 288).
    EXPECT_TRUE(picture->Filled(764, 268, 804, 308, {255, 0, 0}));
    EXPECT_EQ(picture->At(784, 250), Rgb(0x10, 0x20, 0x30));
    // The burst without a picture: dots round (-2, 1), its middle left clear.
    EXPECT_EQ(picture->At(496, 288), Rgb(0x10, 0x20, 0x30));
    int dots = 0;
    for (int y = 268; y < 308; ++y)
        for (int x = 476; x < 516; ++x) dots += !(picture->At(x, y) == Rgb{0x10, 0x20, 0x30});
    EXPECT_GT(dots, 0);
}

TEST_F(RendererTest, ASpriteKnownByItsNameAloneIsDrawnAtItsPicturesSize) {
    // As the templates make them: the content names the sprite, its picture gives its size.
    content_->Write("sprites/monster/mo_fixture_move_0.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="100"
        height="50" viewBox="0 0 100 50"><rect width="100" height="50" fill="#00FF00"/></svg>)");
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->SetOrthographicSize(5.0f);
    auto* walker = GameObject::Create("Move")->AddComponent<SpriteRenderer>();
    walker->SetSprite(MakeSprite("monster/mo_fixture_move_0"));
    const auto picture = Render();
    // One unit by half a unit round the origin: x 604..676, y 342..378.
    EXPECT_TRUE(picture->Filled(604, 342, 676, 378, {0, 255, 0}));
    EXPECT_EQ(picture->At(600, 360), Rgb(0x10, 0x20, 0x30));
    EXPECT_EQ(picture->At(640, 338), Rgb(0x10, 0x20, 0x30));
}

TEST_F(RendererTest, SlicedImagesKeepTheirBorderAndRadialFillsSweepTheirShare) {
    // A blue frame round a green middle: 10 pixels at the sides, 5 above and below.
    content_->Write("sprites/frame.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"
        viewBox="0 0 40 20"><rect width="40" height="20" fill="#0000FF"/><rect x="10" y="5" width="20" height="10"
        fill="#00FF00"/></svg>)");
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* frame = Element<Image>(*canvas, "frame", {100, 100}, {200, 100});  // rows 520..620 from the top
    auto sprite = std::make_shared<Sprite>("frame", std::make_shared<Texture>("frame", 40, 20));
    sprite->SetBorder({10, 5, 10, 5});
    frame->SetSprite(sprite);
    frame->SetType(Image::Type::Sliced);
    auto* dial = Element<Image>(*canvas, "dial", {600, 100}, {200, 200});  // rows 420..620, centre (700, 520)
    dial->SetSprite(MakeSprite("white"));
    dial->SetColor({0, 1, 0, 1});
    dial->SetType(Image::Type::Filled);
    dial->SetFillMethod(Image::FillMethod::Radial360);
    dial->SetFillAmount(0.25f);
    const auto picture = Render();
    const Rgb blue{0, 0, 255}, green{0, 255, 0}, background{0x10, 0x20, 0x30};
    EXPECT_EQ(picture->At(105, 570), blue);   // the left border, 10 pixels as drawn
    EXPECT_EQ(picture->At(130, 570), green);  // stretched, the border would reach 150
    EXPECT_EQ(picture->At(200, 522), blue);   // the top border, 5 pixels
    EXPECT_EQ(picture->At(200, 570), green);
    EXPECT_EQ(picture->At(295, 570), blue);
    // A quarter clockwise from the bottom: the lower-left quarter only.
    EXPECT_TRUE(picture->Filled(610, 530, 690, 610, green, 4));
    for (auto [x, y] : {std::pair{750, 570}, {750, 470}, {650, 470}})
        EXPECT_EQ(picture->At(x, y), background) << x << ", " << y;
}

TEST_F(RendererTest, AnAlphaThresholdTakesHitsOnlyWhereThePictureIsOpaque) {
    // Clear on its left half, opaque on its right.
    content_->Write("sprites/half.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20"
        viewBox="0 0 40 20"><rect x="20" width="20" height="20" fill="#FFFFFF"/></svg>)");
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    auto* half = Element<Image>(*canvas, "half", {100, 100}, {200, 100});
    half->SetSprite(MakeSprite("half"));
    half->SetAlphaHitTestMinimumThreshold(0.5f);
    auto* opaque = Element<Image>(*canvas, "opaque", {400, 100}, {200, 100});
    opaque->SetSprite(MakeSprite("white"));
    opaque->SetAlphaHitTestMinimumThreshold(0.5f);
    Render();
    std::vector<Graphic*> hits;
    GraphicRaycast::RaycastAll({130, 150}, hits);
    EXPECT_TRUE(hits.empty());
    GraphicRaycast::RaycastAll({270, 150}, hits);
    EXPECT_EQ(hits, std::vector<Graphic*>{half});
    GraphicRaycast::RaycastAll({430, 150}, hits);
    EXPECT_EQ(hits, std::vector<Graphic*>{opaque});
}

namespace {

TEST_F(RendererTest, AMeshWithATextureDrawsItsPictureSwayedTowardsItsTop) {
    content_->Write("sprites/grass_fixture.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="64"
        height="64" viewBox="0 0 64 64"><rect width="64" height="64" fill="#00FF00"/></svg>)");
    GameObject* eye = GameObject::Create("Main Camera");
    eye->SetTag("MainCamera");
    eye->AddComponent<Camera>()->SetOrthographicSize(5.0f);
    // Two units square round the origin: x 568..712, y 288..432 on the screen.
    auto mesh = std::make_shared<Mesh>("grid");
    mesh->SetVertices({{-1, -1, 0}, {1, -1, 0}, {-1, 1, 0}, {1, 1, 0}});
    mesh->SetUV({{0, 0}, {1, 0}, {0, 1}, {1, 1}});
    mesh->SetTriangles({0, 2, 3, 3, 1, 0});
    GameObject* grass = GameObject::Create("Grass");
    grass->AddComponent<MeshFilter>()->SetSharedMesh(mesh);
    auto* renderer = grass->AddComponent<MeshRenderer>();
    MaterialPropertyBlock block;
    block.SetTexture("_MainTex", std::make_shared<Texture>("grass_fixture", 64, 64));
    renderer->SetPropertyBlock(block);

    auto still = Render();
    EXPECT_TRUE(still->Filled(568, 288, 712, 432, {0, 255, 0}));
    EXPECT_EQ(desktop_->Renderer().LastSprites().pictures, 1);

    // At the render's time (one frame) the sine stands at its peak: the top moves a whole unit right,
    // the foot stays.
    block.SetFloat("_WaveForce", 1.0f);
    block.SetFloat("_WaveSpeed", 15.0f * float(M_PI));
    renderer->SetPropertyBlock(block);
    auto swayed = Render();
    EXPECT_EQ(swayed->At(760, 292), Rgb(0, 255, 0)) << "the top, moved right";
    EXPECT_EQ(swayed->At(580, 292), Rgb(0x10, 0x20, 0x30)) << "where the top stood";
    EXPECT_EQ(swayed->At(580, 428), Rgb(0, 255, 0)) << "the foot";
}

}  // namespace

TEST_F(RendererTest, AMaskShowsItsSubtreeOnlyInsideItsRectangleAndTakesThePointerOnlyThere) {
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<Canvas>();
    // A 200 x 100 window (screen x 100..300, y 100..200) over a red block twice its height.
    auto* window = Element<Image>(*canvas, "window", {100, 100}, {200, 100});
    window->SetColor({0, 0, 0, 0});
    window->GetGameObject().AddComponent<RectMask2D>();
    auto* block = GameObject::Create("block", &window->GetTransform())->AddComponent<Image>();
    RectTransform& rect = block->GetRectTransform();
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({50, -50});
    rect.SetSizeDelta({100, 200});  // screen x 150..250, y 50..250
    block->SetSprite(MakeSprite("white"));
    block->SetColor({1, 0, 0, 1});
    // A label half out of the window: cut at the window's edge as well.
    auto* label = GameObject::Create("label", &window->GetTransform())->AddComponent<Text>();
    RectTransform& at = label->GetRectTransform();
    at.SetAnchorMin({0, 0});
    at.SetAnchorMax({0, 0});
    at.SetPivot({0, 0});
    at.SetAnchoredPosition({-80, 10});
    at.SetSizeDelta({300, 60});
    label->SetText("MMMMMMMMMMMMMMMMMMMMMMMMMM");
    label->SetFontSize(40);
    label->SetColor({0, 1, 0, 1});
    label->SetRaycastTarget(false);
    const auto picture = Render();
    const Rgb red{255, 0, 0}, background{0x10, 0x20, 0x30};
    // Rows from the top: the window is 520..620, the block 470..670.
    EXPECT_TRUE(picture->Filled(150, 520, 250, 548, red, 3));  // above the label
    EXPECT_EQ(picture->At(200, 490), background);  // above the window
    EXPECT_EQ(picture->At(200, 650), background);  // below it
    // Nothing of the label left of the window, though its rectangle starts at x 20.
    for (int x = 20; x < 98; x += 4)
        for (int y = 540; y < 600; y += 4) ASSERT_EQ(picture->At(x, y), background) << x << ", " << y;
    std::vector<Graphic*> hits;
    GraphicRaycast::RaycastAll({200, 230}, hits);  // the block, outside the window
    EXPECT_TRUE(hits.empty());
    GraphicRaycast::RaycastAll({200, 150}, hits);
    ASSERT_FALSE(hits.empty());
    EXPECT_EQ(hits.front(), block);
}
