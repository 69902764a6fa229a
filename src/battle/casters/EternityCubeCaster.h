#pragma once

#include <array>
#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "battle/manager/GridPointSet.h"
#include "platform/scene/Routine.h"

namespace platform {
class GameObject;
class LineRenderer;
} // namespace platform

struct EternityCubeParams {
    int installMove, installRecover, installDuration, zoneSize, zoneTime, zoneDmg;
    float zoneStun, squareDuration;
    static constexpr auto JsonFields() {
        using P = EternityCubeParams;
        return std::make_tuple(
            platform::JsonField("installMove", &P::installMove), platform::JsonField("installRecover", &P::installRecover),
            platform::JsonField("installDuration", &P::installDuration), platform::JsonField("zoneSize", &P::zoneSize),
            platform::JsonField("zoneTime", &P::zoneTime), platform::JsonField("zoneDmg", &P::zoneDmg),
            platform::JsonField("zoneStun", &P::zoneStun), platform::JsonField("squareDuration", &P::squareDuration));
    }
};

// The eternity cube boss: an install shot whose landing floods the connected ground around it with a
// monster buff, ring by ring; a square zone whose corners close its border over a fixed time and then
// blast and stun its centre unless a corner dies first; square shots that leave no-attack areas.
class Caster_EternityCube : public GameParamCaster<EternityCubeParams> {
public:
    Caster_EternityCube();

    // Authored.
    float installGap = 0.1f;
    platform::Ref<platform::GameObject> zoneLeftTop, zoneRightTop, zoneLeftBottom, zoneRightBottom;
    platform::Ref<platform::LineRenderer> zoneLine;

    PointList targetPoints;
    PointList connectedPoints;
    // The flood's rings and visited cells keep their room from flood to flood.
    std::vector<OrvAsset::Point> installPoints;
    std::vector<OrvAsset::Point> installNextPoints;
    GridPointSet installPointSet;
    int fireIndex = 0;
    platform::Ref<platform::LineRenderer> zoneLineLeftTop, zoneLineRightTop, zoneLineLeftBottom, zoneLineRightBottom;
    std::vector<platform::Ref<platform::LineRenderer>> zoneLines;

    // The half side of the zone; never below 0.
    int HalfSide() const;

    void Configure(const std::string& skillParams) override;
    void OnFinishCast() override;

    void FireInstallBullet();
    void Zone();
    void FireSquare();
    void OnHitZone(GameBullet& bullet, GameEntity& target);
    void OnDestroySquare(GameBullet& bullet);
    platform::Routine InstallRoutine(OrvAsset::Point start);

protected:
    const char* ClassName() const override { return "Caster_EternityCube"; }

private:
    platform::Routine ZoneRoutine();
    GameBullet* FireWithFeedback(const std::string& bulletId, const GameAttackInfo& record, platform::Vector2 at,
                                 GamePlayerCastListeners::HitAction onHit, GamePlayerCastListeners::EndAction onEnd);
    std::array<platform::GameObject*, 4> Markers() const;
    std::array<platform::LineRenderer*, 4> Lines() const;
    // Lays the visited set over the ground and the ring around it, where every flood's cells lie.
    void CoverGround();
};
