#pragma once

#include "battle/entities/EntityPartsFixture.h"

#include <string>

#include <gtest/gtest.h>

#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/MagicContent.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/GameTemplates.h"

// A started battle with the magic classes registered as scene components, the effects the magics give,
// test skills under the ids the turrets add, and helpers that make a magic template from its component's
// JSON (the way the bundled templates are read).
class MagicTest : public EntityPartsTest {
protected:
    void SetUp() override {
        EntityPartsTest::SetUp();
        MagicContent::RegisterComponents();
        for (const char* id : {"ef_buff_attack", "ef_buff_def", "ef_buff_delay", "ef_buff_move", "ef_hp_recover"}) {
            RegisterEffect<StatusEffect>(id);
        }
        RegisterEffect<NoAttackEffect>("ef_no_attack");
        RegisterEffect<ImmortalEffect>("ef_immortal_no_fx");
        RegisterEffect<AlwaysAttackEffect>("ef_always_attack");
        for (const char* id : {"sk_stun_attack", "sk_mg_altar_of_victim"}) {
            GameTemplates::Register(GameTemplates::Kind::Skill, id,
                                    [](platform::GameObject& root) { root.AddComponent<TestSkill>(); });
        }
    }

    // Registers a magic template of the id whose one component is `component` (its class and fields; the
    // id tag is added).
    static void RegisterMagic(const std::string& id, nlohmann::ordered_json component) {
        component["idTag"] = id;
        nlohmann::ordered_json list = {{"templates", nlohmann::ordered_json::array()}};
        list["templates"].push_back({{"kind", "magic"}, {"id", id}, {"object", {{"name", id}, {"components", {component}}}}});
        std::string error;
        ASSERT_TRUE(GameTemplates::RegisterFromText(list.dump(), &error)) << error;
        const std::vector<std::string> problems = MagicContent::CheckComponent(component);
        ASSERT_TRUE(problems.empty()) << problems.front();
    }

    // A unit of the real damage pipeline (100 hp) that the area and target searches find.
    PlainUnit* Unit(GameEntity::TeamType team, platform::Vector2 at, MasterUnitType type = MasterUnitType::Small) {
        return MakeUnit(team, at, type, 100, 0, [](PlainUnit& unit) {
            platform::GameObject* target = platform::GameObject::Create("Target", &unit.GetTransform());
            target->SetLayer(kTargetLayer);
            unit.targetCollider = target->AddComponent<platform::CircleCollider2D>(0.25f);
        });
    }

    template <class T = GameMagic>
    T* Create(const std::string& id, GameEntity::TeamType team, platform::Vector2 at,
              std::type_identity_t<std::function<void(T&)>> onConfigure = {}) {
        return manager->CreateMagic<T>(team, {at.x, at.y, 0.0f}, id, std::move(onConfigure));
    }

    // Frames of 1/8 s for the time: four frames to a 0.5 s battle tick, exactly.
    static void Run(float seconds) { Step(static_cast<int>(seconds * 8.0f + 0.5f), FRAME); }
    static constexpr float FRAME = 0.125f;

    template <class T = StatusEffect> static T* EffectOf(GameEntity& entity, const std::string& id) {
        return entity.FindEffect<T>(id);
    }
};
