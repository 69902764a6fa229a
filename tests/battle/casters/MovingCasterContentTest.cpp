/*
 * Checks that casters can be built from data: first from JSON written in the test, then from the
 * bundled template files. The first test adds components to objects made by hand and reads the
 * fields back, including one bad value. The second loads the templates, instantiates three units
 * and checks that the children and effects they name were found. Components are created from their
 * class name as text, so the registration in SetUp comes before everything else.
 */
#include "battle/casters/CasterFixture.h"

#include "battle/casters/CasterContent.h"
#include "battle/casters/MovingCasterContent.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/skills/SkillContent.h"
#include "battle/stage/StageContent.h"
#include "platform/device/Storage.h"

class MovingCasterContentTest : public CasterTest {
protected:
    void SetUp() override {
        CasterTest::SetUp();
        CasterContent::RegisterComponents();
    }
};

TEST_F(MovingCasterContentTest, TemplatesAuthorSpeedsCurvesAndChildren) {
    platform::GameObject* object = platform::GameObject::Create("goat", &manager->GetTransform());
    ASSERT_TRUE(GameScene::AddComponent(*object, "Caster_Goat",
                                        {{"controller", "animation/caster_goat"},
                                         {"stateNames", {"skill"}},
                                         {"dashSpeed", 7.5},
                                         {"dashDelay", 0.0},
                                         {"flyTime", 0.8},
                                         {"yCurve", {{"keys", {{{"time", 0}, {"value", 0}}, {{"time", 1}, {"value", 1}}}},
                                                     {"from", 0}, {"to", 2}}},
                                         {"testParams", {{"range", 3.0}, {"throwRange", 2}}}}));
    auto* goat = object->GetComponent<Caster_Goat>();
    ASSERT_NE(goat, nullptr);
    EXPECT_FLOAT_EQ(goat->dashSpeed, 7.5f);
    EXPECT_FLOAT_EQ(goat->dashDelay, 0.0f);
    EXPECT_FLOAT_EQ(goat->flyTime, 0.8f);
    // The last key is 1 and the curve runs from 0 to 2, so its value is 0 + (2 - 0) x 1 = 2; a 1
    // here would mean that from and to were left out.
    EXPECT_NEAR(goat->yCurve.Evaluate(1.0f), 2.0f, 1e-4f);
    EXPECT_EQ(goat->testParams.throwRange, 2);

    platform::GameObject* noodle = platform::GameObject::Create("spaghetti", &manager->GetTransform());
    // The children come before the component, because splineInfos names them as text and the
    // references are looked up among the noodle's children.
    platform::GameObject* line = platform::GameObject::Create("line1", &noodle->GetTransform());
    line->AddComponent<platform::LineRenderer>();
    platform::GameObject::Create("root1", &noodle->GetTransform());
    ASSERT_TRUE(GameScene::AddComponent(*noodle, "Caster_Spaghetti",
                                        {{"controller", "animation/caster_spaghetti"},
                                         {"sfx", "sfx_mo_spaghetti_throw"},
                                         {"splineInfos", {{{"line", "line1"}, {"splineStart", "root1"}, {"lineSplit", 6},
                                                           {"catchDelay", 0.4},
                                                           {"catchControl1Distance", {{"min", 0.5}, {"max", 1.5}}}}}}}));
    auto* spaghetti = noodle->GetComponent<Caster_Spaghetti>();
    ASSERT_NE(spaghetti, nullptr);
    ASSERT_EQ(spaghetti->splineInfos.size(), 1u);
    const Caster_Spaghetti::SplineInfo& info = spaghetti->splineInfos[0];
    EXPECT_NE(info.line.Get(), nullptr);
    EXPECT_NE(info.splineStart.Get(), nullptr);
    EXPECT_EQ(info.lineSplit, 6);
    EXPECT_FLOAT_EQ(info.catchDelay, 0.4f);
    EXPECT_FLOAT_EQ(info.catchControl1Distance.max, 1.5f);
    EXPECT_EQ(spaghetti->sfx, "sfx_mo_spaghetti_throw");

    // The capture has to be in place before the component is added, as the message about meteorX
    // is logged while the data is read.
    platform::LogCapture capture;
    platform::GameObject* boss = platform::GameObject::Create("boss", &manager->GetTransform());
    ASSERT_TRUE(GameScene::AddComponent(*boss, "Caster_AlphaGod", {{"laserTop", 5}, {"meteorX", "far"}}));
    auto* god = boss->GetComponent<Caster_AlphaGod>();
    ASSERT_NE(god, nullptr);
    EXPECT_EQ(god->laserTop, 5);
    EXPECT_FLOAT_EQ(god->meteorX, -5.0f) << "a bad value keeps the default";
    EXPECT_TRUE(capture.Contains("meteorX"));
}

namespace {

// Returns a null value when the file cannot be read, and the dump of that is the text null, not an
// empty string. A file with broken JSON makes parse throw instead.
nlohmann::ordered_json ReadContent(const std::string& relative) {
    const auto bytes = platform::Storage::ReadFile(platform::Storage::ApplicationDataPath() + "/" + relative);
    return bytes ? nlohmann::ordered_json::parse(std::string(bytes->begin(), bytes->end())) : nlohmann::ordered_json();
}

} // namespace

// The bundled templates name children that exist: the tentacles, the dive's particles and objects, the
// boss's blast effect, and a push effect the battle can copy.
TEST_F(MovingCasterContentTest, TheBundledTemplatesFindWhatTheyName) {
    // Templates may name stage and skill components too, so these join the casters from SetUp
    // before anything is loaded or instantiated.
    StageContent::RegisterComponents();
    SkillContent::RegisterComponents();
    std::string error;
    ASSERT_TRUE(GameTemplates::RegisterFromText(ReadContent("battle/caster_templates.json").dump(), &error)) << error;
    ASSERT_TRUE(StageContent::RegisterBundledTemplates(&error)) << error;
    // An ASSERT cannot stand in a lambda that returns a value, so a missing template comes back as
    // null and each caller asserts on it.
    const auto make = [this](const char* id) -> platform::GameObject* {
        const auto maker = GameTemplates::Find(GameTemplates::Kind::Unit, id, 2);
        return maker ? maker.Instantiate(&manager->GetTransform()) : nullptr;
    };

    platform::GameObject* noodle = make("mo_spaghetti");
    ASSERT_NE(noodle, nullptr);
    const auto* spaghetti = noodle->GetComponent<Caster_Spaghetti>();
    ASSERT_NE(spaghetti, nullptr);
    ASSERT_EQ(spaghetti->splineInfos.size(), 3u);
    for (const Caster_Spaghetti::SplineInfo& info : spaghetti->splineInfos) {
        EXPECT_NE(info.line.Get(), nullptr);
        // Every part is looked up by name, so a child renamed in the template but not in
        // splineInfos shows up as a null here.
        for (const auto& part : {info.lineStart, info.lineEnd, info.splineStart, info.splineControl1,
                                 info.splineControl2, info.splineEnd, info.throwTarget}) {
            EXPECT_NE(part.Get(), nullptr);
        }
    }
    EXPECT_FALSE(spaghetti->sfx.empty());

    platform::GameObject* diver = make("mo_salamander");
    ASSERT_NE(diver, nullptr);
    const auto* salamander = diver->GetComponent<Caster_Salamander>();
    ASSERT_NE(salamander, nullptr);
    EXPECT_NE(salamander->fxStart.Get(), nullptr);
    EXPECT_NE(salamander->fxEnd.Get(), nullptr);
    EXPECT_EQ(salamander->objectStart.size(), 1u);
    EXPECT_EQ(salamander->objectEnd.size(), 1u);

    platform::GameObject* boss = make("bx_alphagod");
    ASSERT_NE(boss, nullptr);
    const auto* god = boss->GetComponent<Caster_AlphaGod>();
    ASSERT_NE(god, nullptr);
    EXPECT_NE(god->fxBoom.Get(), nullptr);
    // fxForce is an id, not a reference, so a wrong one would stay unseen until used; it must lead
    // to a template of the GameSystem kind.
    EXPECT_TRUE(GameTemplates::Find(GameTemplates::Kind::GameSystem, god->fxForce)) << god->fxForce;
}
