/*
 * Connects skill class names to the code that builds their components, and produces the
 * description text of a skill. RegisterComponents fills two places through RegisterSkill: the name
 * set kept here and the scene's component makers. The makers run later, when an object is built
 * from its template, and copy the template's parameters into the new component.
 * RegisterBundledTemplates has to be the entry point for the bundled content, as it registers the
 * classes before it loads the templates; Describe then relies on those templates to let a skill
 * describe itself.
 */
#include "battle/skills/SkillContent.h"

#include "battle/manager/BattleServices.h"
#include "battle/manager/ContentFile.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/skills/AttackRecordSkills.h"
#include "battle/skills/AuraSkills.h"
#include "battle/skills/ChainAttackSkill.h"
#include "battle/skills/CounterAttackSkills.h"
#include "battle/skills/DamageCapSkills.h"
#include "battle/skills/DamageTransferSkill.h"
#include "battle/skills/ExtraAttackSkills.h"
#include "battle/skills/HitSelfEffectSkills.h"
#include "battle/skills/MultiAttackSkill.h"
#include "battle/skills/CreateMagicSkill.h"
#include "battle/skills/HitEffectSkills.h"
#include "battle/entities/GameChainLine.h"
#include "battle/skills/AuraSkills.h"
#include "battle/skills/BeamSkill.h"
#include "battle/skills/HookAttackSkill.h"
#include "battle/skills/CreateMagicSkill.h"
#include "battle/skills/DeathAllySkills.h"
#include "battle/skills/DeathFireSkill.h"
#include "battle/skills/DeathSkills.h"
#include "battle/skills/UnitSpawnSkills.h"
#include "battle/skills/KillBuffBuildingAttackSkill.h"
#include "battle/skills/LastingSelfSkills.h"
#include "battle/skills/LauncherSkills.h"
#include "battle/skills/MagicLauncherSkills.h"
#include "battle/skills/NoRecoverAttackSkill.h"
#include "battle/skills/OrbitSkills.h"
#include "battle/skills/SelfEffectSkills.h"
#include "battle/skills/ShieldGeneratorSkill.h"
#include "platform/scene/GameObject.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/StatusBonusData.h"

#include <set>
#include <utility>

namespace {

// A template's list of frame names, made into sprites.
std::vector<platform::SpritePtr> ReadSprites(const nlohmann::ordered_json& params, const char* key) {
    // A missing key or a value that is not an array gives an empty list. Entries that are not
    // strings are skipped, so later sprites move up and an index need not match the one in the
    // template.
    std::vector<platform::SpritePtr> sprites;
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array()) return sprites;
    for (const auto& name : *found) {
        if (name.is_string()) sprites.push_back(platform::MakeSprite(name.get<std::string>()));
    }
    return sprites;
}

// A missing key and a value of another type both end as an empty name, so callers cannot tell them
// apart.
std::string ReadName(const nlohmann::ordered_json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// The skill classes registered so far, by name.
std::set<std::string>& RegisteredNames() {
    // Created on first use, so it exists whenever the first registration comes. Being a set, it
    // holds a name once even if RegisterComponents runs again.
    static std::set<std::string> names;
    return names;
}

// The single way in for skills: a class registered directly with GameScene would work as a
// component but be absent from ClassNames().
void RegisterSkill(const char* name, GameScene::ComponentMaker maker) {
    RegisteredNames().insert(name);
    GameScene::RegisterComponent(name, std::move(maker));
}

// A skill whose template names its fx child.
template <class T> void RegisterWithFx(const char* name) {
    // The lambda runs for each object built, not at registration, so every copy reads the name
    // from its own parameters. T needs an `fxName` string member.
    RegisterSkill(name, [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        if (T* skill = object.AddComponent<T>()) skill->fxName = ReadName(params, "fx");
    });
}

// A skill whose template carries move and attack frames.
template <class T> void RegisterWithFrames(const char* name) {
    // T needs both sprite lists as members; a template without one of the keys leaves that list
    // empty.
    RegisterSkill(name, [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        if (T* skill = object.AddComponent<T>()) {
            skill->moveSprites = ReadSprites(params, "moveSprites");
            skill->attackSprites = ReadSprites(params, "attackSprites");
        }
    });
}

// Leaves `into` untouched when the key is missing or its JSON type does not fit, so the default of
// the class stays in force. For an orbit skill, "size": "0.4" is a string and keeps the radius at
// 0.25, while "size": 0.4 replaces it.
template <class T> void ReadKey(const nlohmann::ordered_json& params, const char* key, T& into) {
    const auto found = params.find(key);
    if (found == params.end()) return;
    // Decided at compile time, so each T gets only the test that suits it. Booleans need a branch
    // of their own: JSON does not count true as a number, and the number 1 is not accepted for a
    // bool.
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) into = found->get<bool>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (found->is_string()) into = found->get<std::string>();
    } else {
        if (found->is_number()) into = found->get<T>();
    }
}

// For classes that take nothing from the template; its parameters are ignored. A class that gains
// an authored field needs one of the other helpers or its own lambda.
template <class T> void Register(const char* name) {
    RegisterSkill(name, [](platform::GameObject& object, const nlohmann::ordered_json&) {
        object.AddComponent<T>();
    });
}

// An orbit skill with its template's ball radius and closing rate.
template <class T> void RegisterOrbit(const char* name) {
    // Absent keys leave OrbitSkill's defaults, a radius of 0.25 and a rate of 2.
    RegisterSkill(name, [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        T* skill = object.AddComponent<T>();
        ReadKey(params, "size", skill->size);
        ReadKey(params, "lerp", skill->lerp);
    });
}

} // namespace

// Each string has to be the name the templates use for the class, since it is the key the maker is
// stored under. A new skill needs a line here before a template can build it.
void SkillContent::RegisterComponents() {
    // Passive self skills.
    Register<AttackAccelSkill>("AttackAccelSkill");
    Register<BornBuffSkill>("BornBuffSkill");
    Register<BornInvincibleSkill>("BornInvincibleSkill");
    Register<CreateMagicSkill>("CreateMagicSkill");
    Register<DelayLimitSkill>("DelayLimitSkill");
    Register<DmgBlockSkill>("DmgBlockSkill");
    Register<EvasionSkill>("EvasionSkill");
    Register<InexactSkill>("InexactSkill");
    Register<LargeTargetBonusSkill>("LargeTargetBonusSkill");
    Register<LargeTargetDebuffSkill>("LargeTargetDebuffSkill");
    Register<MoveAccelSkill>("MoveAccelSkill");
    Register<RangeTargetRegistSkill>("RangeTargetRegistSkill");
    Register<RegistKnockBackSkill>("RegistKnockBackSkill");
    Register<SelfBurnSkill>("SelfBurnSkill");
    Register<SelfRecoverSkill>("SelfRecoverSkill");
    Register<SelfRepairSkill>("SelfRepairSkill");
    Register<ShieldTargetBonusSkill>("ShieldTargetBonusSkill");
    Register<SingleTargetRegistSkill>("SingleTargetRegistSkill");
    Register<SuicideTargetBonusSkill>("SuicideTargetBonusSkill");
    // Auras.
    Register<BuffBuildingAttackSkill>("BuffBuildingAttackSkill");
    Register<BuffBuildingDefSkill>("BuffBuildingDefSkill");
    Register<BuffBuildingDelaySkill>("BuffBuildingDelaySkill");
    Register<BuffBuildingHpDefSkill>("BuffBuildingHpDefSkill");
    Register<KillBuffBuildingAttackSkill>("KillBuffBuildingAttackSkill");
    Register<RangeBuffDefSkill>("RangeBuffDefSkill");
    Register<RangeBuffSpeedSkill>("RangeBuffSpeedSkill");
    Register<RangeDebuffDelaySkill>("RangeDebuffDelaySkill");
    Register<RangeRecoverSkill>("RangeRecoverSkill");
    Register<RepairRangeSkill>("RepairRangeSkill");
    RegisterSkill("ShieldGeneratorSkill", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        ShieldGeneratorSkill* skill = object.AddComponent<ShieldGeneratorSkill>();
        // The name is replaced only by a string value; otherwise the component keeps the one it
        // was constructed with.
        if (const auto fx = params.find("fx"); skill != nullptr && fx != params.end() && fx->is_string()) {
            skill->fxName = fx->get<std::string>();
        }
    });
    // Hit effects.
    Register<AttackDebuffSkill>("AttackDebuffSkill");
    Register<BeamStrikerSkill>("BeamStrikerSkill");
    Register<BonusDmgSkill>("BonusDmgSkill");
    Register<DebuffDelaySkill>("DebuffDelaySkill");
    Register<DebuffMoveSkill>("DebuffMoveSkill");
    Register<DefDownAttackSkill>("DefDownAttackSkill");
    Register<FireBulletSkill>("FireBulletSkill");
    Register<FlasherSkill>("FlasherSkill");
    Register<HitDmgSkill>("HitDmgSkill");
    Register<NoRecoverAttackSkill>("NoRecoverAttackSkill");
    Register<ShockwaveSkill>("ShockwaveSkill");
    Register<SlowAttackSkill>("SlowAttackSkill");
    Register<StormBlowerSkill>("StormBlowerSkill");
    Register<StunAttackSkill>("StunAttackSkill");
    Register<ThunderStrikerSkill>("ThunderStrikerSkill");
    // Extra attacks.
    Register<ChainAttackSkill>("ChainAttackSkill");
    Register<MultiAttackSkill>("MultiAttackSkill");
    Register<PlasmaEmitterSkill>("PlasmaEmitterSkill");
    Register<RepeatAttackSkill>("RepeatAttackSkill");
    Register<SubBulletSkill>("SubBulletSkill");
    Register<ThunderCrystalSkill>("ThunderCrystalSkill");
    // Defences.
    Register<DamageTransferSkill>("DamageTransferSkill");
    Register<FeedbackSkill>("FeedbackSkill");
    Register<HitDefSkill>("HitDefSkill");
    Register<HitInvincibleSkill>("HitInvincibleSkill");
    // These two need their template's fx child by name; with plain Register the name would never
    // be read.
    RegisterWithFx<ImpactBarrierSkill>("ImpactBarrierSkill");
    RegisterWithFx<LimitDamageSkill>("LimitDamageSkill");
    // Their move and attack frames come from the template, which plain Register would ignore.
    RegisterWithFrames<PhantomSkill>("PhantomSkill");
    RegisterWithFrames<RageSkill>("RageSkill");
    Register<ReactiveArmourSkill>("ReactiveArmourSkill");
    Register<ReduceHpDamageSkill>("ReduceHpDamageSkill");
    Register<ReflectionSkill>("ReflectionSkill");
    Register<SpikeWallSkill>("SpikeWallSkill");
    // Death and change skills.
    Register<DeathBoomSkill>("DeathBoomSkill");
    Register<DeathBuffRecoverSkill>("DeathBuffRecoverSkill");
    Register<DeathFireAreaSkill>("DeathFireAreaSkill");
    Register<DeathFireSkill>("DeathFireSkill");
    Register<DeathFissionSkill>("DeathFissionSkill");
    Register<DeathInvincibleSkill>("DeathInvincibleSkill");
    Register<DeathMagicSkill>("DeathMagicSkill");
    Register<DeathRecoverSkill>("DeathRecoverSkill");
    Register<DeathSummonSkill>("DeathSummonSkill");
    Register<ChangeUnitSkill>("ChangeUnitSkill");
    // Beam and hook skills, and the chain lines of their templates.
    RegisterSkill("BeamSkill", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        BeamSkill* skill = object.AddComponent<BeamSkill>();
        // Both values are optional in the template; BeamSkill's own defaults stay where a key is
        // missing.
        ReadKey(params, "firePositionIndex", skill->firePositionIndex);
        ReadKey(params, "isGeneralType", skill->isGeneralType);
    });
    Register<HookAttackSkill>("HookAttackSkill");
    // Registers itself without passing through RegisterSkill, so it does not show up in
    // ClassNames().
    GameChainLine::RegisterComponent();
    // Orbiting ball skills.
    RegisterOrbit<CircularAttackSkill>("CircularAttackSkill");
    RegisterOrbit<CircularMoreAttackSkill>("CircularMoreAttackSkill");
    // Launchers.
    Register<BulletSkill>("BulletSkill");
    Register<SpreadAttackSkill>("SpreadAttackSkill");
    Register<MagicLauncherSkill>("MagicLauncherSkill");
    Register<SubAttackSkill>("SubAttackSkill");
}

// Sorted by name, as the set keeps them, and empty until RegisterComponents has run.
std::vector<std::string> SkillContent::ClassNames() {
    return {RegisteredNames().begin(), RegisteredNames().end()};
}

bool SkillContent::RegisterBundledTemplates(std::string* error) {
    // Comes first so that the makers are in place before any template text is handled. The result
    // reports only on the content file.
    RegisterComponents();
    return RegisterContentFile("battle/skill_templates.json", &GameTemplates::RegisterFromText, error);
}

// Tries three sources in order: the fixed text for empty data, a text named by the record itself,
// and the class behind the skill's template. Data whose id leads to no usable template falls back
// to the same text as empty data.
std::string SkillContent::Describe(const std::string& skillData, const StatusBonusData& bonus) {
    if (skillData.empty()) return LocalizedText("no_skill");
    if (const std::optional<skillfields::Json> object = skillfields::ParseObject(skillData)) {
        const auto desc = object->find("desc");
        // A record with "desc": "abc" uses the localized text "desc_abc", filled in from the
        // record. This path builds no template copy and leaves `bonus` unused.
        if (desc != object->end() && desc->is_string()) {
            return SkillDescription::Of(*object, LocalizedText("desc_" + desc->get<std::string>()));
        }
    }
    // Reached also when the data does not parse or its "desc" is not a string.
    const std::string id = IGameSkill::ReadSkillId(skillData);
    // An empty id gives an empty template without asking the shell to load anything.
    const IBattleShell::Template found =
        id.empty() ? IBattleShell::Template() : BattleServices::Shell().LoadSkillPrefab(id);
    // The template describes itself: only its class knows its record.
    platform::GameObject* copy = found ? found.Instantiate(nullptr) : nullptr;
    // Looked up by the base class, so the call below reaches the description of whichever skill
    // class the template carries.
    const GameSkill* skill = copy != nullptr ? copy->GetComponent<GameSkill>() : nullptr;
    // The copy gets the data as an argument because it was only instantiated here, not initialized
    // with it.
    std::string text = skill != nullptr ? skill->GetDescription(skillData, bonus) : LocalizedText("no_skill");
    // The copy exists only for this call and has to go after the text is taken, because `skill`
    // belongs to it. Destroying it immediately keeps it from remaining in the scene after the
    // return.
    if (copy != nullptr) platform::Object::DestroyImmediate(copy);
    return text;
}
