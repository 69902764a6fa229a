#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/magics/GameMagic.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/Point.h"
#include "foundation/PointGrid.h"
#include "platform/math/Random.h"

class IGameTimeGauge;
namespace platform {
class Transform;
}

// A magic that walks: hit points, defence and a move speed; it picks a random reachable tile of its
// ground region and walks there, choosing again on arrival or when a random interval has passed.
class MoveMagic : public GameMagic {
public:
    // Authored.
    TeamType team = TeamType::None;
    Parameter hp;
    Parameter def;
    Parameter move;
    OrvAsset::MinMaxFloat moveChangeTime;

    // Run-time.
    float nextMoveChangeTime = 0.0f;
    platform::Vector2 targetPosition;

    bool IsAIEntity() const override { return true; }
    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return true; }
    bool IsPermanent() const override { return true; }

    void Activate() override;
    void Process(float deltaTime) override;
    // A new destination of the walker's region and a path to it.
    void Retargeting();

private:
    // Each cell of the ground's bounding box and the ring around it: visited, its ground asked, and the
    // answer; the ring reads as visited, since a cell off the ground is never part of the result.
    enum SearchMark : std::uint8_t { SearchVisited = 1, SearchAsked = 2, SearchStandable = 4 };
    // The flood's marks and lists, reused by every retarget of every walker (one runs at a time): none
    // allocates once grown, and a frame of many retargets keeps one set of them in the cache.
    struct Search {
        OrvAsset::PointGrid<std::uint8_t> searchSet;
        std::vector<OrvAsset::Point> searchList;
        std::vector<OrvAsset::Point> searchResultList;
    };
    static Search& SharedSearch();
};

// A walking summoner: on a signal or when its auto-summon timer runs out it creates one weighted entry.
class MoveSummonMagic : public MoveMagic {
public:
    struct SummonData {
        std::string unitId;
        std::string magicId;
        std::string bulletId;
        Parameter bulletRange;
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
                platform::JsonField("count", &S::count), platform::JsonField("isShieldOn", &S::isShieldOn),
                platform::JsonField("snap", &S::snap), platform::JsonField("weight", &S::weight));
        }
    };

    // Authored.
    platform::Ref<platform::Transform> firePosition;
    platform::Ref<platform::Transform> creationPosition;
    Parameter autoSummonTime;
    bool showAutoSummonTimeGauge = false;
    bool autoSummonRepeat = false;
    std::vector<SummonData> summonDatas;
    bool createImmediately = false;

    // Run-time.
    float autoSummon = 0.0f;

    const std::vector<SummonData>& SummonDatas() const { return summonDatas; }
    void SummonDatas(std::vector<SummonData> datas) { summonDatas = std::move(datas); }
    IGameTimeGauge* AutoTimeGauge() const { return autoTimeGauge.Get(); }

    void Activate() override;
    void Process(float deltaTime) override;
    void OnSignal() override;
    // The entry's monsters, then its magics.
    void Create(const SummonData& data);

protected:
    void OnInvalidate() override;

private:
    // Made anew at every activation from the entity id, so one id gives one sequence of picks.
    std::optional<platform::SeededRandom> random;
    platform::Ref<IGameTimeGauge> autoTimeGauge;
    GamePlayerCastListeners launches;
};
