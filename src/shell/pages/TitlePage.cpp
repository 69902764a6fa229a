/*
 * Takes the player from the title screen to the lobby. Start sets the consent state and makes the
 * partner bridge, and ConnectRoutine waits for the platform and monetization services before it
 * enables the interface. An accepted login ends in LoginSuc, which calls OnClickStart as the
 * button and keys do. That loads the player record, LoadRoutine then preloads the lobby pages
 * while Update draws the progress from load_ and total_, and GoToLobby unloads this page.
 * Callbacks that touch the page hold a Ref and test it, since they may run after it is gone.
 */
#include "shell/pages/TitlePage.h"

#include <algorithm>
#include <charconv>

#include "foundation/GlobalLogger.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/input/Input.h"
#include "platform/records/JsonRecord.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/Application.h"
#include "platform/scene/Time.h"
#include "shop/GlobalMonetizationManager.h"
#include "playerdata/PartnerSDKCallJS.h"
#include "playerdata/UserData.h"
#include "shell/GlobalConfig.h"
#include "shell/Main.h"
#include "shell/pages/AgeTipsPopup.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/pages/PartnerRealNameInfo.h"
#include "shell/pages/VideoPopup.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/LoadingScreen.h"

namespace {

// The page's debug lines: the engine's log, never the answers' contents.
void Debug(const std::string& line) {
    platform::Log::Info("TitlePage: " + line);
}

// Accepts the text only when all of it is a number that fits T. from_chars reports an overflow as
// an error and takes no leading blank or plus sign, and the end check refuses "12a". After a
// failure the value must not be used.
template <class T> bool ParseDecimal(std::string_view text, T& value) {
    if (text.empty()) return false;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size();
}

// The checked numbers of a login answer: all of them, or the answer is not taken.
struct LoginNumbers {
    std::int64_t rtime = 0;
    std::int64_t today = 0;
    std::int32_t uid = 0;
};

// Returns the numbers only when all three parse; otherwise refusal holds the reason, which names
// the field but not its content.
std::optional<LoginNumbers> ReadLoginNumbers(const PartnerUserInfo& info, std::string& refusal) {
    LoginNumbers numbers;
    const size_t blank = info.rtime.find(' ');
    if (blank == std::string::npos) {
        refusal = "rtime has no time part";
        return std::nullopt;
    }
    // The second blank-separated field is the one used. For "a 42 b" the blanks are at 1 and 4, so
    // substr(2, 2) gives "42"; without a second blank the rest of the text is taken. Two blanks in
    // a row give an empty field, which ParseDecimal refuses.
    const size_t next = info.rtime.find(' ', blank + 1);
    const std::string_view time = std::string_view(info.rtime).substr(blank + 1, next == std::string::npos ? std::string::npos : next - blank - 1);
    if (!ParseDecimal(time, numbers.rtime)) {
        refusal = "the time part of rtime is not a decimal number";
        return std::nullopt;
    }
    if (!ParseDecimal(std::string_view(info.today), numbers.today)) {
        refusal = "today is not a decimal number";
        return std::nullopt;
    }
    if (!ParseDecimal(std::string_view(info.uid), numbers.uid)) {
        refusal = "uid is not a decimal number";
        return std::nullopt;
    }
    return numbers;
}

// The nine pages the lobby opens on, loaded before it opens. By name: the hub and its header live above
// the shell.
constexpr const char* kLobbyPreload[] = {LobbyEntry::kLobbyPage, LobbyEntry::kCommandPage, LobbyEntry::kHeaderPage,
                                         LobbyEntry::kHangarPage, LobbyEntry::kLabPage,    LobbyEntry::kExpeditionPage,
                                         LobbyEntry::kShopPage,    LobbyEntry::kLibraryPage, LobbyEntry::kStageSelectionPage};

}  // namespace

void TitlePage::ReadLayout(const nlohmann::ordered_json& params) {
    contents = LayoutObject(*this, params, "contents");
    titleImage = LayoutRef<platform::Image>(*this, params, "titleImage");
    if (titleImage) titleImage->SetSprite(platform::MakeSprite(kTitleSprite));
    startPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "startPanel");
    startButton = LayoutObject(*this, params, "startButton");
    loadingPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "loadingPanel");
    loadingBar = LayoutRef<platform::Image>(*this, params, "loadingBar");
    // A layout without this key keeps the member's present value.
    loadingLerp = params.value("loadingLerp", loadingLerp);
    textLoading = LayoutRef<platform::Text>(*this, params, "textLoading");
    loadingBarPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "loadingBarPanel");
    versionText = LayoutRef<platform::Text>(*this, params, "versionText");
    TxtSub = LayoutObject(*this, params, "TxtSub");
    inputNmae = LayoutRef<platform::InputField>(*this, params, "inputNmae");
    inputID = LayoutRef<platform::InputField>(*this, params, "inputID");
    nuskRoot = LayoutObject(*this, params, "nuskRoot");
    realNameRoot = LayoutObject(*this, params, "realNameRoot");
    tog = LayoutRef<platform::Toggle>(*this, params, "tog");
    TipRoot = LayoutObject(*this, params, "TipRoot");
    LorrinBtn = LayoutObject(*this, params, "LorrinBtn");

    // The template's controls and the operations they call.
    platform::Ref<TitlePage> self = this;
    // Connects a button's click to a member function. A button missing from the layout is skipped,
    // so a template may leave controls out.
    const auto bind = [&](const char* key, void (TitlePage::*operation)()) {
        if (platform::Button* button = LayoutRef<platform::Button>(*this, params, key)) {
            bindings_.push_back(button->OnClick().Subscribe([self, operation] {
                if (self) (self.Get()->*operation)();
            }));
        }
    };
    if (platform::Button* button = startButton ? startButton->GetComponent<platform::Button>() : nullptr) {
        bindings_.push_back(button->OnClick().Subscribe([self] { if (self) self->OnClickStart(false); }));
    }
    bind("loginButton", &TitlePage::LorrinLogin);
    bind("submitButton", &TitlePage::RealNameSubmit);
    bind("ageButton", &TitlePage::OnClickAgeBtn);
    bind("termsButton", &TitlePage::Url1);
    bind("privacyButton", &TitlePage::Url2);
}

// True until LoginSuc stores CKEY in the preferences, so a run that ends before a successful login
// leaves the next one a first run too.
bool TitlePage::FristIn() {
    return !platform::Preferences::Shared().HasKey(CKEY);
}

void TitlePage::OnLoad() {
    UIPage::OnLoad();
    if (startButton) startButton->SetActive(false);
}

void TitlePage::OnOpen() {
    UIPage::OnOpen();
    if (loadingPanel) loadingPanel->HideImmediately();
    if (loadingBarPanel) loadingBarPanel->ShowImmediately();
    if (versionText) versionText->SetText(Main::VersionText());
    if (contents) contents->SetActive(true);
    // While total_ is 0, Update leaves the bar alone, which also keeps it from dividing by zero.
    total_ = load_ = 0;
    if (loadingBar) loadingBar->SetFillAmount(0.0f);
    if (textLoading) textLoading->SetText("LOADING 0%");
    Main::GameStartTime = 0.0f;
    isStarted_ = false;
}

// The first active frame: consent, the partner area, the bridge and the start controls.
void TitlePage::Start() {
    const bool firstRun = FristIn();
    if (firstRun) {
        platform::Ref<TitlePage> self = this;
        // The toggle is listened to only on a first run; later runs take the consent as given.
        if (tog) bindings_.push_back(tog->OnValueChanged().Subscribe([self](bool on) { if (self) self->ToggleChange(on); }));
        if (TipRoot) TipRoot->SetActive(true);
        togIson_ = false;
    } else {
        if (TipRoot) TipRoot->SetActive(false);
        togIson_ = true;
    }
    if (nuskRoot) nuskRoot->SetActive(false);
    InitNusk();
    // A first run offers the login button, a later one the start button; never both from here.
    if (startButton) startButton->SetActive(!firstRun);
    if (TxtSub) TxtSub->SetActive(!firstRun);
    if (LorrinBtn) LorrinBtn->SetActive(firstRun);
}

void TitlePage::InitNusk() {
    // Null when no factory is installed, so each use of jo_ checks it first.
    jo_ = PartnerLoginBridge::Make();
}

void TitlePage::OnEndShow() {
    UIPage::OnEndShow();
    StartRoutine(ConnectRoutine());
}

platform::Routine TitlePage::ConnectRoutine() {
    GlobalLogger::LogAlways(LogCategory::System, "Connecting...");
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // Update ignores key presses while the interface is not interactable, so a key cannot start
    // the game before the services are ready.
    ui->SetInteractable(false);
    // The request is kept because Close needs it to end this same overlay.
    const LoadingScreen::Request overlay = LoadingScreen::Open(true, true);
    co_await platform::WaitUntil{[] { return GlobalPlatformManager::Instance().IsInitialized(); }};
    co_await platform::WaitUntil{[] { return GlobalMonetizationManager::Instance().IsInitialized(); }};
    GlobalLogger::Instance().Ready();
    GlobalLogger::LogAlways(LogCategory::System, "Connecting... Finished.");
    LoadingScreen::Close(overlay);
    // The same rule as in Start: on a first run the start button stays hidden and the way in is
    // the login.
    if (startButton) startButton->SetActive(!FristIn());
    if (startPanel && !startPanel->IsShown()) startPanel->Show();
    ui->SetInteractable(true);
    GlobalPlatformManager::Instance().SetUserState(UserStateType::Title);
}

void TitlePage::Update() {
    // Unscaled time keeps the bar moving at any time scale. The smoothing takes a fifth of the
    // difference: from 0.02, a slow frame of 0.12 gives 0.02 + 0.1 * 0.2 = 0.04.
    const float dt = platform::Time::UnscaledDeltaTime();
    // The frame time smoothed over the last frames, so one slow frame does not make the bar jump.
    smoothDeltaTime_ = smoothDeltaTime_ <= 0.0f ? dt : smoothDeltaTime_ + (dt - smoothDeltaTime_) * 0.2f;
    // The desktop starts on any key or pointer button. The back key keeps its own meaning, and a popup
    // over the page takes the press (a click on its button must not start as well).
    const GlobalUIManager* ui = GlobalUIManager::Existing();
    if (ServiceTypeCheck::Check(ServiceType::Standalone) && !isStarted_ && IsActionValid() && ui != nullptr &&
        ui->IsInteractable() && platform::Input::AnyKeyDown() && !platform::Input::BackKeyDown()) {
        OnClickStart(false);
    }
    if (loadingPanel && loadingPanel->IsShown() && total_ >= 1 && loadingBar) {
        // The bar covers a share t of the remaining gap each frame. With 3 of 9 pages loaded the
        // target is 0.333; with a smoothed time of 0.02 and a loadingLerp of 5, t is 0.1, so an
        // empty bar goes to 0.033 and reads "LOADING 3%".
        const float target = static_cast<float>(load_) / static_cast<float>(total_);
        // Clamping to 1 stops a long frame or a large loadingLerp from carrying the bar past its
        // target.
        const float t = std::clamp(smoothDeltaTime_ * loadingLerp, 0.0f, 1.0f);
        const float fill = loadingBar->FillAmount() + (target - loadingBar->FillAmount()) * t;
        loadingBar->SetFillAmount(fill);
        if (textLoading) {
            // LoadRoutine sets the bar to full at the end, and the next update then shows
            // "COMPLETE".
            textLoading->SetText(fill >= 1.0f ? std::string("COMPLETE") : platform::Format("LOADING {0:0}%", fill * 100.0f));
        }
    }
}

// Registers a request and returns the callback for its answer. There is one slot per kind, so a
// newer request replaces an older one: after login requests 4 and 5, the answer to 4 finds 5 in
// the slot and is dropped. Since 0 marks a closed slot, no request may get the id 0.
PartnerLoginBridge::Answer TitlePage::Expect(Request kind) {
    const std::uint64_t id = nextRequest_++;
    openRequests_[static_cast<int>(kind)] = id;
    platform::Ref<TitlePage> self = this;
    return [self, kind, id](const std::string& text) {
        if (!self) return;
        std::uint64_t& open = self->openRequests_[static_cast<int>(kind)];
        if (open != id) {
            Debug("an answer without an open request was dropped");
            return;
        }
        // Closing the slot makes a repeated answer mismatch. It happens before the handler runs,
        // so a request of the same kind opened by the handler would not be erased.
        open = 0;
        switch (kind) {
        case Request::Login: self->NuskLoginCallBack(text); break;
        case Request::RealName: self->RealNameCallBack(text); break;
        case Request::OpenId: self->SetUid(text); break;
        }
    };
}

// Sends the login only once consent is given. Without it the popup's callback records the consent
// but does not log in, so the login has to be asked for again.
void TitlePage::LoginNusk() {
    if (!togIson_) {
        platform::Ref<TitlePage> self = this;
        Common2Popup::Open("ui/sfx_notice", Localization::Get("notice"), Localization::Get(kConsentMessageKey), [self] {
            if (!self) return;
            // Set directly as well as through the toggle, because the toggle may be missing or
            // have no listener.
            self->togIson_ = true;
            if (self->tog) self->tog->SetIsOn(true);
        });
        return;
    }
    if (!jo_) {
        Debug("no partner bridge to log in with");
        return;
    }
    jo_->Login(Expect(Request::Login));
}

// Checks the answer in steps: it must be a readable record, its code must be 0 and its numbers
// must parse. Only a non-zero code is shown to the player, with the partner's message; the other
// refusals go to the log.
void TitlePage::NuskLoginCallBack(const std::string& answer) {
    PartnerUserInfo info;
    std::string reason;
    if (!platform::TryFromJsonText(answer, info, &reason)) {
        Debug("login answer is not a login record: " + reason);
        return;
    }
    Debug("login answer: code " + std::to_string(info.code));
    if (info.code != 0) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("notice"), info.message, {}, true);
        return;
    }
    std::string refusal;
    const std::optional<LoginNumbers> numbers = ReadLoginNumbers(info, refusal);
    if (!numbers) {
        Debug("login answer not taken: " + refusal);
        return;
    }
    // Nothing is stored before all the checks have passed, so a refused answer leaves the earlier
    // state as it was.
    PartnerSDKCallJS& clock = PartnerSDKCallJS::Instance();
    clock.rtime = numbers->rtime;
    UserData::serverData = info;
    clock.userinfo = info;
    clock.daytask = numbers->today;
    clock.uid = numbers->uid;
    clock.InitServerTime();
    // Kept in the page because the real-name check may still come between this answer and
    // LoginSuc, which uses the copy.
    dataStr_ = info.userData;
    // Without a verified name the form opens. With one, an adult goes on, and anyone else gets the
    // age popup, whose callback quits the game.
    if (!info.isVerifyRealName) {
        InitRealName();
    } else if (info.isAdult) {
        LoginSuc();
    } else {
        AgeTipsPopup::Open("ui/sfx_warning", 2, [] { Main::Quit(); });
    }
}

// The form stays up until LoginSuc hides nuskRoot, so after a failed check the player can enter
// the data again.
void TitlePage::InitRealName() {
    if (nuskRoot) nuskRoot->SetActive(true);
    if (realNameRoot) realNameRoot->SetActive(true);
}

void TitlePage::ClearRealNameInputs() {
    if (inputNmae) inputNmae->SetText("");
    if (inputID) inputID->SetText("");
}

void TitlePage::RealNameSubmit() {
    const std::string name = inputNmae ? inputNmae->GetText() : std::string();
    const std::string id = inputID ? inputID->GetText() : std::string();
    // The number's length comes from InputField::Length, not from the string's byte size. The name
    // only has to be non-empty; the rest is left to the partner's check.
    if (name.empty() || platform::InputField::Length(id) != kIdentityNumberLength) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("notice"), Localization::Get(kRealNameInputErrorKey));
        return;
    }
    if (!jo_) {
        Debug("no partner bridge to check the real name with");
        return;
    }
    jo_->RealNameVerify(id, name, Expect(Request::RealName));
}

void TitlePage::RealNameCallBack(const std::string& answer) {
    // Cleared before the answer is read, so the name and number leave the fields even when the
    // answer is unreadable or refused.
    ClearRealNameInputs();
    PartnerRealNameInfo info;
    std::string reason;
    if (!platform::TryFromJsonText(answer, info, &reason)) {
        Debug("real-name answer is not a real-name record: " + reason);
        return;
    }
    Debug("real-name answer: code " + std::to_string(info.code));
    if (info.code != 0) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("notice"), info.message, {}, true);
    } else if (info.isAdult) {
        LoginSuc();
    } else {
        // Unlike the login path, this passes no quit callback, so the title page stays open.
        AgeTipsPopup::Open("ui/sfx_warning", 2);
    }
}

// Both the login answer and the real-name answer end here. A local save takes precedence; the
// partner's copy is written only when there is none and the copy is not empty.
void TitlePage::LoginSuc() {
    if (nuskRoot) nuskRoot->SetActive(false);
    if (UserData::IsHaveLocalSave()) {
        Debug("a local save is there; the partner's copy is not used");
    } else {
        Debug("no local save; the partner's copy is taken");
        // This has to come before OnClickStart below, which calls UserData::Load.
        if (!dataStr_.empty()) UserData::WriteToSDKData(dataStr_);
    }
    // The copy has served: it is not kept.
    dataStr_.clear();
    UserData::loginSuc = true;
    OnClickStart(false);
    // From now on FristIn is false, so the next run skips the consent step and shows the start
    // button.
    platform::Preferences::Shared().SetString(CKEY, "1");
    // The start does not wait for the open id; SetUid stores it if it arrives while the page still
    // exists.
    if (jo_) jo_->GetOpenId(Expect(Request::OpenId));
}

void TitlePage::SetUid(const std::string& answer) {
    // An empty answer keeps the id already set.
    if (answer.empty()) return;
    GlobalPlatformManager::Instance().gameServiceUserId = answer;
}

void TitlePage::OnClickAgeBtn() {
    AgeTipsPopup::Open("ui/sfx_warning", 1);
}

void TitlePage::Url1() {
    // Without a config the click does nothing.
    if (const GlobalConfig* config = GlobalConfig::Instance()) platform::Application::OpenURL(config->TermsUrl());
}

void TitlePage::Url2() {
    if (const GlobalConfig* config = GlobalConfig::Instance()) platform::Application::OpenURL(config->PrivacyPolicyUrl());
}

void TitlePage::OnClickStart(bool isGuest) {
    (void)isGuest;  // a guest starts the same way
    // The button, a key press and LoginSuc can all arrive here; the first one starts the load and
    // the rest return until OnOpen resets the flag.
    if (isStarted_) return;
    isStarted_ = true;
    UserData::Load();
    // With no record loaded, the platform gets an empty list of achievements.
    GlobalPlatformManager::Instance().OnAfterUserDataLoad(UserData::Data() != nullptr ? UserData::Data()->Achievements()
                                                                                     : std::vector<std::int32_t>{});
    GlobalMonetizationManager::Instance().OnAfterUserDataLoad(UserData::Data());
    platform::Ref<TitlePage> self = this;
    // Loading begins only in the callback of the check, so nothing is preloaded until it has
    // answered.
    UserData::Check([self] {
        if (!self) return;
        if (self->loadingPanel) self->loadingPanel->Show();
        self->StartRoutine(self->LoadRoutine());
    });
}

// Preloads the lobby pages behind the loading panel, waits until each has been counted, then hides
// the bar and goes on to OnLoadFinished. The interface stays disabled throughout; OnLoadFinished
// enables it again.
platform::Routine TitlePage::LoadRoutine() {
    GlobalLogger::LogAlways(LogCategory::System, "Loading...");
    GlobalUIManager* ui = GlobalUIManager::Instance();
    ui->SetInteractable(false);
    while (loadingPanel && loadingPanel->IsShowing()) co_await platform::NextFrame{};
    // The contents go only after the loading panel has finished showing, so they do not vanish
    // during its transition.
    if (contents) contents->SetActive(false);
    co_await platform::WaitForEndOfFrame{};
    // Must equal the number of entries in kLobbyPreload: a smaller value would end the wait before
    // the last page, a larger one would never let it end.
    total_ = 9;
    platform::Ref<TitlePage> self = this;
    // A page that cannot be loaded still counts, so the preload always ends.
    const auto counted = [self](auto*) {
        if (self) ++self->load_;
    };
    std::vector<std::function<void()>> loads;
    for (const char* page : kLobbyPreload) {
        loads.push_back([ui, counted, page] { ui->LoadPage(UIClass::Named(page), counted); });
    }
    // One load starts per frame, so the starts are spread out and the bar can move between them.
    for (const auto& start : loads) {
        start();
        co_await platform::WaitForEndOfFrame{};
    }
    // A load may answer after its start, so the count is polled about every 0.1 seconds of real
    // time until it reaches the total.
    while (load_ < total_) {
        co_await platform::WaitForSecondsRealtime{0.1f};
        co_await platform::WaitForEndOfFrame{};
    }
    if (loadingBar) loadingBar->SetFillAmount(1.0f);
    ui->InvokeOnLobbyEntered();
    if (loadingBarPanel) {
        // The flag is shared so that the callback can still write it if this routine has already
        // ended.
        const auto hidden = std::make_shared<bool>(false);
        loadingBarPanel->Hide([hidden] { *hidden = true; });
        // Covers a panel that is already out of view, so the loop below does not depend on the
        // callback alone.
        if (!loadingBarPanel->IsShown()) *hidden = true;
        while (!*hidden) co_await platform::NextFrame{};
    }
    co_await platform::WaitForEndOfFrame{};
    OnLoadFinished();
}

void TitlePage::OnLoadFinished() {
    GlobalLogger::LogAlways(LogCategory::System, "Loading... Finished.");
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->StopBGM();
    GlobalUIManager::Instance()->SetInteractable(true);
    const GlobalPlatformManager& platformManager = GlobalPlatformManager::Instance();
    // The user id is the partner's open id: whether there is one, never the id itself.
    GlobalLogger::LogAlways(LogCategory::Service,
                            std::string("User ID : ") + (platformManager.gameServiceUserId.empty() ? "none" : "set"));
    GlobalLogger::LogAlways(LogCategory::Service, "User Name : " + platformManager.GameServiceUserName());
    // OnOpen resets the time to 0, so it is taken at the first finished load and kept after that.
    if (Main::GameStartTime <= 0.0f) Main::GameStartTime = platform::Time::UnscaledTime();
    GlobalLogger::Instance().EventLogin();
    UserData* record = UserData::Data();
    // Without a record the intro is skipped too, as there would be nowhere to mark it as played.
    if (record == nullptr || record->CheckElement(kIntroVideo)) {
        GoToLobby();
        return;
    }
    // The mark reaches the file at the end of this frame: the intro plays once per save.
    record->WriteElementCheck(kIntroVideo);
    UserData::SaveAsync();
    platform::Ref<TitlePage> self = this;
    GlobalUIManager::Instance()->OpenPopup<VideoPopup>([self](VideoPopup* popup) {
        // A popup that cannot open must not hold the player here, so the lobby opens directly.
        if (popup == nullptr) {
            if (self) self->GoToLobby();
            return;
        }
        popup->Set(kIntroVideo);
        popup->SubscribeClosed([self] {
            if (self) self->GoToLobby();
        });
    });
}

void TitlePage::GoToLobby() {
    GlobalPlatformManager::Instance().SummitAllTotalRankings();
    // Set before the lobby is opened, so that the hub's refresh can already find it.
    LobbyEntry::ShowFirstContents = true;
    platform::Ref<TitlePage> self = this;
    GlobalUIManager::Instance()->OpenPage(UIClass::Named(LobbyEntry::kLobbyPage), {}, [self](UIPage*) {
        const platform::Ref<TitlePage> title = self;
        // The title page is unloaded only once the request for the lobby has answered, so it stays
        // in place until then.
        GlobalUIManager::Instance()->UnloadPage<TitlePage>();
        // Releasing unused assets and collecting have nothing to do here.
        Main::Instance()->StartSafeCoroutine([](platform::Ref<TitlePage> title) -> platform::Routine {
            // This runs on Main rather than on the page being unloaded. The Ref comes in as a
            // parameter, which the coroutine keeps in its own frame; a capture would be lost with
            // the temporary lambda.
            co_await platform::WaitForSecondsRealtime{0.1f};
            if (title && title->loadingPanel) title->loadingPanel->Hide();
        }(title));
    });
}

bool TitlePage::OnBackKey() {
    // Returning false leaves the key unconsumed, for example while loading has the interface
    // disabled.
    if (!IsInteractable()) return false;
    Common2Popup::Open("ui/sfx_notice", Localization::Get("notice"), Localization::Get("quit_question"),
                       [] { Main::Quit(); });
    return true;
}

// Calls onEnd once, at the login answer or after three seconds, whichever comes first. An answer
// after 1 second ends it then, and the timeout finds done already set; an answer after 5 seconds
// is ignored. The flag is shared because the login callback may outlive this routine.
platform::Routine TitlePage::LoginRoutine(std::function<void()> onEnd) {
    auto done = std::make_shared<bool>(false);
    const auto finish = [done, onEnd] {
        if (*done) return;
        *done = true;
        if (onEnd) onEnd();
    };
    GlobalPlatformManager::Instance().Login([finish](bool) { finish(); });
    co_await platform::WaitForSecondsRealtime{3.0f};
    finish();
}
