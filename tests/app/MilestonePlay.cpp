/*
 * Plays a scripted round by simulated clicks and keys, and reads the live game objects to learn
 * where to press, when to press and whether it worked. Play runs Land first, then SpeedUp, then
 * the builds, upgrades, fusion, drone and skill, where later steps reuse the cells of earlier
 * ones. The helpers keep no state between calls: each fetches the running battle from
 * BattleSession::Manager() again. Waiting means stepping the battle until a condition holds or a
 * limit runs out. A step that fails ends the round at once, as a text naming it or as an empty
 * optional.
 */
#include "MilestonePlay.h"

#include <algorithm>
#include <sstream>

#include "BattleSession.h"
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
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Button.h"
#include "platform/input/KeyCode.h"
#include "playerdata/UserData.h"
#include "popups/GameOptionPopup.h"
#include "popups/InformationPopup.h"
#include "shell/pages/Common2Popup.h"
#include "shell/ui/GlobalUIManager.h"

namespace milestone {

namespace {

// Long enough for the resource of a whole round to come in.
constexpr int kIncomeFrames = 60 * 600;

// The cast gives null both for an empty reference and for a panel of another type, so a caller
// needs one check for both.
template <class T> T* PanelOf(const platform::Ref<IGamePanel>& panel) { return dynamic_cast<T*>(panel.Get()); }

// A ring still in transition counts as closed, so nobody goes for its buttons early. A missing
// ring counts as closed too, so a wait runs to its limit instead of reading through null.
bool RingOpen(const platform::Ref<GameControlPanel>& ring) {
    const GameControlPanel* shown = ring.Get();
    return shown != nullptr && shown->IsShown() && !shown->IsTransitioning();
}

// Null at any link gives null, which lets Land poll this before a battle or its page exists. A
// page that is not null also proves that manager and its UI manager are there.
GamePage* PageOf(GameManager* manager) {
    GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr;
    return ui != nullptr ? dynamic_cast<GamePage*>(ui->Page()) : nullptr;
}

// Steps until the building on cell stands complete at level.
bool Completed(BattleInputPlayer& play, const GameManager& manager, OrvAsset::Point cell, int level) {
    // The building is looked up anew on each step, since right after the press there may be none
    // on the cell. The level must match exactly: waiting for 2 on a building already at 3 would
    // run out the limit. That limit covers the construction alone, because callers wait for the
    // resource before they press.
    return play.StepUntil([&] {
        const GameBuilding* built = manager.FindBuilding(cell, false);
        return built != nullptr && built->Level == level && built->IsBuildCompleted();
    }, 3600);
}

} // namespace

HeadlessOptions Options() {
    HeadlessOptions options;
    options.seed = 5;
    // The order matters: Play presses build slot 0 for the cannon and slot 1 for the laser tower.
    options.deck = {"bd_basic_cannon", "bd_laser_tower", "bd_stone_wall"};
    return options;
}

// The contents are opened before the slot is filled, and they stay open in the record even when
// the slot is refused. error is written only on failure.
bool GiveSkill(UserData& user, std::string& error) {
    user.SetUnlockContents(UserDataRecords::ContentsType::Skill);
    user.SetUnlockContents(UserDataRecords::ContentsType::FusionTower);
    if (user.SetSkillSlot(user.GameSkillDeck(), 0, kSkill) != ResultCode::Success) {
        error = "the skill slot is not open";
        return false;
    }
    return true;
}

std::optional<OrvAsset::Point> FreeCell(const GameManager& manager, const GameEntity& core) {
    const platform::Vector3 at = core.GetTransform().Position();
    const OrvAsset::Point origin = IGameStage::GetGridPoint(at.x, at.y, 1);
    std::optional<OrvAsset::Point> best;
    long long bestDistance = 0;
    for (const OrvAsset::Point& point : manager.Stage->GroundPoints()) {
        // The squares are taken in long long, so a far cell cannot overflow the distance as it
        // could in int.
        const long long dx = point.x - origin.x;
        const long long dy = point.y - origin.y;
        // Both offsets from the core's cell must be even: with the core at (10, 10), (12, 10) and
        // (8, 12) qualify and (11, 10) does not. Comparing with 0 also works for cells left of or
        // below the core, where C++ gives -3 % 2 as -1.
        if (dx % 2 != 0 || dy % 2 != 0 || !manager.CanBuildAt(point)) continue;
        const long long distance = dx * dx + dy * dy;
        // Strictly less keeps the first of equally near cells: offsets (2, 0) and (0, 2) both give
        // 4, so the order of GroundPoints() decides. Testing best first keeps the starting
        // distance of 0 from ruling out every cell.
        if (!best || distance < bestDistance) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}

// A null manager or player just leaves its part out, so this can describe a run that failed early.
// Buildings appear in the player's own order, so two texts match only if that order matches too.
std::string EndOf(const GameManager* manager, const GamePlayer* player) {
    std::ostringstream end;
    if (manager != nullptr) end << "result " << int(manager->ResultType()) << "\n";
    if (player != nullptr) {
        for (const platform::Ref<GameBuilding>& item : player->Buildings()) {
            if (const GameBuilding* building = item.Get()) end << building->idTag << " " << building->Level << "\n";
        }
        end << "drones " << player->Drones.size() << " orders " << player->DroneCreation << "\n";
    }
    return end.str();
}

std::string Land(BattleInputPlayer& play, Moments& moments, const std::function<void(GamePlayer&)>& landed) {
    GameManager* manager = nullptr;
    if (!play.StepUntil([&] {
            manager = BattleSession::Manager();
            const GamePage* page = PageOf(manager);
            // The order of the tests matters: a page proves that manager is not null before it is
            // read, and the stage is checked before its points. Waiting for a landing point here
            // is what makes front() valid below.
            return page != nullptr && GameManager::IsActivate && !manager->IsLand && !manager->IsPaused &&
                   manager->Stage.Get() != nullptr && !manager->Stage->LandingPoints().empty() &&
                   page->Command() == GamePage::CommandType::Land;
        })) {
        return "the battle page never offered the landing";
    }

    // Landing: the tile, then the land button standing on it.
    const OrvAsset::Point tile = manager->Stage->LandingPoints().front();
    play.ClickTile(tile);
    // These frames give the land button time to appear before the second click on the same spot.
    for (int i = 0; i < 30; ++i) play.Frame();
    play.ClickTile(tile);
    if (!play.StepUntil([&] { return manager->IsLand; })) return "the land button did not land";
    auto* player = dynamic_cast<GamePlayer*>(manager->Player.Get());
    if (player == nullptr) return "no player landed";
    // The hook runs inside the next Frame call, hence the one added: if FrameNumber() gives 240
    // here, landed becomes 241.
    moments.landed = play.FrameNumber() + 1;
    // The frame is played even without a hook, so runs with and without one stay in step. An empty
    // std::function would throw if called.
    play.Frame([&] {
        if (landed) landed(*player);
    });
    return {};
}

std::string SpeedUp(BattleInputPlayer& play) {
    GameManager* manager = BattleSession::Manager();
    GamePage* page = PageOf(manager);
    // A page found here means manager is not null either, so reading TimeIndex below needs no
    // check of its own.
    platform::GameObject* speed = page != nullptr ? page->buttonTimeScale.Get() : nullptr;
    platform::RectTransform* speedButton = speed != nullptr ? speed->GetComponent<platform::RectTransform>() : nullptr;
    if (speedButton == nullptr) return "no speed button";
    for (int press = 0; press < 2; ++press) {
        play.ClickElement(*speedButton);
        // A frame after each click keeps the two presses apart.
        play.Frame();
    }
    // Two presses reach index 2 only from index 0, so this must be called before anything else
    // changes the speed.
    if (manager->TimeIndex != 2) return "the speed button did not speed the battle up";
    return {};
}

// Clicks the chosen cell, waits for the ring, then for the button to light, and returns only once
// the building is complete. shown may already be written when the result is empty, since
// construction can still run out of time after the press.
std::optional<OrvAsset::Point> BuildNearCore(BattleInputPlayer& play, int slot, int* shown) {
    GameManager* manager = BattleSession::Manager();
    GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr;
    auto* buildRing = ui != nullptr ? PanelOf<GameBuildPanel>(ui->buildPanel) : nullptr;
    auto* player = manager != nullptr ? dynamic_cast<GamePlayer*>(manager->Player.Get()) : nullptr;
    if (buildRing == nullptr || player == nullptr || player->CoreEntity() == nullptr) return std::nullopt;
    const std::optional<OrvAsset::Point> cell = FreeCell(*manager, *player->CoreEntity());
    if (!cell) return std::nullopt;
    play.ClickTile(*cell);
    if (!play.StepUntil([&] { return RingOpen(buildRing->controlPanel); }, 120)) return std::nullopt;
    // at() throws for a slot beyond the buttons, and a negative slot becomes a huge size_t and
    // throws as well.
    GameBuildComponent& button = *buildRing->buildButtons.at(size_t(slot)).Get();
    if (!play.StepUntil([&] { return button.IsActivated(); }, kIncomeFrames)) return std::nullopt;
    if (shown != nullptr) *shown = play.FrameNumber();
    play.ClickElement(button);
    if (!Completed(play, *manager, *cell, 1)) return std::nullopt;
    return cell;
}

std::string Play(BattleInputPlayer& play, Moments& moments, const std::function<void(GamePlayer&)>& landed) {
    if (std::string failed = Land(play, moments, landed); !failed.empty()) return failed;
    // None of these look-ups is checked for null, because Land succeeds only after finding the
    // same page, UI manager and player.
    GameManager* manager = BattleSession::Manager();
    GamePage* page = PageOf(manager);
    GameUIManager* ui = manager->UIManager();
    auto* player = dynamic_cast<GamePlayer*>(manager->Player.Get());

    // The speed button twice: x1.5, then x2, as a player waiting for buildings to go up would.
    if (std::string failed = SpeedUp(play); !failed.empty()) return failed;

    auto* management = PanelOf<GameManagementPanel>(ui->managementPanel);
    if (management == nullptr) return "the management ring is missing";
    // One press raises one level, so toLevel must be the building's next level; Completed would
    // otherwise wait in vain. The lambda is used for both towers, as they share the one management
    // ring.
    const auto upgradeAt = [&](OrvAsset::Point cell, int toLevel) {
        play.ClickTile(cell);
        if (!play.StepUntil([&] { return RingOpen(management->controlPanel); }, 120)) return false;
        GameBuildComponent& button = *management->upgradeButton.Get();
        if (!play.StepUntil([&] { return button.IsActivated(); }, kIncomeFrames)) return false;
        play.ClickElement(button);
        return Completed(play, *manager, cell, toLevel);
    };

    // Only this build passes a place for the frame, so the laser tower's build does not overwrite
    // it.
    const std::optional<OrvAsset::Point> cannon = BuildNearCore(play, 0, &moments.buildRing);
    if (!cannon) return "the build ring built no cannon";
    if (!upgradeAt(*cannon, 2)) return "no upgrade of the cannon to level 2";
    if (!upgradeAt(*cannon, 3)) return "no upgrade of the cannon to level 3";
    const std::optional<OrvAsset::Point> laser = BuildNearCore(play, 1);
    if (!laser) return "the build ring built no laser tower";
    if (!upgradeAt(*laser, 2)) return "no upgrade of the laser tower to level 2";
    if (!upgradeAt(*laser, 3)) return "no upgrade of the laser tower to level 3";

    // The level-3 pair: the cannon's ring offers the fusion, and a tap on its partner makes it.
    play.ClickTile(*cannon);
    if (!play.StepUntil([&] { return RingOpen(management->controlPanel); }, 120)) return "no ring on the cannon";
    if (!management->upgradeButton->IsFusionAble()) return "no fusion offered";
    // The price is read again on each step, so the wait follows it if it changes.
    if (!play.StepUntil([&] { return player->Resource >= float(player->GetFusionPrice()); }, kIncomeFrames))
        return "the fusion's price never came in";
    play.ClickElement(*management->upgradeButton.Get());
    // The command is read with no frame in between, so the click itself must have carried the
    // press through.
    if (page->Command() != GamePage::CommandType::FusionBuilding) return "the fusion button chose no partner";
    // The ring closes first: its buttons stand over the cells around the cannon.
    if (!play.StepUntil([&] { return !management->controlPanel->IsShown(); }, 120)) return "the ring stayed open";
    // One highlighted entity alone does not count as a partner on offer.
    if (page->highlightedEntities.size() < 2) return "the partner is not offered";
    play.ClickTile(*laser);
    // The result is sought by its tag among all the buildings, so it does not matter on which cell
    // it stands.
    if (!play.StepUntil([&] {
            const auto& all = player->Buildings();
            return std::any_of(all.begin(), all.end(), [](const platform::Ref<GameBuilding>& item) {
                return item.Get() != nullptr && item->idTag == "bd_plasma_cannon" && item->IsBuildCompleted();
            });
        }, 3600)) {
        return "the fusion made nothing\n" + EndOf(manager, player);
    }

    // A drone from the drone panel's button.
    GameDronePanel* drones = page->dronePanel.Get();
    platform::Button* droneButton =
        drones != nullptr ? drones->GetGameObject().GetComponentInChildren<platform::Button>() : nullptr;
    if (droneButton == nullptr) return "no drone button";
    if (!play.StepUntil([&] { return player->Resource >= player->DronePrice(); }, kIncomeFrames))
        return "the drone's price never came in";
    // Orders and finished drones are added up, so the press counts whether the order is still
    // pending or already a drone after the frame: from 0 and 0, both 1 and 0 and 0 and 1 pass.
    const int orders = player->DroneCreation + int(player->Drones.size());
    play.ClickElement(*droneButton);
    play.Frame();
    if (player->DroneCreation + int(player->Drones.size()) != orders + 1) return "no drone ordered";

    // The skill: its information with the right button, then its button and a tap on the map.
    GameSkillPanel* skills = page->skillPanel.Get();
    if (skills == nullptr || skills->components.empty()) return "no skill button";
    GameSkillComponent* skill = skills->components.front().Get();
    if (!play.StepUntil([&] { return skill->IsActivated() && skill->RemainTime() <= 0.0f; }, kIncomeFrames))
        return "the skill never became ready";
    // The information popup pauses the battle until it closes.
    play.ClickElement(*skill, 1);
    GlobalUIManager* popups = GlobalUIManager::Instance();
    InformationPopup* information = nullptr;
    // The popup must be shown and have its close button before the wait ends, since that button is
    // clicked next.
    if (!play.StepUntil([&] {
            information = popups->GetOpenedPopup<InformationPopup>();
            return information != nullptr && information->buttonClose.Get() != nullptr && information->IsShown();
        }, 600)) {
        return "the right button opened no information";
    }
    if (!manager->IsPaused) return "the information did not pause the battle";
    play.ClickElement(*information->buttonClose.Get());
    if (!play.StepUntil([&] { return popups->GetOpenedPopup<InformationPopup>() == nullptr; }, 600))
        return "the information did not close";
    if (manager->IsPaused) return "the battle stayed paused";
    play.ClickElement(*skill);
    if (page->Command() != GamePage::CommandType::UseSkill) return "the skill button chose no target";
    play.ClickTile(*cannon);
    play.Frame();
    // The wait above left the remaining time at zero or less, so a positive value now shows that
    // the cast started it anew.
    if (skill->RemainTime() <= 0.0f) return "the skill was not cast";
    return {};
}

std::string Surrender(BattleInputPlayer& play, Moments& moments) {
    GameManager* manager = BattleSession::Manager();
    if (manager == nullptr) return "no battle to leave";
    play.Key(platform::KeyCode::Escape, "Escape");
    GlobalUIManager* stack = GlobalUIManager::Instance();
    GameOptionPopup* option = nullptr;
    // The pause is part of the condition, so the frame stored below has both the popup and a
    // halted battle.
    if (!play.StepUntil([&] {
            option = stack->GetOpenedPopup<GameOptionPopup>();
            return option != nullptr && option->buttonExit.Get() != nullptr && manager->IsPaused;
        })) {
        return "Esc did not open the option popup";
    }
    moments.paused = play.FrameNumber();
    play.ClickElement(*option->buttonExit.Get());
    Common2Popup* question = nullptr;
    if (!play.StepUntil([&] {
            question = stack->GetOpenedPopup<Common2Popup>();
            return question != nullptr && question->buttonConfirm.Get() != nullptr;
        })) {
        return "surrender asked nothing";
    }
    play.ClickElement(*question->buttonConfirm.Get());
    return {};
}

} // namespace milestone
