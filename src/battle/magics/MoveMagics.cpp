#include "battle/magics/MoveMagics.h"

#include <algorithm>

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

bool MoveMagic::MarkVisited(OrvAsset::Point point) {
    const int x = point.x - searchOrigin.x;
    const int y = point.y - searchOrigin.y;
    // Only the start can lie off the ground: it is visited once, first.
    if (x < 0 || y < 0 || x >= searchWidth || y >= searchHeight) return !searchResultList.empty();
    std::uint8_t& mark = searchSet[static_cast<size_t>(y) * static_cast<size_t>(searchWidth) + static_cast<size_t>(x)];
    if (mark != 0) return true;
    mark = 1;
    return false;
}

bool MoveMagic::Visited(OrvAsset::Point point) const {
    const int x = point.x - searchOrigin.x;
    const int y = point.y - searchOrigin.y;
    if (x < 0 || y < 0 || x >= searchWidth || y >= searchHeight) return false;
    return searchSet[static_cast<size_t>(y) * static_cast<size_t>(searchWidth) + static_cast<size_t>(x)] != 0;
}

void MoveMagic::Retargeting() {
    GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage == nullptr) return;
    const std::vector<OrvAsset::Point>& ground = stage->GroundPoints();
    OrvAsset::Point low(0, 0), high(-1, -1);
    for (size_t i = 0; i < ground.size(); ++i) {
        const OrvAsset::Point& p = ground[i];
        if (i == 0) low = high = p;
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    searchOrigin = low;
    searchWidth = high.x - low.x + 1;
    searchHeight = high.y - low.y + 1;
    searchSet.assign(static_cast<size_t>(std::max(0, searchWidth)) * static_cast<size_t>(std::max(0, searchHeight)), 0);
    const OrvAsset::Point start = IGameStage::GetGridPoint(position.x, position.y, 1);
    searchList.push_back(start);
    while (!searchList.empty()) {
        const OrvAsset::Point point = searchList.back();
        searchList.pop_back();
        if (MarkVisited(point)) continue;
        searchResultList.push_back(point);
        for (const OrvAsset::Point& offset : NEIGHBOURS) {
            const OrvAsset::Point next = point + offset;
            // A visited cell would be popped and skipped: leaving it out spares the ground test.
            if (!Visited(next) && manager->CanStandAt(next)) searchList.push_back(next);
        }
    }
    const OrvAsset::Point destination = OrvAsset::CollectionExtension::Random(searchResultList);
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
