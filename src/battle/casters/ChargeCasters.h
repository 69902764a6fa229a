#pragma once

#include <algorithm>
#include <set>

#include "battle/casters/GameSkillCaster.h"
#include "foundation/FromTo01Curve.h"

// Monster casters that charge in a straight line until they meet an obstacle, stop there and, after a
// short pause, strike where they stand. The charge moves the unit every frame while the cast runs, so
// these casters take over the scheduler's frame step.

struct ChargeParams {
    int attRatio, pen;
    float range;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("attRatio", &ChargeParams::attRatio),
                               platform::JsonField("pen", &ChargeParams::pen),
                               platform::JsonField("range", &ChargeParams::range));
    }
};

struct GoatParams {
    int attRatio, pen;
    float range;
    int throwRange;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("attRatio", &GoatParams::attRatio),
                               platform::JsonField("pen", &GoatParams::pen),
                               platform::JsonField("range", &GoatParams::range),
                               platform::JsonField("throwRange", &GoatParams::throwRange));
    }
};

template <class P> class ChargeCaster : public GameParamCaster<P> {
public:
    ChargeCaster();
    float dashSpeed = 10.0f;
    float dashDelay = 0.3f;
    platform::Vector2 direction;
    bool isDash = false;
    float dashDelayTime = 0.0f;
    bool fire = false;

    bool Process(float deltaTime) override;
    // A pooled unit's next life starts with no charge, stop or blow under way.
    void Configure(const std::string& skillParams) override {
        GameParamCaster<P>::Configure(skillParams);
        isDash = false;
        fire = false;
        dashDelayTime = 0.0f;
    }
    // The animation's start of the charge.
    void Dash() { isDash = true; }

protected:
    virtual const char* BulletId() const = 0;
    // The pause after the stop.
    virtual float StopDelay() const { return dashDelay; }
    // Each step of a charge that met nothing.
    virtual void OnDashStep(float step) { (void)step; }
    virtual void OnChargeEnd() {}
};

class Caster_Beetle : public ChargeCaster<ChargeParams> {
public:
    Caster_Beetle() { dashSpeed = 4.0f; }
    platform::Ref<GameEntity> target;
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void OnFinishCast() override;

protected:
    const char* ClassName() const override { return "Caster_Beetle"; }
    const char* BulletId() const override { return "bt_mo_beetle_slam"; }
    float StopDelay() const override { return std::max(dashDelay, 0.1f); }
};

class Caster_Gazelle : public ChargeCaster<ChargeParams> {
public:
    platform::Ref<GameEntity> target;
    // Kept for the pooled object's whole life: only its first life charges at once.
    bool isFirstCasted = false;
    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void OnProcess(float deltaTime) override;
    void OnStartCast() override;

protected:
    const char* ClassName() const override { return "Caster_Gazelle"; }
    const char* BulletId() const override { return "bt_mo_gazelle_dash"; }
};

class Caster_Goat : public ChargeCaster<GoatParams> {
public:
    OrvAsset::FromTo01Curve pCurve = OrvAsset::FromTo01Curve::DefaultLinear();
    OrvAsset::FromTo01Curve yCurve = OrvAsset::FromTo01Curve::None();
    OrvAsset::FromTo01Curve rCurve = OrvAsset::FromTo01Curve::None();
    float flyTime = 1.0f;
    std::set<int> throwSet;
    PointList points;

    bool Cast(const std::string& stateName, std::function<void()> onFinish) override;
    void Stop() override;
    void Throw(GameEntity& thrown);

protected:
    const char* ClassName() const override { return "Caster_Goat"; }
    const char* BulletId() const override { return "bt_mo_goat_dash"; }
    void OnDashStep(float step) override;
    void OnChargeEnd() override { throwSet.clear(); }
};
