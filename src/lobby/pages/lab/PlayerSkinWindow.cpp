/*
 * Fills the skin grid from the master list and keeps the worn skin and the bonus rows in step with
 * the user record. Refresh is the way in: its first call builds the grid, and each call reads the
 * record again. A touch travels from a panel through the subscription made in the cell maker to
 * OnClickPlayerSkin, which either wears the skin or hands over to a purchase popup. The callbacks
 * hold a Ref to the window and test it before use, as they may run when the window is gone.
 */
#include "lobby/pages/lab/PlayerSkinWindow.h"

#include <algorithm>

#include "lobby/pages/lab/PlayerSkinPopup.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "masterdata/MasterData.h"
#include "platform/ui/RecyclingList.h"
#include "playerdata/UserData.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/StatusComponent.h"

namespace {

// One set of openers is shared by all windows and built on first use. Both functions start empty,
// and an empty one makes OnClickPlayerSkin open the real popup.
PlayerSkinWindow::Openers& TheOpeners() {
    static PlayerSkinWindow::Openers openers;
    return openers;
}

// An empty string counts as blank too, since the search then finds nothing and gives npos.
bool IsBlank(const std::string& text) { return text.find_first_not_of(" \t\r\n") == std::string::npos; }

} // namespace

// Replaces both openers together; passing a default Openers brings the real popups back.
void PlayerSkinWindow::SetOpeners(Openers openers) { TheOpeners() = std::move(openers); }

void PlayerSkinWindow::OnEnable() {
    UITransitionComponent::OnEnable();
    const platform::Ref<PlayerSkinWindow> self = this;
    // A skin package bought in the shop redraws the grid.
    purchased_ = LobbyWidgetServices::OnShopPurchased().Subscribe([self] {
        if (PlayerSkinWindow* window = self.Get()) window->Refresh();
    });
}

void PlayerSkinWindow::OnDisable() {
    // Gives up the subscription taken in OnEnable, so the window listens for purchases only while
    // enabled.
    purchased_ = {};
    UITransitionComponent::OnDisable();
}

// Runs once, from the first Refresh. The flag is set before any work, so a window without a
// scroller still gets its data and bonus rows but does not try again.
void PlayerSkinWindow::Initialize() {
    isInitialized_ = true;
    if (StatusComponent* row = statusTemplate.Get()) {
        // The template row is only a model and a place marker: it stays hidden, and its parent
        // receives the copies.
        row->GetGameObject().SetActive(false);
        platform::Transform* parent = row->GetTransform().Parent();
        statusComponents_ = std::make_unique<FlexibleList<StatusComponent>>(
            statusMaker, parent, 1, [](StatusComponent& made) { made.GetGameObject().SetActive(false); });
    }
    datas_.clear();
    if (const auto& skins = MasterData::PlayerSkinList()) {
        // A skin without an id still takes a slot with an empty id, so positions in datas_ match
        // the master list.
        for (const MasterPlayerSkin& skin : *skins) datas_.push_back(PlayerSkinViewData{skin.Id().value_or(std::string())});
    }
    platform::RecyclingList* list = scroller.Get();
    if (list == nullptr) return;
    const platform::Ref<PlayerSkinWindow> self = this;
    list->SetCellLength(viewSize);
    list->SetCellMaker([self](platform::Transform* parent) -> platform::RecyclingCell* {
        PlayerSkinWindow* window = self.Get();
        if (window == nullptr) return nullptr;
        PlayerSkinView* view = window->playerSkinViewPrefab.Instantiate(parent);
        if (view == nullptr) return nullptr;
        // Subscribed where the view is made and not where it is filled, so a view reused for
        // another row does not gain a second click handler.
        window->viewClicks_.push_back(view->OnClick().Subscribe([self](PlayerSkinPanel* panel) {
            if (PlayerSkinWindow* w = self.Get()) w->OnClickPlayerSkin(panel);
        }));
        return view;
    });
    list->SetCellFiller([self](platform::RecyclingCell& cell, int row) {
        PlayerSkinWindow* window = self.Get();
        auto* view = dynamic_cast<PlayerSkinView*>(&cell);
        if (window == nullptr || view == nullptr) return;
        // The second argument is the row's first index in datas_: with rowSize 2, row 3 starts at
        // 6. The selection is passed as a function, so a view that calls it gets the present
        // value.
        view->SetData(window->datas_, row * window->rowSize, [self] { return self ? self->selected_ : std::string(); });
    });
    // The count rounds up: 5 skins at 2 per row give (5 + 2 - 1) / 2 = 3 rows, the last one half
    // filled.
    list->SetCount(CellCount());
    list->ScrollToIndex(0);
}

void PlayerSkinWindow::Refresh() {
    if (!isInitialized_) Initialize();
    if (LockedContentsPanel* lock = lockPanel.Get()) lock->Set(UserData::ContentsType::Skin);
    const UserData* user = UserData::Data();
    selected_ = user != nullptr ? user->SkinId() : std::string();
    // Must come after selected_ is set, because the cells read the selection through the function
    // given to them in the filler.
    if (platform::RecyclingList* list = scroller.Get()) list->RefreshAll();
    RefreshCurrentSkin();
    RefreshBonus();
}

void PlayerSkinWindow::OnClickPlayerSkin(PlayerSkinPanel* panel) {
    UserData* user = UserData::Data();
    const std::string* id = panel != nullptr ? panel->SkinId() : nullptr;
    if (user == nullptr || id == nullptr) return;
    // Copied because the pointer belongs to the panel, and the grid refresh below may fill that
    // panel with another skin.
    const std::string skinId = *id;
    // No info in the record means the skin is not owned, so the touch leads to a purchase and
    // leaves the worn skin alone.
    if (user->GetSkinInfo(skinId).empty()) {
        if (IsBlank(panel->PackageId())) {
            if (TheOpeners().skin) {
                TheOpeners().skin(skinId);
            } else {
                GlobalUIManager::Instance()->OpenPopup<PlayerSkinPopup>([skinId](PlayerSkinPopup* popup) {
                    if (popup != nullptr) popup->Set(skinId);
                });
            }
        } else if (TheOpeners().package) {
            TheOpeners().package(panel->PackageId());
        } else {
            LobbyWidgetServices::Get().OpenPackagePopup(panel->PackageId());
        }
        return;
    }
    // Worn at once; the record is written at the next save point.
    selected_ = skinId;
    user->SetSkin(skinId);
    // The bonus rows need no refresh here: they sum the owned skins, whichever one is worn.
    if (platform::RecyclingList* list = scroller.Get()) list->RefreshAll();
    RefreshCurrentSkin();
}

void PlayerSkinWindow::OnBroughtSkin(const std::string& skinId) {
    const auto found = std::find_if(datas_.begin(), datas_.end(), [&skinId](const PlayerSkinViewData& d) { return d.skinId == skinId; });
    platform::RecyclingList* list = scroller.Get();
    // A rowSize of zero would divide by zero below, so it ends here together with an unknown skin.
    if (found == datas_.end() || list == nullptr || rowSize <= 0) return;
    const int index = static_cast<int>(found - datas_.begin());
    for (const platform::Ref<platform::RecyclingCell>& cell : list->Cells()) {
        auto* view = dynamic_cast<PlayerSkinView*>(cell.Get());
        // Index 5 with rowSize 2 is looked for in row 5 / 2 = 2 and played at column 5 % 2 = 1.
        // Inactive cells are passed over, as they may still carry the index of an earlier row.
        if (view != nullptr && view->GetGameObject().ActiveInHierarchy() && view->DataIndex() == index / rowSize) {
            view->OnBrought(index % rowSize);
        }
    }
}

void PlayerSkinWindow::RefreshCurrentSkin() {
    const UserData* user = UserData::Data();
    const std::string skinId = user != nullptr ? user->SkinId() : std::string();
    const std::shared_ptr<const PlayerSkinDataAsset> asset = LoadPlayerSkinLook(skinId);
    // Without a look the whole block is switched off, and the pictures and name behind it keep
    // their former content.
    SetToggle(toggleCurrentSkin, asset != nullptr);
    if (asset == nullptr) return;
    ShowPlayerSkinLook(*asset, imageUI, imageUISliced, imageLander, imageDrone);
    if (LocalizationText* name = textName.Get()) name->SetKey(Localization::GetNameKey(skinId));
}

void PlayerSkinWindow::RefreshBonus() {
    upgradeInfos_.clear();
    const UserData* user = UserData::Data();
    if (user != nullptr) {
        for (const auto& skin : user->SkinInfos()) {
            const MasterPlayerSkin master = MasterData::GetPlayerSkin(skin.id);
            if (!master.ByteBuffer() || master.Type() == MasterPlayerUpgradeType::None) continue;
            // Skins of the same type share one entry: two owned skins worth 3 and 5 show as a
            // single row of 8.
            const auto entry = std::find_if(upgradeInfos_.begin(), upgradeInfos_.end(),
                                            [&master](const PlayerUpgradeInfo& info) { return info.type == master.Type(); });
            if (entry != upgradeInfos_.end()) {
                entry->value += master.Value();
            } else {
                upgradeInfos_.push_back(PlayerUpgradeInfo{master.Type(), master.Value()});
            }
        }
    }
    // Ordering by type keeps the rows in the same places, whatever order the record lists the
    // skins in.
    std::stable_sort(upgradeInfos_.begin(), upgradeInfos_.end(),
                     [](const PlayerUpgradeInfo& a, const PlayerUpgradeInfo& b) { return a.type < b.type; });
    if (statusComponents_ == nullptr) return;
    statusComponents_->Begin();
    for (const PlayerUpgradeInfo& info : upgradeInfos_) {
        StatusComponent* row = statusComponents_->GetNext();
        if (row == nullptr) continue;
        // Copies are made inactive in Initialize, so each row in use has to be switched on here.
        row->GetGameObject().SetActive(true);
        row->SetPlayerUpgrade(info.value, info.type);
    }
    statusComponents_->End();
}
