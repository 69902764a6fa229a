// The lobby after n01's stages are cleared, in this process, headless, on the bundled content and a data
// folder of the test's own, pressed through the input state: the notices one at a time, each closed by a
// click, the unlocks they announce saved; then the expedition menu, a swipe of its operations and Esc
// back to the command page.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ShellRoadTest.h"

#include "lobby/pages/CommandPage.h"
#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/expedition/OperationPanel.h"
#include "masterdata/MasterData.h"
#include "shell/ui/UIPopup.h"
#include "shell/widgets/SwipePanel.h"

namespace {

class LobbyNoticesRunTest : public ShellRoadTest {
protected:
    // The lobby's notices open one at a time; none is an interface element of the lobby's own pages.
    static std::vector<UIPopup*> OpenNotices() {
        std::vector<UIPopup*> open;
        for (const char* name : {"RewardPopup", "LevelUpPopup", "UnlockPopup", "TrophyPopup", "PlanetContentsPopup",
                                 "AttendancePopup", "PackagePopup"}) {
            if (UIPopup* popup = Ui().GetOpenedPopup(UIClass::Named(name))) open.push_back(popup);
        }
        return open;
    }
};

TEST_F(LobbyNoticesRunTest, ClearedStagesBringTheirNoticesOneAtATimeThenTheExpeditionMenuSwipesAndEscReturns) {
    // The expedition menu's operations open as well (their own planet's clears come later on the road).
    PrepareRecord([](UserData& user) {
        user.SetUnlockContents(UserData::ContentsType::Expedition);
        user.SetUnlockContents(UserData::ContentsType::Operation);
        for (const MasterStage& stage : *MasterData::StageList()) {
            if (stage.PlanetId().value_or("") != "n01") continue;
            for (const MasterDifficultyType difficulty : {MasterDifficultyType::Easy, MasterDifficultyType::Normal})
                (void)user.SetStageCleared("n01", stage.IsSpecial(), stage.StageNumber(), difficulty);
        }
    });
    ShellContent content;
    ASSERT_TRUE(StartToLobby(content));

    // Each notice waits for the one before it to close; a click on its close button closes it.
    std::vector<std::string> shown;
    for (int n = 0; n < 20; ++n) {
        UIPopup* notice = nullptr;
        const bool opened = StepUntil(
            content,
            [&] {
                const std::vector<UIPopup*> open = OpenNotices();
                EXPECT_LE(open.size(), 1u) << "two notices open at once";
                notice = open.empty() ? nullptr : open.front();
                return Ready(notice);
            },
            240);
        if (!opened) break;
        shown.push_back(notice->ClassName());
        platform::RectTransform* close = Part(*notice, "Panel/Close");
        ASSERT_NE(close, nullptr) << notice->ClassName();
        Click(content, *close);
        ASSERT_TRUE(StepUntil(content, [&] { return OpenNotices().empty() || OpenNotices().front() != notice; }, 240))
            << notice->ClassName() << " stayed open after its close was clicked";
    }
    EXPECT_NE(std::find(shown.begin(), shown.end(), "UnlockPopup"), shown.end()) << testing::PrintToString(shown);
    ASSERT_NE(UserData::Data(), nullptr);
    EXPECT_TRUE(UserData::Data()->IsUnlockedContents(UserData::ContentsType::Skill));

    // The save keeps the bit.
    UserData::Save();
    UserData::SetData(nullptr);
    platform::Preferences::ResetShared();
    UserData::Load();
    ASSERT_NE(UserData::Data(), nullptr);
    EXPECT_TRUE(UserData::Data()->IsUnlockedContents(UserData::ContentsType::Skill));

    // The menu bar's expedition button opens the expedition menu.
    LobbyPage* lobby = Ui().GetOpenedPage<LobbyPage>();
    ASSERT_NE(lobby, nullptr);
    platform::RectTransform* menu = Part(*lobby, "SceneChange/MenuBar/ExpeditionToggle");
    ASSERT_NE(menu, nullptr);
    Click(content, *menu);
    ExpeditionPage* expedition = nullptr;
    ASSERT_TRUE(StepUntil(content, [&] { return Ready(expedition = Ui().GetOpenedPage<ExpeditionPage>()); }))
        << OpenElements();
    OperationPanel* operations = expedition->operationPanel.Get();
    ASSERT_NE(operations, nullptr);
    SwipePanel* carousel = operations->swipePanel.Get();
    ASSERT_NE(carousel, nullptr);
    const int before = carousel->Index();

    // A drag from the carousel's centre 300 pixels to the left moves it on by one operation.
    const platform::Vector2 from = BattleInputPlayer::CentreOf(*carousel);
    const float direction = before < carousel->IndexRange().max ? -1.0f : 1.0f;
    for (int step = 0; step <= 12; ++step) {
        platform::Input::BeginFrame();
        platform::Input::SetMousePosition({from.x + direction * 25.0f * float(step), from.y});
        platform::Input::SetMouseButton(0, true);
        content.Step(1.0f / 60.0f);
    }
    platform::Input::BeginFrame();
    platform::Input::SetMousePosition({from.x + direction * 300.0f, from.y});
    platform::Input::SetMouseButton(0, false);
    content.Step(1.0f / 60.0f);
    ASSERT_TRUE(StepUntil(content, [&] { return carousel->Index() != before; }, 120)) << "the swipe moved nothing";
    EXPECT_EQ(carousel->Index(), before - int(direction));

    // Esc leaves the menu for the command page.
    Key(content, platform::KeyCode::Escape);
    ASSERT_TRUE(StepUntil(content, [&] {
        return Ready(Ui().GetOpenedPage<CommandPage>()) && Ui().GetOpenedPage<ExpeditionPage>() == nullptr;
    })) << OpenElements();
}

} // namespace
