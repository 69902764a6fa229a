// A player who owns items and building cards (tests/app/fixtures/cards_and_items_player.json) plays the
// window's battle with the mouse: two walls and a mine placed before landing, the landing with their drop,
// the card button's picker over the stacked cards, and the picked card placed on the map. The moves are
// rehearsed first in this process on the null back end, where the cells and the buttons can be found, and
// written down as the window's input script; the window then plays that script on a copy of the same save.
#include <gtest/gtest.h>

#if defined(GAME_DESKTOP_BACKEND) && defined(GAME_DEV_BUILD)
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "BattleSession.h"
#include "GameProgram.h"
#include "InputBattleTest.h"
#include "LiveBattle.h"
#include "battle/entities/GameEntity.h"
#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameCardPanel.h"
#include "battle/interface/GameItemComponent.h"
#include "battle/interface/GameItemPanel.h"
#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameCamera.h"
#include "battle/stage/GameStage.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/pickers/BuildingCardSelectPopup.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "platform/input/Input.h"
#include "platform/ui/Camera.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/TempFolder.h"
#include "support/VirtualDisplay.h"

namespace {

using Point = OrvAsset::Point;

// Frames to wait after a thing is seen ready, so the window, a frame or two apart, is ready too.
constexpr int kSlack = 20;

class CardsAndItemsWindowTest : public InputBattleTest {
protected:
    void SetUp() override {
        InputBattleTest::SetUp();
        out = std::tmpfile();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override {
        std::fclose(out);
        UserData::SetData(nullptr);
        UserConfig::ResetForTests();
        platform::Preferences::ResetShared();
        InputBattleTest::TearDown();
    }

    // The fixture's player saved into a data folder, with the stacked view of cards chosen.
    static bool WriteSave(const std::string& folder, std::string& error) {
        std::ifstream file(APP_FIXTURE_DIR "/cards_and_items_player.json");
        std::stringstream text;
        text << file.rdbuf();
        auto record = UserData::FromJsonText(text.str(), &error);
        if (!record) return false;
        platform::Storage::SetPersistentDataPath(folder);
        platform::Preferences::ResetShared();
        UserConfig::ResetForTests();
        UserData::SetData(std::move(record));
        UserData::Save();
        UserConfig::Data config = UserConfig::Load();
        config.buildingCardStackView = true;
        UserConfig::Save(config);
        UserData::SetData(nullptr);
        UserConfig::ResetForTests();
        platform::Preferences::ResetShared();
        return std::filesystem::exists(std::filesystem::path(folder) / "Data" / "ud");
    }

    // The window's frames count from 1, each reading its input before it steps.
    void Frame(LiveBattle& battle, const std::function<void()>& input = {}) {
        ++frame;
        platform::Input::BeginFrame();
        if (input) input();
        battle.Step(1.0f / 60.0f);
    }
    bool StepUntil(LiveBattle& battle, const std::function<bool()>& ready, int limit = 1200) {
        for (int i = 0; i < limit && !ready(); ++i) Frame(battle);
        if (!ready()) return false;
        for (int i = 0; i < kSlack; ++i) Frame(battle);
        return true;
    }
    // A left click at a screen point (the y axis up), in the process and in the script (window pixels from
    // the top left).
    void Click(LiveBattle& battle, platform::Vector2 at) {
        const int x = int(at.x + 0.5f);
        const int y = kHeight - int(at.y + 0.5f);
        script += std::to_string(frame + 1) + " move " + std::to_string(x) + " " + std::to_string(y) + "\n";
        script += std::to_string(frame + 1) + " down left\n";
        script += std::to_string(frame + 2) + " up left\n";
        Frame(battle, [at] {
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(0, true);
        });
        Frame(battle, [at] {
            platform::Input::SetMousePosition(at);
            platform::Input::SetMouseButton(0, false);
        });
        for (int i = 0; i < 10; ++i) Frame(battle);
    }
    static platform::Vector2 CentreOf(const platform::Component& part) {
        return CentreOf(part.GetGameObject().GetTransform());
    }
    static platform::Vector2 CentreOf(const platform::Transform& part) {
        auto* rect = part.GetGameObject().GetComponent<platform::RectTransform>();
        if (rect == nullptr) return {};
        const auto corners = rect->GetWorldCorners();
        return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
    }
    platform::Vector2 ScreenOf(Point point) const {
        const platform::Vector2 world = point.ToVector();
        const platform::Vector3 screen =
            manager->GameCamera()->BattleCamera()->WorldToScreenPoint({world.x, world.y, 0.0f});
        return {screen.x, screen.y};
    }
    GameStage* Stage() const { return dynamic_cast<GameStage*>(manager->Stage.Get()); }
    bool IsFree(Point point) const {
        return manager->CanBuildAt(point) && !Stage()->IsLandingTile(point) && !Stage()->IsLandingMissionTile(point) &&
               manager->FindMagic(point, false) == nullptr;
    }
    // Free buildable cells on screen, away from the screen's edges and its panels, in the stage's order.
    std::vector<Point> FreeCellsOnScreen(size_t count) const {
        std::vector<Point> cells;
        for (const Point& point : Stage()->BuildablePointSet) {
            const platform::Vector2 at = ScreenOf(point);
            const bool inView = at.x > 200 && at.x < kWidth - 200 && at.y > 200 && at.y < kHeight - 140;
            if (cells.size() < count && inView && IsFree(point)) cells.push_back(point);
        }
        return cells;
    }

    std::FILE* out = nullptr;
    GameManager* manager = nullptr;
    GamePage* page = nullptr;
    int frame = 0;
    std::string script;
};

TEST_F(CardsAndItemsWindowTest, ItemsPlacedBeforeLandingDropAndAPickedCardIsPlaced) {
    auto& display = testsupport::VirtualDisplay::Shared();
    ASSERT_TRUE(display.Ready()) << display.Error();
    TempFolder rehearsalData;
    TempFolder windowData;
    std::string error;
    ASSERT_TRUE(WriteSave(rehearsalData.Path(), error)) << error;
    ASSERT_TRUE(WriteSave(windowData.Path(), error)) << error;
    platform::Storage::SetPersistentDataPath(rehearsalData.Path());

    // The rehearsal.
    int placedFrame = 0;
    int dropFrame = 0;
    int pickerFrame = 0;
    int cardFrame = 0;
    {
        HeadlessOptions options;
        options.seed = 5;
        BattleSession session(options, true, out);
        LiveBattle battle(session);
        battle.Start();
        GameItemPanel* items = nullptr;
        ASSERT_TRUE(StepUntil(battle, [&] {
            manager = BattleSession::Manager();
            GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr;
            page = ui != nullptr ? dynamic_cast<GamePage*>(ui->Page()) : nullptr;
            items = page != nullptr ? dynamic_cast<GameItemPanel*>(page->itemPanel.Get()) : nullptr;
            return items != nullptr && items->GetGameObject().ActiveInHierarchy() && GameManager::IsActivate &&
                   !manager->IsLand && !manager->IsPaused && !manager->Stage->LandingPoints().empty();
        })) << "the battle page never showed its item panel";
        ASSERT_EQ(items->components.size(), 3u);
        GameItemComponent* walls = items->components[0].Get();
        GameItemComponent* mines = items->components[2].Get();
        ASSERT_TRUE(walls != nullptr && walls->IsValid() && mines != nullptr && mines->IsValid());

        // Two walls and a mine, each cell tapped with its slot chosen.
        const std::vector<Point> cells = FreeCellsOnScreen(12);
        ASSERT_GE(cells.size(), 12u);
        Click(battle, CentreOf(*walls));
        Click(battle, ScreenOf(cells[0]));
        Click(battle, ScreenOf(cells[4]));
        Click(battle, CentreOf(*mines));
        Click(battle, ScreenOf(cells[8]));
        ASSERT_EQ(page->itemPreviewMap.size(), 3u);
        EXPECT_EQ(walls->Count(), 1);
        EXPECT_EQ(mines->Count(), 2);
        placedFrame = frame;

        // Back to landing, a landing tile, and the land button standing on it.
        ASSERT_NE(items->landingButton.Get(), nullptr);
        Click(battle, CentreOf(*items->landingButton.Get()));
        ASSERT_EQ(page->Command(), GamePage::CommandType::Land);
        const Point tile = manager->Stage->LandingPoints().front();
        Click(battle, ScreenOf(tile));
        ASSERT_EQ(page->LandPoint, tile);
        for (int i = 0; i < 20; ++i) Frame(battle);
        Click(battle, ScreenOf(tile));
        for (int i = 0; i < 600 && page->ItemCreations().empty(); ++i) Frame(battle);
        ASSERT_EQ(page->ItemCreations().size(), 3u) << "the previews did not turn real at landing";
        // Caught between two drops: one wall's box down (its collider on again), the other's still falling.
        const auto wallsDown = [&] {
            int down = 0;
            for (const GamePage::ItemCreation& creation : page->ItemCreations()) {
                const GameEntity* entity = creation.entity.Get();
                down += entity != nullptr && creation.preview.info.id == "it_barricade" && entity->isColliderOn;
            }
            return down;
        };
        for (int i = 0; i < 600 && wallsDown() == 0; ++i) Frame(battle);
        ASSERT_EQ(wallsDown(), 1) << "no wall dropped alone";
        dropFrame = frame + 6;
        ASSERT_TRUE(StepUntil(battle, [&] { return manager->IsLand; })) << "the land button did not land";

        // The card button, shown once landed, opens the picker over the player's stacked cards.
        auto* cards = dynamic_cast<GameCardPanel*>(page->cardPanel.Get());
        ASSERT_NE(cards, nullptr);
        ASSERT_TRUE(StepUntil(battle, [&] { return cards->GetGameObject().ActiveInHierarchy(); }))
            << "the card panel never showed";
        ASSERT_GT(page->Player()->BuildingCardRemainCount, 0);
        IconBuildingCardComponent* slot = cards->buildingCardComponent.Get();
        ASSERT_TRUE(slot != nullptr && slot->button.Get() != nullptr);
        Click(battle, CentreOf(*slot->button.Get()));
        GlobalUIManager* stack = GlobalUIManager::Instance();
        BuildingCardSelectPopup* picker = nullptr;
        ASSERT_TRUE(StepUntil(battle, [&] {
            picker = stack->GetOpenedPopup<BuildingCardSelectPopup>();
            return picker != nullptr && manager->IsPaused;
        })) << "the card button opened no picker";
        for (int i = 0; i < 40; ++i) Frame(battle);
        // Three level-1 cannons in one icon, the level-2 cannon and the wall each alone.
        ASSERT_EQ(picker->icons.size(), 3u);
        int stacked = 0;
        for (const auto& icon : picker->icons) stacked += icon->Count() == 3;
        EXPECT_EQ(stacked, 1);
        pickerFrame = frame;

        // Confirmed, the card waits in the slot, chosen; a free cell takes its building.
        const platform::Transform* confirm = picker->GetTransform().Find("Panel/Confirm");
        ASSERT_NE(confirm, nullptr);
        Click(battle, CentreOf(*confirm));
        ASSERT_TRUE(StepUntil(battle, [&] {
            return stack->GetOpenedPopup<BuildingCardSelectPopup>() == nullptr && !manager->IsPaused &&
                   cards->IsBuildingCardValid();
        })) << "the pick did not reach the slot";
        const size_t cardsBefore = UserData::Data()->BuildingCardInfos().size();
        Point target = Point::max;
        for (const Point& cell : FreeCellsOnScreen(40)) {
            if (page->FindItemPreview(cell) == nullptr && manager->FindBuilding(cell, false) == nullptr) target = cell;
        }
        ASSERT_NE(target, Point::max);
        Click(battle, ScreenOf(target));
        ASSERT_TRUE(StepUntil(battle, [&] { return manager->FindBuilding(target, false) != nullptr; }, 300))
            << "the card placed no building";
        EXPECT_EQ(UserData::Data()->BuildingCardInfos().size(), cardsBefore - 1);
        cardFrame = frame + 60;
    }

    // The window, on the same seed and a copy of the same save, plays the rehearsed script.
    const std::filesystem::path folder = std::filesystem::temp_directory_path();
    const std::string id = std::to_string(getpid());
    const std::string scriptFile = (folder / ("cards-items-" + id + ".txt")).string();
    std::ofstream(scriptFile) << script;
    const auto play = [&](int frames, const std::string& name) {
        std::string lines;
        std::istringstream all(script);
        for (std::string line; std::getline(all, line);) {
            if (std::stoi(line) <= frames) lines += line + "\n";
        }
        std::ofstream(scriptFile) << lines;
        // Each run from the save as it was before the rehearsal.
        TempFolder data;
        std::filesystem::copy(windowData.Path(), data.Path(), std::filesystem::copy_options::recursive);
        const std::string shot = (folder / ("cards-items-" + id + ".png")).string();
        gameprogram::WindowRun window = gameprogram::RunWindow(
            "--seed 5 --fixed-step --frames " + std::to_string(frames) + " --window 1280x720 --data-dir " +
                gameprogram::Quoted(data.Path()) + " --input-script " + gameprogram::Quoted(scriptFile),
            shot);
#ifdef GAME_SCREENSHOT_DIR
        if (window.saved) {
            std::filesystem::create_directories(GAME_SCREENSHOT_DIR);
            std::filesystem::copy_file(shot, std::filesystem::path(GAME_SCREENSHOT_DIR) / (name + ".png"),
                                       std::filesystem::copy_options::overwrite_existing);
        }
#endif
        std::filesystem::remove(shot);
        return window;
    };

    const gameprogram::WindowRun placed = play(placedFrame, "items_placed");
    ASSERT_TRUE(placed.saved) << placed.run.out << placed.run.err << placed.loadError;
    EXPECT_EQ(placed.run.code, 0) << placed.run.err;
    EXPECT_FALSE(gameprogram::Has(placed.run.out, "] landing\n")) << placed.run.out;

    const gameprogram::WindowRun dropping = play(dropFrame, "items_dropping");
    ASSERT_TRUE(dropping.saved) << dropping.run.out << dropping.run.err;
    EXPECT_TRUE(gameprogram::Has(dropping.run.out, "] landing\n")) << dropping.run.out;

    const gameprogram::WindowRun picking = play(pickerFrame, "card_picker");
    ASSERT_TRUE(picking.saved) << picking.run.out << picking.run.err;
    EXPECT_TRUE(gameprogram::Has(picking.run.out, "] paused\n")) << picking.run.out;

    const gameprogram::WindowRun carded = play(cardFrame, "card_placed");
    std::filesystem::remove(scriptFile);
    ASSERT_TRUE(carded.saved) << carded.run.out << carded.run.err;
    EXPECT_EQ(carded.run.code, 0) << carded.run.err;
    EXPECT_FALSE(gameprogram::Has(carded.run.out, "finished:")) << carded.run.out;
}

}  // namespace
#endif
