/*
 * Carries out the player's orders: building, upgrading, fusing, destroying and repairing,
 * interacting with magic and ordering drones. An order that costs something checks its conditions
 * and the price, takes the price from Resource and then acts. Building and upgrading return the
 * new building at once, while a fusion is finished by a callback when the first source's removal
 * ends. The searches for a drone share droneDecisionList: CollectDroneCandidates fills it and
 * GetClosestDrone picks from it and empties it, so the two belong together in that order.
 */
#include "battle/entities/GamePlayer.h"

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameEntityCommonData.h"
#include "battle/entities/IGameMagic.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/IGameEffector.h"
#include "battle/manager/IGamePage.h"
#include "masterdata/MasterData.h"
#include "playerdata/IGameStatusProvider.h"

namespace {

constexpr const char* kFusionRemoveEffect = "ingame_building_fusion_remove";
constexpr const char* kFusionCreateEffect = "ingame_building_fusion_create";

// One grid step is one world unit: the point (3, 5) becomes (3, 5, 0).
platform::Vector3 WorldPosition(OrvAsset::Point point) {
    return {static_cast<float>(point.x), static_cast<float>(point.y), 0.0f};
}

platform::Vector3 WorldPosition(platform::Vector2 position) { return {position.x, position.y, 0.0f}; }

// Effects are optional: without an effector nothing plays and the order goes on.
void PlayEffect(GameManager& manager, const char* effectId, platform::Vector2 at) {
    if (IGameEffector* effector = manager.Effector()) effector->Play(effectId, WorldPosition(at));
}

// Null both when nothing interacts with the entity and when what does is not a drone.
GameDrone* InteractingDrone(const GameEntity& entity) {
    return dynamic_cast<GameDrone*>(entity.interactingDrone.Get());
}

} // namespace

void GamePlayer::SetTargetSettings(GameBuilding& building, const BuildingInfo& info) const {
    building.TargetMode = info.targetMode;
    building.TargetRageMonsterFirst = info.targetRageMonsterFirst;
}

// Building ------------------------------------------------------------------------------------------------------

GameBuilding* GamePlayer::Build(int slotIndex, OrvAsset::Point point, int& price) {
    // The caller reads price even after a refusal: it stays 0 when the point or the slot is
    // refused, but holds the amount asked when Resource is too low.
    price = 0;
    GameManager* manager = Manager();
    if (manager == nullptr || manager->IsBuildBlocked(point) || manager->FindBuilding(point, false) != nullptr) {
        return nullptr;
    }
    const BuildingInfo info = GetBuildingInfo(slotIndex, 1);
    if (info.IsEmpty()) return nullptr;
    price = GetBuildPrice(info);
    if (Resource < static_cast<float>(price)) return nullptr;
    Resource = std::max(Resource - static_cast<float>(price), 0.0f);

    GameBuilding* building = nullptr;
    const GameUIManager* ui = manager->UIManager();
    // An air drop is used up only when there is a page to create its box on. Without one the count
    // is kept and the building is created the ordinary way.
    if (BuildingAirDrop > 0 && ui != nullptr && ui->Page() != nullptr) {
        BuildingAirDrop -= 1;
        building = AirDrop(info, point);
    } else {
        building = manager->CreateBuilding(info.master, info.bonus, info.enhance, info.renovationInfos, true, false,
                                           WorldPosition(point), false, 0, 0);
        if (building != nullptr) building->BuildingInfo = info;
    }
    if (building != nullptr) SetTargetSettings(*building, info);
    return building;
}

GameBuilding* GamePlayer::AirDrop(const BuildingInfo& info, OrvAsset::Point point) {
    GameManager* manager = Manager();
    const GameUIManager* ui = manager != nullptr ? manager->UIManager() : nullptr;
    IGamePage* page = ui != nullptr ? ui->Page() : nullptr;
    if (page == nullptr) return nullptr;
    GameBuilding* building = manager->CreateBuilding(info.master, info.bonus, info.enhance, info.renovationInfos,
                                                     false, false, WorldPosition(point), true, 0, 0);
    if (building == nullptr) return nullptr;
    building->BuildingInfo = info;
    // Until the box's callback runs, the building already holds its grid point but is excepted as
    // a target and has its colliders off.
    building->SetTargetExcepted(true);
    building->SetCollider(false, false);
    manager->OccupyGridPoint(*building);
    // The callback holds a Ref instead of a plain pointer and checks it again, so a building that
    // is gone or no longer valid by then is left alone.
    const platform::Ref<GameBuilding> dropped(building);
    page->CreateDropBox(*building, [dropped] {
        GameBuilding* landed = dropped.Get();
        if (landed == nullptr || !landed->IsValid) return;
        landed->SetTargetExcepted(false);
        // One step long enough for any build time completes it.
        landed->Build(9999.0f);
    });
    return building;
}

// An upgrade replaces the building instead of changing it: the old one is deactivated and a new
// one of the next level is created on the same point. Callers must go on with the returned
// pointer, not with the one they passed in.
GameBuilding* GamePlayer::UpgradeBuilding(GameBuilding* building) {
    GameManager* manager = Manager();
    if (manager == nullptr || building == nullptr || !building->IsBuildCompleted() ||
        building->Team != GameEntity::TeamType::Player) {
        return nullptr;
    }
    const BuildingInfo current = building->BuildingInfo;
    if (current.IsEmpty()) return nullptr;
    // No row for the next level means the building cannot go higher; the order ends here before
    // anything is paid.
    const std::optional<MasterBuildingStatus> nextRow = MasterData::FindBuildingStatus(current.id, current.level + 1);
    if (!nextRow || nextRow->ByteBuffer() == nullptr) return nullptr;
    // Starting from a copy keeps the bonuses, enhancement, renovations and modules; only the level
    // and its master row change.
    BuildingInfo next = current;
    next.level = current.level + 1;
    next.master = *nextRow;
    const int price = GetUpgradePrice(next, current);
    if (Resource < static_cast<float>(price)) return nullptr;
    Resource = std::max(Resource - static_cast<float>(price), 0.0f);

    GameDrone* builder = nullptr;
    // The drone is looked for while the old building still stands, because it is recognised by
    // having that building as its target. It is handed the new building below.
    for (const platform::Ref<GameDrone>& item : Drones) {
        if (GameDrone* drone = item.Get(); drone != nullptr && drone->Target() == building) {
            builder = drone;
            break;
        }
    }
    // All that has to survive is copied before Deactivate. Hp and shield go into CreateBuilding as
    // starting values, where an ordinary build passes 0.
    const OrvAsset::Point point = building->gridPoint;
    const TargetModeType targetMode = building->TargetMode;
    const std::string specialProduct = building->SpecialProduct;
    const int startHp = building->Hp();
    const int startShield = building->Shield();
    const bool lookLeft = building->IsLookLeft;
    // The product moves to the new level: detached first, the old building's invalidation does not return
    // it to the stock as well.
    building->SetSpecialProduct("");
    building->Deactivate();

    GameBuilding* upgraded = manager->CreateBuilding(next.master, next.bonus, next.enhance, next.renovationInfos,
                                                     false, true, WorldPosition(point), false, startHp, startShield);
    if (upgraded == nullptr) return nullptr;
    upgraded->BuildingInfo = next;
    // The mode comes from the old building itself, not from its record, since the two may differ
    // by now.
    upgraded->TargetMode = targetMode;
    upgraded->SetSpecialProduct(specialProduct);
    // SetMode gives the drone its new target; without this it would still refer to the deactivated
    // building.
    if (builder != nullptr) builder->SetMode(GameDrone::ModeType::Build, true, upgraded);
    upgraded->SetLook(lookLeft, true);
    return upgraded;
}

// Fusion --------------------------------------------------------------------------------------------------------

bool GamePlayer::FusionBuilding(GameBuilding* first, GameBuilding* second, int& fusionPrice,
                                std::function<void(GameBuilding&)> onCreate) {
    // Here a false result with a price above 0 means that Resource was too low; the earlier
    // refusals leave the price at 0.
    fusionPrice = 0;
    GameManager* manager = Manager();
    if (manager == nullptr || first == nullptr || second == nullptr || !first->IsValid || !second->IsValid) {
        return false;
    }
    const std::optional<MasterBuildingStatus> row = MasterData::GetFusionBuilding(first->idTag, second->idTag);
    if (!row || row->ByteBuffer() == nullptr) return false;
    const BuildingInfo record = GetFusionBuildingInfo(row->Id().value_or(""));
    if (record.IsEmpty()) return false;
    fusionPrice = GetFusionPrice();
    if (Resource < static_cast<float>(fusionPrice)) return false;
    Resource = std::max(Resource - static_cast<float>(fusionPrice), 0.0f);

    // The first building is the donor: its modules, renovations and target settings pass to the
    // result. The second gives only its tag.
    const BuildingInfo donor = first->BuildingInfo;
    const IGameStatusProvider& provider = StatusProvider();
    BuildingInfo fused = record;
    // The record names modules by the guid of the saved instance, while the bonus needs the
    // module's id, so the provider translates. The bonuses are computed against the fusion's own
    // row, not the donor's.
    fused.bonus.AddModule(*row, provider.GetModuleInfo(donor.module1).id, 1);
    fused.bonus.AddModule(*row, provider.GetModuleInfo(donor.module2).id, 1);
    fused.bonus.AddRenovation(*row, &donor.renovationInfos);
    fused.module1 = donor.module1;
    fused.module2 = donor.module2;
    fused.renovationInfos = donor.renovationInfos;

    PlayEffect(*manager, kFusionRemoveEffect, second->position);
    manager->OnNewFusionBuildingCreate();

    // Copied now because the callback runs only after the first building has been deactivated. It
    // refers to neither source, and reaches the player through a Ref that may have become empty.
    const platform::Vector2 at = first->position;
    const std::string fusion1 = first->idTag;
    const std::string fusion2 = second->idTag;
    const int paid = fusionPrice;
    const platform::Ref<GamePlayer> self(this);
    // Only the first building's removal carries the callback, so one fusion creates one building,
    // at the first one's position. The second is merely removed.
    FuseRemove(*first, [self, fused, donor, at, fusion1, fusion2, paid, onCreate](GameEntity&) {
        GamePlayer* player = self.Get();
        if (player == nullptr) return;
        GameBuilding* created = player->CreateFusion(fused, donor, WorldPosition(at), paid);
        if (created == nullptr) return;
        created->Fusion1 = fusion1;
        created->Fusion2 = fusion2;
        if (onCreate) onCreate(*created);
    });
    FuseRemove(*second, {});
    // True means that the fusion has been paid for and started. The new building does not exist
    // yet; the caller learns of it through onCreate, which is not called if the player is gone or
    // the creation fails.
    return true;
}

// Needs a manager, which FusionBuilding has checked. The building stays in place for the length of
// the directing, excepted as a target, and its removal happens in the directing's action.
void GamePlayer::FuseRemove(GameBuilding& building, std::function<void(GameEntity&)> onEnd) {
    GameManager* manager = Manager();
    building.SetTargetExcepted(true);
    PlayEffect(*manager, kFusionRemoveEffect, building.position);
    GameEntity::DirectingData directing;
    directing.duration = building.CommonData().BuildingFusionRemoveDuration();
    directing.action = [onEnd = std::move(onEnd)](GameEntity& entity) {
        // Deactivated before onEnd, because onEnd creates the fused building on the same spot.
        entity.Deactivate();
        if (onEnd) onEnd(entity);
    };
    building.SetDirecting(std::move(directing));
}

GameBuilding* GamePlayer::CreateFusion(const BuildingInfo& record, const BuildingInfo& donor,
                                       platform::Vector3 position, int fusionPrice) {
    // Looked up afresh, since this runs when the removal ends and not while the order is given.
    GameManager* manager = Manager();
    if (manager == nullptr) return nullptr;
    GameBuilding* building = manager->CreateBuilding(record.master, record.bonus, record.enhance,
                                                     record.renovationInfos, false, false, position, false, 0, 0);
    if (building == nullptr) return nullptr;
    // A later refund counts the fusion price too.
    building->Price += fusionPrice;
    building->BuildingInfo = record;
    // The settings come from the donor's record, not the fusion's, so the result picks targets the
    // way the first building was set up to.
    SetTargetSettings(*building, donor);
    PlayEffect(*manager, kFusionCreateEffect, building->position);
    GameEntity::DirectingData directing;
    directing.duration = building->CommonData().BuildingFusionCreationDuration();
    directing.reverse = true;
    building->SetDirecting(std::move(directing));
    return building;
}

// Destroying and repairing ------------------------------------------------------------------------------------

bool GamePlayer::DestroyBuilding(GameBuilding* building) {
    if (building == nullptr || building->Team != GameEntity::TeamType::Player) return false;
    // A building qualifies by a fusion tag, a building record or an item id. Fusion records are
    // kept in a store of their own that GetBuildingInfo does not search, which is why the tags are
    // tested. They are tested first, so a fused building causes no lookup, which could otherwise
    // create and store an extra record.
    if (building->Fusion1.empty() && building->Fusion2.empty() &&
        GetBuildingInfo(building->Id, building->Level).IsEmpty() && building->itemId.empty()) {
        return false;
    }
    building->Die(true);
    return true;
}

void GamePlayer::RepairBuilding(GameBuilding* building) {
    if (building == nullptr || !building->IsBuildCompleted()) return;
    // A drone already busy with this building is given the repair instead of a second one being
    // sent. Its state is put back after SetMode, so it carries on from where it is and does not
    // start out as Moving.
    if (GameDrone* working = InteractingDrone(*building)) {
        const GameDrone::StateType state = working->State();
        working->SetMode(GameDrone::ModeType::Repair, true, building);
        working->SetState(state);
        return;
    }
    GameDrone* drone = FindDroneForRepair(*building);
    if (drone == nullptr) return;
    drone->SetMode(GameDrone::ModeType::Repair, true, building);
    drone->SetState(GameDrone::StateType::Moving);
}

bool GamePlayer::Interaction(IGameMagic* magic, int interactionMode) {
    if (magic == nullptr) return false;
    // Each requested bit must be among those the magic offers. If it offers 5 (bits 1 and 4), a
    // request of 4 leaves 4 & ~5 = 0 and passes, while 6 leaves 2 and is refused. A request of 0
    // skips the test.
    if (interactionMode != 0 && (interactionMode & ~magic->interactionMode) != 0) return false;
    if (GameDrone* working = InteractingDrone(*magic)) {
        working->SetMode(GameDrone::ModeType::Interaction, true, magic);
        return true;
    }
    if (GameDrone* drone = FindDroneForInteraction(*magic)) {
        drone->SetMode(GameDrone::ModeType::Interaction, true, magic);
        drone->SetState(GameDrone::StateType::Moving);
    }
    // True means that the magic takes this interaction, even if there was no drone to send.
    return true;
}

bool GamePlayer::CreateDrone() {
    // Drones already ordered count as well: with a maximum of 5, three drones and two in creation
    // make 5 <= 5, and the order is refused.
    if (DroneCountMax <= static_cast<float>(static_cast<int>(Drones.size()) + DroneCreation)) return false;
    const float price = DronePrice();
    if (Resource < price) return false;
    // The order only raises this counter and pays; no drone is added to Drones here.
    DroneCreation += 1;
    Resource = std::max(Resource - price, 0.0f);
    return true;
}

// Choosing a drone ----------------------------------------------------------------------------------------------

void GamePlayer::CollectDroneCandidates(const std::vector<std::function<bool(const GameDrone&)>>& tiers) {
    // The tiers are tried in order, and the first one that matches a drone ends the search.
    // Distance therefore decides only within a tier: for an interaction, an idle drone 9 units
    // away is preferred to a repairing one next to the target. The list holds plain pointers, so
    // it has to be used up at once.
    droneDecisionList.clear();
    for (const std::function<bool(const GameDrone&)>& tier : tiers) {
        for (const platform::Ref<GameDrone>& item : Drones) {
            GameDrone* drone = item.Get();
            if (drone != nullptr && tier(*drone)) droneDecisionList.push_back(drone);
        }
        if (!droneDecisionList.empty()) return;
    }
}

GameDrone* GamePlayer::FindDroneForRepair(const GameBuilding& building) {
    using Mode = GameDrone::ModeType;
    using State = GameDrone::StateType;
    const auto every = [](const GameDrone&) { return true; };
    // For the core the nearest drone is taken, whatever it is doing.
    if (&building == CoreEntity()) {
        CollectDroneCandidates({every});
    } else {
        // Other buildings take an idle or moving drone first, then one that builds or interacts.
        // The last tier is reached only when neither kind exists, so a drone at work on another
        // repair is the last to be called away.
        CollectDroneCandidates({[](const GameDrone& drone) {
                                    return drone.State() == State::Idle || drone.State() == State::Moving;
                                },
                                [](const GameDrone& drone) {
                                    return drone.Mode() == Mode::Build || drone.Mode() == Mode::Interaction;
                                },
                                every});
    }
    return GetClosestDrone(&building);
}

GameDrone* GamePlayer::FindDroneForInteraction(const IGameMagic& magic) {
    // The last tier may pull a drone off another interaction, so the search comes back empty only
    // when the player has no live drone.
    CollectDroneCandidates({[](const GameDrone& drone) { return drone.State() == GameDrone::StateType::Idle; },
                            [](const GameDrone& drone) { return drone.Mode() != GameDrone::ModeType::Interaction; },
                            [](const GameDrone&) { return true; }});
    return GetClosestDrone(&magic);
}

GameDrone* GamePlayer::GetClosestDrone(const GameEntity* target) {
    GameDrone* closest = nullptr;
    if (target != nullptr) {
        distanceComparer.position = target->position;
        // The first of the list in the comparer's order; of nearly equal distances the earlier one.
        for (GameDrone* drone : droneDecisionList) {
            if (closest == nullptr || distanceComparer.Compare(drone, closest) < 0) closest = drone;
        }
    }
    // Emptied even without a target, so that no drone pointer is left over for a later search.
    droneDecisionList.clear();
    return closest;
}
