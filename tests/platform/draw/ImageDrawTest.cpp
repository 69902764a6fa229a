#include <memory>

#include "platform/draw/DrawCollector.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "support/EngineTest.h"

using namespace platform;

namespace {

class ImageDrawTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        Screen::SetResolution(800, 600);
        GameObject* canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<Canvas>()->SetScaleFactor(2.0f);
        image = GameObject::Create("Gauge", &canvasObject->GetTransform())->AddComponent<Image>();
        image->GetRectTransform().SetSizeDelta({100, 50});  // 200 x 100 pixels about the screen's centre
        auto sprite = std::make_shared<Sprite>("frame", std::make_shared<Texture>("frame", 40, 20));
        sprite->SetBorder({10, 5, 10, 5});
        image->SetSprite(sprite);
    }
    GraphicDraw Drawn() { return DrawCollector::CollectCanvas().at(0); }
    Image* image = nullptr;
};

TEST_F(ImageDrawTest, SlicedAndFilledImagesAreRecordedAsTheirTrianglesInScreenPixels) {
    EXPECT_FALSE(Drawn().shaped);  // a simple image is drawn over its corners

    image->SetType(Image::Type::Sliced);
    GraphicDraw draw = Drawn();
    ASSERT_TRUE(draw.shaped);
    EXPECT_EQ(draw.vertices.size(), 36u);
    // The bottom-left corner: the border at its own size, twice over on a canvas scaled by 2.
    EXPECT_EQ(draw.vertices[0], (ImageVertex{{300, 250}, {0, 0}}));
    EXPECT_EQ(draw.vertices[2], (ImageVertex{{320, 260}, {0.25f, 0.25f}}));

    image->SetType(Image::Type::Filled);
    image->SetFillMethod(Image::FillMethod::Radial360);
    image->SetFillOrigin(static_cast<int>(Image::Origin360::Top));
    image->SetFillAmount(0.5f);
    draw = Drawn();
    ASSERT_TRUE(draw.shaped);
    // Clockwise from the top: the right half, a fan about the centre.
    EXPECT_EQ(draw.vertices.front().position, Vector2(400, 300));
    EXPECT_EQ(draw.vertices[1].position, Vector2(400, 250));
    EXPECT_EQ(draw.vertices.back().position, Vector2(400, 350));
    EXPECT_EQ(draw.triangles.size(), 3u * 3u);
    EXPECT_FLOAT_EQ(draw.fill, 0.5f);

    image->SetFillAmount(0.0f);
    draw = Drawn();
    EXPECT_TRUE(draw.shaped);
    EXPECT_TRUE(draw.triangles.empty());  // nothing shows
}

}  // namespace
