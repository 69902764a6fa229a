/*
 * Turns the JSON parameters of a magic component into a live object, and checks the same
 * parameters without building one. A class is declared once as a tuple of key and member pairs,
 * and from that tuple come a factory, a reader and a checker, held together in one table by class
 * name. The table is built on first use and then stays unchanged, and the scene's component
 * factories keep references into it. At load a factory adds the component, fills the members whose
 * keys are present, makes the colliders from those values and then the child objects. The reader
 * does not call the checker: it takes the shapes for granted, so the template check is a separate
 * pass that reports problems as text.
 */
#include "battle/magics/MagicContent.h"

#include "battle/entities/GameChainLine.h"
#include "battle/magics/GameHitLaser.h"

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>

#include "battle/magics/AreaMagics.h"
#include "battle/magics/FallingFieldMagics.h"
#include "battle/magics/MysticFieldMagic.h"
#include "battle/magics/StatusFieldMagics.h"
#include "battle/magics/StageObjectMagics.h"
#include "battle/magics/TriggerBarrageMagics.h"
#include "battle/magics/TriggerBulletMagics.h"
#include "battle/magics/TriggerChainMagics.h"
#include "battle/magics/TriggerContent.h"
#include "battle/magics/TriggerLastingMagics.h"
#include "battle/magics/TriggerQuakeSummonMagics.h"
#include "battle/magics/TurretMagics.h"
#include "battle/magics/MonsterCaveMagic.h"
#include "battle/magics/MoveMagics.h"
#include "battle/magics/SummonContent.h"
#include "battle/magics/SummonMagic.h"
#include "battle/magics/SummonMonsterMagic.h"
#include "battle/magics/TrojanHorseMagic.h"
#include "battle/magics/WeaponMagic.h"
#include "battle/magics/MineMagics.h"
#include "battle/magics/PickUpMagics.h"
#include "battle/magics/EscortMagics.h"
#include "battle/magics/FlyingHitMagic.h"
#include "battle/magics/RailwayMagics.h"
#include "battle/magics/SurtrSwordMagic.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "battle/manager/ContentFile.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "platform/records/JsonRecord.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/physics/LayerMask.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/Text.h"

namespace {

using platform::JsonField;
using Json = nlohmann::ordered_json;
using Problems = std::vector<std::string>;

// Parts of a template: children of the magic's object made from one key each.
enum class Part { Selector, RepairToggle, ChargeToggle, SearchToggle, TogglePowered, ToggleUsed, TextCount, Fx, Toggle };
// Ties a part to the JSON key that asks for it, so the reader and the checker take the spelling
// from one place.
struct PartKey {
    Part part;
    const char* key;
};
// A new Part needs a row here: without one KeyOf gives an empty key, and neither the reader nor
// the checker would know the part by its real name.
constexpr PartKey PART_KEYS[] = {
    {Part::Selector, "selectorRadius"}, {Part::RepairToggle, "repairToggle"}, {Part::ChargeToggle, "chargeToggle"},
    {Part::SearchToggle, "searchToggle"}, {Part::TogglePowered, "togglePowered"}, {Part::ToggleUsed, "toggleUsed"},
    {Part::TextCount, "textCount"},       {Part::Fx, "fx"},
    {Part::Toggle, "toggle"},
};
// Scans the table from the start, which is cheap for so few rows. The pointer returned is to a
// string literal, so it may be kept for the whole run.
const char* KeyOf(Part part) {
    for (const PartKey& entry : PART_KEYS) {
        if (entry.part == part) return entry.key;
    }
    // Reached for a Part that has no row in PART_KEYS.
    return "";
}

// Every magic's keys.
constexpr auto BaseFields() {
    using M = GameMagic;
    // The member pointers come from three levels of the class hierarchy, so the entries differ in
    // type and need a tuple, not an array. They can be applied to the derived magic because it
    // inherits those members.
    return std::make_tuple(
        JsonField("idTag", &GameEntity::idTag), JsonField("radius", &GameEntity::radius),
        JsonField("gridSize", &GameEntity::gridSize), JsonField("sfxDie", &GameEntity::sfxDie),
        JsonField("itemId", &GameEntity::itemId),
        JsonField("isFormless", &IGameMagic::isFormless), JsonField("isPermanent", &IGameMagic::isPermanent),
        JsonField("interactionMode", &IGameMagic::interactionMode), JsonField("sfxOnSignal", &M::sfxOnSignal),
        JsonField("canBeTarget", &M::canBeTarget), JsonField("canRemove", &M::canRemove),
        JsonField("isTileMagic", &M::isTileMagic), JsonField("repairMagicInfo", &M::repairMagicInfo),
        JsonField("chargeMagicInfo", &M::chargeMagicInfo), JsonField("searchMagicInfo", &M::searchMagicInfo),
        JsonField("stageMagicData", &M::stageMagicData));
}

// The names are looked up in T, so the list serves both AreaDebuffMagic and
// AreaDebuffAndRecoverMagic as long as the two offer the same member names. Renaming a member in
// one of them stops this from compiling for that class.
template <class T> constexpr auto DebuffFields() {
    return std::make_tuple(
        JsonField("debuffDelayRatioParam", &T::debuffDelayRatioParam),
        JsonField("debuffDelayValueParam", &T::debuffDelayValueParam),
        JsonField("debuffMoveRatioParam", &T::debuffMoveRatioParam),
        JsonField("debuffMoveValueParam", &T::debuffMoveValueParam), JsonField("durationParam", &T::durationParam),
        JsonField("debuffDelayRatio", &T::debuffDelayRatio), JsonField("debuffDelayValue", &T::debuffDelayValue),
        JsonField("debuffMoveRatio", &T::debuffMoveRatio), JsonField("debuffMoveValue", &T::debuffMoveValue),
        JsonField("duration", &T::duration));
}

// The pointers are taken through TurretMagic, so AltarMagic and StatueMagic, which derive from it,
// reuse the list and append their own keys to it.
template <class T> constexpr auto TurretFields() {
    using U = TurretMagic;
    return std::make_tuple(
        JsonField("useCreationAnimation", &U::useCreationAnimation), JsonField("useDieAnimation", &U::useDieAnimation),
        JsonField("autoPowerOn", &U::autoPowerOn), JsonField("powerOnOnDie", &U::powerOnOnDie),
        JsonField("powerOffOnDie", &U::powerOffOnDie), JsonField("team", &U::team), JsonField("attType", &U::attType),
        JsonField("bulletId", &U::bulletId), JsonField("isAlwaysAttack", &U::isAlwaysAttack), JsonField("hp", &U::hp),
        JsonField("def", &U::def), JsonField("hpRecover", &U::hpRecover), JsonField("att", &U::att),
        JsonField("pen", &U::pen), JsonField("delay", &U::delay), JsonField("range", &U::range),
        JsonField("knockback", &U::knockback), JsonField("stun", &U::stun), JsonField("duration", &U::duration),
        JsonField("hideHpBarOnOff", &U::hideHpBarOnOff));
}

// Declare adds these to the parts of whatever class it is given. DeclareTrigger and DeclareSummon
// build their own lists of accepted keys and have to add them again there.
constexpr Part INTERACTION_PARTS[] = {Part::RepairToggle, Part::ChargeToggle, Part::SearchToggle};

// Lets CheckValue tell at compile time whether a member may be left null. The general case says
// no.
template <class T> struct IsOptional : std::false_type {};
// The match for std::optional also exposes the contained type, so that a value which is not null
// can be checked as that type.
template <class T> struct IsOptional<std::optional<T>> : std::true_type {
    using Value = T;
};

// Declared ahead because CheckValue and CheckObject call each other for nested records.
template <class Fields> void CheckObject(const Json& object, const Fields& fields, const std::string& path,
                                         const std::vector<std::string>& extraKeys, Problems& problems);

// A value's type and, for a parameter, that its id names a master row.
template <class Member> void CheckValue(const Json& value, const std::string& path, Problems& problems) {
    // This branch stands before the one for records because a parameter needs more than its keys
    // checked: its id is also looked up in the master data.
    if constexpr (std::is_same_v<Member, Parameter>) {
        // The end iterator doubles as the answer for a value that is not an object, so the next
        // test covers a wrong type, a missing id and an id that is not text with one message. Both
        // 5 and {} end up there.
        const auto id = value.is_object() ? value.find("id") : value.end();
        if (id == value.end() || !id->is_string()) {
            problems.push_back(path + ": expected a parameter {\"id\": ...}");
            return;
        }
        // Reports stray keys inside the parameter and checks the types of its other fields before
        // the id is looked up.
        CheckObject(value, Parameter::JsonFields(), path, {}, problems);
        const std::string text = id->get<std::string>();
        // An empty id passes as no parameter chosen. Without loaded master data the lookup is
        // skipped, so the same template can pass before loading and be reported afterwards.
        if (!text.empty() && MasterData::IsLoaded() && MasterData::GetParameter(text).ByteBuffer() == nullptr) {
            problems.push_back(path + ": no master parameter " + text);
        }
    } else if constexpr (IsOptional<Member>::value) {
        // Null stands for an unset optional and is accepted. Anything else is checked as the
        // contained type under the same path.
        if (!value.is_null()) CheckValue<typename IsOptional<Member>::Value>(value, path, problems);
    } else if constexpr (platform::JsonRecord<Member>) {
        // CheckObject walks the value's items as keys, so a value that is not an object has to be
        // stopped here.
        if (!value.is_object()) {
            problems.push_back(path + ": expected an object");
            return;
        }
        // The path grows with the nesting: an unknown key b inside the record at .a is reported as
        // ".a.b: unknown key". No extra keys are allowed inside a record.
        CheckObject(value, Member::JsonFields(), path, {}, problems);
    } else {
        // Does a trial read into a throwaway value with the same conversion the loader uses, so
        // check and load agree on what is acceptable. The first JsonError ends the attempt, which
        // means this branch adds at most one problem per value. An exception of another type would
        // leave the check.
        try {
            Member read{};
            platform::FromJson(value, read);
        } catch (const platform::JsonError& error) {
            problems.push_back(path + ": " + error.what());
        }
    }
}

// The fields in a tuple have different types and cannot be looked up by key at run time.
// CheckObject therefore offers the key to them one after another, and those that do not match
// return at once. The flag is only ever raised here, so a later mismatch cannot undo an earlier
// match.
template <class Owner, class Member>
void CheckField(const JsonField<Owner, Member>& field, const std::string& key, const Json& value,
                const std::string& path, bool& known, Problems& problems) {
    if (field.key != key) return;
    known = true;
    CheckValue<Member>(value, path + "." + key, problems);
}

// Problems for the keys outside the fields (and the extra keys), and for the values of the fields.
template <class Fields> void CheckObject(const Json& object, const Fields& fields, const std::string& path,
                                         const std::vector<std::string>& extraKeys, Problems& problems) {
    // Walks the keys that are present, so an absent key is not a problem here. Rules about
    // required keys, such as a railway's offsets, live in the checks of the classes that have
    // them. The caller must pass an object.
    for (const auto& item : object.items()) {
        // Named, not bound: lambdas cannot capture structured bindings everywhere.
        const std::string& key = item.key();
        const Json& value = item.value();
        // Extra keys are accepted by name alone. Their values are not looked at in this function.
        bool known = std::find(extraKeys.begin(), extraKeys.end(), key) != extraKeys.end();
        // The fold expands into one CheckField call per declared field, in the order of the tuple.
        std::apply([&](const auto&... field) { (CheckField(field, key, value, path, known, problems), ...); }, fields);
        if (!known) problems.push_back(path + "." + key + ": unknown key");
    }
}

// The authored look: a trigger selector, displays, a label and a particle, made as named children.
void MakePart(GameMagic& magic, Part part, const Json& value) {
    // Reached from the reader that Declare builds, after the declared keys were read and the body
    // was made, and only for keys found in the JSON.
    platform::GameObject& object = magic.GetGameObject();
    // Each part becomes a child of the magic's transform, so it moves along with the magic.
    const auto child = [&object](const char* name) { return platform::GameObject::Create(name, &object.GetTransform()); };
    // Builds a named child with two empty children, On and Off, and enters one in each list of the
    // ToggleComponent. The lambda is called only where the toggle has an owner, so no unused child
    // is left behind.
    const auto toggle = [&](const char* name) -> ToggleComponent* {
        platform::GameObject* made = child(name);
        auto* display = made->AddComponent<ToggleComponent>();
        display->objectsOn.emplace_back(platform::GameObject::Create("On", &made->GetTransform()));
        display->objectsOff.emplace_back(platform::GameObject::Create("Off", &made->GetTransform()));
        return display;
    };
    // The selector's value is a radius, while the other parts are yes or no flags. False behaves
    // like a missing key: no child is made and the magic's pointer keeps its initial value.
    if (part != Part::Selector && !value.get<bool>()) return;
    switch (part) {
    case Part::Selector: {
        const float radius = value.get<float>();
        // A radius of 0 or less means no selector. The return comes before the child is created,
        // so selectorRadius 0 leaves nothing on the object, while 2.5 gives a circle of that
        // radius.
        if (radius <= 0.0f) return;
        auto* shape = child("Selector")->AddComponent<platform::CircleCollider2D>(radius);
        // As a trigger the circle reports what is inside it without pushing anything away.
        shape->SetTrigger(true);
        // AreaMagic and AltarMagic each have a selector member of their own, so both casts are
        // tried. A cast that does not fit gives null and is skipped.
        if (auto* area = dynamic_cast<AreaMagic*>(&magic)) area->selector = shape;
        if (auto* altar = dynamic_cast<AltarMagic*>(&magic)) altar->selector = shape;
        return;
    }
    // The three interaction toggles sit in records of GameMagic itself, so they need no cast and
    // work for whatever class is being read.
    case Part::RepairToggle: magic.repairMagicInfo.repairToggle = toggle("RepairToggle"); return;
    case Part::ChargeToggle: magic.chargeMagicInfo.chargeToggle = toggle("ChargeToggle"); return;
    case Part::SearchToggle: magic.searchMagicInfo.searchToggle = toggle("SearchToggle"); return;
    case Part::TogglePowered:
        // The cast comes before the toggle is made, so a magic that is not a turret gets no stray
        // child.
        if (auto* turret = dynamic_cast<TurretMagic*>(&magic)) turret->togglePowered = toggle("TogglePowered");
        return;
    case Part::ToggleUsed:
        if (auto* turret = dynamic_cast<TurretMagic*>(&magic)) turret->toggleUsed = toggle("ToggleUsed");
        return;
    case Part::Toggle:
        if (auto* activation = dynamic_cast<ActivationMagic*>(&magic)) activation->toggle = toggle("Toggle");
        return;
    case Part::TextCount: {
        // The label is made before the casts, so the child exists whichever class is being read.
        // The classes declared with this part are AltarMagic and StatueMagic, which keep the
        // pointer in separate members.
        auto* label = child("TextCount")->AddComponent<platform::Text>();
        if (auto* altar = dynamic_cast<AltarMagic*>(&magic)) altar->textCount = label;
        if (auto* statue = dynamic_cast<StatueMagic*>(&magic)) statue->textCount = label;
        return;
    }
    case Part::Fx: {
        auto* particle = child("Fx")->AddComponent<platform::ParticleSystem>();
        // With looping off, a start of the effect plays it through once and it then ends by
        // itself.
        particle->SetLoop(false);
        if (auto* altar = dynamic_cast<AltarMagic*>(&magic)) altar->fx = particle;
        return;
    }
    }
}

// A tile magic stands in its cells with a body collider; every magic is findable through its target child.
void MakeBody(GameMagic& magic) {
    // Has to run after the declared keys are read, since radius and isTileMagic decide which
    // shapes are made and how large they are.
    platform::GameObject& object = magic.GetGameObject();
    // Kept so that distances can be compared without a square root: a radius of 1.5 gives 2.25.
    // The value is computed once here, so code that changes radius later must update this and both
    // colliders too.
    magic.RadiusSqr = magic.radius * magic.radius;
    if (magic.isTileMagic) {
        // A negative number means the project has no layer of that name, and the object then keeps
        // the layer it already has.
        if (const int layer = platform::LayerMask::NameToLayer("Object"); layer >= 0) object.SetLayer(layer);
        magic.collider = object.AddComponent<platform::CircleCollider2D>(magic.radius);
    }
    // The target shape needs a child of its own because a game object has a single layer, and the
    // body of a tile magic already uses the parent's.
    platform::GameObject* target = platform::GameObject::Create("Target", &object.GetTransform());
    if (const int layer = platform::LayerMask::NameToLayer("EntityTarget"); layer >= 0) target->SetLayer(layer);
    magic.targetCollider = target->AddComponent<platform::CircleCollider2D>(magic.radius);
    // Without a body the target shape would stand as a static obstacle: units walk through a magic that
    // holds no cell (its searches see triggers all the same).
    if (!magic.isTileMagic) magic.targetCollider.Get()->SetTrigger(true);
}

// One class: its keys, declared once, read and checked the same way.
struct MagicClass {
    // Adds the component to the object and hands it back as the base type.
    std::function<GameMagic*(platform::GameObject&)> add;
    // Must be given a magic made by the add function of the same entry, because it casts down to
    // that entry's class without a test.
    std::function<void(GameMagic&, const Json&)> read;
    // Appends to the list and needs no game object, so templates can be checked without a scene.
    std::function<void(const Json&, Problems&)> check;
};

template <class T, class Fields>
MagicClass Declare(Fields fields, std::vector<Part> parts) {
    // The key "class" chooses the table entry and is not a member, so it has to be let through
    // explicitly or each component would be reported for it.
    std::vector<std::string> extra{"class"};
    // The list of accepted keys and the list of parts to make are filled from the same sources. If
    // they drifted apart, a part would be accepted and then ignored, or made and yet reported as
    // unknown.
    for (Part part : parts) extra.emplace_back(KeyOf(part));
    for (Part part : INTERACTION_PARTS) extra.emplace_back(KeyOf(part));
    for (Part part : INTERACTION_PARTS) parts.push_back(part);
    MagicClass made;
    // The class is fixed by the template argument, so nothing needs capturing. The return type
    // requires T to derive from GameMagic.
    made.add = [](platform::GameObject& object) -> GameMagic* { return object.AddComponent<T>(); };
    // Fields and parts are captured by value because the function lives on in the static table
    // long after this call has returned.
    made.read = [fields, parts](GameMagic& magic, const Json& params) {
        // Unchecked cast. It holds because the registered factory passes the object that the same
        // entry's add has just created.
        T& typed = static_cast<T&>(magic);
        // For each declared field the member is written if its key is present and otherwise keeps
        // the value its class gave it. The trailing 0 only gives both arms of the conditional the
        // same type. With {"radius": 2} the radius changes and the rest stay at their defaults.
        std::apply([&](const auto&... field) {
            ((params.contains(field.key) ? (platform::FromJson(params.at(std::string(field.key)), typed.*field.member), 0) : 0), ...);
        }, fields);
        // Placed between fields and parts: it needs the radius just read, and it must run even
        // when no part is asked for.
        MakeBody(magic);
        // Goes through the class's own parts first and the three interaction toggles last, as they
        // were appended above.
        for (Part part : parts) {
            if (const auto found = params.find(KeyOf(part)); found != params.end()) MakePart(magic, part, *found);
        }
    };
    // The path starts empty, so top level problems begin with a dot, as in ".radius: ...".
    // CheckTemplates puts the template id directly in front of that.
    made.check = [fields, extra](const Json& params, Problems& problems) {
        CheckObject(params, fields, "", extra, problems);
    };
    return made;
}

// Field magics: the look is read by hand (curves and colours have no JSON form of their own). A curve is
// the linear one with {"from", "to", "duration"}; "particles" lists the particle children by whether
// their emission is on; "curve" is the mystic field's spread.
constexpr const char* FIELD_LOOK_KEYS[] = {"groundColor", "filterDatas", "particles", "curve"};

// Starts from the linear curve and overwrites its three numbers, using 0, 1 and 1 for missing
// ones. {"to": 0.5, "duration": 2} gives a curve from 0 to 0.5 over 2, and {} gives 0 to 1 over 1.
// The value must be an object, which CheckCurve makes sure of during the check.
OrvAsset::FromToCurve ReadCurve(const Json& value) {
    OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::DefaultLinear();
    curve.from = value.value("from", 0.0f);
    curve.to = value.value("to", 1.0f);
    curve.duration = value.value("duration", 1.0f);
    return curve;
}

// Goes by keys more than by types: the value must be an object, its keys must be in the list, and
// a known key must not hold null. Whether a value is a number, a list or a text is for the callers
// to test.
void CheckNumbers(const Json& value, const std::string& path, std::initializer_list<const char*> keys, Problems& problems) {
    if (!value.is_object()) {
        problems.push_back(path + ": expected an object");
        return;
    }
    for (const auto& item : value.items()) {
        // Compares the text of the key, not pointers, because one side is a std::string.
        const bool known = std::any_of(keys.begin(), keys.end(), [&item](const char* key) { return item.key() == key; });
        // An unknown key is reported for its name only. Its value is not examined, so it adds one
        // problem here and not two.
        if (!known) problems.push_back(path + "." + item.key() + ": unknown key");
        else if (!item.value().is_number() && !item.value().is_object() && !item.value().is_boolean() && !item.value().is_array() &&
                 !item.value().is_string()) {
            problems.push_back(path + "." + item.key() + ": expected a value");
        }
    }
}

// Adds the number test that CheckNumbers leaves out. A key can be reported by both steps: {"ease":
// "in"} gives an unknown key and also an expected number.
void CheckCurve(const Json& value, const std::string& path, Problems& problems) {
    CheckNumbers(value, path, {"from", "to", "duration"}, problems);
    // CheckNumbers has already reported a value that is not an object, so this returns without a
    // second message.
    if (!value.is_object()) return;
    for (const auto& item : value.items()) {
        if (!item.value().is_number()) problems.push_back(path + "." + item.key() + ": expected a number");
    }
}

// Covers the keys that WithoutFieldLook hides from the general check, so a mistake in one of them
// is reported here or nowhere. The paths are written out by hand in the same form, with a leading
// dot.
void CheckFieldLook(const Json& params, bool hasSpread, Problems& problems) {
    if (const auto color = params.find("groundColor"); color != params.end()) {
        CheckNumbers(*color, ".groundColor", {"isEnabled", "color", "curve"}, problems);
        // The tests below use at, which throws on a value that is not an object.
        if (color->is_object()) {
            if (color->contains("isEnabled") && !color->at("isEnabled").is_boolean()) problems.push_back(".groundColor.isEnabled: expected a bool");
            if (color->contains("color")) {
                const Json& rgba = color->at("color");
                // The order matters: the list test comes first, then the length, then the
                // elements. Exactly four numbers are required because ReadFieldLook fetches
                // positions 0 to 3 without looking at the length, so [1, 1, 1] is reported.
                if (!rgba.is_array() || rgba.size() != 4 || !std::all_of(rgba.begin(), rgba.end(), [](const Json& c) { return c.is_number(); })) {
                    problems.push_back(".groundColor.color: expected [r, g, b, a]");
                }
            }
            if (color->contains("curve")) CheckCurve(color->at("curve"), ".groundColor.curve", problems);
        }
    }
    if (const auto filters = params.find("filterDatas"); filters != params.end()) {
        if (!filters->is_array()) problems.push_back(".filterDatas: expected a list");
        else {
            // The index goes into the path, so a wrong type in the second filter reads
            // ".filterDatas[1].type: expected an integer".
            for (size_t i = 0; i < filters->size(); ++i) {
                const std::string path = ".filterDatas[" + std::to_string(i) + "]";
                CheckNumbers(filters->at(i), path, {"type", "data", "curve"}, problems);
                const Json& filter = filters->at(i);
                // The reader casts this number to the filter enum, so a fraction or a text is
                // refused.
                if (filter.is_object() && filter.contains("type") && !filter.at("type").is_number_integer()) {
                    problems.push_back(path + ".type: expected an integer");
                }
                // Tests that the value is a text. The JSON inside that text is not parsed here.
                if (filter.is_object() && filter.contains("data") && !filter.at("data").is_string()) {
                    problems.push_back(path + ".data: expected a JSON text");
                }
                // Needs no object test, because contains answers false for other kinds of value.
                if (filters->at(i).contains("curve")) CheckCurve(filters->at(i).at("curve"), path + ".curve", problems);
            }
        }
    }
    if (const auto particles = params.find("particles"); particles != params.end()) {
        // An empty list passes and simply leads to no particle children.
        if (!particles->is_array() || !std::all_of(particles->begin(), particles->end(), [](const Json& p) { return p.is_boolean(); })) {
            problems.push_back(".particles: expected a list of emission switches");
        }
    }
    // WithoutFieldLook removes this key for all field magics, so the general check cannot object
    // to it. For a class without a spread it therefore has to be reported as unknown here.
    if (const auto spread = params.find("curve"); spread != params.end()) {
        if (hasSpread) CheckCurve(*spread, ".curve", problems);
        else problems.push_back(".curve: unknown key");
    }
}

// Expects the shapes that CheckFieldLook accepts. A colour list that is too short or an element of
// the wrong type throws here instead of being reported.
void ReadFieldLook(GameFieldMagic& field, const Json& params) {
    if (const auto color = params.find("groundColor"); color != params.end()) {
        // Giving a colour or a curve does not switch the ground colour on: without isEnabled it is
        // off.
        field.groundColor.isEnabled = color->value("isEnabled", false);
        // A missing colour leaves the one the field already has, and the curve below is treated
        // the same way.
        if (const auto rgba = color->find("color"); rgba != color->end()) {
            field.groundColor.color = {rgba->at(0).get<float>(), rgba->at(1).get<float>(), rgba->at(2).get<float>(), rgba->at(3).get<float>()};
        }
        if (const auto curve = color->find("curve"); curve != color->end()) field.groundColor.curve = ReadCurve(*curve);
    }
    if (const auto filters = params.find("filterDatas"); filters != params.end()) {
        for (const Json& filter : *filters) {
            GameFieldMagic::FilterData data;
            // The number is cast straight to the enum, and a filter without a type gets 0.
            data.type = static_cast<IGameCamera::FilterType>(filter.value("type", 0));
            data.data = filter.value("data", std::string());
            // A filter without a curve keeps the curve that FilterData starts with, which need not
            // equal what ReadCurve gives for {}.
            if (const auto curve = filter.find("curve"); curve != filter.end()) data.curve = ReadCurve(*curve);
            // Filters are appended in list order to whatever the field already holds. Nothing is
            // cleared first.
            field.filterDatas.push_back(std::move(data));
        }
    }
    if (const auto particles = params.find("particles"); particles != params.end()) {
        platform::GameObject& object = field.GetGameObject();
        // One child is made per entry, in list order, even for false: [true, false] gives two
        // particle systems of which the first emits. The children share a name, so position is
        // what tells them apart.
        for (const Json& emits : *particles) {
            auto* particle = platform::GameObject::Create("Particle", &object.GetTransform())->AddComponent<platform::ParticleSystem>();
            particle->SetEmissionEnabled(emits.get<bool>());
        }
    }
    if (const auto spread = params.find("curve"); spread != params.end()) {
        // The cast keeps the spread curve to the one field class that has the member. For other
        // fields the key has no effect.
        if (auto* mystic = dynamic_cast<GameFieldMagic_MysticField*>(&field)) mystic->curve = ReadCurve(*spread);
    }
}

// Works on a copy because the caller still needs the full parameters for CheckFieldLook. Erasing a
// key that is absent does nothing.
Json WithoutFieldLook(const Json& params) {
    Json rest = params;
    for (const char* key : FIELD_LOOK_KEYS) rest.erase(key);
    return rest;
}

template <class T, class Fields> MagicClass DeclareField(Fields fields) {
    // Field magics get the base keys here, so callers of DeclareField pass just their own. Callers
    // of Declare, DeclareTrigger and DeclareSummon have to join the base keys themselves.
    const auto all = std::tuple_cat(
        BaseFields(), std::make_tuple(JsonField("canActiveAfterTimeOver", &GameFieldMagic::canActiveAfterTimeOver)), fields);
    MagicClass made = Declare<T>(all, {});
    // Known at compile time, so the check below can use it without capturing it.
    constexpr bool hasSpread = std::is_same_v<T, GameFieldMagic_MysticField>;
    // The previous reader is copied into the new one before made.read is replaced. Referring to
    // made.read from inside the lambda would end in the function calling itself.
    made.read = [read = made.read](GameMagic& magic, const Json& params) {
        read(magic, params);
        ReadFieldLook(static_cast<GameFieldMagic&>(magic), params);
    };
    // The general check sees the parameters without the look keys, which it would report as
    // unknown. The look check then gets the complete set.
    made.check = [check = made.check](const Json& params, Problems& problems) {
        check(WithoutFieldLook(params), problems);
        CheckFieldLook(params, hasSpread, problems);
        // A meteor that is never fired never starts its quake, and the field would never end.
        if constexpr (std::is_same_v<T, GameFieldMagic_HellQuake>) {
            // A missing id and an empty one are treated alike. The other field classes do not get
            // this test.
            if (params.value("bulletId", std::string()).empty()) problems.push_back(".bulletId: a hell quake needs its meteor bullet");
        }
    };
    return made;
}

// A signal trap: its parts and its use flag are the traps' own (TriggerContent).
template <class T, class Fields> MagicClass DeclareTrigger(Fields fields) {
    // No parts are passed, but Declare still adds the interaction toggles, and the reader it
    // returns is kept and extended below.
    MagicClass made = Declare<T>(fields, {});
    // The trap's parts are made last, when the members are filled and the colliders exist.
    made.read = [read = made.read](GameMagic& magic, const Json& params) {
        read(magic, params);
        TriggerContent::MakeParts(magic, params);
    };
    // Replaces the checker from Declare instead of wrapping it, since that one knows nothing of
    // the trap part keys and would report them as unknown.
    made.check = [fields](const Json& params, Problems& problems) {
        // The list is built anew, so "class" and the interaction keys have to be repeated. Leaving
        // them out would get valid templates reported.
        std::vector<std::string> extra{"class"};
        for (Part part : INTERACTION_PARTS) extra.emplace_back(KeyOf(part));
        for (const std::string& key : TriggerContent::PartKeys()) extra.push_back(key);
        CheckObject(params, fields, "", extra, problems);
        // CheckObject let the part keys through by name, so their values are tested here.
        TriggerContent::CheckParts(params, problems);
    };
    return made;
}

// A tuple of one entry, so that it can be joined with the other keys by tuple_cat.
template <class T> constexpr auto StatusFieldKeys() {
    return std::make_tuple(JsonField("effectId", &StatusFieldMagic::effectId));
}

// Taken through TriggerBulletMagic, so the slow and stop variants share the list and add just the
// keys for their effect.
template <class T> constexpr auto TriggerBulletFields() {
    using B = TriggerBulletMagic;
    return std::make_tuple(
        JsonField("targetTeam", &B::targetTeam), JsonField("delay", &B::delay), JsonField("bulletId", &B::bulletId),
        JsonField("useSharedHitSet", &B::useSharedHitSet), JsonField("attackableTargetMore", &B::attackableTargetMore),
        JsonField("attType", &B::attType), JsonField("att", &B::att), JsonField("pen", &B::pen),
        JsonField("count", &B::count), JsonField("period", &B::period));
}

// Shared by the damage, pull and slow traps, which inherit these members from TriggerLastingMagic.
// A key added here becomes valid for all three.
template <class T> constexpr auto TriggerLastingFields() {
    using L = TriggerLastingMagic;
    return std::make_tuple(
        JsonField("isSpreading", &L::isSpreading), JsonField("spreadingMagics", &L::spreadingMagics),
        JsonField("spreadingTime", &L::spreadingTime), JsonField("duration", &L::duration),
        JsonField("targetTeams", &L::targetTeams), JsonField("attType", &L::attType), JsonField("dmg", &L::dmg));
}

// The signal traps' classes.
void AddTriggerClasses(std::map<std::string, MagicClass>& all) {
    // The text used as the map key is the name that templates write under "class", so changing it
    // breaks the templates that use it. Assigning the same name twice would silently keep the
    // later declaration.
    const auto base = BaseFields();
    using BM = TriggerBoomMagic;
    all["TriggerBoomMagic"] = DeclareTrigger<BM>(std::tuple_cat(base, std::make_tuple(
        JsonField("delay", &BM::delay), JsonField("targetTeam", &BM::targetTeam), JsonField("bulletId", &BM::bulletId),
        JsonField("attType", &BM::attType), JsonField("att", &BM::att), JsonField("pen", &BM::pen),
        JsonField("createMagicId", &BM::createMagicId), JsonField("magicDmg", &BM::magicDmg),
        JsonField("magicDuration", &BM::magicDuration))));
    all["TriggerBulletMagic"] = DeclareTrigger<TriggerBulletMagic>(std::tuple_cat(base, TriggerBulletFields<TriggerBulletMagic>()));
    using SB = TriggerSlowBulletMagic;
    all["TriggerSlowBulletMagic"] = DeclareTrigger<SB>(std::tuple_cat(base, TriggerBulletFields<SB>(), std::make_tuple(
        JsonField("debuffDelay", &SB::debuffDelay), JsonField("debuffMove", &SB::debuffMove),
        JsonField("effectDuration", &SB::effectDuration))));
    using TB = TriggerStopBulletMagic;
    all["TriggerStopBulletMagic"] = DeclareTrigger<TB>(std::tuple_cat(base, TriggerBulletFields<TB>(), std::make_tuple(
        JsonField("effectDuration", &TB::effectDuration))));
    all["TriggerLastingDamageMagic"] =
        DeclareTrigger<TriggerLastingDamageMagic>(std::tuple_cat(base, TriggerLastingFields<TriggerLastingDamageMagic>()));
    using LP = TriggerLastingPullMagic;
    all["TriggerLastingPullMagic"] = DeclareTrigger<LP>(std::tuple_cat(base, TriggerLastingFields<LP>(), std::make_tuple(
        JsonField("period", &LP::period), JsonField("power", &LP::power))));
    using LS = TriggerLastingSlowMagic;
    all["TriggerLastingSlowMagic"] = DeclareTrigger<LS>(std::tuple_cat(base, TriggerLastingFields<LS>(), std::make_tuple(
        JsonField("debuffDelay", &LS::debuffDelay), JsonField("debuffMove", &LS::debuffMove))));
    using BR = TriggerBulletRangeMagic;
    // Keys are matched with their case, and one of these begins with a capital: "IsFireOnTop" is
    // read, while "isFireOnTop" is reported as unknown. This class lists its own delay, count and
    // period and does not use the shared bullet keys.
    all["TriggerBulletRangeMagic"] = DeclareTrigger<BR>(std::tuple_cat(base, std::make_tuple(
        JsonField("targetTeam", &BR::targetTeam), JsonField("animationState", &BR::animationState),
        JsonField("delay", &BR::delay), JsonField("bulletId", &BR::bulletId), JsonField("IsFireOnTop", &BR::IsFireOnTop),
        JsonField("attType", &BR::attType), JsonField("att", &BR::att), JsonField("pen", &BR::pen),
        JsonField("count", &BR::count), JsonField("fireAtOnce", &BR::fireAtOnce), JsonField("stun", &BR::stun),
        JsonField("period", &BR::period), JsonField("burnDmg", &BR::burnDmg),
        JsonField("burnDmgHpRatio", &BR::burnDmgHpRatio), JsonField("burnDuration", &BR::burnDuration),
        JsonField("rangeMin", &BR::rangeMin), JsonField("rangeMax", &BR::rangeMax),
        JsonField("range2Min", &BR::range2Min), JsonField("range2Max", &BR::range2Max))));
    using FI = TriggerFiringMagic;
    all["TriggerFiringMagic"] = DeclareTrigger<FI>(std::tuple_cat(base, std::make_tuple(
        JsonField("animationState", &FI::animationState), JsonField("targetTeam", &FI::targetTeam),
        JsonField("bulletId", &FI::bulletId), JsonField("attType", &FI::attType), JsonField("att", &FI::att),
        JsonField("pen", &FI::pen), JsonField("duration", &FI::duration), JsonField("distance", &FI::distance))));
    using CH = TriggerChainMagic;
    all["TriggerChainMagic"] = DeclareTrigger<CH>(std::tuple_cat(base, std::make_tuple(
        JsonField("delay", &CH::delay), JsonField("targetTeam", &CH::targetTeam), JsonField("attType", &CH::attType),
        JsonField("weaponType", &CH::weaponType), JsonField("exceptMagicTarget", &CH::exceptMagicTarget),
        JsonField("isLimitCountByAtOnce", &CH::isLimitCountByAtOnce), JsonField("maxCount", &CH::maxCount),
        JsonField("duration", &CH::duration), JsonField("dmg", &CH::dmg), JsonField("range", &CH::range),
        JsonField("offColliderAfterUse", &CH::offColliderAfterUse))));
    using LA = TriggerLaserMagic;
    all["TriggerLaserMagic"] = DeclareTrigger<LA>(std::tuple_cat(base, std::make_tuple(
        JsonField("delay", &LA::delay), JsonField("targetTeam", &LA::targetTeam), JsonField("attType", &LA::attType),
        JsonField("att", &LA::att), JsonField("pen", &LA::pen), JsonField("duration", &LA::duration))));
    using QU = TriggerQuakeMagic;
    all["TriggerQuakeMagic"] = DeclareTrigger<QU>(std::tuple_cat(base, std::make_tuple(
        JsonField("targetTeam", &QU::targetTeam), JsonField("bulletId", &QU::bulletId), JsonField("attType", &QU::attType),
        JsonField("att", &QU::att), JsonField("pen", &QU::pen), JsonField("stun", &QU::stun),
        JsonField("period", &QU::period), JsonField("magicId", &QU::magicId))));
    using SU = TriggerSummonMagic;
    all["TriggerSummonMagic"] = DeclareTrigger<SU>(std::tuple_cat(base, std::make_tuple(
        JsonField("useDieAnimation", &SU::useDieAnimation), JsonField("magicId", &SU::magicId), JsonField("team", &SU::team),
        JsonField("count", &SU::count), JsonField("duration", &SU::duration))));
}

// A summoner, cave, horse or weapon: its parts are theirs (SummonContent).
template <class T, class Fields> MagicClass DeclareSummon(Fields fields) {
    // Follows the same pattern as DeclareTrigger, with SummonContent supplying the part keys, the
    // part builder and the part check.
    MagicClass made = Declare<T>(fields, {});
    // Runs the general reader first, so SummonContent finds the members already set when it makes
    // its children.
    made.read = [read = made.read](GameMagic& magic, const Json& params) {
        read(magic, params);
        SummonContent::MakeParts(magic, params);
    };
    // Built from scratch for the same reason as for the traps: the part keys have to be among the
    // accepted ones before CheckObject runs.
    made.check = [fields](const Json& params, Problems& problems) {
        std::vector<std::string> extra{"class"};
        for (Part part : INTERACTION_PARTS) extra.emplace_back(KeyOf(part));
        for (const std::string& key : SummonContent::PartKeys()) extra.push_back(key);
        CheckObject(params, fields, "", extra, problems);
        SummonContent::CheckParts(params, problems);
    };
    return made;
}

// Mines, pick-ups and escort attackers.
void AddMineAndEscortClasses(std::map<std::string, MagicClass>& all) {
    const auto base = BaseFields();
    using LM = LookoutMineMagic;
    // Keys common to both mines, taken through LookoutMineMagic. The base keys are already
    // included, so they must not be joined a second time below.
    const auto mine = std::tuple_cat(base, std::make_tuple(
        JsonField("bulletId", &LM::bulletId), JsonField("canReuse", &LM::canReuse), JsonField("knockBack", &LM::knockBack),
        JsonField("duration", &LM::duration), JsonField("reuseTime", &LM::reuseTime)));
    using MM = MineMagic;
    all["MineMagic"] = Declare<MM>(std::tuple_cat(mine, std::make_tuple(
        JsonField("attType", &MM::attType), JsonField("att", &MM::att), JsonField("pen", &MM::pen),
        JsonField("noRecover", &MM::noRecover))), {});
    using SM = StunMineMagic;
    all["StunMineMagic"] = Declare<SM>(std::tuple_cat(mine, std::make_tuple(
        JsonField("shieldDmg", &SM::shieldDmg), JsonField("stun", &SM::stun), JsonField("defDown", &SM::defDown),
        JsonField("defDownTime", &SM::defDownTime))), {});
    // Base keys plus the team of an area magic. The two pick-ups below add their own keys and the
    // selector, whose circle MakePart stores in the AreaMagic they derive from.
    const auto area = std::tuple_cat(base, std::make_tuple(JsonField("defaultTeam", &AreaMagic::defaultTeam)));
    using TA = TakeAngryMagic;
    all["TakeAngryMagic"] = Declare<TA>(std::tuple_cat(area, std::make_tuple(
        JsonField("ignoreLargeTarget", &TA::ignoreLargeTarget), JsonField("buffMoveValue", &TA::buffMoveValue),
        JsonField("buffDelayRatioValue", &TA::buffDelayRatioValue), JsonField("duration", &TA::duration))), {Part::Selector});
    using TR = TakeRecoveryMagic;
    all["TakeRecoveryMagic"] = Declare<TR>(std::tuple_cat(area, std::make_tuple(
        JsonField("recoveryValue", &TR::recoveryValue), JsonField("duration", &TR::duration))), {Part::Selector});
    using AR = ArtifactMagic;
    all["ArtifactMagic"] = Declare<AR>(std::tuple_cat(base, std::make_tuple(
        JsonField("bulletId", &AR::bulletId), JsonField("att", &AR::att), JsonField("pen", &AR::pen),
        JsonField("fireSpeed", &AR::fireSpeed), JsonField("duration", &AR::duration))), {});
    using AT = AttackMagic;
    all["AttackMagic"] = Declare<AT>(std::tuple_cat(base, std::make_tuple(
        JsonField("attType", &AT::attType), JsonField("bulletId", &AT::bulletId))), {});
    using DM = DroneMagic;
    all["DroneMagic"] = Declare<DM>(std::tuple_cat(base, std::make_tuple(
        JsonField("useDieAnimation", &DM::useDieAnimation), JsonField("attType", &DM::attType),
        JsonField("bulletId", &DM::bulletId), JsonField("att", &DM::att), JsonField("pen", &DM::pen),
        JsonField("delay", &DM::delay), JsonField("range", &DM::range), JsonField("duration", &DM::duration),
        JsonField("rotationDistance", &DM::rotationDistance), JsonField("rotationSpeed", &DM::rotationSpeed),
        JsonField("lerpSpeed", &DM::lerpSpeed))), {});
}

// Parts read by hand beside a class's declared keys: the check leaves their keys to the class's own
// check of them.
MagicClass WithParts(MagicClass made, std::vector<std::string> keys, std::function<void(GameMagic&, const Json&)> makeParts,
                     std::function<void(const Json&, Problems&)> checkParts) {
    // Both functions are copied into the new reader, which runs the declared keys first. The
    // hand-written step can therefore rely on the members and on the body being there.
    made.read = [read = made.read, makeParts](GameMagic& magic, const Json& params) {
        read(magic, params);
        makeParts(magic, params);
    };
    // The listed keys are removed from a copy, so the general check does not call them unknown,
    // and the class's own check then sees everything. A key listed here but ignored by checkParts
    // would pass with whatever value it has.
    made.check = [check = made.check, keys, checkParts](const Json& params, Problems& problems) {
        Json rest = params;
        for (const std::string& key : keys) rest.erase(key);
        check(rest, problems);
        checkParts(params, problems);
    };
    return made;
}

// The summoners, the monster cave, the walkers, the trojan horse and the weapon magic.
void AddSummonClasses(std::map<std::string, MagicClass>& all) {
    const auto base = BaseFields();
    using SM = SummonMagic;
    all["SummonMagic"] = DeclareSummon<SM>(std::tuple_cat(base, std::make_tuple(
        JsonField("animationState", &SM::animationState), JsonField("summonCount", &SM::summonCount),
        JsonField("summonDuration", &SM::summonDuration), JsonField("summonDatas", &SM::summonDatas),
        JsonField("summonCount2", &SM::summonCount2), JsonField("summonDuration2", &SM::summonDuration2),
        JsonField("summonDatas2", &SM::summonDatas2), JsonField("autoSummonTime", &SM::autoSummonTime),
        JsonField("autoSummonRepeat", &SM::autoSummonRepeat), JsonField("noAutoSummonGauge", &SM::noAutoSummonGauge),
        JsonField("createImmediately", &SM::createImmediately), JsonField("dieAfterSummon", &SM::dieAfterSummon),
        JsonField("deactivateAfterSummon", &SM::deactivateAfterSummon), JsonField("hp", &SM::hp),
        JsonField("def", &SM::def))));
    using MM = SummonMonsterMagic;
    all["SummonMonsterMagic"] = DeclareSummon<MM>(std::tuple_cat(base, std::make_tuple(
        JsonField("animationState", &MM::animationState), JsonField("createOnSide", &MM::createOnSide),
        JsonField("monsterId", &MM::monsterId), JsonField("bulletId", &MM::bulletId), JsonField("magicId", &MM::magicId),
        JsonField("bulletCount", &MM::bulletCount), JsonField("bulletRange", &MM::bulletRange),
        JsonField("rangeMin", &MM::rangeMin), JsonField("autoSummonTime", &MM::autoSummonTime),
        JsonField("summonDatas", &MM::summonDatas), JsonField("isShieldOn", &MM::isShieldOn),
        JsonField("bulletDelay", &MM::bulletDelay), JsonField("createImmediately", &MM::createImmediately),
        JsonField("dieAfterSummon", &MM::dieAfterSummon), JsonField("deactivateAfterSummon", &MM::deactivateAfterSummon),
        JsonField("hp", &MM::hp), JsonField("def", &MM::def))));
    // Besides the base keys this class declares one key. What else it accepts comes from the part
    // keys of SummonContent.
    all["MonsterCaveMagic"] = DeclareSummon<MonsterCaveMagic>(
        std::tuple_cat(base, std::make_tuple(JsonField("createImmediately", &MonsterCaveMagic::createImmediately))));
    using MV = MoveMagic;
    // Kept apart from the base keys so that MoveMagic and MoveSummonMagic can each join them once.
    // Joining base twice would check, and report, each base key twice.
    const auto walker = std::make_tuple(JsonField("team", &MV::team), JsonField("hp", &MV::hp), JsonField("def", &MV::def),
                                        JsonField("move", &MV::move), JsonField("moveChangeTime", &MV::moveChangeTime));
    all["MoveMagic"] = DeclareSummon<MV>(std::tuple_cat(base, walker));
    using MS = MoveSummonMagic;
    all["MoveSummonMagic"] = DeclareSummon<MS>(std::tuple_cat(base, walker, std::make_tuple(
        JsonField("autoSummonTime", &MS::autoSummonTime), JsonField("showAutoSummonTimeGauge", &MS::showAutoSummonTimeGauge),
        JsonField("autoSummonRepeat", &MS::autoSummonRepeat), JsonField("summonDatas", &MS::summonDatas),
        JsonField("createImmediately", &MS::createImmediately))));
    using TH = TrojanHorseMagic;
    all["TrojanHorseMagic"] = DeclareSummon<TH>(std::tuple_cat(base, std::make_tuple(
        JsonField("bulletId", &TH::bulletId), JsonField("range", &TH::range), JsonField("rangeMin", &TH::rangeMin))));
    // Has no keys of its own beyond the base: the rest of its parameters are read and checked by
    // SummonContent.
    all["WeaponMagic"] = DeclareSummon<WeaponMagic>(base);
}

// Problems of the flags that make display children.
void CheckFlags(const Json& params, std::initializer_list<const char*> keys, Problems& problems) {
    // An absent flag is fine and counts as false in the readers. A value such as 1 is not taken
    // for true: "pivot": 1 gives ".pivot: expected a bool".
    for (const char* key : keys) {
        if (const auto found = params.find(key); found != params.end() && !found->is_boolean()) {
            problems.push_back(std::string(".") + key + ": expected a bool");
        }
    }
}

// The stage's moving and changing objects, and the boss's chained sword.
void AddMoverClasses(std::map<std::string, MagicClass>& all) {
    const auto base = BaseFields();
    using FH = FlyingHitMagic;
    // FlyingHitMagic is an AreaMagic, as the defaultTeam key requires, so MakePart can store its
    // selector. The toggle and the pivot are child objects rather than plain values and so go
    // through WithParts.
    all["FlyingHitMagic"] = WithParts(
        Declare<FH>(std::tuple_cat(base, std::make_tuple(
            JsonField("defaultTeam", &AreaMagic::defaultTeam), JsonField("hitAttType", &FH::hitAttType),
            JsonField("hitDmg", &FH::hitDmg), JsonField("boomBulletId", &FH::boomBulletId),
            JsonField("boomAttType", &FH::boomAttType), JsonField("boomDmg", &FH::boomDmg), JsonField("stun", &FH::stun),
            JsonField("knockBack", &FH::knockBack), JsonField("duration", &FH::duration), JsonField("speed", &FH::speed),
            JsonField("hitPeriod", &FH::hitPeriod))), {Part::Selector}),
        {"toggleActivated", "pivot"},
        [](GameMagic& magic, const Json& params) {
            auto& flying = static_cast<FH&>(magic);
            // Without the flag no child is made and the pointer keeps its initial value.
            if (params.value("toggleActivated", false)) flying.toggleActivated = TriggerContent::MakeToggle(magic, "ToggleActivated");
            // Stores the address of the child's transform. The child hangs below the magic, so the
            // pivot moves with it.
            if (params.value("pivot", false)) flying.pivot = &platform::GameObject::Create("Pivot", &magic.GetTransform())->GetTransform();
        },
        [](const Json& params, Problems& problems) { CheckFlags(params, {"toggleActivated", "pivot"}, problems); });
    using RW = RailwayMagic;
    all["RailwayMagic"] = WithParts(
        Declare<RW>(std::tuple_cat(base, std::make_tuple(
            JsonField("headOffset", &RW::headOffset), JsonField("tailOffset", &RW::tailOffset),
            JsonField("bodyOffset", &RW::bodyOffset), JsonField("moveSpeed", &RW::moveSpeed),
            JsonField("positionOffset", &RW::positionOffset), JsonField("duration", &RW::duration),
            JsonField("largeMonsterHpDmg", &RW::largeMonsterHpDmg))), {}),
        {"toggleCrossing", "carriageRadius"},
        [](GameMagic& magic, const Json& params) {
            // The track frames, and the head, tail and body template rolling in the start frame.
            auto& railway = static_cast<RW&>(magic);
            if (params.value("toggleCrossing", false)) railway.toggleCrossing = TriggerContent::MakeToggle(magic, "ToggleCrossing");
            // Start and Destination are made for each railway, with no flag to turn them off.
            platform::Transform* start = &platform::GameObject::Create("Start", &magic.GetTransform())->GetTransform();
            railway.start = start;
            railway.destination = &platform::GameObject::Create("Destination", &magic.GetTransform())->GetTransform();
            // The three carriages share one radius, which is 0.5 when the key is absent.
            const float radius = params.value("carriageRadius", 0.5f);
            // The carriages are children of Start, not of the magic itself, so their positions are
            // relative to the start frame. Start must therefore exist before they are made. The
            // head is the one built with true.
            railway.head = GameCarriage::Make(start, "Head", true, radius);
            railway.tail = GameCarriage::Make(start, "Tail", false, radius);
            railway.bodyTemplate = GameCarriage::Make(start, "Body", false, radius);
        },
        [](const Json& params, Problems& problems) {
            CheckFlags(params, {"toggleCrossing"}, problems);
            // Required keys, unlike most: a missing one is reported, and so is a number of 0 or
            // less, while 0.1 passes. A value that is not a number is left to the check of the
            // declared keys. The tail offset is not held to this rule.
            for (const char* key : {"headOffset", "bodyOffset"}) {
                const auto found = params.find(key);
                if (found == params.end() || (found->is_number() && found->get<double>() <= 0.0)) {
                    problems.push_back(std::string(".") + key + ": a railway needs an offset above 0");
                }
            }
            // Whole numbers and fractions both pass, and a missing radius falls back to the
            // reader's default.
            if (const auto found = params.find("carriageRadius"); found != params.end() && !found->is_number()) {
                problems.push_back(".carriageRadius: expected a number");
            }
        });
    using TW = TransformWallMagic;
    all["TransformWallMagic"] = WithParts(
        Declare<TW>(std::tuple_cat(base, std::make_tuple(
            JsonField("animationParam", &TW::animationParam), JsonField("shownState", &TW::shownState),
            JsonField("hiddenState", &TW::hiddenState))), {}),
        {"animator"},
        [](GameMagic& magic, const Json& params) {
            // A wall without this key gets no Animator component at all, and its pointer keeps its
            // initial value.
            const auto found = params.find("animator");
            if (found == params.end()) return;
            auto* animator = magic.GetGameObject().AddComponent<platform::Animator>();
            animator->SetController(platform::AnimatorControllerLibrary::Load(found->get<std::string>()));
            // Turned off once the controller is set, so the wall does not animate until something
            // enables the animator.
            animator->SetEnabled(false);
            static_cast<TW&>(magic).animator = animator;
        },
        [](const Json& params, Problems& problems) {
            // Tests that the path is a text. Whether a controller can be loaded from it shows only
            // when the reader runs.
            if (const auto found = params.find("animator"); found != params.end() && !found->is_string()) {
                problems.push_back(".animator: expected a controller path");
            }
        });
    using SS = SurtrSwordMagic;
    all["SurtrSwordMagic"] = WithParts(
        Declare<SS>(std::tuple_cat(base, std::make_tuple(
            JsonField("defaultTeam", &AreaMagic::defaultTeam), JsonField("chainMagicId", &SS::chainMagicId),
            JsonField("chainDistance", &SS::chainDistance), JsonField("attType", &SS::attType),
            JsonField("dmgTick", &SS::dmgTick), JsonField("dmg", &SS::dmg), JsonField("hp", &SS::hp),
            JsonField("def", &SS::def), JsonField("chainCount", &SS::chainCount))), {Part::Selector}),
        {"chainTemplate"},
        [](GameMagic& magic, const Json& params) {
            // Without the flag the sword gets no line child and its chainTemplate is left alone.
            if (!params.value("chainTemplate", false)) return;
            auto* line = platform::GameObject::Create("ChainTemplate", &magic.GetTransform())->AddComponent<GameChainLine>();
            static_cast<SS&>(magic).chainTemplate = line;
        },
        [](const Json& params, Problems& problems) { CheckFlags(params, {"chainTemplate"}, problems); });
}

// Gives access to the one table that registration, listing and checking share, so a class added to
// it is known to all three.
const std::map<std::string, MagicClass>& Classes() {
    // Built on the first call and constant from then on. RegisterComponents keeps references to
    // the entries, which stay valid because the map is static and is not changed again.
    static const std::map<std::string, MagicClass> classes = [] {
        std::map<std::string, MagicClass> all;
        const auto base = BaseFields();
        // For classes whose templates may set the default team. AreaBuffMagic and AreaDebuffMagic
        // are declared on the plain base keys, so "defaultTeam" is reported as unknown for them.
        const auto area = std::tuple_cat(base, std::make_tuple(JsonField("defaultTeam", &AreaMagic::defaultTeam)));
        const std::vector<Part> selector{Part::Selector};
        all["AreaBuffMagic"] = Declare<AreaBuffMagic>(
            std::tuple_cat(base, std::make_tuple(
                JsonField("ignoreLargeTarget", &AreaBuffMagic::ignoreLargeTarget),
                JsonField("buffAttValue", &AreaBuffMagic::buffAttValue), JsonField("buffDefValue", &AreaBuffMagic::buffDefValue),
                JsonField("buffDelayRatio", &AreaBuffMagic::buffDelayRatio),
                JsonField("buffDelayValue", &AreaBuffMagic::buffDelayValue),
                JsonField("buffMoveRatio", &AreaBuffMagic::buffMoveRatio),
                JsonField("buffMoveValue", &AreaBuffMagic::buffMoveValue),
                JsonField("recoverValue", &AreaBuffMagic::recoverValue), JsonField("duration", &AreaBuffMagic::duration))),
            selector);
        all["AreaDebuffMagic"] = Declare<AreaDebuffMagic>(std::tuple_cat(base, DebuffFields<AreaDebuffMagic>()), selector);
        using DR = AreaDebuffAndRecoverMagic;
        // Three lists are joined: the area keys, the shared debuff keys and the recovery keys of
        // this class.
        all["AreaDebuffAndRecoverMagic"] = Declare<DR>(
            std::tuple_cat(area, DebuffFields<DR>(), std::make_tuple(
                JsonField("hpRecoverParam", &DR::hpRecoverParam), JsonField("lifetimeParam", &DR::lifetimeParam),
                JsonField("ignoreRecoverLargeTarget", &DR::ignoreRecoverLargeTarget), JsonField("hpRecover", &DR::hpRecover))),
            selector);
        all["AreaNoAttackMagic"] = Declare<AreaNoAttackMagic>(
            std::tuple_cat(area, std::make_tuple(JsonField("ignoreLargeTarget", &AreaNoAttackMagic::ignoreLargeTarget))), selector);
        all["AreaRecoverMagic"] = Declare<AreaRecoverMagic>(
            std::tuple_cat(area, std::make_tuple(JsonField("ignoreLargeTarget", &AreaRecoverMagic::ignoreLargeTarget),
                                                 JsonField("hpRecover", &AreaRecoverMagic::hpRecover))),
            selector);
        all["AreaSealMagic"] = Declare<AreaSealMagic>(
            std::tuple_cat(area, std::make_tuple(JsonField("hp", &AreaSealMagic::hp), JsonField("def", &AreaSealMagic::def))),
            selector);
        all["AreaDamageMagic"] = Declare<AreaDamageMagic>(
            std::tuple_cat(area, std::make_tuple(
                JsonField("attType", &AreaDamageMagic::attType), JsonField("dmgTick", &AreaDamageMagic::dmgTick),
                JsonField("duration", &AreaDamageMagic::duration), JsonField("dmgParam", &AreaDamageMagic::dmgParam),
                JsonField("dmg", &AreaDamageMagic::dmg))),
            selector);
        // Takes no selector, so "selectorRadius" is an unknown key for this class, unlike for the
        // area magics above.
        all["DebuffMoveMagic"] = Declare<DebuffMoveMagic>(
            std::tuple_cat(base, std::make_tuple(JsonField("value", &DebuffMoveMagic::value),
                                                 JsonField("effectDuration", &DebuffMoveMagic::effectDuration))),
            {});
        // The two toggles of a turret. AltarMagic and StatueMagic repeat them in their own lists
        // because a part list is not inherited.
        const std::vector<Part> turretParts{Part::TogglePowered, Part::ToggleUsed};
        all["TurretMagic"] = Declare<TurretMagic>(std::tuple_cat(base, TurretFields<TurretMagic>()), turretParts);
        // The altar takes the most parts here: besides the turret's toggles it may have a
        // selector, a count label and an effect.
        all["AltarMagic"] = Declare<AltarMagic>(
            std::tuple_cat(base, TurretFields<AltarMagic>(),
                           std::make_tuple(JsonField("checkPeriod", &AltarMagic::checkPeriod),
                                           JsonField("activationCount", &AltarMagic::activationCount))),
            {Part::TogglePowered, Part::ToggleUsed, Part::Selector, Part::TextCount, Part::Fx});
        // Like the altar, but without a selector or an effect, so those two keys are reported as
        // unknown for a statue.
        all["StatueMagic"] = Declare<StatueMagic>(
            std::tuple_cat(base, TurretFields<StatueMagic>(),
                           std::make_tuple(JsonField("activationBuildingCount", &StatueMagic::activationBuildingCount))),
            {Part::TogglePowered, Part::ToggleUsed, Part::TextCount});
        using AM = ActivationMagic;
        all["ActivationMagic"] = Declare<AM>(
            std::tuple_cat(base, std::make_tuple(JsonField("team", &AM::team), JsonField("hp", &AM::hp),
                                                 JsonField("def", &AM::def), JsonField("offOnDie", &AM::offOnDie))),
            {Part::Toggle});
        all["BridgeMagic"] = Declare<BridgeMagic>(base, {});
        using CM = ChangeMagic;
        all["ChangeMagic"] = Declare<CM>(
            std::tuple_cat(base, std::make_tuple(JsonField("useDieAnimation", &CM::useDieAnimation),
                                                 JsonField("changeMagicId", &CM::changeMagicId), JsonField("team", &CM::team))),
            {});
        using EM = EmptyMagic;
        // "hp" and "baseHp" are separate keys that fill separate members: the second goes to
        // authoredHp, and "baseDef" goes to authoredDef in the same way.
        all["EmptyMagic"] = Declare<EM>(
            std::tuple_cat(base, std::make_tuple(
                JsonField("hp", &EM::hp), JsonField("def", &EM::def), JsonField("useCreationAnimation", &EM::useCreationAnimation),
                JsonField("useDieAnimation", &EM::useDieAnimation), JsonField("baseHp", &EM::authoredHp),
                JsonField("baseDef", &EM::authoredDef))),
            {});
        using FM = FissionMagic;
        all["FissionMagic"] = Declare<FM>(
            std::tuple_cat(base, std::make_tuple(
                JsonField("team", &FM::team), JsonField("hp", &FM::hp), JsonField("def", &FM::def),
                JsonField("fissionOnDie", &FM::fissionOnDie), JsonField("fissionMagicId", &FM::fissionMagicId),
                JsonField("fissionCount", &FM::fissionCount), JsonField("sfxFission", &FM::sfxFission))),
            {});
        // Field magics.
        using SF = StatusFieldMagic;
        const auto effect = StatusFieldKeys<SF>();
        // Appends the duration key. It is a generic lambda because each joined list of keys has
        // its own tuple type. The S01 and S02 fields do not use it, so a duration given to one of
        // them is reported as unknown.
        const auto timed = [](auto keys) { return std::tuple_cat(keys, std::make_tuple(JsonField("duration", &SF::duration))); };
        // The members all live in StatusFieldMagic, but a class accepts just those listed for it.
        // "att" on a blizzard is reported, although the member exists.
        all["GameFieldMagic_Blizzard"] = DeclareField<GameFieldMagic_Blizzard>(
            timed(std::tuple_cat(effect, std::make_tuple(JsonField("delay", &SF::delay)))));
        all["GameFieldMagic_MoonLight"] = DeclareField<GameFieldMagic_MoonLight>(timed(std::tuple_cat(
            effect, std::make_tuple(JsonField("att", &SF::att), JsonField("move", &SF::move), JsonField("delay", &SF::delay)))));
        all["GameFieldMagic_SandStorm"] = DeclareField<GameFieldMagic_SandStorm>(
            timed(std::tuple_cat(effect, std::make_tuple(JsonField("att", &SF::att), JsonField("rangeRatio", &SF::rangeRatio)))));
        all["GameFieldMagic_S01_Foggy"] = DeclareField<GameFieldMagic_S01_Foggy>(
            std::tuple_cat(effect, std::make_tuple(JsonField("attRatio", &SF::attRatio), JsonField("rangeRatio", &SF::rangeRatio))));
        all["GameFieldMagic_S01_Rainy"] = DeclareField<GameFieldMagic_S01_Rainy>(
            std::tuple_cat(effect, std::make_tuple(JsonField("att", &SF::att), JsonField("pen", &SF::pen))));
        all["GameFieldMagic_S01_Snowy"] = DeclareField<GameFieldMagic_S01_Snowy>(
            std::tuple_cat(effect, std::make_tuple(JsonField("delay", &SF::delay))));
        all["GameFieldMagic_S01_Sunny"] = DeclareField<GameFieldMagic_S01_Sunny>(
            std::tuple_cat(effect, std::make_tuple(JsonField("range", &SF::range))));
        all["GameFieldMagic_S02_Forte"] = DeclareField<GameFieldMagic_S02_Forte>(
            std::tuple_cat(effect, std::make_tuple(JsonField("att", &SF::att), JsonField("pen", &SF::pen))));
        all["GameFieldMagic_S02_Organ"] = DeclareField<GameFieldMagic_S02_Organ>(std::tuple_cat(
            effect, std::make_tuple(JsonField("att", &SF::att), JsonField("pen", &SF::pen), JsonField("move", &SF::move),
                                    JsonField("delay", &SF::delay), JsonField("def", &SF::def))));
        all["GameFieldMagic_S02_Pesante"] = DeclareField<GameFieldMagic_S02_Pesante>(
            std::tuple_cat(effect, std::make_tuple(JsonField("def", &SF::def))));
        all["GameFieldMagic_S02_Presto"] = DeclareField<GameFieldMagic_S02_Presto>(
            std::tuple_cat(effect, std::make_tuple(JsonField("move", &SF::move))));
        all["GameFieldMagic_S02_Vavace"] = DeclareField<GameFieldMagic_S02_Vavace>(
            std::tuple_cat(effect, std::make_tuple(JsonField("delay", &SF::delay))));
        using FR = GameFieldMagic_FallingRock;
        // The offset and the bullet come from FallingFieldMagic, which both falling fields derive
        // from. The remaining keys are taken through the class itself.
        all["GameFieldMagic_FallingRock"] = DeclareField<FR>(std::make_tuple(
            JsonField("fallingOffset", &FallingFieldMagic::fallingOffset), JsonField("bulletId", &FallingFieldMagic::bulletId),
            JsonField("period", &FR::period), JsonField("att", &FR::att), JsonField("pen", &FR::pen),
            JsonField("stun", &FR::stun), JsonField("duration", &FR::duration)));
        using HQ = GameFieldMagic_HellQuake;
        // The bullet id may not be left empty for this class, a rule that DeclareField adds to its
        // check.
        all["GameFieldMagic_HellQuake"] = DeclareField<HQ>(std::make_tuple(
            JsonField("fallingOffset", &FallingFieldMagic::fallingOffset), JsonField("bulletId", &FallingFieldMagic::bulletId),
            JsonField("period", &HQ::period), JsonField("count", &HQ::count), JsonField("attRock", &HQ::attRock),
            JsonField("penRock", &HQ::penRock), JsonField("quakeBulletId", &HQ::quakeBulletId),
            JsonField("quakePeriod", &HQ::quakePeriod), JsonField("attQuake", &HQ::attQuake),
            JsonField("penQuake", &HQ::penQuake), JsonField("stun", &HQ::stun)));
        using MF = GameFieldMagic_MysticField;
        // The spread "curve" is missing from this list because ReadFieldLook reads it by hand and
        // CheckFieldLook checks it.
        all["GameFieldMagic_MysticField"] = DeclareField<MF>(std::make_tuple(JsonField("mg", &MF::mg), JsonField("sfx", &MF::sfx)));
        // The helpers fill the same map, so a name used in two of them would keep the declaration
        // added last.
        AddTriggerClasses(all);
        AddSummonClasses(all);
        AddMineAndEscortClasses(all);
        AddMoverClasses(all);
        return all;
    }();
    return classes;
}

} // namespace

void MagicContent::RegisterComponents() {
    // The animation events are registered along with the classes that respond to them, before any
    // magic is made through the factories below.
    TriggerContent::RegisterAnimationEvents();
    SummonContent::RegisterAnimationEvents();
    TransformWallMagic::RegisterAnimationEvents();
    GameHitLaser::RegisterComponent();
    // The chain traps' template lines; the skills register the same class.
    GameChainLine::RegisterComponent();
    // Touching the table here also builds it, if nothing has asked for it before.
    for (const auto& entry : Classes()) {
        const MagicClass& magicClass = entry.second;
        // The lambda captures a reference into the static table, not a copy, and it outlives this
        // loop. That works only because Classes returns the same map for the whole run.
        GameScene::RegisterComponent(entry.first, [&magicClass](platform::GameObject& object, const Json& params) {
            // The component is attached before its parameters are read. If the reader throws, the
            // object is left with a magic that is only partly filled.
            GameMagic* magic = magicClass.add(object);
            magicClass.read(*magic, params);
        });
    }
}

// Registers the classes first, so that they are known before the templates that name them are
// loaded. The result and the error text come from RegisterContentFile.
bool MagicContent::RegisterBundledTemplates(std::string* error) {
    RegisterComponents();
    return RegisterContentFile("battle/magic_templates.json", &GameTemplates::RegisterFromText, error);
}

// The names come in ascending order because the table is a sorted map, so the list does not depend
// on the order of declaration.
std::vector<std::string> MagicContent::ClassNames() {
    std::vector<std::string> names;
    for (const auto& [name, magicClass] : Classes()) names.push_back(name);
    return names;
}

// Checks one component's parameters and returns an empty list when there is nothing to report.
// Without a known class there are no keys to compare with, so those two cases return at once with
// a single problem.
std::vector<std::string> MagicContent::CheckComponent(const Json& params) {
    Problems problems;
    // On parameters that are not an object find gives the end iterator, so these too are answered
    // with the missing class message.
    const auto className = params.find("class");
    if (className == params.end() || !className->is_string()) return {"class: expected a magic class name"};
    const auto found = Classes().find(className->get<std::string>());
    if (found == Classes().end()) return {"class: unknown magic class " + className->get<std::string>()};
    found->second.check(params, problems);
    return problems;
}

std::vector<std::string> MagicContent::CheckTemplates(std::string_view text) {
    Problems problems;
    // Parsing with exceptions turned off gives a discarded value for broken text. That is not an
    // object, so broken text and a file without a template list get the same answer below.
    const Json root = Json::parse(text, nullptr, false);
    const auto list = root.is_object() ? root.find("templates") : root.end();
    if (list == root.end() || !list->is_array()) return {"not a template list"};
    for (const Json& entry : *list) {
        // Entries that are not objects, and templates of another kind below, are skipped without a
        // message.
        if (!entry.is_object()) continue;
        const std::string id = entry.value("id", std::string());
        if (entry.value("kind", std::string()) != "magic") continue;
        // Searching backwards from position 0 can only match at the very start, so this is a
        // prefix test: "mg_fire" passes and "fire_mg_" does not. A missing id counts as empty and
        // is reported.
        if (id.rfind("mg_", 0) != 0) problems.push_back(id + ": a magic id begins \"mg_\"");
        // Missing or misshapen levels fall back to empty ones, so such a template reaches the
        // count at the end with no magic and is reported there.
        const Json object = entry.value("object", Json::object());
        const Json components = object.is_object() ? object.value("components", Json::array()) : Json::array();
        int magics = 0;
        for (const Json& component : components) {
            if (!component.is_object()) continue;
            // Other components may stand beside the magic, so a class that is not in the table is
            // not wrong in itself.
            if (!Classes().contains(component.value("class", std::string()))) {
                // A name ending in "Magic" is taken for a misspelt magic: "SumonMagic" is reported
                // and "SpriteRenderer" is passed over. A misspelt field class such as
                // "GameFieldMagic_Bliz" does not end that way and shows up only through the count
                // below.
                if (component.value("class", std::string()).ends_with("Magic")) {
                    problems.push_back(id + ": class: unknown magic class " + component.value("class", std::string()));
                }
                continue;
            }
            // Counts known classes only, so a template whose single magic is misspelt can get two
            // problems: the unknown class and the missing magic.
            ++magics;
            // The problems of a component begin with a dot, so the joined text reads
            // "mg_fire.radius: ...". The class is known at this point, so the messages without a
            // dot do not occur here.
            for (const std::string& problem : CheckComponent(component)) problems.push_back(id + problem);
            // The tag inside the component must repeat the template's id. A missing tag counts as
            // empty and is reported as well.
            if (component.value("idTag", std::string()) != id) problems.push_back(id + ".idTag: expected the template's id");
        }
        // Neither none nor several will do: a template stands for exactly one magic.
        if (magics != 1) problems.push_back(id + ": expected one magic component");
    }
    return problems;
}
