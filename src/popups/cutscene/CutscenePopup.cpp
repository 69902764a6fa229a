/*
 * Loads a cutscene, passes touches to it and runs its lines and animations as coroutines. Set
 * creates the cutscene and subscribes to its end, OnBeginShow starts it, and the next button or
 * back key steps it through OnClickNext. The actions call back into Dialogue and Animation, which
 * return a handle pairing the running coroutine with the work that cuts it short. Whether the
 * cutscene ends or fails to load, RequestClose asks the popup stack to close, guarded by closing_.
 */
#include "popups/cutscene/CutscenePopup.h"

#include <algorithm>
#include <memory>
#include <utility>
#include <vector>

#include "battle/manager/GameManager.h"
#include "foundation/ShellServices.h"
#include "lobby/pages/popups/OptionPopup.h"
#include "masterdata/DialogueFinder.h"
#include "platform/animation/ClipSampling.h"
#include "platform/scene/Time.h"
#include "popups/cutscene/Cutscene.h"
#include "popups/cutscene/CutscenePortrait.h"
#include "shell/GlobalResourceManager.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"

namespace {

// The byte offset where each code point of the text starts, then the text's size: the first n
// characters are the bytes before entry n.
std::vector<std::size_t> CharacterStarts(const std::string& text) {
    std::vector<std::size_t> starts;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // UTF-8 continuation bytes have the form 10xxxxxx and are passed over. "aé" is three bytes
        // long and gives 0, 1, 3: two characters and the end.
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) starts.push_back(i);
    }
    starts.push_back(text.size());
    return starts;
}

std::string FirstCharacters(const std::string& text, const std::vector<std::size_t>& starts, int count) {
    const int length = static_cast<int>(starts.size()) - 1;
    // The clamp matters after a language change, when the count typed so far can exceed the length
    // of the new text.
    return text.substr(0, starts[static_cast<std::size_t>(std::clamp(count, 0, length))]);
}

void OpenOptionPopup(std::function<void()> onClosing, std::function<void()> onClosed) {
    GlobalUIManager::Instance()->OpenPopup<OptionPopup>([onClosing, onClosed](OptionPopup* popup) {
        if (popup == nullptr) {
            // Without a popup both callbacks still run, in their usual order, so the caller's
            // follow-up work is not lost.
            onClosing();
            onClosed();
            return;
        }
        // Over the cutscene the settings popup runs in its overlay mode.
        popup->SetOverlayMode(true);
        popup->SubscribeClosing(onClosing);
        popup->SubscribeClosed(onClosed);
    });
}

CutscenePopup::OptionOpener& Opener() {
    static CutscenePopup::OptionOpener opener = &OpenOptionPopup;
    return opener;
}

}  // namespace

void CutscenePopup::SetOptionOpener(OptionOpener opener) {
    // An empty opener brings the default one back.
    Opener() = opener ? std::move(opener) : OptionOpener(&OpenOptionPopup);
}

// A routine that has ended runs finishAction and gives false. One still running is stopped before
// skipAction, so it cannot write over the final state on a later frame. Both paths clear the
// routine, so the step after a cut gives false and the action can move on.
bool CutscenePopup::ActionHandle::Next() {
    if (!routine) return false;
    if (!routine.KeepWaiting()) {
        if (finishAction) finishAction();
        routine = {};
        return false;
    }
    routine.Stop();
    routine = {};
    if (skipAction) skipAction();
    return true;
}

void CutscenePopup::AnimationData::SetTime(float t) const {
    platform::Animator* target = animator.Get();
    if (target == nullptr) return;
    target->SetFloat("time", t);
    // The animator itself poses nothing: the clip of its first layer's default state is posed at the time.
    const auto& controller = target->Controller();
    if (!controller || controller->layers.empty()) return;
    const platform::AnimatorLayer& layer = controller->layers.front();
    if (layer.defaultState < 0 || layer.defaultState >= static_cast<int>(layer.states.size())) return;
    if (const auto& clip = layer.states[static_cast<std::size_t>(layer.defaultState)].clip) {
        platform::SampleClip(*clip, target->GetGameObject(), t);
    }
}

void CutscenePopup::ReadLayout(const nlohmann::ordered_json& params) {
    blocker = LayoutObject(*this, params, "blocker");
    dialoguePanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "dialoguePanel");
    dialogueAnimator = LayoutRef<platform::Animator>(*this, params, "dialogueAnimator");
    portraitLeft = LayoutRef<CutscenePortrait>(*this, params, "portraitLeft");
    portraitRight = LayoutRef<CutscenePortrait>(*this, params, "portraitRight");
    dialogueText = LayoutRef<LocalizationText>(*this, params, "dialogueText");
    if (platform::GameObject* panel = LayoutObject(*this, params, "mainPanel")) mainPanel = &panel->GetTransform();
    buttonNext = LayoutRef<platform::Button>(*this, params, "buttonNext");
    buttonSkip = LayoutRef<platform::Button>(*this, params, "buttonSkip");
    buttonOption = LayoutRef<platform::Button>(*this, params, "buttonOption");
    dialogueSpeed = params.value("dialogueSpeed", dialogueSpeed);
    dialogueSpeedByLength = params.value("dialogueSpeedByLength", dialogueSpeedByLength);
    // The handlers hold a Ref and test it, so they do not touch a popup that is already gone.
    platform::Ref<CutscenePopup> self = this;
    if (buttonNext) nextClicked_ = buttonNext->OnClick().Subscribe([self] { if (self) self->OnClickNext(); });
    if (buttonSkip) skipClicked_ = buttonSkip->OnClick().Subscribe([self] { if (self) self->OnClickSkip(); });
    if (buttonOption) optionClicked_ = buttonOption->OnClick().Subscribe([self] { if (self) self->OnClickOption(); });
}

void CutscenePopup::OnCreate() {
    UIPopup::OnCreate();
    if (dialoguePanel) dialoguePanel->HideImmediately();
    // The language that OnClickOption later compares with to notice a change.
    language_ = UserConfig::Load().language;
}

void CutscenePopup::OnOpen() {
    UIPopup::OnOpen();
    // The music is left alone while GameManager::IsActivate holds, and the key check avoids asking
    // again for a track that is already current.
    if (GameManager::IsActivate) return;
    GlobalSoundManager* sound = GlobalSoundManager::Existing();
    if (sound != nullptr && sound->BGMKey() != kMusic) sound->PlayBGM(kMusic);
}

void CutscenePopup::Set(const std::string& cutsceneId) {
    GlobalResourceManager::Template found = GlobalResourceManager::Instance()->LoadCutScene(cutsceneId);
    platform::Transform* parent = mainPanel ? mainPanel.Get() : &GetTransform();
    platform::GameObject* made = found ? found.Instantiate(parent) : nullptr;
    Cutscene* loaded = made != nullptr ? made->GetComponent<Cutscene>() : nullptr;
    if (loaded == nullptr) {
        // An instance without a Cutscene component is of no use here and would otherwise stay
        // under the panel.
        if (made != nullptr) platform::Object::Destroy(made);
        RequestClose();
        return;
    }
    cutscene = loaded;
    loaded->Initialize(this);
    made->GetTransform().SetAsFirstSibling();
    platform::Ref<CutscenePopup> self = this;
    finishSubscription_ = loaded->OnFinish().Subscribe([self] {
        if (self) self->OnFinish();
    });
}

void CutscenePopup::OnBeginShow() {
    UIPopup::OnBeginShow();
    // Set has to load the cutscene before the popup begins to show; with none loaded, nothing
    // starts.
    if (Cutscene* playing = cutscene.Get()) playing->Play();
}

void CutscenePopup::OnClose() {
    closing_ = true;  // closed by the stack, whoever asked
    UIPopup::OnClose();
}

void CutscenePopup::OnFinish() {
    finishSubscription_ = {};
    RequestClose();
}

void CutscenePopup::RequestClose() {
    if (closing_) return;
    // Marked before the call, so a second request made while the stack closes the popup returns at
    // once.
    closing_ = true;
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->ClosePopup(this);
}

void CutscenePopup::SetBlocker(bool enable, bool touchAdvances) {
    if (platform::GameObject* shade = blocker.Get()) shade->SetActive(enable);
    nextOnTouch_ = touchAdvances;
}

void CutscenePopup::OnClickNext() {
    if (!nextOnTouch_ || !cutscene) return;
    // Touches are ignored while the box opens or closes; otherwise a step could cut off a line
    // whose box is not up yet.
    if (dialoguePanel && dialoguePanel->IsTransitioning()) return;
    cutscene->Next();
}

// Unlike OnClickNext, this is held back neither by nextOnTouch_ nor by a box in transition.
void CutscenePopup::OnClickSkip() {
    if (Cutscene* playing = cutscene.Get()) playing->Skip();
}

bool CutscenePopup::OnBackKey() {
    OnClickNext();
    // True even when OnClickNext ignored the press.
    return true;
}

void CutscenePopup::OnClickOption() {
    platform::Ref<CutscenePopup> self = this;
    Opener()(
        [self] {
            if (!self) return;
            if (UserConfig::Load().language != self->language_) self->isLanguageChanged_ = true;
        },
        [self] {
            // lastDialogue_ has no buffer until the first line has started, so there is nothing to
            // translate before that.
            if (!self || !self->dialogueText || !self->lastDialogue_.ByteBuffer()) return;
            self->dialogueText->SetText(Localization::GetDialogue(self->lastDialogue_));
        });
}

std::optional<CutscenePopup::ActionHandle> CutscenePopup::Dialogue(const DialogueData* data) {
    if (data == nullptr || !data->IsValid()) {
        if (dialoguePanel) dialoguePanel->Hide();
        return std::nullopt;
    }
    std::optional<MasterDialogue> found = DialogueFinder::FindDialogue(data->id, data->number);
    if (!found) return std::nullopt;
    const MasterDialogue master = *found;
    ActionHandle handle;
    handle.routine = OrvAsset::BehaviourExtension::StartSafeCoroutine(this, DialogueRoutine(master));
    platform::Ref<CutscenePopup> self = this;
    // The routine is already stopped when this runs, so what it would have reached is set here:
    // the whole line, the open box, no talk sound. master is captured by value because the local
    // ends with this call.
    handle.skipAction = [self, master] {
        if (!self) return;
        if (self->dialogueText) {
            self->dialogueText->SetLocalizeFunction([master] { return Localization::GetDialogue(master); });
        }
        if (self->dialoguePanel) self->dialoguePanel->ShowImmediately();
        self->StopTalk();
    };
    return handle;
}

// master is taken by value because the coroutine goes on after Dialogue has returned.
platform::Routine CutscenePopup::DialogueRoutine(MasterDialogue master) {
    StopTalk();
    lastDialogue_ = master;
    const std::string speaker = Localization::GetDialogueSpeaker(master);
    // A line without a speaker leaves both portraits, and with them IsSpeaker, as they were.
    if (!speaker.empty()) {
        if (portraitLeft) portraitLeft->Set(Localization::GetDialoguePortraitLeft(master), speaker);
        if (portraitRight) portraitRight->Set(Localization::GetDialoguePortraitRight(master), speaker);
    }
    const bool speakerShown = (portraitLeft && portraitLeft->IsSpeaker()) || (portraitRight && portraitRight->IsSpeaker());
    if (speakerShown && dialogueAnimator) dialogueAnimator->Play("Dialogue_Talk");

    if (dialogueText) {
        // Clears the function a skipped line left behind, so that the earlier line is no longer
        // the source of the text.
        dialogueText->SetLocalizeFunction({});
        dialogueText->SetText(std::string());
    }
    std::string content = Localization::GetDialogue(master);
    std::vector<std::size_t> starts = CharacterStarts(content);
    int length = static_cast<int>(starts.size()) - 1;
    // Characters per second, rising with the length so that long lines do not drag. With the
    // default values 50 characters run at 15 + 0.2 * 50 = 25 and take 2 s; 100 run at 35 and take
    // just under 3 s. The floor of 1 keeps low authored values from stalling the line.
    const float speed = std::max(dialogueSpeed + dialogueSpeedByLength * static_cast<float>(length), 1.0f);
    int shown = 0;
    int skip = 0;
    float t = 0.0f;

    while (dialoguePanel && dialoguePanel->IsTransitioning()) co_await platform::NextFrame{};
    // A box already open stays open between lines. Otherwise Show is awaited, so typing and its
    // sound begin only after the box has opened.
    if (dialoguePanel && !dialoguePanel->IsShown()) {
        OrvAsset::SafeCoroutine showing = dialoguePanel->Show();
        if (showing) co_await showing;
    }
    ShellServices::Play(kTalkSound, true);

    for (bool first = true;; first = false) {
        // After a language change the line is fetched again and the typed count is kept. With 12
        // characters shown, the first 12 of the new text appear; if it has only 8, it appears
        // whole and the typing ends.
        if (!first && isLanguageChanged_) {
            content = Localization::GetDialogue(master);
            starts = CharacterStarts(content);
            length = static_cast<int>(starts.size()) - 1;
            if (dialogueText) dialogueText->SetText(FirstCharacters(content, starts, shown));
        }
        if (shown >= length) {
            StopTalk();
            co_return;
        }
        t += platform::Time::UnscaledDeltaTime();
        // skip counts the spaces passed without using up typing time. In "Hello you", when target
        // reaches 5 the next character is a space, so skip becomes 1 and index 6; later targets
        // stay one ahead.
        const int target = static_cast<int>(static_cast<float>(skip) + t * speed);
        // A long frame can reveal several characters at once, but not past the end of the text.
        int index = std::min(target, length);
        while (target < length && index < length && content[starts[static_cast<std::size_t>(index)]] == ' ') {
            ++skip;
            ++index;
        }
        if (index > shown) {
            shown = index;
            if (dialogueText) dialogueText->SetText(FirstCharacters(content, starts, index));
        }
        co_await platform::NextFrame{};
    }
}

std::optional<CutscenePopup::ActionHandle> CutscenePopup::Animation(const AnimationData* data) {
    if (data == nullptr || !data->IsValid()) return std::nullopt;
    ActionHandle handle;
    handle.routine = OrvAsset::BehaviourExtension::StartSafeCoroutine(this, AnimationRoutine(*data));
    // The handle keeps its own copy, so the jump to the end does not depend on the caller's data
    // still existing.
    const AnimationData copy = *data;
    handle.skipAction = [copy] { copy.SetTime(copy.animationTime); };
    return handle;
}

// Poses the clip once per frame. The final SetTime is needed because frames rarely land on the
// end: 0.5 s with frames of 0.2 s gives poses at 0, 0.2, 0.4 and then 0.5. A time of zero or less
// goes straight to that last pose without waiting a frame.
platform::Routine CutscenePopup::AnimationRoutine(AnimationData data) {
    float t = 0.0f;
    while (t < data.animationTime) {
        data.SetTime(t);
        t += platform::Time::UnscaledDeltaTime();
        co_await platform::NextFrame{};
    }
    data.SetTime(data.animationTime);
}

void CutscenePopup::StopTalk() {
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->Stop(kTalkSound);
}

// The sound plays in the sound manager, not in the routine, so it has to be stopped separately
// when the popup goes away in mid-line.
void CutscenePopup::OnDisable() { StopTalk(); }

void CutscenePopup::OnDestroy() {
    // A cutscene destroyed after this raises its finish event without calling back into the popup.
    finishSubscription_ = {};
    StopTalk();
}
