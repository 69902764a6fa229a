#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/MagicRef.h"
#include "platform/math/Random.h"
#include "platform/scene/Routine.h"

class IGameTimeGauge;
namespace platform {
class Animator;
class Transform;
} // namespace platform

// A summoner of monster batches: one monster of a fixed id and one weighted extra group per batch, beside
// it or launched by a bullet. Once it has planted sub-summoners (OnMagic), its signals go to them instead.
class SummonMonsterMagic : public GameMagic {
public:
    struct SummonData {
        std::string monsterId;
        // Raised to 1 when below 1.
        int count = 0;
        float weight = 0.0f;

        float Weight() const { return weight; }
        static constexpr auto JsonFields() {
            using S = SummonData;
            return std::make_tuple(platform::JsonField("monsterId", &S::monsterId), platform::JsonField("count", &S::count),
                                   platform::JsonField("weight", &S::weight));
        }
    };

    // Authored.
    platform::Ref<platform::Animator> animator;
    std::string animationState;
    platform::Ref<platform::Transform> creationPosition;
    bool createOnSide = false;
    std::string monsterId;
    std::string bulletId;
    std::string magicId;
    // Batches per summon and sub-summoners per plant.
    Parameter bulletCount;
    Parameter bulletRange;
    int rangeMin = 0;
    Parameter autoSummonTime;
    std::vector<SummonData> summonDatas;
    bool isShieldOn = false;
    float bulletDelay = 0.0f;
    bool createImmediately = false;
    bool dieAfterSummon = false;
    bool deactivateAfterSummon = false;
    Parameter hp;
    Parameter def;

    // Run-time.
    float autoSummon = 0.0f;

    const std::string& MonsterId() const { return monsterId; }
    const Parameter& BulletCount() const { return bulletCount; }
    const Parameter& BulletRange() const { return bulletRange; }
    const std::vector<SummonData>& SummonDatas() const { return summonDatas; }
    void SummonDatas(std::vector<SummonData> datas) { summonDatas = std::move(datas); }
    // The planted sub-summoners, each with the entity id it had; none before the first plant.
    const std::optional<std::vector<MagicRef<SummonMonsterMagic>>>& Magics() const { return magics; }
    IGameTimeGauge* AutoTimeGauge() const { return autoTimeGauge.Get(); }

    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return true; }
    bool IsPermanent() const override { return true; }

    void Initialize(GameManager& manager) override;
    void Activate() override;
    void Process(float deltaTime) override;
    void OnSignal() override;
    // Also called by the animation.
    void OnSummon();
    void OnMagic();

    static void RegisterAnimationEvents();

protected:
    void OnInvalidate() override;

private:
    int Batches() const;
    void CreateMonsters(const std::string& id, int count);
    void PlantSubSummoners();
    platform::Routine BulletRoutine(std::string id, int count, platform::Vector2 target);

    // Drawn from the battle's generator once per pooled copy, so a battle repeats from its seed.
    std::optional<platform::SeededRandom> random;
    std::optional<std::vector<MagicRef<SummonMonsterMagic>>> magics;
    platform::Ref<IGameTimeGauge> autoTimeGauge;
    GamePlayerCastListeners launches;
};
