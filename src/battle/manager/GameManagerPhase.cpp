/*
 * Moves the battle on by one phase. The game mode, or failing that the stage type, decides what
 * happens, and in each of these cases the phase index rises first, so bonuses, seeds and landmarks
 * are worked out for the new phase. The systems are told last, when that work is done. In a battle
 * that is neither of the two modes nor on a landmark stage, the index stays as it is and just the
 * systems are called.
 */
#include "battle/manager/GameManager.h"

#include <cstdint>

#include "battle/entities/GameBuilding.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameSystem.h"
#include "battle/manager/GameUIManager.h"
#include "foundation/UITransitionComponent.h"
#include "battle/manager/IGamePlayer.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/IGameStageGenerator.h"
#include "masterdata/MasterData.h"

namespace {

// At most one step per phase: the index moves on once the new phase reaches the threshold at it.
void StepStatIndex(int& statIndex, int phaseIndex, int thresholdCount, std::int32_t threshold) {
    // With thresholds 5 and 10, index 0 and phase 12, the index becomes 1, not 2; the second
    // threshold is met on the next call.
    if (statIndex < thresholdCount && phaseIndex >= threshold) ++statIndex;
}

// The monster bonuses of the phase; an index past a vector's end adds 0 (the views read 0 there).
void AddEndlessBonus(GameManager::EndlessModeData& data, int phaseIndex) {
    const MasterEndlessModeSetting& setting = MasterData::EndlessModeSetting();
    // The threshold argument is read before StepStatIndex checks the count, so at the end of the
    // list the value read is ignored there.
    StepStatIndex(data.statIndex, phaseIndex, setting.EndlessStatPhaseLength(), setting.EndlessStatPhase(data.statIndex));
    // Read after the step, so the phase that reaches a threshold already uses the new row.
    const int i = data.statIndex;
    // The totals build up over the phases: three phases at 10 hp each leave 30, not 10.
    data.hp += setting.EndlessMonsterHp(i);
    data.hpRatio += setting.EndlessMonsterHpRatio(i);
    data.def += setting.EndlessMonsterDef(i);
    data.att += setting.EndlessMonsterAtt(i);
    data.attRatio += setting.EndlessMonsterAttRatio(i);
    data.move += setting.EndlessMonsterMove(i);
    data.moveRatio += setting.EndlessMonsterMoveRatio(i);
    data.resist += setting.EndlessMonsterResist(i);
}

// Steps and accumulates like AddEndlessBonus, but from its own settings, with shield totals and
// without defence or movement.
void AddStrongholdDefenseBonus(GameManager::StrongholdDefenseModeData& data, int phaseIndex) {
    const MasterStrongholdDefenseModeSetting& setting = MasterData::StrongholdDefenseModeSetting();
    StepStatIndex(data.statIndex, phaseIndex, setting.StatPhaseLength(), setting.StatPhase(data.statIndex));
    const int i = data.statIndex;
    data.hp += setting.MonsterHp(i);
    data.hpRatio += setting.MonsterHpRatio(i);
    data.shield += setting.MonsterShield(i);
    data.shieldRatio += setting.MonsterShieldRatio(i);
    data.att += setting.MonsterAtt(i);
    data.attRatio += setting.MonsterAttRatio(i);
    data.resist += setting.MonsterResist(i);
}

} // namespace

void GameManager::StartNextPhase() {
    if (GameMode == MasterGameModeType::StrongholdDefense) {
        PhaseUp();
        AddStrongholdDefenseBonus(strongholdDefenseMode, PhaseIndex);
        if (IGamePlayer* player = Player.Get()) player->AddResource(MasterData::StrongholdDefenseModeSetting().PhaseResource());
        // Needs the raised PhaseIndex, which sets both the generation parameter and the seed.
        BuildPhaseMonsterSequence();
    } else if (GameMode == MasterGameModeType::Endless) {
        PhaseUp();
        AddEndlessBonus(endlessMode, PhaseIndex);
    } else if (MasterData::IsLandmarkStage(StageType)) {
        PhaseUp();
        MoveLanderToLandmark();
    }
    ForEachSystem([](GameSystem& system) { system.OnStartNextPhase(); });
}

// With PhaseTime at 62.5 and a limit of 60 the new phase starts at 2.5. A call before the limit
// leaves the time negative.
void GameManager::PhaseUp() {
    ++PhaseIndex;
    // The time already spent beyond the limit carries into the new phase.
    if (const IGameStage* stage = Stage.Get()) PhaseTime -= static_cast<float>(stage->timeLimit);
}

void GameManager::MoveLanderToLandmark() {
    const IGamePlayer* player = Player.Get();
    // The core entity is fetched before SetUpPlayerEntity runs, so the animation plays on the
    // landmark being left.
    if (GameBuilding* previous = player != nullptr ? player->CoreEntity() : nullptr) previous->LandmarkCompleteAnimation();
    // Past the last landmark no new entity is set up, but the UI is still refreshed with the
    // index.
    if (PhaseIndex >= 0 && PhaseIndex < static_cast<int>(Landmarks.size())) {
        if (GameBuilding* next = Landmarks[static_cast<size_t>(PhaseIndex)].Get()) SetUpPlayerEntity(*next);
    }
    if (GameUIManager* ui = uiManager.Get()) ui->RefreshLandmarks(Landmarks, PhaseIndex);
}

void GameManager::BuildPhaseMonsterSequence() {
    stageGenerationParam.phase = PhaseIndex;
    // Each phase draws from its own seed; the sum wraps instead of overflowing.
    const auto seed = static_cast<std::int32_t>(static_cast<std::uint32_t>(stageGenerationParam.seed) +
                                                static_cast<std::uint32_t>(PhaseIndex));
    auto sequence = BattleServices::StageGenerator().BuildMonsterSequence(stageGenerationParam, seed);
    // Without a new sequence the stage keeps the one it has and the UI is not told.
    if (sequence == nullptr) return;
    IGameStage* stage = Stage.Get();
    if (stage == nullptr) return;
    stage->SetMonsterSequence(std::move(sequence));
    if (GameUIManager* ui = uiManager.Get()) ui->OnChangeMonsterSequence();
}

// Help bubbles --------------------------------------------------------------------------------------------

bool GameManager::AddHelpBubble(const std::string& key, OrvAsset::UITransitionComponent* helpBubble) {
    // A key already registered keeps its bubble.
    return helpBubbles.try_emplace(key, helpBubble).second;
}

void GameManager::RemoveHelpBubble(const std::string& key) {
    const auto found = helpBubbles.find(key);
    if (found == helpBubbles.end()) return;
    // Copied before the erase, which destroys the map's own reference. The key is free at once,
    // even while the old bubble is still hiding.
    const platform::Ref<OrvAsset::UITransitionComponent> bubble = found->second;
    helpBubbles.erase(found);
    OrvAsset::UITransitionComponent* shown = bubble.Get();
    if (shown == nullptr) return;
    // The object is destroyed when Hide calls back. The reference is resolved again then, because
    // the bubble may be gone by that time.
    shown->Hide([bubble] {
        if (OrvAsset::UITransitionComponent* hidden = bubble.Get()) platform::Object::Destroy(&hidden->GetGameObject());
    });
}
