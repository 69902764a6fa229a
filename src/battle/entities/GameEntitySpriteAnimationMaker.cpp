/*
 * Registers the maker that turns a JSON part into a playing sprite animation and, when the part
 * has a role, hooks it into the entity above. The maker reads and checks the record, sets sprites,
 * speed and loop on the component, then Attach stores the animation in the entity's animationSet
 * under its role. Movement and attack data travel the same way: WalkCurve builds the pacing curve
 * for a move animation, and the attack frame and fire indices are copied for an attack. Check runs
 * before any of this, so the later steps do no validation of their own.
 */
#include "battle/entities/GameEntityPartMakers.h"

#include <memory>
#include <optional>
#include <vector>

#include "battle/entities/GameEntityCurveData.h"
#include "foundation/SpriteAnimation.h"
#include "platform/render/Sprite.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using platform::JsonField;

// JSON form of the walk's pacing; WalkCurve turns the keys into keyframes and carries
// multiplyFactor over unchanged.
struct WalkCurveRecord {
    struct Key {
        float time = 0.0f;
        float value = 0.0f;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("time", &Key::time), platform::JsonField("value", &Key::value));
        }
    };
    std::vector<Key> keys;
    float multiplyFactor = 1.0f;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("keys", &WalkCurveRecord::keys),
                               platform::JsonField("multiplyFactor", &WalkCurveRecord::multiplyFactor));
    }
};

// {"class": "SpriteAnimation", "role": "move", "sprites": [...], "framePerSecond": 8, "loop": true,
//  "walkCurve": {"keys": [{"time": 0, "value": 0.6}, ...], "multiplyFactor": 1}}
// {"class": "SpriteAnimation", "role": "attack", "sprites": [...], "framePerSecond": 8, "attackFrame": 4,
//  "attackFireIndices": [0, 1], "sequentialAttackFire": true}
// The role names the entity's animation the part plays (idle, move or attack); without one it is a plain
// looping sprite. The walk curve paces each step of the walk over one cycle (time 0 to 1); the attack
// frame is the frame that shoots.
struct SpriteAnimationRecord {
    using R = SpriteAnimationRecord;
    std::string role;
    std::vector<std::string> sprites;
    float framePerSecond = 12.0f;
    bool loop = true;
    std::optional<WalkCurveRecord> walkCurve;
    // Counted from 0, so four sprites allow 0 to 3. The default of 1 needs at least two sprites:
    // an attack animation with a single sprite has to state attackFrame 0 or Check refuses it.
    int attackFrame = 1;
    std::vector<int> attackFireIndices;
    bool sequentialAttackFire = false;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("role", &R::role), JsonField("sprites", &R::sprites),
                               JsonField("framePerSecond", &R::framePerSecond), JsonField("loop", &R::loop),
                               JsonField("walkCurve", &R::walkCurve), JsonField("attackFrame", &R::attackFrame),
                               JsonField("attackFireIndices", &R::attackFireIndices),
                               JsonField("sequentialAttackFire", &R::sequentialAttackFire));
    }
};

// Returns the first problem found, or an empty string for a good record. attackFrame is checked
// for the attack role alone, since Attach ignores it for the others.
std::string Check(const SpriteAnimationRecord& record) {
    if (record.role != "" && record.role != "idle" && record.role != "move" && record.role != "attack") {
        return "role: expected idle, move or attack";
    }
    // Written as a negated comparison so that NaN is refused along with zero and negative rates.
    if (!(record.framePerSecond > 0.0f)) return "framePerSecond: expected above 0";
    if (record.sprites.empty()) return "sprites: expected at least one sprite";
    if (record.role == "attack" && (record.attackFrame < 0 || record.attackFrame >= static_cast<int>(record.sprites.size()))) {
        return "attackFrame: expected a frame of the animation";
    }
    for (const int index : record.attackFireIndices) {
        if (index < 0) return "attackFireIndices: expected 0 or more";
    }
    if (record.walkCurve) {
        // Attach reads the curve in its move branch only, so a curve on another role would be lost
        // without notice; it is refused here instead.
        if (record.role != "move") return "walkCurve: only a move animation has one";
        const auto& keys = record.walkCurve->keys;
        if (keys.empty()) return "walkCurve.keys: expected at least one key";
        for (size_t i = 0; i < keys.size(); ++i) {
            // Times must rise strictly: 0, 0.5, 1 passes, while 0, 0.5, 0.5 fails at the third
            // key. The first key has no predecessor, so just its value is tested. The negated
            // comparisons refuse NaN as well.
            if (!(keys[i].value >= 0.0f) || (i > 0 && !(keys[i].time > keys[i - 1].time))) {
                return "walkCurve.keys: expected rising times and values of 0 or more";
            }
        }
        if (!(record.walkCurve->multiplyFactor > 0.0f)) return "walkCurve.multiplyFactor: expected above 0";
    }
    return {};
}

std::shared_ptr<const GameEntityCurveData> WalkCurve(const WalkCurveRecord& record) {
    auto curve = std::make_shared<GameEntityCurveData>();
    std::vector<platform::Keyframe> keys;
    for (const WalkCurveRecord::Key& key : record.keys) keys.emplace_back(key.time, key.value);
    curve->moveCurve = platform::Curve(std::move(keys));
    // The walk's progress keeps counting past 1 while the animation loops: every cycle paces alike.
    curve->moveCurve.SetPostWrapMode(platform::WrapMode::Loop);
    curve->multiplyFactor = record.multiplyFactor;
    return curve;
}

// The set refers to the animation component itself, not to a copy of its sprites, so a later
// sprite swap through the set shows on this part. If two parts of one entity share a role, the one
// attached last takes the slot.
void Attach(const SpriteAnimationRecord& record, OrvAsset::SpriteAnimation& animation, GameEntity& entity) {
    GameEntity::AnimationSetData& set = entity.animationSet;
    if (record.role == "idle") {
        set.idleAnim = &animation;
    } else if (record.role == "move") {
        set.moveAnim = &animation;
        // A move animation without a curve leaves moveCurve as it was.
        if (record.walkCurve) set.moveCurve = WalkCurve(*record.walkCurve);
    } else if (record.role == "attack") {
        set.attackAnim = &animation;
        set.attackFrame = record.attackFrame;
        set.attackFireIndices = record.attackFireIndices;
        set.sequentialAttackFire = record.sequentialAttackFire;
    }
}

} // namespace

namespace GameEntityPartMakers {

void AddSpriteAnimation(Makers& makers) {
    makers["SpriteAnimation"] = [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        // A renderer already on the object is kept, so a sprite set up by another part is not
        // doubled.
        if (object.GetComponent<platform::SpriteRenderer>() == nullptr) object.AddComponent<platform::SpriteRenderer>();
        auto* animation = object.AddComponent<OrvAsset::SpriteAnimation>();
        SpriteAnimationRecord record;
        if (animation == nullptr || !Read(params, record, object, "SpriteAnimation", Check)) return;
        std::vector<platform::SpritePtr> sprites;
        for (const std::string& name : record.sprites) sprites.push_back(platform::MakeSprite(name));
        animation->SetSprites(std::move(sprites));
        animation->SetFramePerSecond(record.framePerSecond);
        animation->SetLoop(record.loop);
        // The component is fully set up by now, so a part without a role is finished here. A part
        // with a role but no entity above it is logged and still keeps its sprites, speed and
        // loop; it just drives no entity.
        if (record.role.empty()) return;
        GameEntity* entity = OwnerOf(object);
        if (entity == nullptr) {
            GlobalLogger::LogError(LogCategory::Game, "[SpriteAnimation] " + object.Name() + ": role " + record.role +
                                                          " without an entity above it");
            return;
        }
        Attach(record, *animation, *entity);
    };
}

} // namespace GameEntityPartMakers
