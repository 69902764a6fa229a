/*
 * Drives the weapon tab: a pooled list of weapon icons, the information of the selected weapon,
 * and the enhancement and renovation areas that take the list's place. Selecting an icon fills the
 * information panel, and the weapon id shown there decides what the buttons and both areas work
 * on. Each operation asks UserData first. A refusal only opens a message, while a success saves,
 * fills the affected panels from a fresh record and calls Refresh. Refresh rebuilds and sorts the
 * list and ends in RefreshActions, directly or through OnSelectWeapon.
 */
#include "lobby/pages/armory/WeaponPanel.h"

#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/decks/StableMergeSort.h"
#include "lobby/icons/IconWeaponComponent.h"
#include "lobby/icons/SortButton.h"
#include "lobby/pages/UserInfoPage.h"
#include "lobby/pages/armory/ArmoryPage.h"
#include "lobby/pages/armory/ArmoryResultMessages.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/widgets/EnhanceComponent.h"
#include "lobby/widgets/EnhancePanel.h"
#include "lobby/widgets/RenovationPanel.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Contents = UserData::ContentsType;
using Action = ArmoryResultMessages::Action;
using Transition = OrvAsset::UITransitionComponent;

// Without user data everything counts as locked.
bool Unlocked(Contents contents) {
    const UserData* user = UserData::Data();
    return user != nullptr && user->IsUnlockedContents(contents);
}

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

void SetActive(const platform::Ref<platform::GameObject>& object, bool active) {
    if (platform::GameObject* o = object.Get()) o->SetActive(active);
}

void Write(const platform::Ref<platform::Text>& label, const std::string& text) {
    if (platform::Text* t = label.Get()) t->SetText(text);
}

// An area that is on its way out counts as not shown, so a press during the hiding animation can
// open it again.
bool IsShown(const Transition* area) { return area != nullptr && area->IsShown() && !area->IsHiding(); }

// Does nothing when the area is already in the wanted state, so callers can set all areas without
// restarting an animation. The immediate form skips that check and forces the state, which is what
// initialization and Hide need.
void Change(Transition* area, bool show, bool immediately = false) {
    if (area == nullptr) return;
    if (immediately) {
        area->ChangeImmediately(show);
        return;
    }
    if (IsShown(area) == show) return;
    area->Change(show);
}

void RefreshHeader() {
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
        if (UserInfoPage* header = ui->GetOpenedPage<UserInfoPage>()) header->Refresh();
    }
}

// The purchase question with its price under it, until the lobby has its own purchase popup.
void OpenBuyMessage(const std::string& message, int goldPrice, std::function<void()> onConfirm) {
    Common2Popup::Open("ui/sfx_notice", Localization::Get("exchange"),
                       message + "\n" + platform::Format("{0:N0}", {goldPrice}), std::move(onConfirm));
}

// Renovation needs both contents unlocked and the weapon at the maximum enhancement or above. With
// a maximum of 10, a record with eh 9 is refused and one with eh 10 is accepted.
bool RenovationOffered(const UserData::WeaponInfo& record) {
    return Unlocked(Contents::Renovation) && Unlocked(Contents::ArmoryExpansion) &&
           record.eh >= MasterData::ContentsSetting().WeaponMaxEnhance();
}

} // namespace

std::vector<IconWeaponComponent*> WeaponPanel::Components() const {
    std::vector<IconWeaponComponent*> icons;
    if (!components_) return icons;
    for (const platform::Ref<IconWeaponComponent>& icon : components_->List()) {
        if (IconWeaponComponent* i = icon.Get()) icons.push_back(i);
    }
    return icons;
}

// SetEnhancement, SetRenovation and RefreshActions take their weapon from here and not from the
// selected icon. SetInformation must therefore run before them when the selection changes. Without
// an information panel the id is empty.
std::string WeaponPanel::ShownWeaponId() const {
    const InformationWeaponPanel* info = informationPanel.Get();
    return info != nullptr ? info->Data().id : std::string();
}

void WeaponPanel::SetInformation(const UserData::WeaponInfo& record, int upgrade) {
    if (InformationWeaponPanel* info = informationPanel.Get()) {
        info->Set(UserData::Data(), record, upgrade, MasterDifficultyType::Normal);
    }
}

void WeaponPanel::SetEnhancement() {
    EnhancePanel* ladder = enhancePanel.Get();
    const UserData* user = UserData::Data();
    if (ladder == nullptr || user == nullptr) return;
    const std::string id = ShownWeaponId();
    ladder->Set(MasterData::GetWeapon(id), user->GetWeaponInfo(id).eh);
}

// Always from a fresh record: the open slots, the active one and its stats.
void WeaponPanel::SetRenovation() {
    RenovationPanel* panel = renovationPanel.Get();
    const UserData* user = UserData::Data();
    if (panel == nullptr || user == nullptr) return;
    const std::string id = ShownWeaponId();
    const UserData::WeaponInfo record = user->GetWeaponInfo(id);
    const std::vector<UserDataRecords::RenovationInfo>* stats = nullptr;
    // The active slot may have no stats yet: rv can be empty and ra can be negative or past the
    // end. With two entries, ra 1 gives the second one and ra 2 leaves stats null. The pointer
    // leads into the local record, which must live until Set returns.
    if (record.rv && record.ra >= 0 && static_cast<std::size_t>(record.ra) < record.rv->size()) {
        stats = &(*record.rv)[static_cast<std::size_t>(record.ra)].v;
    }
    // rs is the index of the last open slot, so the number of open slots is one more: rs 0 means
    // one open slot.
    panel->Set(id, MasterElementType::Weapon, record.eh, record.rs + 1, record.ra, stats);
}

// Must run before the first Refresh, which lists nothing while components_ is null. The handlers
// hold a Ref to the panel and check it on each call, so a late event does not touch a destroyed
// panel.
void WeaponPanel::Initialize() {
    ArmoryPanel::Initialize();
    const platform::Ref<WeaponPanel> self = this;
    if (iconTemplate) {
        platform::GameObject* parent = iconParent.Get();
        // Icons go under iconParent, or under the panel itself when the layout names no parent.
        // The callback sets up each icon as the list makes it.
        components_ = std::make_unique<FlexibleList<IconWeaponComponent>>(
            iconTemplate, parent != nullptr ? &parent->GetTransform() : &GetTransform(), 1,
            [self](IconWeaponComponent& made) {
                made.Initialize({});
                // A new icon stays inactive until Refresh has given it a weapon.
                made.GetGameObject().SetActive(false);
                WeaponPanel* panel = self.Get();
                if (panel == nullptr) return;
                panel->subscriptions_.push_back(made.OnClick().Subscribe([self](Icon* clicked, bool right) {
                    if (WeaponPanel* p = self.Get()) p->OnSelectWeapon(clicked, right);
                }));
                panel->subscriptions_.push_back(made.OnOrganize().Subscribe([self](Icon* clicked) {
                    if (WeaponPanel* p = self.Get()) p->OnOrganizeWeapon(clicked);
                }));
            });
    }
    if (InformationWeaponPanel* info = informationPanel.Get()) info->Initialize(0);
    // The starting state is the list shown and both other areas hidden, set without animation.
    Change(scrollPanel.Get(), true, true);
    if (EnhancePanel* ladder = enhancePanel.Get()) {
        ladder->Initialize();
        ladder->HideImmediately();
        subscriptions_.push_back(ladder->OnClick().Subscribe([self](EnhanceComponent* row) {
            if (WeaponPanel* p = self.Get()) p->OnClickEnhance(row);
        }));
    }
    if (RenovationPanel* renovation = renovationPanel.Get()) {
        renovation->Initialize();
        renovation->HideImmediately();
        subscriptions_.push_back(renovation->OnSlot().Subscribe([self](RenovationSlotComponent* slot) {
            if (WeaponPanel* p = self.Get()) p->OnClickRenovationSlot(slot);
        }));
        subscriptions_.push_back(renovation->OnRenovate().Subscribe([self](RenovationComponent* row, bool useDStone) {
            if (WeaponPanel* p = self.Get()) p->OnClickRenovate(row, useDStone);
        }));
        subscriptions_.push_back(renovation->OnReset().Subscribe([self] {
            if (WeaponPanel* p = self.Get()) p->OnClickRenovateReset();
        }));
    }
}

// Puts the areas back to the list at once, so the tab does not come back with an enhancement or
// renovation area open. The immediate form is used as the object has just been deactivated.
void WeaponPanel::Hide() {
    ArmoryPanel::Hide();
    Change(scrollPanel.Get(), true, true);
    Change(enhancePanel.Get(), false, true);
    Change(renovationPanel.Get(), false, true);
}

// With isOpen the selection is dropped and made anew; without it the selection and the shown
// information stay, and only their contents are renewed. Operations on a weapon pass false so that
// the player keeps the weapon in hand.
void WeaponPanel::Refresh(bool isOpen) {
    UserData* user = UserData::Data();
    if (isOpen) {
        if (IconWeaponComponent* selected = selectedComponent_.Get()) selected->SetSelected(false);
        selectedComponent_ = nullptr;
        if (InformationWeaponPanel* info = informationPanel.Get()) {
            info->Set(nullptr, UserData::WeaponInfo{}, 0, MasterDifficultyType::Normal);
        }
    }
    if (IconWeaponComponent* organized = organizedWeapon.Get()) {
        const std::string equipped = user != nullptr ? user->WeaponId() : std::string();
        // With nothing equipped, or no user data, the icon gets an empty record instead of keeping
        // the last weapon.
        organized->Set(equipped.empty() || user == nullptr ? UserData::WeaponInfo{} : user->GetWeaponInfo(equipped), 1);
    }
    std::vector<IconWeaponComponent*> listed;
    if (components_) {
        const bool expansion = Unlocked(Contents::ArmoryExpansion);
        // Icons are reused between refreshes: Begin starts a new pass, GetNext hands out one icon
        // per listed weapon and End closes the pass.
        components_->Begin();
        if (const auto& weapons = MasterData::WeaponList()) {
            for (const MasterWeapon& weapon : *weapons) {
                // Weapons with a gold price belong to the expansion. One priced at 0 gold is
                // listed even while the expansion is locked.
                if (weapon.PriceGold() > 0 && !expansion) continue;
                IconWeaponComponent* icon = components_->GetNext();
                if (icon == nullptr) break;
                const std::string id = weapon.Id().value_or(std::string());
                UserData::WeaponInfo record = user != nullptr ? user->GetWeaponInfo(id) : UserData::WeaponInfo{};
                // The id is set by hand because the record may be a default one, as it is without
                // user data. Selecting, buying and finding the equipped weapon all rely on the
                // icon's id.
                record.id = id;
                icon->Set(record, 1);
                icon->GetGameObject().SetActive(true);
                listed.push_back(icon);
            }
        }
        components_->End();
    }
    const EntitySortingType sorting = user != nullptr ? user->WeaponSorting() : EntitySortingType::None;
    std::vector<IconWeaponComponent*> scratch;
    // The sort is stable, so weapons that compare equal keep their master data order and do not
    // change places between refreshes.
    StableMergeSort(listed, scratch, [sorting](const IconWeaponComponent* a, const IconWeaponComponent* b) {
        return a->CompareTo(*b, sorting) < 0;
    });
    // The sibling index carries the sorted order over to the scene, since pooled icons otherwise
    // stay in the order they were handed out.
    for (std::size_t i = 0; i < listed.size(); ++i) listed[i]->GetTransform().SetSiblingIndex(static_cast<int>(i));
    if (InformationWeaponPanel* info = informationPanel.Get()) info->Refresh();

    const bool armory = Unlocked(Contents::Armory);
    // A weapon is chosen automatically only on opening, with the armory unlocked and something
    // listed. The equipped weapon is taken, or the first of the sorted list when none is equipped.
    // An equipped weapon that is not listed leaves the selection empty, and the code goes on to
    // RefreshActions.
    if (armory && isOpen && selectedComponent_.Get() == nullptr && !listed.empty()) {
        const std::string equipped = user != nullptr ? user->WeaponId() : std::string();
        IconWeaponComponent* choice = nullptr;
        if (equipped.empty()) {
            choice = listed.front();
        } else {
            for (IconWeaponComponent* icon : listed) {
                if (icon->ElementId() == equipped) {
                    choice = icon;
                    break;
                }
            }
        }
        // OnSelectWeapon refreshes again, without reopening.
        if (choice != nullptr) {
            OnSelectWeapon(choice, false);
            return;
        }
    }
    RefreshActions();
}

// The buttons under the information: equip, buy or enhance, the price and the renovation.
void WeaponPanel::RefreshActions() {
    UserData* user = UserData::Data();
    // The equip toggle follows the selected icon and is on only for an owned weapon. It keeps its
    // state when nothing is selected.
    if (IconWeaponComponent* selected = selectedComponent_.Get(); selected != nullptr && selected->Data()) {
        SetToggle(toggleOrganize, selected->Data()->hv);
    }
    const std::string id = ShownWeaponId();
    const UserData::WeaponInfo record = user != nullptr ? user->GetWeaponInfo(id) : UserData::WeaponInfo{};
    const MasterWeapon master = MasterData::GetWeapon(id);
    // A null ByteBuffer means that the master data has no weapon with this id, as with the empty
    // id when nothing is shown. Its prices must not be read then.
    const bool known = master.ByteBuffer() != nullptr;
    // Three cases: a locked armory offers nothing, an owned weapon offers enhancement, and any
    // other shows its price and the buy button.
    if (!Unlocked(Contents::Armory)) {
        SetActive(buttonBuy, false);
        SetActive(buttonEnhance, false);
        SetToggle(toggleRenovate, false);
    } else if (record.hv) {
        SetActive(buttonBuy, false);
        SetActive(buttonEnhance, true);
        // An owned weapon also needs a gold price other than 0 to offer renovation, beyond what
        // RenovationOffered asks.
        SetToggle(toggleRenovate, known && master.PriceGold() != 0 && RenovationOffered(record));
    } else {
        if (known) {
            Write(textPriceGold, platform::Format("{0:N0}", {master.PriceGold()}));
            Write(textPriceParts, platform::Format("{0:N0}", {master.PriceParts()}));
            // The gold toggle is off for a weapon that costs parts only. For an unknown weapon it
            // is on, with both prices blank.
            SetToggle(togglePriceGold, master.PriceGold() > 0);
        } else {
            Write(textPriceGold, std::string());
            Write(textPriceParts, std::string());
            SetToggle(togglePriceGold, true);
        }
        SetActive(buttonBuy, true);
        SetActive(buttonEnhance, false);
        SetToggle(toggleRenovate, false);
    }
    if (SortButton* sort = sortButton.Get()) sort->Refresh(MasterElementType::Weapon);
}

// Shared by clicks on an icon and by the automatic choice in Refresh. An icon of another type, or
// null, fails the cast and clears the selection.
void WeaponPanel::OnSelectWeapon(Icon* icon, bool isRightClick) {
    auto* weapon = dynamic_cast<IconWeaponComponent*>(icon);
    if (IconWeaponComponent* previous = selectedComponent_.Get()) previous->SetSelected(false);
    selectedComponent_ = weapon;
    if (weapon != nullptr) weapon->SetSelected(true);
    UserData* user = UserData::Data();
    if (weapon == nullptr || !weapon->Data()) {
        SetInformation(UserData::WeaponInfo{}, 1);
        SetToggle(toggleRenovate, false);
    } else {
        SetInformation(*weapon->Data(), 1);
        // The new badge goes once; a second selection finds it already seen.
        if (user != nullptr && user->ClearWeaponNotice(weapon->DataId()) == ResultCode::Success) {
            // The icon still holds the record from before the notice was cleared, so it is filled
            // again from user data.
            weapon->Set(user->GetWeaponInfo(weapon->DataId()), 1);
        }
        // A right click also equips. OnClickOrganize reads selectedComponent_, so this has to come
        // after the selection is stored.
        if (isRightClick) OnClickOrganize();
        SetToggle(toggleRenovate, weapon->Data() && RenovationOffered(*weapon->Data()));
        UserData::SaveAsync();
    }
    // Only an area that is open is filled again here. OnClickEnhance and OnClickRenovate fill
    // theirs before showing it.
    if (IsShown(enhancePanel.Get())) SetEnhancement();
    if (IsShown(renovationPanel.Get())) SetRenovation();
    // This must pass false: Refresh(true) would drop the selection just made and come back here
    // through the automatic choice.
    Refresh(false);
}

// Equips the selected weapon if it is owned. The empty id is kept out because SetWeapon with an
// empty id is how OnClickUnorganized takes the weapon off.
void WeaponPanel::OnClickOrganize() {
    IconWeaponComponent* selected = selectedComponent_.Get();
    UserData* user = UserData::Data();
    if (selected == nullptr || !selected->Data() || user == nullptr) return;
    if (selected->Data()->hv && !selected->Data()->id.empty()) {
        (void)user->SetWeapon(selected->Data()->id);
        Refresh(false);
    }
}

void WeaponPanel::OnClickUnorganized() {
    if (UserData* user = UserData::Data()) (void)user->SetWeapon(std::string());
    Refresh(false);
}

// The weapon bought is that of the selected icon. On refusal the message is shown and neither the
// save nor the refresh runs.
void WeaponPanel::OnClickBuy() {
    IconWeaponComponent* selected = selectedComponent_.Get();
    UserData* user = UserData::Data();
    if (selected == nullptr || user == nullptr) return;
    const ResultCode result = user->BuyWeapon(selected->DataId());
    if (result != ResultCode::Success) {
        ArmoryResultMessages::Show(Action::Buy, result);
        return;
    }
    UserData::SaveAsync();
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
        // The page's refresh also renews the header, so no RefreshHeader call is needed after a
        // purchase.
        if (ArmoryPage* page = ui->GetOpenedPage<ArmoryPage>()) page->Refresh(false);
    }
    Refresh(false);
}

// The button works as a switch: a second press closes the area. An unknown weapon opens nothing.
// The ladder is filled before it is shown, and the other two areas are hidden so that only one is
// in view.
void WeaponPanel::OnClickEnhance() {
    if (IsShown(enhancePanel.Get())) {
        OnClickCloseEnhancePanel();
        return;
    }
    if (!MasterData::GetWeapon(ShownWeaponId()).ByteBuffer()) return;
    SetEnhancement();
    Change(enhancePanel.Get(), true);
    Change(renovationPanel.Get(), false);
    Change(scrollPanel.Get(), false);
}

void WeaponPanel::OnClickCloseEnhancePanel() {
    Change(enhancePanel.Get(), false);
    Change(renovationPanel.Get(), false);
    Change(scrollPanel.Get(), true);
}

// Handles a press on one row of the ladder. A row in state None is ignored, and one locked by an
// earlier step only explains that the earlier step comes first. In the other states UserData
// decides whether the enhancement is allowed.
void WeaponPanel::OnClickEnhance(EnhanceComponent* component) {
    if (component == nullptr || component->DataId.empty()) return;
    using State = EnhanceComponent::StateType;
    if (component->State == State::None) return;
    if (component->State == State::LockedByEnhance) {
        CommonPopup::Open("ui/sfx_warning", Localization::Get("enhance"), Localization::Get("enhance_prev_first"));
        return;
    }
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    const std::string id = component->DataId;
    const ResultCode result = user->EnhanceWeapon(id);
    if (result != ResultCode::Success) {
        ArmoryResultMessages::Show(Action::Enhance, result);
        return;
    }
    UserData::SaveAsync();
    // The record is read again after the operation, since the ladder and the information need the
    // new level.
    const UserData::WeaponInfo record = user->GetWeaponInfo(id);
    if (EnhancePanel* ladder = enhancePanel.Get()) ladder->Set(MasterData::GetWeapon(id), record.eh);
    SetInformation(record, 1);
    Refresh(false);
    RefreshHeader();
    ShellServices::Play("ui/sfx_enhance");
}

// Works as a switch like the enhancement button, but stops first if renovation is still locked.
void WeaponPanel::OnClickRenovate() {
    const UserData* user = UserData::Data();
    if (user == nullptr || !user->CheckUnlockContents(Contents::Renovation)) return;
    if (IsShown(renovationPanel.Get())) {
        OnClickCloseRenovationPanel();
        return;
    }
    SetRenovation();
    Change(renovationPanel.Get(), true);
    Change(enhancePanel.Get(), false);
    Change(scrollPanel.Get(), false);
}

void WeaponPanel::OnClickCloseRenovationPanel() {
    Change(renovationPanel.Get(), false);
    Change(scrollPanel.Get(), true);
}

void WeaponPanel::OnClickRenovationSlot(RenovationSlotComponent* component) {
    RenovationPanel* panel = renovationPanel.Get();
    UserData* user = UserData::Data();
    if (component == nullptr || panel == nullptr || panel->DataId.empty() || user == nullptr) return;
    const std::string id = panel->DataId;
    const UserData::WeaponInfo record = user->GetWeaponInfo(id);
    // Slots up to rs are open, and pressing one makes it the active slot without a question or a
    // price. With rs 1, slots 0 and 1 switch at once, while pressing slot 3 leads to the offer for
    // slot 2.
    if (component->SlotIndex <= record.rs) {
        (void)user->SetWeaponRenovation(id, component->SlotIndex);
        UserData::SaveAsync();
        SetRenovation();
        Refresh(false);
        return;
    }
    // Slots open in order: whichever locked slot was pressed, the next one is offered.
    const int slot = record.rs + 1;
    // Players count slots from one, so the next slot, rs + 1, is written as rs + 2. With rs 0 the
    // slot index is 1 and the message says 2.
    const std::string message = Localization::Format("renovation_slot_unlock_p2", {Localization::GetName(id), record.rs + 2});
    const platform::Ref<WeaponPanel> self = this;
    // The answer may come after the panel is gone, so the callback looks up the user data and the
    // panel again. The id and slot are copied, so the purchase is for the slot named in the
    // question even if the selection has changed.
    OpenBuyMessage(message, MasterData::GetRenovationSlotPrice(MasterElementType::Weapon, slot), [self, id, slot] {
        UserData* owner = UserData::Data();
        WeaponPanel* p = self.Get();
        if (p == nullptr || owner == nullptr) return;
        const ResultCode result = owner->UnlockWeaponRenovationSlot(id, slot);
        if (result != ResultCode::Success) {
            ArmoryResultMessages::Show(Action::RenovationSlot, result);
            return;
        }
        UserData::SaveAsync();
        p->SetRenovation();
        p->Refresh(false);
        RefreshHeader();
        ShellServices::Play("ui/sfx_reward");
    });
}

void WeaponPanel::OnClickRenovate(RenovationComponent* component, bool useDStone) {
    UserData* user = UserData::Data();
    if (component == nullptr || component->DataId.empty() || user == nullptr) return;
    // Rows in another state ignore the press, without a message.
    if (component->State != RenovationComponent::StateType::Available) return;
    const std::string id = component->DataId;
    // The active slot is read from user data at the moment of the press, so the renovation goes to
    // the slot in use now.
    const ResultCode result = user->RenovateWeapon(id, user->GetWeaponInfo(id).ra, useDStone);
    if (result != ResultCode::Success) {
        ArmoryResultMessages::Show(Action::Renovate, result);
        return;
    }
    UserData::SaveAsync();
    SetRenovation();
    const InformationWeaponPanel* info = informationPanel.Get();
    // The upgrade value the player was looking at is kept, whereas enhancing sets it back to 1.
    SetInformation(user->GetWeaponInfo(id), info != nullptr ? info->Upgrade() : 1);
    Refresh(false);
    component->PlayFx();
    RefreshHeader();
    ShellServices::Play("ui/sfx_enhance");
}

void WeaponPanel::OnClickRenovateReset() {
    RenovationPanel* panel = renovationPanel.Get();
    const UserData* user = UserData::Data();
    if (panel == nullptr || panel->DataId.empty() || user == nullptr) return;
    const std::string id = panel->DataId;
    // The slot is fixed when the question opens. The message shows it counted from one, so ra 0
    // reads as 1, and confirming resets that same slot even if another became active meanwhile.
    const int slot = user->GetWeaponInfo(id).ra;
    const std::string message = Localization::Format("renovation_slot_reset_p2", {Localization::GetName(id), slot + 1});
    const platform::Ref<WeaponPanel> self = this;
    OpenBuyMessage(message, MasterData::GetRenovationResetPrice(MasterElementType::Weapon), [self, id, slot] {
        UserData* owner = UserData::Data();
        WeaponPanel* p = self.Get();
        if (p == nullptr || owner == nullptr) return;
        const ResultCode result = owner->ResetWeaponRenovation(id, slot);
        if (result != ResultCode::Success) {
            ArmoryResultMessages::Show(Action::RenovationReset, result);
            return;
        }
        UserData::SaveAsync();
        p->SetRenovation();
        p->Refresh(false);
        RefreshHeader();
        ShellServices::Play("ui/sfx_tech_reset");
    });
}

void WeaponPanel::OnClickWeaponSort() {
    if (SortButton* sort = sortButton.Get()) sort->Change(MasterElementType::Weapon);
    // Refresh(true) drops the selection, so after a change of order the equipped weapon is chosen
    // again, or the first in the new order when none is equipped.
    Refresh(true);
}

// An area still opening consumes the key without closing, so the press neither interrupts the
// animation nor leaves the page. A fully shown area is closed. False tells ArmoryPage::OnBackKey
// to handle the key itself.
bool WeaponPanel::OnBackKey() {
    const Transition* ladder = enhancePanel.Get();
    if (ladder != nullptr && ladder->IsShowing()) return true;
    if (IsShown(ladder)) {
        OnClickCloseEnhancePanel();
        return true;
    }
    const Transition* renovation = renovationPanel.Get();
    if (renovation != nullptr && renovation->IsShowing()) return true;
    if (IsShown(renovation)) {
        OnClickCloseRenovationPanel();
        return true;
    }
    return false;
}

// A pass with no GetNext between Begin and End leaves the list with no icon in use. The selection
// is cleared too, as it points to one of those icons. The next Refresh fills the list again.
void WeaponPanel::CleanUp() {
    if (components_) {
        components_->Begin();
        components_->End();
    }
    selectedComponent_ = nullptr;
}
