/*
 * Checks that SafeAreaPanel pulls the edges of a stretched rectangle inwards by the part of the
 * screen outside the safe area, converted from pixels to the panel's own units. AddPanel attaches
 * the component, hands it an asset and refreshes it, so the authored offsets have to be in place
 * before that call. Later screen changes reach the panel through a direct Refresh, the
 * screenSizeChanged event or reactivation.
 */
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "shell/widgets/SafeAreaPanel.h"

namespace {

using platform::GameObject;
using platform::Rect;
using platform::RectTransform;
using platform::Screen;
using platform::Vector2;

// A panel stretched over a 720 x 1280 parent, its authored edges 10 units in.
class SafeAreaPanelTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        Screen::SetResolution(500, 1000);
        GameObject* parent = GameObject::Create("Screen");
        RectTransform::Of(*parent).SetSizeDelta({720, 1280});
        rect = &RectTransform::Of(*GameObject::Create("Safe", &parent->GetTransform()));
        // With anchors at 0 and 1 the size is the parent's less the offsets: 720 - 20 = 700 wide
        // and 1280 - 20 = 1260 high.
        rect->SetAnchorMin({0, 0});
        rect->SetAnchorMax({1, 1});
        rect->SetOffsetMin({10, 10});
        rect->SetOffsetMax({-10, -10});
    }
    SafeAreaPanel* AddPanel(float allowanceTop = 0.0f) {
        auto asset = std::make_shared<SafeAreaAsset>();
        asset->ignoredSize.top = allowanceTop;
        // Stored with its authored rectangle of 700 x 1260 at its first refresh.
        auto* panel = rect->GetGameObject().AddComponent<SafeAreaPanel>();
        panel->asset = asset;
        // The asset is assigned only after AddComponent, so this refresh is the one that can apply
        // its allowance.
        panel->Refresh();
        return panel;
    }
    RectTransform* rect = nullptr;
};

TEST_F(SafeAreaPanelTest, EachEdgeMovesInByItsUnsafeBandLessTheAllowanceNeverOut) {
    struct Case {
        const char* name;
        Rect safe;
        float allowanceTop;
        Vector2 offsetMin, offsetMax;
    };
    // kx = 700 / 500 = 1.4 units a pixel across, ky = 1260 / 1000 = 1.26 up.
    const std::vector<Case> cases{
        {"no notch", {0, 0, 500, 1000}, 0, {10, 10}, {-10, -10}},
        {"a 100 pixel notch, 50 allowed", {0, 0, 500, 900}, 50, {10, 10}, {-10, -10 - (126 - 50)}},
        {"a band smaller than the allowance", {0, 0, 500, 980}, 50, {10, 10}, {-10, -10}},
        {"every edge", {20, 40, 450, 900}, 0, {10 + 28, 10 + 50.4f}, {-10 - 42, -10 - 75.6f}},
    };
    // The last row traced: 20 pixels are unsafe on the left, 40 at the bottom, 500 - 20 - 450 = 30
    // on the right and 1000 - 40 - 900 = 60 on top. In the third row 20 pixels make 25.2 units,
    // less than the 50 allowed, so the edge stays.
    for (const Case& c : cases) {
        Screen::SetSafeArea(c.safe);
        // A new panel takes the offsets it finds as authored, so the previous row's result has to
        // be cleared first.
        rect->SetOffsetMin({10, 10});
        rect->SetOffsetMax({-10, -10});
        auto* panel = AddPanel(c.allowanceTop);
        panel->Refresh();  // again: from the stored offsets, nothing adds up
        EXPECT_NEAR(rect->OffsetMin().x, c.offsetMin.x, 1e-3f) << c.name;
        EXPECT_NEAR(rect->OffsetMin().y, c.offsetMin.y, 1e-3f) << c.name;
        EXPECT_NEAR(rect->OffsetMax().x, c.offsetMax.x, 1e-3f) << c.name;
        EXPECT_NEAR(rect->OffsetMax().y, c.offsetMax.y, 1e-3f) << c.name;
        platform::Object::DestroyImmediate(panel);
    }
}

TEST_F(SafeAreaPanelTest, ANotchOf100PixelsOnA1000PixelScreenTakes78UnitsOfA1280UnitPanelAllowing50) {
    Screen::SetResolution(720, 1000);
    Screen::SetSafeArea({0, 0, 720, 900});
    // Zero offsets make the panel the full 1280 units high: 100 x 1280 / 1000 = 128, less 50
    // leaves 78.
    rect->SetOffsetMin({0, 0});
    rect->SetOffsetMax({0, 0});
    AddPanel(50);
    EXPECT_NEAR(rect->OffsetMax().y, -78, 1e-3f);
    EXPECT_EQ(rect->OffsetMin(), Vector2(0, 0));
    EXPECT_EQ(rect->OffsetMax().x, 0.0f);
}

TEST_F(SafeAreaPanelTest, ItFollowsScreenChangesWhileActiveAndKeepsItsLayoutOnAScreenWithoutArea) {
    SafeAreaPanel* panel = AddPanel();
    Screen::SetSafeArea({0, 0, 500, 900});
    shell->screenSizeChanged.Invoke();
    EXPECT_NEAR(rect->OffsetMax().y, -10 - 126, 1e-3f);

    // A minimised window: nothing to divide by, the last layout stays.
    Screen::SetResolution(0, 0);
    shell->screenSizeChanged.Invoke();
    EXPECT_NEAR(rect->OffsetMax().y, -10 - 126, 1e-3f);
    EXPECT_TRUE(std::isfinite(rect->OffsetMin().x));

    // Inactive, it no longer listens.
    panel->GetGameObject().SetActive(false);
    Screen::SetResolution(500, 1000);
    shell->screenSizeChanged.Invoke();
    EXPECT_NEAR(rect->OffsetMax().y, -10 - 126, 1e-3f);
    panel->GetGameObject().SetActive(true);  // and refreshes on coming back
    // The safe area covers the whole screen again after the SetResolution above, hence the
    // authored -10.
    EXPECT_NEAR(rect->OffsetMax().y, -10, 1e-3f);
}

TEST_F(SafeAreaPanelTest, TheRealAllowanceIsWorkedOutOnceAndWaitsForAScreen) {
    SafeAreaAsset asset;
    asset.ignoredSize = {10, 20, 30, 40};
    Screen::SetResolution(0, 0);
    EXPECT_EQ(asset.RealIgnoreSize().top, 0.0f);
    // The zero is not stored as the answer, so the next call can try again with a real screen.
    EXPECT_FALSE(asset.isRealIgnoreSizeSet);

    Screen::SetResolution(1280, 2560);  // twice the reference height
    EXPECT_EQ(asset.RealIgnoreSize().left, 20.0f);
    EXPECT_EQ(asset.RealIgnoreSize().bottom, 80.0f);
    Screen::SetResolution(720, 1280);
    // Worked out afresh at this resolution it would be 30.
    EXPECT_EQ(asset.RealIgnoreSize().top, 60.0f);  // kept from its first use

    SafeAreaAsset flat;
    flat.referenceResolution = {720, 0};
    flat.ignoredSize.top = 5;
    // A reference height of zero cannot be divided by, so it is treated like a missing screen.
    EXPECT_EQ(flat.RealIgnoreSize().top, 0.0f);
    EXPECT_FALSE(flat.isRealIgnoreSizeSet);
}

}  // namespace
