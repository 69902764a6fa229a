#pragma once

#include "battle/manager/GameComponent.h"
#include "masterdata/ElementInfo.h"

class GameBuilding;
class GamePlayerTestData;
class IGameStatusProvider;

// The in-battle player as the battle manager sees it: its core building (the lander), the registry's
// hooks on its buildings, its resource and bonus rewards, and what its build says about debris and loot.
// The player subsystem derives its player from this class.
class IGamePlayer : public GameComponent {
public:
    // The lander building that is the player's core; null before it exists.
    virtual GameBuilding* CoreEntity() const = 0;
    virtual void OnActivateBuilding(GameBuilding& building) = 0;
    // The refund of a destroyed building.
    virtual void OnDieBuilding(GameBuilding& building) = 0;
    virtual void OnInvalidateBuilding(GameBuilding& building) = 0;
    virtual void AddResource(int amount) = 0;
    virtual void AddBonusReward(const ElementInfo& element) = 0;
    // How long a destroyed building's debris blocks its cell, in seconds.
    virtual float DebrisDuration() const = 0;
    // Killed monsters drop double loot.
    virtual bool IsLootDouble() const = 0;

    // What a player building reads of the player's technologies at configuration: the build, core and
    // lander shields, and the collect percent added to every building.
    virtual bool IsBuildShieldAvailable() const { return false; }
    virtual bool IsCoreShieldAvailable() const { return false; }
    virtual bool IsLanderShieldAvailable() const { return false; }
    virtual int Recycling() const { return 0; }
    // The core hands itself to the player once configured.
    virtual void Configure(GameBuilding& core) { (void)core; }

    // What the landing hands the player before it initialises it: the test data standing in for the
    // saved build (none in play). The player's build as the manager reads it: the test data when set,
    // else the saved record (null without one); its skin chooses the lander and drone templates.
    virtual void SetTestData(GamePlayerTestData* test) { (void)test; }
    virtual const IGameStatusProvider* PlayerStatusProvider() const;
    // The player's frame step, run by the manager's frame loop while the battle is live.
    virtual void Process(float deltaTime) { (void)deltaTime; }
    // The player's share of the battle's clean-up.
    virtual void CleanUp() {}
};
