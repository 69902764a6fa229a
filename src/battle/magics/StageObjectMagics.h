#pragma once

#include <string>

#include "battle/magics/GameMagic.h"

// Simple objects that stand on the map and rely on the interaction protocol: a switch, a bridge, an object
// that turns into another magic, a plain obstacle and an object that splits. Their `team` fields are their
// own, apart from the entity's Team.

// A switch: off after activation, on with full hp after each completed interaction. With `offOnDie` a
// death switches it off instead, at 0 hp, until the next completed interaction.
class ActivationMagic : public GameMagic {
public:
    TeamType team = TeamType::None;
    Parameter hp, def;
    bool offOnDie = false;
    platform::Ref<ToggleComponent> toggle;

    bool IsMagicActivated() const { return isMagicActivated; }

    bool IsPermanent() const override { return true; }
    void Activate() override;
    void Die(bool isSuicide) override;
    void OnInteractionComplete() override;

private:
    bool isMagicActivated = false;
    // The template's canBeTarget, kept while the switch is off.
    bool canBeTargetOnActive = false;
};

// A permanent passive object; what it does on the map lies in its template.
class BridgeMagic : public GameMagic {
public:
    bool IsPermanent() const override { return true; }
    bool UseDieAnimation() const override { return true; }
};

// Turns into a magic of `changeMagicId` when its interaction completes.
class ChangeMagic : public GameMagic {
public:
    bool useDieAnimation = false;
    std::string changeMagicId;
    TeamType team = TeamType::None;

    bool UseDieAnimation() const override { return useDieAnimation; }
    void OnInteractionComplete() override;
};

// A plain object with hp and defence: from its parameters, else from what the template authored.
class EmptyMagic : public GameMagic {
public:
    Parameter hp, def;
    bool useCreationAnimation = false;
    bool useDieAnimation = false;
    int authoredHp = 0;
    int authoredDef = 0;

    bool UseCreationAnimation() const override { return useCreationAnimation; }
    bool UseDieAnimation() const override { return useDieAnimation; }
    void Activate() override;
};

// Splits into `fissionCount` magics of `fissionMagicId`: on a signal (exactly once), or on its death when
// `fissionOnDie` is set.
class FissionMagic : public GameMagic {
public:
    TeamType team = TeamType::None;
    Parameter hp, def;
    bool fissionOnDie = false;
    std::string fissionMagicId;
    Parameter fissionCount;
    std::string sfxFission; // sound key

    bool IsPermanent() const override { return true; }
    bool UseDieAnimation() const override { return true; }
    void Activate() override;
    void OnSignal() override;
    void Fission();

protected:
    void OnDie(bool isSuicide) override;
};
