#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/entities/GameChainLine.h"
#include "battle/magics/AreaMagics.h"
#include "foundation/Pool.h"
#include "platform/scene/Event.h"
#include "platform/math/Random.h"

// A boss's sword planted in the ground: it burns the enemies in its area every few battle ticks and is
// held by chains to anchor magics in a ring around it; it dies when the last anchor is gone, and takes its
// anchors and chains with it when it goes.
class SurtrSwordMagic : public AreaMagic {
public:
    // The first anchor's search: draws at the distance, then growing by 1 up to this distance.
    static constexpr int FIXED_DRAWS = 100;
    static constexpr float MAX_SEARCH_DISTANCE = 4.0f;

    platform::Ref<GameChainLine> chainTemplate;
    std::string chainMagicId;
    float chainDistance = 0.0f; // world units; may grow
    MasterAttackType attType = MasterAttackType::Physics;
    int dmgTick = 1;
    Parameter dmg;
    Parameter hp, def;
    Parameter chainCount;

    // One anchor held, in the order they were placed, with the entity id it had.
    struct Chain {
        MagicRef<GameMagic> anchor;
        platform::Ref<GameChainLine> line;
        platform::Subscription invalidated;
    };

    // Run-time.
    std::optional<platform::SeededRandom> random;
    int tick = 0;
    std::unique_ptr<OrvAsset::Pool<GameChainLine>> chainPool;
    std::vector<Chain> chains;

    bool IsPermanent() const override { return true; }
    void Initialize(GameManager& manager) override;
    void Activate() override;
    void CreateChains();
    void OnInvalidateChain(GameEntity& anchor);
    void OnTick() override;
    // The hit of one damage step.
    int HitValue() const;

protected:
    void OnInvalidate() override;

private:
    // The anchor tiles: the first drawn around the sword, the others turned from it and moved to ground.
    std::vector<OrvAsset::Point> AnchorTiles(const IGameStage& stage, platform::Vector2 center);
    OrvAsset::Point NearestGround(const IGameStage& stage, OrvAsset::Point point);
};
