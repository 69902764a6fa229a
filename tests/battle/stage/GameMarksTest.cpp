/*
 * Runs the marks, the drop element and the indicators of a battle stage through their life from
 * Show to free. The fixture registers small JSON templates with simple curves, Make instantiates
 * one and switches it off, and a test then shows it and advances the clock with Step. Expected
 * values are worked out by hand from the curves, so a change to a template's numbers changes the
 * tests that use it. Time scale, GameManager and the template registry are shared between tests
 * and are put back in TearDown.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "battle/entities/GameBuilding.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameTemplates.h"
#include "battle/stage/GameEffector.h"
#include "battle/stage/GameFlowMark.h"
#include "battle/stage/GameIndicators.h"
#include "battle/stage/GameMark.h"
#include "battle/stage/GameMarkContent.h"
#include "battle/stage/StageFixture.h"
#include "foundation/FakeShell.h"
#include "platform/math/Random.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "shell/ui/InterfaceRandom.h"

namespace {

using Kind = GameTemplates::Kind;

// Rises 2 units, grows from 1 to 3 and fades from 1 to 0, all linearly, over curveDuration.
constexpr const char* kTemplates = R"({"templates": [
  {"kind": "system", "id": "flow", "object": {"name": "flow", "components": [
    {"class": "GameFlowMark", "curveDuration": 1, "pictures": ["Icon"],
     "positionCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}], "from": 0, "to": 2},
     "scaleCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}], "from": 1, "to": 3},
     "alphaCurve": {"keys": [{"time": 0, "value": 0, "outTangent": 1}, {"time": 1, "value": 1, "inTangent": 1}], "from": 1, "to": 0}}],
    "children": [{"name": "Icon", "components": [{"class": "SpriteRenderer"}]}]}},
  {"kind": "system", "id": "ingame_damage_critical_mark", "object": {"name": "critical", "components": [
    {"class": "GameDamageMark", "number": "Number", "useImpressionMark": true, "impressionMark": "Bang"}],
    "children": [{"name": "Number", "components": [{"class": "SpriteNumberText", "template": "Digit", "numberGap": 0.3,
                   "numberSprites": ["d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9"]}],
                  "children": [{"name": "Digit", "components": [{"class": "SpriteRenderer"}]}]},
                 {"name": "Bang", "components": [{"class": "SpriteRenderer"}]}]}},
  {"kind": "system", "id": "ingame_damage_mark", "object": {"name": "damage", "components": [
    {"class": "GameDamageMark", "curveDuration": 1, "number": "Number",
     "alphaCurve": {"keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 0}, {"time": 1, "value": 1}], "from": 1, "to": 0}}],
    "children": [{"name": "Number", "components": [{"class": "SpriteNumberText", "template": "Digit",
                   "numberSprites": ["d0", "d1", "d2", "d3", "d4", "d5", "d6", "d7", "d8", "d9"]}],
                  "children": [{"name": "Digit", "components": [{"class": "SpriteRenderer"}]}]}]}},
  {"kind": "system", "id": "ingame_reward_mark_gold", "object": {"name": "gold", "components": [
    {"class": "GameRewardMark", "pictures": ["Icon"], "number": "Number"}],
    "children": [{"name": "Icon", "components": [{"class": "SpriteRenderer"}]},
                 {"name": "Number", "components": [{"class": "SpriteNumberText", "template": "Digit", "alignment": "Left",
                   "numberSprites": ["d0", "d1", "d2", "d3"]}],
                  "children": [{"name": "Digit", "components": [{"class": "SpriteRenderer"}]}]}]}},
  {"kind": "system", "id": "mark", "object": {"name": "mark", "components": [
    {"class": "GameMark", "picture": "Sprite",
     "showCurve": {"scale": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "from": 0, "to": 1},
                   "alpha": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "from": 0, "to": 1}, "duration": 0.5},
     "hideCurve": {"scale": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "from": 1, "to": 0},
                   "alpha": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}], "from": 1, "to": 0}, "duration": 0.5}}],
    "children": [{"name": "Sprite", "components": [{"class": "SpriteRenderer"}]}]}},
  {"kind": "system", "id": "item", "object": {"name": "item", "components": [
    {"class": "GameItemIndicator", "iconRoot": "IconRoot", "icon": "IconRoot/Icon", "range": "Range"}],
    "children": [{"name": "IconRoot", "children": [{"name": "Icon", "components": [{"class": "SpriteRenderer"}]}]},
                 {"name": "Range", "components": [{"class": "SpriteRenderer"}]}]}},
  {"kind": "system", "id": "region", "object": {"name": "region", "components": [{"class": "GameRegionIndicator", "picture": "Sprite"}],
    "children": [{"name": "Sprite", "components": [{"class": "SpriteRenderer"}]}]}},
  {"kind": "system", "id": "drop", "object": {"name": "drop", "components": [
    {"class": "GameDropElement", "curveDuration": 0.5,
     "curveMin": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 0}]},
     "curveMax": {"keys": [{"time": 0, "value": 0}, {"time": 1, "value": 1}]}}]}}
]})";

class GameMarksTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        shell = std::make_unique<testsupport::FakeShell>();
        // The component classes are registered before the template text that names them.
        GameMarkContent::RegisterComponents();
        std::string error;
        // A fatal failure in SetUp makes the test framework skip the test body, so a typing error
        // in the JSON is reported with its parse message and not as a row of null components.
        ASSERT_TRUE(GameTemplates::RegisterFromText(kTemplates, &error)) << error;
    }
    void TearDown() override {
        // Some tests leave the time scale at 0 or 0.5, which would slow or stop marks that run on
        // battle time in a later test.
        platform::Time::SetTimeScale(1.0f);
        GameManager::ResetForTests();
        GameTemplates::Clear();
        shell.reset();
        StageTest::TearDown();
    }
    // Returns null when the template can't be instantiated or has no component T, so callers
    // assert the result first. The object is handed out inactive, like a free mark waiting for
    // use; Show or Set is expected to switch it on.
    template <class T> static T* Make(const char* id) {
        platform::GameObject* made = GameTemplates::Find(Kind::GameSystem, id).Instantiate(nullptr);
        T* component = made != nullptr ? made->GetComponent<T>() : nullptr;
        if (component != nullptr) made->SetActive(false);
        return component;
    }
    // Looks a child up by its path below the owner. The result is null both for an unknown path
    // and for a child that has no SpriteRenderer.
    static platform::SpriteRenderer* Renderer(const platform::Component& owner, const char* path) {
        platform::Transform* found = owner.GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject().GetComponent<platform::SpriteRenderer>() : nullptr;
    }

    std::unique_ptr<testsupport::FakeShell> shell;
};

TEST_F(GameMarksTest, AFloatingMarkRunsItsCurvesOnBattleTime) {
    struct Case {
        const char* name;
        float duration;
        float timeScale;
        // After Show and after each frame of 0.25 s: the ratio drawn and whether the mark is still in use.
        std::vector<float> ratios;
        // Read together with ratios by frame index, so the two lists of a case need the same
        // length.
        std::vector<bool> using_;
    };
    // A frame adds 0.25 s x time scale / duration to the ratio: at half speed that is 0.25 x 0.5 /
    // 1 = 0.125. Durations of 0 or less can't be divided by, so the mark stays at 0 on Show and
    // jumps to 1 on the next frame, whatever the time scale.
    const std::vector<Case> cases = {
        {"one second in quarters: free after the frame that reaches 1",
         1.0f,
         1.0f,
         {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, 1.0f},
         {true, true, true, true, false, false}},
        {"half speed", 1.0f, 0.5f, {0.0f, 0.125f, 0.25f}, {true, true, true}},
        {"time scale 0 stands still", 1.0f, 0.0f, {0.0f, 0.0f, 0.0f}, {true, true, true}},
        {"duration 0: drawn once at 1 and freed, even at time scale 0",
         0.0f,
         0.0f,
         {0.0f, 1.0f},
         {true, false}},
        {"negative duration", -2.0f, 1.0f, {0.0f, 1.0f}, {true, false}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameFlowMark* mark = Make<GameFlowMark>("flow");
        ASSERT_NE(mark, nullptr);
        // Overrides the template's duration of 1 before Show, so that the whole run uses the value
        // of the case.
        mark->curveDuration = c.duration;
        platform::Time::SetTimeScale(c.timeScale);
        mark->Show(3.0f, 4.0f);
        platform::SpriteRenderer* icon = Renderer(*mark, "Icon");
        ASSERT_NE(icon, nullptr);
        for (size_t frame = 0; frame < c.ratios.size(); ++frame) {
            // Frame 0 is the state straight after Show, so the clock is not advanced for it.
            if (frame > 0) Step(1, 0.25f);
            const float r = c.ratios[frame];
            SCOPED_TRACE(frame);
            EXPECT_FLOAT_EQ(mark->Ratio(), r);
            EXPECT_EQ(mark->IsUsing(), c.using_[frame]);
            // The template's curves are linear in the ratio r. At r = 0.25 the mark stands at y =
            // 4 + 2 x 0.25 = 4.5, with scale 1 + 0.5 = 1.5 and alpha 0.75.
            EXPECT_NEAR(mark->GetTransform().Position().y, 4.0f + 2.0f * r, 1e-5f) << "rises, never sideways";
            EXPECT_FLOAT_EQ(mark->GetTransform().Position().x, 3.0f);
            EXPECT_NEAR(mark->GetTransform().LocalScale().x, 1.0f + 2.0f * r, 1e-5f);
            EXPECT_NEAR(icon->GetColor().a, 1.0f - r, 1e-5f);
        }
        // The object is active exactly when the mark is in use, which is how a finished mark
        // disappears.
        EXPECT_EQ(mark->GetGameObject().ActiveSelf(), c.using_.back());
        platform::Object::DestroyImmediate(&mark->GetGameObject());
    }
}

TEST_F(GameMarksTest, ShownAgainWhileRunningItRestartsAtTheNewPlace) {
    GameFlowMark* mark = Make<GameFlowMark>("flow");
    ASSERT_NE(mark, nullptr);
    const platform::SpritePtr miss = platform::MakeSprite("miss");
    mark->Show(miss, 1.0f, 1.0f);
    Step(2, 0.25f);
    // This overload takes no sprite, so the picture set by the first Show has to remain.
    mark->Show(5.0f, 6.0f);
    EXPECT_FLOAT_EQ(mark->Ratio(), 0.0f);
    EXPECT_EQ(mark->GetTransform().Position(), (platform::Vector3{5, 6, 0}));
    EXPECT_EQ(Renderer(*mark, "Icon")->GetSprite(), miss);
    // Three frames make 0.75 s since the second Show, so the mark still runs. Had the 0.5 s from
    // before counted too, the total of 1.25 s would have passed the duration of 1 and freed it.
    Step(3, 0.25f);
    EXPECT_TRUE(mark->IsUsing());
    mark->GetGameObject().SetActive(false);
    EXPECT_FALSE(mark->IsUsing()) << "switched off by its owner: free";
}

TEST_F(GameMarksTest, NumbersAreDrawnWithSpriteDigits) {
    GameDamageMark* critical = Make<GameDamageMark>("ingame_damage_critical_mark");
    GameRewardMark* reward = Make<GameRewardMark>("ingame_reward_mark_gold");
    ASSERT_TRUE(critical != nullptr && reward != nullptr);
    critical->Show(407, 0.0f, 0.0f);
    // The reward template has sprites for the digits 0 to 3 alone, so the value is chosen from
    // those digits.
    reward->Show(30, 0.0f, 0.0f);
    EXPECT_EQ(critical->Text(), "407!");
    EXPECT_EQ(reward->Text(), "+30");
    ASSERT_NE(critical->textValue.Get(), nullptr);
    EXPECT_EQ(critical->textValue->Value(), 407);
    std::vector<std::string> digits;
    for (const auto& digit : critical->textValue->Elements()) {
        // Spare digits remain in Elements but are disabled, so the enabled ones are what is drawn.
        if (digit && digit->Enabled())
            digits.push_back(digit->GetSprite() ? digit->GetSprite()->Name() : "?");
    }
    EXPECT_EQ(digits, (std::vector<std::string>{"d7", "d0", "d4"})) << "rightmost first";
    // The "!" stands a gap right of the last digit: digits at -0.3, 0, 0.3.
    EXPECT_NEAR(critical->impressionMark->GetTransform().LocalPosition().x, 0.6f, 1e-5f);
    EXPECT_TRUE(critical->impressionMark->GetGameObject().ActiveSelf());
    // Show reads the flag again on each call, so a mark shown before with its "!" must also switch
    // the picture off when it is reused.
    critical->useImpressionMark = false;
    critical->Show(5, 0.0f, 0.0f);
    EXPECT_EQ(critical->Text(), "5");
    EXPECT_FALSE(critical->impressionMark->GetGameObject().ActiveSelf());
    // The critical template sets neither a duration nor an alpha curve, so the half faded number
    // after 0.5 s comes from the component's own defaults.
    Step(1, 0.5f);
    for (const auto& digit : critical->textValue->Elements()) {
        if (digit->Enabled()) {
            EXPECT_FLOAT_EQ(digit->GetColor().a, 0.5f) << "the number fades";
        }
    }
}

// The damage template's alpha curve keeps value 0 up to time 0.5 and then goes to 1, mapped from
// alpha 1 to 0. With a duration of 1 s the number is opaque for two frames of 0.25 s and fades in
// the third.
TEST_F(GameMarksTest, ANumbersDigitsHoldItsFadeAndAShowAgainStartsOpaque) {
    GameDamageMark* mark = Make<GameDamageMark>("ingame_damage_mark");
    ASSERT_TRUE(mark != nullptr && mark->textValue.Get() != nullptr);
    // The alphas of the digits drawn.
    const auto alphas = [mark] {
        std::vector<float> found;
        for (const auto& digit : mark->textValue->Elements()) {
            if (digit->Enabled()) found.push_back(digit->GetColor().a);
        }
        return found;
    };
    mark->Show(42, 0.0f, 0.0f);
    // The later part shows 12345, which needs five digits that already exist, two of them drawn
    // now and the others hidden.
    ASSERT_GE(mark->textValue->Elements().size(), 5u);
    // Held at one for the first half, then fading.
    Step(1, 0.25f);
    EXPECT_EQ(alphas(), std::vector<float>(2, 1.0f));
    Step(1, 0.25f);
    EXPECT_EQ(alphas(), std::vector<float>(2, 1.0f));
    Step(1, 0.25f);
    // The curve's value at 0.75 s depends on its tangents, so it is measured here and reused as
    // the expected value below. The front element is the rightmost digit, which is drawn for any
    // number.
    const float fading = mark->textValue->Elements().front()->GetColor().a;
    EXPECT_GT(fading, 0.0f);
    EXPECT_LT(fading, 1.0f);
    // Compared exactly: the digits of one number must share one alpha, not just similar ones.
    EXPECT_EQ(alphas(), std::vector<float>(2, fading));
    mark->Show(7, 0.0f, 0.0f);
    EXPECT_EQ(alphas(), std::vector<float>(1, 1.0f)) << "shown again mid-fade";
    // Three frames after the new Show give the same ratio of 0.75 as before, so the alpha must
    // match to the last bit.
    Step(3, 0.25f);
    EXPECT_EQ(alphas(), std::vector<float>(1, fading)) << "the same fade again";
    // Digits that faded out with a long number and stayed hidden through a short one's show the alpha
    // of the number drawn when a long one shows them again.
    mark->Show(12345, 0.0f, 0.0f);
    // Four frames of 0.25 s reach the duration of 1 s, which leaves all five digits at alpha 0.
    // Showing 42 next draws two of them, and the other three keep that old alpha while hidden.
    Step(4, 0.25f);
    ASSERT_FALSE(mark->IsUsing());
    mark->Show(42, 0.0f, 0.0f);
    Step(1, 0.25f);
    mark->Show(12345, 0.0f, 0.0f);
    EXPECT_EQ(alphas(), std::vector<float>(5, 1.0f));
    Step(3, 0.25f);
    EXPECT_EQ(alphas(), std::vector<float>(5, fading));
}

// Digits are made for the longest int at the first Show, even for a one digit value, so that a
// larger number later in the battle creates no objects. Shorter numbers disable the digits they
// don't need and keep them for the next Show.
TEST_F(GameMarksTest, ANumberTakesRoomForTheLongestAtItsFirstShowAndMakesNoDigitLater) {
    GameDamageMark* mark = Make<GameDamageMark>("ingame_damage_critical_mark");
    ASSERT_TRUE(mark != nullptr && mark->textValue.Get() != nullptr);
    const auto shown = [mark] {
        std::vector<std::string> digits;
        for (const auto& digit : mark->textValue->Elements()) {
            if (digit && digit->Enabled()) digits.push_back(digit->GetSprite() ? digit->GetSprite()->Name() : "?");
        }
        return digits;
    };
    mark->Show(8, 0.0f, 0.0f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"d8"}));
    const size_t room = mark->textValue->Elements().size();
    EXPECT_GE(room, 10u) << "the digits of the longest int, made at the first show";
    mark->Show(std::numeric_limits<int>::max(), 0.0f, 0.0f);
    EXPECT_EQ(mark->textValue->Elements().size(), room) << "a longer number later makes no digit";
    // The largest 32-bit int is 2147483647, ten digits, listed here from the right as in Elements.
    EXPECT_EQ(shown(), (std::vector<std::string>{"d7", "d4", "d6", "d3", "d8", "d4", "d7", "d4", "d1", "d2"}));
    mark->Show(12, 0.0f, 0.0f);
    EXPECT_EQ(shown(), (std::vector<std::string>{"d2", "d1"}));
    // Two digits with a gap of 0.3 stand at -0.15 and 0.15, so the "!" goes to 0.15 + 0.3 = 0.45.
    // The hidden digits must not count, or it would stand further right.
    EXPECT_NEAR(mark->impressionMark->GetTransform().LocalPosition().x, 0.45f, 1e-5f) << "right of the last digit shown";
}

TEST_F(GameMarksTest, TheEffectorsRewardMarksAndAMissingTemplate) {
    auto* manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    manager->SetEnabled(false);
    auto* effector = platform::GameObject::Create("GameEffector")->AddComponent<GameEffector>();
    effector->Initialize(*manager);
    // Loading runs as a coroutine, so a frame is stepped before the first mark is played.
    effector->StartRoutine(effector->LoadRoutine());
    Step();
    // Counts marks in use below the effector, not objects, because finished marks may remain there
    // for reuse.
    const auto shown = [effector] {
        int count = 0;
        for (GameFloatingMark* mark : effector->GetGameObject().GetComponentsInChildren<GameFloatingMark>()) {
            count += mark->IsUsing() ? 1 : 0;
        }
        return count;
    };
    effector->PlayRewardMark(MasterElementType::Power, 3, {0, 0, 0});
    effector->PlayRewardMark(MasterElementType::Power, 3, {0, 0, 0});
    EXPECT_EQ(shown(), 0) << "no template for power, twice";
    // The template is registered only after two failed plays. If the effector looked it up again,
    // the next play would find it and the count would be 1.
    GameTemplates::RegisterFromText(R"({"templates": [{"kind": "system", "id": "ingame_reward_mark_power",
        "object": {"name": "power", "components": [{"class": "GameRewardMark"}]}}]})");
    effector->PlayRewardMark(MasterElementType::Power, 3, {0, 0, 0});
    EXPECT_EQ(shown(), 0) << "the missing template is remembered";
    // The two gold marks are played with no frame between them, so the second can't reuse the
    // first and the count must reach 2.
    effector->PlayRewardMark(MasterElementType::Gold, 0, {0, 0, 0});
    effector->PlayRewardMark(MasterElementType::Gold, 7, {0, 0, 0});
    EXPECT_EQ(shown(), 2) << "a reward mark shows any value, 0 too";
    // Unlike the reward of 0 above, damage of 0 is dropped, so the two gold marks are still the
    // whole count.
    effector->PlayDamageMark(0, {0, 0, 0}, true);
    EXPECT_EQ(shown(), 2) << "damage 0 shows nothing";
}

// The element moves by its offset times a blend of two curves, and the blend factor is drawn once
// per Show from InterfaceRandom. Seeding makes that factor predictable.
TEST_F(GameMarksTest, ADropElementFliesOnTheInterfaceGeneratorAndEndsOnce) {
    GameDropElement* drop = Make<GameDropElement>("drop");
    ASSERT_NE(drop, nullptr);
    InterfaceRandom::Seed(5);
    // A separate generator with the same seed gives the same first number. This holds as long as
    // nothing else draws from InterfaceRandom between Seed and Show.
    const float expected = platform::SeededRandom(5).NextFloat();
    int ended = 0;
    drop->Show(1.0f, 1.0f, 4.0f, -2.0f, [&ended](GameDropElement&) { ++ended; });
    EXPECT_FLOAT_EQ(drop->Lerp(), expected) << "drawn from the interface's generator";
    // 0.25 s of a 0.5 s duration is ratio 0.5. There curveMin gives 0 and curveMax 0.5, so the
    // blend is 0.5 x the drawn factor, applied to the offsets 4 and -2.
    Step(1, 0.25f);
    EXPECT_NEAR(drop->GetTransform().Position().x, 1.0f + 4.0f * 0.5f * expected, 1e-4f)
        << "half-way on the blended curve";
    EXPECT_NEAR(drop->GetTransform().Position().y, 1.0f - 2.0f * 0.5f * expected, 1e-4f);
    // The end is reached on the first of these frames. The two further ones check that the
    // callback isn't called again.
    Step(3, 0.25f);
    EXPECT_EQ(ended, 1);
    EXPECT_FALSE(drop->IsUsing());
    EXPECT_FALSE(drop->GetGameObject().ActiveSelf());
}

TEST_F(GameMarksTest, AMarkPopsInAndOutInRealTimeAndLeavesAnEntityThatIsGone) {
    // Show and hide animations must still run at time scale 0, unlike the floating marks, which
    // stand still.
    platform::Time::SetTimeScale(0.0f);  // a paused battle
    GameMark* mark = Make<GameMark>("mark");
    ASSERT_NE(mark, nullptr);
    platform::SpriteRenderer* sprite = mark->sprite.Get();
    ASSERT_NE(sprite, nullptr);
    mark->Show(nullptr);
    EXPECT_FALSE(mark->IsUsing()) << "nothing for a missing entity";

    auto* building = platform::GameObject::Create("Building")->AddComponent<GameBuilding>();
    // A mark holds on to its entity while that entity is valid and keeps the id it had at Show, so
    // both are set before the mark is shown.
    building->IsValid = true;
    building->EntityId = 7;
    building->GetTransform().SetPosition({2, 3, 0});
    mark->Show(*building);
    EXPECT_TRUE(mark->IsUsing());
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.0f);
    // The show curve lasts 0.5 s, so one frame of 0.25 s is half of it, for alpha and for scale
    // alike.
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(sprite->GetColor().a, 0.5f) << "half its show curve";
    EXPECT_FLOAT_EQ(sprite->GetTransform().LocalScale().x, 0.5f);
    Step(1, 0.25f);
    EXPECT_FALSE(mark->IsShowing());
    building->GetTransform().SetPosition({4, 3, 0});
    Step();
    EXPECT_EQ(mark->GetTransform().Position(), (platform::Vector3{4, 3, 0})) << "follows its entity";

    building->IsValid = false;  // dies
    // The frame that finds the entity gone drops the target and also counts towards the hide of
    // 0.5 s. That is why one more frame of 0.25 s is enough to free the mark.
    Step(1, 0.25f);
    EXPECT_TRUE(mark->IsHiding());
    EXPECT_EQ(mark->Target(), nullptr);
    Step(1, 0.25f);
    EXPECT_FALSE(mark->IsUsing()) << "faded out and free";
    EXPECT_FALSE(mark->GetGameObject().ActiveSelf());

    // A pooled entity handed out again is another entity.
    building->IsValid = true;
    mark->Show(*building);
    // The object and its IsValid stay the same and just the id changes from 7 to 8. A check by
    // pointer or validity alone would go on following the wrong entity.
    building->EntityId = 8;
    Step();
    EXPECT_TRUE(mark->IsHiding());

    // Without a target a mark keeps its state until hidden.
    mark->GetGameObject().SetActive(false);
    mark->Show(1.0f, 1.0f);
    // 2.5 s is far beyond the 0.5 s show curve, so a mark that ended by itself would be gone by
    // now.
    Step(10, 0.25f);
    EXPECT_TRUE(mark->IsUsing());
    EXPECT_FALSE(mark->IsHiding());
}

// A mark can lose its active state through its parent as well as its own object, and both must
// free it. Otherwise it would count as in use with no frames running to finish it.
TEST_F(GameMarksTest, HidingAnInactiveMarkFreesItAtOnce) {
    GameMark* mark = Make<GameMark>("mark");
    ASSERT_NE(mark, nullptr);
    mark->Show(1.0f, 1.0f);
    platform::GameObject* parent = platform::GameObject::Create("Hidden");
    mark->GetTransform().SetParent(&parent->GetTransform());
    parent->SetActive(false);
    // Switched off with its parent: a mark is free whenever its object goes inactive.
    EXPECT_FALSE(mark->IsUsing());
    parent->SetActive(true);
    mark->Show(1.0f, 1.0f);
    mark->GetGameObject().SetActive(false);
    // An inactive object gets no updates, so a hide animation started here would never end.
    mark->Hide();
    EXPECT_FALSE(mark->IsUsing());
    EXPECT_FALSE(mark->IsHiding()) << "no hide animation";
}

// Cell centres lie on whole coordinates and the point is the lowest cell of the square. The middle
// is point + (size - 1) / 2: for size 3 at (10, 4) that is (11, 5). The icon root goes to the top
// left cell, y = 4 + 3 - 1 = 6.
TEST_F(GameMarksTest, IndicatorsStandOnTheirCells) {
    struct Case {
        OrvAsset::Point point;
        int size;
        platform::Vector3 centre;
        platform::Vector3 iconRoot;
    };
    const Case cases[] = {
        {{10, 4}, 1, {10, 4, 0}, {10, 4, 0}},
        {{10, 4}, 3, {11, 5, 0}, {10, 6, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        GameItemIndicator* item = Make<GameItemIndicator>("item");
        ASSERT_NE(item, nullptr);
        const platform::SpritePtr icon = platform::MakeSprite("it_mine");
        item->Set(icon, c.point, c.size);
        EXPECT_EQ(item->GetTransform().Position(), c.centre);
        EXPECT_EQ(item->iconRoot->Position(), c.iconRoot);
        EXPECT_EQ(item->range->GetTransform().LocalScale(),
                  (platform::Vector3{float(c.size), float(c.size), 1}));
        EXPECT_EQ(item->icon->GetSprite(), icon);
        EXPECT_TRUE(item->GetGameObject().ActiveSelf());
    }
    GameRegionIndicator* region = Make<GameRegionIndicator>("region");
    ASSERT_NE(region, nullptr);
    // The same rule for each axis: x = 2 + (4 - 1) / 2 = 3.5 and y = 3 + (2 - 1) / 2 = 3.5, with
    // the sprite scaled to 4 x 2 cells.
    region->Set({2, 3, 4, 2});
    EXPECT_EQ(region->GetTransform().Position(), (platform::Vector3{3.5f, 3.5f, 0}));
    EXPECT_EQ(region->sprite->GetTransform().LocalScale(), (platform::Vector3{4, 2, 1}));
    EXPECT_EQ(region->Rect(), (platform::Rect{2, 3, 4, 2}));
}

}  // namespace
