/*
 * Drives the landing, escape, jump and drop animations step by step and checks where objects stand
 * and when callbacks arrive. Objects are built from JSON, started with callbacks that write into
 * local variables, and moved on with Step, where 60 steps make one second. For the player,
 * movement and ending are separate: the curve brings it to its end point, but the finish callback
 * waits for an animation event. A jump instead finishes with its curve, and drop boxes and items
 * follow the moments of their clip.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "battle/manager/GameTemplates.h"
#include "battle/stage/GameDropAnimations.h"
#include "battle/stage/GameFinalMonster.h"
#include "battle/stage/GamePlayerAnimator.h"
#include "battle/stage/StageFixture.h"
#include "foundation/FakeShell.h"
#include "platform/scene/GameObject.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/render/SpriteRenderer.h"

namespace {

using Json = nlohmann::ordered_json;
using Anchor = GamePlayerAnimator::Anchor;

// Keeps the default start value and replaces end and length: Linear(1.0f, 2.0f) stands at about 1
// after half a second, which the jump test reads as height.
OrvAsset::FromToCurve Linear(float duration, float to = 1.0f) {
    OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::DefaultLinear();
    curve.to = to;
    curve.duration = duration;
    return curve;
}

class GameWorldAnimationsTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        shell = std::make_unique<testsupport::FakeShell>();
        // The JSON nodes name their components by class, so these classes have to be registered
        // before Build meets them.
        GamePlayerAnimator::RegisterComponent();
        GameFinalMonster::RegisterComponent();
        GameDropBox::RegisterComponent();
        GameDropItem::RegisterComponent();
    }
    void TearDown() override {
        // Takes things down from the inside out: manager and templates go while the shell still
        // exists, and the shell goes before the base fixture ends.
        GameManager::ResetForTests();
        GameTemplates::Clear();
        shell.reset();
        StageTest::TearDown();
    }
    // A node without a name is called "object". FillObject then adds the components and children
    // to this root; it does not create one itself.
    static platform::GameObject* Build(const Json& node) {
        platform::GameObject* root = platform::GameObject::Create(node.value("name", std::string("object")));
        GameScene::FillObject(node, *root);
        return root;
    }
    std::unique_ptr<testsupport::FakeShell> shell;
};

TEST_F(GameWorldAnimationsTest, TheLandingStartsAtItsAnchorRelativeToTheOriginBothLowerCornersFromTheLeft) {
    const platform::Rect bounds{2.0f, 1.0f, 20.0f, 10.0f};  // centred off the origin: it does not count
    const struct {
        Anchor anchor;
        platform::Vector2 start;
    } cases[] = {
        {Anchor::UpperLeft, {-10, 5}},  {Anchor::UpperCenter, {0, 5}},  {Anchor::UpperRight, {10, 5}},
        {Anchor::MiddleLeft, {-10, 0}}, {Anchor::MiddleCenter, {0, 0}}, {Anchor::MiddleRight, {10, 0}},
        {Anchor::LowerLeft, {-10, -5}}, {Anchor::LowerCenter, {0, -5}}, {Anchor::LowerRight, {-10, -5}},
    };
    for (const auto& c : cases) {
        // Half the size gives the offset: 20 x 10 means 10 to the side and 5 up or down, and the
        // rectangle's corner (2, 1) is not added. LowerRight shares the start of LowerLeft at
        // (-10, -5), and the landing test below counts on that.
        const platform::Vector2 start = GamePlayerAnimator::AnchorPoint(c.anchor, bounds);
        EXPECT_EQ(start.x, c.start.x) << static_cast<int>(c.anchor);
        EXPECT_EQ(start.y, c.start.y) << static_cast<int>(c.anchor);
    }
}

TEST_F(GameWorldAnimationsTest, ALandingCopiesTheSkinsAnimationObjectAndASkinWithoutOneStillFliesIn) {
    // The template is looked up as the skin's name plus "_anim", so "ps_test" finds this one and
    // "ps_bare" finds none.
    GameTemplates::Register(GameTemplates::Kind::GameSystem, "ps_test_anim", [](platform::GameObject& root) {
        root.AddComponent<platform::SpriteRenderer>();
    });
    for (const std::string skin : {"ps_test", "ps_bare"}) {
        platform::GameObject* lander = Build({{"name", "lander"},
                                              {"components", {{{"class", "GamePlayerAnimator"}, {"landingAnchor", 8},
                                                               {"landingCurve", {{"keys", {{{"time", 0}, {"value", 0}, {"inTangent", 1}, {"outTangent", 1}},
                                                                                            {{"time", 1}, {"value", 1}, {"inTangent", 1}, {"outTangent", 1}}}},
                                                                                 {"from", 0}, {"to", 1}, {"duration", 1.0}}}}}},
                                              {"children", {{{"name", "PlayerPivot"}}}}});
        auto* animator = lander->GetComponent<GamePlayerAnimator>();
        bool finished = false;
        animator->Landing(skin, {0.0f, 0.0f, 20.0f, 10.0f}, {2.0f, 1.0f}, [&finished] { finished = true; });
        const platform::Transform* pivot = lander->GetTransform().Find("PlayerPivot");
        EXPECT_EQ(pivot->ChildCount(), skin == "ps_test" ? 1 : 0) << skin;
        EXPECT_EQ(lander->GetTransform().Position().x, -10.0f) << skin << ": lower right enters from the lower left";
        EXPECT_EQ(lander->GetTransform().Position().y, -5.0f) << skin;
        Step(30);
        // The way from -10 to 2 is 12 units in 60 steps, so 30 steps lead to -10 + 6 = -4. One
        // step covers 0.2, and the tolerance of 0.25 allows for being one frame early or late.
        EXPECT_NEAR(lander->GetTransform().Position().x, -4.0f, 0.25f) << skin << ": halfway along the line";
        Step(40);
        // After 70 steps the one-second curve is over, so the position must be exactly the target
        // and no longer an approximation.
        EXPECT_EQ(lander->GetTransform().Position().x, 2.0f) << skin;
        EXPECT_FALSE(finished) << "the clip's event ends the landing, not the flight";
        // The copied object holds just a sprite renderer and has no clip to send the event, so the
        // test calls the handler itself.
        animator->OnPlayerAnimationLanding();
        EXPECT_TRUE(finished);
        Step();
    }
}

TEST_F(GameWorldAnimationsTest, AnEscapeHidesTheLanderAtItsCurvesEndAndWaitsForTheClipsEvent) {
    platform::GameObject* lander = Build({{"name", "lander"},
                                          {"components", {{{"class", "GamePlayerAnimator"}}}},
                                          {"children", {{{"name", "PlayerPivot"}}, {{"name", "EscapeFx"}, {"active", false}}}}});
    auto* animator = lander->GetComponent<GamePlayerAnimator>();
    // The node carries no escape curve, so it is set before Escape starts. Half a second is 30
    // steps, and the 32 steps below run just past its end.
    animator->escapeCurve = Linear(0.5f);
    int finished = 0;
    animator->Escape("", {4.0f, 0.0f}, {0.0f, 0.0f}, [&finished] { ++finished; });
    EXPECT_TRUE(lander->GetTransform().Find("EscapeFx")->GetGameObject().ActiveSelf());
    Step(32);
    EXPECT_EQ(lander->GetTransform().Position().x, 0.0f);
    // The pivot is hidden, not the lander itself, which still has to take the event. Send
    // returning 1 shows that it did.
    EXPECT_FALSE(lander->GetTransform().Find("PlayerPivot")->GetGameObject().ActiveSelf());
    EXPECT_EQ(finished, 0);
    EXPECT_EQ(platform::AnimationEvents::Send(*lander, "OnPlayerAnimationEscape"), 1);
    EXPECT_EQ(finished, 1);
}

TEST_F(GameWorldAnimationsTest, AJumpMovesLinearlyWithTheCurveOnItsHeightAndStopsWhenTheBattleCloses) {
    auto* manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Disabled so that the manager runs no frames of its own; the test sets the battle state by
    // hand.
    manager->SetEnabled(false);
    GameTemplates::Register(GameTemplates::Kind::GameSystem, "fx_land", [](platform::GameObject&) {});
    for (const bool closes : {false, true}) {
        platform::GameObject* object = Build({{"name", "jumper"},
                                              {"components", {{{"class", "GameFinalMonster"}, {"fxJumpEnd", "fx_land"}}}},
                                              {"children", {{{"name", "FxJump"}, {"active", false}}}}});
        auto* jumper = object->GetComponent<GameFinalMonster>();
        jumper->jumpCurve = Linear(1.0f, 2.0f);  // rises to 2 over the second
        std::vector<platform::Vector2> seen;
        int finished = 0;
        jumper->Jump(*manager, {0.0f, 0.0f}, {10.0f, 0.0f}, [&seen](platform::Vector2 at) { seen.push_back(at); },
                     [&finished] { ++finished; });
        EXPECT_TRUE(object->GetTransform().Find("FxJump")->GetGameObject().ActiveSelf());
        Step(30);
        ASSERT_FALSE(seen.empty());
        EXPECT_NEAR(seen.back().x, 5.0f, 0.2f) << "half the way at half the time";
        EXPECT_NEAR(seen.back().y, 1.0f, 0.05f) << "the curve's value added on y";
        // Set in mid-flight, after 30 of the 60 steps. The open run goes on to 70 steps and lands;
        // in the closed run neither callback may be called again.
        manager->IsSystemClosed = closes;
        const size_t before = seen.size();
        Step(40);
        if (closes) {
            EXPECT_EQ(seen.size(), before) << "no step after the battle closed";
            EXPECT_EQ(finished, 0);
            EXPECT_EQ(manager->GetTransform().Find("fx_land(Clone)"), nullptr);
        } else {
            EXPECT_EQ(seen.back().x, 10.0f);
            EXPECT_EQ(finished, 1);
            const platform::Transform* land = manager->GetTransform().Find("fx_land(Clone)");
            ASSERT_NE(land, nullptr) << "the landing effect at the end point";
            EXPECT_EQ(land->Position().x, 10.0f);
            // Destroyed at once because the closing run looks for the same name under the same
            // manager and expects to find nothing. An effect left over from this run would fail
            // that check.
            platform::Object::DestroyImmediate(&land->GetGameObject());
        }
        manager->IsSystemClosed = false;
    }
}

TEST_F(GameWorldAnimationsTest, ADropBoxCarriesItsObjectAndCallsBackOnceEvenWithoutOne) {
    const Json box = {{"name", "box"},
                      {"components", {{{"class", "GameDropBox"}, {"controller", "animation/ingame_drop_box"}}}},
                      {"children", {{{"name", "ItemRoot"}}}}};
    platform::GameObject* holder = platform::GameObject::Create("Field");
    platform::GameObject* item = platform::GameObject::Create("Building", &holder->GetTransform());
    // Starts hidden under another parent, so the checks can tell that Play shows the item, moves
    // it into the box and returns it to its old parent at the drop.
    item->SetActive(false);
    platform::GameObject* first = Build(box);
    first->GetTransform().SetPosition({3.0f, 4.0f, 0.0f});
    int drops = 0;
    first->GetComponent<GameDropBox>()->Play(item, [&drops] { ++drops; });
    EXPECT_TRUE(item->ActiveSelf());
    EXPECT_EQ(item->GetTransform().Parent(), first->GetTransform().Find("ItemRoot"));
    Step(60);  // the clip drops at 0.8 s
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(item->GetTransform().Parent(), &holder->GetTransform());
    // The item stays where the box stood, at x = 3, although its old parent sits at the origin:
    // the change of parent must keep the world position.
    EXPECT_EQ(item->GetTransform().Position().x, 3.0f);
    // A Ref turns null once its object is destroyed, where the raw pointer would dangle. The box
    // has to be gone after 90 steps, 1.5 seconds into its clip.
    const platform::Ref<platform::GameObject> firstRef(first);
    Step(30);
    EXPECT_EQ(firstRef.Get(), nullptr) << "the box ends with its clip";
    EXPECT_EQ(drops, 1);

    // An entity gone before its drop: the box still plays and calls back.
    platform::GameObject* second = Build(box);
    // A plain nullptr would fit both the entity and the object form of Play, so the cast picks
    // one. The count runs on across the three boxes, which is why 2 is expected next.
    second->GetComponent<GameDropBox>()->Play(static_cast<GameEntity*>(nullptr), [&drops] { ++drops; });
    Step(60);
    EXPECT_EQ(drops, 2);

    // Without an animator both moments come at once.
    platform::GameObject* bare = Build({{"name", "bare"}, {"components", {{{"class", "GameDropBox"}}}}});
    const platform::Ref<platform::GameObject> bareRef(bare);
    bare->GetComponent<GameDropBox>()->Play(static_cast<platform::GameObject*>(nullptr), [&drops] { ++drops; });
    // Checked before any step, so Play itself must have made the call. The box is destroyed by the
    // single step that follows.
    EXPECT_EQ(drops, 3);
    Step();
    EXPECT_EQ(bareRef.Get(), nullptr);
}

TEST_F(GameWorldAnimationsTest, ADropItemReportsItsActionAndItsEndOnceEach) {
    platform::GameObject* object = Build({{"name", "item"}, {"components", {{{"class", "GameDropItem"}, {"controller", "animation/ingame_drop_item"}}}}});
    auto* item = object->GetComponent<GameDropItem>();
    std::vector<std::string> heard;
    item->Play([&heard] { heard.push_back("action"); }, [&heard] { heard.push_back("end"); });
    // The action has come by 40 steps, about 0.67 seconds, and the end by 70 steps, about 1.17
    // seconds.
    Step(40);
    EXPECT_EQ(heard, std::vector<std::string>{"action"});
    Step(30);
    EXPECT_EQ(heard, (std::vector<std::string>{"action", "end"}));
    // Repeats both events by hand, after each has already done its work.
    item->OnAction();
    item->OnFinish();
    EXPECT_EQ(heard.size(), 2u) << "each callback is forgotten once called";
}

} // namespace
