#include "battle/casters/CasterFixture.h"

#include <algorithm>
#include <cctype>
#include <optional>

#include <gmock/gmock.h>

#include "battle/casters/CasterContent.h"
#include "battle/casters/StrikeCasters.h"
#include "battle/skills/SkillContent.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "platform/Storage.h"
#include "platform/animation/AnimationEvents.h"

namespace {

// "Caster_HellAnvil" -> "animation/caster_hell_anvil"; the base class has none of its own.
std::string ControllerOf(const std::string& className) {
    std::string key = "caster";
    for (size_t i = std::string("Caster").size(); i < className.size(); ++i) {
        const char c = className[i];
        if (std::isupper(static_cast<unsigned char>(c)) && key.back() != '_') key += '_';
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return "animation/" + key;
}

} // namespace

class CasterContentTest : public CasterTest {};

TEST_F(CasterContentTest, EveryClassHasABundledAnimatorWhoseClipsReachItAndEndTheCast) {
    for (const auto& [name, maker] : CasterContent::Classes()) {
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
                if (!state.clip || state.Loops()) continue;
                for (const platform::AnimationEvent& event : state.clip->events) {
                    EXPECT_TRUE(platform::AnimationEvents::HasReceiver(*object, event.functionName)) << event.functionName;
                }
                ASSERT_FALSE(state.clip->events.empty());
                EXPECT_EQ(state.clip->events.back().functionName, "OnFinishCast") << state.name;
            }
        }
        platform::Object::DestroyImmediate(object);
    }
}

TEST_F(CasterContentTest, ATemplateAuthorsItsCaster) {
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
    EXPECT_THAT(turtle->stateNames, ::testing::ElementsAre("skill", "missing"));
    EXPECT_FLOAT_EQ(turtle->delayRange.min, 3.0f);
    EXPECT_FLOAT_EQ(turtle->delayRange.max, 5.0f);
    EXPECT_TRUE(turtle->UseTestParam());
    EXPECT_FLOAT_EQ(turtle->duration, 1.5f);
    EXPECT_EQ(turtle->testParams.attRatio, 120);
    turtle->SetTestParam();
    EXPECT_EQ(turtle->p.attRatio, 120) << "the test record round-trips through its text";
    EXPECT_FLOAT_EQ(turtle->p.count, 3.0f);

    platform::LogCapture capture;
    platform::GameObject* bad = platform::GameObject::Create("bad", &manager->GetTransform());
    ASSERT_TRUE(GameScene::AddComponent(*bad, "Caster_Rhino", {{"stateNames", "skill"}}));
    EXPECT_NE(bad->GetComponent<Caster_Rhino>(), nullptr) << "a bad record keeps the defaults";
    EXPECT_TRUE(capture.Contains("[Caster_Rhino] bad"));
}

TEST_F(CasterContentTest, AUnitFindsItsCasterAndItsClipsCallTheCasterInBattle) {
    RegisterBullet("bt_mx_cerberus_missile");
    auto machine = platform::AnimatorControllerLibrary::Load("animation/caster_cerberus");
    ASSERT_NE(machine, nullptr);
    auto* cerberus = CasterUnit<Caster_Cerberus>({0.0f, 0.0f}, {"skill"}, MasterUnitType::Small, machine);
    GameEntity& unit = *cerberus->entity.Get();
    EXPECT_EQ(unit.SkillCaster.Get(), cerberus);
    unit.ConfigureCaster(R"({"attRatio": 50, "pen": 0, "count": 3})", true);
    cerberus->delay = 0.1f;
    Run(0.25f);
    EXPECT_TRUE(cerberus->IsCasting());
    EXPECT_FALSE(unit.CanMove());
    Run(0.5f);
    EXPECT_EQ(Shots().size(), 3u) << "FireMissile at 0.3 s";
    Run(1.0f);
    EXPECT_FALSE(cerberus->IsCasting()) << "OnFinishCast at the clip's end";
    EXPECT_TRUE(unit.CanMove());

    unit.ConfigureCaster("", false);
    cerberus->delay = 0.0f;
    Run(0.5f);
    EXPECT_FALSE(cerberus->IsCasting()) << "a disabled caster is not run";
}

namespace {

nlohmann::ordered_json ReadContent(const std::string& relative) {
    const auto bytes = platform::Storage::ReadFile(platform::Storage::ApplicationDataPath() + "/" + relative);
    return bytes ? nlohmann::ordered_json::parse(std::string(bytes->begin(), bytes->end())) : nlohmann::ordered_json();
}

// The monster's master parameter text, or none.
std::optional<std::string> SkillParamsOf(const nlohmann::ordered_json& entities, const std::string& id) {
    for (const auto& row : entities["Monster"]) {
        if (row["Id"] == id) return row.contains("SkillParams") ? std::optional(row["SkillParams"].get<std::string>()) : std::nullopt;
    }
    return std::nullopt;
}

} // namespace

TEST_F(CasterContentTest, EveryBundledCasterMonsterDecodesItsParametersAndPlaysOnlyStatesThatEndTheirCast) {
    CasterContent::RegisterComponents();
    // A boss's beam lines are the skills' chain lines.
    SkillContent::RegisterComponents();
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
        const auto maker = GameTemplates::Find(GameTemplates::Kind::Unit, id, entry.value("team", 0));
        ASSERT_TRUE(maker);
        platform::GameObject* object = maker.Instantiate(&manager->GetTransform());
        auto* caster = object->GetComponent<GameSkillCaster>();
        ASSERT_NE(caster, nullptr);
        const std::optional<std::string> params = SkillParamsOf(entities, id);
        ASSERT_TRUE(params.has_value()) << "no SkillParams in the master row";
        platform::LogCapture capture;
        caster->Configure(*params);
        EXPECT_FALSE(capture.Contains("bad skill parameters")) << *params;
        const auto* animator = object->GetComponent<platform::Animator>();
        ASSERT_NE(animator, nullptr);
        ASSERT_FALSE(caster->StateNames().empty());
        for (const platform::AnimatorLayer& layer : animator->Controller()->layers) {
            for (const platform::AnimatorState& state : layer.states) {
                const auto& names = caster->StateNames();
                if (std::find(names.begin(), names.end(), state.name) == names.end()) continue;
                ASSERT_TRUE(state.clip && !state.clip->events.empty()) << state.name;
                for (const platform::AnimationEvent& event : state.clip->events) {
                    EXPECT_TRUE(platform::AnimationEvents::HasReceiver(*object, event.functionName)) << event.functionName;
                }
                EXPECT_EQ(state.clip->events.back().functionName, "OnFinishCast") << state.name;
            }
        }
        for (const std::string& name : caster->StateNames()) EXPECT_TRUE(animator->HasState(0, name)) << name;
        platform::Object::DestroyImmediate(object);
    }
}
