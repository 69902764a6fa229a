#pragma once

#include <string>
#include <vector>

#include "battle/magics/GameFieldMagic.h"
#include "battle/magics/MagicRef.h"
#include "platform/scene/Event.h"

class TurretMagic;

// Spreads from its position over its curve's duration (the curve gives the radius in world units) and
// turns every plain neutral wall it reaches into a monster barrier turret; a destroyed barrier has the
// stage build its wall again, of the same neutral type and wall-extra type, also after the field ended.
// A wall that left the battle before the spread reached it is dropped. The sound plays at a conversion
// after a death (or the first), and at a death after a conversion.
class GameFieldMagic_MysticField : public GameFieldMagic {
public:
    std::string mg = "mg_mystic_barrier";
    OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::DefaultLinear();
    std::string sfx;

    static constexpr float SPREAD_REMAIN_TIME = 9999.0f;

    float Time() const { return time; }
    size_t WallCount() const { return walls.size(); }

    void Activate() override;
    void Process(float deltaTime) override;

private:
    // A raised barrier and what it stood in for; its death subscription outlives the field's run.
    struct Barrier {
        MagicRef<TurretMagic> barrier;
        platform::Subscription onDie;
    };
    void Convert(GameEntity& wall);
    void OnBarrierDie(GameEntity& barrier, MasterNeutralBuildingType type, MasterWallExtraType extraType);

    float time = 0.0f;
    std::vector<MagicRef<GameEntity>> walls;
    bool sfxCreate = false;
    std::vector<Barrier> barriers;
};
