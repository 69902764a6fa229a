#pragma once

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "battle/casters/GameSkillCaster.h"
#include "battle/entities/GameBullet.h"
#include "foundation/WeightUtility.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"

// One monster the lord of terror may summon: its id, its count at stage time 0 and its weight.
struct TerrorSummonData {
    std::string id;
    float c;
    float w;
    float Weight() const { return w; }
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("id", &TerrorSummonData::id),
                               platform::JsonField("c", &TerrorSummonData::c),
                               platform::JsonField("w", &TerrorSummonData::w));
    }
};

// What both forms of the lord of terror share: their own seeded generator, the energy challenge's shields,
// the time-scaled weighted pick and the drop points away from buildings.
template <class P> class TerrorCaster : public GameParamCaster<P> {
public:
    using SummonData = TerrorSummonData;
    using PointList = GameSkillCaster::PointList;

    platform::SeededRandom summonRandom{0};
    bool isEnergyChallengeModeOn = false;
    std::vector<SummonData> currentSummonData;
    PointList targetPoints;

    void OnReady() override;
    void OnFinishCast() override {
        GameSkillCaster::OnFinishCast();
        targetPoints.clear();
    }

    // (factor x stage time + 1) x c, rounded down, for every entry; the positive ones take part in a pick
    // by weight. None when none does.
    std::optional<SummonData> PickSummon(const std::vector<SummonData>& list, float factor);
    // A standable cell without a neutral or finished player building, taken out of the list (refilled once
    // empty); the boss's position when there is none.
    platform::Vector2 NextDropPoint();
    bool RollShield(float chance) const { return isEnergyChallengeModeOn || GameManager::Random() < chance; }
    // Where a bullet ends, a monster of the id on the monster team, shielded by the rule, keeping its drop.
    GamePlayerCastListeners::EndAction SummonOnEnd(std::string id, float shieldChance);
    float StageTime() const;
};

template <class P> void TerrorCaster<P>::OnReady() {
    GameParamCaster<P>::OnReady();
    // Seeded from the bag's generator, which follows the battle's seed and the entity.
    summonRandom = platform::SeededRandom(static_cast<std::int32_t>(this->random.Next(0x7FFFFFFF)));
    MasterChallengeMode mode;
    const GameManager* manager = this->gameManager.Get();
    isEnergyChallengeModeOn =
        manager != nullptr && manager->ChallengeData.IsExist(MasterChallengeType::Energy, mode);
}

template <class P> float TerrorCaster<P>::StageTime() const {
    const GameManager* manager = this->gameManager.Get();
    return manager != nullptr ? manager->StageTime : 0.0f;
}

template <class P>
std::optional<TerrorSummonData> TerrorCaster<P>::PickSummon(const std::vector<SummonData>& list,
                                                            float factor) {
    currentSummonData.clear();
    const float scale = factor * StageTime() + 1.0f;
    for (const SummonData& data : list) {
        const int count = static_cast<int>(std::floor(scale * data.c));
        if (count > 0) currentSummonData.push_back({data.id, static_cast<float>(count), data.w});
    }
    if (currentSummonData.empty()) return std::nullopt;
    return WeightUtility::SelectValue(currentSummonData, summonRandom);
}

template <class P> platform::Vector2 TerrorCaster<P>::NextDropPoint() {
    if (targetPoints.empty()) {
        this->AddStandPoints(targetPoints);
        this->ExceptBuildingPoints(targetPoints);
    }
    if (targetPoints.empty()) {
        const GameEntity* self = this->entity.Get();
        return self != nullptr ? self->position : platform::Vector2{};
    }
    const size_t index = static_cast<size_t>(GameManager::Random(0, static_cast<int>(targetPoints.size())));
    const OrvAsset::Point cell = targetPoints[index];
    targetPoints.erase(targetPoints.begin() + static_cast<std::ptrdiff_t>(index));
    return {static_cast<float>(cell.x), static_cast<float>(cell.y)};
}

template <class P>
GamePlayerCastListeners::EndAction TerrorCaster<P>::SummonOnEnd(std::string id, float shieldChance) {
    return [this, id = std::move(id), shieldChance](GameBullet& bullet) {
        GameManager* manager = this->gameManager.Get();
        const MasterMonster master = MasterData::GetMonster(id);
        if (manager == nullptr || master.ByteBuffer() == nullptr) return;
        const platform::Vector3 at = bullet.GetTransform().Position();
        manager->CreateUnit(master, RollShield(shieldChance), false, {at.x, at.y, 0.0f}, true);
    };
}

struct LordOfTerrorParams {
    std::vector<TerrorSummonData> summonList;
    float summonFactor, summonShield, tentacleCount, tentacleFactor;
    static constexpr auto JsonFields() {
        using P = LordOfTerrorParams;
        return std::make_tuple(platform::JsonField("summonList", &P::summonList),
                               platform::JsonField("summonFactor", &P::summonFactor),
                               platform::JsonField("summonShield", &P::summonShield),
                               platform::JsonField("tentacleCount", &P::tentacleCount),
                               platform::JsonField("tentacleFactor", &P::tentacleFactor));
    }
};

// The lord of terror's attacks, both growing with the stage time: a summon of one kind of monster picked by
// weight, and a throw of tentacle eggs.
class Caster_LordOfTerror : public TerrorCaster<LordOfTerrorParams> {
public:
    Caster_LordOfTerror();

    void Summon();
    void Tentacle();

protected:
    const char* ClassName() const override { return "Caster_LordOfTerror"; }
};
