/*
 * Exercises small helpers that relay animation events, sample clips on different clocks, tint
 * artwork and place objects at random. Time moves only when a test runs frames of 0.1 s, so poses
 * and start times can be worked out by counting frames. Several tests build their object inactive,
 * fill in the component's fields and then activate it, because activation is when the component
 * reads them. A single parsed controller supplies the clips.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "platform/animation/AnimationEvents.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/audio/AudioClip.h"
#include "platform/device/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/widgets/AnimationEvent.h"
#include "shell/widgets/AnimatorTimeAdjust.h"
#include "shell/widgets/ContentsArt.h"
#include "shell/widgets/RandomPosition.h"
#include "shell/widgets/SimpleAnimation.h"

namespace {

constexpr float kFrame = 0.1f;

// Receives the relayed messages.
class Listener : public platform::Component {
public:
    // The by-name registry has to know these methods before a message is sent. The function-local
    // static runs the registration once, with the first Listener built; the comma operator drops
    // the chain's result and leaves true to store.
    Listener() {
        static const bool registered = (platform::AnimationEvents::Register<Listener>()
                                            .Method("Opened", &Listener::Opened)
                                            .Method("OpenedBy", &Listener::OpenedBy),
                                        true);
        (void)registered;
    }
    void Opened() { calls.push_back("Opened"); }
    // A null sender is recorded as none, so it would show up as a failed comparison and not as a
    // crash.
    void OpenedBy(platform::GameObject* sender) { calls.push_back("OpenedBy " + (sender ? sender->Name() : "none")); }
    std::vector<std::string> calls;
};

// One clip moving its object from x 0 to 10 over a second, and a 2 s state for the time adjustment.
std::shared_ptr<const platform::AnimatorController> Controller() {
    // Parsed once and then shared. The slide curve is a straight line, so x reads as 10 times the
    // clip time; spin has no curves and serves for its 2 s length and its loop.
    static const auto controller = platform::AnimatorControllerLibrary::Parse(R"({
        "clips": {"slide": {"length": 1, "curves": [{"path": "", "property": "position.x",
                                                     "keys": [[0, 0, 10, 10], [1, 10, 10, 10]]}]},
                  "spin": {"length": 2, "loop": true}},
        "layers": [{"name": "Base", "states": [{"name": "slide", "clip": "slide"}, {"name": "spin", "clip": "spin"}]}]})");
    return controller;
}

// The index follows the states array in the JSON: 0 is slide, 1 is spin, and nothing else is in
// range.
std::shared_ptr<const platform::AnimationClip> Clip(int state) { return Controller()->layers[0].states[state].clip; }

class AnimationHelpersTest : public testsupport::ShellTest {
protected:
    void TearDown() override {
        // The time scale is static and outlives a test, so it goes back to 1 for whatever runs
        // next.
        platform::Time::SetTimeScale(1.0f);
        ShellTest::TearDown();
    }
    static void Frames(int count) { Step(count, kFrame); }
};

TEST_F(AnimationHelpersTest, AnEventRelayCallsByNameOnTheTargetAndLogsANameNoneAnswers) {
    auto* receiver = platform::GameObject::Create("Panel");
    auto* listener = receiver->AddComponent<Listener>();
    auto* animated = platform::GameObject::Create("Art");
    auto* relay = animated->AddComponent<AnimationEvent>();
    relay->target = listener;

    // As a clip calls it: through the by-name registry.
    EXPECT_EQ(platform::AnimationEvents::Send(*animated, "OnEvent", {0, 0.0f, "Opened"}), 1);
    // The sender handed over is the relay's own object, hence Art and not Panel.
    relay->OnEventWithObject("OpenedBy");
    EXPECT_EQ(listener->calls, (std::vector<std::string>{"Opened", "OpenedBy Art"}));

    // Capturing starts after the calls that succeed, so the single line expected below belongs to
    // the unknown name.
    platform::LogCapture log;
    relay->OnEvent("Closed");
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_EQ(log.Lines()[0].level, platform::LogLevel::Error);
    EXPECT_NE(log.Lines()[0].message.find("'Closed'"), std::string::npos);
    EXPECT_EQ(listener->calls.size(), 2u);

    relay->target = nullptr;
    relay->OnEvent("Opened");
    EXPECT_EQ(log.Lines().size(), 1u) << "no target, nothing to say";
}

TEST_F(AnimationHelpersTest, AnEventRelayPlaysSoundsAndAnEmptyMusicKeyStopsTheMusic) {
    platform::AudioClips::Register("ui/sfx_pop", 0.5f);
    platform::AudioClips::Register("bgm/lobby", 60.0f);
    GlobalSoundManager* sound = GlobalSoundManager::Instance();
    auto* relay = platform::GameObject::Create("Art")->AddComponent<AnimationEvent>();

    relay->OnSound("ui/sfx_pop");
    ASSERT_NE(sound->SfxPool(), nullptr);
    bool played = false;
    // The test does not know which player took the sound, so it searches them all and passes over
    // players without a source.
    sound->SfxPool()->ForEach([&played](GlobalSoundManager::Player& player) {
        if (player.Source() != nullptr && player.Source()->IsPlaying()) {
            played = true;
            EXPECT_FALSE(player.Source()->Loop());
        }
    });
    EXPECT_TRUE(played);

    relay->OnBGM("bgm/lobby");
    ASSERT_NE(sound->CurrentBGM(), nullptr);
    EXPECT_EQ(sound->BGMKey(), "bgm/lobby");
    relay->OnBGM("");
    EXPECT_EQ(sound->CurrentBGM(), nullptr);
}

TEST_F(AnimationHelpersTest, ClipsAreSampledByTimeOnTheirOwnClockOrTheGlobalOne) {
    auto* own = platform::GameObject::Create("Own");
    own->SetActive(false);
    auto* simple = own->AddComponent<SimpleAnimation>();
    simple->animationClip = Clip(0);
    own->SetActive(true);
    Frames(1);  // started at 0, then advanced twice within the first frame
    EXPECT_NEAR(own->GetTransform().LocalPosition().x, 1.0f, 1e-3f);
    Frames(2);
    EXPECT_NEAR(own->GetTransform().LocalPosition().x, 3.0f, 1e-3f) << "each frame shows the time of the one before";
    own->SetActive(false);
    own->SetActive(true);
    Frames(1);
    EXPECT_NEAR(own->GetTransform().LocalPosition().x, 0.0f, 1e-3f) << "active again: from the start";

    // Copies made at different moments on the global clock show one pose.
    Frames(2);
    std::vector<platform::GameObject*> copies;
    // The second copy is made one frame after the first, yet both follow the global clock. Eight
    // frames have run by the comparison, so each shows 10 x (0.8 - 0.2) = 6. The slide clip does
    // not loop, which is why the total has to stay below its 1 s.
    for (int i = 0; i < 2; ++i) {
        auto* object = platform::GameObject::Create("Copy");
        auto* sync = object->AddComponent<SyncAnimation>();
        sync->animationClip = Clip(0);
        sync->offset = -0.2f;
        copies.push_back(object);
        Frames(1);
    }
    EXPECT_NEAR(copies[0]->GetTransform().LocalPosition().x, copies[1]->GetTransform().LocalPosition().x, 1e-4f);
    EXPECT_NEAR(copies[1]->GetTransform().LocalPosition().x, 10.0f * (platform::Time::ScaledTime() - 0.2f), 1e-3f);

    // Without a clip nothing moves.
    auto* bare = platform::GameObject::Create("Bare");
    bare->AddComponent<SimpleAnimation>();
    bare->AddComponent<SyncAnimation>();
    Frames(1);
    EXPECT_EQ(bare->GetTransform().LocalPosition().x, 0.0f);
}

TEST_F(AnimationHelpersTest, ATimeAdjustedStateStartsWhereTheRealClockStandsInItsClip) {
    Frames(25);  // 2.5 s of real time: a quarter into the second pass of a 2 s clip
    auto* object = platform::GameObject::Create("Planet");
    object->SetActive(false);
    auto* machine = object->AddComponent<platform::Animator>();
    machine->SetController(Controller());
    auto* adjust = object->AddComponent<AnimatorTimeAdjust>();
    adjust->stateName = "spin";
    adjust->clip = Clip(1);
    // The offset counts in passes of the clip, not in seconds: 2.5 s / 2 s = 1.25, plus 0.5 makes
    // 1.75, and the fraction 0.75 is where the state starts.
    adjust->timeOffset = 0.5f;
    object->SetActive(true);
    // The test never sets the duration; it is taken from the clip.
    EXPECT_FLOAT_EQ(adjust->duration, 2.0f);
    EXPECT_EQ(machine->CurrentStateName(), "spin");
    EXPECT_NEAR(machine->CurrentNormalizedTime(), 0.75f, 1e-4f);

    object->SetActive(false);
    EXPECT_FALSE(machine->Enabled());
    object->SetActive(true);
    EXPECT_TRUE(machine->Enabled());
    // No frame ran in between, so the clock and the resulting position are the same as before.
    EXPECT_NEAR(machine->CurrentNormalizedTime(), 0.75f, 1e-4f);
}

TEST_F(AnimationHelpersTest, ContentsArtTintsItsImagesAndSwitchesItsClipPlayer) {
    auto* root = platform::GameObject::Create("Art");
    auto* art = root->AddComponent<ContentsArt>();
    auto* picture = platform::GameObject::Create("Planet", &root->GetTransform());
    auto* image = picture->AddComponent<platform::Image>();
    auto* player = picture->AddComponent<SimpleAnimation>();
    auto* gone = platform::GameObject::Create("Gone", &root->GetTransform());
    // The list keeps an entry for the image destroyed just below, which SetColor has to pass over.
    art->images = {image, gone->AddComponent<platform::Image>()};
    platform::Object::DestroyImmediate(gone);

    art->SetColor({0.5f, 0.5f, 0.5f, 1.0f});
    EXPECT_EQ(image->GetColor(), (platform::Color{0.5f, 0.5f, 0.5f, 1.0f}));
    // The player was not assigned: it is found on a child of the object that holds ContentsArt.
    EXPECT_EQ(art->Animation(), player);
    art->SetAnimation(false);
    EXPECT_FALSE(player->Enabled());
    art->SetAnimation(true);
    EXPECT_TRUE(player->Enabled());

    auto* plain = platform::GameObject::Create("Plain")->AddComponent<ContentsArt>();
    plain->SetAnimation(true);
    EXPECT_EQ(plain->Animation(), nullptr);
}

TEST_F(AnimationHelpersTest, ARandomPositionIsDrawnInItsRangesEachTimeItIsShown) {
    // A fixed seed makes the drawn sequence repeatable, so the inequality at the end cannot fail
    // by chance from run to run.
    RandomPosition::SeedRandom(7);
    auto* object = platform::GameObject::Create("Star");
    object->SetActive(false);
    auto* random = object->AddComponent<RandomPosition>();
    random->x = {-1.0f, 1.0f};
    random->y = {2.0f, 3.0f};
    // Equal ends leave one possible value, which is why z is compared exactly.
    random->z = {5.0f, 5.0f};
    std::vector<platform::Vector3> drawn;
    for (int i = 0; i < 20; ++i) {
        object->SetActive(true);
        const platform::Vector3 at = object->GetTransform().LocalPosition();
        EXPECT_TRUE(at.x >= -1.0f && at.x <= 1.0f && at.y >= 2.0f && at.y <= 3.0f) << at.x << ", " << at.y;
        EXPECT_EQ(at.z, 5.0f);
        drawn.push_back(at);
        object->SetActive(false);
    }
    EXPECT_NE(drawn.front(), drawn.back());
}

}  // namespace
