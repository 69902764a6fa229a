// A development gallery page from the bundled content, opened as the window opens it and driven by
// synthetic input as a player would.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "gallery/GalleryContent.h"
#include "masterdata/MasterData.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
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

// The two arguments have to belong together: content starts kPage, while page() looks for an
// opened PageType, so a mismatch ends SetUp at its null check.
template <class PageType, GalleryContent::Page kPage>
class GalleryPageTest : public testsupport::EngineTest {
protected:
    // Master data and the data folder are made once and shared by the suite's tests, so files one
    // test saves there are still present for the next.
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
        // The shell's state is static and outlives a test, so it is cleared here, before
        // content.Start() builds on it.
        UserConfig::ResetForTests();
        Localization::ResetForTests();
        platform::Screen::SetResolution(1280, 720);
        Main::ResetForTests();
        LoadingScreen::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
        platform::Templates::Clear();
        UserData::SetData(nullptr);
        // As the window loads it before the content starts: the gallery's shortcuts answer their keys.
        ASSERT_TRUE(platform::InputMapping::Load("desktop/input_mapping"));
        content.Start();
        // Stops at the first frame that has the page, after ten at most. The assertion below
        // matters to the helpers, which dereference page() unchecked.
        for (int frame = 0; frame < 10 && page() == nullptr; ++frame) content.Step(1.0f / 60.0f);
        ASSERT_NE(page(), nullptr);
        // Until the page's opening transition has ended and it takes input.
        for (int frame = 0; frame < 60; ++frame) content.Step(1.0f / 60.0f);
    }
    void TearDown() override {
        platform::Input::Reset();
        platform::InputMapping::Clear();
        platform::Templates::Clear();
        EngineTest::TearDown();
        UserData::SetData(nullptr);
        Main::ResetForTests();
        GlobalResource::ResetForTests();
        GlobalConfig::ResetForTests();
        UserConfig::ResetForTests();
        platform::Storage::ResetForTests();
    }

    static PageType* page() {
        GlobalUIManager* ui = GlobalUIManager::Existing();
        return ui != nullptr ? ui->GetOpenedPage<PageType>() : nullptr;
    }
    // Needs an opened page. A path that names nothing gives null, which the caller has to check.
    template <class T> T* Widget(const char* path) const {
        platform::Transform* found = page()->GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject().template GetComponent<T>() : nullptr;
    }
    static platform::Vector2 Centre(platform::Transform& transform) {
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre: (100, 200) and
        // (300, 260) give (200, 230).
        const auto corners = platform::RectTransform::Of(transform.GetGameObject()).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    platform::Vector2 Centre(const char* path) const {
        platform::Transform* found = page()->GetTransform().Find(path);
        // A missing path fails the test but does not stop it; the caller goes on with a default
        // point.
        EXPECT_NE(found, nullptr) << path;
        return found != nullptr ? Centre(*found) : platform::Vector2{};
    }
    // Input is set between BeginFrame and Step, so the step sees it as belonging to this frame.
    void Frame(const std::function<void()>& input = {}, float dt = 1.0f / 60.0f) {
        platform::Input::BeginFrame();
        if (input) input();
        content.Step(dt);
    }
    // A press and release of the mouse button (0 the primary, 1 the secondary) at a point, two frames.
    void Click(platform::Vector2 at, int button = 0) {
        // Press and release take a frame each, so that one step runs with the button held.
        Frame([&] {
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(button, true);
        });
        Frame([&] { platform::Input::SetMouseButton(button, false); });
    }
    void Click(const char* path) { Click(Centre(path)); }

    // gtest builds a new fixture for each test, so the content is fresh each time, unlike the
    // static folder below.
    GalleryContent content{kPage};
    static inline std::unique_ptr<TempFolder> data;
};
