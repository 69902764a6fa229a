#include "battle/magics/MoveMagics.h"

#include "battle/entities/GameBullet.h"
#include "battle/magics/SummonPlacement.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/IGameTimeGauge.h"
#include "foundation/CollectionExtension.h"
#include "foundation/WeightUtility.h"
#include "platform/Transform.h"

namespace {

// Within 1.5 world units of its destination a walker has arrived.
constexpr float ARRIVAL_DISTANCE_SQR = 2.25f;

constexpr OrvAsset::Point NEIGHBOURS[] = {{-1, 0}, {1, 0}, {0, 1}, {0, -1}};

} // namespace

void MoveMagic::Activate() {
    Configure(team);
    Property made;
    made.hp = hp.IntValue();
    made.def = def.IntValue();
    made.move = move.IntValue();
    Configure(made, BulletId);
    GameMagic::Activate();
    nextMoveChangeTime = 0.0f;
}

void MoveMagic::Process(float deltaTime) {
    GameMagic::Process(deltaTime);
    GameManager* manager = Manager();
    if (!IsValid || manager == nullptr) return;
    if (nextMoveChangeTime <= manager->StageTime) {
        nextMoveChangeTime += moveChangeTime.random();
        Retargeting();
    } else if ((position - targetPosition).SqrMagnitude() <= ARRIVAL_DISTANCE_SQR) {
        Retargeting();
    }
}

void MoveMagic::Retargeting() {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    const OrvAsset::Point start = IGameStage::GetGridPoint(position.x, position.y, 1);
    searchList.push_back(start);
    while (!searchList.empty()) {
        const OrvAsset::Point point = searchList.back();
        searchList.pop_back();
        if (!searchSet.insert(point).second) continue;
        searchResultList.push_back(point);
        for (const OrvAsset::Point& offset : NEIGHBOURS) {
            const OrvAsset::Point next = point + offset;
            if (manager->CanStandAt(next)) searchList.push_back(next);
        }
    }
    const OrvAsset::Point destination = OrvAsset::CollectionExtension::Random(searchResultList);
    searchSet.clear();
    searchList.clear();
    searchResultList.clear();
    targetPosition = destination.ToVector();
    const platform::Ref<MoveMagic> self(this);
    const int life = EntityId;
    // Until the search answers, the walker keeps its previous target.
    SearchAIPath(targetPosition, [self, life](platform::Vector2 at) {
        MoveMagic* walker = self.Get();
        if (walker != nullptr && walker->EntityId == life) walker->SetBehaviourTarget(BehaviourTargetInfo::Of(at));
    });
}

// Walking summoner ----------------------------------------------------------------------------------------

void MoveSummonMagic::Activate() {
    MoveMagic::Activate();
    random.emplace(EntityId);
    autoSummon = autoSummonTime.FloatValue();
    GameManager* manager = Manager();
    if (manager != nullptr && autoSummon > 0.0f && showAutoSummonTimeGauge) {
        SummonPlacement::ShowDangerGauge(*manager, *this, autoTimeGauge, autoSummon, autoSummon);
    }
}

void MoveSummonMagic::OnInvalidate() {
    MoveMagic::OnInvalidate();
    SummonPlacement::DropGauge(autoTimeGauge);
}

void MoveSummonMagic::Process(float deltaTime) {
    MoveMagic::Process(deltaTime);
    if (!IsValid || autoSummon <= 0.0f) return;
    const float period = autoSummonTime.FloatValue();
    if (IGameTimeGauge* gauge = autoTimeGauge.Get()) gauge->Refresh(autoSummon - LiveTime, period);
    if (LiveTime < autoSummon) return;
    if (autoSummonRepeat) {
        autoSummon += period;
    } else {
        autoSummon = 0.0f;
        SummonPlacement::DropGauge(autoTimeGauge);
    }
    OnSignal();
}

void MoveSummonMagic::OnSignal() {
    MoveMagic::OnSignal();
    if (!random.has_value()) random.emplace(EntityId);
    const SummonData picked = WeightUtility::SelectValue(summonDatas, *random);
    Create(picked);
}

void MoveSummonMagic::Create(const SummonData& data) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    for (const SummonPlacement::Use use : {SummonPlacement::Use::Monster, SummonPlacement::Use::Magic}) {
        const bool isMonster = use == SummonPlacement::Use::Monster;
        SummonPlacement::Creation what{use,        isMonster ? data.unitId : data.magicId, data.count.IntValue(),
                                       data.isShieldOn, createImmediately, ActorType, ActorId};
        SummonPlacement::Create(*manager, *this, creationPosition.Get(), firePosition.Get(), data.bulletId,
                                data.bulletRange.IntValue(), 0, data.snap, std::move(what), launches);
    }
}
