/*
 * Drives the battle's UI manager with a recording page and recording panels, whose calls land in a
 * journal that the tests filter by name and compare in order. The fixture has already run the
 * ready step and the game start when a test body begins. Much of what is checked is something lent
 * out that has to come back: scrolling blocked by a key, a battle paused for a skill cast, and
 * gauges and markers taken from pools. Gauges and the pending cast also have to come back through
 * CleanUp, when no owner returns them.
 */
#include "battle/manager/UISystemFixture.h"

#include <algorithm>
#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/entities/GamePlayerSkillInfo.h"
#include "battle/manager/GameSkillCast.h"
#include "battle/manager/StandInStage.h"
#include "foundation/UITransitionComponent.h"
#include "platform/scene/GameObject.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"

using ::testing::ElementsAre;

TEST_F(UISystemTest, TheReadyStepOpensThePageAboveItsOrderAndHandsThePanelsThePageInOrder) {
    EXPECT_THAT(Calls("page.Ready"), ElementsAre("page.Ready"));
    EXPECT_THAT(Calls("build.Initialize"), ElementsAre("build.Initialize page"));
    const std::vector<std::string> starts = [this] {
        std::vector<std::string> hooks;
        for (const std::string& entry : journal) {
            // Camera and effector hooks are left out, because the order wanted here is the one
            // among the page and its panels.
            if (entry.ends_with(".OnGameStart") && !entry.starts_with("camera") && !entry.starts_with("effector")) {
                hooks.push_back(entry);
            }
        }
        return hooks;
    }();
    EXPECT_THAT(starts, ElementsAre("page.OnGameStart", "build.OnGameStart", "management.OnGameStart",
                                    "sketch.OnGameStart"));
    EXPECT_TRUE(ui->IsInteractable());
    ASSERT_NE(ui->canvas.Get(), nullptr);
    EXPECT_EQ(ui->canvas->SortingLayerName(), "UI");
    // The orders add up: the page's 20 plus 1 gives 21 for the canvas, and the authored 10 on top
    // of that gives 31 for the sub canvas. Both end up above the page and keep their order between
    // them.
    EXPECT_EQ(ui->canvas->SortingOrder(), 21) << "the page's order plus the offset 1";
    ASSERT_EQ(ui->subCanvases.size(), 1u);
    EXPECT_EQ(ui->subCanvases[0]->SortingOrder(), 31) << "plus the sub canvas's authored order 10";
    EXPECT_TRUE(ui->canvas->GetGameObject().ActiveSelf());

    manager->OnGameFinished(GameResultType::Failed);
    EXPECT_FALSE(ui->IsInteractable());
    EXPECT_THAT(Calls("page.OnGameFinished"), ElementsAre("page.OnGameFinished 2"));
}

// With a sprite of one unit, the black strip is 2 high and centred 1 above the field's top edge,
// so its lower side meets that edge. It is 4 longer than the field, which is 2 past each corner.
// The shadow on the left is turned by 90 degrees, so its length sits in the x scale and comes from
// the field's height; it is centred on the edge itself.
TEST_F(UISystemTest, TheFieldIsFramedOneUnitOutsideItsEdges) {
    const platform::Rect bounds = manager->Stage->Bounds();
    const platform::SpriteRenderer* top = ui->fieldOuterBlackTop.Get();
    const platform::SpriteRenderer* left = ui->fieldOuterShadowLeft.Get();
    ASSERT_NE(top, nullptr);
    ASSERT_NE(left, nullptr);
    EXPECT_TRUE(top->GetGameObject().ActiveSelf());
    EXPECT_EQ(top->GetTransform().Position(), platform::Vector3(bounds.Center().x, bounds.YMax() + 1.0f, 0.0f));
    EXPECT_EQ(top->GetTransform().LocalScale(), platform::Vector3(bounds.width + 4.0f, 2.0f, 1.0f));
    EXPECT_EQ(left->GetTransform().Position(), platform::Vector3(bounds.XMin(), bounds.Center().y, 0.0f));
    EXPECT_EQ(left->GetTransform().LocalScale(), platform::Vector3(bounds.height + 4.0f, 2.0f, 1.0f));
    EXPECT_FLOAT_EQ(left->GetTransform().RotationZ(), 90.0f);
}

TEST_F(UISystemTest, ScrollingStaysBlockedUntilEveryKeyIsGone) {
    // The addresses of these ints are the keys. Both hold 0, so the two blocks can be told apart
    // by address and not by value.
    const int first = 0;
    const int second = 0;
    EXPECT_TRUE(ui->IsScreenScrollable());
    ui->SetScreenScrollBlock(&first, true);
    ui->SetScreenScrollBlock(&second, true);
    ui->SetScreenScrollBlock(&first, false);
    EXPECT_FALSE(ui->IsScreenScrollable());
    const int other = 0;
    ui->SetScreenScrollBlock(&other, false);
    EXPECT_FALSE(ui->IsScreenScrollable()) << "a key that is not held changes nothing";
    ui->SetScreenScrollBlock(&second, false);
    EXPECT_TRUE(ui->IsScreenScrollable());
    EXPECT_TRUE(ui->IsZoomAble());

    // Held keys are not the sole condition for scrolling: with none left, a build panel in
    // transition blocks it as well.
    auto* build = dynamic_cast<RecordingPanel*>(ui->buildPanel.Get());
    ASSERT_NE(build, nullptr);
    build->transitioning = true;
    EXPECT_FALSE(ui->IsScreenScrollable()) << "the build panel's ring is moving";
    build->transitioning = false;
    // The same key now blocks the zoom while scrolling stays free, so the two kinds of block are
    // kept apart.
    ui->SetScreenZoomBlock(&first, true);
    EXPECT_FALSE(ui->IsZoomAble());
    EXPECT_TRUE(ui->IsScreenScrollable());
}

namespace {

// One refresh of the indicators: how many landmarks there are, the index passed in, and the mark
// expected on each. The test reads marks by landmark position, so it needs as many entries as
// there are landmarks.
struct LandmarkCase {
    int landmarks;
    int index;
    std::vector<std::pair<int, bool>> marks;  // number and waiting, per landmark
};

} // namespace

// A landmark's number is its position plus one, and it waits when its position lies beyond the
// index. With 4 landmarks and index 1, the first two are not waiting and numbers 3 and 4 are. With
// 3 landmarks and index 2 the last one is reached, so none waits.
TEST_F(UISystemTest, LandmarkIndicatorsNumberTheLandmarksAndMarkThoseStillToCome) {
    const std::vector<LandmarkCase> cases = {
        {2, 0, {{1, false}, {2, true}}},
        {4, 1, {{1, false}, {2, false}, {3, true}, {4, true}}},
        {3, 2, {{1, false}, {2, false}, {3, false}}},
    };
    manager->StageType = MasterStageType::Landmark;
    for (const LandmarkCase& c : cases) {
        std::vector<OrvAsset::Point> points;
        for (int i = 0; i < c.landmarks; ++i) points.push_back({i * 2, 0});
        const auto landmarks = MakeLandmarks(points);
        ui->MakeLandmarkIndicators();
        ASSERT_TRUE(ui->landmarkIndicatorRoot->ActiveSelf());
        for (const auto& landmark : landmarks) {
            const GameLandmarkIndicator* mark = ui->LandmarkIndicator(*landmark);
            ASSERT_NE(mark, nullptr);
            // The number is 0 until the first refresh, in later rounds too, so nothing carries
            // over from the landmarks of the round before.
            EXPECT_EQ(mark->Number(), 0);
            EXPECT_EQ(mark->GetTransform().Position(), landmark->GetTransform().Position());
        }
        ui->RefreshLandmarks(landmarks, c.index);
        for (int i = 0; i < c.landmarks; ++i) {
            const GameLandmarkIndicator* mark = ui->LandmarkIndicator(*landmarks[static_cast<size_t>(i)]);
            EXPECT_EQ(mark->Number(), c.marks[static_cast<size_t>(i)].first) << c.landmarks << " landmarks, " << i;
            EXPECT_EQ(mark->IsWaiting(), c.marks[static_cast<size_t>(i)].second) << c.landmarks << " landmarks, " << i;
            EXPECT_TRUE(mark->GetGameObject().ActiveSelf());
        }
    }

    // With three or more, a landmark that is gone keeps no indicator.
    const auto landmarks = MakeLandmarks({{0, 0}, {2, 0}, {4, 0}});
    ui->MakeLandmarkIndicators();
    // Looked up while the landmark still exists, because the lookup takes the landmark itself.
    // Afterwards the test reaches the indicator through this pointer.
    const GameLandmarkIndicator* lost = ui->LandmarkIndicator(*landmarks[1]);
    // The list keeps its slot for the destroyed landmark, so the refresh has to notice by itself
    // that it is gone. The third landmark keeps its position 2, which is beyond index 0, and so it
    // waits.
    platform::Object::DestroyImmediate(&landmarks[1]->GetGameObject());
    ui->RefreshLandmarks(landmarks, 0);
    EXPECT_FALSE(lost->GetGameObject().ActiveSelf());
    EXPECT_TRUE(ui->LandmarkIndicator(*landmarks[2])->IsWaiting());
}

TEST_F(UISystemTest, TheLandmarkBadgeShowsItsNumberOnlyOnceSetAndItsWaitingLook) {
    manager->StageType = MasterStageType::Landmark;
    const auto landmarks = MakeLandmarks({{0, 0}});
    ui->MakeLandmarkIndicators();
    GameLandmarkIndicator* badge = ui->LandmarkIndicator(*landmarks[0]);
    ASSERT_NE(badge, nullptr);
    // Reads the child's own switch and not whether its parents are shown. A path that leads
    // nowhere also counts as inactive.
    const auto active = [badge](const char* path) {
        const platform::Transform* found = badge->GetTransform().Find(path);
        return found != nullptr && found->GetGameObject().ActiveSelf();
    };
    ASSERT_EQ(badge->textNumbers.size(), 1u);
    struct Case {
        int number;
        bool waiting;
        bool set;
        int digits;  // the value the label last showed
    };
    // 0 turns the set look off and leaves the label as it was.
    const Case cases[] = {{2, true, true, 2}, {3, false, true, 3}, {0, false, false, 3}, {-1, true, false, 3}};
    // The cases run in order on one badge, each starting from what the last one left: the label
    // reaches 3 in the second case and still shows it after 0 and -1. The waiting look is
    // independent of the set look, as -1 with waiting shows both Unset and Waiting.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.number);
        badge->Set(c.number, c.waiting);
        EXPECT_EQ(badge->Number(), c.number);
        EXPECT_EQ(badge->IsWaiting(), c.waiting);
        EXPECT_EQ(active("Badge"), c.set);
        EXPECT_EQ(active("Number"), c.set);
        EXPECT_EQ(active("Unset"), !c.set);
        EXPECT_EQ(active("Waiting"), c.waiting);
        EXPECT_EQ(badge->textNumbers[0]->Value(), c.digits);
    }
}

// Plays two casts in turn. The first goes through SkillAnimation, which starts it at once, resumes
// the battle, unlocks the input and tells the page. The second is held as pending, and CleanUp
// cancels it while giving back the same things, so the start count is still 1 at the end.
TEST_F(UISystemTest, ACastFiresAtOnceAndACleanUpDuringAPendingCastResumesWithoutIt) {
    int starts = 0;
    // Both casts count into the same variable. The handle they return is empty, so a started cast
    // leaves no routine running.
    const auto makeCast = [&starts] {
        return std::make_shared<GameSkillCast>("sk_test", 0, [&starts] {
            ++starts;
            return platform::RoutineHandle();
        });
    };
    const GamePlayerSkillInfo info;
    // Pause and input lock are set by hand as the state in which a cast is played; the UI manager
    // is expected to undo both.
    manager->Pause();
    ui->SetInteractable(false);
    const std::shared_ptr<GameSkillCast> fired = makeCast();
    ui->SkillAnimation(info, fired);
    EXPECT_EQ(starts, 1);
    EXPECT_NE(fired->GetState(), GameSkillCast::State::Pending);
    EXPECT_FALSE(manager->IsPaused);
    EXPECT_TRUE(ui->IsInteractable());
    EXPECT_FALSE(ui->IsSkillCastPending());
    EXPECT_THAT(Calls("page.OnCastSkillFinish"), ElementsAre("page.OnCastSkillFinish"));

    manager->Pause();
    ui->SetInteractable(false);
    const std::shared_ptr<GameSkillCast> held = makeCast();
    ui->HoldSkillAnimation(held);
    ASSERT_TRUE(ui->IsSkillCastPending());
    ui->CleanUp();
    EXPECT_EQ(starts, 1) << "the pending cast never starts";
    EXPECT_EQ(held->GetState(), GameSkillCast::State::Cancelled);
    EXPECT_FALSE(ui->IsSkillCastPending());
    EXPECT_FALSE(manager->IsPaused) << "the battle is given back";
    EXPECT_TRUE(ui->IsInteractable());
    // One call for each cast, so a cancelled cast also reports its finish to the page.
    EXPECT_EQ(Calls("page.OnCastSkillFinish").size(), 2u);
    EXPECT_THAT(Calls("page.CleanUp"), ElementsAre("page.CleanUp"));
}

// The click checks the tile again instead of relying on what was valid when the button was shown.
// With the tile gone from the stage's layout the click has no effect, and once the tile is back
// the same click starts the landing.
TEST_F(UISystemTest, TheLandButtonLandsOnlyWhileThePageChoseALandingTile) {
    auto* stage = static_cast<StandInStage*>(manager->Stage.Get());
    ASSERT_FALSE(stage->Layout().landing.empty());
    const OrvAsset::Point landing{stage->Layout().landing[0][0], stage->Layout().landing[0][1]};
    page.landingPoint = landing;
    ui->ShowLandButton(landing);
    EXPECT_TRUE(ui->IsLandButtonShown());

    // The point stops being a landing tile after it was chosen.
    StandInStageLayout changed = stage->Layout();
    changed.landing.clear();
    stage->Configure(changed);
    ui->OnClickLand();
    EXPECT_FALSE(manager->IsLanding);
    EXPECT_TRUE(Calls("page.OnStartLand").empty());

    // Just the chosen tile is put back, so it alone accounts for the different outcome of the
    // second click.
    stage->Configure([&] {
        StandInStageLayout back = changed;
        back.landing.push_back({landing.x, landing.y});
        return back;
    }());
    ui->OnClickLand();
    EXPECT_TRUE(manager->IsLanding);
    EXPECT_FALSE(ui->IsLandButtonShown()) << "the landing hides it";
    EXPECT_THAT(Calls("page.OnStartLand"), ElementsAre("page.OnStartLand " + landing.ToString()));

    ui->OnCancelLand();
    EXPECT_THAT(Calls("page.CancelLand"), ElementsAre("page.CancelLand"));
}

// The second request comes while the first gauge is busy and must get another copy. Once the first
// is deactivated, the third request returns the very same pointer, which shows that copies are
// reused and not replaced. For the other kinds it is enough that a gauge comes back.
TEST_F(UISystemTest, GaugesComeFromPoolsThatGrowByOneAndTakeBackHiddenCopies) {
    IGameTimeGauge* first = ui->CreateDebrisTimeGauge({1.0f, 2.0f, 0.0f});
    ASSERT_NE(first, nullptr);
    EXPECT_TRUE(first->GetGameObject().ActiveSelf());
    EXPECT_EQ(first->GetTransform().Position(), platform::Vector3(1.0f, 2.0f, 0.0f));
    IGameTimeGauge* second = ui->CreateDebrisTimeGauge({3.0f, 2.0f, 0.0f});
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first) << "all copies busy: the pool grew";
    first->Deactivate();
    EXPECT_EQ(ui->CreateDebrisTimeGauge({0.0f, 0.0f, 0.0f}), first) << "a hidden copy is handed out again";
    EXPECT_NE(ui->CreateInteractionTimeGauge({0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_NE(ui->CreateMonsterTimeGauge({0.0f, 0.0f, 0.0f}), nullptr);
    EXPECT_NE(ui->CreateDangerTimeGauge({0.0f, 0.0f, 0.0f}), nullptr);
}

// The fill is the value divided by the maximum, and the label is the value rounded up: 2.25 of 9
// fills 0.25 and reads 3. A maximum of 0 counts as full, so 4 of 0 gives a fill of 1. With 6 of 3
// the fill stays at 2 while the drawn width stops at the full width.
TEST_F(UISystemTest, AGaugeFillsItsShareAndWritesItsWholeSecondsOnlyWhenTheyChange) {
    auto* gauge = dynamic_cast<GameTimeGauge*>(ui->CreateBuildTimeGauge({0.0f, 0.0f, 0.0f}));
    ASSERT_NE(gauge, nullptr);
    ASSERT_TRUE(gauge->Gauge().IsBound());
    ASSERT_NE(gauge->text.Get(), nullptr);
    const float width = gauge->Gauge().Width();
    struct Case {
        float value, max, fill;
        std::string label;
    };
    const Case cases[] = {
        {2.25f, 9.0f, 0.25f, "3"}, {2.1f, 10.0f, 0.21f, "3"}, {4.0f, 0.0f, 1.0f, "4"}, {0.0f, 5.0f, 0.0f, "0"},
        {6.0f, 3.0f, 2.0f, "6"},
    };
    for (const Case& c : cases) {
        gauge->Refresh(c.value, c.max);
        EXPECT_FLOAT_EQ(gauge->Fill(), c.fill) << c.value << " of " << c.max;
        EXPECT_FLOAT_EQ(gauge->Gauge().DrawnWidth(), std::clamp(c.fill, 0.0f, 1.0f) * width) << c.value;
        EXPECT_EQ(gauge->text->GetText(), c.label) << c.value << ": rounded up";
        EXPECT_EQ(gauge->displayValue, std::stoi(c.label));
    }
    // The fill stands on its left end and shrinks towards it.
    gauge->Refresh(1.0f, 4.0f);
    // The bar is placed by its centre. At 1 of 4 it is 0.25 widths long, so its centre lies 0.125
    // widths to the right of the left end at -0.5 widths, which makes -0.375 widths.
    EXPECT_FLOAT_EQ(gauge->Gauge().Placement()->LocalPosition().x, 0.25f * width * 0.5f - width * 0.5f);
    // Any new write to the label would replace this text. Both 1.0 and 0.5 round up to 1, so the
    // refresh below has no reason to write.
    gauge->text->SetText("kept");
    gauge->Refresh(0.5f, 4.0f);
    EXPECT_EQ(gauge->text->GetText(), "kept") << "the same whole second writes nothing";
}

// Being hidden and being free are separate states. Switching the object off hides the gauge but
// leaves it in use, so the second request must get another copy; Deactivate or CleanUp is what
// makes it free again.
TEST_F(UISystemTest, AGaugeItsOwnerHidesStaysItsOwnersUntilDeactivatedOrCleanedUp) {
    IGameTimeGauge* held = ui->CreateMonsterTimeGauge({1.0f, 1.0f, 0.0f});
    ASSERT_NE(held, nullptr);
    held->GetGameObject().SetActive(false);
    IGameTimeGauge* other = ui->CreateMonsterTimeGauge({2.0f, 1.0f, 0.0f});
    EXPECT_NE(other, held) << "a portal hides its gauge until play starts: it is not handed out again";
    EXPECT_TRUE(dynamic_cast<GameTimeGauge*>(held)->IsUsing());
    ui->CleanUp();
    EXPECT_FALSE(dynamic_cast<GameTimeGauge*>(held)->IsUsing());
    EXPECT_FALSE(other->GetGameObject().ActiveSelf()) << "the clean-up gives every gauge back";
    IGameTimeGauge* again = ui->CreateMonsterTimeGauge({0.0f, 0.0f, 0.0f});
    // After the clean-up both copies are free, and which of them the pool picks is left open.
    EXPECT_TRUE(again == held || again == other);
}

// The marker's life hangs on the building's invalidate event. When the event fires, the marker
// frees and hides itself, clears its target and stops listening, so firing it a second time finds
// the listener count back where it began.
TEST_F(UISystemTest, ASpecialProductMarkerStandsOnItsBuildingUntilTheBuildingLeaves) {
    const auto make = [](const char* name, const std::string& product) {
        auto* building = platform::GameObject::Create(name)->AddComponent<TestBuilding>();
        building->IsValid = true;
        building->SpecialProduct = product;
        building->GetTransform().SetPosition({4.0f, 1.0f, 0.5f});
        return building;
    };
    TestBuilding* plain = make("plain", "");
    EXPECT_EQ(ui->CreateSpecialProductIndicator(*plain), nullptr) << "no product, no marker";

    TestBuilding* producer = make("producer", "sp_crystal");
    // Taken before the marker exists, because the building may have listeners of its own. The last
    // check compares with this number and not with 0.
    const size_t listeners = producer->OnInvalidateEntity().Count();
    GameSpecialProductIndicator* shown = ui->CreateSpecialProductIndicator(*producer);
    ASSERT_NE(shown, nullptr);
    EXPECT_TRUE(shown->IsUsing());
    EXPECT_EQ(shown->Target(), producer);
    // The marker takes x and y from the building but stands at depth 0, although the building is
    // at 0.5.
    EXPECT_EQ(shown->GetTransform().Position(), platform::Vector3(4.0f, 1.0f, 0.0f));
    producer->GetTransform().SetPosition({9.0f, 9.0f, 0.0f});
    // Gives the marker a frame in which it would move if it followed its building.
    Step(1);
    EXPECT_EQ(shown->GetTransform().Position(), platform::Vector3(4.0f, 1.0f, 0.0f)) << "placed once";
    EXPECT_NE(ui->CreateSpecialProductIndicator(*make("second", "sp_crystal")), shown) << "busy: the pool grew";

    producer->OnInvalidateEntity().Invoke(*producer);
    EXPECT_FALSE(shown->IsUsing()) << "freed when its building leaves the battle";
    EXPECT_FALSE(shown->GetGameObject().ActiveSelf());
    EXPECT_EQ(shown->Target(), nullptr);
    // Releasing a marker that is already free must leave it free.
    shown->Deactivate();
    EXPECT_FALSE(shown->IsUsing());
    producer->OnInvalidateEntity().Invoke(*producer);
    EXPECT_EQ(producer->OnInvalidateEntity().Count(), listeners) << "the marker no longer listens";
}
