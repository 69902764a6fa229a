/*
 * Collects the stage's magics into records by id and fires each record when its clock runs out.
 * ConfigureMagic fills the records as magics are placed, RegisterFieldMagic adds the one for the
 * stage's field magic, and ProcessStageMagics advances the clocks each step and hands due records
 * on. How a record fires depends on its kind: field magics are created anew, dynamic groups are
 * looked up at that moment, repeatable groups fire whole, and the rest is spent in batches. All of
 * this shares magicDataMap, whose records can move whenever a signal adds another, so references
 * into it do not outlive a signal.
 */
#include "battle/stage/GameStage.h"

#include <algorithm>
#include <array>
#include <numbers>

#include "battle/magics/GameFieldMagic.h"
#include "battle/magics/GameMagic.h"
#include "battle/magics/SummonMonsterMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "battle/manager/IGameEffector.h"
#include "foundation/CollectionExtension.h"
#include "platform/math/Rounding.h"
#include "platform/tilemap/Matrix4x4.h"
#include "platform/tilemap/Tilemap.h"

// The stage's magics that wait for its signal: grouped by magic id, each group fires on its own clock.

namespace {

// A dynamic group signals no more than this many instances at once.
constexpr size_t DYNAMIC_MAGIC_MAX = 120;

// One possible neighbour of a railway piece: where to look, how to turn the piece if a rail is
// there, and when to use its turned form.
struct RailNeighbour {
    OrvAsset::Point offset;
    float rotationZ; // degrees
    int turnedAngle; // the rail cell's angle that makes this piece the turned one
};

// The first rail cell in this order decides a railway piece's orientation.
constexpr std::array<RailNeighbour, 4> RAIL_NEIGHBOURS = {{
    {{0, 1}, 180.0f, 0},
    {{0, -1}, 0.0f, 180},
    {{-1, 0}, -90.0f, 90},
    {{1, 0}, 90.0f, 270},
}};

struct SubwayWeather {
    const char* property;
    const char* countParameter;
    std::vector<const char*> monsters;
};

// Built on the first call and shared afterwards, so the returned reference stays valid.
const std::vector<SubwayWeather>& SubwayWeathers() {
    static const std::vector<SubwayWeather> weathers = {
        {"s01_sunny", "mg_subway_count_sunny", {"mo_phone", "mo_earphone"}},
        {"s01_rainy", "mg_subway_count_rainy", {"mo_umbrella"}},
        {"s01_snowy", "mg_subway_count_snowy", {"mo_hot_choco"}},
        {"s01_foggy", "mg_subway_count_foggy", {"mo_traffic_cone"}},
    };
    return weathers;
}

// Two passes, so that every magic has had its signal before the first after-signal runs. The
// pointers must not be null; Live and the dynamic lookup both filter for that.
void Signal(const std::vector<GameMagic*>& magics) {
    for (GameMagic* magic : magics) magic->OnSignal();
    for (GameMagic* magic : magics) magic->OnAfterSignal();
}

// The magics still in the battle.
std::vector<GameMagic*> Live(const std::vector<MagicRef<GameMagic>>& magics) {
    std::vector<GameMagic*> live;
    live.reserve(magics.size());
    for (const auto& magic : magics) {
        GameMagic* m = magic.Get();
        if (m != nullptr && m->IsValid) live.push_back(m);
    }
    return live;
}

} // namespace

// Whole minutes, at least 3: 300 seconds give 5, while 100 seconds give 1 and are raised to 3. The
// minimum also keeps the divisor w - 1 in FireStageMagics at 2 or more.
int GameStage::StageMagicBatchCount() const { return std::max(timeLimit / 60, 3); }

void GameStage::ConfigureMagic(GameMagic& magic, const ObjectTileItem& item, platform::Vector3Int cell, OrvAsset::Point point) {
    magic.gridPoint = point;
    GameManager* manager = Manager();
    if (magic.HasInteraction(GameMagic::InteractionModeType::Signal) && manager != nullptr) manager->CheckSignalMagicExist();

    // Only stage magics without an interaction mode run on the stage's clock; others never enter a
    // group.
    if (magic.IsStageMagic() && magic.interactionMode == static_cast<int>(GameMagic::InteractionModeType::None)) {
        const GameMagic::StageMagicInfo& info = *magic.stageMagicData;
        // The first magic of an id settles the group's period and flags. Later ones with the same
        // id only join it, even if their own data differ.
        if (!magicDataMap.contains(magic.idTag)) {
            StageMagicData made;
            made.magicId = magic.idTag;
            made.isRepeatable = info.isRepeatable;
            made.canActiveAfterTimeOver = info.canActiveAfterTimeOver;
            made.isDynamic = info.isDynamic;
            made.dynamicMagicIds = item.dynamicMagicIds;
            // A repeatable group uses its own period. For others the time limit is split evenly:
            // 240 seconds make 4 batches, so the period is 60; 100 seconds make 3, so it is about
            // 33.3.
            made.signalPeriod = info.isRepeatable ? info.signalPeriod.FloatValue()
                                                  : static_cast<float>(timeLimit) / static_cast<float>(StageMagicBatchCount());
            magicDataMap.TryAdd(magic.idTag, std::move(made));
        }
        StageMagicData* record = magicDataMap.Find(magic.idTag);
        // Dynamic groups keep no members, since FireStageMagics searches for them by id. For the
        // others magicCount is a running total that does not shrink as members are spent, which
        // keeps the batch size steady.
        if (!record->isDynamic) {
            record->magicCount += 1;
            record->magics.emplace_back(&magic);
        }
    }

    // The icon comes from the first of these that is not empty: the icon id, the item id, then the
    // magic's own id.
    if (magic.stageMagicData && magic.stageMagicData->isShowIcon) {
        const std::string& icon = !magic.stageMagicData->iconMagicId.empty() ? magic.stageMagicData->iconMagicId
                                  : !magic.itemId.empty()                    ? magic.itemId
                                                                             : magic.idTag;
        showIconMagic.insert(icon);
    }

    // A cell taken by a tile magic is no longer offered as a landing point.
    if (magic.isTileMagic) {
        LandingPointSet.erase(point);
        LandingMissionPointSet.erase(point);
    }

    if (magic.idTag == "mg_railway") OrientRailway(magic, cell);
    if (magic.idTag == "mg_subway") {
        if (auto* summoner = dynamic_cast<SummonMonsterMagic*>(&magic)) ConfigureSubway(*summoner);
    }
}

// Checks the cells above, below, left and right in that order and stops at the first rail. If only
// the right cell holds one, the piece turns by 90 degrees and gets subtype 1 when that rail stands
// at 270, otherwise 0. With no ground or no rail around, the piece stays as placed.
void GameStage::OrientRailway(GameMagic& magic, platform::Vector3Int cell) {
    const platform::Tilemap* ground = GroundTilemap();
    if (ground == nullptr) return;
    for (const RailNeighbour& neighbour : RAIL_NEIGHBOURS) {
        const platform::Vector3Int at{cell.x + neighbour.offset.x, cell.y + neighbour.offset.y, cell.z};
        const auto* rail = ground->GetTile<StairsTile>(at);
        if (rail == nullptr || rail->m_Tag != "rail") continue;
        // Rounded because the angle comes out of a matrix as a float and is compared with whole
        // degrees.
        const int angle = platform::RoundHalfToEven(static_cast<double>(ground->GetTransformMatrix(at).RotationZDegrees()));
        magic.GetTransform().SetRotationZ(neighbour.rotationZ);
        magic.SetSubType(angle == neighbour.turnedAngle ? 1 : 0);
        return;
    }
}

// A stage whose property names none of the weathers leaves the summoner with its own data. On a
// match the old summon list is cleared first, so "s01_sunny" ends with exactly two monsters.
void GameStage::ConfigureSubway(SummonMonsterMagic& summoner) const {
    const auto& weathers = SubwayWeathers();
    const auto weather = std::find_if(weathers.begin(), weathers.end(),
                                      [this](const SubwayWeather& w) { return property == w.property; });
    if (weather == weathers.end()) return;
    summoner.bulletCount = Parameter(weather->countParameter);
    summoner.summonDatas.clear();
    for (const char* monster : weather->monsters) summoner.summonDatas.push_back({monster, 0, 1.0f});
}

void GameStage::RegisterFieldMagic() {
    if (fieldMagicId.empty()) return;
    StageMagicData record;
    record.isFieldMagic = true;
    record.magicId = fieldMagicId;
    record.isRepeatable = true;
    record.canActiveAfterTimeOver = true;
    record.signalPeriod = Parameter("fm_" + fieldMagicId).FloatValue();
    // Assignment replaces a record that already has this id. A period of zero or less is stored as
    // well, but ProcessStageMagics then never fires it.
    magicDataMap[fieldMagicId] = std::move(record);
}

void GameStage::ProcessStageMagics(float deltaTime) {
    GameManager* manager = Manager();
    if (manager == nullptr) return;
    const bool isTimeOver = manager->IsTimeOver();
    // By index: a signal may register more magics.
    for (size_t i = 0; i < magicDataMap.size(); ++i) {
        StageMagicData& record = (magicDataMap.begin() + static_cast<std::ptrdiff_t>(i))->second;
        if (record.isFieldMagic) {
            // Without this check a period of zero would fire on each step.
            if (record.signalPeriod <= 0.0f) continue;
            if (isTimeOver && !record.canActiveAfterTimeOver) continue;
            record.signalTime += deltaTime;
            if (record.signalTime < record.signalPeriod) continue;
            // The remainder is kept, so the rhythm does not drift: with a period of 10, a clock at
            // 10.2 fires and goes on from 0.2. A record fires at most once per step, even after a
            // long one.
            record.signalTime -= record.signalPeriod;
            CreateFieldMagic(record);
            continue;
        }
        // An empty group is idle and its clock stands still. Dynamic groups are exempt because
        // their member list is empty by design.
        if (record.signalPeriod <= 0.0f || (!record.isDynamic && record.magics.empty())) continue;
        record.signalTime += deltaTime;
        // After time over the clock still advances, but the group fires only if it is allowed to.
        if (record.signalTime >= record.signalPeriod && (!isTimeOver || record.canActiveAfterTimeOver)) {
            record.signalTime -= record.signalPeriod;
            FireStageMagics(record);
        }
        // Looked up again: a signal may have registered a new group and moved the records.
        StageMagicData& fired = (magicDataMap.begin() + static_cast<std::ptrdiff_t>(i))->second;
        // When firing used up the last member, the clock returns to zero, so a magic that joins
        // later waits a full period.
        if (!fired.isDynamic && fired.magics.empty()) fired.signalTime = 0.0f;
    }
}

// Signals may add records and move this one, so each branch finishes its work on the record before
// it signals.
void GameStage::FireStageMagics(StageMagicData& record) {
    GameManager* manager = Manager();
    if (record.isDynamic) {
        std::vector<GameMagic*> found;
        GameManager::RefList<IGameMagic> list;
        const auto gather = [&](const std::string& id) {
            for (const auto& magic : manager->FindMagics(id, list)) {
                if (auto* m = dynamic_cast<GameMagic*>(magic.Get())) found.push_back(m);
            }
        };
        gather(record.magicId);
        for (const std::string& id : record.dynamicMagicIds) gather(id);
        // Above the limit a random selection is kept, so it is not always the same instances that
        // miss out.
        if (found.size() > DYNAMIC_MAGIC_MAX) OrvAsset::CollectionExtension::LimitAndShuffle(found, static_cast<int>(DYNAMIC_MAGIC_MAX), random);
        Signal(found);
        return;
    }
    if (record.isRepeatable) {
        // A dead magic leaves its group, so a group whose magics all died stops.
        std::erase_if(record.magics, [](const MagicRef<GameMagic>& magic) { return magic.Live() == nullptr; });
        // A copy, because the signals may move the record and the group with it.
        const std::vector<MagicRef<GameMagic>> group = record.magics;
        Signal(Live(group));
        return;
    }
    // One batch of a non-repeatable group: the first w - 2 batches hold count div (w - 1), the last the rest.
    OrvAsset::CollectionExtension::SimpleShuffle(record.magics, random);
    const int w = StageMagicBatchCount();
    // With 10 magics and w = 4, the first two batches take 10 / 3 = 3 each and the third takes the
    // remaining 4. With one magic and w = 3 the first batch is empty, since 1 / 2 is 0, and the
    // second holds it.
    const size_t size = record.invokeCount < w - 2 ? static_cast<size_t>(record.magicCount / (w - 1)) : record.magics.size();
    // The members left can be fewer than the computed size, for example after
    // ActivateAllNonRepeatableStageMagics has emptied the group.
    const size_t batchSize = std::min(size, record.magics.size());
    const auto end = record.magics.begin() + static_cast<std::ptrdiff_t>(batchSize);
    const std::vector<MagicRef<GameMagic>> batch(record.magics.begin(), end);
    // The record is done with before the signals, which may register more groups and move it.
    record.magics.erase(record.magics.begin(), end);
    record.invokeCount += 1;
    IGameEffector* effector = manager->Effector();
    // Every magic signalled gets its after-signal, also one its signal took out of the battle.
    const std::vector<GameMagic*> live = Live(batch);
    for (GameMagic* m : live) {
        m->OnSignal();
        if (effector != nullptr) effector->PlayDangerMark({m->position.x, m->position.y, 0.0f});
    }
    for (GameMagic* m : live) m->OnAfterSignal();
}

void GameStage::CreateFieldMagic(const StageMagicData& record) {
    // Copied first: creating the magic may add records and move this one.
    const std::string magicId = record.magicId;
    const bool canActiveAfterTimeOver = record.canActiveAfterTimeOver;
    if (GameFieldMagic* magic = CreateFilteredFieldMagic(magicId)) magic->canActiveAfterTimeOver = canActiveAfterTimeOver;
}

// Spends at once whatever the batches have not fired yet. Field magics are marked repeatable and
// are passed over, and dynamic groups have no stored members to signal.
void GameStage::ActivateAllNonRepeatableStageMagics() {
    for (size_t i = 0; i < magicDataMap.size(); ++i) {
        StageMagicData& record = (magicDataMap.begin() + static_cast<std::ptrdiff_t>(i))->second;
        if (record.isRepeatable) continue;
        // The members leave the record before they are signalled, so they cannot fire again from
        // it and the record may move meanwhile. The clear after the move makes sure the list is
        // really empty.
        const std::vector<MagicRef<GameMagic>> rest = std::move(record.magics);
        record.magics.clear();
        Signal(Live(rest));
    }
}
