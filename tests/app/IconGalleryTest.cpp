// The development icon gallery from the bundled content: every icon kind in one recycling list that
// the wheel scrolls and the sort button re-sorts, driven by synthetic input.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GalleryPageTest.h"
#include "gallery/IconGalleryPage.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace {

class IconGalleryTest : public GalleryPageTest<IconGalleryPage, GalleryContent::Page::Icons> {
protected:
    float ContentY() const { return page()->List()->Scroll()->Content()->AnchoredPosition().y; }
};

TEST_F(IconGalleryTest, EveryIconKindOfTheBundledDataIsListedInFewRecycledRows) {
    for (int kind = 0; kind < IconGalleryRow::kKinds; ++kind) EXPECT_GT(page()->CountOf(kind), 0) << kind;
    EXPECT_GT(page()->RowCount(), 20);
    EXPECT_LE(page()->List()->Cells().size(), 5u);  // 600 of rows 184 high: four visible, plus one
}

TEST_F(IconGalleryTest, TheWheelScrollsTheListAndTheSortButtonReSortsIt) {
    const platform::Vector2 list = Centre("List");
    for (int i = 0; i < 3; ++i) {
        Frame([&] {
            platform::Input::SetMousePosition(list);
            platform::Input::AddScroll({0, -1});
        });
    }
    EXPECT_FLOAT_EQ(ContentY(), 180.0f);  // three steps of 60
    EXPECT_EQ(page()->List()->FirstVisibleIndex(), 0);
    // Buildings by Level_Down first: ascending unlock level; the press makes it Level_Up, the highest first.
    const std::string before = page()->ElementAt(0, 0);
    const platform::Vector2 sort = Centre("Sort");
    Frame([&] {
        platform::Input::SetMousePosition(sort);
        platform::Input::SetMouseButton(0, true);
    });
    Frame([] { platform::Input::SetMouseButton(0, false); });
    EXPECT_EQ(UserData::Data()->BuildingSorting(), EntitySortingType::Level_Up);
    const std::string after = page()->ElementAt(0, 0);
    EXPECT_NE(before, after);
    const int last = page()->CountOf(0) - 1;
    EXPECT_GE(MasterData::GetBuilding(after).UnlockLevel(), MasterData::GetBuilding(page()->ElementAt(0, last)).UnlockLevel());
    EXPECT_EQ(page()->Heard().back().rfind("sorted", 0), 0u);
}

}  // namespace
