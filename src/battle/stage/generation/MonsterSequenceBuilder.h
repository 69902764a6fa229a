#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "battle/stage/GameMonsterSequence.h"
#include "battle/stage/generation/GameStageGenerationParam.h"
#include "platform/math/Random.h"

class GenerationRandom;

// Spends a power budget over the stage time as waves: a small roster of the planet's monsters, a demand
// curve that rises with time and more steeply towards the end, and every 5 s a wave that keeps the power
// placed so far between two bounds of that curve. The last 20 s are evened out; in stronghold defence
// every wave gets a share of the run's gold.
class MonsterSequenceBuilder {
public:
    static constexpr float ShieldMonsterPowerRatio = 1.75f;

    // The constants of one game mode.
    struct ModeConstants {
        int firstWaveTime = 30;
        float lowSlope = 0.01f;
        float highMargin = 0.025f;
        float lowFactor = 1.01f;
        float highFactor = 1.02f;
        float growthCap = 1.2f;
        int mixedPoolTime = 45;
        int varietyWindow = 25;
        int varietyLimit = 4;
        int endBoostSpan = 20;
        float largePowerFactor = 1.0f;
        bool stronghold = false;
        bool bossPhase = false;
    };

    struct RosterMonster {
        std::string id;
        float power = 0.0f;
        bool large = false;
    };

    static ModeConstants ConstantsFor(const GameStageGenerationParam& param);
    // The difficulty the budget is made from: in stronghold defence raised with every phase.
    static int EffectiveDifficulty(const GameStageGenerationParam& param);
    // The seed of the generator that shuffles the longer rosters; it takes nothing from the run's.
    static int32_t RosterShuffleSeed(const GameStageGenerationParam& param);

    // Demand per second of the stage, scaled so that it sums to the budget (all zero without entries).
    static std::vector<float> DemandCurve(const ModeConstants& mode, int duration, float budget,
                                          float startFactor, float timeFactor);

    // Without a generator a clock-seeded one is used.
    static std::unique_ptr<GameMonsterSequence> Build(const GameStageGenerationParam& param, GenerationRandom* rand);

private:
    MonsterSequenceBuilder(const GameStageGenerationParam& param, GenerationRandom& rand);

    std::unique_ptr<GameMonsterSequence> Run();
    // False, logged, when the planet has no monster to build waves from.
    bool PickRoster();
    void BuildDemandCurve(float budget);
    void BuildWaves();
    // Whether the slot at t gets no wave before its bounds are even looked at.
    bool PausesAt(int t);
    // One wave slot; false when it counts as skipped. May step t back to repeat the second.
    bool FillSlot(int& t);
    void FinishWaves();
    void BalanceEnd();
    void Transfer(const std::vector<int>& donors, const std::vector<int>& receivers, float difference);
    void ShareGold();

    const RosterMonster& Monster(const std::string& id) const;
    // One monster of the clip: its power, 1.75 times when shielded.
    float ClipPower(const GameMonsterGenerationClip& clip) const;
    // The clips standing exactly at a second.
    std::vector<int> ClipsAt(int time) const;
    float PowerOf(const std::vector<int>& clipIndices) const;
    int PickClip(const std::vector<int>& clipIndices);

    const GameStageGenerationParam& param_;
    GenerationRandom& rand_;
    ModeConstants mode_;
    int duration_ = 0;
    std::vector<RosterMonster> roster_;
    std::vector<RosterMonster> small_;
    std::vector<RosterMonster> large_;
    std::vector<RosterMonster> all_;
    double shieldDraw_ = 1.0;
    std::vector<float> cumulative_;
    float demandSum_ = 0.0f;
    std::vector<GameMonsterGenerationClip> clips_;
    float placed_ = 0.0f;
    int streak_ = 0;
    int skips_ = 0;
    bool halved_ = false;
};
