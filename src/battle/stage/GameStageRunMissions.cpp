/*
 * Tracks how far a stage's mission has come and when it is done. Each frame, ProcessMissions picks
 * the branch for the game mode or stage type, and for most counted types CountDown drops finished
 * objects from that type's list, while the Purify count moves through the create and invalidate
 * hooks. IsMissionCompleted changes nothing and reads the counts as they stand. A unit's death is
 * handled apart from this and may bring the unit back.
 */
#include "battle/entities/GameUnit.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameEffector.h"
#include "battle/stage/GameStage.h"
#include "battle/stage/StageMissionMagics.h"

// The mission records of the stage type, counted down each frame, and the entity hooks that keep the
// Purify count and revive units.

namespace {

// remainCount is the list's length before this frame's removals, so it reaches 0 one frame after the
// last object was completed. Completed objects leave the list with a completed mark.
template <class T, class Completed>
void CountDown(int& remainCount, std::vector<platform::Ref<T>>& list, IGameEffector* effector, Completed completed) {
    // Taken before the removals: with one object left and completed in this frame, the count stays
    // 1 while the list empties. The next frame sets it to 0, and the callers' check for less than
    // 1 then ends the calls.
    remainCount = static_cast<int>(list.size());
    std::erase_if(list, [&](const platform::Ref<T>& ref) {
        T* object = ref.Get();
        if (object == nullptr || !completed(*object)) return false;
        if (effector != nullptr) effector->PlayCompletedMark({object->position.x, object->position.y, 0.0f});
        return true;
    });
}

// Both Purify hooks use this one test, so counting in and counting out follow the same rule.
bool IsPollutedSlime(const GameEntity& entity) {
    return entity.EntityType() == MasterEntityType::Magic &&
           (entity.idTag == "mg_polluted_slime" || entity.idTag == "mg_polluted_slime_small");
}

template <class T> void AppendTo(std::vector<platform::Ref<GameMagic>>& list, const std::vector<platform::Ref<T>>& objects) {
    // Adds to whatever the caller already has in the list; nothing is cleared.
    for (const auto& object : objects) list.emplace_back(object.Get());
}

} // namespace

void GameStage::ProcessMissions(float deltaTime) {
    GameManager* manager = Manager();
    // The game mode outranks the stage type: in this mode no branch of the switch below runs.
    if (manager->GameMode == MasterGameModeType::TrojanHorse) {
        ProcessTrojanHorses();
        return;
    }
    IGameEffector* effector = manager->Effector();
    const auto powered = [](const TurretMagic& turret) { return turret.IsPowered(); };
    switch (type) {
    case MasterStageType::Restoration:
        if (RestorationStage.remainCount < 1) break;
        CountDown(RestorationStage.remainCount, RestorationStage.crystals, effector, powered);
        // An empty list, not a zero count, starts the signals, so the main crystals answer in the
        // same frame the last crystal goes.
        if (!RestorationStage.crystals.empty()) break;
        // Signalled in the frame of the last removal and again in the next one; powering an already
        // powered main crystal does nothing.
        for (const auto& ref : RestorationStage.mainCrystals) {
            GameMagic* crystal = ref.Get();
            if (crystal == nullptr) continue;
            crystal->OnSignal();
            crystal->OnAfterSignal();
            crystal->OnChargeComplete();
        }
        break;
    case MasterStageType::Extermination:
        if (ExterminationStage.remainCount < 1) break;
        // A cave counts as done once it is empty; enemies still on the map are checked in
        // IsMissionCompleted.
        CountDown(ExterminationStage.remainCount, ExterminationStage.caves, effector,
                  [](const MonsterCaveMagic& cave) { return cave.IsEmpty(); });
        break;
    case MasterStageType::Repair:
        if (RepairStage.remainCount < 1) break;
        CountDown(RepairStage.remainCount, RepairStage.magics, effector, [](const GameMagic& magic) { return magic.IsRepaired; });
        break;
    case MasterStageType::Construction:
        if (ConstructionStage.remainCount < 1) break;
        CountDown(ConstructionStage.remainCount, ConstructionStage.statues, effector, powered);
        break;
    case MasterStageType::Altar:
        if (AltarStage.remainCount < 1) break;
        CountDown(AltarStage.remainCount, AltarStage.altars, effector, powered);
        break;
    case MasterStageType::Destruction:
        if (DestructionStage.remainCount < 1) break;
        CountDown(DestructionStage.remainCount, DestructionStage.crystals, effector, powered);
        break;
    case MasterStageType::Spaceship: ProcessPirateShips(deltaTime); break;
    default: break;
    }
}

void GameStage::ProcessTrojanHorses() {
    if (TrojanHorseStage.remainCount <= 0) return;
    // Counted before the removal, as in CountDown, so destroying the last horse gives 0 one frame
    // later. No completed mark is played.
    TrojanHorseStage.remainCount = static_cast<int>(TrojanHorseStage.trojanHorses.size());
    std::erase_if(TrojanHorseStage.trojanHorses, [this](const platform::Ref<TrojanHorseMagic>& ref) {
        TrojanHorseMagic* horse = ref.Get();
        if (horse == nullptr || !horse->IsDestroyed) return false;
        // Its portal closes for good; the tag map keeps it, so a generation naming it is dropped.
        std::erase_if(monsterOutLocationList, [horse](const MonsterOutLocationInfoPtr& out) {
            // Once out of this list, the portal can no longer be drawn at random in OnGenerate,
            // and its timer stops running.
            return out->locationInfo->portal.Get() == horse;
        });
        return true;
    });
}

bool GameStage::IsMissionCompleted() const {
    GameManager* manager = Manager();
    if (manager == nullptr) return false;
    if (manager->GameMode == MasterGameModeType::TrojanHorse) return TrojanHorseStage.remainCount == 0;
    switch (type) {
    case MasterStageType::Search: return SearchStage.remainCount == 0;
    case MasterStageType::Restoration: return RestorationStage.remainCount == 0;
    case MasterStageType::Repair: return RepairStage.remainCount == 0;
    case MasterStageType::Construction: return ConstructionStage.remainCount == 0;
    case MasterStageType::Altar: return AltarStage.remainCount == 0;
    case MasterStageType::Destruction: return DestructionStage.remainCount == 0;
    case MasterStageType::Purify: return PurifyStage.remainCount == 0;
    // Emptied caves are not enough: with 0 caves and 3 enemies still counted, the mission stays
    // open.
    case MasterStageType::Extermination: return ExterminationStage.remainCount == 0 && manager->EnemyUnitCount() == 0;
    // A second boss death is needed; a count of 1 is not yet complete.
    case MasterStageType::SpaceBoss: return SpaceBossStage.bossDieCount > 1;
    // Types with no case here, Spaceship among them, do not hold completion back.
    default: return true;
    }
}

void GameStage::OnCreateEntity(GameEntity& entity) {
    if (type == MasterStageType::Purify && IsPollutedSlime(entity)) PurifyStage.remainCount += 1;
}

void GameStage::OnInvalidatedEntity(GameEntity& entity) {
    if (type == MasterStageType::Purify && IsPollutedSlime(entity)) PurifyStage.remainCount -= 1;
}

void GameStage::OnDieEntity(GameEntity& entity, bool) {
    GameManager* manager = Manager();
    if (manager == nullptr || entity.EntityType() != MasterEntityType::Unit) return;
    MasterChallengeMode revival;
    if (!manager->ChallengeData.IsActive() || !manager->ChallengeData.IsExist(MasterChallengeType::Revival, revival)) return;
    // A unit without location info has no place to return to, so it stays dead. A count of 0 means
    // it was not revived before; its replacement has 1 and stops here on its own death.
    if (entity.RevivalCount != 0 || entity.LocationInfo == nullptr) return;
    // Each unit comes back once: the revived one counts its revival.
    CreateUnit(entity.LocationInfo, entity.Id, true, entity.IsShield(), 0, [](GameUnit* revived) {
        if (revived != nullptr) revived->RevivalCount += 1;
    });
}

void GameStage::GetMissionAlertTargets(std::vector<platform::Ref<GameMagic>>& list) const {
    // Objects that CountDown removed are already out of these lists, so they are no longer alert
    // targets. Types without a case add nothing.
    switch (type) {
    case MasterStageType::Search: AppendTo(list, SearchStage.magics); break;
    case MasterStageType::Restoration: AppendTo(list, RestorationStage.crystals); break;
    case MasterStageType::Extermination: AppendTo(list, ExterminationStage.caves); break;
    case MasterStageType::Repair: AppendTo(list, RepairStage.magics); break;
    case MasterStageType::Construction: AppendTo(list, ConstructionStage.statues); break;
    case MasterStageType::Altar: AppendTo(list, AltarStage.altars); break;
    case MasterStageType::Destruction: AppendTo(list, DestructionStage.crystals); break;
    default: break;
    }
}
