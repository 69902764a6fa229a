#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameTimeGauge.h"
#include "battle/stage/GamePathFinding.h"
#include "battle/stage/StageBattleFixture.h"
#include "masterdata/MasterFixture.h"
#include "platform/physics/LayerMask.h"

namespace stagetest {

// A portal gauge that keeps what it was shown.
class RecordingGauge : public IGameTimeGauge {
public:
    std::vector<std::pair<float, float>> refreshes;
    int deactivations = 0;

    void Refresh(float value, float max) override { refreshes.emplace_back(value, max); }
    void Deactivate() override {
        ++deactivations;
        GetGameObject().SetActive(false);
    }
    bool Shown() const { return GetGameObject().ActiveSelf(); }
};

class RecordingUIManager : public GameUIManager {
public:
    std::vector<platform::Ref<RecordingGauge>> gauges;

    IGameTimeGauge* CreateMonsterTimeGauge(platform::Vector3 position) override {
        platform::GameObject* object = platform::GameObject::Create("gauge");
        object->GetTransform().SetPosition(position);
        auto* gauge = object->AddComponent<RecordingGauge>();
        gauges.emplace_back(gauge);
        return gauge;
    }
};

// A small layout: ground rows (top row first, the lowest row at y = 0, x from 0) and optional wall rows
// of the same shape, with the stage's settings. Ground: g ground, r rock (not buildable), ~ water,
// p pit, L an LED cell; wall: w a wall, n the neutral wall, t a "mg_defense_turret" object tile; '.' empty.
struct Layout {
    std::vector<std::string> ground;
    std::vector<std::string> wall;
    std::string stage = R"({"type": "Protection", "planetId": "n01", "timeLimit": 120})";

    std::string Text() const {
        std::string text = R"({
  "tiles": {
    "ground": {"class": "StairsTile", "colliderType": "None", "m_SpriteMain": ["g0"]},
    "rock": {"class": "StairsTile", "colliderType": "None", "m_NotBuildable": true, "m_SpriteMain": ["r0"]},
    "water_down": {"class": "StairsTile", "colliderType": "Grid", "m_SpriteMain": ["w0"]},
    "pit": {"class": "StairsTile", "colliderType": "Grid", "m_SpriteMain": ["pit"]},
    "led": {"class": "StairsTile", "colliderType": "None", "m_Tag": "led", "m_SpriteMain": ["led"]},
    "wall": {"class": "StairsTile", "colliderType": "Grid", "m_SpriteMain": ["wall"]},
    "ne_normalwall": {"class": "ObjectTile", "colliderType": "Grid", "m_Item": {"id": "ne_normalwall"}},
    "turret": {"class": "ObjectTile", "colliderType": "Grid", "m_Item": {"id": "mg_defense_turret", "subType": 2}}
  },
  "grid": {"path": "Field", "position": [0.5, 0.5, 0]},
  "tilemaps": [
    {"path": "Field/Ground", "layer": "Ground",
     "blocks": [{"origin": [0, 0], "legend": {"g": "ground", "r": "rock", "~": "water_down", "p": "pit", "L": "led"},
                 "rows": )" + Rows(ground) + R"(}]})";
        if (!wall.empty()) {
            text += R"(,
    {"path": "Field/Wall", "layer": "Wall",
     "blocks": [{"origin": [0, 0], "legend": {"w": "wall", "n": "ne_normalwall", "t": "turret"}, "rows": )" +
                    Rows(wall) + "}]}";
        }
        text += R"(,
    {"path": "Field/Floor"}
  ],
  "objects": ["Prop"],
  "stage": )" + stage + "}";
        return text;
    }

    static std::string Rows(const std::vector<std::string>& rows) {
        std::string text = "[";
        for (size_t i = 0; i < rows.size(); ++i) text += (i > 0 ? ", \"" : "\"") + rows[i] + "\"";
        return text + "]";
    }
};

// The manager and recording systems of StageManagerTest with a recording UI system; each test builds
// its layout, sets the battle's state and then runs the stage's set-up.
class StageSetUpTest : public StageManagerTest {
protected:
    void SetUp() override {
        StageManagerTest::SetUp();
        // The lander of the player that set-up makes off the map.
        GameTemplates::Register(GameTemplates::Kind::Building, "ps_default",
                                [](platform::GameObject& root) { root.AddComponent<GameBuilding>(); }, 1);
        ui = platform::GameObject::Create("GameUIManager")->AddComponent<RecordingUIManager>();
        GameManagerTestAccess::SetUIManager(*manager, ui);
        manager->GameMode = MasterGameModeType::Standard;
        manager->Difficulty = MasterDifficultyType::Normal;
    }

    GameStage* Build(const Layout& layout) {
        stage = BuildStage(layout.Text());
        if (stage != nullptr) manager->Stage = stage;
        return stage;
    }
    // Builds the layout and runs the set-up.
    GameStage* SetUpStage(const Layout& layout) {
        if (Build(layout) == nullptr) return nullptr;
        stage->Initialize(*manager);
        return stage;
    }

    // The battle's path finder with its path-blocker template (layer "PathBlock", a trigger circle), which
    // a Spaceship station copies onto its space cells.
    GamePathFinding* UsePathFinder() {
        platform::LayerMask::SetLayerName(14, "PathBlock");
        GamePathFinding::RegisterComponent();
        platform::GameObject* object = platform::GameObject::Create("GamePathFinding");
        if (!GameScene::AddComponent(*object, "GamePathFinding",
                                     nlohmann::ordered_json::parse(R"({"pathBlocker": {"layer": "PathBlock", "radius": 0.45}})"))) {
            return nullptr;
        }
        auto* finding = object->GetComponent<GamePathFinding>();
        GameManagerTestAccess::SetPathFinding(*manager, finding);
        return finding;
    }

    // A unit template of each id, for the master records the test loads.
    static void RegisterUnits(std::initializer_list<const char*> ids) {
        for (const char* id : ids) {
            GameTemplates::Register(GameTemplates::Kind::Unit, id, [](platform::GameObject& root) { root.AddComponent<GameUnit>(); }, 2);
        }
    }
    template <class T>
    static void RegisterMagicOf(const std::string& id, std::function<void(T&)> setUp = {}) {
        GameTemplates::Register(GameTemplates::Kind::Magic, id, [id, setUp](platform::GameObject& root) {
            T* magic = root.AddComponent<T>();
            magic->idTag = id;
            if (setUp) setUp(*magic);
        });
    }
    std::vector<GameUnit*> LiveUnits() const {
        std::vector<GameUnit*> units;
        manager->ForEachEntity([&units](GameEntity& entity) {
            if (auto* unit = dynamic_cast<GameUnit*>(&entity); unit != nullptr && unit->IsValid && !unit->IsDead) {
                units.push_back(unit);
            }
        });
        return units;
    }

    RecordingUIManager* ui = nullptr;
};

} // namespace stagetest
