/*
 * Checks the fixed table of tutorial types: the number each type has, names and template paths,
 * and the lookups from stage to type and from planet id to index. The player record stores
 * progress under these numbers, and the table's order decides which of several due tutorials comes
 * first, so a change to either matters beyond the table.
 */
#include <gtest/gtest.h>

#include <set>

#include "shell/tutorial/TutorialType.h"

namespace {

using TutorialTypes::Phase;
using TutorialTypes::Type;

TEST(TutorialTypeTest, ValuesFollowTheRuleButForSixEarlyOnes) {
    // These six must differ from the rule as strictly as the others must match it, so moving one
    // onto its regular number fails too. Verud_Main_4_Game, for example, is 33, where stage 4 and
    // the Game ending 2 would give 42.
    const std::set<Type> exceptions{Type::Verud_Main_4_Game,     Type::Verud_Special_3_Game,
                                    Type::Verud_Special_3_Clear, Type::Rovodo_Main_4_Clear,
                                    Type::Rovodo_Main_5_Game,    Type::Rovodo_Main_5_Clear};
    int starts = 0, games = 0, clears = 0;
    for (const TutorialTypes::Info& info : TutorialTypes::All()) {
        SCOPED_TRACE(std::string(info.name));
        const std::int32_t rule = TutorialTypes::Value(info.planet, info.special, info.stage, info.phase);
        if (exceptions.contains(info.type)) {
            EXPECT_NE(static_cast<std::int32_t>(info.type), rule);
        } else {
            EXPECT_EQ(static_cast<std::int32_t>(info.type), rule);
        }
        starts += info.phase == Phase::Start;
        games += info.phase == Phase::Game;
        clears += info.phase == Phase::Clear;
    }
    // 4 starts, 32 games and 47 clears add up to the 83 rows, so no row has another phase.
    EXPECT_EQ(TutorialTypes::All().size(), 83u);
    EXPECT_EQ(starts, 4);
    EXPECT_EQ(games, 32);
    EXPECT_EQ(clears, 47);
}

TEST(TutorialTypeTest, NamedValuesAndTheirTemplates) {
    struct Case {
        Type type;
        std::int32_t value;
        const char* name;
        const char* path;
    };
    // The first three rows follow the numbering rule and the next six are its exceptions. None has
    // a name but no template, and 12 is not in the table, so both its name and its path are empty.
    const Case cases[] = {
        {Type::Verud_Main_1_Start, 11, "Verud_Main_1_Start", "Sequence/Tutorial/tu_verud_main_1_start"},
        {Type::Rovodo_Main_1_Game, 212, "Rovodo_Main_1_Game", "Sequence/Tutorial/tu_rovodo_main_1_game"},
        {Type::Flox_Special_9_Clear, 1793, "Flox_Special_9_Clear",
         "Sequence/Tutorial/tu_flox_special_9_clear"},
        {Type::Verud_Main_4_Game, 33, "Verud_Main_4_Game", "Sequence/Tutorial/tu_verud_main_4_game"},
        {Type::Verud_Special_3_Game, 152, "Verud_Special_3_Game",
         "Sequence/Tutorial/tu_verud_special_3_game"},
        {Type::Verud_Special_3_Clear, 153, "Verud_Special_3_Clear",
         "Sequence/Tutorial/tu_verud_special_3_clear"},
        {Type::Rovodo_Main_4_Clear, 263, "Rovodo_Main_4_Clear", "Sequence/Tutorial/tu_rovodo_main_4_clear"},
        {Type::Rovodo_Main_5_Game, 272, "Rovodo_Main_5_Game", "Sequence/Tutorial/tu_rovodo_main_5_game"},
        {Type::Rovodo_Main_5_Clear, 273, "Rovodo_Main_5_Clear", "Sequence/Tutorial/tu_rovodo_main_5_clear"},
        {Type::None, 0, "None", ""},
        {static_cast<Type>(12), 12, "", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        EXPECT_EQ(static_cast<std::int32_t>(c.type), c.value);
        EXPECT_EQ(TutorialTypes::Name(c.type), c.name);
        EXPECT_EQ(TutorialTypes::TemplatePath(c.type), c.path);
    }
}

TEST(TutorialTypeTest, StagesFindTheirTutorialAndPlanetIdsTheirIndex) {
    // Planets are counted from 0 and stages from 1. A stage without a tutorial of the asked phase,
    // such as main 2 with Game, gives None; an id outside the known planets, such as "n10" or the
    // empty one, gives -1.
    EXPECT_EQ(TutorialTypes::Of(0, false, 3, Phase::Game), Type::Verud_Main_3_Game);
    EXPECT_EQ(TutorialTypes::Of(0, false, 4, Phase::Game), Type::Verud_Main_4_Game);
    EXPECT_EQ(TutorialTypes::Of(1, true, 2, Phase::Game), Type::Rovodo_Special_2_Game);
    EXPECT_EQ(TutorialTypes::Of(7, true, 1, Phase::Game), Type::Profitis_Special_1_Game);
    EXPECT_EQ(TutorialTypes::Of(0, false, 2, Phase::Game), Type::None);
    EXPECT_EQ(TutorialTypes::PlanetIndex("n01"), 0);
    EXPECT_EQ(TutorialTypes::PlanetIndex("n09"), 8);
    EXPECT_EQ(TutorialTypes::PlanetIndex("n10"), -1);
    EXPECT_EQ(TutorialTypes::PlanetIndex(""), -1);
    EXPECT_EQ(TutorialTypes::PlanetId(1), "n02");
}

// Values are ascending in the table, so triggers that walk it meet the lower value first.
TEST(TutorialTypeTest, TheTableIsInAscendingOrder) {
    const auto all = TutorialTypes::All();
    // Strictly less, so no two types can share a number either.
    for (size_t i = 1; i < all.size(); ++i) EXPECT_LT(all[i - 1].type, all[i].type);
    EXPECT_EQ(all.front().type, Type::Verud_Main_1_Start);
    EXPECT_EQ(all.back().type, Type::Flox_Special_9_Clear);
}

}  // namespace
