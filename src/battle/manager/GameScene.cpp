/*
 * Turns authored JSON into live objects through platform::ObjectLayout, whose registry it fills
 * with makers, functions that add one component and read its parameters. EnsureBattleClasses puts
 * the battle's makers in place before the public methods use that registry. A scene text is parsed
 * and checked first, then kept by the callback registered with SceneManager, which builds the
 * objects when the scene loads. Object templates go through CheckObject and FillObject and share
 * the same makers.
 */
#include "battle/manager/GameScene.h"

#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

#include "battle/entities/GameBullet.h"
#include "battle/entities/GameBulletAuthoring.h"
#include "battle/entities/GameBuilding.h"
#include "battle/entities/GameEntityAuthoring.h"
#include "battle/entities/GameEntityPartMakers.h"
#include "battle/entities/GameUnit.h"
#include "battle/entities/GameFilterEffects.h"
#include "battle/entities/GameIconEffect.h"
#include "battle/entities/GameDrone.h"
#include "battle/entities/GameRealPlayer.h"
#include "battle/entities/GameTickEffects.h"
#include "battle/entities/GameWeaponSlot.h"
#include "battle/entities/StatusEffect.h"
#include "foundation/GlobalLogger.h"
#include "platform/records/JsonParse.h"
#include "foundation/LayoutClasses.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "battle/manager/ContentFile.h"
#include "battle/manager/GameDebris.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "battle/manager/GameUISystem.h"
#include "battle/manager/NullBattleSystems.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"

using Json = nlohmann::ordered_json;

// Sets the manager's scene references from its parameters (object paths from the scene's roots).
class GameSceneComponents {
public:
    // A path is overwritten only when its key is present and holds a string, so {"unitRoot": 5}
    // leaves unitRoot at the default it has in SceneReferences.
    static void MakeManager(platform::GameObject& object, const Json& params) {
        GameManager* manager = object.AddComponent<GameManager>();
        if (manager == nullptr) return;
        GameManager::SceneReferences& refs = manager->sceneReferences;
        // Each row ties a JSON key to the address of a field inside the new manager, so a further
        // reference needs its own row here to be read from the scene.
        const std::pair<const char*, std::string*> fields[] = {
            {"gameCamera", &refs.gameCamera},       {"gameLandscaper", &refs.gameLandscaper},
            {"gamePathFinding", &refs.gamePathFinding}, {"uiManager", &refs.uiManager},
            {"effector", &refs.effector},           {"unitRoot", &refs.unitRoot},
            {"buildingRoot", &refs.buildingRoot},   {"bulletRoot", &refs.bulletRoot},
            {"skillRoot", &refs.skillRoot},         {"effectRoot", &refs.effectRoot},
            {"magicRoot", &refs.magicRoot},         {"extraRoot", &refs.extraRoot},
        };
        for (const auto& [key, field] : fields) {
            const auto found = params.find(key);
            if (found != params.end() && found->is_string()) *field = found->get<std::string>();
        }
    }
};

namespace {

// For classes without authored values: the maker ignores the parameters. A maker already in the
// map under the same name is replaced.
template <class T> void AddClass(std::map<std::string, GameScene::ComponentMaker>& makers, const char* name) {
    makers[name] = [](platform::GameObject& o, const Json&) { o.AddComponent<T>(); };
}

// The status effect classes the effect templates name.
void AddEffectClasses(std::map<std::string, GameScene::ComponentMaker>& makers) {
    // The string is what templates are matched against, so renaming a C++ class must leave its
    // string alone unless the templates change too.
    AddClass<StatusEffect>(makers, "StatusEffect");
    AddClass<StunEffect>(makers, "StunEffect");
    AddClass<DmgEffect>(makers, "DmgEffect");
    AddClass<ImmortalEffect>(makers, "ImmortalEffect");
    AddClass<AlwaysAttackEffect>(makers, "AlwaysAttackEffect");
    AddClass<AggravationEffect>(makers, "AggravationEffect");
    AddClass<AttackAccelEffect>(makers, "AttackAccelEffect");
    AddClass<MoveAccelEffect>(makers, "MoveAccelEffect");
    AddClass<BonusDmgEffect>(makers, "BonusDmgEffect");
    AddClass<DelayLimitEffect>(makers, "DelayLimitEffect");
    AddClass<DmgBlockEffect>(makers, "DmgBlockEffect");
    AddClass<EvasionEffect>(makers, "EvasionEffect");
    AddClass<InexactEffect>(makers, "InexactEffect");
    AddClass<LifeTimeLimitEffect>(makers, "LifeTimeLimitEffect");
    AddClass<PhantomEffect>(makers, "PhantomEffect");
    AddClass<StabilityEffect>(makers, "StabilityEffect");
    AddClass<RangeTargetRegistEffect>(makers, "RangeTargetRegistEffect");
    AddClass<SingleTargetRegistEffect>(makers, "SingleTargetRegistEffect");
    AddClass<NoAttackEffect>(makers, "NoAttackEffect");
    AddClass<NoMoveEffect>(makers, "NoMoveEffect");
    AddClass<NoRecoverEffect>(makers, "NoRecoverEffect");
    AddClass<NoRepairEffect>(makers, "NoRepairEffect");
    AddClass<NoKnockBackEffect>(makers, "NoKnockBackEffect");
}

// The entity classes of the building and unit templates, with their authored values.
template <class T> void AddEntityClass(std::map<std::string, GameScene::ComponentMaker>& makers, const char* name) {
    // The lambda keeps the pointer, not a copy of the text, so name must outlive the registry; the
    // callers pass string literals.
    makers[name] = [name](platform::GameObject& o, const Json& params) {
        T* entity = o.AddComponent<T>();
        std::string error;
        // When reading fails, the error is logged with the class and object name, but the
        // component stays on the object with whatever values it holds by then.
        if (entity != nullptr && !GameEntityAuthoring::Read(params, *entity, &error)) {
            GlobalLogger::LogError(LogCategory::Game, std::string("[") + name + "] " + o.Name() + ": " + error);
        }
    };
}

void AddEntityClasses(std::map<std::string, GameScene::ComponentMaker>& makers) {
    AddEntityClass<GameBuilding>(makers, "GameBuilding");
    AddEntityClass<GameUnit>(makers, "GameUnit");
}

// The real player (made by the landing) and the core's weapon mount (its mount points by child name).
void AddPlayerClasses(std::map<std::string, GameScene::ComponentMaker>& makers) {
    // The key comes from the manager's own constant, so the name it uses and the name registered
    // here cannot drift apart.
    makers[GameManager::REAL_PLAYER_CLASS] = [](platform::GameObject& o, const Json&) { o.AddComponent<GameRealPlayer>(); };
    makers["GameDrone"] = [](platform::GameObject& o, const Json&) { o.AddComponent<GameDrone>(); };
    makers["GameWeaponSlot"] = [](platform::GameObject& o, const Json& params) {
        GameWeaponSlot* slot = o.AddComponent<GameWeaponSlot>();
        if (slot == nullptr) return;
        // The first pair names its type because the compiler deduces the element type of the list
        // from it; the bare braces after it depend on that.
        for (auto [key, field] : {std::pair{"slot2_1", &GameWeaponSlot::slot2_1}, {"slot2_2", &GameWeaponSlot::slot2_2},
                                  {"slot4_1", &GameWeaponSlot::slot4_1}, {"slot4_2", &GameWeaponSlot::slot4_2},
                                  {"slot4_3", &GameWeaponSlot::slot4_3}, {"slot4_4", &GameWeaponSlot::slot4_4}}) {
            const auto found = params.find(key);
            // The field is a pointer to member, so it has to be applied to this slot; an absent or
            // non-string key leaves the mount name as it was.
            if (found != params.end() && found->is_string()) (*slot).*field = found->get<std::string>();
        }
    };
}

// A line of two points; its look is optional: "width" (or "startWidth" and "endWidth"), "color" (or
// "startColor" and "endColor", each [r, g, b, a]), "sortingLayer", "sortingOrder".
void MakeLineRenderer(platform::GameObject& o, const Json& params) {
    auto* line = o.AddComponent<platform::LineRenderer>();
    if (line == nullptr) return;
    line->SetPositionCount(2);
    // A missing key and a value that is not a number are treated alike: both give the fallback,
    // and nothing is reported.
    const auto number = [&params](const char* key, float fallback) {
        const auto found = params.find(key);
        return found != params.end() && found->is_number() ? found->get<float>() : fallback;
    };
    const auto colour = [&params](const char* key, platform::Color fallback) {
        const auto found = params.find(key);
        // A colour is taken whole or not at all: [1, 0, 0] has three parts and gives the fallback,
        // as does any list with a part that is not a number.
        if (found == params.end() || !found->is_array() || found->size() != 4) return fallback;
        for (const Json& part : *found) {
            if (!part.is_number()) return fallback;
        }
        return platform::Color{(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
                               (*found)[3].get<float>()};
    };
    // The common width is the fallback for both ends: {"width": 0.2, "endWidth": 0.05} gives 0.2
    // at the start and 0.05 at the end. Without any width key both ends take the line's current
    // start width.
    const float width = number("width", line->StartWidth());
    line->SetStartWidth(number("startWidth", width));
    line->SetEndWidth(number("endWidth", width));
    // Colours fall back the same way as widths: the end's own key first, then "color", then the
    // line's current start colour.
    const platform::Color color = colour("color", line->StartColor());
    line->SetStartColor(colour("startColor", color));
    line->SetEndColor(colour("endColor", color));
    if (const auto layer = params.find("sortingLayer"); layer != params.end() && layer->is_string()) {
        line->SetSortingLayerName(layer->get<std::string>());
    }
    // Only whole numbers count here; a value such as 1.5 is ignored and the order stays as it was.
    if (const auto order = params.find("sortingOrder"); order != params.end() && order->is_number_integer()) {
        line->SetSortingOrder(order->get<int>());
    }
}

// Builds a fresh map on each call, so the caller may move the makers out of it. When two entries
// share a name, the one assigned later wins.
std::map<std::string, GameScene::ComponentMaker> DefaultMakers() {
    std::map<std::string, GameScene::ComponentMaker> defaults;
    defaults["GameManager"] = &GameSceneComponents::MakeManager;
    // The battle UI system with its authored parts.
    GameUISystem::AddSceneClasses([&defaults](const char* name, GameUISystem::Maker maker) { defaults[name] = std::move(maker); });
    // A subsystem that registers its own maker under this name later takes the place of the null
    // version.
    defaults["GameEffector"] = [](platform::GameObject& o, const Json&) { o.AddComponent<NullGameEffector>(); };
    // The landscaper is the stage's (StageContent registers it); without it the map stays undressed.
    defaults["GameLandscaper"] = [](platform::GameObject&, const Json&) {};
    defaults["GamePathFinding"] = [](platform::GameObject& o, const Json&) { o.AddComponent<NullGamePathFinding>(); };
    // The classes of the bundled object templates.
    defaults["GameBullet"] = [](platform::GameObject& o, const Json& params) {
        GameBullet* bullet = o.AddComponent<GameBullet>();
        std::string error;
        // As with the entity classes, a failed read is logged and the bullet component is kept.
        if (bullet != nullptr && !GameBulletAuthoring::Read(params, *bullet, &error)) {
            GlobalLogger::LogError(LogCategory::Game, "[GameBullet] " + o.Name() + ": " + error);
        }
    };
    AddEntityClasses(defaults);
    GameEntityPartMakers::AddAll(defaults);
    AddEffectClasses(defaults);
    defaults["LineRenderer"] = &MakeLineRenderer;
    defaults["ParticleSystem"] = [](platform::GameObject& o, const Json&) { o.AddComponent<platform::ParticleSystem>(); };
    defaults["GameDebris"] = [](platform::GameObject& o, const Json&) { o.AddComponent<GameDebris>(); };
    AddPlayerClasses(defaults);
    return defaults;
}

// The battle's classes, added to the shared layout classes once and again after every reset.
void EnsureBattleClasses() {
    // The static initialiser runs on the first call only, so later calls cost no more than a check
    // and every entry point can call this freely.
    static const bool added = [] {
        OrvAsset::LayoutClasses::Register();
        platform::ObjectLayout::AddDefaults([] {
            // The loop takes non-const references so that each maker can be moved into the
            // registry; the temporary map lives until the loop ends.
            for (auto& [name, maker] : DefaultMakers()) platform::ObjectLayout::RegisterClass(name, std::move(maker));
        });
        return true;
    }();
    (void)added;
}

// The key path goes in front of the reason, as in "objects: expected array", so the author can
// find the bad node.
[[noreturn]] void Fail(const std::string& path, const std::string& what) {
    throw std::runtime_error(path + ": " + what);
}

// Checks a node and its children before anything is built, so a bad file is refused whole; counts the
// managers it holds.
void Check(const Json& node, const std::string& path, int& managers) {
    // The count is added to, not reset, so a caller can total several nodes by passing the same
    // variable, which must start at zero.
    platform::ObjectLayout::Check(node, path, [&managers](const std::string& className) {
        if (className == "GameManager") ++managers;
    });
}

} // namespace

void GameScene::ResetComponentsForTests() {
    // The battle's defaults have to be added before the reset, or the registry would go back to a
    // set without them.
    EnsureBattleClasses();
    platform::ObjectLayout::ResetClasses();
}

void GameScene::RegisterComponent(const std::string& className, ComponentMaker maker) {
    // The defaults go in first; otherwise a later first call of EnsureBattleClasses would register
    // them over the maker given here.
    EnsureBattleClasses();
    platform::ObjectLayout::RegisterClass(className, std::move(maker));
}

void GameScene::RegisterComponentAfterChildren(const std::string& className, ComponentMaker maker) {
    EnsureBattleClasses();
    platform::ObjectLayout::RegisterClassAfterChildren(className, std::move(maker));
}

bool GameScene::AddComponent(platform::GameObject& object, const std::string& className,
                             const nlohmann::ordered_json& params) {
    EnsureBattleClasses();
    return platform::ObjectLayout::AddComponent(object, className, params);
}

void GameScene::CheckObject(const nlohmann::ordered_json& node, const std::string& path) {
    EnsureBattleClasses();
    int managers = 0;
    Check(node, path, managers);
    // Templates are built into a battle that already has its manager, so even one found anywhere
    // in the node's tree is refused.
    if (managers != 0) Fail(path, "only the scene holds the GameManager");
}

void GameScene::FillObject(const nlohmann::ordered_json& node, platform::GameObject& root) {
    // Does no checking of its own, so the node must have passed CheckObject first.
    EnsureBattleClasses();
    platform::ObjectLayout::Fill(node, root);
}

bool GameScene::Register(std::string* error) {
    // The file's text goes through RegisterFromText, so a file and a text given directly obey the
    // same rules.
    return RegisterContentFile("scenes/Game.json", &GameScene::RegisterFromText, error);
}

bool GameScene::RegisterFromText(std::string_view text, std::string* error) {
    EnsureBattleClasses();
    // Shared ownership lets the scene callback keep the parsed layout after this function returns,
    // without copying the JSON when the callback is copied.
    auto layout = std::make_shared<Json>();
    try {
        *layout = platform::ParseJsonText(text);
        if (!layout->is_object()) Fail("scene", "expected object");
        const auto objects = layout->find("objects");
        if (objects == layout->end() || !objects->is_array()) Fail("objects", "expected array");
        // Without its one manager the battle would never start and the cover never lift.
        int managers = 0;
        // All root objects share one counter, and the index in the path, such as "objects[2]",
        // tells which one failed.
        for (size_t i = 0; i < objects->size(); ++i) Check((*objects)[i], "objects[" + std::to_string(i) + "]", managers);
        // Both none and several are refused; two managers give "objects: the scene needs one
        // GameManager, not 2".
        if (managers != 1) Fail("objects", "the scene needs one GameManager, not " + std::to_string(managers));
    } catch (const std::exception& failure) {
        // Parse errors and failed checks both end here, before RegisterScene is reached, so a bad
        // text leaves the registered scene as it was.
        if (error != nullptr) *error = failure.what();
        return false;
    }
    // Nothing is built yet: the callback captures the layout by value, which keeps it alive for as
    // long as the scene stays registered.
    platform::SceneManager::RegisterScene(std::string(NAME), [layout](platform::Scene&) {
        // The checks above guarantee that "objects" is an array, so the lookup needs no test. The
        // objects are built in file order, without a parent.
        for (const Json& node : (*layout)["objects"]) platform::ObjectLayout::Build(node, nullptr);
    });
    return true;
}
