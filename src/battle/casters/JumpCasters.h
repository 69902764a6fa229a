#pragma once

#include "battle/casters/FirstDamageCaster.h"
#include "foundation/FromToCurve.h"

// Monster casters that move their unit to another free cell: jumping in an arc, burrowing and showing up
// nearer the player, or dashing towards the player. The unit cannot be hit while it moves.

struct JumpParams {
    int min, max;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("min", &JumpParams::min), platform::JsonField("max", &JumpParams::max));
    }
};

struct ShacklesParams {
    int min, max, attRatio, pen;
    float stun;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("min", &ShacklesParams::min),
                               platform::JsonField("max", &ShacklesParams::max),
                               platform::JsonField("attRatio", &ShacklesParams::attRatio),
                               platform::JsonField("pen", &ShacklesParams::pen),
                               platform::JsonField("stun", &ShacklesParams::stun));
    }
};

struct DistanceParams {
    int distance;
    static constexpr auto JsonFields() { return std::make_tuple(platform::JsonField("distance", &DistanceParams::distance)); }
};

// Jumps to a cell between `min` and `max` cells away; the height comes from yCurve.
template <class P> class JumpCaster : public FirstDamageCaster<P> {
public:
    JumpCaster();
    OrvAsset::FromToCurve jumpCurve = OrvAsset::FromToCurve::DefaultLinear();
    OrvAsset::FromTo01Curve yCurve = OrvAsset::FromTo01Curve::None();
    GameSkillCaster::PointList targetPoints;

    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void Jump();

private:
    void AddJumpPoints();
};

class Caster_PolarHare : public JumpCaster<JumpParams> {
protected:
    const char* ClassName() const override { return "Caster_PolarHare"; }
};

class Caster_Shackles : public JumpCaster<ShacklesParams> {
public:
    Caster_Shackles();
    void Slam();
    void OnBulletHit(GameBullet& bullet, GameEntity& hit);

protected:
    const char* ClassName() const override { return "Caster_Shackles"; }
};

// Burrows, then shows up within `distance` cells, near the free cell nearest the player.
class BurrowCaster : public FirstDamageCaster<DistanceParams> {
public:
    BurrowCaster();
    PointList targetPoints;
    PointList selectedPoints;
    void Burrow();
    void ShowUp();
};

class Caster_P_Cactus : public BurrowCaster {
protected:
    const char* ClassName() const override { return "Caster_P_Cactus"; }
};

class Caster_Spider : public BurrowCaster {
protected:
    const char* ClassName() const override { return "Caster_Spider"; }
};

// Dashes towards the player with the cast; the dash's end ends the cast. The glide of the elf fire is the
// same move.
class GlideCaster : public FirstDamageCaster<DistanceParams> {
public:
    OrvAsset::FromToCurve moveCurve = OrvAsset::FromToCurve::DefaultLinear();
    float moveSpeed = 2.0f;
    PointList targetPoints;
    PointList selectedPoints;

    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void OnStartCast() override;

protected:
    // Half-width of the block around the cell nearest the player.
    virtual int NearHalfWidth() const = 0;
};

class Caster_P_Ladybug : public GlideCaster {
protected:
    const char* ClassName() const override { return "Caster_P_Ladybug"; }
    int NearHalfWidth() const override { return 2; }
};

class Caster_Umbrella : public GlideCaster {
protected:
    const char* ClassName() const override { return "Caster_Umbrella"; }
    int NearHalfWidth() const override { return 4; }
};
