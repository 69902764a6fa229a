// A person plays the window's battle with the mouse and the keyboard alone, on the null back end: lands,
// builds from the deck through the build ring, upgrades a tower twice and a second one twice through the
// management ring, fuses the level-3 pair, orders a drone, reads a skill's information with the right button,
// casts it, pauses with Esc and surrenders.
// The moves are written down as the window's input script; played back in a fresh battle of the same
// seed, the script gives the same printed course and the same end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <optional>
#include <sstream>
#include <string>

#include "BattleInputPlayer.h"
#include "BattleSession.h"
#include "DesktopOptions.h"
#include "LiveBattle.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameBuildComponent.h"
#include "battle/interface/GameBuildPanel.h"
#include "battle/interface/GameControlPanel.h"
#include "battle/interface/GameDronePanel.h"
#include "battle/interface/GameManagementPanel.h"
#include "battle/interface/GamePage.h"
#include "battle/interface/GameSkillComponent.h"
#include "battle/interface/GameSkillPanel.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameStage.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/input/KeyCode.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "popups/GameOptionPopup.h"
#include "popups/InformationPopup.h"
#include "shell/Main.h"
#include "shell/pages/Common2Popup.h"
#include "shell/ui/GlobalUIManager.h"
#include "support/EngineTest.h"

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr const char* kSkill = "sk_meteor";

HeadlessOptions Options() {
    HeadlessOptions options;
    options.seed = 5;
    options.deck = {"bd_basic_cannon", "bd_laser_tower", "bd_stone_wall"};
    return options;
}

// The player's record before the launch: the skill and fusion contents open and one skill in the deck.
bool GiveSkill(UserData& user, std::string& error) {
    user.SetUnlockContents(UserDataRecords::ContentsType::Skill);
    user.SetUnlockContents(UserDataRecords::ContentsType::FusionTower);
    if (user.SetSkillSlot(user.GameSkillDeck(), 0, kSkill) != ResultCode::Success) {
        error = "the skill slot is not open";
        return false;
    }
    return true;
}

struct PlayedRun {
    std::string printed;
    std::string script;
    int frames = 0;
    int grantFrame = 0;
    int endFrame = 0;
    std::string end;
};

class PlayByInputTest : public testsupport::EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        platform::Input::Reset();
        platform::Screen::SetResolution(kWidth, kHeight);
    }
    void TearDown() override {
        platform::Input::Reset();
        EngineTest::TearDown();
        Main::ResetForTests();
    }

    static std::string Read(std::FILE* out) {
        std::fflush(out);
        std::rewind(out);
        std::string text;
        char buffer[4096];
        while (const size_t read = std::fread(buffer, 1, sizeof buffer, out)) text.append(buffer, read);
        return text;
    }

    // What a run ends with: the result and the player's buildings, levels and drones.
    static std::string EndOf(GameManager* manager, GamePlayer* player) {
        std::ostringstream end;
        if (manager != nullptr) end << "result " << int(manager->ResultType()) << "\n";
        if (player != nullptr) {
            for (const platform::Ref<GameBuilding>& item : player->Buildings()) {
                if (const GameBuilding* building = item.Get()) {
                    end << building->idTag << " " << building->Level << "\n";
                }
            }
            end << "drones " << player->Drones.size() << " orders " << player->DroneCreation << "\n";
        }
        return end.str();
    }
};

template <class T> T* PanelOf(const platform::Ref<IGamePanel>& panel) { return dynamic_cast<T*>(panel.Get()); }

// The free ground cell nearest the core, two cells apart across and up, so the road stays open.
std::optional<OrvAsset::Point> FreeCell(const GameManager& manager, const GameEntity& core) {
    const platform::Vector3 at = core.GetTransform().Position();
    const OrvAsset::Point origin = IGameStage::GetGridPoint(at.x, at.y, 1);
    std::optional<OrvAsset::Point> best;
    long long bestDistance = 0;
    for (const OrvAsset::Point& point : manager.Stage->GroundPoints()) {
        const long long dx = point.x - origin.x;
        const long long dy = point.y - origin.y;
        if (dx % 2 != 0 || dy % 2 != 0 || !manager.CanBuildAt(point)) continue;
        const long long distance = dx * dx + dy * dy;
        if (!best || distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

bool RingOpen(const platform::Ref<GameControlPanel>& ring) {
    const GameControlPanel* shown = ring.Get();
    return shown != nullptr && shown->IsShown() && !shown->IsTransitioning();
}

TEST_F(PlayByInputTest, APlayerBuildsUpgradesFusesOrdersCastsAndSurrendersAndTheScriptRepeats) {
    PlayedRun first;
    {
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        BattleSession session(Options(), false, out);
        session.SetPreparePlayer(GiveSkill);
        LiveBattle battle(session);
        battle.Start();
        BattleInputPlayer play(battle, kHeight);
        GameManager* manager = nullptr;
        GamePage* page = nullptr;
        ASSERT_TRUE(play.StepUntil([&] {
            manager = BattleSession::Manager();
            GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr;
            page = ui != nullptr ? dynamic_cast<GamePage*>(ui->Page()) : nullptr;
            return page != nullptr && GameManager::IsActivate && !manager->IsLand && !manager->IsPaused &&
                   manager->Stage.Get() != nullptr && !manager->Stage->LandingPoints().empty() &&
                   page->Command() == GamePage::CommandType::Land;
        })) << Read(out);
        GameUIManager* ui = manager->UIManager();

        // Landing: the tile, then the land button standing on it.
        const OrvAsset::Point tile = manager->Stage->LandingPoints().front();
        play.ClickTile(tile);
        for (int i = 0; i < 30; ++i) play.Frame();
        play.ClickTile(tile);
        ASSERT_TRUE(play.StepUntil([&] { return manager->IsLand; })) << "the land button did not land";
        auto* player = dynamic_cast<GamePlayer*>(manager->Player.Get());
        ASSERT_NE(player, nullptr);
        // Enough resource for the whole round, granted on a frame the replay knows.
        first.grantFrame = play.FrameNumber() + 1;
        play.Frame([&] { player->ModifyResource(20000.0f); });

        auto* buildRing = PanelOf<GameBuildPanel>(ui->buildPanel);
        auto* management = PanelOf<GameManagementPanel>(ui->managementPanel);
        ASSERT_NE(buildRing, nullptr);
        ASSERT_NE(management, nullptr);
        const auto buildAt = [&](int slot) -> OrvAsset::Point {
            const std::optional<OrvAsset::Point> cell = FreeCell(*manager, *player->CoreEntity());
            if (!cell) return OrvAsset::Point::max;
            play.ClickTile(*cell);
            if (!play.StepUntil([&] { return RingOpen(buildRing->controlPanel); }, 120)) return OrvAsset::Point::max;
            play.ClickElement(*buildRing->buildButtons.at(size_t(slot)).Get());
            if (!play.StepUntil([&] {
                    const GameBuilding* built = manager->FindBuilding(*cell, false);
                    return built != nullptr && built->IsBuildCompleted();
                }, 3600)) {
                return OrvAsset::Point::max;
            }
            return *cell;
        };
        const auto upgradeAt = [&](OrvAsset::Point cell, int toLevel) {
            play.ClickTile(cell);
            if (!play.StepUntil([&] { return RingOpen(management->controlPanel); }, 120)) return false;
            play.ClickElement(*management->upgradeButton.Get());
            return play.StepUntil([&] {
                const GameBuilding* built = manager->FindBuilding(cell, false);
                return built != nullptr && built->Level == toLevel && built->IsBuildCompleted();
            }, 3600);
        };

        const OrvAsset::Point cannon = buildAt(0);
        ASSERT_NE(cannon, OrvAsset::Point::max) << "the build ring built no cannon\n" << Read(out);
        ASSERT_TRUE(upgradeAt(cannon, 2)) << "no upgrade to level 2";
        ASSERT_TRUE(upgradeAt(cannon, 3)) << "no upgrade to level 3";
        const OrvAsset::Point laser = buildAt(1);
        ASSERT_NE(laser, OrvAsset::Point::max) << "the build ring built no laser tower";
        ASSERT_TRUE(upgradeAt(laser, 2));
        ASSERT_TRUE(upgradeAt(laser, 3));

        // The level-3 pair: the cannon's ring offers the fusion, and a tap on its partner makes it.
        play.ClickTile(cannon);
        ASSERT_TRUE(play.StepUntil([&] { return RingOpen(management->controlPanel); }, 120));
        ASSERT_TRUE(management->upgradeButton->IsFusionAble()) << "no fusion offered";
        play.ClickElement(*management->upgradeButton.Get());
        ASSERT_EQ(page->Command(), GamePage::CommandType::FusionBuilding);
        // The ring closes first: its buttons stand over the cells around the cannon.
        ASSERT_TRUE(play.StepUntil([&] { return !management->controlPanel->IsShown(); }, 120));
        ASSERT_GE(page->highlightedEntities.size(), 2u) << "the partner is not offered";
        play.ClickTile(laser);
        ASSERT_TRUE(play.StepUntil([&] {
            const auto& all = player->Buildings();
            return std::any_of(all.begin(), all.end(), [](const platform::Ref<GameBuilding>& item) {
                return item.Get() != nullptr && item->idTag == "bd_plasma_cannon";
            });
        }, 3600)) << "the fusion made nothing\n" << EndOf(manager, player) << " command " << int(page->Command()) << " resource " << player->Resource << " highlighted " << page->highlightedEntities.size();

        // A drone from the drone panel's button.
        auto* drones = page->dronePanel.Get();
        ASSERT_NE(drones, nullptr);
        const int orders = player->DroneCreation + int(player->Drones.size());
        platform::Button* droneButton = drones->GetGameObject().GetComponentInChildren<platform::Button>();
        ASSERT_NE(droneButton, nullptr);
        play.ClickElement(*droneButton);
        play.Frame();
        EXPECT_EQ(player->DroneCreation + int(player->Drones.size()), orders + 1) << "no drone ordered";

        // The skill: its button, then a tap on the map.
        auto* skills = page->skillPanel.Get();
        ASSERT_NE(skills, nullptr);
        ASSERT_FALSE(skills->components.empty());
        GameSkillComponent* skill = skills->components.front().Get();
        ASSERT_TRUE(play.StepUntil([&] { return skill->IsActivated() && skill->RemainTime() <= 0.0f; }, 3600))
            << "the skill never became ready";
        // The right button on it is the information gesture: its popup pauses the battle until it closes.
        play.ClickElement(*skill, 1);
        GlobalUIManager* popups = GlobalUIManager::Instance();
        InformationPopup* information = nullptr;
        ASSERT_TRUE(play.StepUntil([&] {
            information = popups->GetOpenedPopup<InformationPopup>();
            return information != nullptr && information->buttonClose.Get() != nullptr && information->IsShown();
        }, 600)) << "the right button opened no information";
        EXPECT_TRUE(manager->IsPaused);
        play.ClickElement(*information->buttonClose.Get());
        ASSERT_TRUE(play.StepUntil([&] { return popups->GetOpenedPopup<InformationPopup>() == nullptr; }, 600));
        EXPECT_FALSE(manager->IsPaused);
        play.ClickElement(*skill);
        ASSERT_EQ(page->Command(), GamePage::CommandType::UseSkill);
        play.ClickTile(cannon);
        play.Frame();
        EXPECT_GT(skill->RemainTime(), 0.0f) << "the skill was not cast";

        // Esc, surrender, confirm.
        play.Key(platform::KeyCode::Escape, "Escape");
        GlobalUIManager* stack = GlobalUIManager::Instance();
        GameOptionPopup* option = nullptr;
        ASSERT_TRUE(play.StepUntil([&] {
            option = stack->GetOpenedPopup<GameOptionPopup>();
            return option != nullptr && option->buttonExit.Get() != nullptr && manager->IsPaused;
        })) << "Esc did not open the option popup";
        play.ClickElement(*option->buttonExit.Get());
        Common2Popup* question = nullptr;
        ASSERT_TRUE(play.StepUntil([&] {
            question = stack->GetOpenedPopup<Common2Popup>();
            return question != nullptr && question->buttonConfirm.Get() != nullptr;
        })) << "surrender asked nothing";
        play.ClickElement(*question->buttonConfirm.Get());
        first.end = EndOf(manager, player);
        first.endFrame = play.FrameNumber();
        for (int i = 0; i < 1800 && !battle.Finished(); ++i) play.Frame();
        ASSERT_TRUE(battle.Finished()) << "surrendering did not leave the battle";
        first.frames = play.FrameNumber();
        first.script = play.Script();
        first.printed = Read(out);
        std::fclose(out);
    }
    EXPECT_NE(first.printed.find("] finished: Surrendered\n"), std::string::npos) << first.printed;
    EXPECT_NE(first.end.find("bd_plasma_cannon 1\n"), std::string::npos) << first.end;

    // A fresh battle of the same seed, played from the script alone.
    TearDown();
    SetUp();
    std::string error;
    const auto inputs = DesktopOptions::ParseInputScript(first.script, error);
    ASSERT_TRUE(inputs.has_value()) << error << "\n" << first.script;
    PlayedRun second;
    {
        std::FILE* out = std::tmpfile();
        ASSERT_NE(out, nullptr);
        BattleSession session(Options(), false, out);
        session.SetPreparePlayer(GiveSkill);
        LiveBattle battle(session);
        battle.Start();
        BattleInputPlayer play(battle, kHeight);
        play.Replay(*inputs, first.frames, [&](int frame) {
            GameManager* manager = BattleSession::Manager();
            auto* player = manager != nullptr ? dynamic_cast<GamePlayer*>(manager->Player.Get()) : nullptr;
            if (frame == first.grantFrame && player != nullptr) player->ModifyResource(20000.0f);
            // Before this frame's step the battle stands as the first run's did after its frame.
            if (frame == first.endFrame + 1) second.end = EndOf(manager, player);
        });
        second.printed = Read(out);
        std::fclose(out);
    }
    EXPECT_EQ(second.end, first.end);
    EXPECT_EQ(second.printed, first.printed) << "script:\n" << first.script;
}

} // namespace
