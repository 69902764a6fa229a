/*
 * Turns pointer events into actions on the battle grid. TouchAt drops touches that the game state
 * forbids and converts the screen position to a tile, then TouchGrid passes it to the handler for
 * the current command. A handler usually previews the tile on Down and Move and acts on Up, and
 * the commands that make a single choice then go back to BuildOrSignal. The handlers share
 * lastTouchPoint, which keeps repeated moves on one tile from doing the work again, and
 * isDragging, which the drag events set.
 */
#include "battle/interface/GamePage.h"

#include <algorithm>
#include <string>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/entities/GameUnit.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/stage/GameCamera.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameStage.h"
#include "foundation/ShellServices.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/input/Input.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/EventHandlers.h"

namespace {

// The feedback sounds, made once: a touch every frame plays them.
const std::string kFocus = "ui/sfx_focus";
const std::string kGameInvalid = "ui/sfx_game_invalid";
const std::string kSelectSkillTile = "ui/sfx_select_skill_tile";
const std::string kSelectTile = "ui/sfx_select_tile";

} // namespace

// From pointer to grid ----------------------------------------------------------------------------------------

void GamePage::TouchAt(const platform::PointerEventData& data, TouchType type, bool isMove) {
    if (!GameManager::IsActivate || gameManager == nullptr) return;
    // Sketching goes on while the game is paused, so it lifts the pause test for both kinds of
    // touch.
    const bool sketch = command == CommandType::Sketch;
    if (isMove) {
        if (IsTouchBlocked || gameManager->IsFinished || (gameManager->IsPaused && !sketch)) return;
    } else {
        // A press or release also gets through a pause while a building or region is highlighted;
        // a drag does not. IsTouchBlocked is left to TouchGrid, which still lets Canceled through.
        const bool highlight = isBuildingHighlighted || isRegionHighlighted;
        if (gameManager->IsFinished || (gameManager->IsPaused && !highlight && !sketch)) return;
    }
    const platform::Vector3 world = gameManager->GetTouchPosition(data.position);
    const OrvAsset::Point point = IGameStage::GetGridPoint(world.x, world.y, 1);
    TouchGrid(&data, type, point, world);
}

void GamePage::OnTouchDown(const platform::PointerEventData& data) {
    // With two or more fingers down, the press is sent as Canceled and not as the start of a tap.
    TouchAt(data, platform::Input::TouchCount() >= 2 ? TouchType::Canceled : TouchType::Down, false);
}

void GamePage::OnTouchUp(const platform::PointerEventData& data) { TouchAt(data, TouchType::Up, false); }

// Goes straight to TouchGrid, past the tests for a finished or paused game in TouchAt, so marks
// can be cleared in those states too. There is no pointer: data is null and the point is a filler,
// so a handler has to test data before it acts on the point.
void GamePage::OnTouchCancel() {
    if (!GameManager::IsActivate || gameManager == nullptr) return;
    TouchGrid(nullptr, TouchType::Canceled, OrvAsset::Point::zero, {0.0f, 0.0f, 0.0f});
}

void GamePage::OnBeginDrag(const platform::PointerEventData& data) {
    (void)data;
    // Set before any return, because handlers read it even if the camera does not move: Land and
    // BuildOrSignal turn the release of a drag into Canceled, so it picks nothing.
    isDragging = true;
    if (!IsCameraDragMode(command) || !GameManager::IsActivate || gameManager == nullptr) return;
    if (GameCamera* camera = Camera(); camera != nullptr && !gameManager->IsSystemClosed) camera->IsMoving = true;
}

void GamePage::OnDrag(const platform::PointerEventData& data) {
    // A drag that belongs to the camera sends no Move to the grid, even if the camera is held
    // still by a closed system.
    if (IsCameraDragMode(command)) {
        if (gameManager != nullptr && !gameManager->IsSystemClosed) MoveCamera(data.delta.x, data.delta.y);
        return;
    }
    TouchAt(data, TouchType::Move, true);
}

void GamePage::OnEndDrag(const platform::PointerEventData& data) {
    (void)data;
    if (IsCameraDragMode(command) && GameManager::IsActivate && gameManager != nullptr &&
        !gameManager->IsSystemClosed) {
        if (GameCamera* camera = Camera()) camera->IsMoving = false;
    }
    // Cleared whatever the command, or later taps would still count as drags. The release has to
    // reach OnTouchUp before this, since Land and BuildOrSignal would otherwise take it for a tap.
    isDragging = false;
}

void GamePage::OnZoom(float amount) {
    GameUIManager* ui = UI();
    GameCamera* camera = Camera();
    if (ui != nullptr && camera != nullptr && ui->IsZoomAble()) camera->Zoom(amount);
}

void GamePage::MoveCamera(float dx, float dy) {
    GameCamera* camera = Camera();
    const int height = platform::Screen::Height();
    if (camera == nullptr || height <= 0) return;
    // The orthographic size is half the visible height, so f is world units per pixel; the height
    // test above keeps the division valid. At size 5 on a screen 1000 pixels high f is 0.01, and
    // dragging 50 pixels to the right moves the camera 0.5 to the left, which keeps the ground
    // under the finger.
    const float f = 2.0f * camera->OrthographicSize() / float(height);
    camera->Move({-dx * f, -dy * f});
}

void GamePage::TouchGrid(const platform::PointerEventData* data, TouchType type, OrvAsset::Point point,
                         platform::Vector3 position) {
    // The grid handlers here use gameManager unchecked and rely on this test.
    if (gameManager == nullptr) return;
    // Canceled passes even when the battle is finished or touch is blocked, so a handler can still
    // clear its marks and leave its command.
    if (type != TouchType::Canceled && (gameManager->IsBattleTest() || gameManager->IsFinished || IsTouchBlocked)) {
        return;
    }
    switch (command) {
    case CommandType::Land: SelectGridForLand(data, type, point); break;
    case CommandType::BuildOrSignal: SelectGridForBuildOrSignal(data, type, point); break;
    case CommandType::SelectWall: SelectGridForSelectWall(data, type, point); break;
    case CommandType::UseSkill: SelectGridForUseSkill(type, point, position); break;
    case CommandType::SetLandmark: SelectGridForSetLandmark(data, type, point); break;
    case CommandType::UseSpecialProduct: SelectGridForUseSpecialProduct(type, point); break;
    case CommandType::FusionBuilding: SelectGridForFusionBuilding(data, type, point); break;
    case CommandType::Sketch: SelectGridForSketch(type, point); break;
    case CommandType::UseItem: SelectGridForUseItem(type, point, position); break;
    case CommandType::UseCard: SelectGridForUseCard(type, point); break;
    case CommandType::None: break;
    }
}

// Tells whether the tile lies in the boss's touch box, which is one column wider on each side than
// its size and shifted by two rows in y. A size of 3 at (10, 10) gives h = 1, so x runs from 8 to
// 12 and y from 11 to 13, ends included. Without a boss, or with one that is not a battle boss,
// the answer is false.
bool GamePage::IsInBossBox(OrvAsset::Point point) const {
    const IGameStage* stage = gameManager != nullptr ? gameManager->Stage.Get() : nullptr;
    const auto* stageBoss = dynamic_cast<const GameStage*>(stage);
    const auto* boss = stageBoss != nullptr ? dynamic_cast<const GameUnit*>(stageBoss->Boss.Get()) : nullptr;
    if (boss == nullptr || !boss->IsBattleBoss()) return false;
    const OrvAsset::Point at = boss->gridPoint;
    const int h = boss->gridSize >> 1;
    return at.x - h - 1 <= point.x && point.x <= at.x + h + 1 && at.y + 2 - h <= point.y && point.y <= at.y + 2 + h;
}

// BuildOrSignal ------------------------------------------------------------------------------------------------

void GamePage::Select(GameEntity* entity, OrvAsset::Point point) {
    SelectedEntity = entity;
    SelectedPoint = point;
    // Kept apart from SelectedEntity because an empty tile can be selected for building: the
    // entity is then null while the selection stands.
    IsSelected = true;
    if (GameUIManager* ui = UI()) ui->ShowIndicator(entity, point.ToVector());
    if (GameEffector* effector = Effector()) effector->SetSelectionMark(point.ToVector());
}

// With nothing selected, a tap tries the building, the magic, the buildable tile and the boss at
// the point, in that order. The preview on Down and Move goes through the same order to pick its
// mark.
void GamePage::SelectGridForBuildOrSignal(const platform::PointerEventData* data, TouchType type,
                                          OrvAsset::Point point) {
    if (isDragging) type = TouchType::Canceled;
    GameEffector* effector = Effector();
    const GameBuilding* lander = Player() != nullptr ? Player()->CoreEntity() : nullptr;
    if (type == TouchType::Down || type == TouchType::Move) {
        if (point == lastTouchPoint) return;
        lastTouchPoint = point;
        if (effector == nullptr) return;
        // An open selection has a mark of its own, so hover marks stay off until it is closed.
        if (IsSelected) {
            effector->ClearGridValidMark();
            effector->ClearGridInvalidMark();
            lastTouchPoint = OrvAsset::Point::max;
            return;
        }
        bool selectable = false;
        GameBuilding* building = gameManager->FindBuilding(point, true);
        auto* magic = dynamic_cast<GameMagic*>(gameManager->FindMagic(point, false));
        // Only tile magic can be picked; any other is treated as if the tile had none.
        if (magic != nullptr && !magic->isTileMagic) magic = nullptr;
        // A landmark counts only if it is the player's own core. Any other landmark does not end
        // the test: the magic, the tile and the boss box are still tried.
        if (building != nullptr && (building->BuildingType() != MasterBuildingType::Landmark || building == lander)) {
            selectable = true;
        } else if (magic != nullptr) {
            selectable = (magic->IsInteractable && magic->interactionMode != 0) || magic->canRemove;
        } else if (gameManager->CanBuildAt(point)) {
            selectable = true;
        } else {
            selectable = IsInBossBox(point);
        }
        if (selectable) {
            effector->ClearGridInvalidMark();
            effector->SetGridValidMark(point.ToVector());
        } else {
            effector->ClearGridValidMark();
            effector->SetGridInvalidMark(point.ToVector());
        }
        return;
    }
    if (type == TouchType::Up) {
        if (data != nullptr && !IsSelected) {
            GameEntity* chosen = nullptr;
            bool selected = false;
            GameBuilding* building = gameManager->FindBuilding(point, true);
            auto* magic = dynamic_cast<GameMagic*>(gameManager->FindMagic(point, false));
            if (magic != nullptr && !magic->isTileMagic) magic = nullptr;
            const bool foreignLandmark = building != nullptr &&
                                         building->BuildingType() == MasterBuildingType::Landmark &&
                                         building != lander;
            if (building != nullptr && !foreignLandmark) {
                selected = true;
                chosen = building;
            } else if (magic != nullptr) {
                // CanBeTarget counts on release as well, so magic that can be neither used nor
                // removed can still be selected as a target.
                selected = (magic->IsInteractable && magic->interactionMode != 0) || magic->canRemove ||
                           magic->CanBeTarget();
                chosen = magic;
            } else if (gameManager->CanBuildAt(point)) {
                selected = true;
                // Here building is null or a landmark other than the core, since the first branch
                // takes all the rest. Null stands for an empty tile to build on.
                chosen = building;
            }
            // The boss comes last, so a building, selectable magic or a buildable tile inside its
            // box wins over it. IsInBossBox has already found both the stage and the boss, so
            // chosen is not null here.
            if (!selected && IsInBossBox(point)) {
                const auto* stage = dynamic_cast<const GameStage*>(gameManager->Stage.Get());
                chosen = stage != nullptr ? stage->Boss.Get() : nullptr;
                selected = true;
            }
            if (selected) {
                Select(chosen, point);
                ShellServices::Play(kSelectTile);
            } else {
                if (effector != nullptr) effector->PlayNotBuildableMark(point.ToVector());
                CancelEntitySelection();
            }
        } else {
            // A tap closes the ring of the management or build panel.
            CancelEntitySelection();
        }
    }
    // Canceled comes straight here: it wipes the hover marks and leaves the selection as it was.
    if (effector != nullptr) {
        effector->ClearGridValidMark();
        effector->ClearGridInvalidMark();
    }
    lastTouchPoint = OrvAsset::Point::max;
}

// SelectWall and FusionBuilding -------------------------------------------------------------------------------

bool GamePage::IsHighlighted(const GameEntity* entity) const {
    // The null test is needed because a ref whose entity has gone also yields null and would
    // match.
    return entity != nullptr && std::any_of(highlightedEntities.begin(), highlightedEntities.end(),
                                            [entity](const platform::Ref<GameEntity>& item) { return item.Get() == entity; });
}

// Marks the tile for the commands that choose a second entity: empty if no highlighted building
// stands there, invalid on the selected entity itself, valid with a sound on another highlighted
// one. All three marks are cleared first, so just one remains.
void GamePage::FocusMarks(OrvAsset::Point point) {
    GameEffector* effector = Effector();
    if (effector == nullptr) return;
    effector->ClearFocusEmptyMark();
    effector->ClearFocusValidMark();
    effector->ClearFocusInvalidMark();
    GameBuilding* building = gameManager->FindBuilding(point, true);
    if (!IsHighlighted(building)) {
        effector->SetFocusEmptyMark(point.ToVector());
    } else if (building == SelectedEntity.Get()) {
        effector->SetFocusInvalidMark(point.ToVector());
    } else {
        effector->SetFocusValidMark(point.ToVector());
        ShellServices::Play(kFocus);
    }
}

void GamePage::SelectGridForSelectWall(const platform::PointerEventData* data, TouchType type,
                                       OrvAsset::Point point) {
    GameEntity* selected = SelectedEntity.Get();
    // The selected entity can go while the player is still choosing, so each event checks it again
    // and leaves the mode if it is no longer valid.
    if (selected == nullptr || !selected->IsValid) {
        SetCommand(CommandType::BuildOrSignal);
        return;
    }
    if (type == TouchType::Down || type == TouchType::Move) {
        if (point == lastTouchPoint) return;
        lastTouchPoint = point;
        FocusMarks(point);
        return;
    }
    if (type == TouchType::Up) {
        GameEntity* target = gameManager->FindBuilding(point, true);
        // Magic is looked up only when no building stands on the tile.
        if (target == nullptr) target = dynamic_cast<GameEntity*>(gameManager->FindMagic(point, true));
        if (IsHighlighted(target) && target != selected && data != nullptr) {
            selected->SetMainTarget(GameEntity::BehaviourTargetInfo::Of(target));
            ShellServices::Play(kSelectTile);
        } else {
            // A release anywhere else, the entity itself included, drops its wall target. Canceled
            // reaches neither branch and leaves the target as it was.
            selected->CancelNeutralWallTarget();
        }
    }
    // Up and Canceled both end the mode, whether or not a target was set.
    SetCommand(CommandType::BuildOrSignal);
}

void GamePage::SelectGridForFusionBuilding(const platform::PointerEventData* data, TouchType type,
                                           OrvAsset::Point point) {
    // The selection must be a building here; another kind of entity casts to null and ends the
    // mode.
    auto* selected = dynamic_cast<GameBuilding*>(SelectedEntity.Get());
    if (selected == nullptr || !selected->IsValid) {
        SetCommand(CommandType::BuildOrSignal);
        return;
    }
    if (type == TouchType::Down || type == TouchType::Move) {
        if (point == lastTouchPoint) return;
        lastTouchPoint = point;
        FocusMarks(point);
        return;
    }
    if (type == TouchType::Up && Player() != nullptr && data != nullptr) {
        GameBuilding* other = gameManager->FindBuilding(point, true);
        // A release on the selected building or off the highlighted ones fuses nothing, yet the
        // mode still ends below.
        if (IsHighlighted(other) && other != selected) {
            int price = 0;
            Player()->FusionBuilding(selected, other, price, nullptr);
        }
    }
    SetCommand(CommandType::BuildOrSignal);
}

// UseSkill, UseSpecialProduct, Sketch ------------------------------------------------------------------------

void GamePage::SelectGridForUseSkill(TouchType type, OrvAsset::Point point, platform::Vector3 position) {
    GameSkillComponent* skill = SelectedSkill.Get();
    if (skill == nullptr || !skill->IsValid() || Player() == nullptr) {
        SetCommand(CommandType::BuildOrSignal);
        return;
    }
    if (type == TouchType::Down || type == TouchType::Move) {
        if (point == lastTouchPoint) return;
        lastTouchPoint = point;
        // Plays on each new tile, castable or not; the indicator alone tells the two apart.
        ShellServices::Play(kSelectSkillTile);
        // Asks with the same slot, tile and position that CastSkill gets on release, so the
        // preview answers for that very cast.
        const bool can = Player()->CanCastSkill(skill->SlotIndex, point, {position.x, position.y});
        const SkillFunctionData& target = skill->Info->functionData;
        if (GameEffector* effector = Effector()) {
            effector->ShowSkillIndicator(point.ToVector(), target.sizeX, target.sizeY, can);
        }
        return;
    }
    // CastSkill has the last word on release. If it fails, the panels are left as they are, but
    // the command still goes back to BuildOrSignal.
    if (type == TouchType::Up && Player()->CastSkill(skill->SlotIndex, point, {position.x, position.y})) {
        if (GameSkillPanel* skills = skillPanel.Get()) skills->OnClickSkill(nullptr);
        if (GameStatusPanel* status = statusPanel.Get()) status->Process(0.0f);
    }
    SetCommand(CommandType::BuildOrSignal);
}

void GamePage::SelectGridForUseSpecialProduct(TouchType type, OrvAsset::Point point) {
    GameSpecialProductComponent* product = SelectedSpecialProduct.Get();
    GameEffector* effector = Effector();
    if (product == nullptr || !product->IsValid() || Player() == nullptr) {
        SetCommand(CommandType::BuildOrSignal);
        return;
    }
    if (type == TouchType::Down || type == TouchType::Move) {
        if (point == lastTouchPoint) return;
        lastTouchPoint = point;
        if (effector == nullptr) return;
        effector->ClearFocusEmptyMark();
        effector->ClearFocusValidMark();
        effector->ClearFocusInvalidMark();
        // A tile without a building gets the empty mark before CanUseSpecialProduct is asked, so
        // invalid is kept for buildings that cannot take the product.
        if (gameManager->FindBuilding(point, true) == nullptr) {
            effector->SetFocusEmptyMark(point.ToVector());
        } else if (Player()->CanUseSpecialProduct(point)) {
            effector->SetFocusValidMark(point.ToVector());
            ShellServices::Play(kFocus);
        } else {
            effector->SetFocusInvalidMark(point.ToVector());
        }
        return;
    }
    if (type == TouchType::Up) {
        if (Player()->CanUseSpecialProduct(point)) {
            if (GameBuilding* building = gameManager->FindBuilding(point, false)) {
                building->SetSpecialProduct(product->Info->id);
            }
            Player()->UseSpecialProduct(product->Info->id);
            // One piece is used up. A count of 1 falls to 0 and the product is deselected; a count
            // of 2 falls to 1 and this step leaves the product selected, though the command goes
            // back to BuildOrSignal either way.
            product->Count(product->Count() - 1);
            if (product->Count() < 1) {
                SetCommand(CommandType::BuildOrSignal);
                OnSelectSpecialProduct(nullptr);
            }
        } else {
            if (effector != nullptr) effector->PlayInvalidMark(point.ToVector());
            ShellServices::Play(kGameInvalid);
        }
    }
    SetCommand(CommandType::BuildOrSignal);
}

void GamePage::SelectGridForSketch(TouchType type, OrvAsset::Point point) {
    if (type == TouchType::Canceled) {
        // Canceled runs the same action as the page's sketch button.
        OnClickSketch();
        return;
    }
    // Only repeated moves are dropped. Down and Up must pass on the last tile too, since a tap
    // starts and ends on the same one.
    if (type == TouchType::Move && point == lastTouchPoint) return;
    lastTouchPoint = point;
    GameUIManager* ui = UI();
    auto* sketch = ui != nullptr ? dynamic_cast<GameSketchPanel*>(ui->SketchPanel()) : nullptr;
    const GameSketchToolPanel* tools = sketchToolPanel.Get();
    if (sketch == nullptr || tools == nullptr) return;
    const GameSketchPanel::ToolType tool = tools->SelectedTool();
    // A mouse paints as it presses and drags; a finger only previews until it lifts.
    if (ServiceTypeCheck::Check(ServiceType::Standalone)) {
        if (type == TouchType::Down) sketch->Paint(tool, point, true);
        // Tiles added by a drag are painted with false, the press itself with true. Without the
        // isDragging test a mouse that merely hovers would paint.
        if (type == TouchType::Move && isDragging) sketch->Paint(tool, point, false);
    } else if (type == TouchType::Up) {
        sketch->Paint(tool, point, true);
    }
    // Runs after the painting for each event that gets this far, so the preview follows the
    // pointer whether or not anything was painted.
    sketch->Preview(tool, point);
}
