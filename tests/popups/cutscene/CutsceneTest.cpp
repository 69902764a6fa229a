/*
 * Plays cutscenes built in code from small trees of nodes and checks which action is playing,
 * which dialogue line was shown last and how often the end is reported. A tree is first registered
 * as a template under an id and then played by that id, after which the test sends touches or
 * skips to the popup and advances frames. The state is compared as one short string. The
 * typewriter tests replace the text of a line to measure typing frame by frame, and the last test
 * runs the tutorial's step over a bundled cutscene.
 */
#include <memory>
#include <string>
#include <vector>

#include "masterdata/DialogueFinder.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "popups/cutscene/Cutscene.h"
#include "popups/cutscene/CutsceneActionKinds.h"
#include "popups/cutscene/CutscenePopup.h"
#include "popups/cutscene/StoryFixture.h"
#include "platform/device/Log.h"
#include "shell/text/Localization.h"
#include "shell/tutorial/TutorialStepKinds.h"

namespace storytest {
namespace {

// One action of a cutscene built in code: a plain group ('a'), an empty action ('e'), a dialogue
// ('d', from its line `number`) or an animation ('m').
struct Node {
    std::string name{};
    char kind = 'a';
    std::string id{};
    // Both test dialogues have two lines, so starting at 2 gives a dialogue that ends after its
    // only remaining line.
    int number = 1;
    bool nextOnTouch = true;
    std::vector<Node> children{};
};

// Creates the node's object under its parent, adds the action for its kind and then recurses, so
// siblings are created in the order of the list. The kind must be 'a', 'e', 'd' or 'm', because
// action is used without a check once the kinds have been tried.
void Build(platform::GameObject& parent, const Node& node) {
    platform::GameObject* object = platform::GameObject::Create(node.name, &parent.GetTransform());
    CutsceneAction* action = nullptr;
    if (node.kind == 'e') action = object->AddComponent<CutsceneActionEmpty>();
    if (node.kind == 'a') action = object->AddComponent<CutsceneAction>();
    if (node.kind == 'd') {
        auto* dialogue = object->AddComponent<CutsceneActionDialogue>();
        dialogue->data.id = node.id;
        dialogue->data.number = node.number;
        action = dialogue;
    }
    if (node.kind == 'm') {
        auto* animation = object->AddComponent<CutsceneActionAnimation>();
        animation->data.animator = object->AddComponent<platform::Animator>();
        // One second is 60 frames. Play runs only 30, so the animation is still moving when the
        // first touch of a script arrives.
        animation->data.animationTime = 1.0f;
        action = animation;
    }
    action->nextOnTouch = node.nextOnTouch;
    for (const Node& child : node.children) Build(*object, child);
}

// The lambda holds its own copy of the roots, because it builds the tree when the template is
// used, after this function has returned.
void RegisterCutscene(const std::string& id, std::vector<Node> roots) {
    platform::Templates::Register("Sequence/Cutscene/" + id, [roots](platform::GameObject& root) {
        root.AddComponent<Cutscene>();
        for (const Node& node : roots) Build(root, node);
    });
}

// The two-line dialogues of the bundled content.
constexpr const char* kFirst = "dl_cutscene_arrival";
constexpr const char* kSecond = "dl_cutscene_landing";

class CutsceneTest : public StoryTest {
protected:
    void SetUp() override {
        StoryTest::SetUp();
        // Text and typing are checked against English, so a language chosen by an earlier test
        // must not carry over.
        Localization::SetLanguage(LanguageType::English);
    }
    void TearDown() override {
        // The opener is shared by all popups and may hold references to the locals of a test, so
        // it is cleared before the next one runs.
        CutscenePopup::SetOptionOpener({});
        StoryTest::TearDown();
    }

    // Opens the cutscene and runs the popup's show to its end.
    CutscenePopup* Play(const std::string& id) {
        // Restarts the count, so a test can play several cutscenes and check each one separately.
        finished = 0;
        Cutscene::Play(id, [this](Cutscene* loaded) {
            // A cutscene that cannot be loaded arrives as null; nothing is subscribed then and
            // finished stays 0.
            if (loaded != nullptr) Keep(loaded->OnFinish().Subscribe([this] { ++finished; }));
        });
        Step(30);
        return ui->GetOpenedPopup<CutscenePopup>();
    }
    // The playing actions, depth first, then the line shown last ("id#n").
    std::string State(CutscenePopup& popup) const {
        std::string state;
        // A std::function rather than auto, because the lambda has to call itself by name.
        std::function<void(const CutsceneAction&)> visit = [&](const CutsceneAction& action) {
            // Ends the walk at an inactive action, so neither it nor anything below it is listed
            // as playing.
            if (!action.GetGameObject().ActiveSelf()) return;
            state += (state.empty() ? "" : ",") + action.GetGameObject().Name();
            if (const CutsceneAction* current = action.currentAction.Get()) visit(*current);
        };
        if (popup.cutscene && popup.cutscene->currentAction) visit(*popup.cutscene->currentAction);
        const MasterDialogue& line = popup.LastDialogue();
        // Without a line shown so far there is no row behind the dialogue, and the state is the
        // names alone, such as "Parent". With one it reads "Parent,One dl_cutscene_arrival#1".
        if (line.ByteBuffer()) state += " " + std::string(line.Id().value_or("")) + "#" + std::to_string(line.Number());
        return state;
    }
    std::string Shown(CutscenePopup& popup) const { return popup.dialogueText->Text()->GetText(); }

    int finished = 0;
};

// Each script step: 'n' a touch, 's' skip, 'w' waiting two seconds; the state after it.
struct Stepping {
    const char* name;
    std::vector<Node> roots;
    std::vector<std::pair<char, std::string>> script;
    std::string atStart;
};

TEST_F(CutsceneTest, StepsFollowTheTreeOfActions) {
    // A plain group needs a touch before its first child plays, so it starts as "Parent", while an
    // empty action starts its child at once, as in "Group,Line dl_cutscene_landing#2". The waits
    // between touches let a line finish typing; without them a touch would only complete the line
    // and the state would not move on.
    const std::vector<Stepping> cases = {
        {"a parent with two children",
         {{"Parent", 'a', "", 1, true, {{"One", 'd', kFirst}, {"Two", 'd', kSecond, 2}}}, {"After", 'd', kSecond}},
         {{'n', "Parent,One dl_cutscene_arrival#1"},
          {'w', "Parent,One dl_cutscene_arrival#1"},
          {'n', "Parent,One dl_cutscene_arrival#2"},
          {'w', "Parent,One dl_cutscene_arrival#2"},
          {'n', "Parent,Two dl_cutscene_landing#2"},  // child two starts in the step child one lets go
          {'w', "Parent,Two dl_cutscene_landing#2"},
          {'n', "After dl_cutscene_landing#1"},  // the parent finishes and the next root plays at once
          {'w', "After dl_cutscene_landing#1"},
          {'n', "After dl_cutscene_landing#2"},
          {'w', "After dl_cutscene_landing#2"},
          {'n', "end"}},
         "Parent"},
        {"an empty action over a dialogue shows its first line at once",
         {{"Group", 'e', "", 1, true, {{"Line", 'd', kSecond, 2}}}},
         {{'w', "Group,Line dl_cutscene_landing#2"}, {'n', "end"}},
         "Group,Line dl_cutscene_landing#2"},
        {"a dialogue whose first line is missing lets go on the first step",
         {{"Missing", 'd', kFirst, 9}, {"Next", 'd', kSecond, 2}},
         {{'n', "Next dl_cutscene_landing#2"}},
         "Missing"},
        {"skip while a line types drops the whole root action",
         {{"Group", 'e', "", 1, true, {{"Line", 'd', kFirst}, {"Later", 'd', kSecond}}}, {"Next", 'd', kSecond, 2}},
         {{'s', "Next dl_cutscene_landing#2"}, {'s', "end"}},
         "Group,Line dl_cutscene_arrival#1"},
        {"touches do nothing while the action has next on touch off",
         {{"Still", 'd', kFirst, 1, false}, {"Next", 'd', kSecond, 2}},
         {{'w', "Still dl_cutscene_arrival#1"}, {'n', "Still dl_cutscene_arrival#1"}, {'s', "Next dl_cutscene_landing#2"}},
         "Still dl_cutscene_arrival#1"},
        {"an animation jumps to its end on a step, then lets go",
         {{"Move", 'm'}, {"Next", 'd', kSecond, 2}},
         {{'n', "Move"}, {'n', "Next dl_cutscene_landing#2"}},
         "Move"},
    };
    int index = 0;
    for (const Stepping& test : cases) {
        SCOPED_TRACE(test.name);
        // Each case gets an id of its own, so it plays its own tree and not one registered by an
        // earlier case.
        const std::string id = "stepping_" + std::to_string(index++);
        RegisterCutscene(id, test.roots);
        CutscenePopup* popup = Play(id);
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(State(*popup), test.atStart);
        for (const auto& [action, expected] : test.script) {
            if (action == 'n') popup->OnClickNext();
            if (action == 's') popup->OnClickSkip();
            // A wait is 120 frames of 1/60 s. A touch or skip gets a single frame, so the expected
            // state has to be reached in that very step.
            Step(action == 'w' ? 120 : 1);
            // State is evaluated only while the cutscene runs. Once it has finished the popup is
            // on its way out, and the loop ends without touching it again.
            EXPECT_EQ(finished > 0 ? std::string("end") : State(*popup), expected) << "after " << action;
            if (finished > 0) break;
        }
        // Some scripts stop before their cutscene does, such as the one ending on "Next" with a
        // line still open. Skips bring those to an end too, five at most, so that a stuck cutscene
        // fails the checks below instead of hanging the test.
        for (int i = 0; i < 5 && finished == 0; ++i) {
            popup->OnClickSkip();
            Step();
        }
        Step(40);
        EXPECT_EQ(finished, 1);
        EXPECT_EQ(ui->GetOpenedPopup<CutscenePopup>(), nullptr);
    }
}

TEST_F(CutsceneTest, ACutsceneWithoutActionsFinishesAtOnceAndAMissingOneClosesThePopup) {
    RegisterCutscene("empty", {});
    Play("empty");
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ui->GetOpenedPopup<CutscenePopup>(), nullptr);

    bool called = false;
    // A marker that is not null and is never dereferenced: finding null afterwards proves that the
    // callback was handed null, not merely that the variable was left alone.
    Cutscene* handed = reinterpret_cast<Cutscene*>(1);
    Cutscene::Play("no_such_cutscene", [&](Cutscene* loaded) {
        called = true;
        handed = loaded;
    });
    Step(30);
    EXPECT_TRUE(called);
    EXPECT_EQ(handed, nullptr);
    EXPECT_EQ(ui->GetOpenedPopup<CutscenePopup>(), nullptr);
}

// Closed early, the cutscene still tells its listeners it finished, once; at its end it does not tell them
// again when it is destroyed.
TEST_F(CutsceneTest, OnFinishIsRaisedOnceWhetherTheCutsceneEndsOrIsClosedEarly) {
    RegisterCutscene("short", {{"Line", 'd', kSecond, 2}});
    CutscenePopup* popup = Play("short");
    ASSERT_NE(popup, nullptr);
    // Closes the popup from outside, with no touch or skip, while its only line is still open.
    ui->ClosePopup(popup);
    Step(40);
    EXPECT_EQ(finished, 1);

    popup = Play("short");
    ASSERT_NE(popup, nullptr);
    popup->OnClickSkip();
    Step(40);
    EXPECT_EQ(finished, 1);
    EXPECT_EQ(ui->GetOpenedPopup<CutscenePopup>(), nullptr);
}

// Measures typing from a known frame: PlayLine stops at the first frame with the talk sound, so
// the steps a test makes afterwards can be converted into typed characters.
class TypewriterTest : public CutsceneTest {
protected:
    // Plays one line whose English text is replaced; returns the popup once the line starts typing.
    CutscenePopup* PlayLine(const std::string& text, LanguageType language = LanguageType::English) {
        auto custom = std::make_shared<DialogueDataSet>();
        custom->dataEn[{kFirst, 1}] = text;
        custom->dataKo[{kFirst, 1}] = text;
        Localization::ApplyCustomDialogue(custom);
        Localization::SetLanguage(language);
        RegisterCutscene("line", {{"Line", 'd', kFirst}});
        CutscenePopup* popup = nullptr;
        Cutscene::Play("line", {});
        // Waits for the sound that marks the start of typing, but for 60 frames at most, so that a
        // line which never talks cannot hang the test.
        for (int i = 0; i < 60 && !Talking(); ++i) Step();
        popup = ui->GetOpenedPopup<CutscenePopup>();
        return popup;
    }
    bool Talking() const {
        for (const std::string& sound : shell->sounds) {
            if (sound == CutscenePopup::kTalkSound) return true;
        }
        return false;
    }
    // Every distinct text shown while the line types, from the frame it started.
    std::vector<std::string> Typed(CutscenePopup& popup, int frames) {
        std::vector<std::string> seen{Shown(popup)};
        for (int i = 0; i < frames; ++i) {
            Step();
            // Comparing with the last entry folds frames with the same text into one. The list
            // shows the order of the changes and does not depend on how many frames a character
            // takes.
            if (Shown(popup) != seen.back()) seen.push_back(Shown(popup));
        }
        return seen;
    }
};

TEST_F(TypewriterTest, ATenCharacterLineTypesAtSeventeenPerSecond) {
    // The frame on which PlayLine stops already counts as typing time: 17 / 60 is 0.28 characters,
    // which shows nothing. The 17 steps that follow therefore make 18 frames.
    CutscenePopup* popup = PlayLine("abcdefghij");
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), "");  // the first frame has typed nothing yet
    Step(17);                        // 0.3 s: 5.1 characters
    EXPECT_EQ(Shown(*popup), "abcde");
    Step(17);                        // 35 frames: 9.9 characters
    EXPECT_EQ(Shown(*popup), "abcdefghi");
    // Frame 36 brings 36 * 17 / 60 = 10.2 characters, enough for all ten. Fractions are cut off,
    // which is why 9.9 still showed nine.
    Step();
    EXPECT_EQ(Shown(*popup), "abcdefghij");
}

TEST_F(TypewriterTest, CharactersAreCodePointsAndOnlyPlainSpacesAreSkipped) {
    struct Case {
        const char* text;
        LanguageType language;
        std::vector<std::string> typed;
    };
    // In "ab  cd" both plain spaces appear together with the b, so no step shows "ab" alone. A
    // Hangul syllable takes three bytes in UTF-8 but one turn, so no list contains a broken
    // character.
    const std::vector<Case> cases = {
        {"ab  cd", LanguageType::English, {"", "a", "ab  ", "ab  c", "ab  cd"}},
        // Korean dialogue turns its spaces into no-break spaces: each one takes its own turn.
        {"가 나", LanguageType::Korean, {"", "가", "가\u00A0", "가\u00A0나"}},
        {"", LanguageType::English, {""}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.text);
        CutscenePopup* popup = PlayLine(test.text, test.language);
        ASSERT_NE(popup, nullptr);
        // Sixty frames are time for 17 characters, more than the longest text here needs.
        EXPECT_EQ(Typed(*popup, 60), test.typed);
        // The popup has to be gone before the next round, where PlayLine asks for the open
        // cutscene popup and must get the new one.
        ui->ClosePopup(popup);
        Step(40);
    }
}

TEST_F(TypewriterTest, AnEmptyLineEndsAtOnceSoOneTouchAdvances) {
    CutscenePopup* popup = PlayLine("");
    ASSERT_NE(popup, nullptr);
    popup->OnClickNext();
    Step();
    EXPECT_EQ(State(*popup), "Line dl_cutscene_arrival#2");
}

TEST_F(TypewriterTest, ATouchWhileTypingShowsTheWholeLineAndTheNextTouchAdvances) {
    CutscenePopup* popup = PlayLine("abcdefghij");
    ASSERT_NE(popup, nullptr);
    // Six frames of typing make 1.7 characters, so the touch lands in the middle of the line.
    Step(5);
    popup->OnClickNext();
    Step();
    EXPECT_EQ(Shown(*popup), "abcdefghij");
    EXPECT_EQ(State(*popup), "Line dl_cutscene_arrival#1");
    popup->OnClickNext();
    Step();
    EXPECT_EQ(State(*popup), "Line dl_cutscene_arrival#2");
}

TEST_F(TypewriterTest, TouchesWhileTheDialogueBoxIsShowingAreIgnored) {
    RegisterCutscene("line", {{"Line", 'd', kSecond, 2}});
    // Started directly, because Play runs 30 frames and could go past the short time in which the
    // box is being shown. The loop below stops on the first frame where it is.
    Cutscene::Play("line", {});
    Step();
    CutscenePopup* popup = ui->GetOpenedPopup<CutscenePopup>();
    ASSERT_NE(popup, nullptr);
    for (int i = 0; i < 60 && !popup->dialoguePanel->IsShowing(); ++i) Step();
    ASSERT_TRUE(popup->dialoguePanel->IsShowing());
    popup->OnClickNext();
    Step();
    EXPECT_EQ(Shown(*popup), "");  // not shown whole: the touch was ignored
}

// The settings change the language while a line types: the rest types in the new language, and once
// they close the line shows whole in it.
TEST_F(TypewriterTest, ALanguageChangedInTheSettingsMidLineTypesOnInTheNewLanguage) {
    std::function<void()> closed;
    // Stands in for the settings: it saves and applies the new language and reports closing at
    // once, but keeps the closed callback. That holds the popup between the two calls, so typing
    // can be checked there.
    CutscenePopup::SetOptionOpener([&](std::function<void()> onClosing, std::function<void()> onClosed) {
        UserConfig::Data config = UserConfig::Load();
        config.language = LanguageType::Korean;
        UserConfig::Save(config);
        Localization::SetLanguage(LanguageType::Korean);
        onClosing();
        closed = onClosed;
    });
    Localization::SetLanguage(LanguageType::English);
    RegisterCutscene("line", {{"Line", 'd', kFirst, 2}});
    Cutscene::Play("line", {});
    for (int i = 0; i < 60 && !Talking(); ++i) Step();
    CutscenePopup* popup = ui->GetOpenedPopup<CutscenePopup>();
    ASSERT_NE(popup, nullptr);
    // A copy of the row, from which the text is looked up again after the switch.
    const MasterDialogue row = *DialogueFinder::FindDialogue(kFirst, 2);
    Step(10);
    const std::string english = Shown(*popup);
    ASSERT_FALSE(english.empty());
    popup->OnClickOption();
    EXPECT_TRUE(popup->IsLanguageChanged());
    Step();
    // Read after the language has changed, so this is the full Korean text of the same line.
    const std::string korean = Localization::GetDialogue(row);
    EXPECT_NE(Shown(*popup), english);
    // Searching backwards from position 0 can only match at the very start, so a result of 0 means
    // the Korean line begins with the shown text.
    EXPECT_EQ(korean.rfind(Shown(*popup), 0), 0u) << Shown(*popup);  // a beginning of the Korean line
    closed();
    // No frame is stepped in between, so the callback itself has to put up the whole line.
    EXPECT_EQ(Shown(*popup), korean);
}

}  // namespace
}  // namespace storytest

namespace storytest {
namespace {

// The tutorial's cutscene step plays the bundled cutscene in its popup and goes on once, when the
// cutscene has finished; a cutscene that does not exist finishes the step at once.
TEST_F(CutsceneTest, TheTutorialsCutsceneStepWaitsForTheBundledCutscene) {
    // Both tutorial steps of this test live on this one object, which is destroyed at the end.
    platform::GameObject* holder = platform::GameObject::Create("Briefing");
    auto* step = holder->AddComponent<TutorialCutsceneStep>();
    step->cutsceneId = "cutscene_arrival";
    step->Activate();
    Step(30);
    CutscenePopup* popup = ui->GetOpenedPopup<CutscenePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(step->IsDone());
    // A skip drops one root action, so several may be needed. The limit of 12 keeps a step that
    // never finishes from looping forever.
    for (int i = 0; i < 12 && !step->IsDone(); ++i) {
        popup->OnClickSkip();
        Step();
    }
    EXPECT_TRUE(step->IsDone());
    Step(40);
    EXPECT_EQ(ui->GetOpenedPopup<CutscenePopup>(), nullptr);

    // Capturing starts before the second step is activated, so that its message about the missing
    // cutscene is caught.
    platform::LogCapture log;
    auto* missing = holder->AddComponent<TutorialCutsceneStep>();
    missing->cutsceneId = "no_such_cutscene";
    missing->Activate();
    Step(30);
    EXPECT_TRUE(missing->IsDone());
    EXPECT_TRUE(log.Contains("Can't found cutscene(no_such_cutscene)."));
    platform::Object::Destroy(holder);
}

}  // namespace
}  // namespace storytest
