/*
 * Turns the authored keys of a trap template into live parts: child objects, components and the
 * flag on the trap's TriggerUse. PartKeys, CheckParts and MakeParts deal with the same keys, so a
 * new key has to be added to all three. CheckParts reads the JSON alone and collects messages,
 * while MakeParts converts the values without testing their types, so they need to have passed
 * that check. Trap classes are told apart by dynamic_cast, and a display key the class has no
 * member for, such as togglePowerOn on a summon trap, is passed over.
 */
#include "battle/magics/TriggerContent.h"

#include <string_view>

#include "battle/magics/TriggerBarrageMagics.h"
#include "battle/magics/TriggerBulletMagics.h"
#include "battle/magics/TriggerChainMagics.h"
#include "battle/magics/TriggerLastingMagics.h"
#include "battle/magics/TriggerQuakeSummonMagics.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/AnimatorController.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/physics/CircleCollider2D.h"
#include "platform/render/ParticleSystem.h"

namespace {

using Json = nlohmann::ordered_json;

// The protocol helper of a trap class, none for another magic.
TriggerUse* UseOf(GameMagic& magic) {
    if (auto* trap = dynamic_cast<TriggerBoomMagic*>(&magic)) return &trap->use;
    if (auto* trap = dynamic_cast<TriggerBulletMagic*>(&magic)) return &trap->use;
    // Also matches the area effects derived from TriggerLastingMagic, so they need no line of
    // their own. A trap class that matches no line here gets nullptr, and MakeParts then makes
    // none of its parts.
    if (auto* trap = dynamic_cast<TriggerLastingMagic*>(&magic)) return &trap->use;
    if (auto* trap = dynamic_cast<TriggerBulletRangeMagic*>(&magic)) return &trap->use;
    if (auto* trap = dynamic_cast<TriggerFiringMagic*>(&magic)) return &trap->use;
    if (auto* trap = dynamic_cast<TriggerChainMagic*>(&magic)) return &trap->use;
    if (auto* trap = dynamic_cast<TriggerLaserMagic*>(&magic)) return &trap->use;
    if (auto* trap = dynamic_cast<TriggerQuakeMagic*>(&magic)) return &trap->use;
    if (auto* trap = dynamic_cast<TriggerSummonMagic*>(&magic)) return &trap->use;
    return nullptr;
}

platform::GameObject* Child(GameMagic& magic, const char* name) {
    return platform::GameObject::Create(name, &magic.GetGameObject().GetTransform());
}

using TriggerContent::MakeToggle;

platform::ParticleSystem* MakeParticle(GameMagic& magic, const char* name) {
    auto* particle = Child(magic, name)->AddComponent<platform::ParticleSystem>();
    // Silent until a trap calls Play, as TriggerUse::ShowFx does for fx and
    // TriggerLastingMagic::OnSignal for activationFx.
    particle->SetPlayOnAwake(false);
    return particle;
}

// The event a trap class's animator must fire, or none.
std::vector<std::string_view> AnimatorEvents(std::string_view className) {
    if (className == "TriggerBulletRangeMagic") return {"OnBulletFire"};
    if (className == "TriggerFiringMagic") return {"FireBulletAll", "FireBullet"};
    return {};
}

// Walks layers, states and clip events until one name matches. An empty event list gives false,
// which is why CheckParts asks for a match only when the class has events.
bool FiresAny(const platform::AnimatorController& controller, const std::vector<std::string_view>& events) {
    for (const platform::AnimatorLayer& layer : controller.layers) {
        for (const platform::AnimatorState& state : layer.states) {
            if (!state.clip) continue;
            for (const platform::AnimationEvent& event : state.clip->events) {
                for (std::string_view name : events) {
                    if (event.functionName == name) return true;
                }
            }
        }
    }
    return false;
}

} // namespace

namespace TriggerContent {

const std::vector<std::string>& PartKeys() {
    static const std::vector<std::string> keys{"canUseOnlyOnce", "toggle", "fx", "togglePowerOn", "togglePower",
                                               "toggleSummon", "activationFx", "selectorRadius", "firePositions", "animator"};
    return keys;
}

// Run this once per magic: nothing looks for parts made before, so a second run would add another
// set of children and append the fire positions again.
void MakeParts(GameMagic& magic, const Json& params) {
    TriggerUse* use = UseOf(magic);
    if (use == nullptr) return;
    // A missing key counts as false. A value of another type makes the conversion throw.
    const auto flag = [&params](const char* key) { return params.contains(key) && params.at(key).get<bool>(); };
    use->canUseOnlyOnce = flag("canUseOnlyOnce");
    if (flag("toggle")) use->toggle = MakeToggle(magic, "Toggle");
    if (flag("fx")) use->fx = MakeParticle(magic, "Fx");
    if (flag("togglePowerOn")) {
        if (auto* barrage = dynamic_cast<TriggerBulletRangeMagic*>(&magic)) barrage->togglePowerOn = MakeToggle(magic, "TogglePowerOn");
        if (auto* chain = dynamic_cast<TriggerChainMagic*>(&magic)) chain->togglePowerOn = MakeToggle(magic, "TogglePowerOn");
    }
    if (flag("togglePower")) {
        if (auto* quake = dynamic_cast<TriggerQuakeMagic*>(&magic)) quake->togglePower = MakeToggle(magic, "TogglePower");
    }
    if (flag("toggleSummon")) {
        if (auto* summon = dynamic_cast<TriggerSummonMagic*>(&magic)) summon->toggleSummon = MakeToggle(magic, "ToggleSummon");
    }
    if (flag("activationFx")) {
        if (auto* lasting = dynamic_cast<TriggerLastingMagic*>(&magic)) lasting->activationFx = MakeParticle(magic, "ActivationFx");
    }
    // A radius of zero or less makes no collider. A lasting trap without a selector searches a
    // circle of its own radius instead, see TriggerLastingMagic::FindTargets.
    if (const auto found = params.find("selectorRadius"); found != params.end() && found->get<float>() > 0.0f) {
        auto* lasting = dynamic_cast<TriggerLastingMagic*>(&magic);
        auto* chain = dynamic_cast<TriggerChainMagic*>(&magic);
        if (lasting != nullptr || chain != nullptr) {
            auto* shape = Child(magic, "Selector")->AddComponent<platform::CircleCollider2D>(found->get<float>());
            shape->SetTrigger(true);
            if (lasting != nullptr) lasting->selector = shape;
            if (chain != nullptr) chain->selector = shape;
        }
    }
    // Fire positions are appended in list order. [1, 0, 90] makes a child at local (1, 0) turned
    // 90 degrees about Z, and [1, 0] leaves the rotation as created.
    if (const auto found = params.find("firePositions"); found != params.end()) {
        for (const Json& place : *found) {
            platform::GameObject* fire = Child(magic, "FirePosition");
            fire->GetTransform().SetLocalPosition({place[0].get<float>(), place[1].get<float>(), 0.0f});
            if (place.size() > 2) fire->GetTransform().SetLocalRotationZ(place[2].get<float>());
            magic.firePositions.emplace_back(&fire->GetTransform());
        }
    }
    if (const auto found = params.find("animator"); found != params.end()) {
        // On the magic's own object: the clip events call the trap's methods there.
        auto* animator = magic.GetGameObject().AddComponent<platform::Animator>();
        animator->SetController(platform::AnimatorControllerLibrary::Load(found->get<std::string>()));
        animator->SetEnabled(false);
        if (auto* barrage = dynamic_cast<TriggerBulletRangeMagic*>(&magic)) barrage->animator = animator;
        if (auto* firing = dynamic_cast<TriggerFiringMagic*>(&magic)) firing->animator = animator;
    }
}

void CheckParts(const Json& params, std::vector<std::string>& problems) {
    if (const auto found = params.find("selectorRadius"); found != params.end() && !found->is_number()) {
        problems.push_back(".selectorRadius: expected a number");
    }
    for (const char* key : {"canUseOnlyOnce", "toggle", "fx", "togglePowerOn", "togglePower", "toggleSummon", "activationFx"}) {
        if (const auto found = params.find(key); found != params.end() && !found->is_boolean()) {
            problems.push_back(std::string(".") + key + ": expected a bool");
        }
    }
    if (const auto found = params.find("firePositions"); found != params.end()) {
        // Once false, sound stays false, and the loops walk an empty array instead of a value of
        // the wrong kind. For [[1, 0], [2]] the first place passes, the second has size 1 and
        // clears sound, and one message covers the whole list.
        bool sound = found->is_array();
        for (const Json& place : sound ? *found : Json::array()) {
            sound = sound && place.is_array() && (place.size() == 2 || place.size() == 3);
            for (const Json& value : sound ? place : Json::array()) sound = sound && value.is_number();
        }
        if (!sound) problems.push_back(".firePositions: expected a list of [x, y] or [x, y, degrees]");
    }
    if (const auto found = params.find("animator"); found != params.end()) {
        if (!found->is_string()) {
            problems.push_back(".animator: expected a controller path");
            return;
        }
        const std::shared_ptr<const platform::AnimatorController> controller =
            platform::AnimatorControllerLibrary::Load(found->get<std::string>());
        // Without a "class" value, or for a class that uses no clip events, the list is empty and
        // just the controller's existence is checked.
        const std::vector<std::string_view> events = AnimatorEvents(params.value("class", std::string()));
        if (!controller) {
            problems.push_back(".animator: no controller " + found->get<std::string>());
        } else if (!events.empty() && !FiresAny(*controller, events)) {
            problems.push_back(".animator: no clip fires " + std::string(events.front()));
        }
    }
}

// The same two classes appear in AnimatorEvents and receive the animator in MakeParts; another
// trap driven by clip events needs a place in all three.
void RegisterAnimationEvents() {
    TriggerBulletRangeMagic::RegisterAnimationEvents();
    TriggerFiringMagic::RegisterAnimationEvents();
}

} // namespace TriggerContent

// Builds an object with two empty children and lists one for each state of the display. No state
// is chosen here; the traps set one with SetToggle, for example in TriggerUse::Activate.
ToggleComponent* TriggerContent::MakeToggle(GameMagic& magic, const char* name) {
    platform::GameObject* made = Child(magic, name);
    auto* display = made->AddComponent<ToggleComponent>();
    display->objectsOn.emplace_back(platform::GameObject::Create("On", &made->GetTransform()));
    display->objectsOff.emplace_back(platform::GameObject::Create("Off", &made->GetTransform()));
    return display;
}
