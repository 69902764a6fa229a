#pragma once

#include <utility>
#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "platform/scene/Event.h"
#include "platform/ui/Rect.h"

class GameMagic;

struct SurtrParams {
    int chainCount, chainDuration, chainDmg, swordAtt, swordPen;
    float swordStun;
    static constexpr auto JsonFields() {
        using P = SurtrParams;
        return std::make_tuple(platform::JsonField("chainCount", &P::chainCount),
                               platform::JsonField("chainDuration", &P::chainDuration),
                               platform::JsonField("chainDmg", &P::chainDmg), platform::JsonField("swordAtt", &P::swordAtt),
                               platform::JsonField("swordPen", &P::swordPen),
                               platform::JsonField("swordStun", &P::swordStun));
    }
};

// The Surtr boss: chains of fire streaming between opposite half sides of its field, a sword thrown onto a
// cell near a player building that stays as a sword object, and the stage's volcano jets enhanced.
class Caster_Surtr : public GameParamCaster<SurtrParams> {
public:
    Caster_Surtr();

    // Authored.
    float fieldRightCut = 0.0f;
    float chainPeriod = 0.1f;
    float chainBulletPeriod = 0.1f;

    platform::Rect fieldRange;
    // The boss's own generator (seeded with its entity id at Configure) serves the side shuffle and the
    // sword's cell; the chain points draw from the battle's.
    platform::SeededRandom ownRandom{0};
    std::vector<int> chainStartIndices{0, 1, 2, 3, 4, 5, 6, 7};
    // A jet held with the id it had, so one that died or came back from its pool as another is passed by.
    struct HeldJet {
        platform::Ref<GameMagic> magic;
        int entityId = -1;
        GameMagic* Live() const;
    };
    std::vector<HeldJet> volcanoList;
    PointList targetPoints;
    // The enhanced jets' deaths heard, each once (a pooled jet may come back as another).
    std::vector<std::pair<const GameEntity*, platform::Subscription>> enhancedDeaths;

    void Configure(const std::string& skillParams) override;
    void OnReady() override;
    void OnFinishCast() override;
    void FireChain();
    void ThrowSword();
    void EnhanceVolcano();
    void FireChainBullets(platform::Vector2 start, platform::Vector2 end);
    // A point on one of the field's eight half sides; (0, 0) for another index.
    platform::Vector2 ChainPoint(int index) const;
    static int ChainSideIndex(int index);
    void OnHitSword(GameBullet& bullet, GameEntity& target);
    void OnDestroySword(GameBullet& bullet);
    void OnDieEnhancedVolcano(GameEntity& dead);

protected:
    const char* ClassName() const override { return "Caster_Surtr"; }

private:
    platform::Routine FireChainRoutine();
    platform::Routine FireChainBulletsRoutine(platform::Vector2 start, platform::Vector2 end);
};
