/*
 * Checks how ranking deck records are packed into 32-bit integers and read back. Most cases state
 * the exact words as shifted fields as well as the record expected on return, because packing can
 * lose data: unknown ids become empty, levels are clamped and surplus entries are dropped. The
 * codes in the words come from the master data rows of the base fixture, so the expected numbers
 * depend on those rows.
 */
#include "masterdata/RankingDeckRecords.h"
#include "RankingFixture.h"

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

using Words = std::pair<std::uint32_t, std::uint32_t>;
using Stats = std::optional<std::vector<RankingRenovationInfo>>;

// Works on unsigned words, because a code such as 65535u << 16 sets the top bit and would be
// negative as a signed value. The bits stay the same.
Words Pack(const RankingBuildingData& data) {
    const auto [first, second] = data.SerializeForSteam();
    return {static_cast<std::uint32_t>(first), static_cast<std::uint32_t>(second)};
}

RankingBuildingData Unpack(Words words) {
    return RankingBuildingData::DeserializeFromSteam(static_cast<std::int32_t>(words.first),
                                                     static_cast<std::int32_t>(words.second));
}

class DeckPackingTest : public RankingMasterTest {};

} // namespace

TEST_F(DeckPackingTest, BuildingsPackIntoTheTaggedLayoutAndBack) {
    const RankingRenovationInfo hp{MasterRenovationType::Hp, 50};
    const RankingRenovationInfo att{MasterRenovationType::Att, 7};
    const RankingRenovationInfo def{MasterRenovationType::Def, 3};
    const RankingRenovationInfo range{MasterRenovationType::Range, 20};
    // No row exists for Hp with value 51. A stat is found by type and value together, so sharing
    // its type with the row for 50 is not enough.
    const RankingRenovationInfo unknown{MasterRenovationType::Hp, 51};
    struct Case {
        const char* name;
        RankingBuildingData data;
        Words words;
        RankingBuildingData back;
    };
    // The first word holds the tag 1 in the lowest bits, module 1 from bit 4, the enhance level
    // from bit 12 and the building code from bit 16. The second holds module 2 from bit 24 and
    // three stats of seven bits from bits 17, 10 and 3. So bd_gun at level 3 with md_a as module 2
    // gives 0x13001 and 2 << 24. An unknown stat leaves its slot at zero and hp stays in the
    // second slot; reading skips the gap.
    const std::vector<Case> cases = {
        {"only module 2", {"bd_gun", 3, "", "md_a", std::nullopt}, {1u | 3u << 12 | 1u << 16, 2u << 24},
         {"bd_gun", 3, "", "md_a", Stats(std::vector<RankingRenovationInfo>{})}},
        {"three stats kept in order, a fourth left out", {"bd_max", 15, "md_max", "md_a", Stats({def, hp, att, range})},
         {1u | 255u << 4 | 15u << 12 | 65535u << 16, 2u << 24 | 127u << 17 | 1u << 10 | 2u << 3},
         {"bd_max", 15, "md_max", "md_a", Stats({def, hp, att})}},
        {"a stat without a row packs as none", {"bd_wall", 0, "", "", Stats({unknown, hp})}, {1u | 2u << 16, 1u << 10},
         {"bd_wall", 0, "", "", Stats({hp})}},
        {"an empty record", {}, {1u, 0u}, {"", 0, "", "", Stats(std::vector<RankingRenovationInfo>{})}},
        {"an id without a row", {"bd_nobody", 2, "md_nobody", "", std::nullopt}, {1u | 2u << 12, 0u},
         {"", 2, "", "", Stats(std::vector<RankingRenovationInfo>{})}},
        {"a shared code unpacks to the first row", {"bd_twin", 0, "", "", std::nullopt}, {1u | 1u << 16, 0u},
         {"bd_gun", 0, "", "", Stats(std::vector<RankingRenovationInfo>{})}},
        // Out of range: never spills into a neighbouring field.
        {"a building code beyond 16 bits", {"bd_huge", 1, "md_a", "", std::nullopt}, {1u | 2u << 4 | 1u << 12, 0u},
         {"", 1, "md_a", "", Stats(std::vector<RankingRenovationInfo>{})}},
        {"a module code beyond 8 bits", {"bd_gun", 0, "md_wide", "md_wide", std::nullopt}, {1u | 1u << 16, 0u},
         {"bd_gun", 0, "", "", Stats(std::vector<RankingRenovationInfo>{})}},
        {"an enhance level above 15", {"bd_gun", 16, "", "", std::nullopt}, {1u | 15u << 12 | 1u << 16, 0u},
         {"bd_gun", 15, "", "", Stats(std::vector<RankingRenovationInfo>{})}},
        {"a negative enhance level", {"bd_gun", -3, "", "", std::nullopt}, {1u | 1u << 16, 0u},
         {"bd_gun", 0, "", "", Stats(std::vector<RankingRenovationInfo>{})}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Words words = Pack(c.data);
        EXPECT_EQ(words.first, c.words.first);
        EXPECT_EQ(words.second, c.words.second);
        // Compared with a record of its own and not with the input: a missing renovation list, for
        // example, comes back as an empty one.
        EXPECT_EQ(Unpack(words), c.back);
    }
}

TEST_F(DeckPackingTest, WordsOfAnotherTagReadTheOlderLayout) {
    EXPECT_EQ(Unpack({0u, 0u}), RankingBuildingData{}) << "every field empty, no renovation list";
    // Tag 2 selects the older layout, in which both modules sit in the second word, from bits 20
    // and 8. Its lowest byte is filled here to show that it is not read, and the renovation list
    // comes back as absent instead of empty.
    const RankingBuildingData legacy = Unpack({2u | 7u << 12 | 2u << 16, 255u << 20 | 2u << 8 | 0xFFu});
    EXPECT_EQ(legacy, (RankingBuildingData{"bd_wall", 7, "md_max", "md_a", std::nullopt}));
}

TEST_F(DeckPackingTest, SkillsAndItemsPackTheirCodeInTheHighHalf) {
    struct SkillCase {
        const char* name;
        RankingSkillData data;
        std::uint32_t word;
        RankingSkillData back;
    };
    // The code starts at bit 16 and the level at bit 12, so sk_fire with code 3 at level 2 is
    // 0x32000. The two are independent: an unknown skill loses its id but keeps its level.
    const std::vector<SkillCase> skills = {
        {"a skill", {"sk_fire", 2}, 3u << 16 | 2u << 12, {"sk_fire", 2}},
        {"the widest code", {"sk_max", 0}, 65535u << 16, {"sk_max", 0}},
        {"no row keeps its enhance level", {"sk_nobody", 7}, 7u << 12, {"", 7}},
        {"an enhance level above 15", {"sk_fire", 99}, 3u << 16 | 15u << 12, {"sk_fire", 15}},
    };
    for (const SkillCase& c : skills) {
        SCOPED_TRACE(c.name);
        const auto word = static_cast<std::uint32_t>(c.data.SerializeForSteam());
        EXPECT_EQ(word, c.word);
        EXPECT_EQ(RankingSkillData::DeserializeFromSteam(static_cast<std::int32_t>(word)), c.back);
    }
    EXPECT_EQ(static_cast<std::uint32_t>(RankingItemData{"it_max"}.SerializeForSteam()), 65535u << 16);
    EXPECT_EQ(RankingItemData::DeserializeFromSteam(static_cast<std::int32_t>(65535u << 16)), "it_max");
    EXPECT_EQ(RankingItemData{"it_nobody"}.SerializeForSteam(), 0);
    EXPECT_EQ(RankingItemData::DeserializeFromSteam(9 << 16), "") << "a code without a row";
}

TEST_F(DeckPackingTest, TechsOfOneCategoryAreABitSetOverTheirCodes) {
    // Deliberately out of order and mixed with a tech of the other category, one without a row and
    // one whose code is too high. Reading back gives them in the order of their codes.
    const std::vector<RankingTechData> techs = {{"tc_a64"}, {"tc_d1"}, {"tc_a1"}, {"tc_a33"}, {"tc_nobody"},
                                                {"tc_a32"}, {"tc_a65"}};
    const auto [first, second] = RankingTechData::SerializeForSteam(MasterTechCategoryType::Attack, techs);
    // Code n sets bit n - 1 of the first word up to 32, and bit n - 33 of the second up to 64. So
    // 1 and 32 land at the two ends of the first word, 33 and 64 at those of the second.
    EXPECT_EQ(static_cast<std::uint32_t>(first), 1u << 31 | 1u);
    EXPECT_EQ(static_cast<std::uint32_t>(second), 1u << 31 | 1u) << "code 65 is left out";
    EXPECT_EQ(RankingTechData::DeserializeFromSteam(MasterTechCategoryType::Attack, first, second),
              (std::vector<RankingTechData>{{"tc_a1"}, {"tc_a32"}, {"tc_a33"}, {"tc_a64"}}));

    const auto defence = RankingTechData::SerializeForSteam(MasterTechCategoryType::Defence, techs);
    // Bit 31 stands for code 32: the position follows the code in the row, not the number in the
    // id tc_d1.
    EXPECT_EQ(static_cast<std::uint32_t>(defence.first), 1u << 31);
    EXPECT_EQ(defence.second, 0);
    EXPECT_EQ(RankingTechData::DeserializeFromSteam(MasterTechCategoryType::Defence, -1, -1),
              (std::vector<RankingTechData>{{"tc_d1"}}))
        << "set bits without a row are skipped";
}

TEST_F(DeckPackingTest, ChallengeModesTakeOneByteEachFromTheTop) {
    using Modes = std::vector<RankingChallengeModeData>;
    struct Case {
        const char* name;
        std::optional<Modes> modes;
        std::uint32_t word;
        Modes back;
    };
    const RankingChallengeModeData speed{MasterChallengeType::Speed};
    const RankingChallengeModeData giant{MasterChallengeType::Giant};
    const RankingChallengeModeData delay{MasterChallengeType::Delay};
    // The first mode goes into the top byte and the next ones below it, so there is room for four.
    // A type of 256 does not fit a byte and leaves its slot at zero; giant stays in the third
    // byte, and reading skips the empty one.
    const std::vector<Case> cases = {
        {"speed and giant", Modes{speed, giant}, 4u << 24 | 8u << 16, Modes{speed, giant}},
        {"none given", std::nullopt, 0u, Modes{}},
        {"an empty list", Modes{}, 0u, Modes{}},
        {"a fifth mode is left out", Modes{speed, giant, delay, speed, giant}, 4u << 24 | 8u << 16 | 15u << 8 | 4u,
         Modes{speed, giant, delay, speed}},
        {"a type beyond a byte packs as none",
         Modes{speed, RankingChallengeModeData{static_cast<MasterChallengeType>(256)}, giant}, 4u << 24 | 8u << 8,
         Modes{speed, giant}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A missing list is passed as a null pointer and packs to 0, the same as an empty list, so
        // the two cannot be told apart after reading.
        const auto word = static_cast<std::uint32_t>(
            RankingChallengeModeData::SerializeForSteam(c.modes ? &*c.modes : nullptr));
        EXPECT_EQ(word, c.word);
        EXPECT_EQ(RankingChallengeModeData::DeserializeFromSteam(static_cast<std::int32_t>(word)), c.back);
    }
}

TEST_F(DeckPackingTest, CodesFollowANewMasterLoad) {
    // This lookup comes before the reload on purpose: if codes were remembered from it, code 3
    // would still give sk_fire after the new rows are loaded.
    EXPECT_EQ(RankingSkillData::DeserializeFromSteam(3 << 16).id, "sk_fire");
    MasterData::ResetForTests();
    MasterFixture::Load(R"({ Skill: [{ Id: "sk_ice", Key: 3 }] })");
    EXPECT_EQ(RankingSkillData::DeserializeFromSteam(3 << 16).id, "sk_ice");
}
