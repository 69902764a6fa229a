/*
 * Releases a stage's monsters from a cave, spread evenly over a fixed duration. Configure turns
 * the sequence clips of one location into a flat, timed release list and closes the cave; it has
 * to run before OnSignal, which opens the cave and shows the gauge with that duration. Process
 * then walks the list by summonIndex, and each entry passes through Create to CreateUnit.
 */
#include "battle/magics/MonsterCaveMagic.h"

#include <algorithm>

#include "battle/entities/GameUnit.h"
#include "battle/magics/SummonPlacement.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/IGameTimeGauge.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

// Without a manager, stage or sequence the list stays empty, yet all run-time state is still
// reset, so nothing remains of an earlier configuration.
void MonsterCaveMagic::Configure(const std::string& tag) {
    DataList.clear();
    GameManager* manager = Manager();
    IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    const IGameMonsterSequence* sequence = stage != nullptr ? stage->GetMonsterSequence(manager->Difficulty) : nullptr;
    if (sequence != nullptr) {
        sequence->ForEachClip([this, &tag](const IGameMonsterSequence::ClipInfo& clip) {
            if (clip.location != tag) return;
            DataList.push_back(std::make_shared<RawData>(RawData{clip.id, clip.count, clip.isShield, clip.time}));
        });
    }
    // Stable, so equal times keep the sequence's order and a seed repeats.
    std::stable_sort(DataList.begin(), DataList.end(),
                     [](const std::shared_ptr<RawData>& a, const std::shared_ptr<RawData>& b) { return a->time < b->time; });
    duration = MasterData::GameStageSetting().MonsterCaveDuration();
    summonData.clear();
    totalCount = 0;
    // A negative count adds nothing here, just as the loop below makes no entries for it, so
    // totalCount equals the size of summonData.
    for (const auto& raw : DataList) totalCount += std::max(0, raw->count);
    int k = 0;
    for (const auto& raw : DataList) {
        const MasterMonster master = MasterData::GetMonster(raw->id);
        for (int i = 0; i < raw->count; ++i, ++k) {
            // k runs on across the records: 4 monsters in 60 s leave at 0, 15, 30 and 45 s. The
            // clips' own times decide only the order. The division is reached only when some count
            // is positive, so totalCount is not 0 here.
            const float time = duration * static_cast<float>(k) / static_cast<float>(totalCount);
            summonData.push_back({raw, time, master, raw->isShield});
        }
    }
    SetToggle(toggle, false);
    SetToggle(toggleComplete, false);
    isOpened = false;
    summonTime = 0.0f;
    summonIndex = 0;
    ShowCount();
}

void MonsterCaveMagic::ShowCount() {
    if (platform::Text* text = textCount.Get()) text->SetText(std::to_string(totalCount - summonIndex));
}

void MonsterCaveMagic::OnSignal() {
    GameMagic::OnSignal();
    SetToggle(toggle, true);
    isOpened = true;
    if (GameManager* manager = Manager()) SummonPlacement::ShowDangerGauge(*manager, *this, gauge, duration, duration);
}

void MonsterCaveMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    if (!IsValid || !isOpened) return;
    summonTime += deltaTime;
    if (summonIndex < static_cast<int>(summonData.size())) {
        // One release a frame: a second one due in the same frame leaves on the next.
        const SummonData& next = summonData[static_cast<size_t>(summonIndex)];
        if (next.time <= summonTime) {
            // The record is shared by all entries made from it, so its count tells how many of
            // that clip are still inside.
            next.rawData->count -= 1;
            Create(next);
            summonIndex += 1;
            ShowCount();
            // Asked only after the count and the index have moved on, so the answer includes this
            // release.
            SetToggle(toggleComplete, IsEmpty());
        }
        if (IGameTimeGauge* shown = gauge.Get()) shown->Refresh(duration - summonTime, duration);
    } else {
        // Reached on the frame after the last release, so the gauge goes before the duration is
        // over: just after 45 s in a 60 s cave of 4.
        SummonPlacement::DropGauge(gauge);
    }
}

void MonsterCaveMagic::Deactivate() {
    GameMagic::Deactivate();
    SummonPlacement::DropGauge(gauge);
}

// Under a matching challenge a second unit is made from the same entry: Troop doubles Small and
// Herd, Giant doubles Large. The extra one is not in totalCount, so the shown number still drops
// by one. An entry without master data is not doubled, as its type cannot be read.
void MonsterCaveMagic::Create(const SummonData& data) {
    CreateUnit(data);
    GameManager* manager = Manager();
    if (manager == nullptr || data.master.ByteBuffer() == nullptr) return;
    MasterChallengeMode challenge;
    const MasterUnitType type = data.master.Type();
    const bool troop = (type == MasterUnitType::Small || type == MasterUnitType::Herd) &&
                       manager->ChallengeData.IsExist(MasterChallengeType::Troop, challenge);
    const bool giant = type == MasterUnitType::Large && manager->ChallengeData.IsExist(MasterChallengeType::Giant, challenge);
    if (troop || giant) CreateUnit(data);
}

void MonsterCaveMagic::CreateUnit(const SummonData& data) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    const platform::Transform* at = creationPosition.Get();
    const platform::Vector3 position = at != nullptr ? at->Position() : GetTransform().Position();
    GameUnit* unit = manager->CreateUnit(data.master, data.isShield, position, createImmediately);
    if (unit == nullptr) return;
    // Units released at the same grid point share one location object. When the point changes a
    // new object is made instead of editing the old one, which earlier units still hold.
    if (releaseLocation == nullptr || releaseLocation->point != gridPoint) {
        releaseLocation = std::make_shared<IGameStage::LocationInfo>();
        releaseLocation->type = IGameStage::LocationType::MonsterCave;
        releaseLocation->point = gridPoint;
    }
    unit->LocationInfo = releaseLocation;
}
