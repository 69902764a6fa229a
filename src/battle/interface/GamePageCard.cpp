/*
 * Turns touches on the grid into the placement of the chosen building card. While the finger is
 * down, the cell is marked valid or invalid and a preview is shown or hidden. On release the card
 * is taken out of the saved data, the building is dropped and the selection ends, or the cell is
 * refused with a mark and a sound. CanDropCard must succeed before the card is removed, and it
 * also supplies the record that is dropped.
 */
#include "battle/interface/GamePage.h"

#include <string>
#include <vector>

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameCardPanel.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameEffector.h"
#include "foundation/ShellServices.h"
#include "playerdata/UserData.h"

namespace {

const std::string kGameInvalid = "ui/sfx_game_invalid";

} // namespace

// Besides the answer it fills info, which the release branch then edits and hands to AirDrop.
// After false, info may be untouched or hold an empty record, so it must not be used.
bool GamePage::CanDropCard(GamePlayerBuildingInfo& info) const {
    const GameCardPanel* cards = cardPanel.Get();
    GamePlayer* player = Player();
    if (cards == nullptr || player == nullptr || gameManager == nullptr) return false;
    info = player->GetBuildingInfo(cards->BuildingCardInfo.id, cards->BuildingCardInfo.lv);
    // The saved card goes only when the drop that replaces it can happen.
    return !info.IsEmpty() && info.master.ByteBuffer() != nullptr && gameManager->HasBuildingTemplate(info.master);
}

void GamePage::SelectGridForUseCard(TouchType type, OrvAsset::Point point) {
    GameEffector* effector = Effector();
    if (type == TouchType::Canceled) {
        CancelPlacementMarks();
        return;
    }
    GameCardPanel* cards = cardPanel.Get();
    if (cards == nullptr || !cards->IsBuildingCardValid() || !SelectedBuildingCard) return;
    if (type == TouchType::Move && point == lastTouchPoint) return;
    lastTouchPoint = point;
    itemTouchPositions.assign(1, platform::Vector3{float(point.x), float(point.y), 0.0f});
    RefreshCardTargetPoints();
    const bool buildable = gameManager->CanBuildAt(point);
    const std::string buildingId = cards->BuildingCardInfo.id;
    const int level = cards->BuildingCardInfo.lv;

    if (type == TouchType::Down || type == TouchType::Move) {
        if (buildable) {
            if (effector != nullptr) {
                effector->SetItemValidPoints(&itemTouchPositions);
                effector->SetItemInvalidPoints(nullptr);
            }
            IsSelected = true;
            SelectedPoint = point;
            SelectedEntity = nullptr;
            ShowBuildingPreview(buildingId, level, cards->BonusData);
        } else {
            if (effector != nullptr) {
                effector->SetItemInvalidPoints(&itemTouchPositions);
                effector->SetItemValidPoints(nullptr);
            }
            HideBuildingPreview();
        }
        return;
    }

    if (effector != nullptr) {
        effector->SetItemValidPoints(nullptr);
        effector->SetItemInvalidPoints(nullptr);
    }
    IsSelected = false;
    HideBuildingPreview();
    GamePlayer* player = Player();
    const bool hasUse = player != nullptr && player->BuildingCardRemainCount >= 1;
    GamePlayerBuildingInfo info;
    // No record or no template: the drop would fail, so the card stays with the player and stays chosen.
    const bool droppable = hasUse && CanDropCard(info);
    // With no use left (BuildingCardRemainCount 0) hasUse is false, so a release on a buildable
    // cell drops nothing but still ends the selection.
    if (buildable && (droppable || !hasUse)) {
        UserData* data = UserData::Data();
        // The removal comes first and must report Success, so no building lands for a card that is
        // still in the saved data.
        if (droppable && data != nullptr && data->RemoveBuildingCard(cards->BuildingCardInfo.gd) == ResultCode::Success) {
            UserData::SaveAsync();
            // The record was looked up by id and level; its modules are emptied and its bonus
            // replaced, so the drop carries the card's own bonus.
            info.module1.clear();
            info.module2.clear();
            info.bonus = cards->BonusData;
            player->AirDrop(info, point);
            player->UseBuildingCardCount();
        }
        CancelCardSelection();
        cards->Clear();
    } else {
        if (effector != nullptr) {
            for (const platform::Vector3& cell : itemTouchPositions) effector->PlayInvalidMark(cell);
        }
        ShellServices::Play(kGameInvalid);
    }
    lastTouchPoint = OrvAsset::Point::max;
}
