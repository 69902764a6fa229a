#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "shell/tutorial/TutorialActions.h"
#include "shell/tutorial/TutorialType.h"

class GameManager;
class MasterStage;
class TutorialStep;

// A scripted tutorial: the component on the root of its template, one step per child, run strictly in
// child order. At most one runs at a time, under the tutorial page; the statics are what the rest of
// the program asks of it.
class Tutorial : public platform::Component {
public:
    using TutorialType = TutorialTypes::Type;

    // The interface state a step can wait for.
    enum class UIStateType : std::int32_t {
        None = 0,
        CommandPage_Open = 1,
        CommandPage_Main_Open = 2,
        HangarPage_Open = 10,
        LabPage_Open = 20,
        ExpeditionPage_Open = 30,
        ShopPage_Open = 40,
        ArmoryPage_Open = 50,
        StageSelectionPopup_Open = 100,
        IngameResultPopup_Open = 110,
        ArtPopup_Close = 120,
        VideoPopup_Close = 130,
    };

    // A lobby action a step performs when it activates.
    enum class CustomActionType : std::int32_t {
        None = 0,
        SelectMainPlanet = 1,
        MoveToPlanetNumber = 2,
        SelectMainStage = 10,
        SelectSpecialStage = 11,
    };
    using CustomActionParameter = TutorialParameter;
    struct CustomActionData {
        CustomActionType actionType = CustomActionType::None;
        std::string value;
        std::vector<CustomActionParameter> parameters;

        bool GetBool() const { return TutorialValue::GetBool(value); }
        int GetInt() const { return TutorialValue::GetInt(value); }
        float GetFloat() const { return TutorialValue::GetFloat(value); }
        const std::string& GetString() const { return value; }
        const CustomActionParameter* GetParam(const std::string& name) const {
            return FindTutorialParameter(parameters, name);
        }
    };

    static constexpr std::int32_t COMPLETE_PROGRESS = 100;

    // Authored: the progress written at the end when positive; the tutorial started right after it.
    std::int32_t endProgress = 0;
    TutorialType next = TutorialType::None;

    TutorialType Type = TutorialType::None;
    // Its steps have begun.
    bool IsStarted = false;
    // A guide popup that one of its steps opened is showing.
    bool IsGuidePopupShowing = false;
    float startTime = 0.0f;
    platform::Ref<TutorialStep> currentStep;
    bool isForceFinished = false;
    // Raised when the tutorial ends or is terminated.
    platform::Event<> OnFinish;

    // A tutorial is starting or running.
    static bool IsTutorial() { return isTutorial_; }
    // The running tutorial; none while one is only starting, and none once its object is gone.
    static Tutorial* ActiveTutorial() { return activeTutorial_.Get(); }
    // The battle a tutorial works with; none once that battle is gone.
    static GameManager* ActiveGameManager() { return activeGameManager_.Get(); }
    static void SetActiveGameManager(GameManager* manager);

    // False, with onFinish called at once, when a tutorial already starts or runs, for None, or under
    // a level-up popup.
    static bool StartTutorial(TutorialType type, std::function<void()> onFinish = {});
    // The lobby's trigger: the first lobby tutorial due.
    static bool StartOnLobby(std::function<void()> onFinish = {});
    static TutorialType CheckOnLobby();
    // The battle's trigger, from its start routine.
    static void StartOnGame(GameManager& manager, const MasterStage& stage);

    // A tutorial battle of that stage; onStart hears it once it has started.
    void LaunchGame(const MasterStage& stage, std::function<void()> onStart = {});
    // A registered object was used.
    void Event(const std::string& key);
    // Ends at once, skipping the remaining steps.
    void ForceFinish();
    // Tears down without writing progress.
    void Terminate();

    static void AddObject(const std::string& key, platform::GameObject* object);
    static platform::GameObject* GetObject(const std::string& key);
    static void CheckObjects();

    static bool CheckUIState(UIStateType state);
    static void CustomAction(const CustomActionData* action);

    // The running tutorial's stored progress (0 without a running tutorial or record).
    static std::int32_t RunningProgress();
    // Raises the running tutorial's stored progress to value (with that time) and asks for a save.
    static void RaiseRunningProgress(std::int32_t value, float time);

    // Tests: back to no tutorial and no registered object; a tutorial starting (active none) or running.
    static void ResetForTests();
    static void BeginForTests(Tutorial* active = nullptr) {
        isTutorial_ = true;
        activeTutorial_ = active;
    }

    void Update() override;

private:
    void Next();
    void End();
    std::string LogName() const;

    bool ended_ = false;
    std::vector<platform::Subscription> finishHandlers_;

    static inline bool isTutorial_ = false;
    static inline platform::Ref<Tutorial> activeTutorial_;
    static inline platform::Ref<GameManager> activeGameManager_;
    static inline std::map<std::string, platform::Ref<platform::GameObject>> objectMap_;
};
