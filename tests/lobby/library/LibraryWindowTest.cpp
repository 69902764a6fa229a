#ifdef LIBRARY_WINDOW_TESTS

#include "lobby/pages/LobbyPagesFixture.h"

#include <memory>
#include <string>

#include "lobby/icons/IconComponentRow.h"
#include "lobby/pages/library/LibraryEncyclopediaWindow.h"
#include "lobby/pages/library/LibraryPage.h"
#include "lobby/pages/library/LibraryStoryWindow.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "masterdata/MasterData.h"
#include "platform/device/Storage.h"
#include "platform/draw/DrawCollector.h"
#include "platform/sdl/Desktop.h"
#include "platform/ui/RecyclingList.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationServices.h"
#include "support/TempFolder.h"
#include "support/TestWindow.h"
#include "support/VirtualDisplay.h"

namespace {

// The library over the bundled content in a real window, in English: each tab, the encyclopedia
// scrolled and on its module tab; the pictures are saved beside the build to be looked at.
class LibraryWindowTest : public lobbytest::LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        platform::Storage::SetPersistentDataPath(folder.Path());
        auto& display = testsupport::VirtualDisplay::Shared();
        ASSERT_TRUE(display.Ready()) << display.Error();
        std::string reason;
        desktop = testsupport::OpenTestWindow(reason);
        ASSERT_TRUE(desktop) << reason;
        MasterData::LoadFile(MASTER_CONTENT_BUFFER);
        Localization::SetLanguage(LanguageType::English);
        // Skill lines are described through the player data's text service, as in the game.
        LocalizationServices::Install();
    }
    void TearDown() override {
        PlayerDataServices::SetText(nullptr);
        desktop.reset();
        Localization::ResetForTests();
        LobbyPagesTest::TearDown();
    }
    void Shoot(const std::string& name) {
        Step(5);
        desktop->Draw(platform::DrawCollector::Collect());
        std::string error;
        EXPECT_TRUE(desktop->SaveScreenshot(std::string(LIBRARY_SCREENSHOTS) + "/" + name + ".png", &error)) << error;
        desktop->Present();
    }

    TempFolder folder;
    std::unique_ptr<platform::sdl::Desktop> desktop;
};

TEST_F(LibraryWindowTest, EachTabDrawsInTheWindow) {
    // n01 cleared on Easy to its last stage, n02 reached; modules, items and the sub chapter open.
    UseRecord(R"({"level": 10, "unlockedContents": 200, "difficulty": 2,
                  "planetInfos": [{"id": "n01", "ul": true, "ec": 18, "nc": 10, "hc": 3, "mc": 6, "es": 30, "ns": 12},
                                  {"id": "n02", "ul": true, "ec": 5, "nc": 2}],
                  "seenModuleList": ["md_attack_1"], "seenItemList": []})");
    LibraryPage* page = Open<LibraryPage>();
    ASSERT_NE(page, nullptr);
    Shoot("library_progress");
    page->OnClickStoryTab();
    Shoot("library_story");
    page->storyWindow->scroller->ScrollToIndex(1);
    Shoot("library_story_scrolled");
    page->OnClickEncyclopediaTab();
    Shoot("library_encyclopedia");
    LibraryEncyclopediaWindow& window = *page->encyclopediaWindow;
    // The monster's Hard page, swiped to: its dots follow.
    window.informationMonsterPanel->MoveToDifficulty(MasterDifficultyType::Hard);
    Step(30);
    Shoot("library_encyclopedia_monster_hard");
    window.scrollerMainChapter->ScrollToOffset(window.scrollerMainChapter->ScrollRoom() * 0.5f);
    Shoot("library_encyclopedia_scrolled");
    // A planet's field object and then its stage rule in their panels, the rows brought into view first.
    for (const bool fieldObject : {true, false}) {
        const auto& places = window.MainChapterDatas();
        for (size_t at = 0; at < places.size(); at += 7) {
            const bool wanted = fieldObject ? dynamic_cast<const LibraryEncyclopediaWindow::PlanetFieldObjectViewData*>(places[at].get()) != nullptr
                                            : dynamic_cast<const LibraryEncyclopediaWindow::PlanetStagePropertyViewData*>(places[at].get()) != nullptr;
            if (!wanted) continue;
            const int index = static_cast<int>(at / 7);
            window.scrollerMainChapter->ScrollToIndex(index);
            Step(2);
            for (const auto& cell : window.scrollerMainChapter->Cells()) {
                auto* row = dynamic_cast<IconComponentRow*>(cell.Get());
                if (row != nullptr && cell->GetGameObject().ActiveSelf() && cell->DataIndex() == index) row->SelectButton(0);
            }
            break;
        }
        Shoot(fieldObject ? "library_encyclopedia_field_object" : "library_encyclopedia_stage_property");
    }
    window.OnClickModule();
    Shoot("library_encyclopedia_modules");
    window.OnClickItem();
    Shoot("library_encyclopedia_items");
    window.OnClickSubChapter();
    Shoot("library_encyclopedia_sub");
}

} // namespace

#endif
