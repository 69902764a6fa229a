/*
 * Runs the battle frame by frame and controls how fast time passes. Process eases the slow motion,
 * advances the clocks, then handles entities, bullets and debris, and after them the systems, end
 * conditions, ticks and fog. The engine's time scale is the product of the slow-motion factor
 * timeScale, the speed picked by TimeIndex and standardTimeScale, or zero while paused; a change
 * to any of them takes effect only through RefreshTimeScale. Tick callbacks sit in a list with an
 * index by owner, and the nodes of both are kept for reuse.
 */
#include "battle/manager/GameManager.h"

#include <algorithm>

#include "battle/manager/GameSystem.h"
#include "battle/manager/IGameLandscaper.h"
#include "battle/manager/IGameStage.h"
#include "battle/manager/IGameTester.h"
#include "foundation/MathUtil.h"
#include "platform/scene/Time.h"
#include "playerdata/AchievementType.h"
#include "playerdata/PlayerDataServices.h"

namespace {

// Stage time, in seconds, that has to pass without a kill before the ac_peace achievement is
// unlocked.
constexpr float kPeaceTime = 120.0f;

} // namespace

void GameManager::Update() {
    if (IsActivate) Process(platform::Time::DeltaTime());
}

void GameManager::LateUpdate() {
    if (IsActivate && !IsSystemClosed && !IsPaused) ProcessLateComponents(platform::Time::DeltaTime());
}

void GameManager::Process(float deltaTime) {
    if (IsSystemClosed || IsPaused) return;
    // Read before the clocks move and compared after them, so the systems are told in the frame
    // where the state flips and not in each frame that follows.
    const bool wasTimeOver = IsTimeOver();

    // The ramp uses unscaled time; with the scaled delta, timeScale would feed back into its own
    // speed of change.
    const float realDelta = platform::Time::UnscaledDeltaTime();
    if (IsSlow) {
        if (timeScale > SLOW_TIME) {
            // std::max stops the ramp at SLOW_TIME, however long the frame was; std::min does the
            // same at 1 on the way back.
            timeScale = std::max(timeScale - TIME_SLOWDOWN_SPEED * realDelta, SLOW_TIME);
            RefreshTimeScale();
        }
    } else if (timeScale < 1.0f) {
        timeScale = std::min(timeScale + TIME_RESTORE_SPEED * realDelta, 1.0f);
        RefreshTimeScale();
    }
    if (!IsFinished) PlayTime += deltaTime;
    if (IGameTester* harness = tester.Get()) harness->Process(deltaTime);

    // PlayTime above also counts before landing, but the stage clocks need a landed or test battle
    // that is live and not stopped.
    if ((IsLand || IsBattleTest()) && IsLive && !IsStageTimeStopped) {
        StageTime += deltaTime;
        PhaseTime += deltaTime;
        LiveTime += deltaTime;
        ProcessPlayer(deltaTime);
        if (IGameStage* stage = Stage.Get()) stage->Process(deltaTime);
    }
    if (IsTimeOver() != wasTimeOver) ForEachSystem([](GameSystem& system) { system.OnStageTimeOver(); });

    ProcessComponents(deltaTime);
    ProcessSystem(deltaTime);
}

void GameManager::ProcessComponents(float deltaTime) {
    ProcessEntities(deltaTime);
    ProcessBullets(deltaTime);
    ProcessDebris(deltaTime);
    monsterFusionCheckTime += deltaTime;
    if (monsterFusionCheckTime >= MONSTER_FUSION_CHECK_PERIOD) {
        // Back to zero, not reduced by the period, so a long frame causes one check and not
        // several.
        monsterFusionCheckTime = 0.0f;
        CheckMonsterFusion();
    }
}

void GameManager::ProcessSystem(float deltaTime) {
    ForEachSystem([deltaTime](GameSystem& system) { system.Process(deltaTime); });
    if (!IsBattleTest()) CheckEndCondition(deltaTime);
    ProcessTick(deltaTime);
    if (!isTimeOverChecked && IsTimeOver()) {
        // A flag of its own, so the recalculation runs once and is not repeated in each later
        // frame past the limit.
        isTimeOverChecked = true;
        RecalculateAllEntities();
    }
    if (IsFogOfWarStage) CheckFogOfWar(deltaTime);
    CheckPeaceAchievement();
}

void GameManager::ProcessTick(float deltaTime) {
    tickTime -= deltaTime;
    if (tickTime > 0.0f) return;
    // Time left over is dropped, not carried into the next tick.
    tickTime = EVENT_TICK_TIME;
    TickEntities();
    RunTickEvents();
}

void GameManager::RunTickEvents() {
    if (tickEvents.empty()) return;
    // A snapshot, so that callbacks may register and remove callbacks while the tick runs.
    if (tickEventActions.capacity() < tickEvents.size()) tickEventActions.reserve(tickEvents.size());
    // The copies share the callback holders, so an event that an earlier callback unregisters is
    // still called in this tick.
    tickEventActions.assign(tickEvents.begin(), tickEvents.end());
    for (const TickEvent& action : tickEventActions) {
        // Returning true keeps the registration; returning false, or an empty function, ends it.
        if (*action.callback && (*action.callback)()) continue;
        // Only this registration goes: one its owner made again meanwhile stays.
        const auto found = tickEventIndex.find(action.owner);
        if (found != tickEventIndex.end() && found->second->callback == action.callback) UnregisterTickEvent(action.owner);
    }
    // Drops the shared holders, so their use count can fall back to 1 and RegisterTickEvent can
    // refill them. The capacity stays for the next tick.
    tickEventActions.clear();
}

bool GameManager::RegisterTickEvent(const void* owner, std::function<bool()> callback) {
    // An owner has at most one callback. Registering again replaces the old one and moves the
    // owner to the end of the order; the result tells whether there was one.
    const bool replaced = UnregisterTickEvent(owner);
    // A spare node and its callback holder (when no tick snapshot shares it) are taken again, so steady
    // registrations allocate nothing.
    if (spareTickEvents.empty()) spareTickEvents.emplace_back();
    // splice moves the node without allocating and keeps iterators valid, which the index relies
    // on, since it stores iterators into this list.
    tickEvents.splice(tickEvents.end(), spareTickEvents, spareTickEvents.begin());
    TickEvent& added = tickEvents.back();
    added.owner = owner;
    if (added.callback && added.callback.use_count() == 1) {
        *added.callback = std::move(callback);
    } else {
        added.callback = std::make_shared<std::function<bool()>>(std::move(callback));
    }
    if (spareTickEventIndex.empty()) {
        tickEventIndex[owner] = std::prev(tickEvents.end());
    } else {
        auto node = std::move(spareTickEventIndex.back());
        spareTickEventIndex.pop_back();
        // A key may be changed only while its node is outside the map, as it is here after
        // extract.
        node.key() = owner;
        node.mapped() = std::prev(tickEvents.end());
        tickEventIndex.insert(std::move(node));
    }
    return replaced;
}

bool GameManager::UnregisterTickEvent(const void* owner) {
    const auto found = tickEventIndex.find(owner);
    if (found == tickEventIndex.end()) return false;
    const auto removed = found->second;
    // The callback goes now, as it would with its node; a tick snapshot sharing it keeps its own copy.
    if (removed->callback.use_count() == 1) {
        *removed->callback = nullptr;
    } else {
        removed->callback.reset();
    }
    removed->owner = nullptr;
    // The node moves to the spare list together with its callback holder, ready for the next
    // registration.
    spareTickEvents.splice(spareTickEvents.end(), tickEvents, removed);
    spareTickEventIndex.push_back(tickEventIndex.extract(found));
    return true;
}

void GameManager::CheckFogOfWar(float deltaTime) {
    fogOfWarUpdateTime -= deltaTime;
    if (fogOfWarUpdateTime > 0.0f) return;
    fogOfWarUpdateTime = FOG_OF_WAR_UPDATE_TIME;
    // Runs before the flag is tested, so view changes made here reach the landscaper in the same
    // pass.
    RefreshFogOfWarPoints();
    if (!fogOfWarUpdate) return;
    fogOfWarUpdate = false;
    if (IGameLandscaper* landscaper = gameLandscaper.Get()) landscaper->UpdateFogOfWar(fogOfWarData);
}

void GameManager::CheckPeaceAchievement() {
    if (check_ac_peace || StageTime < kPeaceTime || TotalKillUnitCount() != 0) return;
    check_ac_peace = true;
    PlayerDataServices::GameService().UnlockAchievement(AchievementType::ac_peace);
}

void GameManager::RefreshTimeScale() {
    // Pausing zeroes the product and leaves timeScale alone, so slow motion continues from the
    // same point after Resume.
    const float speed = IsPaused ? 0.0f : GetGameTimeScale() * static_cast<float>(standardTimeScale);
    platform::Time::SetTimeScale(timeScale * speed);
}

float GameManager::GetGameTimeScale() const {
    const int count = static_cast<int>(TIME_SCALES.size());
    // Repeat wraps the index, so with three speeds an index of 3 picks the first.
    return TIME_SCALES[static_cast<size_t>(OrvAsset::MathUtil::Repeat(TimeIndex, count))];
}

void GameManager::ChangeSpeed(int index) {
    TimeIndex = index;
    RefreshTimeScale();
    ForEachSystem([](GameSystem& system) { system.OnChangeSpeed(); });
}

void GameManager::SlowerTime(bool clamp) {
    const int last = static_cast<int>(TIME_SCALES.size()) - 1;
    const int index = TimeIndex - 1;
    // Below the first speed, clamp stays at index 0; otherwise the choice jumps to the last one.
    ChangeSpeed(index >= 0 ? index : (clamp ? 0 : last));
}

void GameManager::FasterTime(bool clamp) {
    const int last = static_cast<int>(TIME_SCALES.size()) - 1;
    const int index = TimeIndex + 1;
    // The mirror case: past the last speed, clamp holds it there, and without clamp it returns to
    // index 0.
    ChangeSpeed(index <= last ? index : (clamp ? last : 0));
}

void GameManager::ChangeTime() {
    ChangeSpeed(OrvAsset::MathUtil::Repeat(TimeIndex + 1, static_cast<int>(TIME_SCALES.size())));
}

void GameManager::ResetTime() {
    ChangeSpeed(0);
}

void GameManager::ClearSlow() {
    IsSlow = false;
    // Jumps straight to full speed instead of climbing back over several frames as Process would.
    timeScale = 1.0f;
    RefreshTimeScale();
}

void GameManager::Pause() {
    // Set first, because RefreshTimeScale reads it. The systems hear of the pause before the
    // entities do, and Resume keeps the same order.
    IsPaused = true;
    RefreshTimeScale();
    ForEachSystem([](GameSystem& system) { system.OnPause(); });
    PauseEntities(true);
}

void GameManager::Resume() {
    IsPaused = false;
    RefreshTimeScale();
    ForEachSystem([](GameSystem& system) { system.OnResume(); });
    PauseEntities(false);
}
