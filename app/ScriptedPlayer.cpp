/*
 * Plays a battle step by step: Step first feeds the tallies, then lands, and once landed works the
 * command ring on a timer and builds. Land resets the state the later steps rely on: the deck
 * slot, the first round and the time of the next command. landed_ keeps it from landing twice and
 * is cleared while the battle is inactive. Targets are picked from the current state with fixed
 * tie-breaks, so the order in which magics or cells are listed does not decide between equals.
 */
#include "ScriptedPlayer.h"

#include <cstdint>
#include <string>
#include <vector>

#include "ReachableLanding.h"
#include "RunnerOutput.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GamePlayer.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameStage.h"
#include "battle/magics/GameMagic.h"

namespace {

using Mode = IGameMagic::InteractionModeType;

// The drone work a magic still waits for, in the ring's order; None for none.
Mode PendingWork(const GameMagic& magic) {
    // One kind of work is answered at a time: a magic that needs both repair and charge gives
    // Repair until IsRepaired is set, then Charge.
    if (magic.HasInteraction(Mode::Repair) && !magic.IsRepaired) return Mode::Repair;
    if (magic.HasInteraction(Mode::Charge) && !magic.IsCharged) return Mode::Charge;
    if (magic.HasInteraction(Mode::Search) && !magic.IsSearched) return Mode::Search;
    return Mode::None;
}

// The default stands for Search; None does not get here, as SendDrone picks only magics with work
// pending.
const char* WorkName(Mode mode) {
    switch (mode) {
    case Mode::Repair: return "repair";
    case Mode::Charge: return "charge";
    default: return "search";
    }
}

std::string At(const GameEntity& entity) {
    return "(" + Fixed(entity.position.x) + ", " + Fixed(entity.position.y) + ")";
}

} // namespace

bool ScriptedPlayer::Step(GameManager& manager) {
    // The tallies come before every early return, so they also see battles that are stopped,
    // finished or not landed on yet.
    tally_.Observe(manager);
    skills_.Observe(manager);
    casters_.Observe(manager);
    // A stopped battle that starts again (the next game of an expedition) is landed on anew.
    if (!GameManager::IsActivate) landed_ = false;
    if (!GameManager::IsActivate || manager.IsFinished) return true;
    // A battle test plays without a landing: its cases make what fights.
    if (manager.IsBattleTest()) return true;
    // The step ends with the landing order. While IsLanding holds without IsLand, the steps
    // neither command nor build.
    if (!manager.IsLand && !manager.IsLanding) return Land(manager);
    // The ring before building, so that a repair's price can be paid on its turn.
    if (manager.IsLand) Command(manager);
    if (manager.IsLand && build_) BuildWhileAffordable(manager);
    return true;
}

void ScriptedPlayer::Command(GameManager& manager) {
    if (manager.PlayTime < nextCommand_) return;
    // Counted from the current play time, not from the missed moment: a command at 10.3 s puts the
    // next at 12.3 s, and a long frame brings one command, not several. It is set before the
    // player is checked, so a turn without a core is used up too.
    nextCommand_ = manager.PlayTime + kCommandPeriod;
    auto* player = dynamic_cast<GamePlayer*>(manager.Player.Get());
    if (player == nullptr || player->CoreEntity() == nullptr) return;
    SignalNearest(manager, *player->CoreEntity());
    // A signal may have ended the battle or the core.
    if (manager.IsFinished || player->CoreEntity() == nullptr) return;
    SendDrone(manager, *player, *player->CoreEntity());
}

// Compares squared distances, which order the same as real ones: from a core at (0, 0), a magic at
// (3, 4) gives 25 and one at (0, 6) gives 36, so the first wins. Returns null when nothing is
// accepted. The result is a plain pointer, so a caller that lets the battle act on the magic must
// guard it itself.
template <class Accept>
GameMagic* ScriptedPlayer::Nearest(GameManager& manager, const GameEntity& core, Accept accept) {
    GameMagic* best = nullptr;
    float bestDistance = 0.0f;
    for (const platform::Ref<IGameMagic>& item : manager.FindAllMagics(magics_)) {
        auto* magic = dynamic_cast<GameMagic*>(item.Get());
        // The accept test runs last, so it may read the magic without checking for null or
        // validity.
        if (magic == nullptr || !magic->IsValid || !accept(*magic)) continue;
        const float dx = magic->position.x - core.position.x;
        const float dy = magic->position.y - core.position.y;
        const float distance = dx * dx + dy * dy;
        if (best == nullptr || distance < bestDistance || (distance == bestDistance && magic->EntityId < best->EntityId)) {
            best = magic;
            bestDistance = distance;
        }
    }
    // The list is a member reused between calls; clearing it keeps no references to the battle's
    // magics in the meantime.
    magics_.clear();
    return best;
}

void ScriptedPlayer::SignalNearest(GameManager& manager, const GameEntity& core) {
    GameMagic* magic = Nearest(manager, core, [](const GameMagic& m) { return m.IsInteractable && m.HasInteraction(Mode::Signal); });
    if (magic == nullptr) return;
    // Printed and counted before the signal, while the magic is sure to be there.
    Print("signal " + magic->idTag + " at " + At(*magic));
    tally_.Signalled(*magic);
    // The signal can remove the magic, so each later call goes through the reference and is
    // skipped once it reads null.
    const platform::Ref<GameMagic> kept(magic);
    magic->OnSignal();
    if (GameMagic* still = kept.Get()) still->OnAfterSignal();
    if (GameMagic* still = kept.Get()) manager.OnSignalMagic(*still);
}

void ScriptedPlayer::SendDrone(GameManager& manager, GamePlayer& player, const GameEntity& core) {
    // A drone free of interaction work, else the order would only take one off another magic.
    bool anyFree = false;
    for (const platform::Ref<GameDrone>& drone : player.Drones) {
        if (drone.Get() != nullptr && drone.Get()->Mode() != GameDrone::ModeType::Interaction) anyFree = true;
    }
    if (!anyFree) return;
    // True when some drone is already at work on this magic; such a magic is passed over, so free
    // drones spread over the others.
    const auto worked = [&player](const GameMagic& magic) {
        for (const platform::Ref<GameDrone>& drone : player.Drones) {
            const GameDrone* d = drone.Get();
            if (d != nullptr && d->Mode() == GameDrone::ModeType::Interaction && d->Target() == &magic) return true;
        }
        return false;
    };
    GameMagic* magic = Nearest(manager, core, [&](const GameMagic& m) {
        const Mode work = PendingWork(m);
        if (!m.IsInteractable || work == Mode::None || worked(m)) return false;
        // The repair button refuses while the resource is short of the price.
        return work != Mode::Repair || m.IsRepairResourcePaid ||
               Affords(player.Resource, m.repairMagicInfo.repairResource.IntValue());
    });
    if (magic == nullptr) return;
    const Mode work = PendingWork(*magic);
    std::string paid;
    // The price is taken when the drone is ordered and marked as paid on the magic, so sending a
    // drone again for the same repair costs nothing more.
    if (work == Mode::Repair && !magic->IsRepairResourcePaid) {
        const int price = magic->repairMagicInfo.repairResource.IntValue();
        player.ModifyResource(-static_cast<float>(price));
        magic->IsRepairResourcePaid = true;
        paid = ", paid " + std::to_string(price);
    }
    Print("drone to " + magic->idTag + " at " + At(*magic) + " for " + WorkName(work) + paid);
    player.Interaction(magic, static_cast<int>(work));
}

// True also means there is nothing to do yet; false means the player has no usable landing point.
bool ScriptedPlayer::Land(GameManager& manager) {
    const IGameStage* stage = manager.Stage.Get();
    // A battle whose stage is not made yet is still starting.
    if (landed_ || stage == nullptr) return true;
    std::optional<OrvAsset::Point> point = landing_;
    const platform::Rect& range = manager.PlayRange;
    // Both edges count as inside: with a range from 0 and a width of 10, x = 10 is accepted and x
    // = 11 refused.
    if (point && !(range.x <= static_cast<float>(point->x) && static_cast<float>(point->x) <= range.x + range.width &&
                   range.y <= static_cast<float>(point->y) && static_cast<float>(point->y) <= range.y + range.height)) {
        refusal_ = "--landing " + std::to_string(point->x) + "," + std::to_string(point->y) +
                   " is off the stage, whose play range is " + Fixed(range.width) + " x " + Fixed(range.height) +
                   " from (" + Fixed(range.x) + ", " + Fixed(range.y) + ") to (" + Fixed(range.x + range.width) +
                   ", " + Fixed(range.y + range.height) + ")";
        return false;
    }
    // The point found goes into the local copy, not landing_, so the next battle searches its own
    // stage.
    if (!point) point = ReachableLandingPoint(manager, *stage);
    if (!point) {
        Print("no landing point");
        return false;
    }
    // Set before the order is given, so later steps do not land again even if the manager's flags
    // are slow to change.
    landed_ = true;
    slot_ = 0;
    firstRound_ = true;
    // The first command waits a full period after the landing order.
    nextCommand_ = manager.PlayTime + kCommandPeriod;
    Print("landing at (" + std::to_string(point->x) + ", " + std::to_string(point->y) + ")");
    manager.Land(*point);
    return true;
}

// Builds until a pass fails: an empty deck, a price out of reach, no free cell or a refused build.
// Each pass reads the resource and the cells anew, because the building before it changed both.
// slot_ moves on only after a success, so a failed turn is tried again on the next step.
void ScriptedPlayer::BuildWhileAffordable(GameManager& manager) {
    auto* player = dynamic_cast<GamePlayer*>(manager.Player.Get());
    const IGameStage* stage = manager.Stage.Get();
    if (player == nullptr || stage == nullptr || player->CoreEntity() == nullptr) return;
    while (true) {
        const int slot = SlotFrom(*player, slot_);
        if (slot < 0) return;
        const GamePlayer::BuildingInfo record = player->GetBuildingInfo(slot, 1);
        // The next kind waits for its price: the turn is kept, so every kind gets built once.
        if (!Affords(player->Resource, player->GetBuildPrice(record))) return;
        const std::optional<OrvAsset::Point> cell = NearestFreeCell(manager, *stage, *player->CoreEntity());
        if (!cell) return;
        int price = 0;
        if (player->Build(slot, *cell, price) == nullptr) return;
        ++builds_;
        // One round of the deck, then the first slot's building every time.
        const int next = SlotFrom(*player, slot + 1);
        // SlotFrom wraps round, so a next slot that is not higher ends the round. With buildings
        // in slots 0 and 1 only, slot 0 leads to 1, and from slot 1 the search comes back to 0.
        if (firstRound_ && next > slot) {
            slot_ = next;
        } else {
            firstRound_ = false;
            slot_ = SlotFrom(*player, 0);
        }
        Print("build " + record.id + " at (" + std::to_string(cell->x) + ", " + std::to_string(cell->y) +
              ") for " + std::to_string(price) + ", resource left " + Fixed(player->Resource));
    }
}

bool ScriptedPlayer::Affords(float resource, int price) const {
    // With 120 of the resource and a reserve of 50, a price of 70 can be paid and 71 cannot.
    return resource - reserve_ >= static_cast<float>(price);
}

// from may be one past the last slot, as it is after building from that slot; the remainder takes
// it back to 0. Each slot is tried once, so an empty deck ends in -1.
int ScriptedPlayer::SlotFrom(const GamePlayer& player, int from) {
    for (int i = 0; i < GamePlayer::BUILDING_SLOT_COUNT; ++i) {
        const int slot = (from + i) % GamePlayer::BUILDING_SLOT_COUNT;
        if (!player.GetBuildingInfo(slot, 1).id.empty()) return slot;
    }
    return -1;
}

std::optional<OrvAsset::Point> ScriptedPlayer::NearestFreeCell(const GameManager& manager, const IGameStage& stage,
                                                          const GameEntity& core) {
    const platform::Vector3 at = core.GetTransform().Position();
    const OrvAsset::Point origin = IGameStage::GetGridPoint(at.x, at.y, 1);
    std::optional<OrvAsset::Point> best;
    std::int64_t bestDistance = 0;
    for (const OrvAsset::Point& point : stage.GroundPoints()) {
        // Widened before subtracting, so the arithmetic is not bound to the range of int. For a
        // core at (10, 7), the cells (12, 7) and (8, 9) pass the test below and (11, 7) does not.
        // A negative odd difference leaves -1, which is why the remainder is compared with 0.
        const std::int64_t dx = static_cast<std::int64_t>(point.x) - origin.x;
        const std::int64_t dy = static_cast<std::int64_t>(point.y) - origin.y;
        // Every other cell across and up: the lanes between keep the monsters' road to the core open.
        if (dx % 2 != 0 || dy % 2 != 0 || !manager.CanBuildAt(point)) continue;
        const std::int64_t distance = dx * dx + dy * dy;
        // For a core at (10, 7), the cells (10, 5) and (8, 7) are equally near; (10, 5) wins with
        // the lower y.
        const bool better = !best || distance < bestDistance ||
                            (distance == bestDistance && (point.y < best->y || (point.y == best->y && point.x < best->x)));
        if (better) {
            best = point;
            bestDistance = distance;
        }
    }
    return best;
}
