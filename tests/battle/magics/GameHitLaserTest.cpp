/*
 * Checks a beam weapon: where it ends, whom it reports and when, and how its width grows and
 * shrinks. Make builds the laser from template data under a fresh owner unit, initializes it and
 * collects each reported entity in reports, with null standing for a beam that met nothing. Tests
 * then call Activate, Step and Deactivate, and read the result from the line renderer, the end
 * point and the sparks. Initialization has to come before firing, while the last test fills an
 * object from data alone and never fires it.
 */
#include "battle/magics/TriggerFixture.h"

#include <vector>

#include "battle/magics/GameHitLaser.h"
#include "battle/manager/GameScene.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

// A laser on a unit of its own, built from its template form: a line, a start with a spark and an end
// with a spark, unless asked without an end.
class GameHitLaserTest : public TriggerTest {
protected:
    // Each call replaces owner and subscription but leaves reports as it is, so a test that makes
    // several lasers has to clear the list itself.
    GameHitLaser* Make(const char* direction, platform::Vector2 at, float startTime = 0.0f, float endTime = 0.0f,
                       bool withEnd = true) {
        owner = Unit(Team::Player, at);
        Json node = {{"name", "Laser"},
                     {"components", {{{"class", "GameHitLaser"}, {"direction", direction}, {"radius", 0.1}, {"start", "Start"},
                                      {"startTime", startTime}, {"endTime", endTime}}}},
                     {"children", {{{"name", "Line"}, {"components", {{{"class", "LineRenderer"}}}}},
                                   {{"name", "Start"}, {"children", {{{"name", "Spark"}, {"components", {{{"class", "ParticleSystem"}}}}}}}}}}};
        // The field and the child are added together because the field finds the end object by its
        // name. Index 0 is the GameHitLaser entry, the only component on the root.
        if (withEnd) {
            node["components"][0]["end"] = "End";
            node["children"].push_back({{"name", "End"}, {"children", {{{"name", "Spark"}, {"components", {{{"class", "ParticleSystem"}}}}}}}});
        }
        // A child of the owner, so the beam starts where the unit stands.
        platform::GameObject* object = platform::GameObject::Create("Laser", &owner->GetTransform());
        GameScene::FillObject(node, *object);
        GameHitLaser* laser = object->GetComponent<GameHitLaser>();
        laser->Initialize(*manager, *owner);
        // The subscription is stored in the fixture because it has to outlive this call; reports
        // is filled through it during later steps.
        subscription = laser->OnHit().Subscribe([this](GameEntity* hit) { reports.push_back(hit); });
        return laser;
    }
    static platform::LineRenderer& Line(GameHitLaser& laser) {
        return *laser.GetTransform().Find("Line")->GetGameObject().GetComponent<platform::LineRenderer>();
    }

    PlainUnit* owner = nullptr;
    std::vector<GameEntity*> reports;
    platform::Subscription subscription;
};

TEST_F(GameHitLaserTest, WithNothingInReachTheBeamEnds32UnitsOnAndReportsNoEntityEveryQuarterSecond) {
    GameHitLaser* laser = Make("Right", {-8.0f, 3.0f});
    EXPECT_FALSE(laser->GetGameObject().ActiveSelf()) << "hidden until fired";
    EXPECT_EQ(laser->OnHit().Count(), 2u) << "the hit event starts with a do-nothing listener";
    laser->Activate();
    EXPECT_TRUE(reports.empty()) << "the first drawing reports nothing";
    // The beam runs from x = -8 over 32 units, so it ends at 24. The line and the end object are
    // expected at the same point.
    EXPECT_NEAR(laser->EndPoint().x, -8.0f + GameHitLaser::MAX_DISTANCE, 1e-4f);
    EXPECT_EQ(laser->EndPoint().y, 3.0f);
    EXPECT_NEAR(Line(*laser).GetPosition(1).x, 24.0f, 1e-4f);
    EXPECT_NEAR(laser->GetTransform().Find("End")->Position().x, 24.0f, 1e-4f);
    Step(1, 1.0f / 60.0f);
    ASSERT_EQ(reports.size(), 1u) << "the first report of a first firing comes on its first frame";
    EXPECT_EQ(reports.front(), nullptr);
}

TEST_F(GameHitLaserTest, ReportsFollowBattleTimeNotTheFrameRateAndTheRemainderCarriesAcrossFirings) {
    // The same 1.9 s is cut into 114, 57 and 19 frames.
    for (const float frame : {1.0f / 60.0f, 1.0f / 30.0f, 0.1f}) {
        reports.clear();
        GameHitLaser* laser = Make("Up", {6.0f, -4.0f});
        laser->Activate();
        // 1.9 s: off the report times, so float sums cannot tip one either way.
        const int frames = static_cast<int>(1.9f / frame + 0.5f);
        for (int i = 0; i < frames; ++i) laser->Step(frame);
        // One report comes on the first frame and seven more follow at quarter seconds up to 1.75
        // s, which makes 8. The ninth is due only around 2 s.
        EXPECT_EQ(reports.size(), 8u) << "frame " << frame;
        // Fired again at once: the next report waits for what was left, not for a new first frame.
        laser->Deactivate();
        laser->Activate();
        // Brings the firing time to about 1.91 s, still short of the ninth report. If firing again
        // reset the counter, this step would report at once and give 9.
        laser->Step(0.01f);
        EXPECT_EQ(reports.size(), 8u) << "frame " << frame;
        // This laser is still firing, so its object is switched off before the next pass makes
        // another in the same place.
        laser->GetGameObject().SetActive(false);
    }
}

TEST_F(GameHitLaserTest, TheOwnersColliderIsSkippedAndTheBeamStopsAtTheNextOne) {
    PlainUnit* monster = Unit(Team::Monster, {3.0f, 2.0f});
    GameHitLaser* laser = Make("Right", {0.0f, 2.0f});
    laser->Activate();
    laser->Step(1.0f / 60.0f);
    ASSERT_EQ(reports.size(), 1u);
    // The owner stands at the very start of the beam, so without the skip it would be reported
    // instead of the monster.
    EXPECT_EQ(reports.front(), monster);
    // The sweep of radius 0.1 touches the monster's 0.25 circle at its near side.
    EXPECT_NEAR(laser->EndPoint().x, 2.75f, 0.02f);
    EXPECT_EQ(laser->EndPoint().y, 2.0f) << "only the beam's own axis follows the hit";
}

TEST_F(GameHitLaserTest, WidthFollowsTheStartAndEndCurvesAndZeroTimesActAtOnce) {
    GameHitLaser* quick = Make("Left", {0.0f, 4.0f});
    quick->Activate();
    EXPECT_EQ(Line(*quick).WidthMultiplier(), 1.0f) << "no start time: full width at once";
    quick->Step(0.02f);
    quick->Deactivate();
    quick->Step(0.02f);
    EXPECT_FALSE(quick->GetGameObject().ActiveSelf()) << "no end time: hidden at the first ending frame";

    // Opens over 0.2 s and closes over 0.4 s. The two times differ, so using one in place of the
    // other would show in the widths below.
    GameHitLaser* eased = Make("Down", {5.0f, 4.0f}, 0.2f, 0.4f);
    platform::ParticleSystem* spark = eased->GetTransform().Find("Start/Spark")->GetGameObject().GetComponent<platform::ParticleSystem>();
    eased->Activate();
    EXPECT_EQ(Line(*eased).WidthMultiplier(), 0.0f);
    // Halfway through the 0.2 s opening, where the default ease gives half the width.
    eased->Step(0.1f);
    EXPECT_NEAR(Line(*eased).WidthMultiplier(), 0.5f, 1e-3f);
    // At 0.3 s the opening time is exceeded, and the width has to stop at 1 rather than run on.
    eased->Step(0.2f);
    EXPECT_NEAR(Line(*eased).WidthMultiplier(), 1.0f, 1e-3f);
    eased->Deactivate();
    // The spark stops at once, while the line still has its closing time to run.
    EXPECT_FALSE(spark->EmissionEnabled());
    // Half of the 0.4 s closing: the object has to stay active while the line is still narrowing.
    eased->Step(0.2f);
    EXPECT_NEAR(Line(*eased).WidthMultiplier(), 0.5f, 1e-3f);
    EXPECT_TRUE(eased->GetGameObject().ActiveSelf());
    eased->Step(0.2f);
    EXPECT_FALSE(eased->GetGameObject().ActiveSelf());
    eased->Activate();
    EXPECT_TRUE(spark->EmissionEnabled()) << "a new firing emits again";
}

TEST_F(GameHitLaserTest, WithoutAnEndObjectTheLineStillReachesTheComputedEnd) {
    GameHitLaser* laser = Make("Up", {-3.0f, -5.0f}, 0.0f, 0.0f, false);
    laser->Activate();
    // Without an end object the line's second point is the only place to read the end: -5 + 32 =
    // 27.
    EXPECT_NEAR(Line(*laser).GetPosition(1).y, -5.0f + GameHitLaser::MAX_DISTANCE, 1e-4f);
    EXPECT_EQ(Line(*laser).GetPosition(1).x, -3.0f);
}

TEST_F(GameHitLaserTest, AClosingBattleDeactivatesAFiringLaser) {
    GameHitLaser* laser = Make("Right", {0.0f, -3.0f}, 0.0f, 1.0f);
    laser->Activate();
    manager->IsSystemClosed = true;
    // The step covers 0.05 s of a 1 s closing, so the flag has to be set as soon as the laser is
    // told to stop, not when it has disappeared.
    laser->Step(0.05f);
    EXPECT_TRUE(laser->IsDeactivated());
    // Opened again so that the fixture's teardown does not meet a closed battle.
    manager->IsSystemClosed = false;
}

} // namespace

namespace {

TEST_F(GameHitLaserTest, BadAuthoredPartsAreLoggedAndLeaveTheirDefaults) {
    // No owner and no Initialize: only the reading of the template data is under test.
    platform::GameObject* object = platform::GameObject::Create("Laser");
    GameScene::FillObject({{"name", "Laser"},
                           {"components", {{{"class", "GameHitLaser"}, {"direction", "Sideways"}, {"startCurve", "steep"},
                                            {"lines", {"Nowhere"}}, {"end", "Missing"}}}}},
                          *object);
    const GameHitLaser* laser = object->GetComponent<GameHitLaser>();
    ASSERT_NE(laser, nullptr);
    EXPECT_EQ(laser->direction, GameHitLaser::Direction::Right);
    EXPECT_NE(laser->startCurve.curve, nullptr) << "the default ease stays";
    // A line name that matches no child is left out of the list, not kept as a null entry.
    EXPECT_TRUE(laser->lines.empty());
    EXPECT_EQ(laser->end.Get(), nullptr);
}

} // namespace
