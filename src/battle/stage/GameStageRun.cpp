#include "battle/stage/GameStage.h"

#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameTimeGauge.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"

// One frame of the stage's rules, in a fixed order: the portals' timers, the waves, the stage magics, the
// missions. Generations that come due become monsters at a portal.

void GameStage::Process(float deltaTime) {
    if (Manager() == nullptr) return;
    ProcessPortalTimers(deltaTime);
    ProcessWaves(deltaTime);
    ProcessStageMagics(deltaTime);
    ProcessMissions(deltaTime);
}

void GameStage::ProcessPortalTimers(float deltaTime) {
    for (const MonsterOutLocationInfoPtr& out : monsterOutLocationList) {
        if (out->remainTime <= 0.0f) continue;
        out->remainTime -= deltaTime;
        IGameTimeGauge* gauge = out->timeGauge.Get();
        if (gauge != nullptr) gauge->Refresh(out->remainTime, out->duration);
        if (out->remainTime > 0.0f) continue;
        if (gauge != nullptr) gauge->GetGameObject().SetActive(false);
        if (GameMagic* seal = out->sealMagic.Get()) seal->Die(false);
        out->sealMagic = nullptr;
    }
}

void GameStage::ProcessWaves(float deltaTime) {
    GameManager* manager = Manager();
    if (disableMonsterSequence || manager->IsStageTimeStopped || IsTimelineStopped || !currentMonsterSequence) return;
    // Held here: the next phase may install another sequence.
    const std::shared_ptr<GameMonsterSequence> sequence = currentMonsterSequence;
    sequence->Process(deltaTime);
    if (!manager->IsPhaseMode || sequence->Time() < OriginalTimeLimit) return;
    const float over = sequence->Time() - OriginalTimeLimit;
    sequence->Rewind();
    sequence->Process(over);
    manager->StartNextPhase();
    StartNextPhaseGauges();
}

void GameStage::StartNextPhaseGauges() {
    for (const MonsterOutLocationInfoPtr& out : monsterOutLocationList) {
        // The last phase's gauge goes back to its pool, so a long run does not pile them up.
        if (IGameTimeGauge* last = out->timeGauge.Get()) last->Deactivate();
        out->timeGauge = CreatePortalGauge(*out->locationInfo, FirstMonsterTime);
        out->remainTime = FirstMonsterTime;
    }
}

GameStage::MonsterOutLocationInfoPtr GameStage::FindMonsterOutLocation(const std::string& tag) const {
    const MonsterOutLocationInfoPtr* found = tag.empty() ? nullptr : monsterOutLocationMap.Find(tag);
    return found != nullptr ? *found : nullptr;
}

void GameStage::OnGenerate(const GameMonsterGenerationData& generation) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    MonsterOutLocationInfoPtr out = FindMonsterOutLocation(generation.location);
    if (out == nullptr && !monsterOutLocationList.empty()) {
        // The battle's seeded source, so a seed replays the same portals.
        const int index = GameManager::Random(0, static_cast<int>(monsterOutLocationList.size()));
        out = monsterOutLocationList[static_cast<size_t>(index)];
    }
    if (out == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, "[GameStage] No monster out location(" + generation.location + ").");
        return;
    }
    // A closed or sealed portal loses the generation; it is not delayed.
    if (out->remainTime > 0.0f) return;
    MasterChallengeMode challenge;
    const auto active = [&](MasterChallengeType challengeType) {
        return manager->ChallengeData.IsActive() && manager->ChallengeData.IsExist(challengeType, challenge);
    };
    int count = 0;
    switch (MasterData::GetMonster(generation.id).Type()) {
    case MasterUnitType::Herd: count = active(MasterChallengeType::Troop) ? 6 : 3; break;
    case MasterUnitType::Large: count = active(MasterChallengeType::Giant) ? 2 : 1; break;
    case MasterUnitType::Small: count = active(MasterChallengeType::Troop) ? 2 : 1; break;
    default: break;
    }
    for (int i = 0; i < count; ++i) {
        CreateUnit(out->locationInfo, generation.id, generation.isShield, manager->IsNoResourceFromMonster, generation.value,
                   generation.clipDuration, generation.clipTime, {0.0f, 0.0f});
    }
}

IGameStage* GameStage::Copy(platform::Transform& parent) const {
    if (copyBuilder) return copyBuilder(parent);
    GlobalLogger::LogError(LogCategory::Game, "[GameStage] " + GetGameObject().Name() + " cannot be copied yet.");
    return nullptr;
}
