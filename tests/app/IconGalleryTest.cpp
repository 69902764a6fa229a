// The development icon gallery from the bundled content: every icon kind in one recycling list that
// the wheel scrolls and the sort button re-sorts, and a building's information opened from it, driven by
// synthetic input.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "GalleryPageTest.h"
#include "gallery/IconGalleryPage.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "platform/input/Input.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "popups/InformationPopup.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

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

// A press on a building icon opens its information; a drag across the level pages and the wheel over them
// step through the three levels, as the page dots show.
TEST_F(IconGalleryTest, TheBuildingInformationSwipesItsLevelPagesByDragAndWheel) {
    auto* row = dynamic_cast<IconGalleryRow*>(page()->List()->Cells().front().Get());
    ASSERT_NE(row, nullptr);
    IconEntityBase* icon = row->icons[0][0].Get();
    ASSERT_NE(icon, nullptr);
    Click(Centre(icon->GetTransform()));
    InformationPopup* popup = nullptr;
    for (int frame = 0; frame < 60; ++frame) {
        Frame();
        popup = GlobalUIManager::Instance()->GetOpenedPopup<InformationPopup>();
    }
    ASSERT_NE(popup, nullptr);
    InformationBuildingPanel* panel = popup->buildingPanel.Get();
    ASSERT_NE(panel, nullptr);
    ASSERT_EQ(panel->Upgrade(), 1);
    SwipePanel* swipe = panel->swipePanel.Get();
    ASSERT_NE(swipe, nullptr);
    const auto settle = [&] {
        for (int frame = 0; frame < 60; ++frame) Frame();
    };
    const auto dotsOn = [&] {
        std::string on;
        for (const auto& dot : panel->dots) on += dot && dot->IsOn() ? '1' : '0';
        return on;
    };

    // A leftwards flick of 240 pixels over eight frames, released while still moving.
    const platform::Vector2 start = Centre(swipe->GetTransform());
    platform::Vector2 at = start;
    Frame([&] {
        platform::Input::SetMousePosition(at);
        platform::Input::SetMouseButton(0, true);
    });
    for (int step = 0; step < 8; ++step) {
        at.x -= 30.0f;
        Frame([&] {
            platform::Input::SetMousePosition(at);
            if (step == 7) platform::Input::SetMouseButton(0, false);
        });
    }
    settle();
    EXPECT_EQ(swipe->Index(), 1);
    EXPECT_EQ(panel->Upgrade(), 2);
    EXPECT_EQ(dotsOn(), "010");

    const auto wheel = [&](float y) {
        Frame([&] {
            platform::Input::SetMousePosition(start);
            platform::Input::AddScroll({0, y});
        });
        settle();
    };
    wheel(-1);  // down: the next level
    EXPECT_EQ(panel->Upgrade(), 3);
    EXPECT_EQ(dotsOn(), "001");
    wheel(-1);  // past the last page it stays
    EXPECT_EQ(panel->Upgrade(), 3);
    wheel(1);
    wheel(1);
    EXPECT_EQ(panel->Upgrade(), 1);
    EXPECT_EQ(dotsOn(), "100");
}

}  // namespace
