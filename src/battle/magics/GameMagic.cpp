/*
 * Runs the shared life of a magic, from the reset of a pooled copy through its countdown to its
 * removal. Each step of drone work goes through Interact, which feeds the gauge and calls a
 * completion hook when enough time has been gathered. The hooks here close the interaction and end
 * in OnInteractionComplete, which a signal reaches directly. The weapon and attack-type forms of
 * Configure both pass through the plain Property form, which sets base and current values
 * together.
 */
#include "battle/magics/GameMagic.h"

#include <cstdint>

#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameTimeGauge.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterEntityTables.h"
#include "platform/math/Rounding.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/SpriteRenderer.h"

// Lifecycle --------------------------------------------------------------------------------------------------

void GameMagic::Initialize(GameManager& manager) {
    GameEntity::Initialize(manager);
    // Formed once, with the id the copy holds before its first activation.
    Id = idTag + "_" + std::to_string(EntityId);
    ActorType = GameActorType::None;
    ActorId = idTag;
    if (platform::ParticleSystem* particle = fxDie.Get()) particle->GetGameObject().SetActive(false);
    GetGameObject().SetActive(false);
    // CompleteInteraction clears this flag, so a reused copy gets it back from its authored mode.
    IsInteractable = interactionMode != static_cast<int>(InteractionModeType::None);
    RemoveTimeGauge();
    interactionTime = nonInteractionTime = 0.0f;
    IsInteractionCompleted = IsRepairResourcePaid = IsRepaired = IsCharged = IsSearched = IsSignalSoundOff = false;
}

void GameMagic::Activate() {
    // Only the displays and the completion flag are reset here; the repaired, charged and searched
    // flags and the gathered work time are cleared by Initialize.
    IGameMagic::Activate();
    SetToggle(repairMagicInfo.repairToggle, false);
    SetToggle(chargeMagicInfo.chargeToggle, false);
    SetToggle(searchMagicInfo.searchToggle, false);
    IsInteractionCompleted = false;
}

void GameMagic::Process(float deltaTime) {
    if (!IsValid) return;
    GameEntity::Process(deltaTime);
    if (timeGauge) {
        // Interact sets this idle time back to zero, so the gauge goes 3 s after the last step of
        // work. The work itself is kept: a repair left at 2 of 5 s resumes from 2.
        nonInteractionTime += deltaTime;
        if (nonInteractionTime >= NON_INTERACTION_GAUGE_TIME) {
            nonInteractionTime = 0.0f;
            RemoveTimeGauge();
        }
    }
    // Returning only here lets a permanent magic's idle gauge expire too.
    if (IsPermanent()) return;
    RemainTime -= deltaTime;
    if (RemainTime <= 0.0f) Die(false);
}

bool GameMagic::CanBeTarget() const { return GameEntity::CanBeTarget() && canBeTarget; }

void GameMagic::OnInvalidate() {
    GameEntity::OnInvalidate();
    RemoveTimeGauge();
    // No time carries over to the next use: unless permanent, a copy whose RemainTime is not set
    // anew dies in its first Process.
    RemainTime = 0.0f;
}

void GameMagic::OnRemoved() { IGameMagic::OnRemoved(); }

// Grid ----------------------------------------------------------------------------------------------------

void GameMagic::SetCollider(bool isEnabled, bool skipPathUpdate) {
    GameEntity::SetCollider(isEnabled, skipPathUpdate);
    GameManager* manager = Manager();
    // The base call above runs for every magic, but grid cells change only for a valid one that
    // stands on the grid as a tile.
    if (manager == nullptr || !IsValid || !ShouldOccupyGridPoint()) return;
    if (isEnabled) {
        manager->OccupyGridPoint(*this);
    } else {
        manager->ReleaseGridPoint(*this);
    }
}

void GameMagic::OnUpdateGridPoint() {
    GameEntity::OnUpdateGridPoint();
    GameManager* manager = Manager();
    if (manager != nullptr && ShouldOccupyGridPoint()) manager->OccupyGridPoint(*this);
}

// Configuration -----------------------------------------------------------------------------------------

void GameMagic::Configure(const Property& configured, const std::string& bulletId) {
    BulletId = bulletId;
    baseProperty = configured;
    // The magic starts full: hp 40 gives hpMax 40, whatever maximum came in. The current property
    // is copied last so that it receives these maxima as well.
    baseProperty.hpMax = configured.hp;
    baseProperty.shieldMax = configured.shield;
    OriginalAtt = configured.att;
    OriginalDelay = configured.delay;
    OriginalMove = configured.move;
    property = baseProperty;
}

void GameMagic::Configure(const Property& configured, MasterAttackType attType, const std::string& bulletId) {
    // Set before the call, so an override of the two-argument form already sees the new attack
    // type.
    AttType = attType;
    Configure(configured, bulletId);
}

void GameMagic::Configure(const MasterWeaponStatus& status, const StatusBonusData& bonus, const std::string& bulletId) {
    // Saved bonuses are outside input: the sums hold within the int range.
    const auto sum = platform::SaturatingAdd;
    Property weapon;
    // An att of 2147483000 with a bonus of 1000 stays at 2147483647 instead of wrapping to a
    // negative number.
    weapon.att = sum(status.Att(), bonus.att);
    weapon.pen = sum(status.Pen(), bonus.pen);
    weapon.delay = sum(status.Delay(), bonus.delay);
    weapon.range = sum(status.Range(), bonus.range);
    weapon.knockBack = sum(status.KnockBack(), bonus.knockBack);
    // From here on the values come from the bonus alone, so there is nothing to add up.
    weapon.dmgToShield = bonus.dmgToShield;
    weapon.dmgToLarge = bonus.dmgToLarge;
    weapon.dmgToWall = bonus.dmgToWall;
    weapon.critical = bonus.critical;
    weapon.stunChance = bonus.stunChance;
    weapon.debuffDelay = bonus.debuffDelay;
    weapon.debuffMove = bonus.debuffMove;
    Configure(weapon, status.AttType(), bulletId);
    for (const std::optional<std::string>& skill : {status.Skill(), status.Skill2(), status.Skill3(), status.Skill4()}) {
        if (skill && !skill->empty()) ConfigureSkill(*skill, bonus);
    }
}

void GameMagic::ConfigureTemplateTeam(TeamType team) {
    const GameManager* manager = Manager();
    if (team == TeamType::Monster) {
        Configure(TeamType::Monster);
    } else if (team == TeamType::Player && manager != nullptr && manager->Player) {
        Configure(TeamType::Player);
    }
}

void GameMagic::CopyProperty(const GameEntity& entity) {
    // The bullet id, attack type and skills are not taken over; they stay this magic's own.
    baseProperty = entity.baseProperty;
    property = entity.property;
    OriginalAtt = entity.OriginalAtt;
    OriginalDelay = entity.OriginalDelay;
    OriginalMove = entity.OriginalMove;
}

// Interactions ----------------------------------------------------------------------------------------------

void GameMagic::OnSignal() {
    // The flag silences only the sound; the completion runs either way.
    if (!IsSignalSoundOff) PlaySound(sfxOnSignal);
    OnInteractionComplete();
}

void GameMagic::Interact(InteractionModeType mode, bool& done, const Parameter& time, float deltaTime,
                         void (GameMagic::*complete)()) {
    if (!HasInteraction(mode) || done) return;
    nonInteractionTime = 0.0f;
    interactionTime += deltaTime;
    const float needed = time.FloatValue();
    CreateTimeGauge();
    // Without a battle UI there is no gauge, but the work still counts.
    if (IGameTimeGauge* gauge = timeGauge.Get()) gauge->Refresh(interactionTime, needed);
    if (interactionTime < needed) return;
    // Set before the hook runs, so a further step from inside it is ignored. The call through the
    // member pointer still reaches a derived magic's override. With 2 s needed and steps of 0.5 s,
    // the fourth step completes.
    done = true;
    (this->*complete)();
}

void GameMagic::OnRepair(float deltaTime) {
    Interact(InteractionModeType::Repair, IsRepaired, repairMagicInfo.repairTime, deltaTime, &GameMagic::OnRepairComplete);
}

void GameMagic::OnCharge(float deltaTime) {
    Interact(InteractionModeType::Charge, IsCharged, chargeMagicInfo.chargeTime, deltaTime, &GameMagic::OnChargeComplete);
}

void GameMagic::OnSearch(float deltaTime) {
    Interact(InteractionModeType::Search, IsSearched, searchMagicInfo.searchTime, deltaTime, &GameMagic::OnSearchComplete);
}

void GameMagic::CompleteInteraction(const platform::Ref<ToggleComponent>& toggle) {
    // The gauge, the flag and the display are settled first, so an override of
    // OnInteractionComplete finds the finished state.
    RemoveTimeGauge();
    IsInteractable = false;
    SetToggle(toggle, true);
    OnInteractionComplete();
}

void GameMagic::OnRepairComplete() { CompleteInteraction(repairMagicInfo.repairToggle); }
void GameMagic::OnChargeComplete() { CompleteInteraction(chargeMagicInfo.chargeToggle); }
void GameMagic::OnSearchComplete() { CompleteInteraction(searchMagicInfo.searchToggle); }

void GameMagic::OnInteractionComplete() {
    IsInteractionCompleted = true;
    // The highlight that marked the object as waiting for the player goes.
    for (const MaterialData& data : materialDatas) {
        // Default materials stay in the map, leaving the sprite its normal look once the highlight
        // entry is erased.
        if (data.type == MaterialType::DEFAULT) continue;
        std::erase_if(materialMap, [&data](const auto& entry) { return entry.first.Get() == data.spriteRenderer.Get(); });
    }
    RefreshMaterial();
}

// Gauge and sound -----------------------------------------------------------------------------------------

void GameMagic::CreateTimeGauge() {
    // A gauge that is still up is reused. Its position is read once, at creation.
    if (timeGauge) return;
    GameManager* manager = Manager();
    GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr;
    if (ui == nullptr) return;
    const platform::Vector3 at = GetTransform().Position();
    timeGauge = ui->CreateInteractionTimeGauge(at);
}

void GameMagic::RemoveTimeGauge() {
    if (IGameTimeGauge* gauge = timeGauge.Get()) gauge->Deactivate();
    // Clearing the reference lets the next step of work create a new gauge and makes a repeated
    // call do nothing.
    timeGauge = nullptr;
}

void GameMagic::PlaySound(const std::string& key) {
    // An empty key means the magic has no sound.
    if (!key.empty()) ShellServices::Play(key, false);
}
