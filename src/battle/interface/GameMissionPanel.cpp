/*
 * Drives the mission banners of a battle. After the tutorial check the panel decides whether the
 * stage gets an introduction, fills in icon and texts, and starts a coroutine that waits out
 * tutorials, shows and hides the banner and then marks the mission targets on the map.
 * Mission-complete and time-over share one route: ShowBanner waits a frame outside the panel, then
 * the panel runs BannerRoutine. Each route moves the onEnd callback along and runs it after the
 * banner, or without a banner when the panel is inactive.
 */
#include "battle/interface/GameMissionPanel.h"

#include "battle/entities/GameEntity.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameEffector.h"
#include "foundation/SafeCoroutine.h"
#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "shell/GlobalResourceManager.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialPage.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = nlohmann::ordered_json;

// Made once: each banner plays them.
const std::string kSpecialStage = "ui/sfx_special_stage";
const std::string kMissionTimeOver = "ui/sfx_mission_timeover";

// Waits for a started transition; none started waits for nothing.
platform::Routine Await(OrvAsset::SafeCoroutine transition) {
    if (transition) co_await transition;
}

} // namespace

// ReadLayout runs only if the object carries a GameMissionPanel once ReadPanel is through, so that
// call has to come first.
void GameMissionPanel::Read(platform::GameObject& object, const Json& params) {
    GameInterfaceClasses::ReadPanel<GameMissionPanel>(object, params);
    if (GameMissionPanel* panel = object.GetComponent<GameMissionPanel>()) panel->ReadLayout(params);
}

void GameMissionPanel::ReadLayout(const Json& params) {
    descriptionPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "descriptionPanel");
    descriptionIcon = LayoutRef<platform::Image>(*this, params, "descriptionIcon");
    textDescriptionStage = LayoutRef<LocalizationText>(*this, params, "textDescriptionStage");
    textDescription = LayoutRef<LocalizationText>(*this, params, "textDescription");
    // The field's present value is the fallback, so a layout without the key keeps the default of
    // 2 seconds.
    descriptionDuration = params.value("descriptionDuration", descriptionDuration);
    completePanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "completePanel");
    completeDuration = params.value("completeDuration", completeDuration);
    timeOverPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "timeOverPanel");
    timeOverDuration = params.value("timeOverDuration", timeOverDuration);
    // The banners wait hidden for their moment.
    for (const auto& banner : {descriptionPanel, completePanel, timeOverPanel}) {
        if (OrvAsset::UITransitionComponent* shown = banner.Get()) shown->HideImmediately();
    }
}

void GameMissionPanel::OnAfterTutorialCheck() {
    const GameManager* manager = Manager();
    if (manager == nullptr) return;
    // The comparison needs the stage of the previous call, so it is made before prevStage is
    // overwritten below. A stage type with an empty description gets no banner.
    const bool show = !manager->IsPhaseMode && !MasterData::IsSame(manager->MasterStage, prevStage) &&
                      !Localization::GetStageDescription(manager->StageType).empty();
    // Stored even when nothing is shown: a stage passed over once, for instance in phase mode,
    // also counts as seen the next time.
    prevStage = manager->MasterStage;
    if (!show) return;
    Show();
    ShowDescription();
}

// Fills the banner first and only then starts the routine. Without a manager the stage type falls
// back to None, and the texts are looked up for that.
void GameMissionPanel::ShowDescription(Action onEnd) {
    const GameManager* manager = Manager();
    const MasterStageType type = manager != nullptr ? manager->StageType : MasterStageType::None;
    if (platform::Image* icon = descriptionIcon.Get()) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        // Without a resource manager the sprite is set to null, so the icon of an earlier stage
        // does not stay.
        icon->SetSprite(resources != nullptr ? resources->LoadStageTypeSprite(type) : nullptr);
    }
    // As functions, so that a change of language shows the lines again.
    if (LocalizationText* text = textDescriptionStage.Get()) {
        // The stage type is captured by value because the function is kept and called after this
        // method has returned.
        text->SetLocalizeFunction([type] { return Localization::GetStageCategory(type); });
    }
    if (LocalizationText* text = textDescription.Get()) {
        text->SetLocalizeFunction([type] { return Localization::GetStageDescription(type); });
    }
    // An inactive panel runs no banner, but the callback still comes, so a caller that continues
    // from onEnd is not left waiting.
    if (!GetGameObject().ActiveInHierarchy()) {
        if (onEnd) onEnd();
        return;
    }
    StartRoutine(DescriptionRoutine(std::move(onEnd)));
}

platform::Routine GameMissionPanel::DescriptionRoutine(Action onEnd) {
    // Waits in turn for a tutorial to become active, to start, to leave its page and to close its
    // guide popup. The active tutorial is looked up again after every frame, because it may have
    // ended in the meantime.
    if (Tutorial::IsTutorial()) {
        while (Tutorial::IsTutorial() && Tutorial::ActiveTutorial() == nullptr) co_await platform::NextFrame{};
        // The loop above also ends when tutorial mode itself ends; then there is no active
        // tutorial to wait for.
        if (Tutorial::ActiveTutorial() != nullptr) {
            while (Tutorial::ActiveTutorial() != nullptr && !Tutorial::ActiveTutorial()->IsStarted) {
                co_await platform::NextFrame{};
            }
            while (TutorialPage::IsOpen() && TutorialPage::CurrentScreen() != TutorialPage::ScreenType::None) {
                co_await platform::NextFrame{};
            }
        }
        while (Tutorial::ActiveTutorial() != nullptr && Tutorial::ActiveTutorial()->IsGuidePopupShowing) {
            co_await platform::NextFrame{};
        }
    }

    ShellServices::Play(kSpecialStage);
    if (OrvAsset::UITransitionComponent* banner = descriptionPanel.Get()) co_await Await(banner->Show());

    // Real time, so a slowed or paused battle does not hold the banner; a press ends it at once.
    for (float waited = 0.0f; waited < descriptionDuration; waited += platform::Time::UnscaledDeltaTime()) {
        // Checked before the first wait too, so a press in the very frame the loop begins is not
        // missed.
        if (platform::Input::GetMouseButtonDown(0) || platform::Input::GetMouseButtonDown(1)) break;
        co_await platform::NextFrame{};
        if (platform::Input::GetMouseButtonDown(0) || platform::Input::GetMouseButtonDown(1)) break;
    }

    // The reference is resolved anew, since the component may have gone during the waits.
    if (OrvAsset::UITransitionComponent* banner = descriptionPanel.Get()) co_await Await(banner->Hide());

    if (const GameManager* manager = Manager()) {
        // An empty id must not reach ShowMissionTargetFx: it would match any entity whose id or
        // tag is empty.
        const std::string target = MissionTargetId(*manager);
        if (!target.empty()) ShowMissionTargetFx(target);
    }
    if (onEnd) onEnd();
}

void GameMissionPanel::ShowComplete(Action onEnd) { ShowBanner(true, std::move(onEnd)); }
void GameMissionPanel::ShowTimeOver(Action onEnd) { ShowBanner(false, std::move(onEnd)); }

// Activates the panel, then lets a frame pass in a routine of ShellServices before the panel
// starts its own. The panel's state is checked after that frame, because it may have been hidden
// or removed by then.
void GameMissionPanel::ShowBanner(bool complete, Action onEnd) {
    GetGameObject().SetActive(true);
    const platform::Ref<GameMissionPanel> self(this);
    // The lambda captures nothing and takes its values as parameters: a coroutine copies
    // parameters into its frame, while captures would die with the temporary lambda at the end of
    // this statement.
    ShellServices::Main([](platform::Ref<GameMissionPanel> panel, bool isComplete, Action end) -> platform::Routine {
        co_await platform::NextFrame{};
        GameMissionPanel* shown = panel.Get();
        if (shown == nullptr || !shown->GetGameObject().ActiveInHierarchy()) {
            if (end) end();
            co_return;
        }
        if (isComplete) {
            shown->StartRoutine(shown->BannerRoutine(shown->completePanel, shown->completeDuration, std::move(end)));
        } else {
            ShellServices::Play(kMissionTimeOver);
            shown->StartRoutine(shown->BannerRoutine(shown->timeOverPanel, shown->timeOverDuration, std::move(end)));
        }
    }(self, complete, std::move(onEnd)));
}

// Holds the banner as a reference and resolves it before showing and again before hiding, so a
// banner that vanishes in between only skips its transition. Unlike the description, no press
// shortens the wait.
platform::Routine GameMissionPanel::BannerRoutine(platform::Ref<OrvAsset::UITransitionComponent> banner,
                                                  float duration, Action onEnd) {
    if (OrvAsset::UITransitionComponent* shown = banner.Get()) co_await Await(shown->Show());
    co_await platform::WaitForSeconds{duration};
    if (OrvAsset::UITransitionComponent* shown = banner.Get()) co_await Await(shown->Hide());
    if (onEnd) onEnd();
}

void GameMissionPanel::ShowMissionTargetFx(const std::string& id) {
    const GameManager* manager = Manager();
    // Without a manager, or with an effector of another type, no target is marked.
    auto* effector = manager != nullptr ? dynamic_cast<GameEffector*>(manager->Effector()) : nullptr;
    if (effector == nullptr) return;
    // A magic's own id carries its entity number ("mg_search_debris_12"), so its master id counts too.
    manager->ForEachEntity([effector, &id](GameEntity& entity) {
        if (entity.Id == id || entity.idTag == id) effector->ShowMissionTarget(entity.gridPoint);
    });
}

// An empty result means the type has no target; DescriptionRoutine tests for it.
std::string GameMissionPanel::MissionTargetId(MasterStageType type) {
    switch (type) {
    case MasterStageType::Search: return "mg_search_debris";
    case MasterStageType::Restoration: return "mg_magic_crystal";
    case MasterStageType::Purify: return "mg_polluted_slime";
    case MasterStageType::Extermination: return "mg_monster_cave";
    case MasterStageType::Repair: return "mg_defense_turret";
    case MasterStageType::Construction: return "mg_magic_statue";
    case MasterStageType::Altar: return "mg_altar_of_victim";
    case MasterStageType::Destruction: return "mg_sealed_crystal";
    default: return {};
    }
}

std::string GameMissionPanel::MissionTargetId(const GameManager& manager) {
    const ::MasterStage& stage = manager.MasterStage;
    // The buffer is tested before the landmark is read, as a stage may have no record. A Search
    // stage that names no landmark thus ends with "mg_search_debris", while a named landmark
    // replaces it.
    const std::string landmark = stage.ByteBuffer() != nullptr ? stage.Landmark().value_or("") : "";
    return landmark.empty() ? MissionTargetId(manager.StageType) : landmark;
}
