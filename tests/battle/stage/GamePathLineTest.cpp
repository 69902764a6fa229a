/*
 * Tests the line that shows a route: it draws the points on its line renderers, puts an effect at
 * the last point and fades by curves. Lines are built from a JSON template and start hidden; Set
 * shows one, and Remove or the end of a short life frees it again. IsUsing ties this to the pool,
 * which may hand out a line once it is no longer in use. Time is advanced by Step in frames of a
 * sixtieth of a second.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/manager/GameScene.h"
#include "battle/stage/GamePathLine.h"
#include "battle/stage/StageFixture.h"
#include "foundation/ObjectTemplate.h"
#include "foundation/Pool.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/pathfinding/Path.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

// Two lines and an end effect; the opacity holds at 1 for 1 s, the creation rises over 0.5 s and the
// removal falls over 0.5 s, each eased in and out.
const char* LINE_TEMPLATE = R"({
  "name": "line",
  "components": [{"class": "GamePathLine", "isPermanent": %PERMANENT%,
    "alphaCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "from": 1, "to": 1, "duration": 1},
    "creatingCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "from": 0, "to": 1, "duration": 0.5},
    "removingCurve": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "from": 1, "to": 0, "duration": 0.5},
    "fxLastPoint": "End"}],
  "children": [
    {"name": "A", "components": [{"class": "LineRenderer", "color": [1, 0, 0, 1]}]},
    {"name": "B", "components": [{"class": "LineRenderer", "startColor": [0, 1, 0, 1], "endColor": [0, 0, 1, 1]}]},
    {"name": "End", "children": [{"name": "Spark", "components": [{"class": "ParticleSystem"}]}]}
  ]
})";

// An empty list gives a path object without points, which is a different case from a null path.
std::shared_ptr<platform::Path> Route(std::vector<platform::Vector3> points) {
    auto path = std::make_shared<platform::Path>();
    path->Points() = std::move(points);
    return path;
}

class GamePathLineTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        // The template names its component by class name, so the class has to be registered before
        // FillObject can create it.
        GamePathLine::RegisterComponent();
    }

    static GamePathLine* Make(bool permanent, platform::Transform* parent = nullptr) {
        std::string text = LINE_TEMPLATE;
        // The marker is 11 characters long and stands without quotes in the template, so the
        // replacement becomes a JSON boolean.
        text.replace(text.find("%PERMANENT%"), 11, permanent ? "true" : "false");
        platform::GameObject* root = platform::GameObject::Create("line", parent);
        GameScene::FillObject(nlohmann::ordered_json::parse(text), *root);
        // Hidden like a free line in a pool, so the tests can see that Set is what activates it.
        root->SetActive(false);
        return root->GetComponent<GamePathLine>();
    }
    static platform::LineRenderer& Line(GamePathLine& line, const char* name) {
        return *line.GetTransform().Find(name)->GetGameObject().GetComponent<platform::LineRenderer>();
    }
    static platform::ParticleSystem& Spark(GamePathLine& line) {
        return *line.GetTransform().Find("End/Spark")->GetGameObject().GetComponent<platform::ParticleSystem>();
    }
};

TEST_F(GamePathLineTest, ARouteWithoutPointsLeavesAFreshLineHiddenAndFree) {
    GamePathLine* line = Make(false);
    ASSERT_NE(line, nullptr);
    // Both rounds use the same line: a null path must leave nothing behind that the empty route
    // would then meet.
    for (const auto& path : {std::shared_ptr<platform::Path>{}, Route({})}) {
        line->Set(path, false);
        EXPECT_FALSE(line->IsUsing());
        EXPECT_FALSE(line->GetGameObject().ActiveSelf());
    }
    // A line already drawn keeps its points.
    line->Set(Route({{0, 0, 0}, {3, 0, 0}}), false);
    // An empty route does not count as a request to clear, so the two points drawn before stay
    // visible.
    line->Set(Route({}), false);
    EXPECT_TRUE(line->IsUsing());
    EXPECT_EQ(Line(*line, "A").PositionCount(), 2);
}

TEST_F(GamePathLineTest, SetDrawsEveryLineMovesTheEffectAndKeepsEachLinesColours) {
    GamePathLine* line = Make(false);
    line->Set(Route({{0, 0, 0}, {1, 0, 0}, {1, 2, 0}}), false);
    for (const char* name : {"A", "B"}) {
        const platform::LineRenderer& drawn = Line(*line, name);
        ASSERT_EQ(drawn.PositionCount(), 3) << name;
        EXPECT_EQ(drawn.GetPosition(2).y, 2.0f) << name;
    }
    // The effect object follows the end of the route, here (1, 2, 0).
    EXPECT_EQ(line->GetTransform().Find("End")->Position().y, 2.0f);
    EXPECT_TRUE(Spark(*line).EmissionEnabled());
    EXPECT_EQ(Line(*line, "B").StartColor().g, 1.0f);
    // "B" has different start and end colours. The fade writes the opacity, so it must leave red,
    // green and blue alone at both ends instead of spreading one colour over the line.
    EXPECT_EQ(Line(*line, "B").EndColor().b, 1.0f);
    EXPECT_EQ(Line(*line, "B").EndColor().a, 1.0f);
    // A shorter route shrinks the lines.
    line->Set(Route({{0, 0, 0}, {4, 0, 0}}), false);
    EXPECT_EQ(Line(*line, "A").PositionCount(), 2);
    EXPECT_EQ(Line(*line, "A").GetPosition(1).x, 4.0f);
}

TEST_F(GamePathLineTest, LifeCreationAndRemovalFollowRealTimeEvenWhilePaused) {
    struct Case {
        const char* what;
        bool permanent;
        bool creating;
        bool remove;
        float after;       // seconds
        bool using_;       // still in use then
        float alpha;       // opacity then (when in use)
    };
    // The curves are eased symmetrically, so after 0.25 s of 0.5 s the opacity is exactly half.
    // The 5 s case runs far past the 1 s alpha curve to show that a permanent line ignores its
    // end.
    const Case cases[] = {
        {"a short-lived line expires with its alpha curve", false, false, false, 1.02f, false, 0.0f},
        {"a short-lived line is shown before", false, false, false, 0.5f, true, 1.0f},
        {"a permanent line stays", true, false, false, 5.0f, true, 1.0f},
        {"halfway through the creation", true, true, false, 0.25f, true, 0.5f},
        {"the creation has run", true, true, false, 0.6f, true, 1.0f},
        {"halfway through the removal", true, false, true, 0.25f, true, 0.5f},
        {"the removal has run", true, false, true, 0.52f, false, 0.0f},
    };
    for (const Case& c : cases) {
        // The reset gives each case a fresh engine, so the layer names and the component
        // registration from SetUp have to be made again.
        platform::Engine::Reset();
        stagetest::NameLayers();
        GamePathLine::RegisterComponent();
        GamePathLine* line = Make(c.permanent);
        line->Set(Route({{0, 0, 0}, {1, 0, 0}}), c.creating);
        if (c.remove) line->Remove();
        // With a time scale of 0 scaled time stands still, so a line that counted in it would
        // never fade or expire here.
        platform::Time::SetTimeScale(0.0f);  // a paused battle
        // Turns seconds into whole frames: 1.02 s gives 61 frames, or about 1.017 s, one frame
        // past the end of the 1 s curve.
        Step(static_cast<int>(c.after * 60.0f + 0.5f));
        EXPECT_EQ(line->IsUsing(), c.using_) << c.what;
        EXPECT_EQ(line->GetGameObject().ActiveSelf(), c.using_) << c.what;
        // A freed line's opacity has no meaning, so it is compared only while the line is in use.
        if (c.using_) {
            EXPECT_NEAR(line->Alpha(), c.alpha, 0.02f) << c.what;
            EXPECT_NEAR(Line(*line, "A").StartColor().a, c.alpha, 0.02f) << c.what;
            EXPECT_EQ(Line(*line, "A").StartColor().r, 1.0f) << c.what;
        }
    }
}

TEST_F(GamePathLineTest, SetDuringTheRemovalCancelsItAndReleaseFreesAtOnce) {
    GamePathLine* line = Make(true);
    line->Set(Route({{0, 0, 0}, {1, 0, 0}}), false);
    line->Remove();
    EXPECT_FALSE(Spark(*line).EmissionEnabled());
    // 15 frames are 0.25 s, half of the removal.
    Step(15);
    line->Set(Route({{0, 0, 0}, {2, 0, 0}}), false);
    EXPECT_FALSE(line->IsRemoving());
    EXPECT_TRUE(Spark(*line).EmissionEnabled());
    // The cancelled removal had 0.25 s left; a full second later it would have freed the line if
    // Set had merely redrawn it.
    Step(60);
    EXPECT_TRUE(line->IsUsing());
    EXPECT_EQ(line->Alpha(), 1.0f);
    // No Step follows: Release skips the removal curve and hides the line within the call.
    line->Release();
    EXPECT_FALSE(line->IsUsing());
    EXPECT_FALSE(line->GetGameObject().ActiveSelf());
}

TEST_F(GamePathLineTest, APortalsThirdChangeWhileTwoLinesRunGrowsItsPoolOfTwo) {
    platform::GameObject* portal = platform::GameObject::Create("portal");
    // The factory builds permanent lines under the portal's transform, so they leave use through
    // Remove and not by expiring.
    OrvAsset::Pool<GamePathLine> pool(OrvAsset::ObjectTemplate<GamePathLine>([](platform::Transform* parent) { return Make(true, parent); }),
                                      &portal->GetTransform(), 2);
    GamePathLine* shown = nullptr;
    const auto change = [&](float y) {
        // The old line is asked to fade before the next is fetched, yet it stays in use for the
        // 0.5 s of its removal, so the pool must not hand it out again.
        if (shown != nullptr) shown->Remove();
        shown = pool.GetNext();
        shown->Set(Route({{0, 0, 0}, {1, y, 0}}), true);
        return shown;
    };
    GamePathLine* first = change(1);
    // Six frames are 0.1 s, well inside a removal, so the changes overlap.
    Step(6);
    GamePathLine* second = change(2);
    EXPECT_NE(second, first);
    Step(6);
    // The first fades out by the removal curve while the second fades in by the creation curve.
    EXPECT_TRUE(first->IsRemoving());
    EXPECT_LT(first->Alpha(), 1.0f);
    EXPECT_TRUE(second->IsCreating());
    // 0.1 s of 0.5 s is 0.2 of the way; the easing 3t² - 2t³ gives 0.12 - 0.016 = 0.104.
    EXPECT_NEAR(second->Alpha(), 0.104f, 0.01f);  // a fifth of the way along the eased rise
    // The first line has been fading for 0.1 s and the second begins to fade in this call. Both
    // are still in use, so the pool has to create a third instead of cutting a fade short.
    GamePathLine* third = change(3);
    EXPECT_EQ(pool.Size(), 3);
    EXPECT_NE(third, first);
    EXPECT_NE(third, second);
}

} // namespace
