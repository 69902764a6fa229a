/*
 * Takes a tutorial from its trigger to its stored progress. StartOnLobby and StartOnGame pick a
 * type, and StartTutorial opens the TutorialPage and creates the type's template under it. Update
 * then destroys finished steps and has Next bring up the following child, until none is left and
 * End saves the progress and may start the next tutorial. The statics carry the state between
 * these calls: isTutorial_ is set as soon as a start is accepted, activeTutorial_ once the
 * template exists, and both must be cleared before another start can follow.
 */
#include "shell/tutorial/Tutorial.h"

#include <vector>

#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "playerdata/GameSetting.h"
#include "playerdata/UserData.h"
#include "popups/GameResultPopup.h"
#include "lobby/pages/armory/ArmoryPage.h"
#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/hangar/HangarPage.h"
#include "lobby/pages/lab/LabPage.h"
#include "popups/LobbyStandInPopups.h"
#include "popups/cutscene/ArtPopup.h"
#include "shell/GlobalResourceManager.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/CommandPage.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/pages/VideoPopup.h"
#include "shell/tutorial/TutorialPage.h"
#include "shell/tutorial/TutorialStep.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

using Type = Tutorial::TutorialType;

std::string NameOf(Type type) { return std::string(TutorialTypes::Name(type)); }

// Without user data this gives 0, the same as a tutorial not yet begun, so code that writes
// progress has to check for the user itself.
std::int32_t StoredProgress(Type type) {
    const UserData* user = UserData::Data();
    return user != nullptr ? user->GetTutorialProgress(static_cast<std::int32_t>(type)) : 0;
}

bool ClearedAnyDifficulty(const UserData& user, int planet, bool special, int stage) {
    return user.GetStageInfo(TutorialTypes::PlanetId(planet), special, stage).IsClearedAnyDifficulty();
}

// Verud_Main_2_Start lifts a level-0 player to the experience that ends level 1.
void RaiseToFirstLevel(UserData& user) {
    if (user.Level() >= 1) return;
    const auto& levels = MasterData::LevelMap();
    if (!levels) return;
    const auto found = levels->find(1);
    if (found == levels->end()) return;
    // Adds the missing part, not the whole threshold: with 30 experience and a NextExp of 100, it
    // adds 70.
    user.AddExp(found->second.NextExp() - user.Exp());
    UserData::Save();
}

// The start tutorials fall due when a particular earlier stage is cleared, at whatever difficulty.
// The planet arguments here are indices, which ClearedAnyDifficulty turns into ids.
bool LobbyConditionHolds(const TutorialTypes::Info& info, UserData& user) {
    switch (info.type) {
    case Type::Verud_Main_1_Start: return true;
    case Type::Verud_Main_2_Start: return ClearedAnyDifficulty(user, 0, false, 1);
    case Type::Verud_Special_1_Start: return ClearedAnyDifficulty(user, 0, false, 5);
    case Type::Rovodo_Special_1_Start: return ClearedAnyDifficulty(user, 1, false, 7);
    // A clear tutorial waits for its own stage. A new start tutorial needs a case above, because
    // here it would count as not due.
    default:
        return info.phase == TutorialTypes::Phase::Clear &&
               ClearedAnyDifficulty(user, info.planet, info.special, info.stage);
    }
}

// A page still in transition does not count, so a waiting step goes on only when the page has come
// to rest.
template <class T> bool PageSettled() {
    GlobalUIManager* ui = GlobalUIManager::Existing();
    const T* page = ui != nullptr ? ui->GetOpenedPage<T>() : nullptr;
    return page != nullptr && !page->IsTransitioning();
}

// A page that stands above the tutorials, known by name.
bool NamedPageSettled(const char* className) {
    GlobalUIManager* ui = GlobalUIManager::Existing();
    const UIPage* page = ui != nullptr ? ui->GetOpenedPage(UIClass::Named(className)) : nullptr;
    return page != nullptr && !page->IsTransitioning();
}

template <class T> bool PopupOpen() {
    GlobalUIManager* ui = GlobalUIManager::Existing();
    return ui != nullptr && ui->GetOpenedPopup<T>() != nullptr;
}

// Unlike PageSettled, this also returns a page that is still in transition.
template <class T> T* OpenedPage() {
    GlobalUIManager* ui = GlobalUIManager::Existing();
    return ui != nullptr ? ui->GetOpenedPage<T>() : nullptr;
}

void UnloadTutorialPage() {
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) ui->UnloadPage<TutorialPage>();
}

}  // namespace

// True means the start was accepted, not that the tutorial exists: the template is created in the
// page callback and can still fail there. In that case onFinish is called from the callback, so a
// caller waiting on it is not left hanging.
bool Tutorial::StartTutorial(TutorialType type, std::function<void()> onFinish) {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (isTutorial_ || type == TutorialType::None || ui->GetOpenedPopup<LevelUpPopup>() != nullptr) {
        if (onFinish) onFinish();
        return false;
    }
    // The shop's offer, known by name.
    if (UIPopup* package = ui->GetOpenedPopup(UIClass::Named("PackagePopup"))) ui->ClosePopup(package);
    GlobalLogger::LogAlways(LogCategory::System, "[Tutorial] Start tutorial(" + NameOf(type) + ").");
    CheckObjects();
    // Set before the page opens, so a second start that arrives in the meantime is refused.
    isTutorial_ = true;

    // Shared because both the page callback and the OnFinish handler made inside it need the same
    // function.
    auto finish = std::make_shared<std::function<void()>>(std::move(onFinish));
    ui->OpenPage<TutorialPage>(
        [type, finish](TutorialPage* page) {
            Tutorial* tutorial = nullptr;
            const std::string path = TutorialTypes::TemplatePath(type);
            if (page != nullptr && !path.empty() && platform::Templates::Exists(path)) {
                if (platform::GameObject* made =
                        platform::Templates::Instantiate(path, &page->GetTransform())) {
                    tutorial = made->GetComponent<Tutorial>();
                    // A template without a Tutorial on its root is useless here and must not stay
                    // behind under the page.
                    if (tutorial == nullptr) platform::Object::Destroy(made);
                }
            }
            if (tutorial == nullptr) {
                GlobalLogger::LogError(LogCategory::System,
                                       "[Tutorial] Can't start tutorial(" + NameOf(type) + ").");
                // Frees the way for another start and tells the second callback below to close the
                // page.
                isTutorial_ = false;
                if (*finish) (*finish)();
                return;
            }
            activeTutorial_ = tutorial;
            // Set from the request, since End stores the progress under this type.
            tutorial->Type = type;
            tutorial->startTime = platform::Time::UnscaledTime();
            tutorial->finishHandlers_.push_back(tutorial->OnFinish.Subscribe([finish] {
                if (*finish) (*finish)();
            }));
            GlobalLogger::Instance().EventTutorialStart(NameOf(type));
        },
        [](TutorialPage* page) {
            // After a failed start the flag is false, and without this the page would stay open
            // with no tutorial on it.
            if (!isTutorial_ && page != nullptr) {
                if (GlobalUIManager* manager = GlobalUIManager::Existing()) manager->ClosePage(page);
            }
        });
    return true;
}

bool Tutorial::StartOnLobby(std::function<void()> onFinish) {
    return StartTutorial(CheckOnLobby(), std::move(onFinish));
}

// More than a query: when a tutorial is due, it may raise the player's level and it presses the
// lobby's command button. Call it to start a tutorial, not just to ask. The order of
// TutorialTypes::All() decides which of several due tutorials comes first.
Tutorial::TutorialType Tutorial::CheckOnLobby() {
    UserData* user = UserData::Data();
    if (user == nullptr) return TutorialType::None;
    for (const TutorialTypes::Info& info : TutorialTypes::All()) {
        // Tutorials of the game phase are started by StartOnGame.
        if (info.phase == TutorialTypes::Phase::Game) continue;
        if (StoredProgress(info.type) >= COMPLETE_PROGRESS || !LobbyConditionHolds(info, *user)) continue;
        if (info.type == TutorialType::Verud_Main_2_Start) RaiseToFirstLevel(*user);
        if (LobbyPage* lobby = OpenedPage<LobbyPage>()) lobby->OnClickCommand();
        return info.type;
    }
    return TutorialType::None;
}

void Tutorial::StartOnGame(GameManager& manager, const MasterStage& stage) {
    if (stage.ByteBuffer() == nullptr) return;
    // Recorded before the type is looked up, so ActiveGameManager also knows a battle that has no
    // tutorial of its own.
    activeGameManager_ = &manager;
    const int planet = TutorialTypes::PlanetIndex(stage.PlanetId().value_or(""));
    if (planet < 0) return;
    const TutorialType type =
        TutorialTypes::Of(planet, stage.IsSpecial(), stage.StageNumber(), TutorialTypes::Phase::Game);
    if (type == TutorialType::None) return;
    if (StoredProgress(type) < COMPLETE_PROGRESS) StartTutorial(type);
}

void Tutorial::LaunchGame(const MasterStage& stage, std::function<void()> onStart) {
    GameSetting setting = GameSetting::Default();
    setting.playContents = MasterPlayContentsType::Main;
    setting.gameMode = MasterGameModeType::Standard;
    setting.difficulty = MasterDifficultyType::Normal;
    setting.masterStage = stage;
    // The callback does not capture this tutorial, so it can run after the tutorial is gone. The
    // manager is recorded before onStart, which can therefore rely on ActiveGameManager.
    GameManager::Launch(setting, 0.0f, {}, [onStart = std::move(onStart)](GameManager& manager) {
        activeGameManager_ = &manager;
        if (onStart) onStart();
    });
}

// Without a current step the event is dropped; it is not kept for a later one.
void Tutorial::Event(const std::string& key) {
    if (TutorialStep* step = currentStep.Get()) step->Event(key);
}

void Tutorial::Update() {
    if (ended_) return;
    if (!IsStarted) {
        GlobalLogger::LogAlways(LogCategory::System, "[" + LogName() + "] start.");
        platform::Transform& transform = GetTransform();
        // Steps may be authored active, so all are switched off first and Next turns them on one
        // at a time.
        for (int i = 0; i < transform.ChildCount(); ++i)
            transform.GetChild(i)->GetGameObject().SetActive(false);
        IsStarted = true;
        Next();
        return;
    }
    // Several steps can pass in one update: if the current step is done and the next two can be
    // skipped, all three are removed here and the fourth is activated.
    while (!ended_) {
        TutorialStep* step = currentStep.Get();
        if (step == nullptr || !(step->IsDone() || step->CanSkip())) break;
        // Must be immediate: Next takes the first child, and a step whose removal was still
        // pending would be picked again.
        platform::Object::DestroyImmediate(&step->GetGameObject());
        Next();
    }
}

void Tutorial::Next() {
    currentStep.Reset();
    platform::Transform& transform = GetTransform();
    while (transform.ChildCount() > 0) {
        platform::GameObject& child = transform.GetChild(0)->GetGameObject();
        TutorialStep* step = child.GetComponent<TutorialStep>();
        if (step == nullptr) {
            // Children without a step are dropped, so they neither block the sequence nor delay
            // End.
            platform::Object::DestroyImmediate(&child);
            continue;
        }
        currentStep = step;
        // The step becomes current but is not activated, so its effects do not happen. The loop in
        // Update or ForceFinish then destroys it and calls Next again.
        if (step->CanSkip() || isForceFinished) return;
        child.SetActive(true);
        step->Activate();
        return;
    }
    End();
}

// Reached from Next when no child is left, both after a normal run and after ForceFinish, so a
// forced finish also stores progress and starts the following tutorial.
void Tutorial::End() {
    if (ended_) return;
    ended_ = true;
    // Progress is raised but not lowered: with endProgress 50, a stored 30 becomes 50 and a stored
    // 100 stays.
    if (endProgress > 0 && StoredProgress(Type) < endProgress) {
        if (UserData* user = UserData::Data()) {
            // A forced finish passes -1, which cannot be mistaken for a measured time.
            const float elapsed = isForceFinished ? -1.0f : platform::Time::UnscaledTime() - startTime;
            user->SetTutorialProgress(static_cast<std::int32_t>(Type), endProgress, elapsed);
            UserData::SaveAsync();
        }
    }
    // Cleared before next is started, because StartTutorial refuses while the flag is set.
    isTutorial_ = false;
    activeTutorial_.Reset();
    activeGameManager_.Reset();
    // Uses the deferred Destroy, since next, LogName and OnFinish of this object are still needed
    // below.
    platform::Object::Destroy(&GetGameObject());
    CheckObjects();
    // The page is kept when the next tutorial is accepted, and unloaded when there is none or it
    // is refused.
    if (next == TutorialType::None || !StartTutorial(next)) UnloadTutorialPage();
    GlobalLogger::LogAlways(LogCategory::System, "[" + LogName() + "] Finished.");
    // Comes last, so handlers find the progress already stored. They do not wait for the next
    // tutorial, which may be starting by now.
    OnFinish.Invoke();
}

void Tutorial::ForceFinish() {
    if (ended_) return;
    // Set before Next is called, so the remaining steps become current without being activated.
    isForceFinished = true;
    GlobalLogger::LogAlways(LogCategory::System, "[" + LogName() + "] Forced finish.");
    if (!IsStarted) {
        IsStarted = true;
        Next();
    }
    // Each round destroys the current step and moves on; when the children run out, Next calls
    // End, which sets ended_ and stops the loop.
    while (!ended_) {
        if (TutorialStep* step = currentStep.Get())
            platform::Object::DestroyImmediate(&step->GetGameObject());
        Next();
    }
}

// Unlike End, this starts no next tutorial. It leaves activeTutorial_ alone, as that reference
// reads as none once the object is gone.
void Tutorial::Terminate() {
    if (ended_) return;
    // Set first, so Update, End and ForceFinish do nothing if they are called from here on.
    ended_ = true;
    platform::Object::Destroy(&GetGameObject());
    UnloadTutorialPage();
    isTutorial_ = false;
    GlobalLogger::LogAlways(LogCategory::System, "[" + LogName() + "] Terminated.");
    OnFinish.Invoke();
}

std::string Tutorial::LogName() const { return GetGameObject().Name(); }

void Tutorial::AddObject(const std::string& key, platform::GameObject* object) {
    if (object == nullptr) return;
    // A later object replaces an earlier one with the same key. The map holds references that turn
    // null when their object goes, so users need not unregister.
    objectMap_[key] = object;
}

platform::GameObject* Tutorial::GetObject(const std::string& key) {
    // Entries of destroyed objects are removed on each lookup, which keeps the map from filling up
    // with them.
    CheckObjects();
    if (key.empty()) return nullptr;
    const auto found = objectMap_.find(key);
    return found != objectMap_.end() ? found->second.Get() : nullptr;
}

void Tutorial::CheckObjects() {
    std::erase_if(objectMap_, [](const auto& entry) { return entry.second.Get() == nullptr; });
}

// Without a UI manager the open states are false, while the close states are true, because no
// popup can be open then.
bool Tutorial::CheckUIState(UIStateType state) {
    switch (state) {
    case UIStateType::CommandPage_Open: return PageSettled<CommandPage>();
    case UIStateType::CommandPage_Main_Open: {
        const UserData* user = UserData::Data();
        return PageSettled<CommandPage>() && user != nullptr &&
               user->PlayContents() == MasterPlayContentsType::Main;
    }
    case UIStateType::HangarPage_Open: return PageSettled<HangarPage>();
    case UIStateType::LabPage_Open: return PageSettled<LabPage>();
    case UIStateType::ExpeditionPage_Open: return PageSettled<ExpeditionPage>();
    case UIStateType::ShopPage_Open: return NamedPageSettled(LobbyEntry::kShopPage);
    case UIStateType::ArmoryPage_Open: return PageSettled<ArmoryPage>();
    case UIStateType::StageSelectionPopup_Open: {
        const StageSelectionPage* page = OpenedPage<StageSelectionPage>();
        // A settled page is not enough here: its stage data must also be set before a step goes
        // on.
        return page != nullptr && !page->IsTransitioning() && page->IsSet();
    }
    case UIStateType::IngameResultPopup_Open: {
        GlobalUIManager* ui = GlobalUIManager::Existing();
        const UIPopup* popup = ui != nullptr ? ui->GetOpenedPopup<GameResultPopup>() : nullptr;
        return popup != nullptr && !popup->IsTransitioning();
    }
    case UIStateType::ArtPopup_Close: return !PopupOpen<ArtPopup>();
    case UIStateType::VideoPopup_Close: return !PopupOpen<VideoPopup>();
    // None and unknown values hold at once, so a step without a condition does not wait.
    default: return true;
    }
}

// Actions work on pages that are open now. If the page is missing, the action is skipped and is
// not tried again later.
void Tutorial::CustomAction(const CustomActionData* action) {
    if (action == nullptr) return;
    const int n = action->GetInt();
    switch (action->actionType) {
    case CustomActionType::SelectMainPlanet:
        if (CommandPage* command = OpenedPage<CommandPage>())
            command->SetPlanet(MasterPlayContentsType::Main, n);
        // Runs after SetPlanet, so the lobby refreshes with the new planet already chosen.
        if (LobbyPage* lobby = OpenedPage<LobbyPage>()) lobby->OnRefreshContents();
        break;
    case CustomActionType::MoveToPlanetNumber:
        if (CommandPage* command = OpenedPage<CommandPage>()) command->MoveToPlanetNumber(n);
        break;
    case CustomActionType::SelectMainStage:
    case CustomActionType::SelectSpecialStage:
        if (StageSelectionPage* stages = OpenedPage<StageSelectionPage>())
            stages->SelectStage(action->actionType == CustomActionType::SelectSpecialStage, n);
        break;
    default: break;
    }
}

std::int32_t Tutorial::RunningProgress() {
    const Tutorial* tutorial = ActiveTutorial();
    return tutorial != nullptr ? StoredProgress(tutorial->Type) : 0;
}

void Tutorial::RaiseRunningProgress(std::int32_t value, float time) {
    const Tutorial* tutorial = ActiveTutorial();
    UserData* user = UserData::Data();
    // Equal or lower values return here, so repeated calls do not cause further saves: with 50
    // stored, a call with 50 or 30 changes nothing.
    if (tutorial == nullptr || user == nullptr || StoredProgress(tutorial->Type) >= value) return;
    user->SetTutorialProgress(static_cast<std::int32_t>(tutorial->Type), value, time);
    UserData::SaveAsync();
}

void Tutorial::SetActiveGameManager(GameManager* manager) { activeGameManager_ = manager; }

// Resets just the shared state; a tutorial object that still exists is not destroyed.
void Tutorial::ResetForTests() {
    isTutorial_ = false;
    activeTutorial_.Reset();
    activeGameManager_.Reset();
    objectMap_.clear();
}
