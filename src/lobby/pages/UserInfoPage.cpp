/*
 * Fills the header strip from the player record and turns its input off while a popup opened from
 * it is up. ReadLayout resolves the widgets and binds the buttons, and it has to run before
 * Refresh or SetSubInformation can show anything. Refresh writes the values, while
 * SetSubInformation decides which counters are visible, so the two can be called independently.
 * The popup buttons share UnblockWhenClosed, which pairs each loss of input with its return.
 */
#include "lobby/pages/UserInfoPage.h"

#include <utility>

#include "masterdata/MasterData.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/PartnerSDKCallJS.h"
#include "playerdata/UserData.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/pages/ShopPopupEntry.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutButtons.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shell/widgets/Tooltip.h"

namespace {

// The first level with the gold frame: 39 still gets the default sprite, 40 the gold one.
constexpr int kGoldFrameLevel = 40;

// A widget the layout leaves out resolves to null and is skipped, so callers need no test of their
// own. SetRootActive works the same way.
void SetText(platform::Text* text, std::string value) {
    if (text != nullptr) text->SetText(std::move(value));
}

void SetRootActive(platform::GameObject* root, bool active) {
    if (root != nullptr) root->SetActive(active);
}

// Tests a single bit. Flags of 5 are Parts (1) and HyperCell (4), so Has(5, Core) computes 5 & 2 =
// 0 and is false. All is -1, which has every bit set, so it answers true for each counter.
bool Has(UserInfoPage::SubInformationType flags, UserInfoPage::SubInformationType bit) {
    return (static_cast<std::int32_t>(flags) & static_cast<std::int32_t>(bit)) != 0;
}

// A missing key or one that is not a string gives a null sprite instead of an exception from the
// JSON conversion.
platform::SpritePtr SpriteNamed(const nlohmann::ordered_json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() ? platform::MakeSprite(found->get<std::string>()) : nullptr;
}

} // namespace

void UserInfoPage::ReadLayout(const nlohmann::ordered_json& params) {
    textLevel = LayoutRef<platform::Text>(*this, params, "textLevel");
    imageLevelFrame = LayoutRef<platform::Image>(*this, params, "imageLevelFrame");
    spriteLevelFrameDefault = SpriteNamed(params, "spriteLevelFrameDefault");
    spriteLevelFrameGold = SpriteNamed(params, "spriteLevelFrameGold");
    textExp = LayoutRef<platform::Text>(*this, params, "textExp");
    gaugeExp = LayoutRef<platform::Image>(*this, params, "gaugeExp");
    expTooltip = LayoutRef<Tooltip>(*this, params, "expTooltip");
    textGold = LayoutRef<platform::Text>(*this, params, "textGold");
    rootParts = LayoutObject(*this, params, "rootParts");
    textParts = LayoutRef<platform::Text>(*this, params, "textParts");
    rootCore = LayoutObject(*this, params, "rootCore");
    textCore = LayoutRef<platform::Text>(*this, params, "textCore");
    rootDStone = LayoutObject(*this, params, "rootDStone");
    textDStone = LayoutRef<platform::Text>(*this, params, "textDStone");
    rootModuleCard = LayoutObject(*this, params, "rootModuleCard");
    textModuleCard = LayoutRef<platform::Text>(*this, params, "textModuleCard");
    rootItemCard = LayoutObject(*this, params, "rootItemCard");
    textItemCard = LayoutRef<platform::Text>(*this, params, "textItemCard");
    rootTechPoint = LayoutObject(*this, params, "rootTechPoint");
    textTechPoint = LayoutRef<platform::Text>(*this, params, "textTechPoint");
    rootStar = LayoutObject(*this, params, "rootStar");
    textStar = LayoutRef<platform::Text>(*this, params, "textStar");
    rootMedal = LayoutObject(*this, params, "rootMedal");
    textMedal = LayoutRef<platform::Text>(*this, params, "textMedal");
    rootLife = LayoutObject(*this, params, "rootLife");
    rootHyperCell = LayoutObject(*this, params, "rootHyperCell");
    toggleOption = LayoutRef<ToggleUIComponent>(*this, params, "toggleOption");
    textUID = LayoutRef<platform::Text>(*this, params, "textUID");
    // The old click subscriptions are dropped before binding, so reading the layout again does not
    // pile them up.
    clickHandlers_.clear();
    BindLayoutButton(*this, params, "guideButton", &UserInfoPage::OnClickGuide, clickHandlers_);
    BindLayoutButton(*this, params, "menuButton", &UserInfoPage::OnClickMenu, clickHandlers_);
    BindLayoutButton(*this, params, "currencyShopButton", &UserInfoPage::OnClickCurrencyShop, clickHandlers_);
}

void UserInfoPage::OnOpen() {
    UIPage::OnOpen();
    Refresh();
    MoveBack();
    // The user id is written only on opening; Refresh does not touch it.
    SetText(textUID.Get(), "UID:" + std::to_string(PartnerSDKCallJS::Instance().uid));
}

// The cap itself already gets the fixed text: with a cap of 1,000, 999 is written as "999" and
// 1,000 as "999+". The text is not derived from the cap, so a caller that changes one must change
// the other.
std::string UserInfoPage::CounterText(std::int64_t value, std::int64_t cap, const char* capText) {
    if (value >= cap) return capText;
    return platform::Format("{0:N0}", value);
}

std::string UserInfoPage::ExpTooltipText(const UserData& user) {
    // The last level is recognised by the lack of a record for the next one. At level 12 the
    // lookup is for 13; if it exists and level 12 needs 100 with 30 gained, the text is "30/100".
    // A missing current record counts as 0 needed.
    if (!MasterData::GetLevel(user.Level() + 1).ByteBuffer()) return {};
    const MasterLevel current = MasterData::GetLevel(user.Level());
    const std::int32_t nextExp = current.ByteBuffer() ? current.NextExp() : 0;
    return platform::Format("{0}/{1}", user.Exp(), nextExp);
}

void UserInfoPage::Refresh() {
    UserData* user = UserData::Data();
    // Without a player record the widgets keep what they showed before.
    if (user == nullptr) return;
    SetText(textLevel.Get(), platform::Format("{0}", user->Level()));
    if (imageLevelFrame) {
        imageLevelFrame->SetSprite(user->Level() < kGoldFrameLevel ? spriteLevelFrameDefault : spriteLevelFrameGold);
    }
    const float ratio = user->ExpRatio();
    // The cast cuts the fraction off, so a ratio of 0.999 reads "99%" and the text reaches 100%
    // only with a full ratio. The gauge gets the unrounded ratio.
    SetText(textExp.Get(), platform::Format("{0}%", static_cast<std::int32_t>(ratio * 100.0f)));
    if (gaugeExp) gaugeExp->SetFillAmount(ratio);
    if (expTooltip) expTooltip->SetAppliedText(ExpTooltipText(*user));

    SetText(textGold.Get(), CounterText(user->Gold(), 100'000'000, "99,999,999+"));
    SetText(textParts.Get(), CounterText(user->Parts(), 1'000'000, "999,999+"));
    SetText(textCore.Get(), CounterText(user->Core(), 1'000'000, "999,999+"));
    SetText(textDStone.Get(), CounterText(user->DStone(), 100'000, "99,999+"));
    SetText(textModuleCard.Get(), CounterText(user->ModuleCard(), 100'000, "99,999+"));
    SetText(textItemCard.Get(), CounterText(user->ItemCard(), 100'000, "99,999+"));
    // Tech points are counted for the currently selected deck, so this figure can change with the
    // deck and needs a new Refresh then.
    SetText(textTechPoint.Get(), CounterText(user->GetAvailableTechPoint(user->TechDeckIndex()), 1'000, "999+"));
    SetText(textStar.Get(), CounterText(user->GetAvailableStarCount(), 1'000, "999+"));
    SetText(textMedal.Get(), CounterText(user->GetAvailableMedalCount(), 1'000, "999+"));

    // The life and hyper-cell indicators exist only where lives are counted.
    if (!ServiceTypeCheck::Check(ServiceType::Mobile)) {
        SetRootActive(rootLife.Get(), false);
        SetRootActive(rootHyperCell.Get(), false);
    }
}

// Each call states the whole choice: counters whose bit is missing are hidden, not left as they
// were. Gold has no bit and is not affected.
void UserInfoPage::SetSubInformation(SubInformationType flags) {
    SetRootActive(rootParts.Get(), Has(flags, SubInformationType::Parts));
    SetRootActive(rootCore.Get(), Has(flags, SubInformationType::Core));
    SetRootActive(rootDStone.Get(), Has(flags, SubInformationType::DStone));
    SetRootActive(rootModuleCard.Get(), Has(flags, SubInformationType::ModuleCard));
    SetRootActive(rootItemCard.Get(), Has(flags, SubInformationType::ItemCard));
    SetRootActive(rootTechPoint.Get(), Has(flags, SubInformationType::TechPoint));
    SetRootActive(rootStar.Get(), Has(flags, SubInformationType::Star));
    SetRootActive(rootMedal.Get(), Has(flags, SubInformationType::Medal));
    // Elsewhere these two roots are left alone, so even All cannot bring back what Refresh has
    // hidden.
    if (ServiceTypeCheck::Check(ServiceType::Mobile)) {
        SetRootActive(rootLife.Get(), Has(flags, SubInformationType::Life));
        SetRootActive(rootHyperCell.Get(), Has(flags, SubInformationType::HyperCell));
    }
}

void UserInfoPage::SetOptionButton(bool enable) {
    if (toggleOption) toggleOption->SetIsOn(enable);
}

void UserInfoPage::OpenBlocking(const char* popupClass, std::function<void(UIPopup*)> fill) {
    // Input goes off before the popup is requested, so the header takes no second click while it
    // is opening. The callback passed below is what turns it on again.
    SetInteractable(false);
    GlobalUIManager::Instance()->OpenPopup(UIClass::Named(popupClass), UnblockWhenClosed(std::move(fill)));
}

std::function<void(UIPopup*)> UserInfoPage::UnblockWhenClosed(std::function<void(UIPopup*)> fill) {
    platform::Ref<UserInfoPage> self = this;
    return [self, fill = std::move(fill)](UIPopup* popup) {
        // A null popup will never report a close, so input has to come back here or the header
        // would stay dead.
        if (popup == nullptr) {
            if (self) self->SetInteractable(true);
            return;
        }
        // The guide, menu and shop buttons pass an empty function, and calling one would throw,
        // hence the test.
        if (fill) fill(popup);
        popup->SubscribeClosed([self] {
            if (self) self->SetInteractable(true);
        });
    };
}

void UserInfoPage::OnClickGuide() {
    OpenBlocking("GuidePopup", {});
}

void UserInfoPage::OnClickMenu() {
    OpenBlocking("MenuPopup", {});
}

void UserInfoPage::OnClickShop(ShopType type) {
    // With the shop page already open the click is dropped. This must come before input is turned
    // off, since no popup would follow to turn it on again.
    if (GlobalUIManager* ui = GlobalUIManager::Existing(); ui != nullptr && ui->GetOpenedPage(UIClass::Named(LobbyEntry::kShopPage)) != nullptr) {
        return;
    }
    SetInteractable(false);
    // The cast carries only the number, so the values of both ShopType enums must stay in step:
    // Currency arrives as 1.
    ShopPopupEntry::Open(static_cast<ShopPopupEntry::ShopType>(type), UnblockWhenClosed({}));
}
