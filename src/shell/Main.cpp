/*
 * Brings the application up and keeps it running. Awake installs the services that other
 * subsystems call through, then Start runs StartUp, a routine that prepares configuration,
 * managers and master data and opens the title a frame later. The per-frame hooks pump the
 * partner, drive monetization and flush queued saves, while pausing and quitting save the user
 * data. The instance and the quitting and failed flags live in one static state, so the static
 * methods can answer without a Main.
 */
#include "shell/Main.h"

#include "foundation/GlobalLogger.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/CustomTextLoader.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterDataError.h"
#include "platform/device/Log.h"
#include "platform/device/Partner.h"
#include "platform/device/Storage.h"
#include "platform/scene/Application.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "platform/ui/Screen.h"
#include "playerdata/PartnerSDKCallJS.h"
#include "playerdata/PlatformGameService.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserData.h"
#include "shell/GlobalConfig.h"
#include "shell/GlobalResource.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/ProjectLayers.h"
#include "shell/ShellPlayerDataUi.h"
#include "shell/ShellShopUi.h"
#include "shell/pages/TitlePage.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationServices.h"
#include "shop/GlobalMonetizationManager.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

struct MainState {
    platform::Ref<Main> instance;
    bool quitting = false;
    bool failed = false;
};

MainState& State() {
    static MainState state;
    return state;
}

}  // namespace

// Never creates a Main, unlike Instance, so callers must be ready for null.
Main* Main::Existing() {
    return State().instance.Get();
}

Main* Main::Instance() {
    MainState& state = State();
    if (!state.instance) {
        constexpr const char* kResource = "Main";
        platform::GameObject* object = platform::Templates::Exists(kResource)
                                           ? platform::Templates::Instantiate(kResource)
                                           : platform::GameObject::Create(kResource);
        object->SetName(kResource);
        // The template may already carry a Main; one is added only when it does not, so the object
        // never gets a second from here.
        Main* main = object->GetComponent<Main>();
        state.instance = main != nullptr ? main : object->AddComponent<Main>();
    }
    return state.instance.Get();
}

void Main::Awake() {
    // A Main that was not made through Instance registers itself here; an instance already known
    // is kept.
    if (!State().instance) State().instance = this;
    ShellServices::Install(this);
    PlayerDataServices::SetUi(std::make_unique<ShellPlayerDataUi>());
    ShopUi::Install(std::make_unique<ShellShopUi>());
    LocalizationServices::Install();
    // The platform manager is the game service, the partner's server clock the partner clock.
    PlayerDataServices::SetGameService(std::make_unique<PlatformGameService>());
    PartnerSDKCallJS::Install();
}

void Main::Update() {
    platform::Partner::Shared().Pump();
    GlobalMonetizationManager::Instance().Update(platform::Time::DeltaTime(), platform::Time::UnscaledDeltaTime());
}

void Main::LateUpdate() {
    UserData::FlushQueuedSave();
}

void Main::OnDestroy() {
    // Only the Main whose services are installed takes them down, so destroying an older one
    // cannot strip the services of its successor.
    if (ShellServices::Installed() != this) return;
    ShellServices::Install(nullptr);
    PlayerDataServices::SetUi(nullptr);
    ShopUi::Install(nullptr);
    PlayerDataServices::SetText(nullptr);
    PlayerDataServices::SetGameService(nullptr);
    PlayerDataServices::SetPartnerClock(nullptr);
}

void Main::Start() {
    StartRoutine(StartUp());
}

// Steps 1 to 14 within one frame; the title a frame later.
platform::Routine Main::StartUp() {
    // The object has to survive scene changes, because the installed services and this routine
    // depend on it.
    platform::DontDestroyOnLoad(GetGameObject());
    ClosePartnerSplash();
    UserConfig::Data config = UserConfig::Load();
    platform::Log::Info("main start 2... " + std::to_string(platform::Time::RealtimeSinceStartup()));
    // The desktop keeps its window; the size is only worked out.
    (void)RenderSize(platform::Screen::Width(), platform::Screen::Height());
    platform::Log::Info("main start 3... " + std::to_string(platform::Time::RealtimeSinceStartup()));
    config.Check();
    // Saved before ResetEngineSetting, which loads the configuration again to read the frame
    // setting.
    UserConfig::Save(config);
    ResetEngineSetting();
    GlobalUIManager::Instance();
    GlobalSoundManager::Instance();
    GlobalPlatformManager::Instance();
    // Both global assets are required: without them nothing can stand.
    if (GlobalResource::Instance() == nullptr || GlobalConfig::Instance() == nullptr || !LoadMasterResources(false)) {
        // The conditions are tried in order, so master data is read only when both assets exist.
        // Ending here leaves IsInitialized unset and the title unopened; StartupFailed tells
        // callers why.
        State().failed = true;
        co_return;
    }
    // The custom text tables override the master texts from here on.
    CustomTextService customTexts;
    CustomTextLoader::LoadCustomResources(customTexts);
    // Layer ids stay with their names, so the interface manager's sorting layer keeps its id.
    ProjectLayers::Apply();
    IsInitialized = true;
    GlobalLogger::LogAlways(LogCategory::System, "System Initialized. " + VersionText());
    co_await platform::NextFrame{};
    // Read after the wait, so a change made to launch during the first frame still counts.
    if (launch) Launch();
}

void Main::Launch() {
    // Comes before the title page, so that localization is initialized by the time the page opens.
    ApplySavedLanguage();
    GlobalUIManager::Instance()->OpenPage<TitlePage>();
}

void Main::ApplySavedLanguage() {
    UserConfig::Data config = UserConfig::Load();
    // An unset language becomes Chinese and is written back before localization starts; a language
    // already chosen is kept and nothing is saved.
    if (config.language == LanguageType::None) {
        config.language = LanguageType::Chinese;
        UserConfig::Save(config);
    }
    Localization::Initialize();
}

OrvAsset::SafeCoroutine Main::StartSafeCoroutine(platform::Routine routine) {
    return OrvAsset::BehaviourExtension::StartSafeCoroutine(this, std::move(routine));
}

OrvAsset::PoolableAudio* Main::PlaySound(const std::string& key, bool isLoop) {
    // The listener hears the key before playback is tried, whatever Play then answers.
    GlobalSoundManager::Played(key);
    return GlobalSoundManager::Instance()->Play(key, isLoop);
}

OrvAsset::PoolableAudio* Main::PlayChannelSound(const std::string& key, bool isLoop, int channel) {
    GlobalSoundManager::Played(key);
    return GlobalSoundManager::Instance()->Play(channel, key, isLoop);
}

void Main::StopChannelSound(int channel) {
    GlobalSoundManager::Instance()->Stop(channel);
}

platform::Subscription Main::SubscribeScreenSizeChanged(std::function<void()> handler) {
    return GlobalUIManager::Instance()->OnScreenSizeChanged().Subscribe(std::move(handler));
}

OrvAsset::SafeCoroutine Main::NextFrame(std::function<void()> action) {
    return NextFrame(nullptr, std::move(action));
}

OrvAsset::SafeCoroutine Main::NextFrame(platform::Component* caller, std::function<void()> action) {
    // Remembers whether a caller was given: after the wait, an empty reference alone could mean
    // either no caller or one destroyed meanwhile.
    const bool hasCaller = caller != nullptr;
    // The lambda captures nothing and takes its values as parameters, which are moved or copied
    // into the coroutine frame. Captures would be gone with the temporary lambda before the
    // routine resumes.
    return Instance()->StartSafeCoroutine(
        [](platform::Ref<platform::Component> caller, bool hasCaller, std::function<void()> action) -> platform::Routine {
            co_await platform::NextFrame{};
            // A caller destroyed during the wait cancels the action; without a caller it always
            // goes ahead.
            if (hasCaller && !caller) co_return;
            if (action) action();
        }(caller, hasCaller, std::move(action)));
}

void Main::Quit() {
    if (State().quitting) return;
    // Set before OnQuitting, so a Quit called while saving returns at once instead of saving
    // twice.
    State().quitting = true;
    OnQuitting();
}

bool Main::IsQuitting() {
    return State().quitting;
}

void Main::OnQuitting() {
    GlobalLogger::LogAlways(LogCategory::System, "Quit");
    // Existing rather than Instance, so quitting does not create a Main. With none there, nobody
    // has asked to skip the save, and it goes ahead.
    const Main* main = Existing();
    if (main == nullptr || !main->ignoreSaveOnQuit_) UserData::Save();
}

void Main::IgnoreSaveOnQuit() {
    ignoreSaveOnQuit_ = true;
    GlobalLogger::LogAlways(LogCategory::System, "Ignore Saving on quit.");
}

void Main::OnApplicationPause(bool paused) {
    PartnerSDKCallJS::Instance().OnApplicationPause(paused);
    // The interface is told only about pausing, and only if it already exists; the save below
    // happens on resuming too.
    if (GlobalUIManager* ui = GlobalUIManager::Existing(); ui != nullptr && paused) ui->SetApplicationPaused();
    UserData::Save();
}

std::string Main::VERSION_TEXT() {
    return std::string(GAME_VERSION_TEXT) + "." + GlobalPlatformManager::Instance().VersionCode();
}

// Any text other than "low" and "high", an empty one included, gives 120.
int Main::FrameRateOf(const std::string& frameSetting) {
    if (frameSetting == "low") return 30;
    if (frameSetting == "high") return 60;
    return 120;
}

void Main::ResetEngineSetting() {
    platform::Application::SetTargetFrameRate(FrameRateOf(UserConfig::Load().frameSetting));
}

// The width falls into three steps, and exactly 1280 still gives 960. The height keeps the
// screen's proportions with the fraction cut off: 2560 by 1440 gives 1920 by 1080, and 1366 by 768
// gives 1280 by 719.
std::pair<int, int> Main::RenderSize(int screenWidth, int screenHeight) {
    const int width = screenWidth >= 1920 ? 1920 : screenWidth > 1280 ? 1280 : 960;
    // Without a positive width there is no proportion to keep, and a division by zero could not be
    // turned into an int.
    if (screenWidth <= 0) return {width, 0};
    return {width, static_cast<int>(static_cast<double>(width) * screenHeight / screenWidth)};
}

bool Main::LoadMasterResources(bool forced) {
    // Data already loaded is kept unless forced, so StartUp, which passes false, does not read it
    // twice.
    if (MasterData::IsLoaded() && !forced) return true;
    const GlobalResource* resource = GlobalResource::Instance();
    if (resource == nullptr) return false;
    const std::optional<std::string> path = platform::Storage::ContentFile(resource->MasterData(), "");
    if (!path) {
        GlobalLogger::LogError(LogCategory::Resource, "Failed to load resource(" + resource->MasterData() + ").");
        return false;
    }
    // Only MasterDataError becomes a logged failure and a false answer; other exceptions pass on
    // to the caller.
    try {
        MasterData::LoadFile(*path);
    } catch (const MasterDataError& error) {
        GlobalLogger::LogError(LogCategory::Resource, std::string("Failed to load resource(") + error.what() + ").");
        return false;
    }
    return true;
}

bool Main::StartupFailed() {
    return State().failed;
}

void Main::ResetForTests() {
    // Clears the instance and both flags together, so Quit works again and StartupFailed answers
    // false; launch keeps its value.
    State() = {};
    IsInitialized = false;
    GameStartTime = 0.0f;
}
