#pragma once

#include "battle/casters/JumpCasters.h"
#include "battle/casters/PathDiveCaster.h"
#include "battle/casters/SupportCasters.h"

// Monster casters that take their unit out of reach or move it elsewhere: a leap and a hide once hp runs
// low, a glide nearer the player, a ghost's vanishing and a cat that flows through walls.

// Leaps, untouchable, once its hp falls to half. The leap plays its state directly, outside the bag.
class Caster_ArcticFox : public GameParamCaster<NoParams> {
public:
    static constexpr const char* JUMP_STATE = "anim_mo_arctic_fox_jump";
    Caster_ArcticFox();
    bool isCasted = false;
    void Configure(const std::string& skillParams) override;
    void OnProcess(float deltaTime) override;
    void OnStartCast() override;
    void OnFinishCast() override;
    void Jump();

protected:
    const char* ClassName() const override { return "Caster_ArcticFox"; }
};

struct CactusParams {
    float hpRatio;
    static constexpr auto JsonFields() { return std::make_tuple(platform::JsonField("hpRatio", &CactusParams::hpRatio)); }
};

// Hides once its hp ratio falls to the threshold.
class Caster_Cactus : public GameParamCaster<CactusParams> {
public:
    static constexpr const char* HIDE_STATE = "anim_mo_cactus_hide";
    bool isCasted = false;
    // Configure stores the percentage as a ratio.
    void Configure(const std::string& skillParams) override;
    void OnProcess(float deltaTime) override;
    void OnStartCast() override;
    void OnFinishCast() override;

protected:
    const char* ClassName() const override { return "Caster_Cactus"; }
};

class Caster_ElfFire : public GlideCaster {
protected:
    const char* ClassName() const override { return "Caster_ElfFire"; }
    int NearHalfWidth() const override { return 2; }
};

// Vanishes and shows up on a free cell near both where it was and a point towards its target.
class Caster_Ghost : public FirstDamageCaster<DistanceParams> {
public:
    Caster_Ghost();
    // Insertion-ordered: the pick among them is uniform over the scan order.
    PointList targetPoints;
    PointList movedPoints;
    PointList finalPoints;
    void Hide();
    void ShowUp();

protected:
    const char* ClassName() const override { return "Caster_Ghost"; }
};

class Caster_LiquidCat : public PathDiveCaster {
protected:
    const char* ClassName() const override { return "Caster_LiquidCat"; }
};
