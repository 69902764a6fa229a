#pragma once

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/SummonPlacement.h"
#include "platform/math/Random.h"
#include "platform/scene/Routine.h"

class IGameTimeGauge;
namespace platform {
class Animator;
class Transform;
} // namespace platform

// A summoner: two weighted sets, each spread evenly over its own duration, started by a signal, by the
// auto-summon timer or by its animation (StartSummon), optionally followed by its death or deactivation.
class SummonMagic : public GameMagic {
public:
    struct SummonData {
        std::string unitId;
        std::string magicId;
        // Launched by this bullet when not empty.
        std::string bulletId;
        // Half size in tiles of the landing square; 0: a random ground point.
        Parameter bulletRange;
        int rangeMin = 0;
        Parameter count;
        bool isShieldOn = false;
        bool snap = false;
        float weight = 0.0f;

        float Weight() const { return weight; }
        static constexpr auto JsonFields() {
            using S = SummonData;
            return std::make_tuple(
                platform::JsonField("unitId", &S::unitId), platform::JsonField("magicId", &S::magicId),
                platform::JsonField("bulletId", &S::bulletId), platform::JsonField("bulletRange", &S::bulletRange),
                platform::JsonField("rangeMin", &S::rangeMin), platform::JsonField("count", &S::count),
                platform::JsonField("isShieldOn", &S::isShieldOn), platform::JsonField("snap", &S::snap),
                platform::JsonField("weight", &S::weight));
        }
    };

    // Authored.
    platform::Ref<platform::Animator> animator;
    std::string animationState;
    platform::Ref<platform::Transform> firePosition;
    platform::Ref<platform::Transform> creationPosition;
    Parameter summonCount;
    Parameter summonDuration;
    std::vector<SummonData> summonDatas;
    Parameter summonCount2;
    Parameter summonDuration2;
    std::vector<SummonData> summonDatas2;
    Parameter autoSummonTime;
    bool autoSummonRepeat = false;
    bool noAutoSummonGauge = false;
    bool createImmediately = false;
    bool dieAfterSummon = false;
    bool deactivateAfterSummon = false;
    Parameter hp;
    Parameter def;

    // Run-time.
    float autoSummon = 0.0f;

    const std::vector<SummonData>& SummonDatas() const { return summonDatas; }
    void SummonDatas(std::vector<SummonData> datas) { summonDatas = std::move(datas); }
    const std::vector<SummonData>& SummonDatas2() const { return summonDatas2; }
    void SummonDatas2(std::vector<SummonData> datas) { summonDatas2 = std::move(datas); }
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
    // Called by the animation.
    void StartSummon();
    // The entry's monsters, then its magics.
    void Create(const SummonData& data);

    static void RegisterAnimationEvents();

protected:
    void OnInvalidate() override;

private:
    platform::Routine SummonRoutine();
    platform::Routine SetRoutine(const Parameter* count, const Parameter* duration, const std::vector<SummonData>* datas);

    // Drawn from the battle's generator once per pooled copy, so a battle repeats from its seed.
    std::optional<platform::SeededRandom> random;
    platform::Ref<IGameTimeGauge> autoTimeGauge;
    GamePlayerCastListeners launches;
};

// The spacing of a summon set: none for a zero duration, the duration spread over the gaps between n
// creations, and the whole duration after a single one (so the set still ends).
float SummonSetPeriod(int n, float duration);
