/*
 * Fills a building or a unit from its JSON parameters and gives it its colliders. Both Read
 * overloads parse into one shared EntityRecord, check it in ReadRecord, let Apply set what the two
 * kinds have in common, then copy the fields of their own kind. Parsing and checking come before
 * the first write to the entity, so a refused record leaves it as it was. On refusal they return
 * false and, if the caller passed an error string, put the reason in it.
 */
#include "battle/entities/GameEntityAuthoring.h"

#include <cmath>
#include <memory>
#include <optional>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameUnit.h"
#include "foundation/CurveRecord.h"
#include "foundation/MinMaxFloat.h"
#include "platform/scene/GameObject.h"
#include "platform/records/JsonNodeRecord.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using platform::JsonField;

// One checkerboard cell: "renderer" is the object name that FindRenderer looks for under the
// building, and the two sprite names go through MakeSprite once that renderer is found.
struct CheckBoardRecord {
    using R = CheckBoardRecord;
    std::string renderer;
    std::string sprite1;
    std::string sprite2;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("renderer", &R::renderer), JsonField("sprite1", &R::sprite1),
                               JsonField("sprite2", &R::sprite2));
    }
};

// A unit's abilities: "suicideAttackType" and "boomAttackType" by name (None, Physics, Energy).
struct SpecialAbilityRecord {
    using R = SpecialAbilityRecord;
    bool isSuicideAttackOnHard = false;
    bool isSuicideAttack = false;
    // Attack types stay text here so that a misspelt name can be reported by ReadRecord; the
    // default is itself a name AttackTypeOf accepts.
    std::string suicideAttackType = "None";
    float suicideAttackRange = 0.0f;
    bool isDeadSummonOnHard = false;
    std::string deadSummonId;
    bool isBoomOnDieOnHard = false;
    bool boomOnDie = false;
    std::string boomAttackType = "None";
    float boomRange = 0.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("isSuicideAttackOnHard", &R::isSuicideAttackOnHard), JsonField("isSuicideAttack", &R::isSuicideAttack),
            JsonField("suicideAttackType", &R::suicideAttackType), JsonField("suicideAttackRange", &R::suicideAttackRange),
            JsonField("isDeadSummonOnHard", &R::isDeadSummonOnHard), JsonField("deadSummonId", &R::deadSummonId),
            JsonField("isBoomOnDieOnHard", &R::isBoomOnDieOnHard), JsonField("boomOnDie", &R::boomOnDie),
            JsonField("boomAttackType", &R::boomAttackType), JsonField("boomRange", &R::boomRange));
    }
};

// A unit's spawn flight: sideways offset, height, turn (degrees) and scale over the flight (keyed
// curves from "from" to "to" over 0 .. 1), the radius range of the landing circle and the flight's length.
struct CreationCurveRecord {
    using R = CreationCurveRecord;
    // Each curve may be left out on its own, and CreationCurve then leaves that curve of the
    // result as GameEntityCreationCurve constructs it.
    std::optional<OrvAsset::CurveRecord> xCurve, yCurve, rotationCurve, scaleCurve;
    OrvAsset::MinMaxFloat distanceRange;
    float duration = 0.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("xCurve", &R::xCurve), JsonField("yCurve", &R::yCurve),
                               JsonField("rotationCurve", &R::rotationCurve), JsonField("scaleCurve", &R::scaleCurve),
                               JsonField("distanceRange", &R::distanceRange), JsonField("duration", &R::duration));
    }
};

// Returns null when the record is good, otherwise a string literal, which stays valid for the
// caller to keep.
const char* Check(const CreationCurveRecord& record) {
    // Written as a negated >= so that NaN, which fails every comparison, is refused too; infinity
    // passes the comparison and needs the isfinite test. A duration of 0 is accepted.
    if (!(record.duration >= 0.0f) || !std::isfinite(record.duration)) return "creationCurve.duration: expected 0 or more";
    const OrvAsset::MinMaxFloat& range = record.distanceRange;
    // Testing max alone for infinity is enough, since min can't exceed it. For example 1.5 to 1.5
    // passes, while 2 to 1 fails the second test.
    if (!(range.min >= 0.0f) || !(range.max >= range.min) || !std::isfinite(range.max)) {
        return "creationCurve.distanceRange: expected 0 <= min <= max";
    }
    return nullptr;
}

// Expects a record that Check has passed, as it tests nothing itself. The result is shared as
// const, so holders can read it but not alter it through this pointer.
std::shared_ptr<const GameEntityCreationCurve> CreationCurve(const CreationCurveRecord& record) {
    auto curve = std::make_shared<GameEntityCreationCurve>();
    if (record.xCurve) curve->xCurve = record.xCurve->ToFromTo01Curve();
    if (record.yCurve) curve->yCurve = record.yCurve->ToFromTo01Curve();
    if (record.rotationCurve) curve->rotationCurve = record.rotationCurve->ToFromTo01Curve();
    if (record.scaleCurve) curve->scaleCurve = record.scaleCurve->ToFromTo01Curve();
    curve->distanceRange = record.distanceRange;
    curve->duration = record.duration;
    return curve;
}

// Matches case exactly. An empty optional means an unknown name, which differs from the valid
// answer None: "physics" gives the empty optional, "None" gives MasterAttackType::None.
std::optional<MasterAttackType> AttackTypeOf(const std::string& name) {
    if (name == "None") return MasterAttackType::None;
    if (name == "Physics") return MasterAttackType::Physics;
    if (name == "Energy") return MasterAttackType::Energy;
    return std::nullopt;
}

// Holds the fields of buildings and units together, so a field of the other kind still parses but
// is not copied: "sfxBuilt" given to a unit has no effect. A new field needs a member, an entry in
// JsonFields and a copy in Apply or the matching Read.
struct EntityRecord {
    using R = EntityRecord;
    // The component's own class name, read past.
    std::string className;
    std::string idTag;
    int gridSize = 1;
    float radius = 0.5f;
    std::string customBulletId;
    std::string sfxDie;
    // Buildings.
    std::string sfxBuilt;
    bool noDebris = false;
    bool noCoreShield = false;
    std::vector<CheckBoardRecord> checkBoardSprites;
    std::string exitAnimator;
    // Units.
    bool dieAfterStageTimeOver = false;
    bool isBattleBoss = false;
    SpecialAbilityRecord specialAbility;
    std::string sfxAttack;
    float massMultiplier = 1.0f;
    // How long a death lasts before its successor comes.
    std::optional<float> deadTime;
    std::optional<CreationCurveRecord> creationCurve;

    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("class", &R::className), JsonField("idTag", &R::idTag), JsonField("gridSize", &R::gridSize),
            JsonField("radius", &R::radius), JsonField("customBulletId", &R::customBulletId),
            JsonField("sfxDie", &R::sfxDie), JsonField("sfxBuilt", &R::sfxBuilt), JsonField("noDebris", &R::noDebris),
            JsonField("noCoreShield", &R::noCoreShield), JsonField("checkBoardSprites", &R::checkBoardSprites),
            JsonField("exitAnimator", &R::exitAnimator),
            JsonField("dieAfterStageTimeOver", &R::dieAfterStageTimeOver),
            JsonField("isBattleBoss", &R::isBattleBoss), JsonField("specialAbility", &R::specialAbility),
            JsonField("sfxAttack", &R::sfxAttack), JsonField("massMultiplier", &R::massMultiplier),
            JsonField("deadTime", &R::deadTime), JsonField("creationCurve", &R::creationCurve));
    }
};

// Parses and then checks ranges and names for both kinds, so a building with a massMultiplier of 0
// is refused as well. The record may already hold parsed values when this returns false, so
// callers must drop it then.
bool ReadRecord(const nlohmann::ordered_json& params, EntityRecord& record, std::string* error) {
    if (!platform::TryFromJson(params, record, error)) return false;
    if (record.gridSize < 1) {
        if (error != nullptr) *error = "gridSize: expected 1 or more";
        return false;
    }
    if (!(record.radius >= 0.0f)) {
        if (error != nullptr) *error = "radius: expected 0 or more";
        return false;
    }
    const SpecialAbilityRecord& ability = record.specialAbility;
    // Later checks overwrite earlier ones, so just one message comes out: with a wrong
    // boomAttackType and a massMultiplier of 0, the caller reads about massMultiplier. The
    // gridSize and radius checks above return at once and so take precedence.
    const char* bad = nullptr;
    if (!AttackTypeOf(ability.suicideAttackType)) bad = "specialAbility.suicideAttackType: expected None, Physics or Energy";
    if (!AttackTypeOf(ability.boomAttackType)) bad = "specialAbility.boomAttackType: expected None, Physics or Energy";
    // A range of 0 is allowed; a negative or NaN one is not.
    if (!(ability.suicideAttackRange >= 0.0f) || !(ability.boomRange >= 0.0f)) {
        bad = "specialAbility: expected ranges of 0 or more";
    }
    if (!(record.massMultiplier > 0.0f)) bad = "massMultiplier: expected above 0";
    if (record.creationCurve) {
        if (const char* curve = Check(*record.creationCurve)) bad = curve;
    }
    if (bad != nullptr) {
        if (error != nullptr) *error = bad;
        return false;
    }
    return true;
}

// The shared fields, the body collider on the entity's object and the target collider on its child.
void Apply(const EntityRecord& record, GameEntity& entity, int bodyLayer) {
    entity.idTag = record.idTag;
    entity.gridSize = record.gridSize;
    entity.radius = record.radius;
    entity.RadiusSqr = record.radius * record.radius;  // Awake ran before the values arrived
    entity.sfxDie = record.sfxDie;
    platform::GameObject& object = entity.GetGameObject();
    // A negative layer means the name was not found, and the object then keeps the layer it has.
    if (bodyLayer >= 0) object.SetLayer(bodyLayer);
    entity.collider = object.AddComponent<platform::CircleCollider2D>(record.radius);
    // The target collider sits on a child because a layer belongs to a whole object: body and
    // target share the radius but can be on different layers. Every call creates another child, so
    // Apply should run once per entity.
    platform::GameObject* target = platform::GameObject::Create("Target", &object.GetTransform());
    if (const int layer = platform::LayerMask::NameToLayer("EntityTarget"); layer >= 0) target->SetLayer(layer);
    entity.targetCollider = target->AddComponent<platform::CircleCollider2D>(record.radius);
}

// Compares the name of the object carrying the renderer and returns the first match, so among
// objects with the same name the later ones can't be reached. Null means no match.
platform::SpriteRenderer* FindRenderer(platform::GameObject& root, const std::string& name) {
    for (platform::SpriteRenderer* renderer : root.GetComponentsInChildren<platform::SpriteRenderer>(true)) {
        if (renderer->GetGameObject().Name() == name) return renderer;
    }
    return nullptr;
}

} // namespace

bool GameEntityAuthoring::Read(const nlohmann::ordered_json& params, GameBuilding& building, std::string* error) {
    EntityRecord record;
    if (!ReadRecord(params, record, error)) return false;
    // Cells are gathered in a local list first: a missing renderer in the third cell returns
    // before Apply has added colliders or any field of the building has changed.
    std::vector<GameBuilding::CheckBoardSprite> cells;
    for (const CheckBoardRecord& cell : record.checkBoardSprites) {
        platform::SpriteRenderer* renderer = FindRenderer(building.GetGameObject(), cell.renderer);
        if (renderer == nullptr) {
            if (error != nullptr) *error = "checkBoardSprites: no sprite renderer named " + cell.renderer;
            return false;
        }
        cells.push_back({renderer, platform::MakeSprite(cell.sprite1), platform::MakeSprite(cell.sprite2)});
    }
    Apply(record, building, platform::LayerMask::NameToLayer("Building"));
    building.customBulletId = record.customBulletId;
    building.sfxBuilt = record.sfxBuilt;
    building.noDebris = record.noDebris;
    building.noCoreShield = record.noCoreShield;
    building.checkBoardSprites = std::move(cells);
    if (!record.exitAnimator.empty()) {
        auto* animator = building.GetGameObject().AddComponent<platform::Animator>();
        animator->SetController(platform::AnimatorControllerLibrary::Load(record.exitAnimator));
        // The exit animator takes the attackAnimator slot and starts disabled, so it does not run
        // until something enables it.
        animator->SetEnabled(false);
        building.animationSet.attackAnimator = animator;
    }
    return true;
}

// ReadRecord is the only step that can fail here; everything after it writes to the unit.
bool GameEntityAuthoring::Read(const nlohmann::ordered_json& params, GameUnit& unit, std::string* error) {
    EntityRecord record;
    if (!ReadRecord(params, record, error)) return false;
    Apply(record, unit, platform::LayerMask::NameToLayer("Unit"));
    unit.customBulletId = record.customBulletId;
    unit.dieAfterStageTimeOver = record.dieAfterStageTimeOver;
    unit.isBattleBoss = record.isBattleBoss;
    const SpecialAbilityRecord& ability = record.specialAbility;
    GameEntity::SpecialAbilityData& special = unit.specialAbility;
    special.isSuicideAttackOnHard = ability.isSuicideAttackOnHard;
    special.isSuicideAttack = ability.isSuicideAttack;
    // Dereferencing is valid because ReadRecord has already refused names for which AttackTypeOf
    // gives an empty optional; the same holds for boomAttackType below.
    special.suicideAttackType = *AttackTypeOf(ability.suicideAttackType);
    special.suicideAttackRange = ability.suicideAttackRange;
    special.isDeadSummonOnHard = ability.isDeadSummonOnHard;
    special.deadSummonId = ability.deadSummonId;
    special.isBoomOnDieOnHard = ability.isBoomOnDieOnHard;
    special.boomOnDie = ability.boomOnDie;
    special.boomAttackType = *AttackTypeOf(ability.boomAttackType);
    special.boomRange = ability.boomRange;
    unit.animationSet.sfxAttack = record.sfxAttack;
    unit.massMultiplier = record.massMultiplier;
    // Left out of the JSON, deadTime keeps the value the unit already has, whereas an explicit 0
    // overwrites it.
    if (record.deadTime) unit.deadTime = *record.deadTime;
    // Without a creationCurve record the unit's existing pointer is left alone.
    if (record.creationCurve) unit.animationSet.creationCurve = CreationCurve(*record.creationCurve);
    return true;
}
