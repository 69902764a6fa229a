#pragma once

#include "battle/magics/MagicFixture.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameBullet.h"
#include "battle/manager/GameManagerTestAccess.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/animation/Animator.h"

// A started battle (landed, so units may cast) with caster units made on the spot: each unit carries an
// animator whose states "a", "b" and "c" end their cast at 0.5 s, and the caster class under test.
class CasterTest : public MagicTest {
protected:
    void SetUp() override {
        MagicTest::SetUp();
        manager->IsLand = true;
        controller = platform::AnimatorControllerLibrary::Parse(ControllerText(), &error);
        ASSERT_NE(controller, nullptr) << error;
    }

    // A clip per state: "a", "b", "c" end at 0.5 s; extra states fire one event at 0 first.
    static std::string ControllerText(const std::vector<std::pair<std::string, std::string>>& extra = {}) {
        std::string clips = R"("idle": {"length": 1.0, "loop": true})";
        std::string states = R"({"name": "idle", "clip": "idle"})";
        for (const char* name : {"a", "b", "c"}) {
            clips += std::string(R"(, ")") + name + R"(": {"length": 0.5, "events": [{"time": 0.5, "function": "OnFinishCast"}]})";
            states += std::string(R"(, {"name": ")") + name + R"(", "clip": ")" + name + R"("})";
        }
        for (const auto& [name, event] : extra) {
            clips += ", \"" + name + R"(": {"length": 0.5, "events": [{"time": 0, "function": ")" + event +
                     R"("}, {"time": 0.5, "function": "OnFinishCast"}]})";
            states += R"(, {"name": ")" + name + R"(", "clip": ")" + name + R"("})";
        }
        return R"({"name": "caster_test", "clips": {)" + clips +
               R"(}, "layers": [{"name": "Base Layer", "defaultState": "idle", "states": [)" + states + "]}]}";
    }

    // A monster unit with attack 100 and delay 100 whose caster of class T lists the states.
    template <class T = GameSkillCaster>
    T* CasterUnit(platform::Vector2 at, std::vector<std::string> states, MasterUnitType type = MasterUnitType::Small,
                  std::shared_ptr<const platform::AnimatorController> machine = nullptr) {
        T* caster = nullptr;
        if (!machine) machine = controller;
        PlainUnit* unit = MakeUnit(GameEntity::TeamType::Monster, at, type, 1000, 0, [&](PlainUnit& made) {
            platform::GameObject* target = platform::GameObject::Create("Target", &made.GetTransform());
            target->SetLayer(kTargetLayer);
            made.targetCollider = target->AddComponent<platform::CircleCollider2D>(0.25f);
            made.GetGameObject().AddComponent<platform::Animator>()->SetController(machine);
            caster = made.GetGameObject().AddComponent<T>();
            caster->stateNames = std::move(states);
            caster->delayRange = {2.0f, 2.0f};
        });
        unit->Id = unit->ActorId = unit->idTag = "mo_caster";
        unit->baseProperty.att = unit->OriginalAtt = 100;
        unit->baseProperty.delay = unit->OriginalDelay = 100;
        unit->baseProperty.move = unit->OriginalMove = 100;
        unit->RecalculateProperty();
        caster->Configure("");
        return caster;
    }

    // Bullets fired through the manager, by id, with their aims.
    struct Shot {
        std::string id;
        platform::Vector2 targetPosition;
        platform::Vector2 endPosition;
        GameEntity* target = nullptr;
        int att = 0;
        const GameBullet* bullet = nullptr;
    };
    std::vector<Shot> Shots() const {
        std::vector<Shot> shots;
        manager->ForEachBullet([&](GameBullet& bullet) {
            if (!bullet.IsUsing()) return;
            shots.push_back({bullet.GetGameObject().Name(), bullet.TargetPosition(), bullet.EndPosition(), bullet.Target(),
                             bullet.Attack().att, &bullet});
        });
        return shots;
    }
    // The shots that were not flying before.
    std::vector<Shot> NewShots(const std::vector<Shot>& before) const {
        std::vector<Shot> shots = Shots();
        std::erase_if(shots, [&before](const Shot& shot) {
            return std::any_of(before.begin(), before.end(), [&shot](const Shot& old) { return old.bullet == shot.bullet; });
        });
        return shots;
    }
    // Shots whose id starts with the prefix fired while the battle runs for the time, looked at every
    // frame, so that short flights count too.
    size_t FiredWhile(const std::string& prefix, float seconds) {
        size_t fired = 0;
        std::vector<Shot> seen = Shots();
        for (int frame = static_cast<int>(seconds * 8.0f + 0.5f); frame > 0; --frame) {
            Step(1, FRAME);
            for (const Shot& shot : NewShots(seen)) fired += shot.id.starts_with(prefix) ? 1u : 0u;
            seen = Shots();
        }
        return fired;
    }
    void RegisterBullet(const std::string& id, float speed = 4.0f) {
        nlohmann::ordered_json list = {{"templates", nlohmann::ordered_json::array()}};
        list["templates"].push_back({{"kind", "bullet"},
                                     {"id", id},
                                     {"object", {{"name", id},
                                                 {"components", {{{"class", "GameBullet"}, {"type", "Point"},
                                                                  {"speed", speed}, {"range", 0.3}}}}}}});
        std::string problem;
        ASSERT_TRUE(GameTemplates::RegisterFromText(list.dump(), &problem)) << problem;
    }

    std::shared_ptr<const platform::AnimatorController> controller;
    std::string error;
};
