#pragma once

#include <optional>
#include <string>
#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "foundation/FromToCurve.h"
#include "foundation/MinMaxInt.h"
#include "platform/scene/Component.h"
#include "platform/scene/Routine.h"

namespace platform {
class Animator;
class Transform;
}  // namespace platform

struct MasterChefParams {
    int summonCount;
    float summonDuration;
    int knifeAtt, knifePen, knifeCount;
    float knifeStun;
    int flameWidth, flameDmg, flameDuration, wrapRange, wrapCount;
    static constexpr auto JsonFields() {
        using P = MasterChefParams;
        return std::make_tuple(
            platform::JsonField("summonCount", &P::summonCount),
            platform::JsonField("summonDuration", &P::summonDuration),
            platform::JsonField("knifeAtt", &P::knifeAtt), platform::JsonField("knifePen", &P::knifePen),
            platform::JsonField("knifeCount", &P::knifeCount),
            platform::JsonField("knifeStun", &P::knifeStun),
            platform::JsonField("flameWidth", &P::flameWidth), platform::JsonField("flameDmg", &P::flameDmg),
            platform::JsonField("flameDuration", &P::flameDuration),
            platform::JsonField("wrapRange", &P::wrapRange), platform::JsonField("wrapCount", &P::wrapCount));
    }
};

// The master chef boss's attacks: tables dropped over the map, knives on a block near a building, a flame
// wall sweeping left from the boss, and the wrap, which carries small monsters off and brings them back
// fused at a far point of the map.
class Caster_MasterChef : public GameParamCaster<MasterChefParams> {
public:
    // A quadratic curve from start through control to end.
    struct Bezier {
        platform::Vector2 start, control, end;
        platform::Vector2 At(float t) const {
            const float u = 1.0f - t;
            return start * (u * u) + control * (2.0f * u * t) + end * (t * t);
        }
    };
    struct WrapInfo {
        std::string entityId;
        platform::Ref<GameEntity> entity;
        // The entity id it had when wrapped: a pooled copy handed out again is another monster.
        int entityNumber = -1;
        Bezier bezier;
        GameEntity* Live() const {
            GameEntity* found = entity.Get();
            return found != nullptr && found->IsValid && found->EntityId == entityNumber ? found : nullptr;
        }
    };

    Caster_MasterChef();

    OrvAsset::MinMaxInt flameRange{0, 0};
    float flameForwardPeriod = 0.0f;
    platform::Ref<platform::Animator> wrapPick;
    platform::Ref<platform::Transform> wrapPickTarget;
    platform::Ref<platform::Animator> wrapDrop;
    platform::Ref<platform::Transform> wrapDropTarget;
    float wrapBezierControl = 3.0f;
    float pickDelay = 0.5f;
    OrvAsset::FromToCurve pickCurve = OrvAsset::FromToCurve::DefaultLinear();
    float dropDelay = 0.5f;
    OrvAsset::FromToCurve dropCurve = OrvAsset::FromToCurve::DefaultLinear();

    PointList targetPoints;
    std::vector<platform::Vector2> targetPositions;
    // The chef's own generator for the knife block, seeded with the entity id at Configure (the base's
    // serves the bag).
    platform::SeededRandom random{0};

    void Configure(const std::string& skillParams) override;
    void OnFinishCast() override;

    void StartSummon();
    void FireKnife();
    void Flame();
    void Wrap();
    void OnEndPick();
    void OnEndDrop();
    void OnSummon(GameBullet& bullet);
    void OnHitKnife(GameBullet& bullet, GameEntity& target);

    // The landing cell of a returned monster: the first square growing from the drop cell towards larger x
    // and y (sides 4 to 12) with a standable cell gives a random one of them; none when no side does.
    std::optional<OrvAsset::Point> FindLandingCell(OrvAsset::Point drop);

protected:
    const char* ClassName() const override { return "Caster_MasterChef"; }

private:
    platform::Routine StartSummonRoutine();
    platform::Routine FlameRoutine();
    platform::Routine WrapRoutine();
};

// Clip events reach only the components of the animator's own object: the pick and drop effects carry this
// relay to their caster.
class MasterChefEffectRelay : public platform::Component {
public:
    platform::Ref<Caster_MasterChef> caster;
    MasterChefEffectRelay();
    void OnEndPick();
    void OnEndDrop();
};
