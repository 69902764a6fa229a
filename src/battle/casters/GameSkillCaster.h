#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "battle/entities/GameAttackInfo.h"
#include "battle/entities/GameEntity.h"
#include "battle/entities/GamePlayerCastListeners.h"
#include "battle/entities/IGameSkillCaster.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameManagerTemplates.h"
#include "foundation/MinMaxFloat.h"
#include "foundation/Point.h"
#include "platform/math/Random.h"
#include "platform/scene/Ref.h"

namespace platform {
class Animator;
}
class GameBullet;

// The special-attack scheduler of an AI unit. After a random delay it picks one of its animation states
// from a shuffled bag, checks the subclass's precondition and plays the state; the state's clip calls the
// caster's methods by name at authored moments and ends the cast with "OnFinishCast". While a cast runs
// the unit neither moves nor attacks.
class GameSkillCaster : public IGameSkillCaster {
public:
    using TeamType = GameEntity::TeamType;
    using EntityList = GameManager::EntityList;
    using PointList = std::vector<OrvAsset::Point>;

    GameSkillCaster();
    ~GameSkillCaster() override;

    // Authored per unit template.
    bool disableAutoCast = false;
    OrvAsset::MinMaxFloat delayRange{8.0f, 10.0f};
    std::vector<std::string> stateNames;
    bool useTestParam = false;

    // The entity's seam.
    void Initialize(GameManager& manager, GameEntity& entity) override;
    void Configure(const std::string& skillParams) override;
    void Invalidate() override;
    bool Process(float deltaTime) override;
    bool IsCasting() const override { return isCasting; }
    void SetCasting(bool value) { isCasting = value; }

    // The test harness's handles.
    const OrvAsset::MinMaxFloat& DelayRange() const { return delayRange; }
    void SetDelayRange(const OrvAsset::MinMaxFloat& range);
    const std::vector<std::string>& StateNames() const { return stateNames; }
    void SetStateNames(std::vector<std::string> names);
    bool UseTestParam() const { return useTestParam; }
    // The test parameters as JSON text; a class without test parameters answers what was set, none by
    // default.
    virtual std::optional<std::string> TestParamData() const { return testParamData; }
    void SetTestParamData(std::optional<std::string> text) { testParamData = std::move(text); }
    void SetTestParam();

    bool IsAbleCast() const;
    OrvAsset::Point GridPoint() const;

    virtual void OnReady() {}
    virtual void OnProcess(float deltaTime) { (void)deltaTime; }
    // Picks the bag's head and tries it.
    void Cast();
    // Subclasses test their precondition, then call the base, which plays the state.
    virtual bool Cast(const std::string& stateName, std::function<void()> onFinish);
    virtual void Stop();
    virtual void OnStartCast();
    virtual void OnFinishCast();

    // Events of every caster's clips.
    void Shake(float power);
    void StartShake(float power);
    void FinishShake();
    void PlaySound(std::string_view key);

    // Grid points: squares of half-width n walked x outer, y inner, both ascending; duplicates kept.
    void AddNearPoint(PointList& points, OrvAsset::Point centre, int n) const;
    void AddNearGroundPoint(PointList& points, OrvAsset::Point centre, int n) const;
    void AddNearStandPoint(PointList& points, OrvAsset::Point centre, int n) const;
    void AddGroundPoints(PointList& points) const;
    void AddStandPoints(PointList& points) const;
    void AddWaterPoints(PointList& points) const;
    void AddBuildingPoints(PointList& points, int n);
    // Removals in place, keeping the order of the rest.
    static void ExceptInnerPoints(PointList& points, OrvAsset::Point centre, int n);
    static void ExceptOuterPoints(PointList& points, OrvAsset::Point centre, int n);
    void ExceptPlayerPoints(PointList& points, int n) const;
    void ExceptBuildingPoints(PointList& points) const;
    // A falling shot's cell near the player buildings: the list is filled with the 3 x 3 blocks around them
    // on the first shot of a cast or once it ran out; a random cell of it (the grid origin when none), after
    // which every cell within 2 of it is taken out, so the next shots fall elsewhere.
    OrvAsset::Point TakeFallPoint(PointList& points, bool firstShot);

    // Targets.
    GameEntity* GetDefaultTarget() const;
    GameEntity* GetRandomTarget();
    GameEntity* GetNearWallTarget(GameEntity* around) const;

    // Building blocks of the attack methods.
    // (attack x ratio, an integer product) x 0.01 in single precision, rounded half to even.
    static int Scaled(int value, int ratio);
    int ScaledAttack(int ratio) const;
    int ScaledHpMax(int ratio) const;
    GameAttackInfo AttackRecord(int att, int pen, int firePosition = 1) const;
    GameAttackInfo NoAttackRecord(int firePosition = 1) const { return AttackRecord(0, 0, firePosition); }
    // Fired without hit feedback; onHit and onEnd listen to this one firing.
    GameBullet* Fire(const std::string& bulletId, const GameAttackInfo& record, GameEntity* target,
                     GamePlayerCastListeners::HitAction onHit = {}, GamePlayerCastListeners::EndAction onEnd = {});
    GameBullet* Fire(const std::string& bulletId, const GameAttackInfo& record, platform::Vector2 position,
                     GamePlayerCastListeners::HitAction onHit = {}, GamePlayerCastListeners::EndAction onEnd = {});
    GameBullet* FireLine(const std::string& bulletId, const GameAttackInfo& record, platform::Vector2 from,
                         platform::Vector2 to);
    // "ef_stun" on the hit entity: the longer of its time and seconds, or seconds outright when set.
    void StunOnHit(GameEntity& hit, float seconds, bool set);
    // The caster entity's actor stamped on whatever it makes.
    void Stamp(GameAttackInfo& record) const {
        if (const GameEntity* self = entity.Get()) {
            record.actorType = self->ActorType;
            record.actorId = self->ActorId;
        }
    }
    template <class T> void Stamp(T& made) const {
        if (const GameEntity* self = entity.Get()) {
            made.ActorType = self->ActorType;
            made.ActorId = self->ActorId;
        }
    }
    // The set-up runs before the magic is returned, so the stamp reaches it by reference: the callback
    // handed on holds two pointers, which fit a function's own room, however large the set-up's captures.
    template <class T, class Configure = std::nullptr_t>
    T* CreateMagic(platform::Vector2 at, const std::string& magicId, const Configure& configure = nullptr) {
        GameEntity* self = entity.Get();
        GameManager* manager = gameManager.Get();
        if (self == nullptr || manager == nullptr) return nullptr;
        return manager->CreateMagic<T>(self->Team, {at.x, at.y, 0.0f}, magicId, [this, &configure](T& magic) {
            Stamp(magic);
            if constexpr (std::is_null_pointer_v<Configure>) (void)configure;
            else configure(magic);
        });
    }
    // No shield, nothing dropped, no creation animation.
    GameUnit* CreateUnit(const MasterMonster& master, platform::Vector2 at);
    // A summoning bullet's end: the monster hatches where the bullet ended (the record is read then).
    GamePlayerCastListeners::EndAction HatchOnEnd(const MasterMonster& master);

    // What the scheduler holds; open for the tests and the subclasses.
    platform::Ref<platform::Animator> animator;
    platform::Ref<GameManager> gameManager;
    platform::Ref<GameEntity> entity;
    EntityList targets;
    // The entity ids of `targets` when a cast started.
    std::vector<int> targetIds;
    bool isValid = false;
    bool isReady = false;
    float delay = 0.0f;
    std::vector<std::string> validStates;
    std::vector<std::string> nextStates;
    std::optional<std::string> lastState;
    std::function<void()> onCastFinishAction;
    int lastEntityDelay = 0;
    // The bag's own generator, seeded when the caster gets ready from the battle's seed and the entity's
    // id; bagDraw (tests) replaces it with a scripted one: Next(n) in [0, n).
    platform::SeededRandom random{0};
    std::function<int(int)> bagDraw;
    GamePlayerCastListeners bulletListeners;

    // The class's name, as templates name it and parameter warnings log it.
    virtual const char* ClassName() const { return "GameSkillCaster"; }

protected:
    // Decodes the parameter text into a zero record: a missing key stays 0; a text that is empty (for a
    // class with fields), not JSON or of the wrong types gives all zeros and one warning.
    template <class P> void Decode(const std::string& text, P& out) const;
    void WarnParams(const std::string& reason) const;
    // Player-team targets within range of the entity, restricted to its field.
    EntityList& FindPlayerTargets(float range);
    // The caster's team's targets within range, restricted to its field.
    EntityList& FindAllies(float range, bool filtered);
    GameEntity* RandomOf(const EntityList& list) const;
    // One of the targets the precondition kept, chosen as RandomOf; a kept entity whose pooled object was
    // handed out again by the time of the attack is another entity and is left out. None when none is left.
    GameEntity* RandomKeptTarget();
    void DropReusedTargets();

private:
    bool isCasting = false;
    std::optional<std::string> testParamData;
    // The sound's key, copied into room kept from the last one, so a clip's sound allocates nothing.
    std::string soundKey;
    void RefreshValidStates();
    void RefreshAnimationSpeed();
    float EasyBossDivisor() const;
    void ShuffleBag();
};

#include "battle/casters/GameSkillCasterParams.h"
