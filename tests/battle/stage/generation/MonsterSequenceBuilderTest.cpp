/*
 * Checks the monster waves that GameStageGenerator::BuildMonsterSequence makes from a stage
 * parameter, a random generator and the Monster table. Apart from the demand curve check, each
 * test loads a small table first, then takes a parameter from WaveParam and reads the resulting
 * clips, usually through Build. Tables use planet "p1" to match WaveParam. Where draws can change
 * the outcome, a test runs a fixed list of seeds and checks what must hold for each. The fixture
 * resets the master data before a test and puts the bundled data back after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string>
#include <vector>

#include "battle/stage/generation/GameStageGenerator.h"
#include "battle/stage/generation/GenerationRandom.h"
#include "battle/stage/generation/MonsterSequenceBuilder.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"

namespace {

GameStageGenerationParam WaveParam(int stageTime, int seed = 7) {
    GameStageGenerationParam param;
    param.planetId = "p1";
    param.seed = seed;
    param.stageTime = stageTime;
    param.difficulty = 60;
    param.difficultyStartFactor = 1.0f;
    param.difficultyTimeFactor = 1.1f;
    return param;
}

// The generator is created anew from param.seed on each call, so two calls with equal parameters
// and master data start from the same random state.
std::vector<GameMonsterGenerationClip> Build(const GameStageGenerationParam& param) {
    GenerationRandom rand(param.seed);
    return GameStageGenerator::BuildMonsterSequence(param, &rand)->Clips();
}

class MonsterSequenceBuilderTest : public ::testing::Test {
protected:
    void SetUp() override { MasterData::ResetForTests(); }
    // Other suites of this binary read the bundled master data.
    void TearDown() override { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
};

} // namespace

TEST_F(MonsterSequenceBuilderTest, NoTimeOrNoSlotGivesNoWaves) {
    MasterFixture::Load(R"({ Monster: [{ Id: "mo_a", PlanetId: "p1", Generation: true, Power: 1.0, Type: Small }] })");
    struct Case {
        int stageTime;
        float duration;
        bool draws;
    };
    // A stage of zero or negative length reports duration 0 and takes no draw. The 30 s stage
    // keeps its length and does draw, but has no room for a wave: the 35 s stage tested further
    // down has just one, at second 30, five seconds before its end.
    for (const Case& c : {Case{0, 0.0f, false}, Case{-5, 0.0f, false}, Case{30, 30.0f, true}}) {
        GenerationRandom rand(1);
        std::vector<GenerationRandom::Draw> trace;
        rand.SetTrace(&trace);
        auto sequence = GameStageGenerator::BuildMonsterSequence(WaveParam(c.stageTime), &rand);
        EXPECT_FLOAT_EQ(sequence->Duration(), c.duration) << c.stageTime;
        EXPECT_TRUE(sequence->Clips().empty()) << c.stageTime;
        EXPECT_TRUE(sequence->GenerationList().empty()) << c.stageTime;
        EXPECT_EQ(!trace.empty(), c.draws) << c.stageTime;
    }
}

TEST_F(MonsterSequenceBuilderTest, TheEndBoostStartsAtFortyOneSeconds) {
    const MonsterSequenceBuilder::ModeConstants mode;
    // Power 0 makes every raw entry 1, so the shape shows the boost alone.
    const std::vector<float> at40 = MonsterSequenceBuilder::DemandCurve(mode, 40, 10.0f, 0.0f, 0.0f);
    const std::vector<float> at41 = MonsterSequenceBuilder::DemandCurve(mode, 41, 10.0f, 0.0f, 0.0f);
    ASSERT_EQ(at40.size(), 40u);
    // The ten seconds from 25 to 34 share the amount of 10, so each gets exactly 1. At 40 s no
    // boost is added.
    for (int s = 0; s < 40; ++s) EXPECT_FLOAT_EQ(at40[s], s >= 25 && s <= 34 ? 1.0f : 0.0f) << s;
    // D - 20 = 21 gets only the flat part of the boost, k = 1; D - 5 = 36 is boosted with k = 16.
    const float scale = 10.0f / 11.0f;
    // The divisor 11 counts the raw ones of seconds 25 to 35, before the boost. The expected
    // values fit raw * (1 + 0.06 * k) + 0.1, then scaled: second 25 has k = 5 and gets 1.4 * 10 /
    // 11, about 1.27, while seconds 21 and 36 have raw 0 and keep only the 0.1.
    EXPECT_FLOAT_EQ(at41[20], 0.0f);
    EXPECT_FLOAT_EQ(at41[21], 0.1f * scale);
    EXPECT_FLOAT_EQ(at41[25], (1.0f + 0.1f + 5 * 0.06f) * scale);
    EXPECT_FLOAT_EQ(at41[36], 0.1f * scale);
    EXPECT_FLOAT_EQ(at41[37], 0.0f);
}

TEST_F(MonsterSequenceBuilderTest, MonstersWithoutPowerAreLeftOutAndAPlanetWithoutMonstersHasNoWaves) {
    MasterFixture::Load(R"({ Monster: [
        { Id: "mo_zero", PlanetId: "p1", Generation: true, Power: 0.0, Type: Small },
        { Id: "mo_neg", PlanetId: "p1", Generation: true, Power: -1.0, Type: Small },
        { Id: "mo_a", PlanetId: "p1", Generation: true, Power: 1.0, Type: Small },
        { Id: "mo_off", PlanetId: "p1", Generation: false, Power: 1.0, Type: Small },
        { Id: "mo_other", PlanetId: "p2", Generation: true, Power: 1.0, Type: Small }] })");
    const auto clips = Build(WaveParam(300));
    ASSERT_FALSE(clips.empty());
    // Only mo_a has positive power, the right planet and Generation switched on; each other row
    // fails exactly one of these.
    for (const auto& clip : clips) EXPECT_EQ(clip.id, "mo_a");

    GameStageGenerationParam nowhere = WaveParam(300);
    nowhere.planetId = "p9";
    GenerationRandom rand(3);
    // An unknown planet still yields a sequence with the full stage length, only without clips.
    auto sequence = GameStageGenerator::BuildMonsterSequence(nowhere, &rand);
    EXPECT_TRUE(sequence->Clips().empty());
    EXPECT_FLOAT_EQ(sequence->Duration(), 300.0f);
}

TEST_F(MonsterSequenceBuilderTest, AHalvedRangeRepeatsItsSecondOnceAndTheLastWaveSitsAtTheEnd) {
    MasterFixture::Load(R"({ Monster: [{ Id: "mo_a", PlanetId: "p1", Generation: true, Power: 1.0, Type: Small }] })");
    GameStageGenerationParam param = WaveParam(120);
    // The high difficulty is what pushes the first range past the halving limit.
    param.difficulty = 3000;
    const auto clips = Build(param);
    ASSERT_GE(clips.size(), 2u);
    // The first range is far above 20: halved, so second 30 gets a further wave, which does not halve.
    EXPECT_EQ(clips[0].time, 30);
    EXPECT_EQ(clips[1].time, 30);
    EXPECT_TRUE(clips.size() < 3 || clips[2].time > 30);
    int latest = 0;
    for (const auto& clip : clips) {
        // The maximum over all clips is taken, so this check does not depend on their order.
        latest = std::max(latest, clip.time);
        EXPECT_GE(clip.count, 1);
        // The duration follows the count up to a cap of 5: three monsters take 3, twelve take 5.
        EXPECT_EQ(clip.duration, std::min(clip.count, 5));
    }
    // The last slot lies five seconds before the end: 120 - 5 = 115.
    EXPECT_EQ(latest, 115);
}

TEST_F(MonsterSequenceBuilderTest, StrongholdWavesShareTheGoldAndPayAtLeastOne) {
    MasterFixture::Load(R"({
        Monster: [{ Id: "mo_a", PlanetId: "p1", Generation: true, Power: 1.0, Type: Small },
                  { Id: "mo_tiny", PlanetId: "p1", Generation: true, Power: 0.001, Type: Small },
                  { Id: "mo_big", PlanetId: "p1", Generation: true, Power: 4.0, Type: Large }],
        StrongholdDefenseModeSetting: { MonsterTime: 10, PhaseDifficulty: 0.2 },
        StrongholdDefense: [{ Level: 1, TotalGold: 0 }, { Level: 2, TotalGold: 900 }]
    })");
    GameStageGenerationParam param = WaveParam(120);
    param.gameMode = MasterGameModeType::StrongholdDefense;
    // Picked by position: index 0 is expected to be the level without gold, index 1 the one with
    // 900.
    param.additionalData = (*MasterData::FindAllStrongholdDefense())[0];
    // With no gold to share, each wave's part is 0 and is raised to the minimum of 1.
    for (const auto& clip : Build(param)) EXPECT_EQ(clip.value, 1) << clip.ToString();

    param.additionalData = (*MasterData::FindAllStrongholdDefense())[1];
    const auto clips = Build(param);
    ASSERT_FALSE(clips.empty());
    std::map<std::string, float> power{{"mo_a", 1.0f}, {"mo_tiny", 0.001f}, {"mo_big", 4.0f}};
    float sum = 0.0f;
    // Power is added once per clip, whatever its monster count.
    for (const auto& clip : clips) sum += power[clip.id];
    for (const auto& clip : clips) {
        EXPECT_GE(clip.time, 10);
        // Shares are rounded up. With one clip of each monster the sum is 5.001, so mo_a gets 180,
        // mo_big 720 and mo_tiny, at 0.18, gets 1; the total of 901 may thus pass the 900 to be
        // shared.
        EXPECT_EQ(clip.value, std::max(static_cast<int>(std::ceil(900.0f / sum * power[clip.id])), 1));
        if (clip.id == "mo_big") {
            EXPECT_EQ(clip.duration, 5);
        }
    }
}

TEST_F(MonsterSequenceBuilderTest, TheSameSeedGivesTheSameWavesEvenWithLongRosters) {
    // Eleven small monsters: the roster size is drawn and the roster shuffled by the derived generator.
    std::string monsters = "{ Monster: [";
    // Powers cycle through 1, 2 and 3. Each entry ends in a comma so that the large monsters can
    // be appended directly.
    for (int i = 0; i < 11; ++i)
        monsters += "{ Id: \"mo_" + std::to_string(i) + "\", PlanetId: \"p1\", Generation: true, Power: " +
                    std::to_string(1 + i % 3) + ".0, Type: Small },";
    monsters += R"({ Id: "mo_l1", PlanetId: "p1", Generation: true, Power: 5.0, Type: Large },
                   { Id: "mo_l2", PlanetId: "p1", Generation: true, Power: 6.0, Type: Large },
                   { Id: "mo_l3", PlanetId: "p1", Generation: true, Power: 7.0, Type: Large },
                   { Id: "mo_sp", PlanetId: "p1", Generation: true, Power: 2.0, Type: Small, Delay: 10000 }] })";
    MasterFixture::Load(monsters);
    for (int seed : {1, 2, 3, 99}) {
        const auto first = Build(WaveParam(300, seed));
        // Two empty results would also compare equal, so the first must hold waves.
        EXPECT_FALSE(first.empty());
        EXPECT_EQ(first, Build(WaveParam(300, seed))) << seed;
    }
}

TEST_F(MonsterSequenceBuilderTest, ANewWaveOfTheLastWavesMonsterSharesTheCombinedCount) {
    MasterFixture::Load(R"({ Monster: [{ Id: "mo_a", PlanetId: "p1", Generation: true, Power: 1.0, Type: Small }] })");
    // Flat demand over 40 s with a budget of 11: second 30 can only take 7, the last slot (35) brings the
    // total to 11, and the two waves of the one monster split it 5 and 6.
    GameStageGenerationParam param = WaveParam(40);
    param.difficulty = 33;
    // Zero for both factors takes the start and time terms out, which leaves the demand flat.
    param.difficultyStartFactor = 0.0f;
    param.difficultyTimeFactor = 0.0f;
    int unshielded = 0;
    for (int seed = 1; seed <= 20; ++seed) {
        param.seed = seed;
        const auto clips = Build(param);
        ASSERT_EQ(clips.size(), 2u) << seed;
        // A shielded monster weighs more than a plain one, so the counts below hold only when
        // neither wave has a shield.
        if (clips[0].isShield || clips[1].isShield) continue;
        ++unshielded;
        EXPECT_EQ(clips[0].time, 30);
        // The last slot adds 4 to the 7 already placed; 11 does not halve evenly, and the later
        // wave gets the odd monster.
        EXPECT_EQ(clips[0].count, 5) << seed;
        EXPECT_EQ(clips[1].time, 35);
        EXPECT_EQ(clips[1].count, 6) << seed;
    }
    // Fails if each seed was skipped, since the loop would then have checked no counts.
    EXPECT_GT(unshielded, 0);
}

TEST_F(MonsterSequenceBuilderTest, AShieldedMonsterCountsOneAndThreeQuarterTimesItsPower) {
    MasterFixture::Load(R"({ Monster: [{ Id: "mo_a", PlanetId: "p1", Generation: true, Power: 1.0, Type: Small }] })");
    // One slot, the last (30 of 35 s), whose two bounds meet at 10.70: ten monsters, or six shielded ones
    // (six count 10.5, seven would pass it).
    GameStageGenerationParam param = WaveParam(35);
    param.difficulty = 36;
    int shielded = 0, plain = 0;
    for (int seed = 1; seed <= 80; ++seed) {
        param.seed = seed;
        const auto clips = Build(param);
        ASSERT_EQ(clips.size(), 1u) << seed;
        EXPECT_EQ(clips[0].time, 30);
        // Six shielded monsters weigh 6 * 1.75 = 10.5 and seven would weigh 12.25, while ten plain
        // ones weigh 10 and eleven would pass 10.70 as well.
        EXPECT_EQ(clips[0].count, clips[0].isShield ? 6 : 10) << seed;
        (clips[0].isShield ? shielded : plain) += 1;
    }
    // Both kinds have to turn up among the 80 seeds, or one of the two expected counts would go
    // untested.
    EXPECT_GT(shielded, 0);
    EXPECT_GT(plain, 0);
}
