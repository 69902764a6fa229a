/*
 * Drives a three-tab page where the tab value decides what is shown and what is refilled.
 * ReadLayout resolves the widgets and binds the buttons, OnLoad hides the panels, and OnOpen
 * starts on the technology tab; after that, clicks change the user data and call Refresh, which
 * redraws the current tab from that data. The page keeps no copy of deck names or research: it
 * reads them from UserData again at each refresh, using the current deck index. Widget references
 * and the user data may be null, so both are tested at the point of use. Research and resets save
 * the data before the redraw.
 */
#include "lobby/pages/lab/LabPage.h"

#include "foundation/MathUtil.h"
#include "foundation/ShellServices.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/lab/PlayerSkinWindow.h"
#include "lobby/pages/lab/RocketUpgradeComponent.h"
#include "lobby/pages/lab/TechComponent.h"
#include "lobby/pages/lab/TechPanel.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "masterdata/MasterData.h"
#include "platform/animation/Animator.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/InputField.h"
#include "playerdata/UserData.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

using Sub = UserInfoPage::SubInformationType;

// Key of the seen mark: OnClickSkinTab writes it and Refresh reads it to decide whether the new
// badge shows.
constexpr const char* kSkinSeen = "new_contents_skin";

// An unresolved label is skipped, so a layout without one of the statistics still shows the
// others.
void Write(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* t = label.Get()) t->SetText(text);
}

// True for an empty string as well as for one made up only of whitespace, since in both cases no
// other character is found.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n\f\v") == std::string::npos; }

// The sum of Value over the technologies researched in a deck whose type is the given one.
std::int64_t TechTotal(const UserData& user, int deck, MasterTechType type) {
    const auto* techs = user.GetAllTechInfos(deck);
    // A deck without a technology list counts as a bonus of 0, so callers can add the result
    // without a test.
    if (techs == nullptr) return 0;
    std::int64_t total = 0;
    for (const UserData::TechInfo& tech : *techs) {
        const MasterTech master = MasterData::GetTech(tech.id);
        // A researched id without a master row is skipped instead of being read. With values 5 and
        // 10 of the wanted type and 7 of another, the total is 15.
        if (master.ByteBuffer() && master.Type() == type) total += master.Value();
    }
    return total;
}

void Message(const char* sound, const std::string& message) { CommonPopup::Open(sound, Localization::Get("lab"), message); }

} // namespace

// Looks up each widget under the name of its field, then binds the buttons. The rocket rows have
// to be read before the loop at the end, which pairs upgrade buttons with them by position.
void LabPage::ReadLayout(const nlohmann::ordered_json& params) {
    UIPage::ReadLayout(params);
    toggleTech = LayoutRef<ToggleUIComponent>(*this, params, "toggleTech");
    toggleRocket = LayoutRef<ToggleUIComponent>(*this, params, "toggleRocket");
    toggleSkin = LayoutRef<ToggleUIComponent>(*this, params, "toggleSkin");
    techPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "techPanel");
    rocketPanel = LayoutRef<OrvAsset::UITransitionComponent>(*this, params, "rocketPanel");
    skinWindow = LayoutRef<PlayerSkinWindow>(*this, params, "skinWindow");
    techLock = LayoutRef<LockedContentsPanel>(*this, params, "techLock");
    rocketLock = LayoutRef<LockedContentsPanel>(*this, params, "rocketLock");
    toggleSkinNew = LayoutRef<ToggleUIComponent>(*this, params, "toggleSkinNew");
    inputTechDeckName = LayoutRef<platform::InputField>(*this, params, "inputTechDeckName");
    techScroll = LayoutRef<TechPanel>(*this, params, "techScroll");
    textHp = LayoutRef<platform::Text>(*this, params, "textHp");
    textDef = LayoutRef<platform::Text>(*this, params, "textDef");
    textShield = LayoutRef<platform::Text>(*this, params, "textShield");
    textResource = LayoutRef<platform::Text>(*this, params, "textResource");
    textStartResource = LayoutRef<platform::Text>(*this, params, "textStartResource");
    textDrone = LayoutRef<platform::Text>(*this, params, "textDrone");
    textPower = LayoutRef<platform::Text>(*this, params, "textPower");
    textPowerRecover = LayoutRef<platform::Text>(*this, params, "textPowerRecover");
    rocketUpgradeComponents = LayoutRefList<RocketUpgradeComponent>(*this, params, "rocketUpgradeComponents");
    rocketAnimator = LayoutRef<platform::Animator>(*this, params, "rocketAnimator");
    if (platform::InputField* field = inputTechDeckName.Get()) {
        // Limits typing only; Refresh lifts the limit for a moment when it writes a stored name.
        field->characterLimit = kTechDeckNameLimit;
        // The name is the player's own text: shown as it stands, never read as markup.
        if (platform::Text* text = field->textComponent.Get()) text->SetRichText(false);
    }
    // The subscriptions go into clicks_, so the bindings are held by the page itself and not by
    // this call.
    clicks_.push_back(BindButton(*this, params, "buttonTech", &LabPage::OnClickTechTab));
    clicks_.push_back(BindButton(*this, params, "buttonRocket", &LabPage::OnClickRocketTab));
    clicks_.push_back(BindButton(*this, params, "buttonSkin", &LabPage::OnClickSkinTab));
    clicks_.push_back(BindButton(*this, params, "buttonPreviousTechDeck", &LabPage::OnClickPreviousTechDeck));
    clicks_.push_back(BindButton(*this, params, "buttonNextTechDeck", &LabPage::OnClickNextTechDeck));
    clicks_.push_back(BindButton(*this, params, "buttonResearch", &LabPage::OnClickResearchButton));
    clicks_.push_back(BindButton(*this, params, "buttonSingleReset", &LabPage::OnClickResetButton));
    clicks_.push_back(BindButton(*this, params, "buttonResetAll", &LabPage::OnClickReset));
    // Each rocket row's upgrade button.
    if (const auto rows = params.find("rocketUpgradeButtons"); rows != params.end() && rows->is_array()) {
        // Bounded by both lists: five button names with four rows bind four buttons. Using the
        // same index for both means the order of the names in the layout must match the order of
        // the rows.
        for (std::size_t i = 0; i < rows->size() && i < rocketUpgradeComponents.size(); ++i) {
            // An entry that is not a string, or that leads to no button, is passed over without
            // shifting the pairing of the ones after it.
            if (!(*rows)[i].is_string()) continue;
            platform::Transform* at = GetTransform().Find((*rows)[i].get<std::string>());
            platform::Button* button = at != nullptr ? at->GetGameObject().GetComponent<platform::Button>() : nullptr;
            if (button == nullptr) continue;
            // The click handler holds a reference to the row, not a raw pointer, and tests it at
            // each click, so a row that no longer exists is ignored.
            const platform::Ref<RocketUpgradeComponent> row = rocketUpgradeComponents[i];
            clicks_.push_back(button->OnClick().Subscribe([row] {
                if (RocketUpgradeComponent* r = row.Get()) r->OnClickUpgrade();
            }));
        }
    }
}

void LabPage::OnLoad() {
    UIPage::OnLoad();
    // The tree is prepared once at load; Refresh later only hands it the states of the current
    // deck.
    if (TechPanel* tree = techScroll.Get()) tree->Initialize();
    // All three panels start hidden, so the first ChangePanel has only its target to show and
    // nothing left over from the layout is visible beside it.
    for (const auto* panel : {&techPanel, &rocketPanel}) {
        if (OrvAsset::UITransitionComponent* p = panel->Get()) p->HideImmediately();
    }
    if (PlayerSkinWindow* window = skinWindow.Get()) window->HideImmediately();
}

void LabPage::OnOpen() {
    UIPage::OnOpen();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (LobbyPage* lobby = ui->GetOpenedPage<LobbyPage>()) lobby->OnChangeMenu(false, true);
    if (platform::InputField* field = inputTechDeckName.Get()) {
        // The handler captures a checked reference because the field may report a change when the
        // page is already gone.
        const platform::Ref<LabPage> self = this;
        // Assigning to nameChanged_ replaces the subscription of the previous opening, so the page
        // keeps one name handler however often it is opened.
        nameChanged_ = field->OnValueChanged().Subscribe([self](const std::string& value) {
            if (LabPage* page = self.Get()) page->OnTechDeckNameChanged(value);
        });
    }
    // The tree stays inactive until Refresh has given it the deck's states, so it does not appear
    // with those of an earlier opening.
    if (TechPanel* tree = techScroll.Get()) {
        tree->HideInfoPanel();
        tree->GetGameObject().SetActive(false);
    }
    // Passes false because the full Refresh follows directly; true would do the same work twice.
    ChangePanel(TabType::Tech, false);
    Refresh();
}

// The technology selection does not outlive the page: it is closed here just as after a research
// or a reset.
void LabPage::OnClose() {
    UIPage::OnClose();
    CloseTechInfo();
}

// Returns false while the page cannot be interacted with, leaving the key unhandled. Otherwise the
// key counts as handled, even when no lobby page is open to receive the command.
bool LabPage::OnBackKey() {
    if (!IsInteractable()) return false;
    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) lobby->OnClickCommand();
    return true;
}

// Switches the header information, the tab toggles and the visible panel together. With refresh
// false the caller must call Refresh itself, or the new panel keeps its old contents.
void LabPage::ChangePanel(TabType tab, bool refresh) {
    // Set before the Refresh at the end, which picks its branch by tab_.
    tab_ = tab;
    OrvAsset::UITransitionComponent* target = nullptr;
    UserInfoPage* header = GlobalUIManager::Instance()->GetOpenedPage<UserInfoPage>();
    switch (tab) {
    case TabType::Tech:
        if (header != nullptr) header->SetSubInformation(Sub::TechPoint);
        target = techPanel.Get();
        break;
    case TabType::Rocket:
        if (header != nullptr) header->SetSubInformation(static_cast<Sub>(3));
        target = rocketPanel.Get();
        break;
    case TabType::Skin:
        if (header != nullptr) header->SetSubInformation(static_cast<Sub>(3));
        target = skinWindow.Get();
        break;
    }
    // Each toggle is written from the same comparison, so exactly one of the three is asked to be
    // on.
    SetToggle(toggleTech, tab == TabType::Tech);
    SetToggle(toggleRocket, tab == TabType::Rocket);
    SetToggle(toggleSkin, tab == TabType::Skin);
    // The tab already shown is hidden and shown again.
    if (OrvAsset::UITransitionComponent* current = currentPanel_.Get()) current->Hide();
    // Stored even when the target is null: the next switch then has nothing to hide, instead of
    // hiding a panel that was hidden already.
    currentPanel_ = target;
    if (target != nullptr) target->Show();
    if (refresh) Refresh();
}

void LabPage::OnClickSkinTab() {
    // The seen mark is written before the switch, because the Refresh inside ChangePanel reads it
    // and clears the new badge in the same click.
    if (UserData* user = UserData::Data()) user->WriteElementCheck(kSkinSeen);
    ChangePanel(TabType::Skin, true);
}

// Redraws the locks, the current tab and the skin badge from the user data. Panels of the other
// tabs are left alone and catch up when their tab is opened, since the tab clicks pass refresh as
// true.
void LabPage::Refresh() {
    // Both locks are set whichever tab is shown, so the locked state is already right when the
    // player changes tabs.
    SetLockFor(techLock);
    SetLockFor(rocketLock);
    UserData* user = UserData::Data();
    GlobalUIManager* ui = GlobalUIManager::Instance();
    switch (tab_) {
    case TabType::Tech: {
        const int deck = user != nullptr ? user->TechDeckIndex() : 0;
        if (platform::InputField* field = inputTechDeckName.Get()) {
            // Deck indexes start at 0 and the shown number at 1, so deck 0 without a name reads as
            // number 1.
            field->placeholder = Localization::Format("number_p1", {deck + 1});
            // A stored name longer than the typing limit still shows whole.
            const int limit = field->characterLimit;
            // Zero stands for no limit while the text is set. The old value is put back right
            // after, so typing is limited again.
            field->characterLimit = 0;
            field->SetText(user != nullptr ? user->GetTechDeckName(deck) : std::string());
            field->characterLimit = limit;
        }
        if (TechPanel* tree = techScroll.Get()) {
            // Fill first, activate second: the tree becomes visible with the states of the current
            // deck.
            if (user != nullptr) tree->Set(user->GetAllTechState(deck));
            tree->GetGameObject().SetActive(true);
        }
        // Research, resets and deck changes all end in Refresh, so this is where the header beside
        // the tree is brought up to date with them.
        if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) header->Refresh();
        break;
    }
    case TabType::Rocket:
        RefreshRocketStatistics();
        for (const platform::Ref<RocketUpgradeComponent>& row : rocketUpgradeComponents) {
            if (RocketUpgradeComponent* r = row.Get()) r->Refresh();
        }
        break;
    case TabType::Skin:
        if (PlayerSkinWindow* window = skinWindow.Get()) window->Refresh();
        if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) header->Refresh();
        break;
    }
    // Without user data the badge stays off; otherwise it shows until the skin tab has been opened
    // once.
    SetToggle(toggleSkinNew, user != nullptr && !user->CheckElement(kSkinSeen));
}

void LabPage::SetLockFor(const platform::Ref<LockedContentsPanel>& lock) {
    if (LockedContentsPanel* panel = lock.Get()) panel->Set(UserData::ContentsType::Lab);
}

// Adds up the base setting and the bonuses for each statistic. Not every statistic has every
// source: shield comes from rocket upgrades alone, and the drone count from the base and rocket
// upgrades. Technology bonuses are those of the current deck, so another deck can change the
// numbers.
void LabPage::RefreshRocketStatistics() {
    const UserData* user = UserData::Data();
    // Without user data the labels keep the text they had.
    if (user == nullptr) return;
    const MasterGamePlayerSetting& s = MasterData::GamePlayerSetting();
    const int deck = user->TechDeckIndex();
    using R = MasterRocketUpgradeType;
    using P = MasterPlayerUpgradeType;
    // Widened to 64 bits before any addition, so the sums and the resource product below are not
    // computed in int.
    const auto rocket = [](R type) { return std::int64_t{MasterData::GetTotalRocketUpgradeValue(type)}; };
    const auto skins = [](P type) { return std::int64_t{MasterData::GetTotalPlayerUpgradeValue(type)}; };
    const auto tech = [user, deck](MasterTechType type) { return TechTotal(*user, deck, type); };
    Write(textHp, platform::Format("{0:N0}", {rocket(R::Hp) + s.RocketHp() + skins(P::RocketHp)}));
    Write(textDef, platform::Format("{0:N0}", {rocket(R::Def) + s.RocketDef() + skins(P::RocketDef)}));
    Write(textShield, platform::Format("{0:N0}", {rocket(R::Shield)}));
    // The bonuses are percentages added together, not multiplied by one another. A base of 5 with
    // bonuses of 7, 3 and 2 gives 5 * 112 = 560.
    const std::int64_t resource =
        std::int64_t{s.ResourceIncrease()} * (100 + tech(MasterTechType::ResourceRecover) + rocket(R::Resource) + skins(P::ResourceRecover));
    // The factor 0.01 is applied last, after the whole-number product, so 560 becomes 5.6; the
    // format shows at most one decimal and drops a zero.
    Write(textResource, platform::Format("{0:0.#}", {static_cast<float>(resource) * 0.01f}));
    Write(textStartResource, platform::Format("{0:N0}", {tech(MasterTechType::StartResource) + s.StartResource() +
                                                             rocket(R::StartResource) + skins(P::StartResource)}));
    Write(textDrone, platform::Format("{0:N0}", {std::int64_t{s.DroneCountMax()} + rocket(R::MaxDrone)}));
    // Start and maximum share one label, each with its own technology and skin bonus, in the form
    // 50/100.
    Write(textPower, platform::Format("{0:N0}/{1:N0}", {std::int64_t{s.StartPower()} + tech(MasterTechType::StartPower) + skins(P::StartPower),
                                                          std::int64_t{s.PowerMax()} + tech(MasterTechType::MaxPower) + skins(P::MaxPower)}));
    // Same percentage rule, but the base may have a fraction: 1.5 with bonuses of 15 and 5 gives
    // 1.5 * 120 * 0.01 = 1.8. Rocket upgrades have no part in it.
    const float recover = s.PowerRecover() *
                          static_cast<float>(100 + tech(MasterTechType::PowerRecover) + skins(P::PowerRecover)) * 0.01f;
    Write(textPowerRecover, platform::Format("{0:0.#}", {recover}));
}

// Stores the typed name for the current deck, with a name of nothing but whitespace stored as
// empty. Other names keep their outer spaces.
void LabPage::OnTechDeckNameChanged(const std::string& value) {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    const std::string name = IsBlank(value) ? std::string() : value;
    const int deck = user->TechDeckIndex();
    // Refresh writes the stored name back into the field, so a change equal to that name has to
    // stop here; otherwise a notification caused by that write could lead to another refresh.
    if (name == user->GetTechDeckName(deck)) return;
    user->SetTechDeckName(deck, name);
    Refresh();
}

void LabPage::OnClickPreviousTechDeck() {
    // From deck 0 the argument is -1, so reaching the last deck depends on Repeat wrapping
    // negative values as well.
    if (UserData* user = UserData::Data()) user->SetTechDeckIndex(OrvAsset::MathUtil::Repeat(user->TechDeckIndex() - 1, UserData::DECK_COUNT));
    Refresh();
}

void LabPage::OnClickNextTechDeck() {
    // The step up from the last deck passes DECK_COUNT itself, which has to wrap to 0 to remain a
    // valid index.
    if (UserData* user = UserData::Data()) user->SetTechDeckIndex(OrvAsset::MathUtil::Repeat(user->TechDeckIndex() + 1, UserData::DECK_COUNT));
    Refresh();
}

void LabPage::CloseTechInfo() {
    // Hands the selected technology back to the tree's own click handler, so closing takes the
    // same path as a second tap on it.
    if (TechPanel* tree = techScroll.Get()) tree->OnClickTech(tree->Selected());
}

// Serves both buttons of the information panel: reset true removes the selected technology from
// the current deck, false researches it. It does nothing without a selection or user data.
void LabPage::OnClickResearch(bool reset) {
    TechPanel* tree = techScroll.Get();
    TechComponent* selected = tree != nullptr ? tree->Selected() : nullptr;
    UserData* user = UserData::Data();
    if (selected == nullptr || user == nullptr) return;
    const std::string techId = selected->Id();
    const int deck = user->TechDeckIndex();
    // An empty record means the technology is not researched in this deck; the other decks are not
    // consulted.
    const bool researched = !user->GetTechInfo(deck, techId).empty();
    if (reset) {
        // A reset needs a researched technology and a research an unresearched one, so pressing
        // the button that does not fit changes nothing.
        if (!researched) return;
        user->RemoveTech(deck, techId);
        user->SaveAsync();
        Refresh();
        CloseTechInfo();
        return;
    }
    if (researched) return;
    // The tree decides whether research may be tried, and AddTech decides whether it succeeds. A
    // state other than the two named here is ignored without a message.
    switch (tree->StateOf(techId)) {
    case TechStateType::Disabled: Message("ui/sfx_warning", Localization::Get("research_prev_first")); break;
    case TechStateType::Available: {
        const ResultCode result = user->AddTech(deck, techId);
        // Saving, redrawing and the sound happen only on success. A failed attempt leaves the
        // selection open, so the player still sees the technology concerned.
        if (result == ResultCode::Success) {
            user->SaveAsync();
            Refresh();
            CloseTechInfo();
            ShellServices::Play("ui/sfx_tech");
        } else if (result == ResultCode::NotEnoughTechPoint) {
            Message("ui/sfx_warning", Localization::Get("not_enough_tech_point"));
        } else if (result == ResultCode::InvalidArgument) {
            Message("ui/sfx_error", Localization::Format("error_alert_p1", {static_cast<int>(result)}));
        }
        break;
    }
    default: break;
    }
}

void LabPage::OnClickReset() {
    const platform::Ref<LabPage> self = this;
    // Nothing is reset until the popup runs this callback. The page, the user data and the deck
    // index are all looked up at that moment, so the reset applies to the deck that is current
    // then.
    Common2Popup::Open("ui/sfx_notice", Localization::Get("lab"), Localization::Get("reset_all_tech_question"), [self] {
        LabPage* page = self.Get();
        UserData* user = UserData::Data();
        if (page == nullptr || user == nullptr) return;
        user->ResetAllTechs(user->TechDeckIndex());
        user->SaveAsync();
        page->CloseTechInfo();
        page->Refresh();
        ShellServices::Play("ui/sfx_tech_reset");
    });
}

void LabPage::RocketUpgradeAnimation() {
    platform::Animator* animator = rocketAnimator.Get();
    if (animator == nullptr) return;
    // Rebind returns the animator to its starting state first, so upgrades in quick succession
    // each play from the beginning.
    animator->Rebind();
    animator->Play("Upgrade");
}

void LabPage::OnBroughtSkin(const std::string& skinId) {
    // Passes the purchase on to the skin window, which finds the place for the effect; without a
    // window nothing happens.
    if (PlayerSkinWindow* window = skinWindow.Get()) window->OnBroughtSkin(skinId);
}
