/*
 * Lets the player place items on the grid, shows them as previews and later drops the real things.
 * A release with an item chosen adds an entry to itemPreviewMap, or takes one back on the same
 * item's anchor, and RefreshItemTargetPoints then works out the offered cells from those entries.
 * ActivateItems hides the previews and turns the entries into itemCreations, each holding an
 * entity or a stored action. ItemCreationRoutine drops these one after another.
 */
#include "battle/interface/GamePage.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/interface/GameHudPanels.h"
#include "battle/interface/GameItemComponent.h"
#include "battle/interface/GameItemPanel.h"
#include "battle/magics/AreaMagics.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/MineMagics.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/stage/GameDropAnimations.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameIndicators.h"
#include "battle/stage/GameStage.h"
#include "foundation/CollectionExtension.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"

namespace {

const std::string kItemSet = "ui/sfx_game_item_set";
const std::string kItemFire = "ui/sfx_game_item_fire";
const std::string kNeedResource = "ui/sfx_need_resource";
const std::string kGameInvalid = "ui/sfx_game_invalid";

// The battle's seeded numbers, so that a seed repeats the drop order.
struct BattleRandom {
    int Next(int n) { return GameManager::Random(0, n); }
};

platform::Vector3 WorldOf(OrvAsset::Point point) { return {float(point.x), float(point.y), 0.0f}; }

// An item without a master row counts as None, which falls into the default branch of the switches
// below, so it can neither be placed nor created.
MasterItemType TypeOf(const GamePlayerItemInfo& info) {
    return info.master.ByteBuffer() != nullptr ? info.master.Type() : MasterItemType::None;
}

// The floor of 1 means that a size of 0 in the data still covers one cell and gives no negative
// offset.
int SquareSize(const GamePlayerItemInfo& info) { return std::max(1, info.functionData.size); }

std::vector<platform::Vector3> WorldsOf(const std::vector<OrvAsset::Point>& points) {
    std::vector<platform::Vector3> worlds;
    worlds.reserve(points.size());
    for (const OrvAsset::Point& point : points) worlds.push_back(WorldOf(point));
    return worlds;
}

} // namespace

// Destroys the look and empties the reference, so a second call does nothing. The entry itself
// stays in itemPreviewMap until the caller erases it.
void GamePage::ItemPreview::Remove() {
    if (platform::GameObject* shown = obj.Get()) platform::Object::Destroy(shown);
    obj = nullptr;
}

// Matches the anchor and not the other cells of a square: a size 3 opening anchored at (4, 4) is
// not found at (5, 5). The pointer leads into itemPreviewMap, so adding or erasing entries there
// makes it unusable.
GamePage::ItemPreview* GamePage::FindItemPreview(OrvAsset::Point point) {
    const auto found = std::find_if(itemPreviewMap.begin(), itemPreviewMap.end(),
                                    [point](const ItemPreview& preview) { return preview.point == point; });
    return found != itemPreviewMap.end() ? &*found : nullptr;
}

// The rules per item type for one anchor, where other is the preview already there, or null. Size
// matters only to DestroyWall. The caller must have checked gameManager, which is used here
// without a test.
bool GamePage::IsItemPlacementValid(MasterItemType chosen, const ItemPreview* other, OrvAsset::Point anchor,
                                    int size) const {
    const MasterItemType otherType = other != nullptr ? TypeOf(other->info) : MasterItemType::None;
    const bool empty = other == nullptr;
    const bool emptyOrOpening = empty || otherType == MasterItemType::DestroyWall;
    const GameStage* stage = Stage();
    switch (chosen) {
    case MasterItemType::BuildWall: return emptyOrOpening && gameManager->CanBuildAt(anchor);
    case MasterItemType::DestroyWall:
        return otherType != MasterItemType::DestroyWall && gameManager->IsWallExit(anchor, size);
    case MasterItemType::ChangeLand: return emptyOrOpening && stage != nullptr && stage->IsCanBuildBridgeTile(anchor);
    case MasterItemType::InstallOnGround: return empty && gameManager->CanBuildAt(anchor);
    case MasterItemType::ControlPortal: return empty && stage != nullptr && stage->IsMonsterOutTile(anchor);
    default: return false;
    }
}

// A cancelled touch of an item or a card: no marks left, and the next touch is a new one.
void GamePage::CancelPlacementMarks() {
    if (GameEffector* effector = Effector()) {
        effector->SetItemValidPoints(nullptr);
        effector->SetItemInvalidPoints(nullptr);
    }
    lastTouchPoint = OrvAsset::Point::max;
}

void GamePage::SelectGridForUseItem(TouchType type, OrvAsset::Point point, platform::Vector3 position) {
    GameEffector* effector = Effector();
    if (type == TouchType::Canceled) {
        CancelPlacementMarks();
        return;
    }
    GameItemComponent* button = SelectedItem.Get();
    if (button == nullptr || !button->IsValid() || gameManager == nullptr) return;
    const GamePlayerItemInfo& info = *button->Info;
    const MasterItemType chosen = TypeOf(info);
    const int size = chosen == MasterItemType::DestroyWall ? SquareSize(info) : 1;

    // A square is centred on the finger: its anchor lies half the square left and below.
    OrvAsset::Point anchor = point;
    if (chosen == MasterItemType::DestroyWall) {
        // Size 3 gives a shift of -1, size 2 gives -0.5, and size 1 gives 0, so the anchor is then
        // the cell under the finger.
        const float shift = -0.5f * float(size - 1);
        anchor = IGameStage::GetGridPoint(position.x + shift, position.y + shift, 1);
    }
    // A move within the same anchor changes nothing and is skipped; a press or release goes on
    // even if the anchor is the same.
    if (type == TouchType::Move && anchor == lastTouchPoint) return;
    lastTouchPoint = anchor;
    std::vector<OrvAsset::Point> cells;
    for (int i = 0; i < size; ++i) {
        // The square grows right and up from the anchor: anchor (4, 4) with size 3 gives nine
        // cells, up to (6, 6).
        for (int j = 0; j < size; ++j) cells.push_back(anchor + OrvAsset::Point(i, j));
    }
    itemTouchPositions = WorldsOf(cells);
    const auto clearMarks = [effector] {
        if (effector == nullptr) return;
        effector->SetItemValidPoints(nullptr);
        effector->SetItemInvalidPoints(nullptr);
    };

    ItemPreview* other = FindItemPreview(anchor);
    // Tested before the count, so the last placed piece can be taken back when the button shows 0.
    // Until the release, the cells are marked invalid.
    if (other != nullptr && other->info.id == info.id) {
        if (type != TouchType::Up) {
            if (effector != nullptr) {
                effector->SetItemInvalidPoints(&itemTouchPositions);
                effector->SetItemValidPoints(nullptr);
            }
            return;
        }
        // A second release on a placement takes it back.
        other->Remove();
        // Subtracting data() turns the pointer into an index for the erase. After this line other
        // is dangling and must not be read; info still holds, as it refers to the button's item
        // and not to the erased entry.
        itemPreviewMap.erase(itemPreviewMap.begin() + (other - itemPreviewMap.data()));
        if (GameItemPanel* items = itemPanel.Get()) items->RevertItem(info.id);
        RefreshItemTargetPoints();
        clearMarks();
        lastTouchPoint = OrvAsset::Point::max;
        ShellServices::Play(kItemSet);
        return;
    }
    // Applies to a press and a move as well as a release, so an item with none left shows no cell
    // marks at all.
    if (button->Count() < 1) {
        button->PlayPriceAlert();
        clearMarks();
        ShellServices::Play(kNeedResource);
        return;
    }
    // The anchor holds one preview: a placement on another item's anchor that the table lets through is
    // refused too, or a second entry would leave the first one's look behind.
    const bool valid = IsItemPlacementValid(chosen, other, anchor, size) && other == nullptr;

    if (type == TouchType::Down || type == TouchType::Move) {
        if (effector != nullptr) {
            // One list is set and the other nulled each time, so a cell does not keep its valid
            // mark after turning invalid, or the reverse.
            effector->SetItemValidPoints(valid ? &itemTouchPositions : nullptr);
            effector->SetItemInvalidPoints(valid ? nullptr : &itemTouchPositions);
        }
        return;
    }

    clearMarks();
    bool placed = false;
    if (valid) {
        // The cells are stored with the anchor because ActivateItems needs the whole square later
        // to open a wall.
        ItemPreview preview{anchor, info, cells, {}};
        if (chosen == MasterItemType::DestroyWall) {
            GlobalResourceManager* resources = GlobalResourceManager::Instance();
            const platform::SpritePtr sprite =
                resources != nullptr ? resources->LoadItemSprite(info.master.Id().value_or("")) : nullptr;
            GameItemIndicator* indicator = effector != nullptr ? effector->ShowItemIndicator(sprite, anchor, size) : nullptr;
            if (indicator != nullptr) preview.obj = &indicator->GetGameObject();
            // An opening counts as placed even without an indicator, because its effect comes from
            // the stored cells. The other types need a copy of their prefab; without one nothing
            // is stored and the count stays.
            placed = true;
        } else {
            const std::string id = info.functionData.id.value_or("");
            const IBattleShell::Template maker =
                chosen == MasterItemType::BuildWall
                    ? BattleServices::Shell().LoadBuildingPrefab(static_cast<int>(GameEntity::TeamType::Player), id)
                    : BattleServices::Shell().LoadMagicPrefab(id);
            platform::GameObject* copy =
                maker ? maker.Instantiate(effector != nullptr ? &effector->GetTransform() : nullptr) : nullptr;
            if (copy != nullptr) {
                copy->GetTransform().SetPosition(WorldOf(anchor));
                copy->GetTransform().SetRotationZ(0.0f);
                // This copy is just a blueprint for show; the real building or magic is created in
                // ActivateItems.
                if (auto* entity = copy->GetComponent<GameEntity>()) entity->SetBluePrint(true);
                preview.obj = copy;
                placed = true;
            }
        }
        if (placed) {
            // The entry and the count change together, so pieces left plus pieces placed stay
            // equal to what the button started with. The refresh below comes later so that it sees
            // the new entry and, for most types, no longer offers its anchor.
            itemPreviewMap.push_back(std::move(preview));
            button->Count(button->Count() - 1);
        }
        ShellServices::Play(kItemSet);
        RefreshItemTargetPoints();
    } else {
        if (effector != nullptr) {
            for (const platform::Vector3& cell : itemTouchPositions) effector->PlayInvalidMark(cell);
        }
        ShellServices::Play(kGameInvalid);
    }
    // Point::max stands for no cell, so the next touch is not compared with this one.
    lastTouchPoint = OrvAsset::Point::max;
}

void GamePage::RefreshItemTargetPoints() {
    GameEffector* effector = Effector();
    GameStage* stage = Stage();
    if (effector == nullptr || stage == nullptr || gameManager == nullptr) return;
    GameItemComponent* chosen = SelectedItem.Get();
    // The two views exclude each other: without a usable item the item cells go and landing points
    // are shown, with one the landing points are cleared at the end.
    if (chosen == nullptr || !chosen->IsValid()) {
        effector->SetItemTargetPoints(nullptr);
        // Battle tests and tutorial stages stop here: the item cells are already cleared, but the
        // landing points are left as they are.
        if (gameManager->IsBattleTest()) return;
        if (gameManager->MasterStage.ByteBuffer() != nullptr && gameManager->IsTutorialStage) return;
        // Points under an item that stands on its cell are no landing points; an opening item is not one.
        const auto blocked = [this](OrvAsset::Point point) {
            const ItemPreview* preview = FindItemPreview(point);
            return preview != nullptr && TypeOf(preview->info) != MasterItemType::DestroyWall &&
                   TypeOf(preview->info) != MasterItemType::None;
        };
        std::vector<OrvAsset::Point> points;
        for (const OrvAsset::Point& point : stage->LandingPointSet) {
            if (!blocked(point)) points.push_back(point);
        }
        std::vector<OrvAsset::Point> missionPoints;
        for (const OrvAsset::Point& point : stage->LandingMissionPointSet) {
            if (!blocked(point)) missionPoints.push_back(point);
        }
        effector->SetLandingPoints(&points);
        // Once the mission is cleared its points join the ordinary ones. They are added to the
        // list set just above, so that call has to come first.
        if (gameManager->IsLandingMissionCleared) {
            effector->AddLandingPoints(&missionPoints);
        } else {
            effector->SetLandingMissionPoints(&missionPoints);
        }
        return;
    }
    if (TypeOf(*chosen->Info) != MasterItemType::None) {
        const std::vector<platform::Vector3> targets = WorldsOf(ItemTargetPoints(*chosen->Info));
        effector->SetItemTargetPoints(&targets);
    }
    effector->SetLandingPoints(nullptr);
    effector->SetLandingMissionPoints(nullptr);
}

// Gives the cells to offer for an item. They are for display; whether a release is accepted is
// decided by IsItemPlacementValid. Without a stage or manager the list is empty.
std::vector<OrvAsset::Point> GamePage::ItemTargetPoints(const GamePlayerItemInfo& info) {
    std::vector<OrvAsset::Point> targets;
    const GameStage* stage = Stage();
    if (stage == nullptr || gameManager == nullptr) return targets;
    const auto unplaced = [this](OrvAsset::Point point) { return FindItemPreview(point) == nullptr; };
    switch (TypeOf(info)) {
    case MasterItemType::BuildWall:
    case MasterItemType::InstallOnGround:
        for (const OrvAsset::Point& point : stage->BuildablePointSet) {
            // A cell must be free of previews, buildable now and without a magic already on it.
            if (unplaced(point) && gameManager->CanBuildAt(point) && gameManager->FindMagic(point, false) == nullptr) {
                targets.push_back(point);
            }
        }
        break;
    // Wall cells are listed whole, without the test for previews that the other types apply.
    case MasterItemType::DestroyWall: targets.assign(stage->WallPointSet.begin(), stage->WallPointSet.end()); break;
    case MasterItemType::ChangeLand:
        std::copy_if(stage->WaterPointSet.begin(), stage->WaterPointSet.end(), std::back_inserter(targets), unplaced);
        break;
    case MasterItemType::ControlPortal:
        std::copy_if(stage->MonsterOutPointSet.begin(), stage->MonsterOutPointSet.end(), std::back_inserter(targets), unplaced);
        break;
    default: break;
    }
    return targets;
}

void GamePage::OnResetItem(GameItemComponent& button) {
    if (button.IsValid()) {
        const std::string id = button.Info->id;
        for (auto it = itemPreviewMap.begin(); it != itemPreviewMap.end();) {
            if (it->info.id == id) {
                it->Remove();
                it = itemPreviewMap.erase(it);
            } else {
                ++it;
            }
        }
        // Sets the full count instead of adding back what was removed. With a master count of 3
        // and two placed, the button goes from 1 to 3; without an item it goes to 0.
        button.Count(button.HasItem() ? button.Info->master.Count() : 0);
    }
    // The extra slot is emptied on a reset, so a selection that points at it has to end as well,
    // or it would refer to a button without an item.
    if (button.IsExtra) {
        button.Set(nullptr);
        if (SelectedItem.Get() == &button) CancelItemSelection();
    }
    RefreshItemTargetPoints();
}

void GamePage::RestoreItemPreviews(bool sameStage) {
    GameItemPanel* items = itemPanel.Get();
    for (auto it = itemPreviewMap.begin(); it != itemPreviewMap.end();) {
        // The extra slot starts empty again, so its placements go: kept, they would turn real at landing
        // while the empty slot gives up no item.
        if (sameStage && it->info.slotIndex >= 0) {
            // ActivateItems hid the looks but kept the entries, so on the same stage they need
            // only be shown again. On another stage every placement is removed, whatever its slot.
            if (platform::GameObject* shown = it->obj.Get()) shown->SetActive(true);
            if (items != nullptr) items->UseItem(it->info.slotIndex);
            ++it;
        } else {
            it->Remove();
            it = itemPreviewMap.erase(it);
        }
    }
}

void GamePage::ConfigureItemMagic(IGameMagic& target, const GamePlayerItemInfo& info) const {
    auto* magic = dynamic_cast<GameMagic*>(&target);
    // Only InstallOnGround items bring their own numbers here; bridges and portals pass through
    // unchanged. The concrete class of the magic then decides which fields are filled.
    if (magic == nullptr || TypeOf(info) != MasterItemType::InstallOnGround) return;
    const ItemFunctionData& d = info.functionData;
    if (auto* mine = dynamic_cast<MineMagic*>(magic)) {
        mine->attType = MasterAttackType::Physics;
        mine->att = d.dmg;
        mine->pen = 999;
        mine->duration = 9999.0f;
        // The item's duration becomes the time until reuse, while the mine's own duration is the
        // fixed 9999. A value of 5 thus means a reuse time of 5.0 and not a mine that ends after
        // 5.
        mine->reuseTime = float(d.duration);
        mine->noRecover = d.noRecover;
    } else if (auto* stun = dynamic_cast<StunMineMagic*>(magic)) {
        stun->shieldDmg = d.dmg;
        stun->stun = d.stun;
        stun->duration = 9999.0f;
        stun->reuseTime = float(d.duration);
        stun->defDown = d.defDown;
        stun->defDownTime = d.defDownTime;
    } else if (auto* area = dynamic_cast<AreaDamageMagic*>(magic)) {
        area->dmg = d.dmg;
    } else if (auto* slow = dynamic_cast<DebuffMoveMagic*>(magic)) {
        slow->value = d.value;
        // Here the same data field sets how long the slowing effect lasts, unlike for the mines,
        // where it sets the reuse time.
        slow->effectDuration = float(d.duration);
    }
}

void GamePage::ActivateItems() {
    // Emptied before the first return, so creations of an earlier run are not dropped a second
    // time.
    itemCreations.clear();
    if (gameManager == nullptr) return;
    GameStage* stage = Stage();
    const IGameStatusProvider* provider = UserData::Data();
    for (ItemPreview& preview : itemPreviewMap) {
        // Hidden, not removed: RestoreItemPreviews needs the entry if the same stage is set up
        // again.
        if (platform::GameObject* shown = preview.obj.Get()) shown->SetActive(false);
        const GamePlayerItemInfo& info = preview.info;
        const std::string id = info.functionData.id.value_or("");
        const platform::Vector3 at = WorldOf(preview.point);
        const auto missing = [&info, &id](const char* what) {
            GlobalLogger::LogError(LogCategory::Game, "[GamePage] The item " + info.id + " has no " + what + " " + id + ".");
        };
        switch (TypeOf(info)) {
        case MasterItemType::BuildWall: {
            // Item buildings use level 1. If the status or the building is missing, the error is
            // logged and break leaves the switch, so the remaining items are still created.
            const std::optional<MasterBuildingStatus> status = MasterData::FindBuildingStatus(id, 1);
            if (!status || status->ByteBuffer() == nullptr) {
                missing("building status");
                break;
            }
            StatusBonusData bonus;
            bonus.AddTechBuilding(provider, *status);
            bonus.AddSkinBonusBuilding(provider);
            GameBuilding* building =
                gameManager->CreateBuilding(*status, bonus, 0, {}, false, false, at, false, 0, 0);
            if (building == nullptr) {
                missing("building template");
                break;
            }
            building->ActorType = GameActorType::Item;
            building->ActorId = info.id;
            // The collider stays off until the box lands; the callback in CreateDropBox turns it
            // on.
            building->SetCollider(false, false);
            itemCreations.push_back({preview, building, {}, {}});
            break;
        }
        case MasterItemType::DestroyWall: {
            // The action runs later, when the item lands, so it takes its own copy of the cells
            // and a checked reference to the manager instead of pointing into preview.
            const std::vector<OrvAsset::Point> cells = preview.targetPoints;
            GameManager* manager = gameManager;
            const platform::Ref<GameManager> battle(manager);
            // Opens the square: neutral buildings on its cells die, nothing else.
            std::function<void()> action = [battle, cells] {
                GameManager* owner = battle.Get();
                if (owner == nullptr) return;
                for (const OrvAsset::Point& cell : cells) {
                    GameBuilding* building = owner->FindBuilding(cell, false);
                    if (building != nullptr && building->NeutralBuildingType() != MasterNeutralBuildingType::None) {
                        building->Die(false);
                    }
                }
            };
            // An opening has no entity but carries the id of its drop look and an action.
            // Buildings and magics are the reverse, and the drop methods tell the two kinds apart
            // by this.
            itemCreations.push_back({preview, nullptr, id, std::move(action)});
            break;
        }
        case MasterItemType::ChangeLand:
        case MasterItemType::InstallOnGround:
        case MasterItemType::ControlPortal: {
            const MasterItemType type = TypeOf(info);
            IGameMagic* magic = gameManager->CreateMagic(GameEntity::TeamType::Player, at, id,
                                                         [&info, type](IGameMagic& made) {
                                                             auto* entity = dynamic_cast<GameMagic*>(&made);
                                                             if (entity == nullptr) return;
                                                             entity->ActorType = GameActorType::Item;
                                                             entity->ActorId = info.id;
                                                             if (type == MasterItemType::ControlPortal) {
                                                                 // Set inside the hook given to CreateMagic, together
                                                                 // with the actor fields, while the other item
                                                                 // numbers wait until that call has returned.
                                                                 entity->RemainTime = float(info.functionData.value);
                                                             }
                                                         });
            auto* entity = dynamic_cast<GameMagic*>(magic);
            if (entity == nullptr) {
                missing("magic");
                break;
            }
            // After its own start, which reads the template's numbers: the item's numbers win.
            ConfigureItemMagic(*magic, info);
            // Done after the magic is known to exist, so a failed creation does not leave a
            // walkable cell with nothing on it.
            if (type == MasterItemType::ChangeLand && stage != nullptr) stage->SetWalkableTile(preview.point);
            if (type == MasterItemType::ControlPortal && stage != nullptr) {
                // Sealing gets the same value that was set as the magic's RemainTime above, so a
                // change to one must be made to the other.
                stage->SealingPortal(entity, preview.point, info.functionData.value);
            }
            itemCreations.push_back({preview, entity, {}, {}});
            break;
        }
        default: break;
        }
    }
    BattleRandom random;
    // Entities are created in the order of placement; only the order in which they drop is
    // shuffled.
    OrvAsset::CollectionExtension::SimpleShuffle(itemCreations, random);
    StartRoutine(ItemCreationRoutine());
}

platform::Routine GamePage::ItemCreationRoutine() {
    // Also guards the division by the number of creations below.
    if (itemCreations.empty()) co_return;
    for (ItemCreation& creation : itemCreations) {
        // Everything is hidden before the first drop, or items still waiting for their turn would
        // already stand on the field.
        if (GameEntity* entity = creation.entity.Get()) entity->GetGameObject().SetActive(false);
    }
    // The whole series shares one period: if dropboxPeriod were 3 seconds, six items would come
    // 0.5 seconds apart.
    const float period = dropboxPeriod / float(itemCreations.size());
    // The routine is suspended between drops, so it goes by index and reads the size again each
    // time instead of holding an iterator into the member list.
    for (size_t i = 0; i < itemCreations.size(); ++i) {
        // Both are called for each creation, and one of them returns at once: the box needs an
        // entity, the drop item needs a drop id.
        CreateDropBox(itemCreations[i], {});
        CreateDropItem(itemCreations[i], {});
        ShellServices::Play(kItemFire);
        co_await platform::WaitForSeconds{period};
    }
}

void GamePage::CreateDropBox(ItemCreation& creation, std::function<void()> onEnd) {
    GameEntity* entity = creation.entity.Get();
    if (entity == nullptr) return;
    // The entity may be gone before the box lands, so the callback holds a reference that it
    // checks. If there is no entity to begin with, the method has already returned without calling
    // onEnd.
    const platform::Ref<GameEntity> dropped(entity);
    CreateDropBox(*entity, [dropped, onEnd] {
        if (GameEntity* landed = dropped.Get()) landed->SetCollider(true, false);
        if (onEnd) onEnd();
    });
}

void GamePage::CreateDropItem(ItemCreation& creation, std::function<void()> onEnd) {
    if (creation.dropItem.empty() || gameManager == nullptr) return;
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    const GlobalResourceManager::Template maker =
        resources != nullptr ? resources->LoadItemDropPrefab(creation.dropItem) : GlobalResourceManager::Template{};
    platform::GameObject* copy = maker ? maker.Instantiate(&gameManager->GetTransform()) : nullptr;
    GameDropItem* drop = copy != nullptr ? copy->GetComponent<GameDropItem>() : nullptr;
    if (drop == nullptr) {
        // A copy without the GameDropItem component cannot play the drop, so it is destroyed here
        // instead of staying in the scene.
        if (copy != nullptr) platform::Object::Destroy(copy);
        // Without its look the item still acts, so a placed item is never lost.
        if (creation.action) creation.action();
        if (onEnd) onEnd();
        return;
    }
    platform::Vector3 at = WorldOf(creation.preview.point);
    const int size = SquareSize(creation.preview.info);
    if (size > 1) {
        // Moves the look from the anchor to the middle of the square: anchor (4, 4) becomes (5, 5)
        // for size 3 and (4.5, 4.5) for size 2.
        at.x += 0.5f * float(size - 1);
        at.y += 0.5f * float(size - 1);
    }
    copy->GetTransform().SetPosition(at);
    const platform::Ref<platform::GameObject> shown(copy);
    // The action is handed to the drop, and the end callback destroys the look before it passes on
    // onEnd.
    drop->Play(creation.action, [shown, onEnd] {
        if (platform::GameObject* made = shown.Get()) platform::Object::Destroy(made);
        if (onEnd) onEnd();
    });
}

void GamePage::RemoveExtraItem() {
    GameItemPanel* items = itemPanel.Get();
    GameItemComponent* extra = items != nullptr ? items->ExtraComponent() : nullptr;
    if (extra == nullptr || !extra->IsValid()) return;
    for (auto it = itemPreviewMap.begin(); it != itemPreviewMap.end();) {
        // A negative slotIndex marks a placement from the extra slot; the ordinary slots keep
        // theirs.
        if (it->info.slotIndex < 0) {
            it->Remove();
            it = itemPreviewMap.erase(it);
        } else {
            ++it;
        }
    }
    // An item that was never placed, or whose master row is missing, stays with the player.
    if (!extra->HasItem() || extra->Count() >= extra->Info->master.Count()) return;
    // Reached only if at least one piece was placed: the loop above leaves the button's count
    // alone, so with a master count of 3 a count of 2 means used and 3 means untouched. Saving
    // waits for the removal to succeed.
    if (UserData* data = UserData::Data(); data != nullptr && data->RemoveItem(extra->Info->guid) == ResultCode::Success) {
        UserData::SaveAsync();
    }
}
