#pragma once

#include <map>
#include <set>
#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"

class GameMagic;

struct GreedyOstrichParams {
    int featherAtt, featherPen, laserAtt, laserPen, laserBoomAtt, laserBoomPen;
    static constexpr auto JsonFields() {
        using P = GreedyOstrichParams;
        return std::make_tuple(
            platform::JsonField("featherAtt", &P::featherAtt), platform::JsonField("featherPen", &P::featherPen),
            platform::JsonField("laserAtt", &P::laserAtt), platform::JsonField("laserPen", &P::laserPen),
            platform::JsonField("laserBoomAtt", &P::laserBoomAtt), platform::JsonField("laserBoomPen", &P::laserBoomPen));
    }
};

// The greedy ostrich boss: a laser at a neutral wall near a player target that breaks the wall and
// blasts the spot after the laser's dead time, feathers that prefer targets not yet hit in the cast, and
// giant eggs laid on every empty egg nest of the stage.
class Caster_GreedyOstrich : public GameParamCaster<GreedyOstrichParams> {
public:
    // The egg lying on a nest; its invalidation frees the nest.
    struct EggInfo {
        platform::Ref<GameMagic> egg;
        platform::Subscription onInvalidate;
    };

    static constexpr int MAX_DRAWS = 10;

    Caster_GreedyOstrich();

    platform::Vector2 laserTargetPosition;
    std::vector<platform::Ref<GameMagic>> nestList;
    std::map<int, EggInfo> giantEggs;
    std::set<int> targetSet;

    void OnReady() override;
    void OnFinishCast() override;

    void FireLaser();
    void FireFeather(int index);
    void StartSummon();
    platform::Routine LayerBoomRoutine(platform::Ref<GameEntity> target, int targetId, float wait);

protected:
    const char* ClassName() const override { return "Caster_GreedyOstrich"; }

private:
};
