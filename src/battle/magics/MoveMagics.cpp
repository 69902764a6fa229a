#include "battle/magics/MoveMagics.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <span>

#include "battle/entities/GameBullet.h"
#include "battle/magics/SummonPlacement.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/IGameTimeGauge.h"
#include "foundation/CollectionExtension.h"
#include "foundation/WeightUtility.h"
#include "platform/scene/Transform.h"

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

MoveMagic::Search& MoveMagic::SharedSearch() {
    static Search search;
    return search;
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
    Search& search = SharedSearch();
    OrvAsset::PointGrid<std::uint8_t>& searchSet = search.searchSet;
    std::vector<OrvAsset::Point>& searchList = search.searchList;
    std::vector<OrvAsset::Point>& searchResultList = search.searchResultList;
    searchSet.Reset(low - OrvAsset::Point::one, high + OrvAsset::Point::one, 0);
    const std::ptrdiff_t width = searchSet.Width();
    const std::ptrdiff_t height = searchSet.Height();
    std::uint8_t* marks = searchSet.Data();
    for (std::ptrdiff_t x = 0; x < width; ++x) marks[x] = marks[(height - 1) * width + x] = SearchVisited;
    for (std::ptrdiff_t y = 0; y < height; ++y) marks[y * width] = marks[y * width + width - 1] = SearchVisited;
    // Offsets of NEIGHBOURS' cells in the marks.
    const std::ptrdiff_t steps[] = {-1, 1, width, -width};
    // A cell is pushed at most once by each of its four neighbours (the start by none) and listed once:
    // both lists are sized for that, kept at their largest, and filled through plain counters. The
    // flood's push and pop order fixes the uniform pick for a seed.
    const size_t cells = static_cast<size_t>(width * height);
    if (searchList.size() < 4 * cells + 4) searchList.resize(4 * cells + 4);
    if (searchResultList.size() < cells + 1) searchResultList.resize(cells + 1);
    OrvAsset::Point* stack = searchList.data();
    OrvAsset::Point* found = searchResultList.data();
    size_t top = 0;
    size_t count = 0;
    // The ground is asked about a cell once per retarget, and not about a visited one (the walk would pop
    // and skip it).
    const auto push = [manager, stack, &top](OrvAsset::Point next, std::uint8_t& mark) {
        if ((mark & (SearchVisited | SearchAsked)) == 0) {
            mark = SearchAsked | (manager->CanStandAt(next) ? SearchStandable : 0);
        }
        stack[top] = next;
        top += (mark & (SearchVisited | SearchStandable)) == SearchStandable ? 1 : 0;
    };
    // The start is always part of the result, on the ground or not; every later point pushed lies on the
    // ground's box, so its neighbours lie within the ring.
    const OrvAsset::Point start = IGameStage::GetGridPoint(position.x, position.y, 1);
    found[count++] = start;
    if (std::uint8_t* mark = searchSet.Find(start)) *mark |= SearchVisited;
    for (const OrvAsset::Point& offset : NEIGHBOURS) {
        const OrvAsset::Point next = start + offset;
        if (std::uint8_t* mark = searchSet.Find(next)) push(next, *mark);
    }
    const OrvAsset::Point corner = searchSet.Low();
    while (top > 0) {
        const OrvAsset::Point point = stack[--top];
        const std::ptrdiff_t at = static_cast<std::ptrdiff_t>(point.y - corner.y) * width + (point.x - corner.x);
        if ((marks[at] & SearchVisited) != 0) continue;
        marks[at] |= SearchVisited;
        found[count++] = point;
        for (size_t i = 0; i < std::size(NEIGHBOURS); ++i) push(point + NEIGHBOURS[i], marks[at + steps[i]]);
    }
    const OrvAsset::Point destination =
        OrvAsset::CollectionExtension::Random(std::span<const OrvAsset::Point>(found, count));
    targetPosition = destination.ToVector();
    const int life = EntityId;
    // Until the search answers, the walker keeps its previous target. A search answers only its asker while
    // it is alive, so the pointer and the id are all the answer needs; small enough to allocate nothing.
    SearchAIPath(targetPosition, [this, life](platform::Vector2 at) {
        if (EntityId == life) SetBehaviourTarget(BehaviourTargetInfo::Of(at));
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
