#pragma once

#include "battle/manager/EntityFixture.h"

#include <string>
#include <vector>

#include "battle/entities/GameDrone.h"
#include "battle/entities/GamePlayer.h"
#include "battle/manager/GameTemplates.h"
#include "battle/manager/IGamePage.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"
#include "playerdata/UserData.h"

// The player with the saved record as its build, live unless told otherwise; its records are reachable.
class TestGamePlayer final : public GamePlayer {
public:
    bool live = true;
    const IGameStatusProvider& StatusProvider() const override { return *UserData::Data(); }
    bool IsLive() const override { return live; }
    int DroneDefaultCount() const { return droneDefaultCount; }
};

// A battle page that keeps the drop boxes' landing callbacks until the test lands them.
class TestPage final : public IGamePage {
public:
    std::vector<std::function<void()>> dropBoxes;
    void CreateDropBox(GameEntity&, std::function<void()> onEnd) override { dropBoxes.push_back(std::move(onEnd)); }
};

// A started battle whose player is a GamePlayer with a core at (0, 0), drone templates of the default skin,
// and building templates of every bundled deck level.
class PlayerTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        GameTemplates::Register(GameTemplates::Kind::Drone, "ps_default",
                                [](platform::GameObject& root) { root.AddComponent<GameDrone>(); });
        for (const MasterBuildingStatus& row : *MasterData::BuildingStatusList()) {
            const std::string id = row.Id().value_or("");
            const bool plain = row.IsItem() || row.Type() == MasterBuildingType::Fusion;
            const std::string templateId = plain ? id : id + (row.Level() < 10 ? "_0" : "_") + std::to_string(row.Level());
            GameTemplates::Register(GameTemplates::Kind::Building, templateId, [](platform::GameObject& root) {
                auto* building = root.AddComponent<TestBuilding>();
                building->radius = 0.5f;
                platform::GameObject* target = platform::GameObject::Create("Target", &root.GetTransform());
                target->SetLayer(kTargetLayer);
                building->targetCollider = target->AddComponent<platform::CircleCollider2D>(0.5f);
            }, 1);
        }
        gamePlayer = platform::GameObject::Create("Player")->AddComponent<TestGamePlayer>();
        gamePlayer->Initialize(*manager);
        manager->Player = gamePlayer;
        core = Building(GameEntity::TeamType::Player, {0.0f, 0.0f}, 1, 1, "ps_default");
        gamePlayer->Configure(*core);
    }

    // The record of a bundled building level with no bonus.
    static GamePlayer::BuildingInfo Record(const std::string& id, int level, int slot = 0) {
        GamePlayer::BuildingInfo info;
        info.slotIndex = slot;
        info.id = id;
        info.level = level;
        info.master = MasterData::FindBuildingStatus(id, level).value_or(MasterBuildingStatus());
        return info;
    }
    // Every bundled level of the building in the deck slot.
    void Deck(int slot, const std::string& id) {
        std::vector<GamePlayer::BuildingInfo> infos;
        for (int level = 1; MasterData::FindBuildingStatus(id, level); ++level) infos.push_back(Record(id, level, slot));
        gamePlayer->SetBuildingInfo(infos, slot);
    }
    GameDrone* AddDrone(platform::Vector2 at) {
        GameDrone* drone = manager->CreateDrone(*gamePlayer, static_cast<int>(gamePlayer->Drones.size()),
                                                GameDrone::FunctionType::Default);
        drone->GetTransform().SetPosition({at.x, at.y, 0.0f});
        gamePlayer->Drones.emplace_back(drone);
        return drone;
    }

    TestGamePlayer* gamePlayer = nullptr;
    TestBuilding* core = nullptr;
};
