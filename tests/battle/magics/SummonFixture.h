#pragma once

#include "battle/magics/FieldMagicFixture.h"

#include <string>
#include <vector>

#include "battle/entities/GameUnit.h"

// A ground stage with the recording bullets, and the monsters the summoners make counted by id.
class SummonTest : public FieldMagicTest {
protected:
    using Team = GameEntity::TeamType;
    using Json = nlohmann::ordered_json;
    using Point = OrvAsset::Point;

    void SetUp() override {
        FieldMagicTest::SetUp();
        // Only the monsters a test makes stand in the battle.
        attacker->Deactivate();
        target->Deactivate();
        GameTemplates::Register(GameTemplates::Kind::Bullet, "bt_carry",
                                [](platform::GameObject& root) { root.AddComponent<RecordingBullet>(); });
        stage->SetGround(Square(-6, 6));
        // The battle must not end while the summoners run without monsters.
        stage->timeLimit = 1000000;
    }

    static std::vector<Point> Square(int from, int to) {
        std::vector<Point> cells;
        for (int y = from; y <= to; ++y) {
            for (int x = from; x <= to; ++x) cells.emplace_back(x, y);
        }
        return cells;
    }

    std::vector<GameUnit*> Units(const std::string& id) const {
        std::vector<GameUnit*> units;
        manager->ForEachEntity([&units, &id](GameEntity& entity) {
            if (auto* unit = dynamic_cast<GameUnit*>(&entity); unit != nullptr && unit->IsValid && unit->Id == id) {
                units.push_back(unit);
            }
        });
        return units;
    }
    int Count(const std::string& id) const { return static_cast<int>(Units(id).size()); }
    std::vector<Point> Cells(const std::string& id) const {
        std::vector<Point> cells;
        for (GameUnit* unit : Units(id)) cells.push_back(IGameStage::GetGridPoint(unit->position.x, unit->position.y, 1));
        return cells;
    }
    // Lands every recorded bullet still flying, in firing order.
    static void LandAll() {
        const auto shots = RecordingBullet::shots;
        for (const auto& shot : shots) {
            if (shot.bullet->IsUsing()) shot.bullet->End();
        }
    }
};
