/*
 * Checks the static Utility helpers against live engine objects: setting text and alpha, switching
 * off, destroying, starting particles and animator states, and forming names and paths. Targets
 * may be null or already destroyed, singly or in a list, and the helpers must pass over those and
 * still reach the rest. Calls with such targets and no expectation after them pass by simply
 * returning.
 */
#include <string>
#include <vector>

#include "FakeShell.h"
#include "foundation/Utility.h"
#include "platform/animation/AnimatorControllerLibrary.h"
#include "platform/ui/Screen.h"

using namespace OrvAsset;
using namespace platform;

namespace {

// A label that shows which path set it: SetText forgets the key, SetKey keeps it and shows it in
// angle brackets.
class LocalizedLabel : public Text, public ILocalizationText {
public:
    void SetText(std::string text) override {
        key.clear();
        Text::SetText(std::move(text));
    }
    void SetKey(std::string k) override {
        key = std::move(k);
        // Calls the base version by name, because this class's own SetText would clear the key
        // just stored.
        Text::SetText("<" + key + ">");
    }
    std::string key = "old";
};

class UtilityTest : public testsupport::EngineTest {};

TEST_F(UtilityTest, SettersSkipNullAndDestroyedTargetsAndChangeTheRestInOrder) {
    auto* a = GameObject::Create("a")->AddComponent<Text>();
    auto* gone = GameObject::Create("gone")->AddComponent<Text>();
    auto* b = GameObject::Create("b")->AddComponent<LocalizedLabel>();
    std::vector<Ref<Text>> labels{a, nullptr, gone, b};
    // Destroyed after the list is built, so entry 2 is a reference that was valid once, unlike the
    // null in entry 1.
    Object::DestroyImmediate(&gone->GetGameObject());

    Utility::SetText(labels, "hi");
    EXPECT_EQ(a->GetText(), "hi");
    EXPECT_EQ(b->GetText(), "hi");
    Utility::SetText("solo", Ref<LocalizedLabel>(b));
    EXPECT_EQ(b->key, ""); // a localized label forgets its key
    Utility::SetTextKey(Ref<LocalizedLabel>(b), "title");
    EXPECT_EQ(b->GetText(), "<title>");

    const std::vector<Ref<Text>>* none = nullptr;
    Utility::SetText(none, "x");
    Utility::SetText(Ref<Text>(), "x");
    Utility::Deactivate(labels);
    EXPECT_FALSE(a->GetGameObject().ActiveSelf());
    EXPECT_TRUE(Utility::IsNull(labels[2]));
    EXPECT_TRUE(Utility::IsNull(labels[1]));
    EXPECT_FALSE(Utility::IsNull(labels[0]));
}

TEST_F(UtilityTest, SetAlphaKeepsTheColourAndDestroyTakesTheWholeObject) {
    auto* image = GameObject::Create("img")->AddComponent<Image>();
    image->SetColor({1, 0.5f, 0, 1});
    Utility::SetAlpha(image, 0.25f);
    EXPECT_EQ(image->GetColor(), Color(1, 0.5f, 0, 0.25f));

    Ref<GameObject> imageObject = &image->GetGameObject();
    auto* text = imageObject->AddComponent<Text>();
    Utility::DestroyComponent(text);
    Step(1);
    EXPECT_TRUE(imageObject);
    EXPECT_EQ(imageObject->GetComponent<Text>(), nullptr);
    Utility::Destroy(image);
    Step(1);
    EXPECT_FALSE(imageObject);
}

TEST_F(UtilityTest, PlayMovesActivatesAndRestartsAParticleSystem) {
    auto* system = GameObject::Create("fx")->AddComponent<ParticleSystem>();
    system->GetGameObject().SetActive(false);
    Utility::Play(system, Vector3(3, 4, 0));
    EXPECT_TRUE(system->IsPlaying());
    EXPECT_EQ(system->GetTransform().Position(), Vector3(3, 4, 0));
    Step(10);
    // Ten steps have moved the system's time on, so a time of 0 after this call means that Play
    // restarted it although it was already playing.
    Utility::Play(system);
    EXPECT_FLOAT_EQ(system->Time(), 0.0f);
}

TEST_F(UtilityTest, PlayAnimationPlaysTheStateFromTheTimeGivenAndSkipsAMissingAnimator) {
    Utility::PlayAnimation(Ref<Animator>(), "attack");
    auto* animator = GameObject::Create("unit")->AddComponent<Animator>();
    animator->SetController(AnimatorControllerLibrary::Parse(R"({
      "clips": {"idle": {"length": 1.0}, "attack": {"length": 1.0}},
      "layers": [{"name": "Base", "states": [{"name": "idle", "clip": "idle"}, {"name": "attack", "clip": "attack"}]}]
    })"));
    Utility::PlayAnimation(animator, "attack", 0, 0.5f);
    EXPECT_EQ(animator->CurrentStateName(0), "attack");
    EXPECT_FLOAT_EQ(animator->CurrentNormalizedTime(0), 0.5f);
}

TEST_F(UtilityTest, NamesPathsAndPointer) {
    // Each underscore becomes a space, and of each word the first letter is made upper case and
    // the rest lower case. Nothing is merged or trimmed, so __a gives two leading spaces.
    const std::pair<const char*, const char*> names[] = {
        {"TUTORIAL_MAIN_1", "Tutorial Main 1"}, {"ac_lv10", "Ac Lv10"}, {"", ""}, {"__a", "  A"}};
    for (auto [in, out] : names)
        EXPECT_EQ(Utility::NicifyEnumName(in), out) << in;

    auto* canvas = GameObject::Create("Canvas");
    auto* popup = GameObject::Create("Popup", &canvas->GetTransform());
    auto* close = GameObject::Create("Close", &popup->GetTransform());
    EXPECT_EQ(Utility::GetHierarchyPath(close), "Canvas/Popup/Close");
    EXPECT_EQ(Utility::GetHierarchyPath(canvas), "Canvas");
    EXPECT_EQ(Utility::GetHierarchyPath(nullptr), "");

    Screen::SetResolution(100, 50);
    // A pointer exactly on the far corner of the 100 by 50 screen still counts as on it; half a
    // unit beyond does not.
    Screen::SetPointerPosition({100, 50});
    EXPECT_TRUE(Utility::IsMouseOnScreen());
    Screen::SetPointerPosition({100.5f, 0});
    EXPECT_FALSE(Utility::IsMouseOnScreen());
}

} // namespace
