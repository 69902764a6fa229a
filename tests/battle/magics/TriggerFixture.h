#pragma once

#include "battle/magics/MagicFixture.h"

#include <set>
#include <string>
#include <vector>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/magics/TriggerUse.h"

// The magic fixture with the effects the traps give and a record of the bullets they fire.
class TriggerTest : public MagicTest {
protected:
    using Team = GameEntity::TeamType;
    using Json = nlohmann::ordered_json;

    void SetUp() override {
        MagicTest::SetUp();
        for (const char* id : {"ef_debuff_delay", "ef_debuff_move"}) RegisterEffect<StatusEffect>(id);
        RegisterEffect<NoAttackEffect>("ef_stop");
        RegisterEffect<NoMoveEffect>("ef_no_move");
        RegisterEffect<StunEffect>("ef_stun");
        RegisterEffect<DmgEffect>("ef_burn");
        // Only the units a test makes stand in the battle.
        attacker->Deactivate();
        target->Deactivate();
        Step(1, FRAME);
    }

    static Json Param(const char* id) { return {{"id", id}}; }

    // Steps the frames and gathers every firing seen (each firing of a pooled bullet has its own id).
    struct Fired {
        int bulletId;
        GameEntity* target;
        platform::Vector2 targetPosition;
        platform::Vector2 from;
    };
    // A firing is counted once: bullets still flying from an earlier run are left out.
    std::vector<Fired> RunAndRecord(float seconds) {
        std::vector<Fired> fired;
        Record(fired);
        for (int frame = 0; frame < static_cast<int>(seconds * 8.0f + 0.5f); ++frame) {
            Step(1, FRAME);
            Record(fired);
        }
        std::erase_if(fired, [this](const Fired& f) { return !counted.insert(f.bulletId).second; });
        return fired;
    }

private:
    std::set<int> counted;
    void Record(std::vector<Fired>& fired) {
        manager->ForEachBullet([&fired](GameBullet& bullet) {
            for (const Fired& known : fired) {
                if (known.bulletId == bullet.BulletId) return;
            }
            fired.push_back({bullet.BulletId, bullet.Target(), bullet.TargetPosition(), bullet.Attack().position});
        });
    }
};
