#pragma once

#include <gtest/gtest.h>

#include <string>

#include "battle/stage/GameStage.h"
#include "battle/stage/GameStageLayouts.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/LayerMask.h"
#include "support/EngineTest.h"

namespace stagetest {

// The physics layers the layouts name.
inline void NameLayers() {
    platform::LayerMask::SetLayerName(8, "Ground");
    platform::LayerMask::SetLayerName(9, "Wall");
    platform::LayerMask::SetLayerName(10, "Building");
}

// A stage built from a layout text under a new root object of the active scene.
inline GameStage* BuildStage(const std::string& text, const std::string& name = "stage") {
    std::string error;
    const auto layout = GameStageLayouts::Parse(text, &error);
    EXPECT_NE(layout, nullptr) << error;
    if (layout == nullptr) return nullptr;
    platform::GameObject* root = platform::GameObject::Create(name);
    GameStageLayouts::Build(*layout, *root);
    return root->GetComponent<GameStage>();
}

// Six by four cells of ground inside a one-cell border, the grid half a cell up and right so that each
// cell's centre is its grid point. Cells, lowest row last:
//     y=3  "ll.ggg"   l: a ledge, whose top cell blocks; . empty
//     y=2  "l~~gpg"   ~: water ("down" in its name), p: a pit
//     y=1  "gggrgg"   r: ground nothing may be built on
//     y=0  "gggggg"
// and two wall cells at x=5, y=0 and 1.
inline const char* SMALL_LAYOUT = R"({
  "tiles": {
    "ground": {"class": "StairsTile", "colliderType": "None", "m_SpriteMain": ["g0", "g1"]},
    "rock": {"class": "StairsTile", "colliderType": "None", "m_NotBuildable": true, "m_SpriteMain": ["r0"]},
    "ledge": {"class": "StairsTile", "colliderType": "None", "m_SpriteMain": ["ledge"],
              "m_SpriteTop": ["ledge_top"], "m_TopColliderType": "Grid"},
    "water_down": {"class": "StairsTile", "colliderType": "Grid", "m_SpriteMain": ["w0"]},
    "pit": {"class": "StairsTile", "colliderType": "Grid", "m_SpriteMain": ["pit"]},
    "border": {"class": "Tile", "colliderType": "Grid", "sprite": "border"},
    "wall": {"class": "StairsTile", "colliderType": "Grid", "m_SpriteMain": ["wall"]}
  },
  "grid": {"path": "Field", "position": [0.5, 0.5, 0]},
  "tilemaps": [
    {"path": "Field/Background", "layer": "Ground",
     "blocks": [{"origin": [-1, -1], "legend": {"#": "border"},
                 "rows": ["########", "#......#", "#......#", "#......#", "#......#", "########"]}]},
    {"path": "Field/Ground", "layer": "Ground",
     "blocks": [{"origin": [0, 0], "legend": {"g": "ground", "r": "rock", "l": "ledge", "~": "water_down", "p": "pit"},
                 "rows": ["ll.ggg", "l~~gpg", "gggrgg", "gggggg"]}]},
    {"path": "Field/Wall", "layer": "Wall",
     "blocks": [{"origin": [5, 0], "legend": {"w": "wall"}, "rows": ["w", "w"]}]},
    {"path": "Field/Floor"}
  ],
  "objects": ["Prop"],
  "stage": {"type": "Protection", "planetId": "n01", "timeLimit": 120,
            "locationInfos": [{"type": "MonsterOut", "point": [6, 4], "tag": "east"},
                              {"type": "Landing", "point": [1, 1]},
                              {"type": "MonsterBoss", "point": [2, 1]}]}
})";

// Each test gets a fresh engine with the layers named.
class StageTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        NameLayers();
    }
};

} // namespace stagetest
