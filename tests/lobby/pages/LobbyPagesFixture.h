#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>

#include "foundation/FakeShell.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarClasses.h"
#include "lobby/pages/UserInfoPage.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterFixture.h"
#include "platform/scene/Templates.h"
#include "playerdata/UserData.h"
#include "shell/ShellClasses.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"
#include "shell/ResourcePaths.h"
#include "battle/stage/GameStage.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/input/Input.h"
#include "platform/input/InputMapping.h"
#include "platform/ui/RectTransform.h"
#include <functional>

namespace lobbytest {

// The settings tables every record and tech count reads, for snippets that need no values in them.
inline constexpr std::string_view kSettings = R"(
    UserSetting: { Level: 1 }, MobileSetting: { MaxLife: 5, MaxHyperCell: 5 }, ContentsSetting: {},
    PriceSetting: {}, BuildingCard: {}, Renovation: {}, GameStatSetting: {}, GamePlaySetting: {},
    GamePlayerSetting: {}, GameDifficultySetting: {}, GameStageSetting: {}, EndlessModeSetting: {},
    StrongholdDefenseModeSetting: {})";

// A master-data snippet (its tables, the settings added), a player record made current, and the
// interface stack with the bundled layouts and the lobby's classes.
class LobbyPagesTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        MasterData::ResetForTests();
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        LobbyPageClasses::Register();
        HangarClasses::Register();
        LobbyPage::SetTutorialStarter({});
    }
    void TearDown() override {
        platform::Input::Reset();
        platform::InputMapping::Clear();
        LobbyPage::SetTutorialStarter({});
        UserData::SetData(nullptr);
        platform::Templates::Clear();
        MasterData::ResetForTests();
        ShellTest::TearDown();
    }

    static void UseMaster(const std::string& tables) { MasterFixture::Load("{" + tables + "," + std::string(kSettings) + "}"); }
    static UserData& UseRecord(const std::string& json) {
        std::unique_ptr<UserData> record = UserData::FromJsonText(json);
        EXPECT_NE(record, nullptr);
        UserData::SetData(std::move(record));
        return *UserData::Data();
    }
    static UserData& Record() { return *UserData::Data(); }
    // A bare authored template for every master stage (the stage page reads one at each selection), with
    // the time limit given; skip leaves a stage without one.
    static void StandInStages(int timeLimit = 180, const std::function<bool(const MasterStage&)>& skip = {}) {
        for (const MasterStage& stage : *MasterData::StageList()) {
            if (skip && skip(stage)) continue;
            const MasterStageType type = stage.StageType();
            platform::Templates::Register(
                ResourcePaths::StagePrefab(stage.PlanetId().value_or(""), stage.StageNumber(), stage.IsSpecial()),
                [timeLimit, type](platform::GameObject& root) {
                    GameStage* made = root.AddComponent<GameStage>();
                    made->timeLimit = timeLimit;
                    made->type = type;
                });
        }
    }

    // Opens a page of class T and steps until its show has ended.
    template <class T> T* Open() {
        GlobalUIManager* ui = GlobalUIManager::Instance();
        ui->OpenPage<T>();
        for (int i = 0; i < 120; ++i) {
            T* page = ui->GetOpenedPage<T>();
            if (page != nullptr && !page->IsTransitioning() && !ui->IsTransitioning()) {
                Step(2);
                return page;
            }
            Step();
        }
        ADD_FAILURE() << "the page did not open";
        return nullptr;
    }

    // Synthetic input, one frame a step: a press released where it went down, a press moved dx pixels
    // over twelve frames and let go on the last move (a swipe), a key pressed and let go.
    static platform::Vector2 Centre(platform::GameObject& object) {
        const auto corners = platform::RectTransform::Of(object).GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    void PointerFrame(platform::Vector2 at, bool held) {
        platform::Input::BeginFrame();
        platform::Input::SetMousePosition(at);
        platform::Input::SetMouseButton(0, held);
        Step();
    }
    void Click(platform::GameObject& object) {
        const platform::Vector2 at = Centre(object);
        PointerFrame(at, true);
        PointerFrame(at, false);
    }
    void Drag(platform::GameObject& object, float dx) {
        const platform::Vector2 from = Centre(object);
        PointerFrame(from, true);
        for (int step = 1; step <= 12; ++step) PointerFrame({from.x + dx * static_cast<float>(step) / 12, from.y}, step < 12);
    }
    void Key(platform::KeyCode key) {
        for (const bool down : {true, false}) {
            platform::Input::BeginFrame();
            platform::Input::SetKey(key, down);
            Step();
        }
    }
};

} // namespace lobbytest
