/*
 * Gives each kind of step its own action on top of TutorialStep::Activate, which runs first in
 * every override. Art and video steps add no end condition and rely on the base event, delay and
 * interface checks. Guide, cutscene and launch steps also wait for a flag: the popup closed, the
 * cutscene finished, or a battle active.
 */
#include "shell/tutorial/TutorialStepKinds.h"

#include "battle/manager/GameManager.h"
#include "foundation/GlobalLogger.h"
#include "masterdata/MasterData.h"
#include "platform/scene/Templates.h"
#include "playerdata/UserConfig.h"
#include "popups/GuidePopup.h"
#include "popups/LobbyStandInPopups.h"
#include "popups/cutscene/ArtPopup.h"
#include "popups/cutscene/Cutscene.h"
#include "shell/GlobalResourceManager.h"
#include "shell/pages/VideoPopup.h"
#include "shell/ui/GlobalUIManager.h"

void TutorialArtStep::Activate() {
    TutorialStep::Activate();
    // The callback captures a copy of the id instead of the step, so it does not depend on the
    // step still existing when the popup arrives.
    const std::string id = artId;
    GlobalUIManager::Instance()->OpenPopup<ArtPopup>([id](ArtPopup* popup) {
        if (popup != nullptr) popup->Set(id);
    });
}

void TutorialVideoStep::Activate() {
    TutorialStep::Activate();
    const std::string name = videoName;
    GlobalUIManager::Instance()->OpenPopup<VideoPopup>([name](VideoPopup* popup) {
        if (popup != nullptr) popup->Set(name);
    });
}

void TutorialGuidePopupStep::Activate() {
    TutorialStep::Activate();
    // Raised before the popup is requested, so the tutorial counts as showing a guide while it is
    // still opening.
    if (Tutorial* running = Tutorial::ActiveTutorial()) running->IsGuidePopupShowing = true;
    platform::Ref<TutorialGuidePopupStep> self = this;
    const std::string id = pageId;
    GlobalUIManager::Instance()->OpenPopup<GuidePopup>([self, id](GuidePopup* popup) {
        // Shared by a failed opening and a normal close. The tutorial's flag is cleared even if
        // the step has gone by then.
        auto closed = [self] {
            if (TutorialGuidePopupStep* step = self.Get()) step->isClosed = true;
            if (Tutorial* running = Tutorial::ActiveTutorial()) running->IsGuidePopupShowing = false;
        };
        if (popup == nullptr) {
            closed();  // no guide to wait for
            return;
        }
        popup->Set(id, false);
        popup->SubscribeClosed(closed);
    });
}

void TutorialCutsceneStep::Activate() {
    TutorialStep::Activate();
    platform::Ref<TutorialCutsceneStep> self = this;
    Cutscene::Play(cutsceneId, [self](Cutscene* loaded) {
        TutorialCutsceneStep* step = self.Get();
        if (step == nullptr) return;
        if (loaded == nullptr) {
            const Tutorial* running = Tutorial::ActiveTutorial();
            GlobalLogger::LogError(LogCategory::System,
                                   "[" + (running ? running->GetGameObject().Name() : std::string()) + "] " +
                                       step->GetGameObject().Name() + " : Can't found cutscene(" + step->cutsceneId +
                                       ").");
            // Counts as finished, so a missing cutscene does not hold up the tutorial.
            step->isFinished = true;
            return;
        }
        // Kept so that CleanUp can destroy a cutscene that is still there when the step goes.
        step->cutscene = &loaded->GetGameObject();
        step->finished_ = loaded->OnFinish().Subscribe([self] {
            if (TutorialCutsceneStep* waiting = self.Get()) waiting->isFinished = true;
        });
    });
}

bool TutorialCutsceneStep::IsDone() { return TutorialStep::IsDone() && isFinished; }

void TutorialCutsceneStep::CleanUp() {
    // A tutorial that ends early takes its cutscene, and so the cutscene's popup, with it.
    if (platform::GameObject* playing = cutscene.Get()) platform::Object::Destroy(playing);
}

void TutorialConfigStep::Activate() {
    TutorialStep::Activate();
    // The whole record is loaded and saved back, so the other preferences keep their values.
    UserConfig::Data config = UserConfig::Load();
    if (type == ConfigType::HangerUIExpand) config.hangerUIExpand = false;
    UserConfig::Save(config);
}

void TutorialGameLaunchStep::Activate() {
    TutorialStep::Activate();
    if (autoStart) Launch();
}

// Without autoStart, any key launches the battle, whether or not it equals eventKey.
void TutorialGameLaunchStep::Event(const std::string& key) {
    TutorialStep::Event(key);
    if (!autoStart) Launch();
}

bool TutorialGameLaunchStep::IsDone() { return TutorialStep::IsDone() && GameManager::IsActivate; }

void TutorialGameLaunchStep::Launch() {
    Tutorial* running = Tutorial::ActiveTutorial();
    if (running == nullptr) return;
    // A stage that the master data does not hold launches nothing.
    const std::optional<MasterStage> stage = MasterData::FindStage(planetId, number, isSpecial);
    if (!stage) return;
    running->LaunchGame(*stage);
}
