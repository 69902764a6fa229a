/*
 * Turns a stage's difficulty and length into a list of timed monster clips. Build creates a
 * builder for a single run; Run then picks the roster, lays out the cumulative demand, fills wave
 * slots against it and finishes the clips. The order is fixed, because each step reads members the
 * one before has filled, and the clips are moved out at the end. Nearly all choices draw from
 * rand_, so adding, dropping or reordering a draw changes everything after it; some roster
 * shuffles use a separate generator.
 */
#include "battle/stage/generation/MonsterSequenceBuilder.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <set>
#include <string>
#include <utility>

#include "battle/stage/generation/GenerationRandom.h"
#include "foundation/ClockSeededRandom.h"
#include "foundation/CollectionExtension.h"
#include "foundation/GlobalLogger.h"
#include "foundation/MinMaxInt.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"

namespace {

// BalanceEnd and FinishWaves look at the seconds 5, 10, 15 and 20 before the end, which assumes
// this spacing.
constexpr int kSlotStep = 5;
constexpr int kAttempts = 100;
constexpr int kLargeClipDuration = 5;
constexpr int kLargeRosterSize = 2;
constexpr int kSpecialDelay = 9999;
constexpr double kSpecialChance = 0.75;
// Compared with shieldDraw_, which is drawn once per run: it decides whether the run has shields
// at all. kShieldChance then applies to each monster tried.
constexpr double kShieldWaveChance = 0.25;
constexpr double kShieldChance = 0.65;

// The sizes the small roster is cut to, by how many small monsters the planet has.
OrvAsset::MinMaxInt RosterSize(int smallCount, bool stronghold) {
    if (stronghold) {
        if (smallCount <= 8) return {3, 3};
        if (smallCount <= 10) return {3, 4};
        return {4, 5};
    }
    if (smallCount <= 8) return {5, 5};
    if (smallCount <= 10) return {5, 6};
    return {5, 7};
}

} // namespace

// Modes other than stronghold defence keep the defaults declared in ModeConstants.
MonsterSequenceBuilder::ModeConstants MonsterSequenceBuilder::ConstantsFor(const GameStageGenerationParam& param) {
    ModeConstants mode;
    if (param.gameMode != MasterGameModeType::StrongholdDefense) return mode;
    mode.stronghold = true;
    // With phases counted from 0, every third one: 2, 5, 8.
    mode.bossPhase = param.phase % 3 == 2;
    mode.firstWaveTime = MasterData::StrongholdDefenseModeSetting().MonsterTime();
    mode.lowSlope = mode.bossPhase ? 0.2f : 0.04f;
    mode.highMargin = mode.bossPhase ? 0.25f : 0.04f;
    mode.lowFactor = mode.bossPhase ? 1.01f : 1.02f;
    mode.highFactor = mode.bossPhase ? 1.02f : 1.03f;
    mode.growthCap = mode.bossPhase ? 1.2f : 1.25f;
    // Keeps the pool to small monsters for any stage shorter than this; boss phases choose the
    // large pool before the time is looked at.
    mode.mixedPoolTime = 9999;
    mode.varietyWindow = 15;
    mode.varietyLimit = 3;
    mode.endBoostSpan = 10;
    mode.largePowerFactor = 0.75f;
    return mode;
}

int MonsterSequenceBuilder::EffectiveDifficulty(const GameStageGenerationParam& param) {
    int difficulty = param.difficulty;
    if (param.gameMode == MasterGameModeType::StrongholdDefense) {
        const float phaseDifficulty = MasterData::StrongholdDefenseModeSetting().PhaseDifficulty();
        // A phase factor of 0.25 at difficulty 10 in phase 1 adds 2.5, rounded to the even 2,
        // which gives 12. Phase 0 adds nothing.
        difficulty += platform::RoundHalfToEven(phaseDifficulty * static_cast<float>(difficulty) *
                                                static_cast<float>(param.phase));
    }
    return difficulty;
}

// Computed in uint32_t because unsigned overflow wraps, while the same product in signed integers
// would be undefined.
int32_t MonsterSequenceBuilder::RosterShuffleSeed(const GameStageGenerationParam& param) {
    // A fixed odd multiplier spreads neighbouring seeds; the phase keeps phases apart.
    const uint32_t mixed = static_cast<uint32_t>(param.seed) * 0x9E3779B1u + static_cast<uint32_t>(param.phase);
    return static_cast<int32_t>(mixed ^ 0x5A17C0DEu);
}

std::unique_ptr<GameMonsterSequence> MonsterSequenceBuilder::Build(const GameStageGenerationParam& param,
                                                                   GenerationRandom* rand) {
    if (rand != nullptr) return MonsterSequenceBuilder(param, *rand).Run();
    // The clock seed makes such a run unrepeatable. The builder keeps only a reference, so this
    // generator has to live until Run returns.
    GenerationRandom own(OrvAsset::ClockSeededRandom().Next());
    return MonsterSequenceBuilder(param, own).Run();
}

MonsterSequenceBuilder::MonsterSequenceBuilder(const GameStageGenerationParam& param, GenerationRandom& rand)
    : param_(param), rand_(rand), mode_(ConstantsFor(param)), duration_(param.stageTime) {}

std::unique_ptr<GameMonsterSequence> MonsterSequenceBuilder::Run() {
    const int difficulty = EffectiveDifficulty(param_);
    if (duration_ < 1) return std::make_unique<GameMonsterSequence>(0.0f);
    auto sequence = std::make_unique<GameMonsterSequence>(static_cast<float>(duration_));
    // Without a roster the sequence keeps its length but has no clips.
    if (!PickRoster()) return sequence;
    shieldDraw_ = rand_.NextDouble();
    // Difficulty acts as power per minute, and half of it is spent: 120 over 60 s gives a budget
    // of 60.
    const float budget = static_cast<float>(difficulty) / 60.0f * static_cast<float>(duration_) * 0.5f;
    BuildDemandCurve(budget);
    BuildWaves();
    FinishWaves();
    sequence->Clips() = std::move(clips_);
    return sequence;
}

bool MonsterSequenceBuilder::PickRoster() {
    const std::string& planetId = param_.planetId;
    auto monsters = MasterData::FindAllMonster(
        [&](const MasterMonster& monster) { return monster.Generation() && monster.PlanetId() == planetId; });
    std::optional<RosterMonster> special;
    for (const MasterMonster& monster : monsters.value_or(std::vector<MasterMonster>{})) {
        RosterMonster entry{monster.Id().value_or(""), monster.Power(), monster.Type() == MasterUnitType::Large};
        // Every count divides by the power: a monster without any cannot be measured out.
        if (!(entry.power > 0.0f)) {
            GlobalLogger::LogWarning(LogCategory::Game, "[GameStageGenerator] Monster " + entry.id +
                                                            " has no power and is left out of the waves.");
            continue;
        }
        // Keeps every usable monster, including those the cuts below drop, so that Monster can
        // look up any id a clip may carry.
        roster_.push_back(entry);
        if (entry.large) {
            large_.push_back(entry);
        } else if (!special && monster.Delay() > kSpecialDelay) {
            special = entry;
        } else {
            small_.push_back(entry);
        }
    }
    if (roster_.empty()) {
        GlobalLogger::LogError(LogCategory::Game, "[GameStageGenerator] Planet " + planetId +
                                                      " has no monster for generated waves.");
        return false;
    }

    // The longer rosters are shuffled by a generator of their own, so that the run's draws stay as they are.
    platform::SeededRandom rosterShuffle(RosterShuffleSeed(param_));
    const OrvAsset::MinMaxInt size = RosterSize(static_cast<int>(small_.size()), mode_.stronghold);
    // Equal bounds, used for up to eight small monsters, shuffle with the run's generator. Wider
    // bounds take only the size from it and leave the shuffle to rosterShuffle.
    if (size.min == size.max) {
        OrvAsset::CollectionExtension::LimitAndShuffle(small_, size.min, rand_);
    } else {
        OrvAsset::CollectionExtension::LimitAndShuffle(small_, size.Random(rand_), rosterShuffle);
    }
    // Added after the cut, so it takes no one's place and the small roster may be one over its
    // size. The chance is drawn only when a special monster exists.
    if (special && rand_.NextDouble() < kSpecialChance) small_.push_back(*special);
    OrvAsset::CollectionExtension::LimitAndShuffle(large_, kLargeRosterSize, rosterShuffle);
    all_ = small_;
    all_.insert(all_.end(), large_.begin(), large_.end());
    return true;
}

std::vector<float> MonsterSequenceBuilder::DemandCurve(const ModeConstants& mode, int duration, float budget,
                                                       float startFactor, float timeFactor) {
    const int d = duration;
    std::vector<float> demand(static_cast<size_t>(std::max(d, 0)), 0.0f);
    float total = 0.0f;
    // Starts one slot before the first wave, so that wave already has demand to meet. With a first
    // wave at 30 and d = 60, seconds 25 to 54 get a value and the others stay zero.
    for (int s = std::max(mode.firstWaveTime - 5, 0); s <= d - 6; ++s) {
        demand[s] = budget * startFactor + static_cast<float>(std::pow(static_cast<float>(s), timeFactor));
        total += demand[s];
    }
    if (d >= 41) {
        int k = 1;
        // The boost ramps up by 6 % of the entry per second, plus 1 % of the budget. With a span
        // of 20, second d - 6 is the fifteenth and gains 90 %; second d - 5 had no demand yet and
        // gets the budget part alone.
        for (int s = d - mode.endBoostSpan; s <= d - 5; ++s, ++k) {
            if (s >= 0) demand[s] = demand[s] + budget * 0.01f + static_cast<float>(k) * 0.06f * demand[s];
        }
    }
    // The scale comes from the total before the boost.
    const float scale = total > 0.0f ? budget / total : 0.0f;
    for (float& entry : demand) entry *= scale;
    return demand;
}

// cumulative_[t] is the power that should have been placed by the end of second t; demandSum_ is
// the total, boost included. Both start from zero, so this runs once per builder.
void MonsterSequenceBuilder::BuildDemandCurve(float budget) {
    const std::vector<float> demand =
        DemandCurve(mode_, duration_, budget, param_.difficultyStartFactor, param_.difficultyTimeFactor);
    cumulative_.assign(demand.size(), 0.0f);
    float running = 0.0f;
    for (size_t s = 0; s < demand.size(); ++s) {
        demandSum_ += demand[s];
        running += demand[s];
        cumulative_[s] = running;
    }
}

bool MonsterSequenceBuilder::PausesAt(int t) {
    const int d = duration_;
    // The first slot and the last 30 seconds never pause.
    if (!(mode_.firstWaveTime < t && t < d - 30)) return false;
    // Four waves in a row force a pause without a draw. The streak ends there, as BuildWaves
    // resets it.
    if (streak_ > 3) return true;
    // Recent skips make a further pause less likely: one skip rules it out 35 % of the time, two
    // 70 %, three always.
    if (rand_.NextDouble() <= static_cast<double>(skips_) * 0.35) return false;
    // The chance shrinks as the stage goes on: with d = 180 it is 10 % at t = 60 and zero from t =
    // 150.
    return rand_.NextDouble() < (1.0 - (static_cast<double>(t) + 30.0) / static_cast<double>(d)) * 0.2;
}

void MonsterSequenceBuilder::BuildWaves() {
    for (int t = mode_.firstWaveTime; t < duration_; t += kSlotStep) {
        // FillSlot takes t by reference. When it steps t back, the loop's increment returns to the
        // same second, and PausesAt is asked again.
        const bool filled = !PausesAt(t) && FillSlot(t);
        if (!filled) {
            streak_ = 0;
            ++skips_;
        }
    }
}

bool MonsterSequenceBuilder::FillSlot(int& t) {
    const int d = duration_;
    float target = cumulative_[t];
    // Enough power is out already. The slot counts as skipped and draws nothing.
    if (placed_ >= target) return false;
    // Limits how far one slot may catch up once 50 power is placed: with a cap of 1.2 and 100
    // placed, a target of 150 becomes 120.
    if (!clips_.empty() && placed_ >= 50.0f) target = std::min(target, mode_.growthCap * placed_);

    const std::vector<RosterMonster>* pool = &all_;
    if (mode_.bossPhase) {
        pool = &large_;
    } else if (t < mode_.mixedPoolTime) {
        pool = &small_;
    }
    if (pool->empty()) pool = &all_;

    // The power placed so far should land between lo and hi. With the default constants, a demand
    // sum of 1000, d = 150, t = 60 and a target of 400, lo is 5 + 404 = 409 and hi is 25 + 408 =
    // 433. At d - 5 both are equal, which leaves no room for chance.
    const float lo = mode_.lowSlope * demandSum_ * static_cast<float>(t + 30) / static_cast<float>(d + 30) +
                     mode_.lowFactor * target;
    const float hi = t == d - 5 ? lo : mode_.highMargin * demandSum_ + mode_.highFactor * target;

    bool halvedNow = false;
    // Each attempt draws a monster and a count afresh; only the variety check below sends it round
    // again.
    for (int attempt = 0; attempt < kAttempts; ++attempt) {
        const RosterMonster* monster = &(*pool)[rand_.Next(static_cast<int>(pool->size()))];
        // After a halved wave the next one must bring a different monster. The redraw ends only if
        // the pool holds another id.
        if (halved_ && pool->size() >= 2 && !clips_.empty()) {
            while (monster->id == clips_.back().id) monster = &(*pool)[rand_.Next(static_cast<int>(pool->size()))];
        }
        bool shielded = false;
        if (shieldDraw_ < kShieldWaveChance) shielded = rand_.NextDouble() < kShieldChance;
        float power = monster->power;
        if (shielded) power *= ShieldMonsterPowerRatio;
        // A factor below 1 makes large monsters count for less, so more of them fit between the
        // bounds.
        if (monster->large) power *= mode_.largePowerFactor;

        // Continuing the numbers above with 380 placed and a power of 10: 2.9 and 5.3 round up to
        // a range of 3 to 6.
        OrvAsset::MinMaxInt range(platform::CeilToInt((lo - placed_) / power),
                                  platform::CeilToInt((hi - placed_) / power));
        halvedNow = false;
        // A big wave is split over two turns at the same second: 18 to 24 becomes 12 to 12.
        // halved_ keeps the very next draw from being halved again.
        if (!halved_ && range.max >= 20) {
            range.max = range.max / 2;
            range.min = std::min(range.min, range.max);
            halvedNow = true;
        }
        int n = range.Random(rand_);
        // Rounding up can overshoot hi: 6 monsters would reach 440, so the excess of 7 takes one
        // off and 430 remains.
        if (placed_ + power * static_cast<float>(n) > hi)
            n -= platform::CeilToInt((placed_ + power * static_cast<float>(n) - hi) / power);

        // Counts the different monsters within the window, the candidate included. Too many means
        // another attempt, which may hit one already in use.
        std::set<std::string> recent{monster->id};
        for (const GameMonsterGenerationClip& clip : clips_)
            if (clip.time >= t - mode_.varietyWindow) recent.insert(clip.id);
        halved_ = halvedNow;
        if (static_cast<int>(recent.size()) > mode_.varietyLimit) continue;

        // Saved first, because the clip belongs to this second even when t is stepped back for the
        // loop.
        const int slotTime = t;
        // A halved range repeats this second with a further wave.
        if (halvedNow) t -= kSlotStep;
        if (n < 1) return false;
        if (!clips_.empty() && clips_.back().id == monster->id) {
            GameMonsterGenerationClip& last = clips_.back();
            // Two waves of the same monster in succession share their counts evenly: 7 and 4
            // become 5 and 6.
            const int combined = last.count + n;
            last.count = combined / 2;
            n = combined - combined / 2;
        }
        GameMonsterGenerationClip clip;
        clip.time = slotTime;
        clip.id = monster->id;
        clip.count = n;
        clip.isShield = shielded;
        clips_.push_back(clip);
        placed_ += power * static_cast<float>(n);
        skips_ = 0;
        if (t < d - 15) ++streak_;
        return true;
    }
    if (halvedNow) t -= kSlotStep;
    return false;
}

void MonsterSequenceBuilder::FinishWaves() {
    // The stage should close with a wave, so an earlier last clip is moved to d - 5. This comes
    // before BalanceEnd, which finds clips by their time.
    if (!clips_.empty() && clips_.back().time < duration_ - 5) clips_.back().time = duration_ - 5;
    BalanceEnd();
    // Balancing can empty a clip. Erasing waits until here because BalanceEnd works with indices
    // into clips_, and precedes ShareGold so that empty waves take no gold.
    std::erase_if(clips_, [](const GameMonsterGenerationClip& clip) { return clip.count < 1; });
    for (GameMonsterGenerationClip& clip : clips_)
        clip.duration = Monster(clip.id).large ? kLargeClipDuration : std::min(clip.count, 5);
    ShareGold();
}

void MonsterSequenceBuilder::BalanceEnd() {
    const int d = duration_;
    // Clips are matched by exact second, and slots fall on these seconds only when the stage time
    // less the first wave time is a multiple of 5.
    const std::vector<int> at20 = ClipsAt(d - 20);
    const std::vector<int> at15 = ClipsAt(d - 15);
    const std::vector<int> at10 = ClipsAt(d - 10);
    const std::vector<int> at5 = ClipsAt(d - 5);
    const float p20 = PowerOf(at20);
    const float p15 = PowerOf(at15);
    const float p10 = PowerOf(at10);
    const float p5 = PowerOf(at5);

    if (!at20.empty() || !at15.empty()) {
        if ((!at10.empty() || !at5.empty()) && p20 + p15 > p10 + p5) {
            // With powers of 30, 20, 25 and 0 at 20, 15, 10 and 5 s before the end, the excess is
            // 25. A donor of power 20 with one monster gives it up, leaving 5; the donor of power
            // 30 then gives one. The 50 moved add two monsters to a receiver of power 25.
            float excess = p20 + p15 - p10 - p5;
            float moved = 0.0f;
            for (const std::vector<int>* donors : {&at15, &at20}) {
                if (donors->empty()) continue;
                GameMonsterGenerationClip& donor = clips_[PickClip(*donors)];
                const float power = ClipPower(donor);
                const int k = std::min(platform::CeilToInt(excess / power), donor.count);
                donor.count -= k;
                moved += power * static_cast<float>(k);
                excess -= power * static_cast<float>(k);
            }
            GameMonsterGenerationClip& receiver = clips_[PickClip(at10.empty() ? at5 : at10)];
            receiver.count += platform::CeilToInt(moved / ClipPower(receiver));
        }
        if (!at20.empty() && !at15.empty() && p20 > p15) Transfer(at20, at15, p20 - p15);
    }
    if (!at10.empty() && !at5.empty() && p10 > p5) Transfer(at10, at5, p10 - p5);
}

// Both lists must have entries, since PickClip draws from them. For a difference of 30, a donor of
// power 40 gives one monster and a receiver of power 10 gains four; rounding up may add a little
// power.
void MonsterSequenceBuilder::Transfer(const std::vector<int>& donors, const std::vector<int>& receivers,
                                      float difference) {
    GameMonsterGenerationClip& donor = clips_[PickClip(donors)];
    const float donorPower = ClipPower(donor);
    const int k = std::min(platform::CeilToInt(difference / donorPower), donor.count);
    donor.count -= k;
    GameMonsterGenerationClip& receiver = clips_[PickClip(receivers)];
    receiver.count += platform::CeilToInt(donorPower * static_cast<float>(k) / ClipPower(receiver));
}

void MonsterSequenceBuilder::ShareGold() {
    if (!mode_.stronghold || !param_.additionalData) return;
    float sumPower = 0.0f;
    // Shares follow the power of each wave's monster, whatever its count or shield. 100 gold over
    // powers 10 and 30 pays 25 and 75. Rounding up can exceed the total: three equal waves get 34
    // each.
    for (const GameMonsterGenerationClip& clip : clips_) sumPower += Monster(clip.id).power;
    const float totalGold = static_cast<float>(param_.additionalData->TotalGold());
    for (GameMonsterGenerationClip& clip : clips_) {
        // Without any power to share by, every wave still pays something.
        const int share = sumPower > 0.0f ? platform::CeilToInt(totalGold / sumPower * Monster(clip.id).power) : 1;
        clip.value = std::max(share, 1);
    }
}

// The id must come from roster_; the search result is used without a check for a miss.
const MonsterSequenceBuilder::RosterMonster& MonsterSequenceBuilder::Monster(const std::string& id) const {
    return *std::find_if(roster_.begin(), roster_.end(), [&](const RosterMonster& m) { return m.id == id; });
}

float MonsterSequenceBuilder::ClipPower(const GameMonsterGenerationClip& clip) const {
    const float power = Monster(clip.id).power;
    return clip.isShield ? power * ShieldMonsterPowerRatio : power;
}

// Returns indices into clips_, valid only while no clip is added or erased.
std::vector<int> MonsterSequenceBuilder::ClipsAt(int time) const {
    std::vector<int> found;
    for (size_t i = 0; i < clips_.size(); ++i)
        if (clips_[i].time == time) found.push_back(static_cast<int>(i));
    return found;
}

float MonsterSequenceBuilder::PowerOf(const std::vector<int>& clipIndices) const {
    float sum = 0.0f;
    for (int index : clipIndices) sum += ClipPower(clips_[index]);
    return sum;
}

// The list must not be empty.
int MonsterSequenceBuilder::PickClip(const std::vector<int>& clipIndices) {
    return clipIndices[rand_.Next(static_cast<int>(clipIndices.size()))];
}
