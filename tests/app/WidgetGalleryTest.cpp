// The development widget gallery from the bundled content, driven by synthetic input as a player would.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "gallery/GalleryContent.h"
#include "gallery/WidgetGalleryPage.h"
#include "masterdata/MasterData.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "playerdata/UserConfig.h"
#include "shell/GlobalConfig.h"
#include "shell/GlobalResource.h"
#include "shell/Main.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"
#include "shell/widgets/BarGauges.h"
#include "shell/widgets/HelpBubble.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToastPanel.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace {

class WidgetGalleryTest : public testsupport::EngineTest {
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
        content.Start();
        for (int frame = 0; frame < 10 && page() == nullptr; ++frame) content.Step(1.0f / 60.0f);
        ASSERT_NE(page(), nullptr);
        // Until the page's opening transition has ended and it takes input.
        for (int frame = 0; frame < 60; ++frame) content.Step(1.0f / 60.0f);
    }
    void TearDown() override {
        platform::Input::Reset();
        platform::Templates::Clear();
        EngineTest::TearDown();
        Main::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
        UserConfig::ResetForTests();
        platform::Storage::ResetForTests();
    }

    static WidgetGalleryPage* page() {
        GlobalUIManager* ui = GlobalUIManager::Existing();
        return ui != nullptr ? ui->GetOpenedPage<WidgetGalleryPage>() : nullptr;
    }
    template <class T> T* Widget(const char* path) const {
        platform::Transform* found = page()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
    }
    platform::Vector2 Centre(const char* path) const {
        auto* rect = Widget<platform::RectTransform>(path);
        EXPECT_NE(rect, nullptr) << path;
        if (rect == nullptr) return {};
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void Frame(const std::function<void()>& input = {}, float dt = 1.0f / 60.0f) {
        platform::Input::BeginFrame();
        if (input) input();
        content.Step(dt);
    }
    void Click(const char* path) {
        const platform::Vector2 at = Centre(path);
        Frame([&] {
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(0, true);
        });
        Frame([] { platform::Input::SetMouseButton(0, false); });
    }
    std::string Last() const { return page()->Heard().empty() ? std::string() : page()->Heard().back(); }

    GalleryContent content;
    static inline std::unique_ptr<TempFolder> data;
};

TEST_F(WidgetGalleryTest, TheGalleryShowsEachDisplayWidgetSet) {
    EXPECT_FLOAT_EQ(Widget<SimpleGauge>("Widgets/SimpleGauge/Bar")->Value(), 0.6f);
    EXPECT_FLOAT_EQ(Widget<platform::RectTransform>("Widgets/SimpleGauge/Bar")->GetRect().width, 180.0f);
    EXPECT_FLOAT_EQ(Widget<SizeGauge>("Widgets/SizeGauge/Bar")->GetRectTransform()->GetRect().width, 120.0f);
    EXPECT_EQ(Widget<ProgressComponent>("Widgets/Progress")->text->GetText(), "7/10");
    EXPECT_NE(Widget<platform::RectTransform>("Widgets/BubbleTarget")->GetGameObject().GetComponentInChildren<HelpBubble>(),
              nullptr);
}

TEST_F(WidgetGalleryTest, ClicksReachTheButtonsAndTheToggle) {
    Click("Widgets/Button");
    EXPECT_EQ(Last(), "button clicked");
    Click("Widgets/Toggle");
    EXPECT_EQ(Last(), "toggle on");
    Click("Widgets/Toggle");
    EXPECT_EQ(Last(), "toggle off");
    Click("Widgets/ToastButton");
    EXPECT_EQ(Last(), "toast shown");
    EXPECT_EQ(GlobalUIManager::Existing()->GetGameObject().GetComponentsInChildren<ToastPanel>().size(), 1u);
}

// A flick to the left brings the next page in; the panel says where it came to rest.
TEST_F(WidgetGalleryTest, ASwipeDragBringsTheNextPage) {
    const platform::Vector2 at = Centre("Widgets/Swipe");
    Frame([&] {
        platform::Input::SetMousePosition(at);
        platform::Input::SetMouseButton(0, true);
    });
    for (int step = 1; step <= 10; ++step) {
        Frame([&] {
            platform::Input::SetMousePosition({at.x - 24.0f * step, at.y});
            platform::Input::SetMouseButton(0, true);
        });
    }
    // Let go while still moving: a flick.
    Frame([&] {
        platform::Input::SetMousePosition({at.x - 264.0f, at.y});
        platform::Input::SetMouseButton(0, false);
    });
    for (int frame = 0; frame < 90; ++frame) Frame();
    auto* panel = Widget<SwipePanel>("Widgets/Swipe");
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->Index(), 1);
    EXPECT_EQ(Last(), "page 2");
}

}  // namespace
