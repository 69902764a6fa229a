#include <gtest/gtest.h>

#include <filesystem>

#include "battle/interface/GameInterfaceClasses.h"
#include "lobby/decks/DeckClasses.h"
#include "platform/device/Log.h"
#include "platform/device/Storage.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "popups/BattlePopups.h"
#include "shell/ShellClasses.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/TitlePage.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LoadingScreen.h"
#include "shell/ui/UiLayouts.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

#include <fstream>

#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarClasses.h"
#include "lobby/pages/hangar/HangarTabClasses.h"
#include "shell/tutorial/TutorialClasses.h"
#include "shop/pages/ShopPageClasses.h"

namespace {

class BundledLayoutsTest : public testsupport::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        RegisterPopupClasses();
        GameInterfaceClasses::Register();
        TutorialClasses::Register();
        DeckClasses::Register();
        LobbyPageClasses::Register();
        HangarClasses::Register();
        HangarTabClasses::Register();
        ShopPageClasses::Register();
    }
    void TearDown() override {
        platform::Templates::Clear();
        EngineTest::TearDown();
    }
};

// Every interface layout of the content builds, with no error, and the classes the shell knows by name
// find every reference their layout names.
TEST_F(BundledLayoutsTest, EveryLayoutBuildsAndItsReferencesResolve) {
    const std::filesystem::path folder = std::filesystem::path(platform::Storage::ApplicationDataPath()) / "ui";
    int layouts = 0;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        const std::string relative = std::filesystem::relative(entry.path(), folder).replace_extension().string();
        if (entry.path().extension() != ".json" || relative.starts_with("Global") || relative == "Layers" ||
            relative == "TargetModeResourceAsset") {
            continue;  // the data assets
        }
        SCOPED_TRACE(relative);
        const bool global = relative.find('/') == std::string::npos;
        const std::string path = global ? relative : "UI/" + relative;
        platform::LogCapture log;
        platform::GameObject* made = platform::Templates::Instantiate(path);
        ASSERT_NE(made, nullptr);
        EXPECT_EQ(log.Count(platform::LogLevel::Error), 0);
        ++layouts;
        platform::Object::DestroyImmediate(made);
    }
    EXPECT_GE(layouts, 3);  // Main, the title page, the question

    platform::GameObject* manager = platform::Templates::Instantiate("GlobalUIManager");
    ASSERT_NE(manager, nullptr);
    const LoadingScreen* overlay = manager->GetComponentInChildren<LoadingScreen>(true);
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->blocker && overlay->indicator && overlay->spriteAnimation);

    const auto* title = platform::Templates::Instantiate("UI/Page/TitlePage")->GetComponent<TitlePage>();
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->contents && title->titleImage && title->startPanel && title->startButton && title->loadingPanel &&
                title->loadingBar && title->textLoading && title->loadingBarPanel && title->versionText);
    const auto* question = platform::Templates::Instantiate("UI/Popup/Common2Popup")->GetComponent<Common2Popup>();
    ASSERT_NE(question, nullptr);
    EXPECT_EQ(question->layerType, UILayerType::POPUP);
    EXPECT_TRUE(question->textTitle && question->textMessage && question->buttonConfirm && question->buttonCancel);
}

TEST_F(BundledLayoutsTest, ALayoutThatIsNoLayoutIsNoTemplateWithItsReasonLogged) {
    TempFolder content;
    std::filesystem::create_directories(std::filesystem::path(content.Path()) / "ui/Page");
    std::ofstream(std::filesystem::path(content.Path()) / "ui/Page/Bad.json")
        << R"({"name": "Bad", "components": [{"class": "NoSuchClass"}]})";
    platform::Storage::SetApplicationDataPath(content.Path());
    platform::LogCapture log;
    EXPECT_FALSE(platform::Templates::Exists("UI/Page/Bad"));
    EXPECT_FALSE(platform::Templates::Exists("UI/Page/Bad"));  // asked once
    EXPECT_FALSE(platform::Templates::Exists("UI/Page/Missing"));
    EXPECT_EQ(log.Count(platform::LogLevel::Error), 1);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "unknown class NoSuchClass"));
    platform::Storage::ResetForTests();
}

}  // namespace
