/*
 * Builds a pirate ship from JSON, plays its arrival and its destruction, and compares places,
 * sizes and layers after a counted number of frames. Component registration and flight data are
 * shared state, so the fixture sets both up before a test calls MakeShip and resets the data
 * afterwards. The arrival test follows the ship from the start of its flight to the docked place
 * and then through the growth of the bridge; the destruction test looks at the layers first and at
 * the object's end one frame later.
 */
#include <gtest/gtest.h>

#include <memory>

#include <nlohmann/json.hpp>

#include "battle/manager/GameScene.h"
#include "battle/stage/GamePirateShip.h"
#include "battle/stage/GamePirateShipData.h"
#include "battle/stage/StageFixture.h"
#include "foundation/FakeShell.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/LayerMask.h"

namespace {

using Json = nlohmann::ordered_json;

// A ship with a bridge of extra length 0.5 that extends linearly over 0.4 s, and the flight data of a
// test: a one-second flight whose curves end at 0.
class GamePirateShipTest : public stagetest::StageTest {
protected:
    // The component is registered before MakeShip runs, because the JSON there names it by its
    // class.
    void SetUp() override {
        StageTest::SetUp();
        shell = std::make_unique<testsupport::FakeShell>();
        GamePirateShip::RegisterComponent();
        GamePirateShipData data;
        data.upsideOffset = {0.0f, 6.0f};
        data.downsideOffset = {0.0f, -6.0f};
        // The flight starts 4 to the side and 3 in height away from the docked place. For the
        // upside case that place is (8, 24), so the ship starts at (12, 27).
        data.xCurve = {OrvAsset::FromTo01Curve::DefaultLinear().curve, 4.0f, 0.0f};
        data.yCurve = {OrvAsset::FromTo01Curve::DefaultLinear().curve, 3.0f, 0.0f};
        data.mainCurve = OrvAsset::FromToCurve::DefaultLinear();
        GamePirateShipData::Install(data);
    }
    void TearDown() override {
        GamePirateShipData::ResetForTests();
        shell.reset();
        StageTest::TearDown();
    }
    static GamePirateShip* MakeShip() {
        const Json node = {
            {"name", "ship"},
            {"components", {{{"class", "GamePirateShip"}, {"bridge", "Bridge"}, {"bridgeHeightOffset", 0.5},
                             {"bridgeCurve", {{"keys", {{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                                                         {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}}},
                                              {"from", 0}, {"to", 1}, {"duration", 0.4}}}}}},
            {"children", {{{"name", "Bridge"}, {"children", {{{"name", "Deck"}, {"components", {{{"class", "SpriteRenderer"}}}}}}}},
                          {{"name", "Field"}, {"children", {{{"name", "Wall"}}, {{"name", "Floor"}}}}}}}};
        platform::GameObject* root = platform::GameObject::Create("ship");
        GameScene::FillObject(node, *root);
        return root->GetComponent<GamePirateShip>();
    }
    std::unique_ptr<testsupport::FakeShell> shell;
};

TEST_F(GamePirateShipTest, AShipDocksAtItsSidesOffsetAndItsBridgeGrowsTowardsTheStation) {
    // While the bridge's length goes from 1.5 to 5.5, its place moves by half of the 4 gained, as
    // a centre does when one end stays put. For the upside it goes from 0.5 to -1.5, for the
    // downside from 2.5 to 4.5.
    const struct {
        bool isUpside;
        float startY;   // the flight's first height over the docked place
        float bridgeY;  // the bridge's start, from the ship point (3, 2)
        float moved;    // how far the bridge's place moves while it grows
    } cases[] = {
        {true, 3.0f, 2.0f - 1.0f - 0.5f, -2.0f},
        {false, -3.0f, 2.0f + 1.0f - 0.5f, 2.0f},
    };
    for (const auto& c : cases) {
        GamePirateShip* ship = MakeShip();
        bool docked = false;
        // Boarding point (1, 0) of the station at (10, 20); connection point (3, 2) of the ship.
        ship->PlayAppearingAnim({1, 0}, {3, 2}, {10.0f, 20.0f, 0.0f}, c.isUpside, [&docked] { docked = true; });
        // The ship is placed so that its connection point meets the boarding point, then shifted
        // by the side's offset: x is 10 + 1 - 3 = 8, y is 20 + 0 - 2 = 18, plus 6 or minus 6.
        const float dockedX = 10.0f + (1 - 3) + 0.0f;
        const float dockedY = 20.0f + (0 - 2) + (c.isUpside ? 6.0f : -6.0f);
        EXPECT_NEAR(ship->GetTransform().Position().x, dockedX + 4.0f, 1e-4f) << c.isUpside;
        EXPECT_NEAR(ship->GetTransform().Position().y, dockedY + c.startY, 1e-4f) << c.isUpside;
        EXPECT_NEAR(ship->BridgePosition().y, c.bridgeY, 1e-4f) << "folded at the ship point";
        EXPECT_NEAR(ship->BridgeSize().y, 1.5f, 1e-4f) << "1 + the extra length";
        EXPECT_EQ(ship->BridgePosition().x, 2.5f);
        // At 60 frames a second this is the one-second flight and two frames more. The next 30
        // frames, half a second, cover the bridge's 0.4 s.
        Step(62);
        EXPECT_TRUE(docked) << "without an animator the bridge's moment comes with the flight's end";
        EXPECT_NEAR(ship->GetTransform().Position().x, dockedX, 1e-4f);
        EXPECT_NEAR(ship->GetTransform().Position().y, dockedY, 1e-4f);
        Step(30);
        EXPECT_NEAR(ship->BridgeSize().y, 5.5f, 1e-4f) << "|6| - 1 + the extra length";
        EXPECT_NEAR(ship->BridgePosition().y, c.bridgeY + c.moved, 1e-4f);
        const platform::Transform* bridge = ship->GetTransform().Find("Bridge");
        EXPECT_NEAR(bridge->LocalScale().y, 5.5f, 1e-4f) << "the size is the bridge object's scale";
        platform::Object::DestroyImmediate(&ship->GetGameObject());
    }
}

TEST_F(GamePirateShipTest, ADestroyedShipsTilemapsGoToTheGroundLayer) {
    GamePirateShip* ship = MakeShip();
    const int ground = platform::LayerMask::NameToLayer("Ground");
    // The handle reads null once the object is destroyed, where a plain pointer would dangle. For
    // the same reason the wall and floor references are used before the frame step and not after
    // it.
    const platform::Ref<platform::GameObject> object(&ship->GetGameObject());
    platform::GameObject& wall = ship->GetTransform().Find("Field/Wall")->GetGameObject();
    platform::GameObject& floor = ship->GetTransform().Find("Field/Floor")->GetGameObject();
    ship->PlayDestroyingAnim();
    EXPECT_EQ(wall.Layer(), ground);
    EXPECT_EQ(floor.Layer(), ground);
    EXPECT_EQ(shell->sounds.size(), 0u) << "no destroying sound authored";
    Step();
    EXPECT_EQ(object.Get(), nullptr) << "without its clip the ship goes at once";
}

} // namespace
