/*
 * Exercises the cover that hides the screen while scenes load or other work runs. A cover is
 * created, drapes itself closed, runs its steps, and then either stays closed as the current cover
 * or reveals and destroys itself. The static cover calls drive this cycle frame by frame on an
 * engine fixture with bundled templates, and callbacks set flags that the tests wait for. Time is
 * measured unscaled, because covers must work while the game's time scale is 0. The current cover,
 * the contents type and id, and the interface's random generator are static and carry over from
 * one cover to the next.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>

#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "platform/math/Random.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "shell/GlobalResource.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ShellClasses.h"
#include "shell/cover/SceneScreen.h"
#include "shell/ui/UiLayouts.h"

namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The bundled cover templates, a "Game" scene to load and the shell's fake main object.
class SceneScreenTest : public testsupport::ShellTest {
protected:
    // The master data is loaded once for the whole suite; the tests only read it, for the planets'
    // colours.
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        ShellTest::SetUp();
        // Templates are emptied before the layouts and classes are installed, so a cover is built
        // from the bundled ones and not from what another test registered.
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        platform::SceneManager::RegisterScene("Game", [](platform::Scene&) {});
        SceneScreen::ResetForTests();
        // A fixed seed makes the tips and shakes the same on each run.
        SceneScreen::SeedInterfaceRandom(7);
    }
    void TearDown() override {
        SceneScreen::ResetForTests();
        GlobalResourceManager::ResetForTests();
        GlobalResource::ResetForTests();
        platform::Templates::Clear();
        // Several tests stop or change the time scale, which is global, so it is put back for
        // whatever runs next.
        platform::Time::SetTimeScale(1.0f);
        ShellTest::TearDown();
    }
    // Steps until the flag is set; the unscaled seconds that took, or none within the limit.
    static std::optional<float> SecondsUntil(const bool& flag, float dt = kFrame, int limit = 1000) {
        // Scaled time would stand still at a time scale of 0 and measure nothing.
        const float start = platform::Time::UnscaledTime();
        // The limit keeps a flag that is never set from hanging the test: 1000 frames of 1/60 s
        // are about 16.7 s.
        for (int i = 0; i < limit && !flag; ++i) Step(1, dt);
        if (!flag) return std::nullopt;
        return platform::Time::UnscaledTime() - start;
    }
};

TEST_F(SceneScreenTest, AnAsynchronousLoadKeepsTheCoverClosedForTheMinimumDurationALoadAtOnceDoesNot) {
    // The bounds are on the time between onBefore and onAfter. In 0.2 s frames the first frame
    // past 1.5 s falls at 8 * 0.2 = 1.6 s, inside the upper bound of one extra frame. A load at
    // once must have both callbacks in the same frame, hence exactly 0.
    const struct {
        bool async;
        float least;
        float most;
    } cases[] = {
        // A load done a 0.2 s frame later still waits for 1.5 s from its start.
        {true, 1.5f, 1.5f + 0.2f + 1e-3f},
        {false, 0.0f, 0.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.async ? "asynchronous" : "at once");
        // Set to 0 for each case, since the scene step of the case before has put it at 1.
        platform::Time::SetTimeScale(0.0f);
        std::optional<float> before, after;
        bool ended = false;
        SceneScreen::SceneSteps steps;
        steps.onBefore = [&] { before = platform::Time::UnscaledTime(); };
        steps.onAfter = [&] {
            after = platform::Time::UnscaledTime();
            // By the time onAfter runs the scene is already loaded, so a caller can look things up
            // in it there.
            EXPECT_NE(platform::SceneManager::GetSceneByName("Game"), nullptr);
        };
        steps.onEnd = [&] { ended = true; };
        SceneScreen* cover = c.async ? SceneScreen::AddSceneAsync("Game", false, std::move(steps))
                                     : SceneScreen::AddScene("Game", false, std::move(steps));
        ASSERT_NE(cover, nullptr);
        // Set after the call has returned, yet it still counts: the cover has to drape first, and
        // the wait reads the value later.
        cover->minDuration = 1.5f;
        ASSERT_TRUE(SecondsUntil(ended, 0.2f));
        // An optional left empty would mean that its step was skipped, and reading it below would
        // be undefined.
        ASSERT_TRUE(before && after);
        EXPECT_GE(*after - *before, c.least);
        EXPECT_LE(*after - *before, c.most);
        EXPECT_FLOAT_EQ(platform::Time::TimeScale(), 1.0f) << "the scene step sets the time scale to 1";
        // Without the auto reveal the cover stays closed and current.
        EXPECT_EQ(SceneScreen::CurrentScreen(), cover);
        // Unloaded so that the next case's lookup in onAfter can find only a scene which that case
        // loaded itself.
        platform::SceneManager::UnloadScene("Game");
    }
}

TEST_F(SceneScreenTest, TheDrapeAndTheRevealTakeTheirClipsInRealTimeWhateverTheTimeScale) {
    // With scaled time stopped, a drape or reveal that waited on it would run into the step limit
    // and give no duration.
    platform::Time::SetTimeScale(0.0f);
    SceneScreen* cover = SceneScreen::Create();
    ASSERT_NE(cover, nullptr);
    ASSERT_TRUE(cover->drapeAnimation && cover->revealAnimation) << "the template names both clips";
    // The reference turns false once its object is destroyed, which a raw pointer could not show.
    const platform::Ref<SceneScreen> kept(cover);
    bool draped = false;
    cover->Drape([&] { draped = true; });
    const std::optional<float> drape = SecondsUntil(draped);
    ASSERT_TRUE(drape);
    // The clip, 0.1 s of real time, and a few frames.
    EXPECT_GE(*drape, cover->drapeAnimation->length + 0.1f);
    // Five frames are about 0.083 s of slack for the steps between starting, waiting and calling
    // back.
    EXPECT_LE(*drape, cover->drapeAnimation->length + 0.1f + 5 * kFrame);
    EXPECT_TRUE(cover->loadingImage && cover->loadingImage->GetGameObject().ActiveSelf()) << "closed: loading on";
    EXPECT_EQ(shell->sounds, std::vector<std::string>{cover->sfxDrape});

    bool revealed = false;
    // Copied beforehand, because the reveal ends by destroying the cover and its fields must not
    // be read after that.
    const float revealLength = cover->revealAnimation->length;
    cover->Reveal([&] { revealed = true; });
    EXPECT_EQ(SceneScreen::CurrentScreen(), nullptr) << "a revealing cover is no longer current";
    const std::optional<float> reveal = SecondsUntil(revealed);
    ASSERT_TRUE(reveal);
    EXPECT_GE(*reveal, revealLength + 0.1f);
    EXPECT_LE(*reveal, revealLength + 0.1f + 5 * kFrame);
    // The callback comes before the destruction is complete, so one more frame passes before the
    // reference is checked.
    Step();
    EXPECT_FALSE(kept) << "the reveal destroys the cover";
}

TEST_F(SceneScreenTest, ACoverDestroyedWhileDrapingEndsItsDrapeAtOnce) {
    SceneScreen* cover = SceneScreen::Create();
    int ends = 0;
    cover->Drape([&] { ++ends; });
    // Three frames are 0.05 s, less than the 0.1 s a drape takes at the least, so the cover is
    // still draping.
    Step(3);
    EXPECT_EQ(ends, 0);
    SceneScreen::Destroy();
    Step(2);
    // The drape's callback still fires when the cover is destroyed, so a caller waiting on it is
    // not left hanging.
    EXPECT_EQ(ends, 1);
    // A further second covers the time at which the drape would have ended by itself, to catch a
    // second call.
    Step(60);
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(SceneScreen::CurrentScreen(), nullptr);
}

// The reveal forgets the current cover only while that is its own: a new cover made while an old one
// opens stays current, and so can be revealed in its turn.
TEST_F(SceneScreenTest, ANewCoverMadeWhileTheOldOneRevealsStaysCurrent) {
    SceneScreen* old = SceneScreen::Create();
    const platform::Ref<SceneScreen> oldKept(old);
    bool oldRevealed = false;
    old->Reveal([&] { oldRevealed = true; });
    // Two frames put the old cover in the middle of its reveal. It is no longer current by then,
    // so the Create below leaves it alone.
    Step(2);
    SceneScreen* fresh = SceneScreen::Create();
    EXPECT_TRUE(oldKept) << "Create destroys only the current cover";
    // A late reveal of the old cover (a caller that kept it) must not forget the new one.
    old->Reveal(nullptr);
    EXPECT_EQ(SceneScreen::CurrentScreen(), fresh);
    // The second Reveal, with no callback, does not take away the first one's: the flag is still
    // set when the old cover has opened.
    ASSERT_TRUE(SecondsUntil(oldRevealed));
    Step(2);
    EXPECT_FALSE(oldKept);
    EXPECT_EQ(SceneScreen::CurrentScreen(), fresh);
    bool freshRevealed = false;
    fresh->Reveal([&] { freshRevealed = true; });
    EXPECT_TRUE(SecondsUntil(freshRevealed));
}

TEST_F(SceneScreenTest, TheBackgroundShowsThePlanetOrTheContentsImageByContentsType) {
    const MasterPlanet n01 = MasterData::FindPlanet([](const MasterPlanet& p) { return p.Id() == "n01"; });
    // The row is a view into the loaded data, and a null buffer means that no planet matched. The
    // colours compared further down can be read only if it was found.
    ASSERT_NE(n01.ByteBuffer(), nullptr);
    // The flags say which parts show after the drape: the planet image (the contents image is its
    // opposite), the common backgrounds, the sub chapter's background, the background of other
    // contents, and whether the tint material is set. A null sprite means that the planet's own
    // sprite is expected.
    const struct {
        MasterPlayContentsType type;
        const char* id;
        bool planet, backgrounds, sub, etc, tinted;
        const char* sprite;
    } cases[] = {
        {MasterPlayContentsType::Main, "n01", true, true, false, false, true, nullptr},
        // A planet the master data lacks: no tint, and the drape runs on.
        {MasterPlayContentsType::Main, "zz_missing", true, true, false, false, false, nullptr},
        {MasterPlayContentsType::Sub, "n01", true, false, true, false, false, nullptr},
        {MasterPlayContentsType::Operation, "deepexpedition", false, false, false, true, false,
         "Sprite/Contents/contents_deepexpedition"},
        {MasterPlayContentsType::Expedition, "expedition", false, false, false, true, false,
         "Sprite/Contents/contents_expedition"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(MasterSchema::EnumNameMasterPlayContentsType(c.type)) + " " + c.id);
        // Type and id are static inputs, set before the cover is made; they stay in force until
        // the next case overwrites them.
        SceneScreen::ContentsType = c.type;
        SceneScreen::ContentsId = c.id;
        SceneScreen* cover = SceneScreen::Create();
        ASSERT_TRUE(cover->imagePlanet && cover->imageContents && cover->imageBackground);
        // The fixed sizes come first because the checks below index element 0 of the last two
        // lists.
        ASSERT_EQ(cover->imageBackgrounds.size(), 2u);
        ASSERT_EQ(cover->subChapterBackgrounds.size(), 1u);
        ASSERT_EQ(cover->etcContentsBackgrounds.size(), 1u);
        bool draped = false;
        cover->Drape([&] { draped = true; });
        ASSERT_TRUE(SecondsUntil(draped));
        EXPECT_EQ(cover->imagePlanet->Enabled(), c.planet);
        EXPECT_EQ(cover->imageContents->Enabled(), !c.planet);
        for (const auto& image : cover->imageBackgrounds) EXPECT_EQ(image->Enabled(), c.backgrounds);
        EXPECT_EQ(cover->subChapterBackgrounds[0]->ActiveSelf(), c.sub);
        EXPECT_EQ(cover->etcContentsBackgrounds[0]->ActiveSelf(), c.etc);
        const platform::MaterialPtr& material = cover->imageBackground->GetMaterial();
        if (c.tinted) {
            ASSERT_NE(material, nullptr);
            // The planet's hue, saturation and lightness travel in x, y and z, and w stays 0.
            const platform::Vector4 hsla = material->GetVector("_HSLAAdjust");
            EXPECT_FLOAT_EQ(hsla.x, n01.ColorH());
            EXPECT_FLOAT_EQ(hsla.y, n01.ColorS());
            EXPECT_FLOAT_EQ(hsla.z, n01.ColorL());
            EXPECT_FLOAT_EQ(hsla.w, 0.0f);
        } else {
            // Not tinted means that no material is set at all, not one with neutral values.
            EXPECT_EQ(material, nullptr);
        }
        if (c.sprite != nullptr) {
            ASSERT_NE(cover->imageContents->GetSprite(), nullptr);
            EXPECT_EQ(cover->imageContents->GetSprite()->Name(), c.sprite);
        } else {
            // Compared with what the resource manager returns for the same id, so the missing
            // planet is covered without the test saying what it gets.
            EXPECT_EQ(cover->imagePlanet->GetSprite(), GlobalResourceManager::Instance()->LoadPlanetSprite(c.id));
        }
    }
}

// Tips and shakes draw from the interface's generator: the battle's seeded draws stay as they were.
TEST_F(SceneScreenTest, TheTipAndTheShakeUseTheInterfacesGeneratorNotTheBattles) {
    platform::Random::InitState(5);
    // The first draw after seed 5 is noted, and the seed is then set again. If the cover took even
    // one number from this generator, the draw at the end of the test would be a later one and
    // differ.
    const int expected = platform::Random::Range(0, 1'000'000);
    platform::Random::InitState(5);

    SceneScreen* cover = SceneScreen::Create();
    ASSERT_TRUE(cover->textTip && cover->shakePivot);
    EXPECT_TRUE(cover->TipKey().starts_with("game_tip_"));
    // With a maximum of 1 the only tip that can be drawn is number 1, which makes the random
    // choice predictable.
    cover->maxTipNumber = 1;
    for (int i = 0; i < 5; ++i) {
        // Switching the object off and on draws the tip anew, so this repeats the draw without
        // making a new cover.
        cover->GetGameObject().SetActive(false);
        cover->GetGameObject().SetActive(true);
        EXPECT_EQ(cover->TipKey(), "game_tip_1");
    }
    cover->shakePower = 3.0f;
    bool moved = false;
    for (int i = 0; i < 20; ++i) {
        Step();
        const platform::Vector3 at = cover->shakePivot->LocalPosition();
        // The power is the radius of a circle around the origin, not a limit for each axis: at 3,
        // an offset of (3, 3) would be about 4.24 long and fail.
        EXPECT_LE(std::hypot(at.x, at.y), 3.0f + 1e-4f);
        EXPECT_FLOAT_EQ(at.z, 0.0f);
        // Collected over 20 frames, since a single draw may fall on the origin.
        moved = moved || at.x != 0.0f || at.y != 0.0f;
    }
    EXPECT_TRUE(moved);
    // At 0 the pivot stays where it is.
    cover->shakePower = 0.0f;
    // Read after the power is 0 but before any step, so it holds the last shaken position, which
    // need not be the origin.
    const platform::Vector3 held = cover->shakePivot->LocalPosition();
    Step(3);
    EXPECT_EQ(cover->shakePivot->LocalPosition().x, held.x);
    EXPECT_EQ(platform::Random::Range(0, 1'000'000), expected);
}

}  // namespace

namespace {

// A change loads in place of the current scenes, a load routine runs beside it; Animate covers work
// without a scene; the waiting form of Go runs what its function makes, with no looping sound.
TEST_F(SceneScreenTest, ChangesAnimationsAndCoveredWorkRunUnderTheCover) {
    platform::SceneManager::RegisterScene("Lobby", [](platform::Scene&) {});
    // Loaded additively, so Lobby joins whatever is already there and is the scene that the change
    // has to remove.
    ASSERT_NE(platform::SceneManager::LoadScene("Lobby", platform::LoadSceneMode::Additive), nullptr);
    bool ended = false;
    bool loadRan = false;
    SceneScreen::SceneSteps steps;
    steps.onEnd = [&] { ended = true; };
    steps.loadRoutine = [&]() -> platform::Routine {
        loadRan = true;
        co_return;
    };
    // The true asks for the auto reveal, which is why no cover is current at the end of this
    // change.
    SceneScreen::ChangeSceneAsync("Game", true, std::move(steps));
    ASSERT_TRUE(SecondsUntil(ended));
    EXPECT_TRUE(loadRan);
    EXPECT_NE(platform::SceneManager::GetSceneByName("Game"), nullptr);
    EXPECT_EQ(platform::SceneManager::GetSceneByName("Lobby"), nullptr) << "the change replaced it";
    EXPECT_EQ(SceneScreen::CurrentScreen(), nullptr) << "revealed";

    bool loaded = false, animated = false, beside = false;
    // The arguments are the auto reveal, the work to do once covered, a routine to run beside it,
    // and the callback at the end.
    SceneScreen* cover = SceneScreen::Animate(
        false, [&] { loaded = true; },
        [&]() -> platform::Routine {
            beside = true;
            co_return;
        },
        [&] { animated = true; });
    ASSERT_TRUE(SecondsUntil(animated));
    EXPECT_TRUE(loaded && beside);
    EXPECT_EQ(SceneScreen::CurrentScreen(), cover) << "without the auto reveal it stays closed";

    // Cleared so that the counts at the end see only what Go plays, not the sounds of the drape
    // before it.
    shell->sounds.clear();
    // Copied because Go is told to reveal, and the cover is destroyed at the end of that.
    const std::string loop = cover->sfxLoop;
    ASSERT_FALSE(loop.empty()) << "the template names a looping sound";
    bool worked = false, done = false;
    // The function type is spelled out to reach the form of Go that waits for a routine. A bare
    // lambda returning a routine could also convert to a function returning nothing, and its
    // routine would then be dropped.
    cover->Go(true, std::function<platform::Routine()>([&]() -> platform::Routine {
                  co_await platform::WaitForSecondsRealtime{0.2f};
                  worked = true;
              }),
              [&] { done = true; });
    ASSERT_TRUE(SecondsUntil(done));
    EXPECT_TRUE(worked);
    EXPECT_EQ(std::count(shell->sounds.begin(), shell->sounds.end(), loop), 0) << "no looping sound";
    EXPECT_FALSE(shell->sounds.empty()) << "the reveal's sound still plays";
}

}  // namespace
