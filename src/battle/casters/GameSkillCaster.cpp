/*
 * Runs the countdown to a unit's special attacks and carries each one from choice to finish.
 * Process counts delay down and calls Cast(), which takes the head of a shuffled bag of animation
 * states and offers it to the virtual two-argument Cast. If that accepts, OnStartCast raises
 * isCasting, which pauses the countdown until OnFinishCast, reached from the clip's event or from
 * Stop, lowers it. Initialize has to come first, since it sets isValid, and Configure empties the
 * bag and draws a fresh delay.
 */
#include "battle/casters/GameSkillCaster.h"

#include <cmath>

#include "battle/manager/IGameCamera.h"
#include "battle/manager/IGameStage.h"
#include "foundation/CollectionExtension.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ShellServices.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/records/TextFormat.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"

namespace {

// SimpleShuffle's generator: the caster's own, or the tests' script.
struct BagSource {
    GameSkillCaster& caster;
    int Next(int n) { return caster.bagDraw ? caster.bagDraw(n) : caster.random.Next(n); }
};

// The retries need a cap because a bag may have no other front to offer: with the names A and A,
// or a scripted draw that repeats itself, the front would match lastState for ever.
constexpr int kBagReshuffles = 32;

} // namespace

GameSkillCaster::GameSkillCaster() {
    // The local static registers the methods once, on the first construction, however many casters
    // follow. The strings are the names clips call, so changing one cuts off the clips that use
    // it.
    static const bool registered = [] {
        platform::AnimationEvents::Register<GameSkillCaster>()
            .Method("OnFinishCast", &GameSkillCaster::OnFinishCast)
            .Method("Shake", &GameSkillCaster::Shake)
            .Method("StartShake", &GameSkillCaster::StartShake)
            .Method("FinishShake", &GameSkillCaster::FinishShake)
            .Method("PlaySound", &GameSkillCaster::PlaySound);
        return true;
    }();
    (void)registered;
}

GameSkillCaster::~GameSkillCaster() {
    // A boss's tick callbacks hold the component: they go with it however it is destroyed.
    if (GameManager* manager = gameManager.Get()) manager->UnregisterTickEvent(this);
}

void GameSkillCaster::Initialize(GameManager& manager, GameEntity& owner) {
    gameManager = &manager;
    entity = &owner;
    animator = GetGameObject().GetComponent<platform::Animator>();
    isValid = animator.Get() != nullptr;
    // Without an Animator the caster stays invalid: IsAbleCast answers false, so Process does
    // nothing, and Cast() only sets its delay back to a second.
    if (!isValid) return;
    RefreshValidStates();
    animator.Get()->SetEnabled(false);
}

// Keeps the names that exist on layer 0, so a misspelt one costs a warning instead of a cast with
// no clip to end it. The current bag is not rebuilt; a new list takes effect at the next refill.
void GameSkillCaster::RefreshValidStates() {
    validStates.clear();
    const platform::Animator* machine = animator.Get();
    if (machine == nullptr) return;
    for (const std::string& name : stateNames) {
        if (machine->HasState(0, name)) {
            validStates.push_back(name);
        } else {
            GlobalLogger::LogWarning(LogCategory::Game, "[GameSkillCaster] Animator(" + GetGameObject().Name() +
                                                            ") has no state(" + name + ").");
        }
    }
}

void GameSkillCaster::Configure(const std::string& skillParams) {
    (void)skillParams;
    delay = delayRange.random();
    // With the bag empty the next Cast() refills it from validStates, and with lastState gone any
    // state may come first. A cast already running is not stopped here.
    nextStates.clear();
    lastState.reset();
}

void GameSkillCaster::SetDelayRange(const OrvAsset::MinMaxFloat& range) {
    delayRange = range;
    delay = delayRange.random();
}

void GameSkillCaster::SetStateNames(std::vector<std::string> names) {
    stateNames = std::move(names);
    RefreshValidStates();
}

void GameSkillCaster::SetTestParam() {
    const std::optional<std::string> text = TestParamData();
    Configure(text.value_or(std::string()));
}

bool GameSkillCaster::IsAbleCast() const {
    const GameEntity* self = entity.Get();
    return isValid && self != nullptr && self->CanCastSkill();
}

OrvAsset::Point GameSkillCaster::GridPoint() const {
    const GameEntity* self = entity.Get();
    if (self == nullptr) return OrvAsset::Point::zero;
    return IGameStage::GetGridPoint(self->position.x, self->position.y, 1);
}

void GameSkillCaster::RefreshAnimationSpeed() {
    GameEntity& self = *entity.Get();
    const int current = self.Delay();
    // The animator is touched only when the unit's delay has changed. With a base of 20 and a
    // current delay of 30 the clip runs at speed 1.5.
    if (current == lastEntityDelay) return;
    lastEntityDelay = current;
    const int base = self.BaseProperty().delay;
    // Current over base: a slowed unit plays its casts faster by the same factor.
    const float speed = base < 1 ? 1.0f : static_cast<float>(current) / static_cast<float>(base);
    if (platform::Animator* machine = animator.Get()) machine->SetSpeed(speed);
}

// A divisor of 2 turns a tick of 0.1 s into 0.05 s, so the boss waits twice as long. Zero cannot
// divide and infinity would freeze the countdown, so both fall back to 1.
float GameSkillCaster::EasyBossDivisor() const {
    const float divisor = MasterData::GameDifficultySetting().EasyBossSkillTime();
    if (divisor > 0.0f && std::isfinite(divisor)) return divisor;
    static bool warned = false;
    if (!warned) {
        warned = true;
        GlobalLogger::LogWarning(LogCategory::Game,
                                 "[GameSkillCaster] EasyBossSkillTime is not above 0; a boss's countdown on Easy "
                                 "runs at full speed.");
    }
    return 1.0f;
}

bool GameSkillCaster::Process(float deltaTime) {
    if (!IsAbleCast()) return false;
    GameEntity& self = *entity.Get();
    GameManager& manager = *gameManager.Get();
    if (!isReady) {
        // The flag holds until Invalidate clears it, so the reseeding and OnReady happen once in
        // between and not on each tick.
        isReady = true;
        // The bag's order follows the battle's seed and the entity, never the shared generator.
        const auto seed = static_cast<std::uint32_t>(GameManager::LastGameSetting.seed) * 0x9E3779B1u ^
                          static_cast<std::uint32_t>(self.EntityId);
        random = platform::SeededRandom(static_cast<std::int32_t>(seed));
        OnReady();
    }
    RefreshAnimationSpeed();
    if (!isCasting && !disableAutoCast) {
        const bool isBoss = self.UnitType() == MasterUnitType::Boss;
        // The shortened deltaTime is also what OnProcess receives below.
        if (isBoss && manager.Difficulty == MasterDifficultyType::Easy) deltaTime /= EasyBossDivisor();
        if (manager.IsBattleTest()) {
            delay -= deltaTime;
            if (delay <= 0.0f) {
                Cast();
                return true;
            }
        } else {
            // A boss's delay may run out before startTime; it then sinks below zero and the cast
            // comes on the first tick that reaches that time. From there the countdown speeds up:
            // with startTime 60, StageTime 90 and an acceleration of 0.1, each second counts as 30
            // x 0.1 + 1 = 4.
            const float startTime = isBoss ? static_cast<float>(manager.GameStageSetting_BossSkillTime) : 0.0f;
            const bool started = manager.StageTime >= startTime;
            if (isBoss && started) {
                delay -= deltaTime * ((manager.StageTime - startTime) * manager.GameStageSetting_BossSkillDelayAccel + 1.0f);
            } else {
                delay -= deltaTime;
            }
            if (delay <= 0.0f && started) {
                Cast();
                return true;
            }
        }
    }
    OnProcess(deltaTime);
    return isCasting;
}

void GameSkillCaster::ShuffleBag() {
    BagSource source{*this};
    OrvAsset::CollectionExtension::SimpleShuffle(nextStates, source);
    // Keeps a state from playing twice in a row across two bags: if the last bag ended with B and
    // the new one is B, A, it is shuffled again until A leads. front() needs a bag that is not
    // empty, which Cast() ensures.
    for (int i = 0; i < kBagReshuffles && lastState && nextStates.front() == *lastState; ++i) {
        OrvAsset::CollectionExtension::SimpleShuffle(nextStates, source);
    }
}

void GameSkillCaster::Cast() {
    if (!isValid || validStates.empty()) {
        delay = 1.0f;
        return;
    }
    if (nextStates.empty()) {
        nextStates = validStates;
        if (validStates.size() > 1) ShuffleBag();
    }
    // Copied out of the bag, so the name does not depend on nextStates staying unchanged during
    // the virtual call.
    const std::string state = nextStates.front();
    const GameEntity* self = entity.Get();
    const GameManager* manager = gameManager.Get();
    const bool logged = self != nullptr && manager != nullptr && manager->IsDebugLogOn(GameDebugFilterType::Skill, self);
    const auto log = [&](const char* what) {
        if (!logged) return;
        GlobalLogger::Log(LogCategory::Game, platform::Format(std::string("[Game] Entity({0}, {1}) ") + what + " {2}.",
                                                              self->Id, self->EntityId, state));
    };
    log("try to cast skill");
    if (Cast(state, nullptr)) {
        log("cast skill");
        lastState = state;
        nextStates.erase(nextStates.begin());
        // Drawn now but not counted yet, because Process leaves delay alone while isCasting is
        // set; the wait therefore begins after the cast ends.
        delay = delayRange.random();
        OnStartCast();
    } else {
        // The refused head stays first and is tried again in a second.
        delay = 1.0f;
    }
}

bool GameSkillCaster::Cast(const std::string& stateName, std::function<void()> onFinish) {
    if (GameEntity* self = entity.Get()) self->ChangeBehaviour(GameEntity::BehaviourType::Idle, true);
    // An action still pending from an earlier cast is replaced here without being run.
    onCastFinishAction = std::move(onFinish);
    targetIds.clear();
    for (const platform::Ref<GameEntity>& ref : targets) {
        const GameEntity* target = ref.Get();
        // The -1 holds the place of a missing target, so targetIds matches targets index by index,
        // as DropReusedTargets needs. A subclass must therefore fill targets before it calls this
        // base method.
        targetIds.push_back(target != nullptr ? target->EntityId : -1);
    }
    if (platform::Animator* machine = animator.Get()) {
        machine->SetEnabled(true);
        machine->Rebind();
        machine->Play(stateName, 0, 0.0f);
    }
    return true;
}

void GameSkillCaster::OnStartCast() {
    isCasting = true;
    if (GameEntity* self = entity.Get(); self != nullptr && self->IsValid) self->RefreshMass();
}

void GameSkillCaster::OnFinishCast() {
    if (platform::Animator* machine = animator.Get()) machine->SetEnabled(false);
    isCasting = false;
    if (GameEntity* self = entity.Get(); self != nullptr && self->IsValid) self->RefreshMass();
    // The action is taken out before it runs, so it is called once at most and may itself start a
    // cast with a new action without losing it.
    if (std::function<void()> action = std::exchange(onCastFinishAction, nullptr)) action();
}

void GameSkillCaster::Stop() {
    if (!isValid) return;
    // An interrupted cast ends like a finished one, including its finish action. The zero delay
    // afterwards lets the next countdown tick cast at once, unless Configure draws a new delay
    // first.
    if (isCasting) OnFinishCast();
    delay = 0.0f;
}

void GameSkillCaster::Invalidate() {
    Stop();
    isReady = false;
}

void GameSkillCaster::Shake(float power) {
    GameManager* manager = gameManager.Get();
    if (IGameCamera* camera = manager != nullptr ? manager->GameCamera() : nullptr) camera->Shake(power);
}

void GameSkillCaster::StartShake(float power) {
    GameManager* manager = gameManager.Get();
    if (IGameCamera* camera = manager != nullptr ? manager->GameCamera() : nullptr) camera->StartShake(power);
}

void GameSkillCaster::FinishShake() {
    GameManager* manager = gameManager.Get();
    if (IGameCamera* camera = manager != nullptr ? manager->GameCamera() : nullptr) camera->FinishShake();
}

void GameSkillCaster::PlaySound(std::string_view key) {
    soundKey.assign(key);
    ShellServices::Play(soundKey, false);
}

void GameSkillCaster::WarnParams(const std::string& reason) const {
    const GameEntity* self = entity.Get();
    const std::string monster = self != nullptr ? self->idTag : GetGameObject().Name();
    GlobalLogger::LogWarning(LogCategory::Game, std::string("[") + ClassName() + "] " + monster +
                                                    ": bad skill parameters, all zero (" + reason + ").");
}
