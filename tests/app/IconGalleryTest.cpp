// The development icon gallery from the bundled content: every icon kind in one recycling list that
// the wheel scrolls and the sort button re-sorts, driven by synthetic input.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "gallery/GalleryContent.h"
#include "gallery/IconGalleryPage.h"
#include "masterdata/MasterData.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/ScrollRect.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/GlobalConfig.h"
#include "shell/GlobalResource.h"
#include "shell/Main.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

class IconGalleryTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() {
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        data = std::make_unique<TempFolder>();
    }
    static void TearDownTestSuite() {
        data.reset();
        MasterData::ResetForTests();
    }
    void SetUp() override {
        EngineTest::SetUp();
        platform::Storage::SetPersistentDataPath(data->Path());
        platform::Storage::SetApplicationDataPath(GAME_CONTENT_DIR);
        UserConfig::ResetForTests();
        Localization::ResetForTests();
        platform::Screen::SetResolution(1280, 720);
        Main::ResetForTests();
        LoadingScreen::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
        platform::Templates::Clear();
        UserData::SetData(nullptr);
        content.Start();
        for (int frame = 0; frame < 10 && page() == nullptr; ++frame) content.Step(1.0f / 60.0f);
        ASSERT_NE(page(), nullptr);
        for (int frame = 0; frame < 60; ++frame) content.Step(1.0f / 60.0f);
    }
    void TearDown() override {
        platform::Input::Reset();
        platform::Templates::Clear();
        EngineTest::TearDown();
        UserData::SetData(nullptr);
        Main::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
        UserConfig::ResetForTests();
        platform::Storage::ResetForTests();
    }

    static IconGalleryPage* page() {
        GlobalUIManager* ui = GlobalUIManager::Existing();
        return ui != nullptr ? ui->GetOpenedPage<IconGalleryPage>() : nullptr;
    }
    platform::Vector2 Centre(const char* path) const {
        platform::Transform* found = page()->GetTransform().Find(path);
        EXPECT_NE(found, nullptr) << path;
        if (found == nullptr) return {};
        const auto corners = platform::RectTransform::Of(found->GetGameObject()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Frame(const std::function<void()>& input = {}) {
        platform::Input::BeginFrame();
        if (input) input();
        content.Step(1.0f / 60.0f);
    }
    float ContentY() const { return page()->List()->Scroll()->Content()->AnchoredPosition().y; }

    GalleryContent content{GalleryContent::Page::Icons};
    static inline std::unique_ptr<TempFolder> data;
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
