#include "battle/casters/CasterFixture.h"

#include "battle/casters/CasterContent.h"
#include "battle/casters/MovingCasterContent.h"
#include "battle/manager/GameScene.h"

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
    EXPECT_NEAR(goat->yCurve.Evaluate(1.0f), 2.0f, 1e-4f);
    EXPECT_EQ(goat->testParams.throwRange, 2);

    platform::GameObject* noodle = platform::GameObject::Create("spaghetti", &manager->GetTransform());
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

    platform::LogCapture capture;
    platform::GameObject* boss = platform::GameObject::Create("boss", &manager->GetTransform());
    ASSERT_TRUE(GameScene::AddComponent(*boss, "Caster_AlphaGod", {{"laserTop", 5}, {"meteorX", "far"}}));
    auto* god = boss->GetComponent<Caster_AlphaGod>();
    ASSERT_NE(god, nullptr);
    EXPECT_EQ(god->laserTop, 5);
    EXPECT_FLOAT_EQ(god->meteorX, -5.0f) << "a bad value keeps the default";
    EXPECT_TRUE(capture.Contains("meteorX"));
}
