/*
 * Damages targets in its area at intervals and lives as long as the anchors placed around it.
 * Activate seeds the generator, then picks ground tiles and creates an anchor on each, with a
 * subscription to its end and a pooled line where one is available. The end of an anchor removes
 * its chain, and the last one to go kills the sword. OnTick counts ticks between hits. When the
 * sword itself is invalidated, it cuts the subscriptions before it deactivates the anchors.
 */
#include "battle/magics/SurtrSwordMagic.h"

#include <algorithm>

#include "battle/entities/GameAttackInfo.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "platform/scene/GameObject.h"
#include "platform/math/Rounding.h"
#include "platform/scene/Transform.h"

namespace {

bool IsGround(const IGameStage& stage, OrvAsset::Point point) {
    const std::vector<OrvAsset::Point>& ground = stage.GroundPoints();
    // A linear search over all ground points, repeated for each tile tested, so its cost grows
    // with the stage. A point outside the stage is simply not found.
    return std::find(ground.begin(), ground.end(), point) != ground.end();
}

OrvAsset::Point GridPointOf(platform::Vector2 at) { return IGameStage::GetGridPoint(at.x, at.y, 1); }

// The square of half side k around the point covers the whole stage: growing it finds nothing new.
bool CoversBounds(const platform::Rect& bounds, OrvAsset::Point point, int k) {
    // For bounds from x 0 with width 10 and a point at x 3, the x axis is covered from k 7 on: 3 -
    // 7 is below 0 and 3 + 7 reaches 10.
    return point.x - k <= bounds.x && point.y - k <= bounds.y && point.x + k >= bounds.x + bounds.width &&
           point.y + k >= bounds.y + bounds.height;
}

} // namespace

void SurtrSwordMagic::Initialize(GameManager& manager) {
    AreaMagic::Initialize(manager);
    GameChainLine* made = chainTemplate.Get();
    // Without a template there is no pool, and the chains work without visible lines.
    if (made == nullptr) return;
    made->GetGameObject().SetActive(false);
    // A repeated Initialize keeps the pool and its lines.
    if (chainPool) return;
    chainPool = std::make_unique<OrvAsset::Pool<GameChainLine>>(
        OrvAsset::ObjectTemplate<GameChainLine>([](platform::Transform* under) {
            return platform::GameObject::Create("ChainLine", under)->AddComponent<GameChainLine>();
        }),
        made->GetTransform().Parent(), std::max(1, chainCount.IntValue()),
        [kept = platform::Ref<GameManager>(&manager)](GameChainLine& line) {
            // Held as a reference that can turn null, because the pool may set up a line long
            // after this call.
            if (GameManager* battle = kept.Get()) line.Initialize(*battle);
        });
}

void SurtrSwordMagic::Activate() {
    if (hp.IntValue() > 0) {
        Property made;
        made.hp = hp.IntValue();
        made.def = def.IntValue();
        Configure(made, std::string());
    }
    AreaMagic::Activate();
    // Reseeded in each life from the entity id, and before CreateChains, whose ground search
    // shuffles with this generator.
    random.emplace(EntityId);
    tick = 0;
    CreateChains();
}

void SurtrSwordMagic::CreateChains() {
    GameManager* manager = Manager();
    const IGameStage* stage = manager != nullptr ? manager->Stage.Get() : nullptr;
    if (stage == nullptr) return;
    const platform::Vector3 at = GetTransform().Position();
    for (const OrvAsset::Point tile : AnchorTiles(*stage, {at.x, at.y})) {
        // Each axis moves half a unit either way, so the anchor stands at one of four diagonal
        // offsets from the tile's centre, such as (0.5, -0.5).
        const float dx = GameManager::Random() < 0.5f ? 0.5f : -0.5f;
        const float dy = GameManager::Random() < 0.5f ? 0.5f : -0.5f;
        const platform::Vector2 centre = tile.ToVector();
        auto* anchor = manager->CreateMagic<GameMagic>(Team, {centre.x + dx, centre.y + dy, 0.0f}, chainMagicId);
        // A failed anchor is skipped, so there can be fewer chains than tiles.
        if (anchor == nullptr) continue;
        Chain chain;
        chain.anchor = anchor;
        // The callback holds a bare this, so its subscription is kept in the chain and ends with
        // it.
        chain.invalidated = anchor->OnInvalidateEntity().Subscribe([this](GameEntity& gone) { OnInvalidateChain(gone); });
        if (chainPool) {
            if (GameChainLine* line = chainPool->GetNext()) {
                line->Activate(*anchor);
                chain.line = line;
            }
        }
        chains.push_back(std::move(chain));
    }
}

std::vector<OrvAsset::Point> SurtrSwordMagic::AnchorTiles(const IGameStage& stage, platform::Vector2 center) {
    std::vector<OrvAsset::Point> tiles;
    const platform::Vector3 from{center.x, center.y, 0.0f};
    OrvAsset::Point first;
    for (int draws = 0;; ++draws) {
        // Draws count from 0, so the first FIXED_DRAWS use the distance unchanged; each later one
        // adds 1 before drawing.
        if (draws >= FIXED_DRAWS) chainDistance += 1.0f;
        const platform::Vector3 drawn = GameManager::RandomPosition(from, chainDistance, chainDistance);
        first = GridPointOf({drawn.x, drawn.y});
        if (IsGround(stage, first)) break;
        // Past the fixed draws the search gives up beyond the greatest distance, keeping the last point.
        if (draws >= FIXED_DRAWS && chainDistance > MAX_SEARCH_DISTANCE) break;
    }
    // Added outside the loop below, so even a chainCount of 0 yields one tile.
    tiles.push_back(first);
    const platform::Vector2 f = first.ToVector();
    // Measured from the chosen tile, not from the raw draw, so the other anchors turn around the
    // sword at the distance of the first.
    const platform::Vector2 offset{f.x - center.x, f.y - center.y};
    const int count = chainCount.IntValue();
    for (int j = 1; j < count; ++j) {
        // With chainCount 4 the ratios are 0.25, 0.5 and 0.75. Two results may settle on the same
        // ground tile, as duplicates are not removed.
        const platform::Vector2 turned = GameManager::RotationRatio(offset, static_cast<float>(j) / static_cast<float>(count));
        tiles.push_back(NearestGround(stage, GridPointOf({center.x + turned.x, center.y + turned.y})));
    }
    return tiles;
}

OrvAsset::Point SurtrSwordMagic::NearestGround(const IGameStage& stage, OrvAsset::Point point) {
    if (IsGround(stage, point)) return point;
    const platform::Rect bounds = stage.Bounds();
    std::vector<OrvAsset::Point> square;
    // The square stops growing once it covers the stage: a stage without ground keeps the point.
    for (int k = 1; !CoversBounds(bounds, point, k - 1); ++k) {
        // The full square is rebuilt: 9 tiles for k 1, then 25 for k 2. The inner ones have
        // already failed, so a hit lies on the new outer ring.
        square.clear();
        for (int l = -k; l <= k; ++l) {
            for (int m = -k; m <= k; ++m) square.push_back({point.x + l, point.y + m});
        }
        // Shuffled so that equally near tiles have no fixed preference; a diagonal step counts as
        // near as a straight one.
        OrvAsset::CollectionExtension::SimpleShuffle(square, *random);
        const auto found = std::find_if(square.begin(), square.end(), [&stage](OrvAsset::Point p) { return IsGround(stage, p); });
        if (found != square.end()) return *found;
    }
    return point;
}

void SurtrSwordMagic::OnInvalidateChain(GameEntity& anchor) {
    const auto found = std::find_if(chains.begin(), chains.end(), [&anchor](const Chain& chain) {
        return chain.anchor.Get() == &anchor;
    });
    // An anchor not in the list changes nothing, and in particular does not kill the sword.
    if (found == chains.end()) return;
    if (GameChainLine* line = found->line.Get()) line->Deactivate();
    chains.erase(found);
    if (chains.empty()) Die(true);
}

int SurtrSwordMagic::HitValue() const {
    const int value = dmg.IntValue();
    // With dmgTick 1 or less the hits come on every tick and are halved, ties going to the even
    // number: 5 gives 2 and 7 gives 4.
    return dmgTick <= 1 ? platform::RoundHalfToEven(static_cast<double>(value) * 0.5) : value;
}

void SurtrSwordMagic::OnTick() {
    AreaMagic::OnTick();
    if (!IsValid || IsDead) return;
    ++tick;
    FindTargets(GetTargetTeam());
    // The count goes on without targets. With dmgTick 3, constant targets are hit on ticks 3, 6
    // and 9; if the first appears on tick 7, it is hit right then and next on tick 10.
    if (targets.empty() || tick < dmgTick) {
        targets.clear();
        return;
    }
    tick = 0;
    GameAttackInfo record = GameAttackInfo::Without(GetTargetTeam(), position, position, attType, HitValue(), 999);
    // The record is built without an attacker, so the actor is filled in by hand.
    record.actorType = ActorType;
    record.actorId = ActorId;
    for (const auto& entry : targets) {
        GameEntity* entity = entry.Get();
        // A target can be gone by its turn, hence the null test; CheckTickEffect can still refuse
        // the hit for this idTag.
        if (entity != nullptr && entity->CheckTickEffect(idTag)) entity->BeHit(WeaponType::General, record, true);
    }
    targets.clear();
}

void SurtrSwordMagic::OnInvalidate() {
    AreaMagic::OnInvalidate();
    // Dropped first: the anchors going with the sword must not edit the list being walked, nor kill the
    // sword inside its own invalidation.
    std::vector<Chain> held = std::move(chains);
    chains.clear();
    // A separate loop, so that no subscription is left when the first anchor is deactivated.
    for (Chain& chain : held) chain.invalidated = platform::Subscription();
    for (Chain& chain : held) {
        // An anchor that is already invalid is not deactivated again, but its line still is put
        // away.
        if (GameMagic* anchor = chain.anchor.Get(); anchor != nullptr && anchor->IsValid) anchor->Deactivate();
        if (GameChainLine* line = chain.line.Get()) line->Deactivate();
    }
}
