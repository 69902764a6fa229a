/*
 * Gives the map objects hp and defence as they activate, then carries out their answers to
 * interactions, signals and deaths. A switch can stay in place and flip between on and off, while
 * the changing and splitting objects die and ask the manager for new magics where they stood.
 */
#include "battle/magics/StageObjectMagics.h"

#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"

namespace {

GameEntity::Property HpAndDef(int hp, int def) {
    GameEntity::Property made;
    made.hp = hp;
    made.def = def;
    return made;
}

} // namespace

void ActivationMagic::Activate() {
    ConfigureTemplateTeam(team);
    Configure(HpAndDef(hp.IntValue(), def.IntValue()), std::string());
    SetToggle(toggle, false);
    isMagicActivated = false;
    // Saved before canBeTarget is cleared, since OnInteractionComplete restores it from here.
    canBeTargetOnActive = canBeTarget;
    // An inactive switch cannot be attacked.
    canBeTarget = false;
    GameMagic::Activate();
}

void ActivationMagic::OnInteractionComplete() {
    GameMagic::OnInteractionComplete();
    SetToggle(toggle, true);
    ModifyHp(property.hpMax, false);
    isMagicActivated = true;
    canBeTarget = canBeTargetOnActive;
}

void ActivationMagic::Die(bool isSuicide) {
    if (!offOnDie) {
        GameMagic::Die(isSuicide);
        return;
    }
    // The base Die is skipped, so the object stays on the map; clearing this flag leaves room for
    // the next interaction to complete.
    IsInteractionCompleted = false;
    SetToggle(toggle, false);
    isMagicActivated = false;
    canBeTarget = false;
}

void ChangeMagic::OnInteractionComplete() {
    GameMagic::OnInteractionComplete();
    Die(true);
    if (GameManager* manager = Manager()) manager->CreateMagic(team, GetTransform().Position(), changeMagicId);
}

void EmptyMagic::Activate() {
    // The id decides, not the value: a parameter with an id and the value 0 gives 0 hp, and
    // authoredHp counts only without an id.
    const int madeHp = !hp.Id().empty() ? hp.IntValue() : authoredHp;
    const int madeDef = !def.Id().empty() ? def.IntValue() : authoredDef;
    Configure(HpAndDef(madeHp, madeDef), std::string());
    GameMagic::Activate();
}

void FissionMagic::Activate() {
    Configure(team);
    Configure(HpAndDef(hp.IntValue(), def.IntValue()), BulletId);
    GameMagic::Activate();
}

void FissionMagic::OnSignal() {
    GameMagic::OnSignal();
    Die(true);
    // With `fissionOnDie` set, the death above has already split the object through OnDie, and a
    // second call here would double the pieces.
    if (!fissionOnDie) Fission();
}

void FissionMagic::OnDie(bool isSuicide) {
    GameMagic::OnDie(isSuicide);
    if (fissionOnDie) Fission();
}

void FissionMagic::Fission() {
    GameManager* manager = Manager();
    const int count = fissionCount.IntValue();
    if (manager == nullptr || count < 1) return;
    const platform::Vector3 at = GetTransform().Position();
    const GameActorType actorType = ActorType;
    const std::string actorId = ActorId;
    for (int i = 0; i < count; ++i) {
        manager->CreateMagic(Team, GameManager::RandomPosition(at, 0.1f), fissionMagicId, [&](IGameMagic& made) {
            made.ActorType = actorType;
            made.ActorId = actorId;
        });
    }
    PlaySound(sfxFission);
}
