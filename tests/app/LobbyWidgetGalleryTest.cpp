// The development lobby widgets page from the bundled content, driven by synthetic input: the minimap of
// a bundled boss stage on each difficulty and in the endless mode against its golden pictures, and the
// difficulty switch, the challenge picker and the enhancement ladder answering clicks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "GalleryPageTest.h"
#include "battle/manager/BattleServices.h"
#include "battle/stage/GameStage.h"
#include "gallery/LobbyWidgetGalleryPage.h"
#include "lobby/widgets/ChallengeModePanel.h"
#include "lobby/widgets/StageMinimap.h"

namespace {

// Golden pictures of n01 stage 5.
const char* const kNormal =
    "ddddddddddddddddddddddddddddddddddddddddddddd\n"
    "daaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaad\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccaaaaaaacccaabbaaaaaaacccccccccccd\n"
    "dcccccccccccjaaaaaacccaabbaaaaaaacccccccccccd\n"
    "dcccccccccccaahfalaaaaalaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaafaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaaaaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccjaaaalaalaalaaaaakaaacccccccccccd\n"
    "dcccccccccccaaahaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaafaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaafaaaalaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccjaaaaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaaahaaccaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaaaaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "ddddddddddddddddddddddddddddddddddddddddddddd\n"
    "ddddddddddddddddddddddddddddddddddddddddddddd\n";
// Differs from kNormal only where that picture has an l: in rows eleven, fourteen and seventeen
// those cells become a, so "aahfal" reads "aahfaa". The k in row fourteen stays. A hidden landing
// thus leaves plain ground on the map, not a gap.
const char* const kHard =
    "ddddddddddddddddddddddddddddddddddddddddddddd\n"
    "daaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaad\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccaaaaaaacccaabbaaaaaaacccccccccccd\n"
    "dcccccccccccjaaaaaacccaabbaaaaaaacccccccccccd\n"
    "dcccccccccccaahfaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaafaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaaaaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccjaaaaaaaaaaaaaaaakaaacccccccccccd\n"
    "dcccccccccccaaahaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaafaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaafaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccjaaaaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaaahaaccaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaaaaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "ddddddddddddddddddddddddddddddddddddddddddddd\n"
    "ddddddddddddddddddddddddddddddddddddddddddddd\n";
// Keeps every l of kNormal and loses only the k in row fourteen, where "aaaaakaaa" becomes
// "aaaaaaaaa". Together with kHard it pins down that the two kinds of cell are hidden by separate
// conditions: difficulty for one, game mode for the other.
const char* const kEndless =
    "ddddddddddddddddddddddddddddddddddddddddddddd\n"
    "daaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaad\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccaaaaaaacccaabbaaaaaaacccccccccccd\n"
    "dcccccccccccjaaaaaacccaabbaaaaaaacccccccccccd\n"
    "dcccccccccccaahfalaaaaalaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaafaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaaaaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccjaaaalaalaalaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaahaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaafaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaafaaaalaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccjaaaaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaaahaaccaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccaaaaaaaaaaaaaaaaaaaaacccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "dcccccccccccccccccccccccccccccccccccccccccccd\n"
    "ddddddddddddddddddddddddddddddddddddddddddddd\n"
    "ddddddddddddddddddddddddddddddddddddddddddddd\n";

// The fixture turns what the page and the map hold into plain text, so that the tests can compare
// strings. Last gives the newest message the page heard, which shows how it answered a click, and
// Picture draws a map's cells for comparison with the golden strings. The tests reach widgets by
// their path under the page.
class LobbyWidgetGalleryTest : public GalleryPageTest<LobbyWidgetGalleryPage, GalleryContent::Page::LobbyWidgets> {
protected:
    // An empty string stands for a page that has heard nothing, since back() on an empty list is
    // undefined. The text is returned by value, so a test can keep it across further clicks.
    std::string Last() const { return page()->Heard().empty() ? std::string() : page()->Heard().back(); }

    // The map as rows of characters from the top: '.' for no cell, else the type's letter (a Ground,
    // b Pit, ... n MissionTarget).
    static std::string Picture(const StageMinimap& map) {
        // A map with no cells gives an empty picture. The return has to come before the bounds,
        // which start from the first entry.
        const auto& entries = map.Tiles().Entries();
        if (entries.empty()) return {};
        // Starting from a real cell instead of zero keeps the box tight wherever the cells lie,
        // negative coordinates included. The picture therefore shows shape and types but not
        // position: a map shifted as a whole gives the same text.
        int minX = entries[0].first.x, maxX = minX, minY = entries[0].first.y, maxY = minY;
        for (const auto& [cell, type] : entries) {
            minX = std::min(minX, cell.x);
            maxX = std::max(maxX, cell.x);
            minY = std::min(minY, cell.y);
            maxY = std::max(maxY, cell.y);
        }
        std::string picture;
        // The highest y is written first because y grows upwards while text runs down. Both ends
        // are inclusive, so y from 0 to 26 would give the 27 rows of a golden picture.
        for (int y = maxY; y >= minY; --y) {
            for (int x = minX; x <= maxX; ++x) {
                // The letter follows the numeric value of the type: 1 gives a, 2 gives b, 12 gives
                // l. Inserting or reordering types shifts the letters, and the golden pictures
                // must then change with them. None is tested first, as it has no letter.
                const StageMinimap::TileType type = map.Tiles().Get({x, y});
                picture += type == StageMinimap::TileType::None ? '.' : static_cast<char>('a' + static_cast<int>(type) - 1);
            }
            // The last row ends with a newline too, as the golden strings do.
            picture += '\n';
        }
        return picture;
    }
};

// Starting from Normal, the first click must give Hard and the second Easy, so the switch wraps
// round after the hardest. A result of 0 from rfind with position 0 means that the message starts
// with the given text; whatever follows the difficulty is left open.
TEST_F(LobbyWidgetGalleryTest, AClickSwitchesTheMinimapsDifficulty) {
    auto* map = Widget<StageMinimap>("MinimapFrame/Minimap");
    ASSERT_NE(map, nullptr);
    ASSERT_NE(page()->ShownStage(), nullptr);
    EXPECT_EQ(Last().rfind("minimap on Normal", 0), std::string::npos) << "ready after the map";
    Click("MinimapFrame/Switch");
    EXPECT_EQ(Last().rfind("minimap on Hard", 0), 0u) << Last();
    Click("MinimapFrame/Switch");
    EXPECT_EQ(Last().rfind("minimap on Easy", 0), 0u) << Last();
    EXPECT_FALSE(map->Tiles().Entries().empty());
}

// n01 stage 5 holds a boss and landings: Hard hides the landings, the endless mode the boss.
TEST_F(LobbyWidgetGalleryTest, TheMinimapOfABundledBossStageMatchesItsGoldenPictures) {
    auto* map = Widget<StageMinimap>("MinimapFrame/Minimap");
    ASSERT_NE(map, nullptr);
    // The test makes its own copy of the stage, so the pictures do not depend on which stage the
    // page happens to show.
    platform::GameObject* made =
        platform::Templates::Instantiate(BattleServices::StagePrefabPath("n01", 5, false), &page()->GetTransform());
    ASSERT_NE(made, nullptr);
    // The copy serves only as data for the map, which must be able to read a stage whose object is
    // inactive.
    made->SetActive(false);
    auto* stage = made->GetComponent<GameStage>();
    ASSERT_NE(stage, nullptr);
    // One map is set three times in a row, so each call must replace the cells of the one before.
    // The order matters: Endless follows Hard and expects the landings back, which a leftover from
    // Hard would spoil.
    map->Set(stage, MasterDifficultyType::Normal, MasterGameModeType::Standard);
    EXPECT_EQ(Picture(*map), kNormal) << Picture(*map);
    map->Set(stage, MasterDifficultyType::Hard, MasterGameModeType::Standard);
    EXPECT_EQ(Picture(*map), kHard) << Picture(*map);
    // The difficulty returns to Normal here, so the mode is the only difference from the first
    // picture.
    map->Set(stage, MasterDifficultyType::Normal, MasterGameModeType::Endless);
    EXPECT_EQ(Picture(*map), kEndless) << Picture(*map);
}

// The picker is checked through its list of chosen modes as well as the page's message, the ladder
// through the message alone.
TEST_F(LobbyWidgetGalleryTest, TheChallengePickerAndTheLadderAnswerTheMouse) {
    auto* picker = Widget<ChallengeModePanel>("Challenge");
    ASSERT_NE(picker, nullptr);
    // Fatal on purpose, because the clicks below index the first icon.
    ASSERT_FALSE(picker->Icons().empty());
    Click(Centre(picker->Icons()[0]->GetTransform()));
    EXPECT_EQ(picker->OrganizedList().size(), 1u);
    EXPECT_EQ(Last(), "challenge modes chosen: 1");
    // The icon and its centre are looked up afresh, so the second click lands correctly even if
    // the first one moved or rebuilt the icons.
    Click(Centre(picker->Icons()[0]->GetTransform()));
    EXPECT_TRUE(picker->OrganizedList().empty()) << "a second click takes the choice back";

    // Clicking a row further up the ladder than the next level must be answered with a refusal.
    Click("Enhance/Rows/Row4");
    EXPECT_EQ(Last(), "that level is not the next one");
}

}  // namespace
