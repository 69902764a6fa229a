/*
 * Tests how an Image becomes triangles and how it answers hits. Filled and sliced images go
 * through ImageMesh::Build into a reused ImageGeometry, whose area, vertices and uvs are compared
 * with values worked out by hand. The last test lays two images over each other on a canvas and
 * raycasts through the upper one, with an installed SpriteAlpha deciding which part of it is
 * clear.
 */
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycast.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageMesh.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/SpriteAlpha.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class ImageTest : public testsupport::EngineTest {
protected:
    Image& MakeImage() {
        GameObject* object = GameObject::Create("Image");
        return *object->AddComponent<Image>();
    }
};

// Sums half the cross product of two edges of each triangle. The absolute value makes the winding
// irrelevant, and overlapping triangles count twice, so an overlap shows up as too large an area.
// Empty geometry gives 0.
float Area(const ImageGeometry& g) {
    float area = 0.0f;
    for (size_t i = 0; i + 2 < g.triangles.size(); i += 3) {
        const Vector2 a = g.vertices[size_t(g.triangles[i])].position;
        const Vector2 b = g.vertices[size_t(g.triangles[i + 1])].position;
        const Vector2 c = g.vertices[size_t(g.triangles[i + 2])].position;
        area += std::fabs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
    }
    return area;
}

// Compares each axis with a small tolerance, since the cut points come from float trigonometry and
// division.
bool HasVertex(const ImageGeometry& g, Vector2 p) {
    return std::any_of(g.vertices.begin(), g.vertices.end(), [p](const ImageVertex& v) {
        return std::fabs(v.position.x - p.x) < 1e-4f && std::fabs(v.position.y - p.y) < 1e-4f;
    });
}

TEST_F(ImageTest, FillsCutStraightOrSweepFromTheirOrigin) {
    using M = Image::FillMethod;
    struct Case {
        const char* name;
        M method;
        int origin;
        bool clockwise;
        float fill;
        float area;                    // of the unit rectangle
        std::vector<Vector2> corners;  // points the cut must pass through
    };
    // Fill is a share of the sweep, not of the area. A quarter of Radial90 turns 22.5 degrees off
    // the left edge and cuts the triangle (0,0), (0,1), (tan 22.5, 1), whose area is about 0.207.
    // Radial180 gives each half of the rectangle half of the sweep: at 0.25 from the bottom's
    // middle the cut runs to the corner (0,1), leaving the triangle (0.5,0), (0,0), (0,1) of area
    // 0.25.
    const std::vector<Case> cases{
        {"from the left", M::Horizontal, 0, true, 0.3f, 0.3f, {{0, 0}, {0.3f, 1}}},
        {"from the right", M::Horizontal, 1, true, 0.3f, 0.3f, {{0.7f, 0}, {1, 1}}},
        {"from the top", M::Vertical, 1, true, 0.5f, 0.5f, {{0, 0.5f}, {1, 1}}},
        {"a corner's diagonal", M::Radial90, 0, true, 0.5f, 0.5f, {{0, 0}, {1, 1}, {0, 1}}},
        {"clockwise about the bottom left starts up the left edge",
         M::Radial90,
         0,
         true,
         0.25f,
         0.5f * std::tan(22.5f * 3.14159265f / 180.0f),
         {{0, 1}}},
        {"counter-clockwise starts along the bottom",
         M::Radial90,
         0,
         false,
         0.25f,
         0.5f * std::tan(22.5f * 3.14159265f / 180.0f),
         {{1, 0}}},
        {"about the top right", M::Radial90, 2, false, 0.5f, 0.5f, {{1, 1}, {0, 1}, {0, 0}}},
        {"half of a half from the bottom's middle", M::Radial180, 0, true, 0.25f, 0.25f, {{0, 0}, {0, 1}}},
        {"a whole half", M::Radial180, 1, true, 1.0f, 1.0f, {{0, 0}, {1, 1}}},
        {"an eighth of a turn reaches the corner",
         M::Radial360,
         0,
         true,
         0.125f,
         0.125f,
         {{0.5f, 0.5f}, {0.5f, 0}, {0, 0}}},
        {"three quarters from the top", M::Radial360, 2, false, 0.75f, 0.75f, {{0.5f, 1}, {0, 1}, {1, 0.5f}}},
        {"nothing at zero", M::Radial360, 0, true, 0.0f, 0.0f, {}},
    };
    Image& image = MakeImage();
    image.SetType(Image::Type::Filled);
    // Shared by all cases, so Build has to replace the old contents; leftovers would spoil the
    // area and the case that expects nothing.
    ImageGeometry geometry;
    for (const Case& c : cases) {
        image.SetFillMethod(c.method);
        image.SetFillOrigin(c.origin);
        image.SetFillClockwise(c.clockwise);
        image.SetFillAmount(c.fill);
        ImageMesh::Build(image, {0, 0, 1, 1}, geometry);
        EXPECT_NEAR(Area(geometry), c.area, 1e-4f) << c.name;
        for (const Vector2 p : c.corners)
            EXPECT_TRUE(HasVertex(geometry, p)) << c.name << " at " << p.x << ", " << p.y;
        // In the unit rectangle a point's uv equals its position, so this catches uvs that were
        // not cut along with the corners.
        for (const ImageVertex& v : geometry.vertices) EXPECT_EQ(v.uv, v.position) << c.name;
    }
    // On any rectangle the quarter marks stay at the corners.
    image.SetFillMethod(M::Radial360);
    image.SetFillOrigin(0);
    image.SetFillAmount(0.125f);
    // The fill is still clockwise from the last case. An eighth of a turn ends at the corner
    // (-100,-20), although a true 45 degree ray from the centre would meet the bottom edge at
    // (-20,-20). The area stays an eighth of 8000, that is 1000.
    ImageMesh::Build(image, {-100, -20, 200, 40}, geometry);
    EXPECT_TRUE(HasVertex(geometry, {-100, -20}));
    EXPECT_NEAR(Area(geometry), 0.125f * 200 * 40, 1e-2f);
}

TEST_F(ImageTest, ASlicedImageKeepsItsBorderAndShrinksItInASmallRectangle) {
    Image& image = MakeImage();
    image.SetType(Image::Type::Sliced);
    auto sprite = std::make_shared<Sprite>("panel", std::make_shared<Texture>("panel", 40, 20));
    // In uv terms the border is 10/40 across and 5/20 up, a quarter either way, which gives the
    // 0.25 and 0.75 expected below.
    sprite->SetBorder({10, 5, 10, 5});
    image.SetSprite(sprite);
    ImageGeometry geometry;
    ImageMesh::Build(image, {0, 0, 100, 50}, geometry);
    // Three columns by three rows, each quad with four vertices of its own and two triangles.
    EXPECT_EQ(geometry.vertices.size(), 9u * 4u);
    EXPECT_EQ(geometry.triangles.size(), 9u * 6u);
    EXPECT_FLOAT_EQ(Area(geometry), 100 * 50);
    // The middle quad: from the border in, its uvs the sprite's inner part.
    const ImageVertex& middle = geometry.vertices[4 * 4];
    EXPECT_EQ(middle, (ImageVertex{{10, 5}, {0.25f, 0.25f}}));
    // Vertex 2 of a quad is the corner opposite vertex 0: 100 - 10 across and 50 - 5 up.
    EXPECT_EQ(geometry.vertices[4 * 4 + 2], (ImageVertex{{90, 45}, {0.75f, 0.75f}}));
    // Each axis is mapped within its own slice. x = 50 is halfway through the middle, giving 0.5,
    // and y = 2.5 is halfway through the bottom border of 5, giving half of 0.25.
    EXPECT_EQ(ImageMesh::UvAt(image, {0, 0, 100, 50}, {50, 2.5f}), Vector2(0.5f, 0.125f));

    // 15 wide cannot hold two borders of 10: they share it in proportion and the middle goes.
    EXPECT_EQ(ImageMesh::DrawnBorder(image, {0, 0, 15, 50}), (Vector4{7.5f, 5, 7.5f, 5}));
    ImageMesh::Build(image, {0, 0, 15, 50}, geometry);
    // The middle column has no width left and yields no quads, so two columns by three rows
    // remain.
    EXPECT_EQ(geometry.vertices.size(), 6u * 4u);
    EXPECT_FLOAT_EQ(Area(geometry), 15 * 50);

    // A sprite without a border, or without a size to take its uvs from, is drawn whole.
    sprite->SetBorder({});
    ImageMesh::Build(image, {0, 0, 100, 50}, geometry);
    EXPECT_EQ(geometry.vertices.size(), 4u);
    auto unsized = std::make_shared<Sprite>("unsized", std::make_shared<Texture>("unsized", 0, 0));
    unsized->SetBorder({10, 10, 10, 10});
    image.SetSprite(unsized);
    ImageMesh::Build(image, {0, 0, 100, 50}, geometry);
    EXPECT_EQ(geometry.vertices.size(), 4u);
}

// A picture transparent on its left half, installed while it lives.
class HalfClear : public SpriteAlpha {
public:
    // Registers itself for the whole process. The destructor installs null whatever was there
    // before, so two of these should not be alive at once.
    HalfClear() { Install(this); }
    ~HalfClear() override { Install(nullptr); }
    float Alpha(const Sprite&, Vector2 uv) const override { return uv.x < 0.5f ? 0.1f : 1.0f; }
};

TEST_F(ImageTest, TheAlphaThresholdLetsHitsThroughWhereThePictureIsClear) {
    Screen::SetResolution(800, 600);
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<Canvas>();
    auto* below = GameObject::Create("Below", &canvasObject->GetTransform())->AddComponent<Image>();
    below->GetRectTransform().SetSizeDelta({200, 100});
    // Created after its sibling and so drawn above it, with the same size and place; a hit that
    // passes through this one lands on the other.
    auto* picture = GameObject::Create("Picture", &canvasObject->GetTransform())->AddComponent<Image>();
    picture->GetRectTransform().SetSizeDelta({200, 100});  // 300..500 x 250..350 on screen
    picture->SetSprite(MakeSprite("picture", 20, 10));
    // Held by pointer so that the test can remove it before the end and check the fallback.
    auto halfClear = std::make_unique<HalfClear>();
    struct Case {
        const char* name;
        float threshold;
        Vector2 point;
        const Graphic* top;
    };
    // Across the 200 units from 300, x = 320 is uv 0.1 with alpha 0.1, and x = 480 is uv 0.9 with
    // alpha 1. A hit counts when alpha is at least the threshold, so 0.1 against 0.1 still hits
    // and 1.5 can never be reached.
    const std::vector<Case> cases{
        {"no threshold", 0.0f, {320, 300}, picture},
        {"clear part", 0.3f, {320, 300}, below},
        {"opaque part", 0.3f, {480, 300}, picture},
        {"at the threshold", 0.1f, {320, 300}, picture},
        {"above one nothing counts", 1.5f, {480, 300}, below},
    };
    std::vector<Graphic*> hits;
    for (const Case& c : cases) {
        picture->SetAlphaHitTestMinimumThreshold(c.threshold);
        GraphicRaycast::RaycastAll(c.point, hits);
        // Guards the front() below, which is undefined on an empty vector.
        ASSERT_FALSE(hits.empty()) << c.name;
        EXPECT_EQ(hits.front(), c.top) << c.name;
    }
    // Headless every picture is opaque.
    halfClear.reset();
    // The same point missed at a threshold of 0.3 while the alpha source was installed; with none
    // it hits even at 0.9.
    picture->SetAlphaHitTestMinimumThreshold(0.9f);
    GraphicRaycast::RaycastAll({320, 300}, hits);
    EXPECT_EQ(hits.front(), picture);
}

}  // namespace
