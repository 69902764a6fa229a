#pragma once

#include "battle/manager/EntityFixture.h"

#include <functional>
#include <string>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/StatusEffect.h"
#include "battle/manager/GameTemplates.h"
#include "platform/scene/GameObject.h"
#include "platform/physics/CircleCollider2D.h"

// Units that run the real damage pipeline, hosted skills and effects.
class PlainUnit final : public GameUnit {};

// A started battle with two plain entities made on the spot (an attacker of the player's team and a
// monster target) and the status effects the pipeline adds.
class EntityPartsTest : public EntityTest {
protected:
    void SetUp() override {
        EntityTest::SetUp();
        RegisterEffect<StunEffect>("ef_stun");
        RegisterEffect<StatusEffect>("ef_debuff_delay");
        RegisterEffect<StatusEffect>("ef_debuff_move");
        RegisterEffect<StatusEffect>("ef_buff_hp");
        RegisterEffect<StatusEffect>("ef_special_product");
        RegisterEffect<ImmortalEffect>("ef_invincibility");
        attacker = MakeUnit(GameEntity::TeamType::Player, {-2.0f, 0.0f});
        attacker->baseProperty.att = attacker->OriginalAtt = 100;
        attacker->baseProperty.delay = attacker->OriginalDelay = 100;
        attacker->RecalculateProperty();
        target = MakeUnit(GameEntity::TeamType::Monster, {2.0f, 0.0f});
    }

    template <class T> static void RegisterEffect(const std::string& id) {
        GameTemplates::Register(GameTemplates::Kind::Effect, id,
                                [](platform::GameObject& root) { root.AddComponent<T>(); });
    }

    // An activated unit with 100 hp, no shield and no attack.
    // authored runs before the one-time set-up, as a template's values would.
    PlainUnit* MakeUnit(GameEntity::TeamType team, platform::Vector2 at,
                        MasterUnitType type = MasterUnitType::Small, int hp = 100, int shield = 0,
                        const std::function<void(PlainUnit&)>& authored = {}) {
        platform::GameObject* object = platform::GameObject::Create("unit", &manager->GetTransform());
        auto* unit = object->AddComponent<PlainUnit>();
        unit->radius = 0.25f;
        unit->RadiusSqr = 0.0625f;
        if (authored) authored(*unit);
        unit->Initialize(*manager);
        unit->Id = unit->ActorId = team == GameEntity::TeamType::Player ? "bd_test" : "mo_test";
        unit->ActorType = team == GameEntity::TeamType::Player ? GameActorType::Building : GameActorType::Unit;
        unit->Team = team;
        unit->unitType = type;
        unit->baseProperty = GameEntity::Property();
        unit->baseProperty.hp = unit->baseProperty.hpMax = hp;
        unit->baseProperty.shield = unit->baseProperty.shieldMax = shield;
        unit->property = unit->baseProperty;
        object->GetTransform().SetPosition({at.x, at.y, 0.0f});
        unit->Activate();
        return unit;
    }

    // The attacker's record: its numbers, no rolls, from its position.
    GameAttackInfo Record(int att) const {
        GameAttackInfo info = GameAttackInfo::FromAttacker(*attacker, nullptr, nullptr);
        info.att = att;
        info.isCritical = info.isStun = false;
        return info;
    }

    PlainUnit* attacker = nullptr;
    PlainUnit* target = nullptr;
};
