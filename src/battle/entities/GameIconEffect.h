#pragma once

#include "battle/entities/GameEffect.h"
#include "platform/scene/Event.h"

// An effect that shows an icon above its entity; the icons of one entity stack upwards, 0.65 apart, in
// the order they were added.
class GameIconEffect : public GameTimedEffect {
public:
    static constexpr float ICON_HEIGHT_DEFAULT = 0.75f;
    static constexpr float ICON_HEIGHT_SMALL_UNIT = 0.95f;
    static constexpr float ICON_HEIGHT_LARGE_UNIT = 2.2f;
    static constexpr float ICON_SCALE = 1.0f;
    static constexpr float ICON_HEIGHT = 0.65f;

    // Authored; the child named "Icon" when unset.
    platform::Ref<platform::GameObject> icon;
    bool isIconAdded = false;

    void Activate(GameEntity& entity) override;
    void Deactivate() override;
    // Shows or hides the icon for the entity; true when it counts as an added icon.
    virtual bool SetIcon(GameEntity& entity);

protected:
    void Awake() override;
    const char* ClassName() const override { return "GameIconEffect"; }
    // Whether the icon shows on this entity.
    virtual bool ShowsIconOn(const GameEntity& entity) const { return (void)entity, true; }

private:
    void Place(GameEntity& entity);
    platform::Subscription placement;
};

// No attack (a Boss unit keeps the effect and attacks on).
class NoAttackEffect final : public GameIconEffect {
public:
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "NoAttackEffect"; }
    bool ShowsIconOn(const GameEntity& entity) const override;
};

class NoMoveEffect final : public GameIconEffect {
public:
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "NoMoveEffect"; }
    bool ShowsIconOn(const GameEntity& entity) const override;
};

// No recovery (a Boss unit keeps the effect and recovers on).
class NoRecoverEffect final : public GameIconEffect {
public:
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "NoRecoverEffect"; }
    bool ShowsIconOn(const GameEntity& entity) const override;
};

class NoRepairEffect final : public GameIconEffect {
public:
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "NoRepairEffect"; }
    bool ShowsIconOn(const GameEntity& entity) const override;
};

// Immune to knock-back and stuns.
class NoKnockBackEffect final : public GameIconEffect {
public:
    void OnRecalculateProperty(const GameEntityProperty& base, GameEntityProperty& property) override;

protected:
    const char* ClassName() const override { return "NoKnockBackEffect"; }
    bool ShowsIconOn(const GameEntity& entity) const override;
};
