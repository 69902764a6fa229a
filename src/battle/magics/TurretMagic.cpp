/*
 * Runs a stage turret through its power states: idle, powered, then used. Activate loads the
 * authored stats and resets the flags, and the signal, repair, charge and death handlers lead to
 * PowerOn or PowerOff. These two change the flags, call the subclass hook, recalculate the stats
 * and raise the event, in that order. RecalculateProperty ties the ability to attack to isPowered,
 * so a power change needs it to take effect.
 */
#include "battle/magics/TurretMagics.h"

#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/IGameSkill.h"
#include "battle/magics/MagicEffects.h"
#include "battle/manager/IGameHpBar.h"
#include "battle/manager/GameManagerTemplates.h"
#include "foundation/MathUtil.h"
#include "platform/records/TextFormat.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

void TurretMagic::Initialize(GameManager& manager) {
    GameMagic::Initialize(manager);
    AttType = attType;
}

void TurretMagic::Activate() {
    ConfigureTemplateTeam(team);
    Property stats;
    stats.hp = hp.IntValue();
    stats.def = def.IntValue();
    stats.att = att.IntValue();
    stats.pen = pen.IntValue();
    stats.delay = delay.IntValue();
    stats.range = range.IntValue();
    stats.knockBack = knockback.IntValue();
    stats.hpRecover = hpRecover.IntValue();
    GameMagic::Configure(stats, bulletId);
    const float powerTime = duration.FloatValue();
    RemainTime = OrvAsset::MathUtil::Approximately(powerTime, 0.0f) ? UNLIMITED_POWER_TIME : powerTime;
    // Both flags must be cleared before the automatic PowerOn below, which returns at once while
    // either is still set from an earlier activation.
    SetPowered(false);
    SetUsed(false);
    GameMagic::Activate();
    if (const float stunTime = stun.FloatValue(); stunTime != 0.0f && Manager() != nullptr) {
        // Doubled braces print as single ones, so only {0} is replaced: a stun of 2 gives "stun":2
        // inside the skill's JSON text.
        const std::string skill =
            platform::Format("{{\"id\":\"sk_stun_attack\",\"stun\":{0},\"chance\":100,\"ignoreLarge\":true}}", stunTime);
        Manager()->FindOrAddSkill(this, skill, StatusBonusData());
    }
    if (autoPowerOn) PowerOn();
}

void TurretMagic::SetPowered(bool value) {
    isPowered = value;
    SetToggle(togglePowered, value);
}

void TurretMagic::SetUsed(bool value) {
    isUsed = value;
    SetToggle(toggleUsed, value);
}

void TurretMagic::SetHpBarShown(bool shown) {
    if (IGameHpBar* bar = hpBar.Get()) bar->Set(shown);
}

void TurretMagic::SetLabel(const platform::Ref<platform::Text>& label, std::string text) {
    if (platform::Text* shown = label.Get()) shown->SetText(std::move(text));
}

void TurretMagic::PowerOn() {
    if (isPowered || isUsed) return;
    SetPowered(true);
    IsInteractable = false;
    if (hp.IntValue() > 0) canBeTarget = true;
    if (hideHpBarOnOff) SetHpBarShown(true);
    // The hook runs before the recalculation, so what a subclass adds there is already in place,
    // and listeners are told last, when the new state is complete.
    OnPowerOn();
    RecalculateProperty();
    onPower.Invoke(*this, true);
}

void TurretMagic::PowerOff() {
    SetPowered(false);
    // The used mark is what makes later PowerOn calls return without effect.
    SetUsed(true);
    if (hp.IntValue() > 0) canBeTarget = false;
    if (hideHpBarOnOff) SetHpBarShown(false);
    ChangeBehaviour(BehaviourType::Idle, false);
    OnPowerOff();
    RecalculateProperty();
    onPower.Invoke(*this, false);
}

void TurretMagic::RecalculateProperty() {
    GameMagic::RecalculateProperty();
    // Set after the base call, so this value stands whatever the base left in the field.
    property.isAttackDisabled = !isPowered;
}

void TurretMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    // A permanent turret's power runs out by powering off; the base counts the others down to death.
    if (!isPermanent || !isPowered) return;
    // With 0.3 s left and steps of 0.2 s, the second step reaches -0.1 and powers off; isPowered
    // is then false, so the next frame returns above.
    if (RemainTime > 0.0f) RemainTime -= deltaTime;
    if (!isUsed && RemainTime <= 0.0f) PowerOff();
}

void TurretMagic::OnTick() {
    GameMagic::OnTick();
    if (isAlwaysAttack) MagicEffects::GiveFor<AlwaysAttackEffect>(*this, *this, "ef_always_attack", 1.0f);
}

void TurretMagic::Die(bool isSuicide) {
    // This flag wins over powerOffOnDie. The team changes before PowerOn so that the hook and the
    // listeners already see a player turret, and PowerOn makes it targetable again only if it has
    // hit points and was neither powered nor used.
    if (powerOnOnDie) {
        Team = TeamType::Player;
        canBeTarget = false;
        PowerOn();
        return;
    }
    if (!powerOffOnDie) {
        GameMagic::Die(isSuicide);
        return;
    }
    if (!IsValid) return;
    PlaySound(sfxDie);
    if (platform::ParticleSystem* particle = fxDie.Get()) {
        particle->GetGameObject().SetActive(true);
        particle->Play();
    }
    PowerOff();
    // Powered off by its death, it may be powered again.
    SetUsed(false);
}

void TurretMagic::OnSignal() {
    GameMagic::OnSignal();
    // Several modes may match at once: the first PowerOn takes effect and the next ones return
    // early.
    if (HasInteraction(InteractionModeType::Signal)) PowerOn();
    if (HasInteraction(InteractionModeType::Repair)) OnRepairComplete();
    if (HasInteraction(InteractionModeType::Charge)) OnChargeComplete();
}

void TurretMagic::OnRepairComplete() {
    GameMagic::OnRepairComplete();
    PowerOn();
}

void TurretMagic::OnChargeComplete() {
    GameMagic::OnChargeComplete();
    PowerOn();
}
