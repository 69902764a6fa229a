/*
 * Checks the caster classes against the content they ship with: animator controllers, unit
 * templates and master rows. The first tests build casters from JSON records and run one in
 * battle; the later ones walk every bundled caster template, configure its caster from the master
 * row of the same id and compare the two. Component classes have to be registered before a
 * template or record that names them is built. LiveParams turns a caster's decoded record back
 * into JSON, so that it can be compared key by key with the authored text.
 */
#include "battle/casters/CasterFixture.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <typeinfo>

#include <gmock/gmock.h>

#include "battle/casters/AreaCasters.h"
#include "battle/casters/CasterContent.h"
#include "battle/casters/RangedStrikeCasters.h"
#include "battle/casters/MovingCasterContent.h"
#include "battle/casters/StrikeCasters.h"
#include "battle/casters/SummonCasters.h"
#include "battle/casters/SupportCasters.h"
#include "battle/skills/SkillContent.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "masterdata/MasterData.h"
#include "platform/records/JsonRecord.h"
#include "battle/stage/StageContent.h"
#include "platform/device/Storage.h"
#include "platform/animation/AnimationEvents.h"

namespace {

// "Caster_HellAnvil" -> "animation/caster_hell_anvil"; the base class has none of its own.
std::string ControllerOf(const std::string& className) {
    // Starts from the lower-case prefix and reads on after it, so the class name has to begin with
    // "Caster".
    std::string key = "caster";
    for (size_t i = std::string("Caster").size(); i < className.size(); ++i) {
        const char c = className[i];
        // A capital gets an underscore unless one is already there. In Caster_HellAnvil the H
        // follows the name's own underscore and adds none, while the A adds one, giving
        // caster_hell_anvil.
        if (std::isupper(static_cast<unsigned char>(c)) && key.back() != '_') key += '_';
        // The cast to unsigned char is needed because tolower and isupper are undefined for a
        // negative char.
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return "animation/" + key;
}

} // namespace

class CasterContentTest : public CasterTest {};

TEST_F(CasterContentTest, EveryClassHasABundledAnimatorWhoseClipsReachItAndEndTheCast) {
    for (const auto& [name, maker] : CasterContent::Classes()) {
        // The base class has no controller of its own, so there is nothing to load for it.
        if (name == "GameSkillCaster") continue;
        SCOPED_TRACE(name);
        platform::GameObject* object = platform::GameObject::Create(name, &manager->GetTransform());
        maker(*object, {{"controller", ControllerOf(name)}, {"stateNames", {"skill"}}});
        const auto* animator = object->GetComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_NE(object->GetComponent<GameSkillCaster>(), nullptr);
        ASSERT_TRUE(animator->HasState(0, "skill"));
        for (const platform::AnimatorLayer& layer : animator->Controller()->layers) {
            for (const platform::AnimatorState& state : layer.states) {
                // A looping state has no end at which to finish a cast, and a state without a clip
                // has no events.
                if (!state.clip || state.Loops()) continue;
                for (const platform::AnimationEvent& event : state.clip->events) {
                    // Clips call the caster by function name, so renaming a method without its
                    // clip would only show up here, as an event that finds no receiver.
                    EXPECT_TRUE(platform::AnimationEvents::HasReceiver(*object, event.functionName)) << event.functionName;
                }
                ASSERT_FALSE(state.clip->events.empty());
                // The last event has to be the one that ends the cast; a clip without it would
                // leave the unit casting after the clip is over.
                EXPECT_EQ(state.clip->events.back().functionName, "OnFinishCast") << state.name;
            }
        }
        // Destroyed at once, so the objects do not pile up under the manager while the loop goes
        // through the classes.
        platform::Object::DestroyImmediate(object);
    }
}

TEST_F(CasterContentTest, ATemplateAuthorsItsCaster) {
    // Lets AddComponent find the caster classes by the names used in the records below.
    CasterContent::RegisterComponents();
    platform::GameObject* object = platform::GameObject::Create("authored", &manager->GetTransform());
    ASSERT_TRUE(GameScene::AddComponent(*object, "Caster_VolcanoTurtle",
                                        {{"controller", "animation/caster_volcano_turtle"},
                                         {"stateNames", {"skill", "missing"}},
                                         {"delayRange", {{"min", 3.0}, {"max", 5.0}}},
                                         {"useTestParam", true},
                                         {"duration", 1.5},
                                         {"testParams", {{"attRatio", 120}, {"count", 3.0}}}}));
    auto* turtle = object->GetComponent<Caster_VolcanoTurtle>();
    ASSERT_NE(turtle, nullptr);
    // State names are kept as written, including one called "missing"; reading the record does not
    // filter the list.
    EXPECT_THAT(turtle->stateNames, ::testing::ElementsAre("skill", "missing"));
    EXPECT_FLOAT_EQ(turtle->delayRange.min, 3.0f);
    EXPECT_FLOAT_EQ(turtle->delayRange.max, 5.0f);
    EXPECT_TRUE(turtle->UseTestParam());
    EXPECT_FLOAT_EQ(turtle->duration, 1.5f);
    EXPECT_EQ(turtle->testParams.attRatio, 120);
    // Only this call moves the test values into p, the record the caster works with; reading the
    // template fills testParams alone.
    turtle->SetTestParam();
    EXPECT_EQ(turtle->p.attRatio, 120) << "the test record round-trips through its text";
    EXPECT_FLOAT_EQ(turtle->p.count, 3.0f);

    // Capturing starts before the bad record is read, since the message is logged during
    // AddComponent.
    platform::LogCapture capture;
    platform::GameObject* bad = platform::GameObject::Create("bad", &manager->GetTransform());
    // The state names are given as a string where a list belongs. The component is still added and
    // the call still succeeds; the only sign of the problem is the log line with the class and
    // object name.
    ASSERT_TRUE(GameScene::AddComponent(*bad, "Caster_Rhino", {{"stateNames", "skill"}}));
    EXPECT_NE(bad->GetComponent<Caster_Rhino>(), nullptr) << "a bad record keeps the defaults";
    EXPECT_TRUE(capture.Contains("[Caster_Rhino] bad"));
}

TEST_F(CasterContentTest, AUnitFindsItsCasterAndItsClipsCallTheCasterInBattle) {
    RegisterBullet("bt_mx_cerberus_missile");
    // The real bundled controller replaces the fixture's, so the test depends on the timing of the
    // actual clip.
    auto machine = platform::AnimatorControllerLibrary::Load("animation/caster_cerberus");
    ASSERT_NE(machine, nullptr);
    auto* cerberus = CasterUnit<Caster_Cerberus>({0.0f, 0.0f}, {"skill"}, MasterUnitType::Small, machine);
    GameEntity& unit = *cerberus->entity.Get();
    // Neither this test nor CasterUnit links the two by hand; the unit has found the caster
    // component itself.
    EXPECT_EQ(unit.SkillCaster.Get(), cerberus);
    unit.ConfigureCaster(R"({"attRatio": 50, "pen": 0, "count": 3})", true);
    // Shortens the wait before the first cast from the fixture's 2 s, so that the cast has begun
    // at the first check, after 0.25 s.
    cerberus->delay = 0.1f;
    Run(0.25f);
    EXPECT_TRUE(cerberus->IsCasting());
    EXPECT_FALSE(unit.CanMove());
    Run(0.5f);
    // By now 0.75 s have passed in all. The cast began after about 0.1 s and the clip fires 0.3 s
    // later, so the three missiles of count 3 are out.
    EXPECT_EQ(Shots().size(), 3u) << "FireMissile at 0.3 s";
    Run(1.0f);
    EXPECT_FALSE(cerberus->IsCasting()) << "OnFinishCast at the clip's end";
    // The unit was held in place for the cast, and OnFinishCast has to release it as well as clear
    // the casting flag.
    EXPECT_TRUE(unit.CanMove());

    unit.ConfigureCaster("", false);
    // With no delay left an enabled caster could cast at once, so staying idle for 0.5 s is due to
    // the false passed above.
    cerberus->delay = 0.0f;
    Run(0.5f);
    EXPECT_FALSE(cerberus->IsCasting()) << "a disabled caster is not run";
}

namespace {

nlohmann::ordered_json ReadContent(const std::string& relative) {
    const auto bytes = platform::Storage::ReadFile(platform::Storage::ApplicationDataPath() + "/" + relative);
    // A file that cannot be read gives a null value, which a caller can test with is_null, while
    // malformed JSON throws from parse.
    return bytes ? nlohmann::ordered_json::parse(std::string(bytes->begin(), bytes->end())) : nlohmann::ordered_json();
}

// The monster's master parameter text, or none.
std::optional<std::string> SkillParamsOf(const nlohmann::ordered_json& entities, const std::string& id) {
    // The object is const, so the lookup cannot add a missing key: the "Monster" table has to be
    // there, and each row needs an "Id".
    for (const auto& row : entities["Monster"]) {
        // The first row with the id decides. A row without SkillParams gives the same empty result
        // as no row at all.
        if (row["Id"] == id) return row.contains("SkillParams") ? std::optional(row["SkillParams"].get<std::string>()) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

TEST_F(CasterContentTest, EveryBundledCasterMonsterDecodesItsParametersAndPlaysOnlyStatesThatEndTheirCast) {
    CasterContent::RegisterComponents();
    // The dive's particles.
    StageContent::RegisterComponents();
    // A boss's beam lines are the skills' chain lines.
    SkillContent::RegisterComponents();
    // Both files are checked for null before use, so an unreadable file fails here and not as a
    // loop that has nothing to check.
    const nlohmann::ordered_json templates = ReadContent("battle/caster_templates.json");
    const nlohmann::ordered_json entities = ReadContent("master/entities.json");
    ASSERT_FALSE(templates.is_null());
    ASSERT_FALSE(entities.is_null());
    std::string error;
    ASSERT_TRUE(GameTemplates::RegisterFromText(templates.dump(), &error)) << error;
    ASSERT_FALSE(templates["templates"].empty());
    for (const auto& entry : templates["templates"]) {
        const std::string id = entry["id"];
        SCOPED_TRACE(id);
        EXPECT_EQ(entry["kind"], "unit");
        // The team is part of the lookup; a template that names none is found under 0.
        const auto maker = GameTemplates::Find(GameTemplates::Kind::Unit, id, entry.value("team", 0));
        ASSERT_TRUE(maker);
        platform::GameObject* object = maker.Instantiate(&manager->GetTransform());
        auto* caster = object->GetComponent<GameSkillCaster>();
        ASSERT_NE(caster, nullptr);
        const std::optional<std::string> params = SkillParamsOf(entities, id);
        ASSERT_TRUE(params.has_value()) << "no SkillParams in the master row";
        // A decoding failure is logged and not thrown, so the capture has to be in place before
        // Configure runs. It is made anew for each monster, which ties a message to its id.
        platform::LogCapture capture;
        caster->Configure(*params);
        EXPECT_FALSE(capture.Contains("bad skill parameters")) << *params;
        const auto* animator = object->GetComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_FALSE(caster->StateNames().empty());
        for (const platform::AnimatorLayer& layer : animator->Controller()->layers) {
            for (const platform::AnimatorState& state : layer.states) {
                const auto& names = caster->StateNames();
                // The caster plays only the states it lists, so the others, such as an idle state,
                // are free to have no events.
                if (std::find(names.begin(), names.end(), state.name) == names.end()) continue;
                ASSERT_TRUE(state.clip != nullptr) << state.name;
                // A flow or a dive loops its clip: the caster ends the cast itself.
                if (state.Loops()) {
                    // These two classes are the only ones allowed a looping state. For any other,
                    // a loop would never reach an event that ends the cast.
                    EXPECT_TRUE(dynamic_cast<Caster_LiquidCat*>(caster) != nullptr ||
                                dynamic_cast<Caster_Salamander*>(caster) != nullptr) << state.name;
                    continue;
                }
                ASSERT_FALSE(state.clip->events.empty()) << state.name;
                for (const platform::AnimationEvent& event : state.clip->events) {
                    EXPECT_TRUE(platform::AnimationEvents::HasReceiver(*object, event.functionName)) << event.functionName;
                }
                EXPECT_EQ(state.clip->events.back().functionName, "OnFinishCast") << state.name;
            }
        }
        // The loop above starts from the controller's states and cannot notice a listed name that
        // has no state. This is the check in the other direction.
        for (const std::string& name : caster->StateNames()) EXPECT_TRUE(animator->HasState(0, name)) << name;
        platform::Object::DestroyImmediate(object);
    }
}

namespace {

// The live record of a caster of exactly the class T, as JSON text.
template <class T> bool LiveParamsOf(const GameSkillCaster& caster, std::optional<std::string>& out) {
    // Compares the exact dynamic type. A dynamic_cast would also accept a class derived from T and
    // could report the record of the base, while an exact match also makes the static_cast below
    // valid.
    if (typeid(caster) != typeid(T)) return false;
    out = platform::ToJsonText(static_cast<const T&>(caster).p);
    return true;
}

// The decoded parameters of the striking, support and summoning classes; none for the others.
std::optional<std::string> LiveParams(const GameSkillCaster& caster) {
    // Stays empty unless one of the 36 classes below matches. The chain stops at the first match,
    // and the cast to void drops its result. A class added to the chain also changes the totals
    // expected at the end of the last test, provided a bundled monster uses it.
    std::optional<std::string> out;
    (void)(LiveParamsOf<Caster_Alpaca>(caster, out) || LiveParamsOf<Caster_Baobab>(caster, out) ||
           LiveParamsOf<Caster_Cerberus>(caster, out) || LiveParamsOf<Caster_Contrabass>(caster, out) ||
           LiveParamsOf<Caster_Hedgehog>(caster, out) || LiveParamsOf<Caster_HellAnvil>(caster, out) ||
           LiveParamsOf<Caster_HotChoco>(caster, out) || LiveParamsOf<Caster_HotdogStand>(caster, out) ||
           LiveParamsOf<Caster_Monal>(caster, out) || LiveParamsOf<Caster_MysticKnight>(caster, out) ||
           LiveParamsOf<Caster_P_Hippo>(caster, out) || LiveParamsOf<Caster_Sparrow>(caster, out) ||
           LiveParamsOf<Caster_Panda>(caster, out) || LiveParamsOf<Caster_Rhino>(caster, out) ||
           LiveParamsOf<Caster_Turtle>(caster, out) || LiveParamsOf<Caster_Scorpion>(caster, out) ||
           LiveParamsOf<Caster_SuperAlpaca>(caster, out) || LiveParamsOf<Caster_VolcanoTurtle>(caster, out) ||
           LiveParamsOf<Caster_Armadillo>(caster, out) || LiveParamsOf<Caster_Conch>(caster, out) ||
           LiveParamsOf<Caster_Burger>(caster, out) || LiveParamsOf<Caster_GuardRobot>(caster, out) ||
           LiveParamsOf<Caster_Marmot>(caster, out) || LiveParamsOf<Caster_Mirrorball>(caster, out) ||
           LiveParamsOf<Caster_Dynamite>(caster, out) || LiveParamsOf<Caster_MineRobot>(caster, out) ||
           LiveParamsOf<Caster_MonsterTree>(caster, out) || LiveParamsOf<Caster_Dizuvi>(caster, out) ||
           LiveParamsOf<Caster_WorkRobot>(caster, out) || LiveParamsOf<Caster_Rafflesia>(caster, out) ||
           LiveParamsOf<Caster_ScoutRat>(caster, out) || LiveParamsOf<Caster_MysticBomb>(caster, out) ||
           LiveParamsOf<Caster_Phone>(caster, out) || LiveParamsOf<Caster_P_MonsterTree>(caster, out) ||
           LiveParamsOf<Caster_P_Whale>(caster, out) || LiveParamsOf<Caster_Whale>(caster, out));
    return out;
}

} // namespace

// The bundled monsters author every field of their class's record, and the test record where the class
// has one; what they name (a summoned monster, a puddle, a bullet's hatchling) is bundled too.
TEST_F(CasterContentTest, EveryBundledStrikeSupportOrSummonCasterSetsEveryParameterAndNamesBundledContent) {
    CasterContent::RegisterComponents();
    // The salamander's particles and the bosses' beam lines.
    StageContent::RegisterComponents();
    SkillContent::RegisterComponents();
    const nlohmann::ordered_json templates = ReadContent("battle/caster_templates.json");
    const nlohmann::ordered_json entities = ReadContent("master/entities.json");
    std::string error;
    // As the battle's content set-up: the caster monsters replace the plain ones of the same ids.
    ASSERT_TRUE(GameTemplates::RegisterBundled(&error)) << error;
    // The magic templates are needed for the magicId lookups below, which ask for a template by
    // id.
    ASSERT_TRUE(GameTemplates::RegisterFromText(ReadContent("battle/magic_templates.json").dump(), &error)) << error;
    ASSERT_TRUE(GameTemplates::RegisterFromText(templates.dump(), &error)) << error;
    std::vector<std::string> classes;
    bool onHard = false;
    for (const auto& entry : templates["templates"]) {
        const std::string id = entry["id"];
        SCOPED_TRACE(id);
        platform::GameObject* object =
            GameTemplates::Find(GameTemplates::Kind::Unit, id, entry.value("team", 0)).Instantiate(&manager->GetTransform());
        ASSERT_NE(object, nullptr);
        auto* caster = object->GetComponent<GameSkillCaster>();
        ASSERT_NE(caster, nullptr);
        const std::string params = SkillParamsOf(entities, id).value_or("");
        // Configure fills the live record from the master text, so the comparison below covers the
        // real decoding path.
        caster->Configure(params);
        const std::optional<std::string> live = LiveParams(*caster);
        // Classes outside LiveParams are still built and configured, but their values are not
        // compared and they do not enter the class count.
        if (live) {
            classes.push_back(caster->ClassName());
            const auto authored = nlohmann::ordered_json::parse(params);
            const auto decoded = nlohmann::ordered_json::parse(*live);
            // Goes through the decoded fields, so a field that the master text leaves out fails
            // even if its default would do. An authored key that the record lacks is not noticed
            // here.
            for (const auto& [key, value] : decoded.items()) {
                ASSERT_TRUE(authored.contains(key)) << key;
                // Compared as JSON values, not as text, so 3 and 3.0 count as equal.
                EXPECT_EQ(value, authored[key]) << key;
                if (key == "magicId") {
                    EXPECT_TRUE(GameTemplates::Find(GameTemplates::Kind::Magic, value.get<std::string>(), 0)) << value;
                }
                if (key == "monsterId") {
                    // A master row that exists has a buffer behind it; a null one means that the
                    // id names no monster.
                    EXPECT_NE(MasterData::GetMonster(value.get<std::string>()).ByteBuffer(), nullptr) << value;
                }
            }
            for (const auto& component : entry["object"]["components"]) {
                // Only the component of the caster's own class is of interest, and only if its
                // template authors test values.
                if (component["class"] != caster->ClassName() || !component.contains("testParams")) continue;
                const std::optional<std::string> test = caster->TestParamData();
                ASSERT_TRUE(test.has_value()) << "the class keeps a test record";
                // The live record came from the master row and the test record from the template,
                // so this keeps the two sources from drifting apart.
                EXPECT_EQ(nlohmann::ordered_json::parse(*test), nlohmann::ordered_json::parse(*live))
                    << "the test record is the master's";
            }
        }
        for (const auto& row : entities["Monster"]) {
            // One flagged monster among all the templates is enough, so the flag is only ever set
            // and never cleared.
            if (row["Id"] == id && row.value("SkillParamsOnHard", false)) onHard = true;
        }
        platform::Object::DestroyImmediate(object);
    }
    EXPECT_EQ(classes.size(), 37u) << "a bundled monster per class, and n02's locust with the turtle's";
    // Counted while the list is still whole, because unique below leaves unspecified values at its
    // end.
    EXPECT_EQ(std::count(classes.begin(), classes.end(), "Caster_Turtle"), 2) << "only the turtle's is shared";
    // Sorting comes first because unique removes only neighbouring duplicates. The two
    // Caster_Turtle entries end up side by side and become one, which turns 37 into 36.
    std::sort(classes.begin(), classes.end());
    const std::vector<std::string> carried(classes.begin(), std::unique(classes.begin(), classes.end()));
    EXPECT_EQ(carried.size(), 36u) << "every class carried";
    EXPECT_TRUE(onHard) << "one caster monster casts on Normal and Hard only";
    // These monsters are listed by name because the check above follows only the magicId and
    // monsterId keys. Each needs both a master row and a unit template for team 2.
    for (const char* hatched : {"mo_aloes_x3", "mo_p_egg", "mo_p_squid", "mo_shrimp"}) {
        EXPECT_NE(MasterData::GetMonster(hatched).ByteBuffer(), nullptr) << hatched;
        EXPECT_TRUE(GameTemplates::Find(GameTemplates::Kind::Unit, hatched, 2)) << hatched;
    }
}
