/*
 * Checks a marker that follows a world object and is held inside the screen area, with an arrow
 * pointing towards the object when it is near an edge or out of view. The fixture builds the
 * marker from a layout and gives it a camera; tests then place the target at a chosen screen
 * point, step a frame, and read the marker's position, visibility and arrow direction. Positions
 * are updated by stepping, not by setting the target, so a Step has to come between a change and
 * its check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/interface/GameTargetIndicator.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/Text.h"
#include "shell/PlayerSkinDataAsset.h"
#include "support/EngineTest.h"

namespace {

using Json = nlohmann::ordered_json;
using platform::Vector2;

// A full-screen area (1920 x 1080, its middle at 0) holding a marker as the stage panels author it, and a
// battle camera away from the origin, so map positions must go through it to reach the screen.
class TargetIndicatorTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Screen::SetResolution(1920, 1080);
        // The marker names its parts by paths such as "Root/Arrow", which lie below it in the
        // layout. Its reader is therefore registered to run after the children are built, when
        // those paths can be found.
        platform::ObjectLayout::RegisterClassAfterChildren("GameTargetIndicator", &GameTargetIndicator::Read);
        const Json node = Json::parse(R"({
          "name": "Canvas", "components": [{"class": "Canvas"}],
          "children": [{
            "name": "Area",
            "components": [{"class": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]}],
            "children": [{
              "name": "Indicator",
              "components": [
                {"class": "RectTransform", "sizeDelta": [80, 80]},
                {"class": "GameTargetIndicator", "root": "Root", "arrow": "Root/Arrow", "playerIcon": "Root/Icon",
                 "text": "Root/Number"}
              ],
              "children": [{
                "name": "Root", "components": [{"class": "RectTransform"}],
                "children": [
                  {"name": "Arrow", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
                  {"name": "Icon", "components": [{"class": "RectTransform"}, {"class": "Image"}]},
                  {"name": "Number", "components": [{"class": "RectTransform"}, {"class": "Text"}]}
                ]
              }]
            }]
          }]
        })");
        ASSERT_NE(platform::ObjectLayout::Build(node, nullptr), nullptr);
        platform::GameObject* cameraObject = platform::GameObject::Create("BattleCamera");
        // With the camera off the origin, code that used world coordinates directly as screen
        // offsets would give wrong marker positions.
        cameraObject->GetTransform().SetPosition({10.0f, 5.0f, -10.0f});
        camera = cameraObject->AddComponent<platform::Camera>();
        target = platform::GameObject::Create("Target");
        Step();
        // The layout builder creates the component, so the test looks it up in the scene and stops
        // here if it was not made.
        indicator = platform::FindObjectOfType<GameTargetIndicator>();
        ASSERT_NE(indicator, nullptr);
        indicator->SetCamera(camera);
    }
    void TearDown() override {
        // The skin cache is shared by the whole process, so it is emptied between tests, before
        // the engine is taken down.
        PlayerSkinDataAsset::ClearCache();
        EngineTest::TearDown();
    }

    // Puts the target where the camera shows it at a screen point.
    void AimAt(Vector2 screen) {
        // Goes backwards through the camera, from screen to world, and then puts the target on the
        // plane z = 0 while keeping x and y.
        const platform::Vector3 world = camera->ScreenToWorldPoint({screen.x, screen.y, 0.0f});
        target->GetTransform().SetPosition({world.x, world.y, 0.0f});
    }
    // The position is measured from the middle of the area, so the screen point (960, 540)
    // corresponds to (0, 0).
    Vector2 Marker() const { return indicator->GetRectTransform()->AnchoredPosition(); }
    bool RootShown() const { return indicator->root->ActiveSelf(); }
    Vector2 ArrowUp() const { return indicator->arrow->GetTransform().Up(); }

    platform::Camera* camera = nullptr;
    platform::GameObject* target = nullptr;
    GameTargetIndicator* indicator = nullptr;
};

TEST_F(TargetIndicatorTest, TheLayoutBindsTheMarkerAndItStartsHidden) {
    // A part that the layout failed to bind would be null here, before later tests rely on it.
    EXPECT_TRUE(indicator->root && indicator->arrow && indicator->playerIcon && indicator->text);
    EXPECT_FLOAT_EQ(indicator->offset, 50.0f);
    EXPECT_FLOAT_EQ(indicator->size, 40.0f);
    // The area stretches over its parent with no size difference, so it spans 1920 x 1080 with its
    // lower left corner at (-960, -540).
    EXPECT_EQ(indicator->ParentRect(), platform::Rect(-960.0f, -540.0f, 1920.0f, 1080.0f));
    EXPECT_FALSE(RootShown());
    EXPECT_EQ(indicator->Target(), nullptr);
}

// An offset of 50 limits the marker to 960 - 50 = 910 sideways and 540 - 50 = 490 up and down. The
// size of 40 decides whether it shows: a target 30 from the edge shows it, one exactly 40 from the
// edge does not.
TEST_F(TargetIndicatorTest, AnObjectNearAnEdgeOrOutOfViewHoldsTheMarkerInsideWithTheArrowTowardsIt) {
    struct Case {
        const char* what;
        Vector2 screen;
        Vector2 marker;
        bool shown;
        Vector2 up;  // only when shown
    };
    // In the last row the target lies at (2170 - 960, -350 - 540) = (1210, -890) from the middle.
    // The marker is held at (910, -490), the difference is (300, -400) with length 500, and the
    // arrow points along (0.6, -0.8).
    const Case cases[] = {
        {"in the middle", {960, 540}, {0, 0}, false, {}},
        {"30 inside the left edge", {30, 540}, {-910, 0}, true, {-1, 0}},
        {"on the margin, inclusive", {40, 540}, {-920, 0}, false, {}},
        {"past the top", {960, 1200}, {0, 490}, true, {0, 1}},
        {"below and right, out of view", {2170, -350}, {910, -490}, true, {0.6f, -0.8f}},
    };
    indicator->SetTarget(target);
    // The rows share one marker and run in order, so a hidden row after a shown one also proves
    // that the marker is hidden again.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        AimAt(c.screen);
        Step();
        EXPECT_NEAR(Marker().x, c.marker.x, 0.01f);
        EXPECT_NEAR(Marker().y, c.marker.y, 0.01f);
        EXPECT_EQ(RootShown(), c.shown);
        // A hidden marker has no arrow direction worth checking, so the hidden rows leave it
        // empty.
        if (c.shown) {
            EXPECT_NEAR(ArrowUp().x, c.up.x, 1e-4f);
            EXPECT_NEAR(ArrowUp().y, c.up.y, 1e-4f);
        }
    }
}

TEST_F(TargetIndicatorTest, NoTargetKeepsTheMarkerAsItWasAndANewOneMovesItOnTheNextFrame) {
    indicator->SetTarget(target);
    AimAt({30, 540});
    Step();
    indicator->SetTarget(nullptr);
    // The old target moves to the middle after it was let go. If the marker still followed it, it
    // would go to 0 and hide during the next three frames.
    AimAt({960, 540});
    Step(3);
    EXPECT_NEAR(Marker().x, -910.0f, 0.01f);
    EXPECT_TRUE(RootShown());

    platform::GameObject* other = platform::GameObject::Create("Other");
    const platform::Vector3 middle = camera->ScreenToWorldPoint({960, 540, 0});
    other->GetTransform().SetPosition({middle.x, middle.y, 0});
    indicator->SetTarget(other);
    // Setting the target alone moves nothing; the marker still stands at the place of the earlier
    // target until the next step.
    EXPECT_NEAR(Marker().x, -910.0f, 0.01f);
    Step();
    EXPECT_NEAR(Marker().x, 0.0f, 0.01f);
    EXPECT_FALSE(RootShown());

    // A followed object that is destroyed counts as none.
    platform::Object::Destroy(other);
    // After the destruction the marker must report no target and keep its last position, without
    // using the dead object.
    Step(2);
    EXPECT_EQ(indicator->Target(), nullptr);
    EXPECT_NEAR(Marker().x, 0.0f, 0.01f);
}

TEST_F(TargetIndicatorTest, TheNumberIsWrittenAsItStands) {
    indicator->SetNumber(3);
    EXPECT_EQ(indicator->text->GetText(), "3");
    // Negative numbers are neither clamped nor hidden.
    indicator->SetNumber(-1);
    EXPECT_EQ(indicator->text->GetText(), "-1");
    // A marker without a number label takes numbers too.
    indicator->text = nullptr;
    // There is nothing to read back without a label, so the check is that the call returns
    // normally.
    indicator->SetNumber(4);
}

} // namespace
