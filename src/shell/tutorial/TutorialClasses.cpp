/*
 * Connects the tutorial to the lobby, the result popup and the hangar through callbacks, and
 * registers the builders that turn JSON layout parameters into tutorial components. Register does
 * all the wiring. Step builders share one path: RegisterStep adds the component, ReadStep fills
 * the fields common to steps, and an optional reader fills those of the one kind. The small
 * readers at the top turn a missing or wrongly typed value into a default instead of reporting it,
 * so a misspelled key in a layout shows up as an empty, zero or false field.
 */
#include "shell/tutorial/TutorialClasses.h"

#include <string>
#include <utility>

#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/StageSelectionPage.h"
#include "lobby/pages/hangar/HangarBuildingPanel.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/events/Button.h"
#include "popups/GameResultPopup.h"
#include "popups/cutscene/StoryPopupClasses.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialDescriptionPanel.h"
#include "shell/tutorial/TutorialGameCommandStep.h"
#include "shell/tutorial/TutorialObject.h"
#include "shell/tutorial/TutorialPage.h"
#include "shell/tutorial/TutorialStepKinds.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"

namespace {

using Json = platform::ObjectLayout::Json;

// A missing key, null, array or object gives an empty string, so a caller cannot tell these from
// authored empty text.
std::string Text(const Json& params, const char* key) {
    const auto found = params.find(key);
    if (found == params.end()) return {};
    if (found->is_string()) return found->get<std::string>();
    // Unquoted values are kept as their JSON spelling: 30 becomes "30" and true becomes "true",
    // which the TutorialValue readers can parse again later.
    if (found->is_number() || found->is_boolean()) return found->dump();
    return {};
}

// Only a JSON integer counts. Both 3.0 and "3" give the fallback.
int Int(const Json& params, const char* key, int fallback = 0) {
    const auto found = params.find(key);
    return found != params.end() && found->is_number_integer() ? found->get<int>() : fallback;
}

// Integers are accepted as well, so a delay may be authored as 2 or 2.0.
float Float(const Json& params, const char* key, float fallback = 0.0f) {
    const auto found = params.find(key);
    return found != params.end() && found->is_number() ? found->get<float>() : fallback;
}

// Only a JSON true gives true. The quoted text "true" reads false here, unlike in
// TutorialValue::GetBool, which works on text.
bool Bool(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_boolean() && found->get<bool>();
}

// An enum authored by name (from the given table) or by value.
template <class E, size_t N>
E Enum(const Json& params, const char* key, const std::pair<const char*, E> (&names)[N]) {
    const auto found = params.find(key);
    if (found == params.end()) return E{};
    // A number is cast as it stands, without a look in the table, so 20 for a command gives
    // HideAllPanel directly.
    if (found->is_number_integer()) return static_cast<E>(found->get<int>());
    const std::string name = found->is_string() ? found->get<std::string>() : std::string();
    for (const auto& [each, value] : names) {
        // The comparison is exact, including case: "SetTouch" is found, but "setTouch" falls
        // through to the enum's zero value.
        if (name == each) return value;
    }
    return E{};
}

std::vector<std::string> Texts(const Json& params, const char* key) {
    std::vector<std::string> list;
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array()) return list;
    for (const auto& each : *found) {
        // Entries that are not strings are dropped and the rest keep their order: ["a", 3, "b"]
        // gives "a" and "b".
        if (each.is_string()) list.push_back(each.get<std::string>());
    }
    return list;
}

std::vector<TutorialParameter> Parameters(const Json& params) {
    std::vector<TutorialParameter> list;
    const auto found = params.find("parameters");
    if (found == params.end() || !found->is_array()) return list;
    for (const auto& each : *found) {
        // An object without a name still takes a place in the list, with an empty name. Values go
        // through Text, so a count may be authored as 3 or "3".
        if (each.is_object()) list.push_back({Text(each, "name"), Text(each, "value")});
    }
    return list;
}

// Follows the same rules as Enum, but takes its names from TutorialTypes::All(), so a tutorial
// added to that table can be named in layouts without a change here.
Tutorial::TutorialType TypeNamed(const Json& params, const char* key) {
    const auto found = params.find(key);
    if (found == params.end()) return Tutorial::TutorialType::None;
    if (found->is_number_integer()) return static_cast<Tutorial::TutorialType>(found->get<int>());
    const std::string name = found->is_string() ? found->get<std::string>() : std::string();
    for (const TutorialTypes::Info& info : TutorialTypes::All()) {
        if (info.name == name) return info.type;
    }
    return Tutorial::TutorialType::None;
}

// The strings in these tables are the spellings that layouts use. Changing one makes layouts with
// the old spelling read as the zero value, with no error.
constexpr std::pair<const char*, TutorialPage::ScreenType> kScreens[] = {
    {"None", TutorialPage::ScreenType::None},
    {"WhiteBlock", TutorialPage::ScreenType::WhiteBlock},
    {"BlackBlock", TutorialPage::ScreenType::BlackBlock}};

using UIState = Tutorial::UIStateType;
constexpr std::pair<const char*, UIState> kUIStates[] = {
    {"None", UIState::None},
    {"CommandPage_Open", UIState::CommandPage_Open},
    {"CommandPage_Main_Open", UIState::CommandPage_Main_Open},
    {"HangarPage_Open", UIState::HangarPage_Open},
    {"LabPage_Open", UIState::LabPage_Open},
    {"ExpeditionPage_Open", UIState::ExpeditionPage_Open},
    {"ShopPage_Open", UIState::ShopPage_Open},
    {"ArmoryPage_Open", UIState::ArmoryPage_Open},
    {"StageSelectionPopup_Open", UIState::StageSelectionPopup_Open},
    {"IngameResultPopup_Open", UIState::IngameResultPopup_Open},
    {"ArtPopup_Close", UIState::ArtPopup_Close},
    {"VideoPopup_Close", UIState::VideoPopup_Close}};

using Action = Tutorial::CustomActionType;
constexpr std::pair<const char*, Action> kActions[] = {{"None", Action::None},
                                                       {"SelectMainPlanet", Action::SelectMainPlanet},
                                                       {"MoveToPlanetNumber", Action::MoveToPlanetNumber},
                                                       {"SelectMainStage", Action::SelectMainStage},
                                                       {"SelectSpecialStage", Action::SelectSpecialStage}};

using Command = TutorialGameCommandStep::CommandType;
// A new CommandType needs a row here as well as its handling in Run or Completed. Without the row
// its name reads as None, which runs nothing and adds no wait of its own.
constexpr std::pair<const char*, Command> kCommands[] = {
    {"None", Command::None},
    {"SetTouch", Command::SetTouch},
    {"WaitTimeRemain", Command::WaitTimeRemain},
    {"Landing", Command::Landing},
    {"StopTimeline", Command::StopTimeline},
    {"StopResource", Command::StopResource},
    {"PlayerInvincible", Command::PlayerInvincible},
    {"SetResourceAtLeast", Command::SetResourceAtLeast},
    {"DisablePanelAutoShow", Command::DisablePanelAutoShow},
    {"SetTutorialAlert", Command::SetTutorialAlert},
    {"CreateMonster", Command::CreateMonster},
    {"WaitMonsterCount", Command::WaitMonsterCount},
    {"HideAllPanel", Command::HideAllPanel},
    {"ShowResourcePanel", Command::ShowResourcePanel},
    {"ShowStagePanel", Command::ShowStagePanel},
    {"HighlightBuilding", Command::HighlightBuilding},
    {"HighlightRegion", Command::HighlightRegion},
    {"WaitSelectHighlight", Command::WaitSelectHighlight},
    {"HighlightLandingPoints", Command::HighlightLandingPoints},
    {"WaitDroneBuild", Command::WaitDroneBuild},
    {"WaitBuildComplete", Command::WaitBuildComplete},
    {"WaitBuildingDestroy", Command::WaitBuildingDestroy},
    {"WaitLanding", Command::WaitLanding},
    {"WaitMotherShip", Command::WaitMotherShip},
    {"ClearSelection", Command::ClearSelection}};

using Config = TutorialConfigStep::ConfigType;
constexpr std::pair<const char*, Config> kConfigs[] = {{"None", Config::None},
                                                       {"HangerUIExpand", Config::HangerUIExpand}};

// Fills the fields that all step kinds share. It runs before the kind's own reader, so that reader
// sees them already set.
void ReadStep(TutorialStep& step, const Json& params) {
    // Without a condition object the step keeps the condition it was constructed with. When the
    // object is there, a missing list inside it is passed on as an empty one.
    if (const auto found = params.find("condition"); found != params.end() && found->is_object()) {
        step.condition = EnvironmentChecker::Condition::FromNames(
            Texts(*found, "buildStates"), Texts(*found, "platforms"), Texts(*found, "stores"), Texts(*found, "services"));
    }
    step.screenType = Enum(params, "screenType", kScreens);
    step.setScreenImmediately = Bool(params, "setScreenImmediately");
    step.pause = Bool(params, "pause");
    step.eventKey = Text(params, "eventKey");
    step.delay = Float(params, "delay");
    step.waitUIState = Enum(params, "waitUIState", kUIStates);
    // The action is read from its own nested object, so its "value" and "parameters" do not clash
    // with keys of the same name on the step itself, which TutorialGameCommandStep uses.
    if (const auto found = params.find("customAction"); found != params.end() && found->is_object()) {
        step.customAction.actionType = Enum(*found, "actionType", kActions);
        step.customAction.value = Text(*found, "value");
        step.customAction.parameters = Parameters(*found);
    }
    step.skipProgress = Int(params, "skipProgress");
    step.writeProgress = Int(params, "writeProgress");
    if (const auto found = params.find("indicateInfos"); found != params.end() && found->is_array()) {
        // Each entry adds one info in authored order, even when some of its keys are missing.
        for (const auto& entry : *found) {
            TutorialStep::IndicateInfo info;
            info.objectKey = Text(entry, "objectKey");
            info.indicator = LayoutObject(step, entry, "indicator");
            info.noRaycast = Bool(entry, "noRaycast");
            step.indicateInfos.push_back(std::move(info));
        }
    }
    step.offObjectKeys = Texts(params, "offObjectKeys");
    step.skipStepsOnError = Texts(params, "skipStepsOnError");
}

// A use of the marked object's button, when it has one, sends its key to the running tutorial; hooked
// once however often the object is marked.
void HookUse(TutorialObject& marked) {
    // The live subscription is the mark that the object is already hooked. Without this check,
    // marking an object twice would send its event twice for one click.
    if (marked.useHandler.IsActive()) return;
    platform::Button* button = marked.GetGameObject().GetComponent<platform::Button>();
    // The handler stays inactive here, so a later marking looks for the button again.
    if (button == nullptr) return;
    // The callback holds a Ref and resolves it at click time, so a click that comes after the
    // object is gone does nothing.
    const platform::Ref<TutorialObject> self = &marked;
    marked.useHandler = button->OnClick().Subscribe([self] {
        if (TutorialObject* used = self.Get()) used->OnEvent();
    });
}

// The reader is a plain function pointer, so the lambdas passed in must not capture anything.
// Callers spell out T because it cannot be deduced from a lambda.
template <class T> void RegisterStep(const char* name, void (*read)(T&, const Json&)) {
    platform::ObjectLayout::RegisterClassAfterChildren(
        name, [read](platform::GameObject& object, const Json& params) {
            // When the component cannot be added, no parameters are read and the object stays
            // without a step.
            if (T* step = object.AddComponent<T>()) {
                ReadStep(*step, params);
                if (read != nullptr) read(*step, params);
            }
        });
}

}  // namespace

// Has to run before a layout that names these classes is built, and before the lobby, result popup
// or hangar needs its tutorial callback.
void TutorialClasses::Register() {
    LobbyPage::SetTutorialStarter([] { Tutorial::StartOnLobby(); });
    // The replay hook carries the tutorial as a plain number, which must be a TutorialType value
    // because the cast does not check it.
    StageSelectionPage::SetTutorialReplay(
        [](std::int32_t tutorial) { Tutorial::StartTutorial(static_cast<Tutorial::TutorialType>(tutorial)); });
    LobbyPage::SetTutorialQuery([] { return Tutorial::IsTutorial(); });
    // The popup's continuation is handed over to StartOnLobby, which from then on decides when it
    // runs.
    GameResultPopup::SetLobbyTutorialGate([](std::function<void()> then) { Tutorial::StartOnLobby(std::move(then)); });
    HangarBuildingPanel::SetTutorialMarker([](platform::GameObject& object, const std::string& key) {
        // An object that is marked again reuses its component. The key is registered on each
        // marking, while HookUse keeps the click subscription single.
        TutorialObject* marked = object.GetComponent<TutorialObject>();
        if (marked == nullptr) marked = object.AddComponent<TutorialObject>();
        if (marked == nullptr) return;
        marked->Register(key);
        HookUse(*marked);
    });
    UiLayouts::RegisterElement<TutorialPage>();
    // The story popups the art and cutscene steps open.
    StoryPopupClasses::Register();
    platform::ObjectLayout::RegisterClass("Tutorial", [](platform::GameObject& object, const Json& params) {
        if (Tutorial* tutorial = object.AddComponent<Tutorial>()) {
            // The root is not a step, so ReadStep is not used for it. Leaving out both keys gives
            // an endProgress of 0 and no following tutorial.
            tutorial->endProgress = Int(params, "endProgress");
            tutorial->next = TypeNamed(params, "next");
        }
    });
    // A plain step has no fields beyond the shared ones, hence the null reader.
    RegisterStep<TutorialStep>("TutorialStep", nullptr);
    RegisterStep<TutorialArtStep>("TutorialArtStep", [](TutorialArtStep& step, const Json& params) {
        step.artId = Text(params, "artId");
    });
    RegisterStep<TutorialVideoStep>("TutorialVideoStep", [](TutorialVideoStep& step, const Json& params) {
        step.videoName = Text(params, "videoName");
    });
    RegisterStep<TutorialGuidePopupStep>(
        "TutorialGuidePopupStep",
        [](TutorialGuidePopupStep& step, const Json& params) { step.pageId = Text(params, "pageId"); });
    RegisterStep<TutorialCutsceneStep>(
        "TutorialCutsceneStep",
        [](TutorialCutsceneStep& step, const Json& params) { step.cutsceneId = Text(params, "cutsceneId"); });
    RegisterStep<TutorialConfigStep>("TutorialConfigStep", [](TutorialConfigStep& step, const Json& params) {
        // An unknown config name ends as None, like the other enums read by name.
        step.type = Enum(params, "type", kConfigs);
    });
    RegisterStep<TutorialGameLaunchStep>("TutorialGameLaunchStep",
                                         [](TutorialGameLaunchStep& step, const Json& params) {
                                             step.autoStart = Bool(params, "autoStart");
                                             step.planetId = Text(params, "planetId");
                                             step.isSpecial = Bool(params, "isSpecial");
                                             // A launch step without a number gets 0, and without
                                             // a planetId an empty id.
                                             step.number = Int(params, "number");
                                         });
    RegisterStep<TutorialGameCommandStep>("TutorialGameCommandStep",
                                          [](TutorialGameCommandStep& step, const Json& params) {
                                              step.command = Enum(params, "command", kCommands);
                                              // Kept as text because the command decides how to
                                              // read it: WaitTimeRemain takes it as a float,
                                              // SetTouch as a bool and CreateMonster as a monster
                                              // id.
                                              step.value = Text(params, "value");
                                              // These come from the step's own "parameters" list.
                                              // The ones ReadStep stores belong to the custom
                                              // action, and the two lists are independent.
                                              step.parameters = Parameters(params);
                                          });
    platform::ObjectLayout::RegisterClass(
        "TutorialObject", [](platform::GameObject& object, const Json& params) {
            if (TutorialObject* marked = object.AddComponent<TutorialObject>()) {
                // Set before Register, so the other target is already in place when the object is
                // registered under its key.
                marked->otherTarget = LayoutObject(*marked, params, "otherTarget");
                marked->Register(Text(params, "key"));
                HookUse(*marked);
            }
        });
    platform::ObjectLayout::RegisterClassAfterChildren(
        "TutorialDescriptionPanel", [](platform::GameObject& object, const Json& params) {
            if (auto* panel = object.AddComponent<TutorialDescriptionPanel>()) {
                panel->button = LayoutRef<platform::Button>(*panel, params, "button");
                // The fallback repeats the field's own default, so leaving the key out keeps the
                // delay at one second. An authored 0 unlocks the button on the first Update.
                panel->buttonActiveTime = Float(params, "buttonActiveTime", 1.0f);
            }
        });
}
