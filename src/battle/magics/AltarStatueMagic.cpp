/*
 * Two turret magics that stay unpowered until a condition is met, then call PowerOn. The altar
 * periodically kills small and herd monsters in its selector and counts down to zero; the statue
 * counts player buildings completed around it and reacts to the battle's events instead of
 * polling. In both, a change of the count goes through Refresh, which updates the label and tests
 * the threshold, while a signal powers them on whatever the count.
 */
#include "battle/entities/GameBuilding.h"
#include "battle/entities/IGameSkill.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/magics/TurretMagics.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/render/ParticleSystem.h"

// Altar ------------------------------------------------------------------------------------------------------

void AltarMagic::Activate() {
    TurretMagic::Activate();
    remainCount = activationCount.IntValue();
    if (platform::ParticleSystem* victim = fx.Get()) victim->GetGameObject().SetActive(false);
    Refresh();
}

// Once powered, neither label nor count matters any more. An activationCount of 0 powers the altar
// on during Activate.
void AltarMagic::Refresh() {
    if (IsPowered()) return;
    SetLabel(textCount, platform::Format("{0}", remainCount));
    // The test is below 1, not equal to 0, because one check can take more victims than are still
    // needed: 2 left and 5 found gives -3.
    if (remainCount < 1) PowerOn();
}

void AltarMagic::Process(float deltaTime) {
    TurretMagic::Process(deltaTime);
    if (IsPowered() || !IsValid) return;
    time += deltaTime;
    if (time < checkPeriod) return;
    // Time beyond the period is dropped, not carried over, so a long frame leads to one check and
    // not several.
    time = 0.0f;
    Check();
}

void AltarMagic::Check() {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    manager->FindTargets(selector.Get(), TeamType::Monster, targets);
    for (const auto& target : targets) {
        GameEntity* victim = target.Get();
        // Other unit types inside the selector are passed over: they neither die nor count.
        if (victim == nullptr || !MasterData::IsSmallOrHerd(victim->UnitType())) continue;
        victim->Die(false);
        --remainCount;
        if (platform::ParticleSystem* played = fx.Get()) {
            played->GetGameObject().SetActive(true);
            played->Stop();
            played->Play();
        }
    }
    targets.clear();
    Refresh();
}

void AltarMagic::OnSignal() {
    TurretMagic::OnSignal();
    PowerOn();
}

void AltarMagic::OnPowerOn() {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    // The numbers are JSON strings, as the beam skill reads them.
    const std::string skill = platform::Format("{{\"id\":\"sk_mg_altar_of_victim\",\"att\":\"{0}\",\"pen\":\"{1}\"}}",
                                               property.att, property.pen);
    // Runs on power-on by count and by signal alike, since both go through PowerOn.
    manager->FindOrAddSkill(this, skill, StatusBonusData());
}

// Statue -----------------------------------------------------------------------------------------------------

void StatueMagic::Activate() {
    TurretMagic::Activate();
    if (GameManager* manager = Manager()) {
        // A pooled statue is subscribed once: a new subscription drops the earlier one.
        completedBuildSubscription =
            manager->OnCompletedBuild().Subscribe([this](GameBuilding& building) { OnCompletedBuild(building); });
        entityInvalidatedSubscription =
            manager->OnEntityInvalidated().Subscribe([this](GameEntity& entity) { OnEntityInvalidated(entity); });
    }
    Refresh();
}

// Returns early once powered, so losing a building later does not change the label.
void StatueMagic::Refresh() {
    if (IsPowered()) return;
    const int needed = activationBuildingCount.IntValue();
    SetLabel(textCount, platform::Format("{0}/{1}", static_cast<int>(buildingIds.size()), needed));
    if (static_cast<int>(buildingIds.size()) >= needed) PowerOn();
}

void StatueMagic::OnCompletedBuild(GameBuilding& building) {
    // The id set keeps a building from counting twice if its completion is reported again.
    if (building.Team != TeamType::Player || buildingIds.contains(building.EntityId)) return;
    // Only the building's anchor cell is compared, bounds included.
    const OrvAsset::Point at = building.gridPoint;
    // For a statue at (5, 5) the anchor has to lie within 4 to 6 on both axes, a three by three
    // block.
    if (at.x < gridPoint.x - 1 || at.x > gridPoint.x + 1 || at.y < gridPoint.y - 1 || at.y > gridPoint.y + 1) return;
    buildingIds.insert(building.EntityId);
    Refresh();
}

void StatueMagic::OnEntityInvalidated(GameEntity& entity) {
    // erase returns 0 for an entity that was never counted, so the label is refreshed only when
    // the count really drops.
    if (entity.Team != TeamType::Player || buildingIds.erase(entity.EntityId) == 0) return;
    Refresh();
}

void StatueMagic::Deactivate() {
    TurretMagic::Deactivate();
    // Both handlers go, so a statue out of the battle counts nothing.
    completedBuildSubscription = {};
    entityInvalidatedSubscription = {};
    // A statue used again starts from zero buildings and not with ids from its last time in
    // battle.
    buildingIds.clear();
}

void StatueMagic::OnSignal() {
    TurretMagic::OnSignal();
    PowerOn();
}
