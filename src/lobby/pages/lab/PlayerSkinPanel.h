#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RecyclingList.h"

namespace platform {
class Button;
class GameObject;
class Image;
class Text;
}
class LocalizationText;
class PlayerSkinDataAsset;
class ToggleUIComponent;

struct PlayerSkinViewData {
    std::string skinId;
};

// A skin's asset, or the default skin's when its own is missing; none when both are.
std::shared_ptr<const PlayerSkinDataAsset> LoadPlayerSkinLook(const std::string& skinId);

// Puts a skin's look (the resource display, sliced or plain, the lander and the drone) into images.
void ShowPlayerSkinLook(const PlayerSkinDataAsset& asset, const platform::Ref<platform::Image>& imageUI,
                        const platform::Ref<platform::Image>& imageUISliced, const platform::Ref<platform::Image>& imageLander,
                        const platform::Ref<platform::Image>& imageDrone);

// One skin of the grid: its look, lock, prices, bonus and the owned and worn marks.
class PlayerSkinPanel : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::GameObject> root;
    platform::Ref<ToggleUIComponent> toggleLock;
    platform::Ref<platform::Text> textLock;
    platform::Ref<LocalizationText> textLockDesc;
    platform::Ref<ToggleUIComponent> toggleSelected;
    platform::Ref<ToggleUIComponent> togglePlanetSkin;
    platform::Ref<platform::Image> imageUI;
    platform::Ref<platform::Image> imageUISliced;
    platform::Ref<platform::Image> imageLander;
    platform::Ref<platform::Image> imageDrone;
    platform::Ref<LocalizationText> textName;
    platform::Ref<ToggleUIComponent> toggleBonus;
    std::vector<platform::Ref<LocalizationText>> textBonus;
    platform::Ref<ToggleUIComponent> toggleGold;
    platform::Ref<platform::Text> textPriceGold;
    platform::Ref<ToggleUIComponent> toggleParts;
    platform::Ref<platform::Text> textPriceParts;
    platform::Ref<ToggleUIComponent> toggleCore;
    platform::Ref<platform::Text> textPriceCore;
    platform::Ref<platform::Button> button;
    platform::Ref<ToggleUIComponent> toggleBrought;
    platform::Ref<platform::GameObject> fxBrought;
    platform::Ref<ToggleUIComponent> togglePackage;

    bool IsSelected() const;
    void SetIsSelected(bool selected);
    const std::string* SkinId() const { return data_ ? &data_->skinId : nullptr; }
    const std::string& PackageId() const { return packageId_; }
    void Set(std::optional<PlayerSkinViewData> data);
    void Refresh();
    void OnClickButton();
    void OnBrought();
    platform::Event<PlayerSkinPanel*>& OnClick() { return onClick_; }

private:
    std::optional<PlayerSkinViewData> data_;
    std::string packageId_;
    platform::Event<PlayerSkinPanel*> onClick_;
};

// One row of the grid's recycling list: rowSize panels.
class PlayerSkinView : public platform::RecyclingCell {
public:
    std::vector<platform::Ref<PlayerSkinPanel>> panels;

    void SetData(const std::vector<PlayerSkinViewData>& list, int startIndex, std::function<std::string()> selected);
    void RefreshCellView() override;
    void OnClickPanel(PlayerSkinPanel* panel) { onClick_.Invoke(panel); }
    // The bought effect of the panel at that place in the row; a place past the row does nothing.
    void OnBrought(int indexInRow);
    platform::Event<PlayerSkinPanel*>& OnClick() { return onClick_; }

private:
    std::function<std::string()> funcSelected_;
    std::vector<platform::Subscription> clicks_;
    platform::Event<PlayerSkinPanel*> onClick_;
};
