/*
 * Runs the hub: it switches the pages, moves and tints the cloud behind them and keeps the menu's
 * marks in step with the player's record. Page changes go through OnChangePage, which closes the
 * current page, opens the next and stores it in currentPage_, on which the back key and the menu
 * buttons rely. The background methods set targets, and write at once only when asked to; Update
 * eases the cloud towards them and also starts the notice queue. ReadLayout has to run before
 * OnLoad, which copies the cloud material read there.
 */
#include "lobby/pages/LobbyPage.h"

#include <algorithm>
#include <string_view>

#include "battle/manager/GameManager.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/armory/ArmoryPage.h"
#include "lobby/pages/lab/LabPage.h"
#include "lobby/pages/library/LibraryPage.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "lobby/pages/CommandPage.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/sound/GlobalSoundManager.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/InterfaceRandom.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// Below this squared distance the cloud colour counts as arrived and is no longer written.
constexpr float kColorArrived = 0.0001f;
// The tutorials after which the armory, and the skins and expedition, are taught.
constexpr std::int32_t kArmoryTutorial = 273;
constexpr std::int32_t kSkinTutorial = 353;
// Progress is compared with less-than, so 99 counts as unfinished and 100 as finished.
constexpr std::int32_t kTutorialDone = 100;

template <class T> void ChangePanel(const platform::Ref<T>& panel, bool shown) {
    if (T* p = panel.Get()) p->Change(shown);
}

// Switches only the mark on the button. The button's own toggle is separate and is set in
// OnRefreshContents.
void SetBadge(const platform::Ref<BadgeToggle>& toggle, bool on) {
    if (BadgeToggle* t = toggle.Get(); t != nullptr && t->Badge() != nullptr) t->Badge()->SetIsOn(on);
}

void SetToggleActive(const platform::Ref<BadgeToggle>& toggle, bool active) {
    if (BadgeToggle* t = toggle.Get()) t->GetGameObject().SetActive(active);
}

// The hangar and the shop stand above the hub, so the hub knows them by name.
bool IsNamed(const UIPage* page, const char* className) {
    // The string_view makes this a comparison of the text; two plain char pointers would be
    // compared by address.
    return page != nullptr && std::string_view(page->ClassName()) == className;
}

// The pages that dim the background when they open. OnChangePage asks this, so a new menu page has
// to be added here to get the same look. A null page gives false.
bool IsMenuPage(const UIPage* page) {
    return dynamic_cast<const ArmoryPage*>(page) != nullptr || IsNamed(page, LobbyEntry::kHangarPage) ||
           dynamic_cast<const LabPage*>(page) != nullptr || dynamic_cast<const ExpeditionPage*>(page) != nullptr ||
           IsNamed(page, LobbyEntry::kShopPage) || dynamic_cast<const LibraryPage*>(page) != nullptr;
}

float Clamp01(float value) {
    return std::clamp(value, 0.0f, 1.0f);
}

} // namespace

void LobbyPage::ReadLayout(const nlohmann::ordered_json& params) {
    using Transition = OrvAsset::UITransitionComponent;
    sceneChangePanel = LayoutRef<Transition>(*this, params, "sceneChangePanel");
    // Without a material name the pointer stays as it is. If it is null, OnLoad makes no copy and
    // Update leaves the cloud alone. The colour vector is set here so that the copy already has
    // one for Update to read.
    if (const auto material = params.find("cloudMaterial"); material != params.end() && material->is_string()) {
        cloudMaterial = std::make_shared<platform::Material>(material->get<std::string>());
        cloudMaterial->SetVector(HSLA_ADJUST, {});
    }
    cloud = LayoutRef<platform::RawImage>(*this, params, "cloud");
    mobileGrayBackground = LayoutRef<Transition>(*this, params, "mobileGrayBackground");
    mobileGrayCloud = LayoutRef<platform::RawImage>(*this, params, "mobileGrayCloud");
    // The member's own value serves as the default, so a key that the layout leaves out keeps the
    // value set in the class.
    cloudColorLerp = params.value("cloudColorLerp", cloudColorLerp);
    cloudPositionLerp = params.value("cloudPositionLerp", cloudPositionLerp);
    cloudPositionGap = params.value("cloudPositionGap", cloudPositionGap);
    lobbyPanels = LayoutRefList<Transition>(*this, params, "lobbyPanels");
    commandPageToggle = LayoutRef<BadgeToggle>(*this, params, "commandPageToggle");
    armoryPageToggle = LayoutRef<BadgeToggle>(*this, params, "armoryPageToggle");
    hangarPageToggle = LayoutRef<BadgeToggle>(*this, params, "hangarPageToggle");
    labPageToggle = LayoutRef<BadgeToggle>(*this, params, "labPageToggle");
    expeditionPageToggle = LayoutRef<BadgeToggle>(*this, params, "expeditionPageToggle");
    shopPageToggle = LayoutRef<BadgeToggle>(*this, params, "shopPageToggle");
    libraryToggle = LayoutRef<BadgeToggle>(*this, params, "libraryToggle");
    backgroundMain = LayoutObject(*this, params, "backgroundMain");
    backgroundSub = LayoutObject(*this, params, "backgroundSub");
    backgroundSubMenu = LayoutRef<Transition>(*this, params, "backgroundSubMenu");
    backPanel = LayoutRef<Transition>(*this, params, "backPanel");
    // Comes last, because it looks for the buttons on the toggles read above.
    BindMenuButtons();
}

void LobbyPage::BindMenuButtons() {
    const std::pair<const platform::Ref<BadgeToggle>*, void (LobbyPage::*)()> bindings[] = {
        {&commandPageToggle, &LobbyPage::OnClickCommand}, {&armoryPageToggle, &LobbyPage::OnClickArmory},
        {&hangarPageToggle, &LobbyPage::OnClickHangar},   {&labPageToggle, &LobbyPage::OnClickLab},
        {&expeditionPageToggle, &LobbyPage::OnClickExpedition}, {&shopPageToggle, &LobbyPage::OnClickShop},
        {&libraryToggle, &LobbyPage::OnClickLibrary}};
    clickHandlers_.clear();
    for (const auto& binding : bindings) {
        const auto handler = binding.second;  // a named copy: lambdas cannot capture structured bindings here
        BadgeToggle* t = binding.first->Get();
        platform::Button* button = t != nullptr ? t->GetGameObject().GetComponent<platform::Button>() : nullptr;
        // A toggle missing from the layout, or one without a button, is skipped and the others are
        // still bound.
        if (button == nullptr) continue;
        platform::Ref<LobbyPage> self = this;
        clickHandlers_.push_back(button->OnClick().Subscribe([self, handler] {
            if (LobbyPage* page = self.Get()) (page->*handler)();
        }));
    }
}

void LobbyPage::OnLoad() {
    UIPage::OnLoad();
    if (!cloudMaterial) return;
    // The page tints a copy of its own, so the colour written from frame to frame does not alter
    // the material from the layout.
    createdCloudMaterial_ = std::make_shared<platform::Material>(*cloudMaterial);
    if (cloud) cloud->SetMaterial(createdCloudMaterial_);
}

// After a tutorial stage, level 2 or higher settles the music and the draw is ignored. Otherwise
// the draw decides: 0.39 gives bgm_lobby_02 and 0.4 gives bgm_lobby. The result depends on the
// arguments alone.
std::string LobbyPage::ChooseBGM(bool afterTutorialStage, int level, float draw) {
    if (afterTutorialStage && level >= 2) return "bgm/bgm_lobby";
    return draw < 0.4f ? "bgm/bgm_lobby_02" : "bgm/bgm_lobby";
}

void LobbyPage::OnOpen() {
    UIPage::OnOpen();
    SetInteractable(false);
    platform::Ref<LobbyPage> self = this;
    // The header is opened first and the command page from its callback, because
    // CommandPage::OnOpen looks for the opened header to set its option button and its life
    // display. In the other order it would find none and skip that.
    GlobalUIManager::Instance()->OpenPage<UserInfoPage>([self](UserInfoPage*) {
        if (self) self->OnChangePage<CommandPage>();
    });
    for (const auto* toggle : {&commandPageToggle, &armoryPageToggle, &hangarPageToggle, &labPageToggle,
                               &expeditionPageToggle, &shopPageToggle, &libraryToggle}) {
        // The marks start switched off. OnRefreshContents, which follows each page change, turns
        // on the ones that are due.
        SetBadge(*toggle, false);
    }
    Refresh();
    GlobalPlatformManager::Instance().SetUserState(UserStateType::Lobby);

    const MasterStage& last = GameManager::LastGameSetting.masterStage;
    // The buffer is tested first, so that IsTutorial is asked only of a stage that has data behind
    // it.
    const bool afterTutorialStage = last.ByteBuffer() != nullptr && last.IsTutorial();
    const UserData* user = UserData::Data();
    // Drawn only when it decides, and on the interface's generator: the lobby never moves a battle's draws.
    const bool decided = afterTutorialStage && user != nullptr && user->Level() >= 2;
    // The 1.0 is a filler: where decided is true, ChooseBGM returns before it looks at the draw.
    const float draw = decided ? 1.0f : InterfaceRandom::Generator().NextFloat();
    BGM = ChooseBGM(afterTutorialStage, user != nullptr ? user->Level() : 0, draw);
    // The music plays where the application made its sound manager; a headless run has none.
    if (GlobalSoundManager* sound = GlobalSoundManager::Existing()) sound->PlayBGM(BGM);
    UserData::Save();
}

void LobbyPage::Update() {
    // A notice starts only when the queue is armed, no popup of the chain is up and the scene
    // cover is not moving, so none opens in the middle of a transition. The arming is cleared
    // before NextAction, so that one arming starts the queue once and anything run from there can
    // arm it again.
    if (isActionQueueReady_ && !chainRunning_ && !(sceneChangePanel && sceneChangePanel->IsTransitioning())) {
        isActionQueueReady_ = false;
        NextAction();
    }
    if (!createdCloudMaterial_) return;
    // Unscaled time keeps the cloud moving while the game's time is slowed or stopped.
    const float dt = platform::Time::UnscaledDeltaTime();
    if (cloud) {
        const float x = cloud->UvRect().x;
        // Covers a share of the remaining way in each frame. With a lerp of 2 and a frame of 0.1 s
        // the share is 0.2, so an offset of 0 with a target of 1 becomes 0.2 and then 0.36. The
        // clamp to 1 keeps a long frame from overshooting the target.
        const float offset = x + (cloudPositionTarget_ - x) * Clamp01(cloudPositionLerp * dt);
        cloud->SetUvRect(platform::Rect(offset, 0.0f, 1.0f, 1.0f));
        // The gray cloud gets the same offset, so the two line up when one replaces the other.
        if (mobileGrayCloud) mobileGrayCloud->SetUvRect(platform::Rect(offset, 0.0f, 1.0f, 1.0f));
    }
    const platform::Vector4 current = createdCloudMaterial_->GetVector(HSLA_ADJUST);
    const float dx = current.x - cloudColorTarget_.x;
    const float dy = current.y - cloudColorTarget_.y;
    const float dz = current.z - cloudColorTarget_.z;
    // The limit is compared with the squared distance, so 0.0001 stands for a distance of 0.01.
    // This return has to stay below the position step, which goes on after the colour has arrived.
    if (dx * dx + dy * dy + dz * dz < kColorArrived) return;
    const float t = Clamp01(cloudColorLerp * dt);
    createdCloudMaterial_->SetVector(HSLA_ADJUST, {current.x + t * (cloudColorTarget_.x - current.x),
                                                   current.y + t * (cloudColorTarget_.y - current.y),
                                                   current.z + t * (cloudColorTarget_.z - current.z), 0.0f});
}

// No recorded page counts as the command view, so the menu buttons work before the first page has
// been stored.
bool LobbyPage::FromCommandView() const {
    const UIPage* page = currentPage_.Get();
    return page == nullptr || dynamic_cast<const CommandPage*>(page) != nullptr;
}

// From a menu page the back key leads home. In the command view the hub does not take the key and
// reports false.
bool LobbyPage::OnBackKey() {
    if (!IsInteractable() || FromCommandView()) return false;
    OnClickCommand();
    return true;
}

void LobbyPage::OnClickCommand() {
    // Tests the page itself and not FromCommandView, which is also true when no page is recorded;
    // in that case the press still has to open the command page.
    if (dynamic_cast<const CommandPage*>(currentPage_.Get()) != nullptr) return;
    OnChangePage<CommandPage>();
}

void LobbyPage::OnClickArmory() {
    // A menu page opens only from the command view, so going from one to another leads through the
    // command page. The other menu handlers keep the same rule.
    if (FromCommandView()) OnChangePage<ArmoryPage>();
}

void LobbyPage::OnClickLab() {
    if (FromCommandView()) OnChangePage<LabPage>();
}

void LobbyPage::OnClickHangar() {
    if (FromCommandView()) OnChangePage(UIClass::Named(LobbyEntry::kHangarPage));
}

void LobbyPage::OnClickExpedition() {
    if (FromCommandView()) OnChangePage<ExpeditionPage>();
}

void LobbyPage::OnClickShop() {
    if (FromCommandView()) OnChangePage(UIClass::Named(LobbyEntry::kShopPage));
}

void LobbyPage::OnClickLibrary() {
    if (FromCommandView()) OnChangePage<LibraryPage>();
}

// Returns to the main contents. The contents are switched in the callback of the close, so the
// command page reads them afresh when it opens again. Both the menu panels and the back panel are
// hidden meanwhile, and CommandPage::OnOpen brings the menu back.
void LobbyPage::OnClickCommandMain() {
    OnChangeMenu(false, false);
    platform::Ref<LobbyPage> self = this;
    GlobalUIManager::Instance()->ClosePage(UIClass::Of<CommandPage>(), {}, [self] {
        if (UserData* user = UserData::Data()) user->SetPlayContents(MasterPlayContentsType::Main);
        if (self) self->OnChangePage<CommandPage>();
    });
}

void LobbyPage::OnClickOption() {
    GlobalUIManager::Instance()->OpenPopup(UIClass::Named("OptionPopup"));
}

void LobbyPage::OnChangePage(const UIClass& type) {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    // Input stays off for the whole interface until the last callback below, so a second press
    // cannot start another change while currentPage_ still names the old page.
    ui->SetInteractable(false);
    if (UIPage* current = currentPage_.Get()) ui->ClosePage(current);
    platform::Ref<LobbyPage> self = this;
    ui->OpenPage(
        type,
        [self](UIPage* page) {
            if (!self) return;
            self->currentPage_ = page;
            // A page that is neither a menu page nor the command page leaves the dimming as it
            // was.
            if (IsMenuPage(page)) {
                self->SetBackgroundDimmed(true);
            } else if (dynamic_cast<const CommandPage*>(page) != nullptr) {
                self->SetBackgroundDimmed(false);
            }
            self->OnRefreshContents();
        },
        [](UIPage*) { GlobalUIManager::Instance()->SetInteractable(true); });
}

void LobbyPage::OnChangeMenu(bool isHome, bool useBackPanel) {
    for (const auto& panel : lobbyPanels) ChangePanel(panel, isHome);
    // The back panel needs isHome false and useBackPanel true: (true, true) shows only the menu
    // panels, (false, true) only the back panel and (false, false) neither.
    ChangePanel(backPanel, useBackPanel && !isHome);
}

void LobbyPage::SetBackgroundColor(float x, float y, float z, bool isImmediately) {
    // The undimmed colour is kept apart from the target, so ending the dimming gets it back
    // exactly.
    cloudColor_ = {x, y, z};
    RefreshBackgroundColor(isImmediately);
}

void LobbyPage::SetCloudPositionIndex(int index, bool isImmediately) {
    // Neighbouring indices lie one gap apart: with a gap of 0.1, index 3 puts the target at 0.3.
    SetCloudPosition(static_cast<float>(index) * cloudPositionGap, isImmediately);
}

void LobbyPage::SetCloudPosition(float position, bool isImmediately) {
    cloudPositionTarget_ = position;
    // Without the immediate flag only the target changes, and Update moves the clouds there over
    // the next frames.
    if (!isImmediately) return;
    if (cloud) cloud->SetUvRect(platform::Rect(position, 0.0f, 1.0f, 1.0f));
    if (mobileGrayCloud) mobileGrayCloud->SetUvRect(platform::Rect(position, 0.0f, 1.0f, 1.0f));
}

// The play contents choose the means: Sub shows or hides a panel over the background, Main darkens
// the cloud's colour. With other contents, or without a record, neither changes.
void LobbyPage::SetBackgroundDimmed(bool isDimmed) {
    const UserData* user = UserData::Data();
    const MasterPlayContentsType contents = user != nullptr ? user->PlayContents() : MasterPlayContentsType::None;
    if (contents == MasterPlayContentsType::Sub) {
        ChangePanel(backgroundSubMenu, isDimmed);
    } else if (contents == MasterPlayContentsType::Main) {
        isCloudColorDimmed_ = isDimmed;
    }
    RefreshBackgroundColor(false);
    if (!ServiceTypeCheck::Check(ServiceType::Mobile)) return;
    // When the dimming ends, the cloud is enabled before the gray cover starts to leave, so there
    // is something behind it. When it begins, the cloud is switched off only at the end of the
    // cover's transition.
    if (!isDimmed && cloud) cloud->SetEnabled(true);
    if (OrvAsset::UITransitionComponent* gray = mobileGrayBackground.Get()) {
        platform::Ref<LobbyPage> self = this;
        gray->Change(isDimmed, [self] {
            // Reads the flag at the end of the transition and not the value passed in, as the
            // dimming may have changed in between.
            if (self && self->cloud) self->cloud->SetEnabled(!self->isCloudColorDimmed_);
        });
    }
}

void LobbyPage::RefreshBackgroundColor(bool isImmediately) {
    cloudColorTarget_ = cloudColor_;
    if (isCloudColorDimmed_) {
        // Pulls the second component halfway from its value towards -1, after limiting it to -1 to
        // 0, so the result lies between -1 and -0.5: 0 gives -0.5, -0.4 gives -0.7 and 0.5 is
        // first cut to 0. The third component is lowered by 0.18, for example from 0.1 to -0.08.
        cloudColorTarget_.y = (std::clamp(cloudColor_.y, -1.0f, 0.0f) - 1.0f) / 2.0f;
        cloudColorTarget_.z = cloudColor_.z - 0.18f;
    }
    // Writing the target itself leaves no distance, so Update has no colour step to do afterwards.
    if (isImmediately && createdCloudMaterial_) {
        createdCloudMaterial_->SetVector(HSLA_ADJUST, {cloudColorTarget_.x, cloudColorTarget_.y, cloudColorTarget_.z, 0.0f});
    }
}

void LobbyPage::OnSceneChange(bool isIn) {
    OrvAsset::UITransitionComponent* panel = sceneChangePanel.Get();
    if (!isIn) {
        if (panel != nullptr) panel->Show();
        return;
    }
    platform::Ref<LobbyPage> self = this;
    const auto close = [self] {
        if (self) GlobalUIManager::Instance()->ClosePage(self.Get());
    };
    // A panel that is not shown has nothing to hide, so the page closes directly and does not wait
    // for a transition's end.
    if (panel == nullptr || !panel->IsShown()) {
        close();
        return;
    }
    panel->Hide(close);
}

void LobbyPage::OnRefreshContents() {
    for (const auto* toggle : {&commandPageToggle, &armoryPageToggle, &hangarPageToggle, &labPageToggle,
                               &expeditionPageToggle, &shopPageToggle, &libraryToggle}) {
        // Done before the record is looked up, so the buttons are switched on even without a
        // player.
        if (BadgeToggle* t = toggle->Get()) t->SetIsOn(true);
    }
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    const MasterPlayContentsType contents = user->PlayContents();
    // The command and expedition buttons take turns: main contents show the expedition button, and
    // other contents show the command button in its stead.
    SetToggleActive(commandPageToggle, contents != MasterPlayContentsType::Main);
    SetToggleActive(expeditionPageToggle, contents == MasterPlayContentsType::Main);
    if (backgroundMain) backgroundMain->SetActive(contents == MasterPlayContentsType::Main);
    if (backgroundSub) backgroundSub->SetActive(contents == MasterPlayContentsType::Sub);

    // A content reached before its tutorial is finished never shows a mark.
    if (user->GetTutorialProgress(kArmoryTutorial) < kTutorialDone) user->WriteElementCheck("new_contents_armory");
    if (user->GetTutorialProgress(kSkinTutorial) < kTutorialDone) {
        user->WriteElementCheck("new_contents_skin");
        user->WriteElementCheck("new_contents_expedition");
    }
    // An element already checked shows no mark. The writes above therefore have to come before
    // these reads, or an unfinished tutorial's mark would appear for one refresh. The lab's button
    // carries the mark of the skins.
    SetBadge(armoryPageToggle, !user->CheckElement("new_contents_armory"));
    SetBadge(labPageToggle, !user->CheckElement("new_contents_skin"));
    SetBadge(expeditionPageToggle, !user->CheckElement("new_contents_expedition"));
    if (ServiceTypeCheck::Check(ServiceType::Monetization)) {
        bool ready = false;
        // One free offer that is ready is enough for the mark, and once it is found the remaining
        // slots are not asked.
        for (const char* slot : {"gold_free", "parts_free", "core_free"}) ready = ready || user->GetAdsInfo(slot).IsEnabled();
        SetBadge(shopPageToggle, ready);
    }
}
