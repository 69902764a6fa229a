/*
 * Handles landing, from choosing where to come down to bringing the panels back afterwards. On an
 * ordinary stage a touch puts a tile into LandPoint and a second tap there presses the land
 * button; on a landmark stage touches collect buildings in landmarks; a stage whose master data
 * names a landmark lands straight from the landing button. OnStartLand then shuts off grid input
 * by setting the command to None, and OnFinishLand starts the routine that restores it and shows
 * the panels in waves. Point::max in LandPoint or lastTouchPoint means that no tile is held.
 */
#include "battle/interface/GamePage.h"

#include <algorithm>
#include <string>

#include "battle/entities/GameBuilding.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/stage/GameCamera.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameStage.h"
#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"

namespace {

// The feedback sounds, made once: a touch every frame plays them.
const std::string kGameInvalid = "ui/sfx_game_invalid";
const std::string kLandingSelect = "ui/sfx_landing_select";

} // namespace

// A tile qualifies if the stage counts it as a landing or landing mission tile and no item stands
// in the way. Only the first preview found on the tile is judged, and one whose master has no data
// does not block.
bool GamePage::IsLandingPoint(OrvAsset::Point point) const {
    const IGameStage* stage = gameManager != nullptr ? gameManager->Stage.Get() : nullptr;
    if (stage == nullptr || !(stage->IsLandingTile(point) || stage->IsLandingMissionTile(point))) return false;
    // An item standing on the tile takes it; a wall-opening item does not.
    const auto preview = std::find_if(itemPreviewMap.begin(), itemPreviewMap.end(),
                                      [point](const ItemPreview& placed) { return placed.point == point; });
    return preview == itemPreviewMap.end() || preview->info.master.ByteBuffer() == nullptr ||
           preview->info.master.Type() == MasterItemType::DestroyWall;
}

// Down and Move only mark the tile under the finger; Up chooses, confirms or drops LandPoint.
// Canceled skips both and just wipes the marks, so a choice made earlier survives a drag.
void GamePage::SelectGridForLand(const platform::PointerEventData* data, TouchType type, OrvAsset::Point point) {
    if (isDragging) type = TouchType::Canceled;
    GameEffector* effector = Effector();
    if (type == TouchType::Down || type == TouchType::Move) {
        // Move can repeat on one tile, so the marks are redone only when the tile changes.
        if (point == lastTouchPoint) return;
        lastTouchPoint = point;
        if (effector == nullptr) return;
        if (point == LandPoint) {
            effector->ClearGridValidMark();
            effector->ClearGridInvalidMark();
            // The chosen tile gets no hover mark. Forgetting it makes the next touch run the test
            // again, even on the same tile.
            lastTouchPoint = OrvAsset::Point::max;
        } else if (IsLandingPoint(point)) {
            effector->ClearGridInvalidMark();
            effector->SetGridValidMark(point.ToVector());
        } else {
            effector->ClearGridValidMark();
            effector->SetGridInvalidMark(point.ToVector());
        }
        return;
    }
    if (type == TouchType::Up && point == LandPoint && data != nullptr) {
        // The land button stands on the chosen tile: a tap there presses it.
        if (GameUIManager* ui = UI()) ui->OnClickLand();
    } else if (type == TouchType::Up) {
        if (IsLandingPoint(point) && data != nullptr) {
            LandPoint = point;
            if (GameUIManager* ui = UI()) ui->ShowLandButton(point);
            ForEachPanel([point](GamePanel& panel) { panel.OnSelectLandPoint(point); });
            ShellServices::Play(kLandingSelect);
        } else {
            if (effector != nullptr) effector->PlayInvalidMark(point.ToVector());
            ShellServices::Play(kGameInvalid);
            // A release on a bad tile also drops an earlier choice: with LandPoint at (3, 4),
            // letting go over an invalid (5, 4) leaves LandPoint at Point::max and hides the land
            // button.
            CancelLand();
        }
    }
    if (effector != nullptr) {
        effector->ClearGridValidMark();
        effector->ClearGridInvalidMark();
    }
    lastTouchPoint = OrvAsset::Point::max;
}

void GamePage::SelectGridForSetLandmark(const platform::PointerEventData* data, TouchType type,
                                        OrvAsset::Point point) {
    if (type == TouchType::Down || type == TouchType::Move || isDragging) return;
    // gameManager is used unchecked because TouchGrid has already returned if it is null.
    GameBuilding* building = gameManager->FindBuilding(point, false);
    const bool chosen = std::find_if(landmarks.begin(), landmarks.end(), [building](const auto& landmark) {
                            return landmark.Get() == building;
                        }) != landmarks.end();
    // A landmark joins the list once, and only while there is room. The null test must come first,
    // as BuildingType is read from the same pointer.
    if (building != nullptr && building->BuildingType() == MasterBuildingType::Landmark &&
        landmarks.size() < size_t(LANDMARK_COUNT) && !chosen && data != nullptr) {
        landmarks.emplace_back(building);
        ShellServices::Play(kLandingSelect);
        RefreshLandmarks();
    }
    lastTouchPoint = OrvAsset::Point::max;
}

void GamePage::CancelLand() {
    LandPoint = OrvAsset::Point::max;
    if (GameUIManager* ui = UI()) ui->HideLandButton();
    ForEachPanel([](GamePanel& panel) { panel.OnCancelLandPoint(); });
}

// Brings the item panel, the UI and the camera in line with the landmarks list, so it has to be
// called after a change to that list. On a landmark stage the landing button stays off and the
// picture grey until LANDMARK_COUNT are chosen; on other stages the button goes on at once.
void GamePage::RefreshLandmarks() {
    GameItemPanel* items = itemPanel.Get();
    GameCamera* camera = Camera();
    const bool landmarkStage = gameManager != nullptr && MasterData::IsLandmarkStage(gameManager->StageType);
    if (landmarkStage) {
        const int count = int(landmarks.size());
        if (items != nullptr) items->SetLandmarkCount(count, LANDMARK_COUNT);
        if (GameUIManager* ui = UI()) ui->RefreshLandmarks(landmarks, LANDMARK_COUNT);
        // Rebuilt from scratch, skipping refs whose building has gone, so there can be fewer
        // points than landmarks; the count above is of refs.
        landmarkPoints.clear();
        for (const auto& landmark : landmarks) {
            if (const GameBuilding* building = landmark.Get()) landmarkPoints.push_back(building->gridPoint);
        }
        if (count < LANDMARK_COUNT) {
            if (items != nullptr) items->SetLandingButton(false);
            if (camera != nullptr) camera->SetGrayscale(true);
            return;
        }
    }
    if (items != nullptr) items->SetLandingButton(true);
    if (camera != nullptr) camera->SetGrayscale(false);
}

void GamePage::OnClickLandmarkButton() {
    CancelItemSelection();
    SetCommand(CommandType::SetLandmark);
    RefreshItemTargetPoints();
    if (GameEffector* effector = Effector()) {
        effector->SetItemValidPoints(nullptr);
        effector->SetItemInvalidPoints(nullptr);
    }
    // The list has to be emptied before RefreshLandmarks, which works out the count, the points
    // and the grey picture from it.
    landmarks.clear();
    RefreshLandmarks();
}

// Lands at once or starts the choice of a tile, depending on the stage. Item selection and target
// marks are cleared afterwards even if too few landmarks stopped the landing.
void GamePage::OnClickLandingButton() {
    if (gameManager == nullptr) return;
    if (MasterData::IsLandmarkStage(gameManager->StageType)) {
        // Two landmarks are too few and three are enough.
        if (landmarks.size() > 2) {
            // Land gets a copy, so a change to landmarks during the call cannot alter the list it
            // reads.
            const std::vector<platform::Ref<GameBuilding>> chosen = landmarks;
            gameManager->Land(OrvAsset::Point::zero, &chosen);
            SetCommand(CommandType::BuildOrSignal);
        }
    } else {
        const ::MasterStage& stage = gameManager->MasterStage;
        // Without a landmark named in the master data the player has to pick a tile, so nothing
        // lands yet. A missing master record counts as having no landmark.
        if (stage.ByteBuffer() == nullptr || stage.Landmark().value_or("").empty()) {
            if (GameItemPanel* items = itemPanel.Get()) items->SetLandingButton(true);
            SetCommand(CommandType::Land);
        } else {
            gameManager->Land(OrvAsset::Point::zero);
            SetCommand(CommandType::BuildOrSignal);
        }
    }
    CancelItemSelection();
    RefreshItemTargetPoints();
    if (GameEffector* effector = Effector()) {
        effector->SetItemValidPoints(nullptr);
        effector->SetItemInvalidPoints(nullptr);
    }
}

void GamePage::OnStartLand(OrvAsset::Point point) {
    (void)point;
    SetCommand(CommandType::None);
    ActivateItems();
    lastTouchPoint = OrvAsset::Point::max;
    itemTouchPositions.clear();
    ForEachPanel([](GamePanel& panel) { panel.OnStartLand(); });
    // A tutorial stage runs neither the animation nor OnScreenCovered here.
    if (gameManager != nullptr && !gameManager->IsTutorialStage) {
        if (platform::GameObject* animator = screenAnimator.Get()) {
            animator->SetActive(true);
        } else {
            // Without the animation nothing reaches the cover point, so it is reached at once.
            OnScreenCovered();
        }
    }
    RemoveExtraItem();
}

void GamePage::OnFinishLand() { StartRoutine(LandingEndRoutine()); }

// The waits run on real time, so the game's time scale does not stretch them, and the second
// starts when the first ends: delays of 0.5 and 1 second put the last wave 1.5 seconds after the
// first.
platform::Routine GamePage::LandingEndRoutine() {
    SetCommand(CommandType::BuildOrSignal);
    ForEachPanel([](GamePanel& panel) { panel.OnFinishLand(); });
    if (OrvAsset::UITransitionComponent* background = backgroundPanel.Get()) background->Show();
    const GameStage* stage = Stage();
    // The command is set and the background shown by now, so a stage that disables auto show
    // leaves out only the three waves.
    if (stage != nullptr && stage->DisablePanelAutoShow) co_return;
    // Each ref is resolved when its wave runs, so a panel destroyed during a wait is skipped.
    const auto show = [](const auto& transitions, const auto& panels) {
        for (const auto& transition : transitions) {
            if (OrvAsset::UITransitionComponent* found = transition.Get()) found->Show();
        }
        for (const auto& panel : panels) {
            if (GamePanel* found = panel.Get()) found->Show();
        }
    };
    show(otherPanels, otherGamePanels);
    co_await platform::WaitForSecondsRealtime{otherPanelDelay};
    show(otherDelayPanels, otherDelayGamePanels);
    co_await platform::WaitForSecondsRealtime{otherPanelDelay2};
    show(otherDelayPanels2, otherDelayGamePanels2);
}
