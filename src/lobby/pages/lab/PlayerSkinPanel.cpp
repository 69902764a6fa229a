/*
 * Fills the cells of a skin grid that reuses its widgets. A row receives the whole list and a
 * start index, gives each panel one skin or none, and later refreshes them; a click travels from
 * the panel's event through the row's event to whoever subscribed. Because a panel may have shown
 * another skin before, Refresh has to write both the on and the off state of its marks. The two
 * look functions at the top are shared with the purchase popup.
 */
#include "lobby/pages/lab/PlayerSkinPanel.h"

#include "lobby/pages/popups/PopupButtons.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"

namespace {

// A price of 0 switches the currency off, though its label is still written. A price of 1200 shows
// as 1,200.
void ShowPrice(const platform::Ref<ToggleUIComponent>& toggle, const platform::Ref<platform::Text>& label, int price) {
    SetToggle(toggle, price > 0);
    if (platform::Text* text = label.Get()) text->SetText(platform::Format("{0:N0}", {price}));
}

} // namespace

std::shared_ptr<const PlayerSkinDataAsset> LoadPlayerSkinLook(const std::string& skinId) {
    if (auto asset = PlayerSkinDataAsset::Load(skinId)) return asset;
    return PlayerSkinDataAsset::Load("ps_default");
}

void ShowPlayerSkinLook(const PlayerSkinDataAsset& asset, const platform::Ref<platform::Image>& imageUI,
                        const platform::Ref<platform::Image>& imageUISliced, const platform::Ref<platform::Image>& imageLander,
                        const platform::Ref<platform::Image>& imageDrone) {
    // Just one of the two resource images is enabled and the other is switched off explicitly,
    // because the same widgets may have shown a skin of the other kind before.
    if (asset.uiResourceSpriteSliced) {
        if (platform::Image* sliced = imageUISliced.Get()) {
            sliced->SetEnabled(true);
            sliced->SetSprite(asset.uiResourceSprite);
            platform::RectTransform& rect = platform::RectTransform::Of(sliced->GetGameObject());
            // The asset gives only a height for a sliced sprite; the width is left as the layout
            // has it.
            rect.SetSizeWithCurrentAnchors(1, static_cast<float>(asset.uiResourceSpriteHeight));
        }
        if (platform::Image* plain = imageUI.Get()) plain->SetEnabled(false);
    } else {
        if (platform::Image* plain = imageUI.Get()) {
            plain->SetEnabled(true);
            plain->SetSprite(asset.uiResourceSprite);
            // Must follow SetSprite, since the native size is taken from the sprite now in the
            // image.
            plain->SetNativeSize();
        }
        if (platform::Image* sliced = imageUISliced.Get()) sliced->SetEnabled(false);
    }
    if (platform::Image* lander = imageLander.Get()) lander->SetSprite(asset.uiLanderSprite);
    if (platform::Image* drone = imageDrone.Get()) drone->SetSprite(asset.uiDroneSprite);
}

// The selection lives in the toggle alone, so there is no second value to keep in step with it.
bool PlayerSkinPanel::IsSelected() const { return ToggleOn(toggleSelected); }

void PlayerSkinPanel::SetIsSelected(bool selected) { SetToggle(toggleSelected, selected); }

// Passing no data is how a place past the end of the list is emptied: Refresh then hides the root.
void PlayerSkinPanel::Set(std::optional<PlayerSkinViewData> data) {
    data_ = std::move(data);
    Refresh();
}

// Rebuilds the panel in a fixed order: lock, look, button, then ownership and prices. The lock
// comes first because the button reads its toggle.
void PlayerSkinPanel::Refresh() {
    // Each refresh ends the bought effect, so OnBrought has to be called after the refresh that
    // follows a purchase, not before.
    if (platform::GameObject* fx = fxBrought.Get()) fx->SetActive(false);
    // No data, an empty id and an unknown id all end as a row without a buffer, so one test below
    // covers the three.
    const MasterPlayerSkin master = data_ && !data_->skinId.empty() ? MasterData::GetPlayerSkin(data_->skinId) : MasterPlayerSkin();
    if (!master.ByteBuffer()) {
        if (platform::GameObject* shown = root.Get()) shown->SetActive(false);
        return;
    }
    const std::string& skinId = data_->skinId;
    const UserData* user = UserData::Data();
    // Without user data the level counts as 0, so any skin with a positive unlock level shows as
    // locked.
    const int playerLevel = user != nullptr ? user->Level() : 0;
    const std::string planetId = master.UnlockPlanet().value_or(std::string());
    const MasterPlanet planet = planetId.empty() ? MasterPlanet() : MasterData::GetPlanet(planetId);
    // The level is tested before the planet, so only one reason is shown. A level 7 player sees
    // LV.10 for a skin that needs 10, whatever the state of its planet.
    if (playerLevel < master.UnlockLevel()) {
        SetToggle(toggleLock, true);
        if (platform::Text* lock = textLock.Get()) {
            lock->SetText(platform::Format("LV.{0}", {master.UnlockLevel()}));
            lock->GetGameObject().SetActive(true);
        }
        if (LocalizationText* desc = textLockDesc.Get()) desc->GetGameObject().SetActive(false);
    } else if (planet.ByteBuffer() && user != nullptr && user->GetPlanetInfo(planetId).nc < planet.TotalStageCount()) {
        // The planet lock holds while the count is below the stage total: 18 of 20 is locked, 20
        // of 20 is not. The level text is hidden here, as the description is in the branch above,
        // so the two never show together.
        if (LocalizationText* desc = textLockDesc.Get()) {
            desc->GetGameObject().SetActive(true);
            const int number = planet.Number();
            // Captures the number by value, because the label keeps the function after this call
            // and the planet row are gone.
            desc->SetLocalizeFunction([number] { return Localization::Format("sub_hard_clear_buy_p1", {number}); });
        }
        if (platform::Text* lock = textLock.Get()) lock->GetGameObject().SetActive(false);
        SetToggle(toggleLock, true);
    } else {
        SetToggle(toggleLock, false);
    }
    SetToggle(togglePlanetSkin, !planetId.empty());
    // Cleared before the search, so PackageId cannot return the package of the skin this panel
    // showed earlier.
    packageId_.clear();
    const std::shared_ptr<const PlayerSkinDataAsset> asset = LoadPlayerSkinLook(skinId);
    if (asset == nullptr) {
        // Without even the default look the raw id serves as the name, and the button is disabled.
        if (LocalizationText* name = textName.Get()) name->SetText(skinId);
        if (platform::Button* b = button.Get()) b->SetInteractable(false);
    } else {
        ShowPlayerSkinLook(*asset, imageUI, imageUISliced, imageLander, imageDrone);
        if (LocalizationText* name = textName.Get()) name->SetKey(Localization::GetNameKey(skinId));
        // Reads the lock decided above, so a locked skin cannot be pressed.
        if (platform::Button* b = button.Get()) b->SetInteractable(!ToggleOn(toggleLock));
        const bool owned = user != nullptr && !user->GetSkinInfo(skinId).empty();
        SetToggle(toggleBrought, owned);
        if (owned) {
            // A recycled cell, or a skin just bought, would keep the prices and the package mark it had.
            SetToggle(toggleGold, false);
            SetToggle(toggleParts, false);
            SetToggle(toggleCore, false);
            SetToggle(togglePackage, false);
        } else {
            ShowPrice(toggleGold, textPriceGold, master.Gold());
            ShowPrice(toggleParts, textPriceParts, master.Parts());
            ShowPrice(toggleCore, textPriceCore, master.Core());
            // The first package that sells this skin wins. A match without an id leaves packageId_
            // empty, and the package mark then stays off.
            if (const auto& packages = MasterData::PackageList()) {
                for (const MasterPackage& row : *packages) {
                    if (row.Type() == MasterElementType::PlayerSkin && row.ElementId().value_or(std::string()) == skinId) {
                        packageId_ = row.Id().value_or(std::string());
                        break;
                    }
                }
            }
            SetToggle(togglePackage, packageId_.find_first_not_of(" \t\r\n") != std::string::npos);
        }
        SetToggle(toggleBonus, master.Type() != MasterPlayerUpgradeType::None);
        const MasterPlayerUpgradeType type = master.Type();
        const int value = master.Value();
        // Type and value are captured as copies, since each label may build its text again later.
        for (const platform::Ref<LocalizationText>& bonus : textBonus) {
            if (LocalizationText* b = bonus.Get())
                b->SetLocalizeFunction([type, value] { return Localization::GetPlayerUpgradeDescription(type, value); });
        }
    }
    // Shown last, once the contents are in place.
    if (platform::GameObject* shown = root.Get()) shown->SetActive(true);
}

void PlayerSkinPanel::OnClickButton() {
    // A second guard beside the disabled button, for calls that do not come through it.
    if (ToggleOn(toggleLock)) return;
    onClick_.Invoke(this);
}

void PlayerSkinPanel::OnBrought() {
    if (platform::GameObject* fx = fxBrought.Get()) fx->SetActive(true);
}

// Gives panel i the entry at startIndex + i. With 8 skins and rows of 3, the row starting at 6
// gets entries 6 and 7 and an empty third panel.
void PlayerSkinView::SetData(const std::vector<PlayerSkinViewData>& list, int startIndex, std::function<std::string()> selected) {
    funcSelected_ = std::move(selected);
    // Cells are reused, so clicks are bound only on the first fill; binding on each call would
    // report one click several times.
    const bool bind = clicks_.empty();
    const platform::Ref<PlayerSkinView> self = this;
    for (std::size_t i = 0; i < panels.size(); ++i) {
        PlayerSkinPanel* panel = panels[i].Get();
        if (panel == nullptr) continue;
        const std::size_t index = static_cast<std::size_t>(startIndex) + i;
        // The sign test is needed as well as the size test: -1 converted to an unsigned index and
        // raised by 1 wraps to 0, which would pass as a valid entry.
        panel->Set(startIndex >= 0 && index < list.size() ? std::optional<PlayerSkinViewData>(list[index]) : std::nullopt);
        if (bind) {
            clicks_.push_back(panel->OnClick().Subscribe([self](PlayerSkinPanel* clicked) {
                if (PlayerSkinView* view = self.Get()) view->OnClickPanel(clicked);
            }));
        }
    }
}

void PlayerSkinView::RefreshCellView() {
    platform::RecyclingCell::RefreshCellView();
    if (panels.empty()) return;
    // Asked anew at each refresh and not stored, so the mark follows the selection as it is now.
    const std::string selected = funcSelected_ ? funcSelected_() : std::string();
    for (const platform::Ref<PlayerSkinPanel>& ref : panels) {
        PlayerSkinPanel* panel = ref.Get();
        if (panel == nullptr) continue;
        panel->Refresh();
        const std::string* id = panel->SkinId();
        // An empty panel has a null id and is never marked, even when the selected id is an empty
        // string.
        panel->SetIsSelected(id != nullptr && *id == selected);
    }
}

void PlayerSkinView::OnBrought(int indexInRow) {
    if (indexInRow < 0 || static_cast<std::size_t>(indexInRow) >= panels.size()) return;
    if (PlayerSkinPanel* panel = panels[static_cast<std::size_t>(indexInRow)].Get()) panel->OnBrought();
}
