/*
 * Turns the JSON parameters of a unit template into a configured caster component. Makers fills a
 * table from class name to maker function, Classes keeps it for the program's life, and
 * RegisterComponents passes the entries to GameScene. When a maker runs, it reads the JSON into
 * one record shared by all the classes, adds an animator if a controller is named, adds the
 * caster, copies the common settings and then fills what only that class has. A record that does
 * not parse is logged and replaced by defaults, so the object still gets its caster.
 */
#include "battle/casters/CasterContent.h"

#include <functional>
#include <map>
#include <optional>

#include "battle/casters/AngryParrotCaster.h"
#include "battle/casters/AreaCasters.h"
#include "battle/casters/CactusCamelCaster.h"
#include "battle/casters/CaptainOctopusCaster.h"
#include "battle/casters/DictyophoraCaster.h"
#include "battle/casters/GreedyOstrichCaster.h"
#include "battle/casters/LordOfTerrorCaster.h"
#include "battle/casters/MonsterCornCaster.h"
#include "battle/casters/MovingCasterContent.h"
#include "battle/casters/QPhoneCaster.h"
#include "battle/casters/StrikeCasters.h"
#include "battle/casters/SummonCasters.h"
#include "battle/manager/GameScene.h"
#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/records/JsonNodeRecord.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"

namespace {

using Json = nlohmann::ordered_json;

// What a unit template authors on its caster; the class-specific keys are read only by their class.
struct CasterRecord {
    std::string controller;
    std::vector<std::string> stateNames;
    // Optional, so that an absent key leaves the range the caster's constructor chose.
    std::optional<OrvAsset::MinMaxFloat> delayRange;
    bool disableAutoCast = false;
    bool useTestParam = false;
    // Kept as raw JSON because its shape depends on the caster class; ApplyOwn parses it into that
    // class's own type.
    Json testParams;
    // This and the optional fields below tell an absent key from an authored zero: a gap of 0 is
    // applied, a missing gap keeps the class's default.
    std::optional<float> gap;
    std::optional<float> duration;
    std::optional<OrvAsset::CurveRecord> catchCurve;
    // The name of a child object, resolved once the caster exists; empty means that no child was
    // named.
    std::string catchPosition;
    std::string fx;
    static constexpr auto JsonFields() {
        return std::make_tuple(platform::JsonField("controller", &CasterRecord::controller),
                               platform::JsonField("stateNames", &CasterRecord::stateNames),
                               platform::JsonField("delayRange", &CasterRecord::delayRange),
                               platform::JsonField("disableAutoCast", &CasterRecord::disableAutoCast),
                               platform::JsonField("useTestParam", &CasterRecord::useTestParam),
                               platform::JsonField("testParams", &CasterRecord::testParams),
                               platform::JsonField("gap", &CasterRecord::gap),
                               platform::JsonField("duration", &CasterRecord::duration),
                               platform::JsonField("catchCurve", &CasterRecord::catchCurve),
                               platform::JsonField("catchPosition", &CasterRecord::catchPosition),
                               platform::JsonField("fx", &CasterRecord::fx));
    }
};

// Gives null both for an empty name and for a name that no child has. The callers then leave the
// caster's field as it was, without logging anything.
platform::GameObject* FindChild(platform::GameObject& object, const std::string& name) {
    if (name.empty()) return nullptr;
    platform::Transform* child = object.GetTransform().Find(name);
    return child != nullptr ? &child->GetGameObject() : nullptr;
}

// The class's own authored fields; the test parameters go through the class's record.
template <class T> void ApplyOwn(T& caster, const CasterRecord& record, platform::GameObject& object) {
    // Tested at compile time: for a class without a testParams member the block is dropped, so one
    // template can serve all the casters.
    if constexpr (requires { caster.testParams; }) {
        // The JSON value stays null when the key is absent, and the class then keeps its own
        // initial test parameters.
        if (!record.testParams.is_null()) {
            std::string error;
            // The nested value is written out as text because this reader takes text. A failure is
            // only logged, and setting up the caster goes on.
            if (!platform::TryFromJsonText(record.testParams.dump(), caster.testParams, &error)) {
                GlobalLogger::LogError(LogCategory::Game, "[" + object.Name() + "] testParams: " + error);
            }
        }
    }
    // The member is named inside a constexpr branch because the other classes need not have it;
    // with a plain if, the template would have to compile this access for each T.
    if constexpr (std::is_same_v<T, Caster_SuperAlpaca>) caster.gap = record.gap.value_or(caster.gap);
    if constexpr (std::is_same_v<T, Caster_VolcanoTurtle>) caster.duration = record.duration.value_or(caster.duration);
    if constexpr (std::is_same_v<T, Caster_Burger>) {
        if (record.catchCurve) caster.catchCurve = record.catchCurve->ToFromToCurve();
        // This points at a child's transform, so the children must already be there when the maker
        // runs. That is why the casters are registered with RegisterComponentAfterChildren.
        if (platform::GameObject* mouth = FindChild(object, record.catchPosition)) caster.catchPosition = &mouth->GetTransform();
    }
    if constexpr (std::is_same_v<T, Caster_Marmot>) {
        if (platform::GameObject* shown = FindChild(object, record.fx)) caster.fx = shown;
    }
}

// Stores one maker under the given name; adding the same name again would replace the earlier
// maker. The closure keeps the bare pointer, not a copy of the text, so the name must outlive the
// table, as the string literals passed by Makers do.
template <class T> void AddClass(std::map<std::string, CasterContent::Maker>& makers, const char* name) {
    makers[name] = [name](platform::GameObject& object, const Json& params) {
        CasterRecord record;
        std::string error;
        if (!platform::TryFromJson(params, record, &error)) {
            GlobalLogger::LogError(LogCategory::Game, std::string("[") + name + "] " + object.Name() + ": " + error);
            // Values read before the error are dropped as well, so the common settings come either
            // from a complete record or wholly from the defaults.
            record = CasterRecord();
        }
        // The caster's states live in an animator on its own object.
        if (!record.controller.empty()) {
            // A controller that does not load costs the object its animator but not its caster:
            // the error is logged and the maker goes on.
            auto machine = platform::AnimatorControllerLibrary::Load(record.controller);
            if (machine == nullptr) {
                GlobalLogger::LogError(LogCategory::Game, std::string("[") + name + "] " + object.Name() +
                                                              ": controller " + record.controller + " does not load");
            } else if (auto* animator = object.AddComponent<platform::Animator>()) {
                animator->SetController(std::move(machine));
            }
        }
        // Added after the animator, so a caster with a loaded controller joins an object that
        // already carries it.
        T* caster = object.AddComponent<T>();
        if (caster == nullptr) return;
        // Assigned without a check, unlike delayRange below. A template that omits the key
        // replaces whatever list the constructor set with an empty one, and the two flags below
        // become false in the same way.
        caster->stateNames = record.stateNames;
        if (record.delayRange) caster->delayRange = *record.delayRange;
        caster->disableAutoCast = record.disableAutoCast;
        caster->useTestParam = record.useTestParam;
        // The class's own fields come after the common ones, so they have the last word over
        // anything set above.
        ApplyOwn(*caster, record, object);
        // This step gets the raw JSON rather than the record, so it still sees the authored keys
        // when the record was rejected and reset.
        MovingCasterContent::ApplyOwn(*caster, params, object);
    };
}

// The list of casters that templates can name. A new class needs a row here to get a maker, and
// the string is the key under which it is registered, so changing one breaks the templates that
// use it. The order of the rows has no effect, since the map sorts by name.
std::map<std::string, CasterContent::Maker> Makers() {
    std::map<std::string, CasterContent::Maker> makers;
    // The base class has a row too, so a unit can have a caster without a class of its own.
    AddClass<GameSkillCaster>(makers, "GameSkillCaster");
    AddClass<Caster_Alpaca>(makers, "Caster_Alpaca");
    AddClass<Caster_Baobab>(makers, "Caster_Baobab");
    AddClass<Caster_Cerberus>(makers, "Caster_Cerberus");
    AddClass<Caster_Contrabass>(makers, "Caster_Contrabass");
    AddClass<Caster_Hedgehog>(makers, "Caster_Hedgehog");
    AddClass<Caster_HellAnvil>(makers, "Caster_HellAnvil");
    AddClass<Caster_HotChoco>(makers, "Caster_HotChoco");
    AddClass<Caster_HotdogStand>(makers, "Caster_HotdogStand");
    AddClass<Caster_Monal>(makers, "Caster_Monal");
    AddClass<Caster_MysticKnight>(makers, "Caster_MysticKnight");
    AddClass<Caster_P_Hippo>(makers, "Caster_P_Hippo");
    AddClass<Caster_Sparrow>(makers, "Caster_Sparrow");
    AddClass<Caster_Panda>(makers, "Caster_Panda");
    AddClass<Caster_Rhino>(makers, "Caster_Rhino");
    AddClass<Caster_Turtle>(makers, "Caster_Turtle");
    AddClass<Caster_Scorpion>(makers, "Caster_Scorpion");
    AddClass<Caster_SuperAlpaca>(makers, "Caster_SuperAlpaca");
    AddClass<Caster_VolcanoTurtle>(makers, "Caster_VolcanoTurtle");
    AddClass<Caster_Armadillo>(makers, "Caster_Armadillo");
    AddClass<Caster_Conch>(makers, "Caster_Conch");
    AddClass<Caster_Burger>(makers, "Caster_Burger");
    AddClass<Caster_GuardRobot>(makers, "Caster_GuardRobot");
    AddClass<Caster_Marmot>(makers, "Caster_Marmot");
    AddClass<Caster_Mirrorball>(makers, "Caster_Mirrorball");
    AddClass<Caster_Dynamite>(makers, "Caster_Dynamite");
    AddClass<Caster_MineRobot>(makers, "Caster_MineRobot");
    AddClass<Caster_MonsterTree>(makers, "Caster_MonsterTree");
    AddClass<Caster_Dizuvi>(makers, "Caster_Dizuvi");
    AddClass<Caster_WorkRobot>(makers, "Caster_WorkRobot");
    AddClass<Caster_Rafflesia>(makers, "Caster_Rafflesia");
    AddClass<Caster_ScoutRat>(makers, "Caster_ScoutRat");
    AddClass<Caster_MysticBomb>(makers, "Caster_MysticBomb");
    AddClass<Caster_Phone>(makers, "Caster_Phone");
    AddClass<Caster_P_MonsterTree>(makers, "Caster_P_MonsterTree");
    AddClass<Caster_P_Whale>(makers, "Caster_P_Whale");
    AddClass<Caster_Whale>(makers, "Caster_Whale");
    AddClass<Caster_Beetle>(makers, "Caster_Beetle");
    AddClass<Caster_Gazelle>(makers, "Caster_Gazelle");
    AddClass<Caster_Goat>(makers, "Caster_Goat");
    AddClass<Caster_PolarHare>(makers, "Caster_PolarHare");
    AddClass<Caster_Shackles>(makers, "Caster_Shackles");
    AddClass<Caster_P_Cactus>(makers, "Caster_P_Cactus");
    AddClass<Caster_Spider>(makers, "Caster_Spider");
    AddClass<Caster_P_Ladybug>(makers, "Caster_P_Ladybug");
    AddClass<Caster_Umbrella>(makers, "Caster_Umbrella");
    AddClass<Caster_ArcticFox>(makers, "Caster_ArcticFox");
    AddClass<Caster_Cactus>(makers, "Caster_Cactus");
    AddClass<Caster_ElfFire>(makers, "Caster_ElfFire");
    AddClass<Caster_Ghost>(makers, "Caster_Ghost");
    AddClass<Caster_LiquidCat>(makers, "Caster_LiquidCat");
    AddClass<Caster_Salamander>(makers, "Caster_Salamander");
    AddClass<Caster_Spaghetti>(makers, "Caster_Spaghetti");
    AddClass<Caster_AlphaGod>(makers, "Caster_AlphaGod");
    AddClass<Caster_AngryParrot>(makers, "Caster_AngryParrot");
    AddClass<Caster_CaptainOctopus>(makers, "Caster_CaptainOctopus");
    AddClass<Caster_B2Stingray>(makers, "Caster_B2Stingray");
    AddClass<Caster_CactusCamel>(makers, "Caster_CactusCamel");
    AddClass<Caster_ChilliBrothers>(makers, "Caster_ChilliBrothers");
    AddClass<Caster_CrystalDragon>(makers, "Caster_CrystalDragon");
    AddClass<Caster_Defender>(makers, "Caster_Defender");
    AddClass<Caster_DevilPiano>(makers, "Caster_DevilPiano");
    AddClass<Caster_Dictyophora>(makers, "Caster_Dictyophora");
    AddClass<Caster_EternityCube>(makers, "Caster_EternityCube");
    AddClass<Caster_GreedyOstrich>(makers, "Caster_GreedyOstrich");
    AddClass<Caster_Guardian>(makers, "Caster_Guardian");
    AddClass<Caster_QPhone>(makers, "Caster_QPhone");
    AddClass<Caster_KingIbex>(makers, "Caster_KingIbex");
    AddClass<Caster_LordOfTerror>(makers, "Caster_LordOfTerror");
    AddClass<Caster_LordOfTerror2>(makers, "Caster_LordOfTerror2");
    AddClass<Caster_MasterChef>(makers, "Caster_MasterChef");
    AddClass<Caster_MecaIgloo>(makers, "Caster_MecaIgloo");
    AddClass<Caster_MonsterCorn>(makers, "Caster_MonsterCorn");
    AddClass<Caster_PondOfRest>(makers, "Caster_PondOfRest");
    AddClass<Caster_RageElephant>(makers, "Caster_RageElephant");
    AddClass<Caster_Surtr>(makers, "Caster_Surtr");
    return makers;
}

} // namespace

// The table is built on the first call and never changes afterwards, so the returned reference
// stays valid and callers may hold it. Building it on demand also keeps it independent of the
// order in which other static objects are initialised.
const std::map<std::string, CasterContent::Maker>& CasterContent::Classes() {
    static const std::map<std::string, Maker> makers = Makers();
    return makers;
}

// Needs to run before scenes or templates that name these classes are built. The makers are passed
// on from the table, so Classes and the registered components cannot drift apart.
void CasterContent::RegisterComponents() {
    // Their templates name tentacles, effects and marks among the unit's children.
    for (const auto& [name, maker] : Classes()) GameScene::RegisterComponentAfterChildren(name, maker);
    // The master chef's pick and drop effects: their animator and the relay of its clip events.
    GameScene::RegisterComponent("MasterChefEffectRelay", [](platform::GameObject& object, const Json& params) {
        // An absent key gives an empty name, which still goes to Load. A caster may do without a
        // controller, but here one that does not load is always logged.
        const std::string controller = params.value("controller", std::string());
        if (auto machine = platform::AnimatorControllerLibrary::Load(controller)) {
            if (auto* animator = object.AddComponent<platform::Animator>()) animator->SetController(std::move(machine));
        } else {
            GlobalLogger::LogError(LogCategory::Game, "[MasterChefEffectRelay] " + object.Name() + ": controller " +
                                                          controller + " does not load");
        }
        // The relay is added even when the controller did not load, and after the animator when it
        // did.
        object.AddComponent<MasterChefEffectRelay>();
    });
}
