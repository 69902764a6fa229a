#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/FlexibleList.h"
#include "foundation/ObjectTemplate.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/pages/lab/PlayerSkinPanel.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class RecyclingList;
}
class LockedContentsPanel;
class LocalizationText;
class StatusComponent;
class ToggleUIComponent;

// The lab's skin tab: every master skin in a recycling grid of rowSize per row, the worn skin's look
// and the summed bonuses of the owned skins. An owned skin is worn on touch; another opens its
// purchase popup, or its package's when a package sells it.
class PlayerSkinWindow : public OrvAsset::UITransitionComponent {
public:
    struct PlayerUpgradeInfo {
        MasterPlayerUpgradeType type = MasterPlayerUpgradeType::None;
        int value = 0;
    };

    platform::Ref<platform::RecyclingList> scroller;
    int rowSize = 2;
    float viewSize = 200.0f;
    OrvAsset::ObjectTemplate<PlayerSkinView> playerSkinViewPrefab;
    platform::Ref<ToggleUIComponent> toggleCurrentSkin;
    platform::Ref<platform::Image> imageUI;
    platform::Ref<platform::Image> imageUISliced;
    platform::Ref<platform::Image> imageLander;
    platform::Ref<platform::Image> imageDrone;
    platform::Ref<LocalizationText> textName;
    platform::Ref<StatusComponent> statusTemplate;
    // Copies of the bonus row, made under the row's parent.
    OrvAsset::ObjectTemplate<StatusComponent> statusMaker;
    platform::Ref<LockedContentsPanel> lockPanel;

    void Refresh();
    void OnClickPlayerSkin(PlayerSkinPanel* panel);
    // Plays the bought effect of the skin's panel when its row is on screen.
    void OnBroughtSkin(const std::string& skinId);

    int CellCount() const { return rowSize > 0 ? (static_cast<int>(datas_.size()) + rowSize - 1) / rowSize : 0; }
    const std::vector<PlayerSkinViewData>& Datas() const { return datas_; }
    const std::string& Selected() const { return selected_; }
    const std::vector<PlayerUpgradeInfo>& UpgradeInfos() const { return upgradeInfos_; }
    FlexibleList<StatusComponent>* StatusComponents() const { return statusComponents_.get(); }

    // Where the purchase and package popups open; tests put in their own.
    struct Openers {
        std::function<void(const std::string& skinId)> skin;
        std::function<void(const std::string& packageId)> package;
    };
    static void SetOpeners(Openers openers);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Initialize();
    void RefreshCurrentSkin();
    void RefreshBonus();

    bool isInitialized_ = false;
    std::vector<PlayerSkinViewData> datas_;
    std::string selected_;
    std::vector<PlayerUpgradeInfo> upgradeInfos_;
    std::unique_ptr<FlexibleList<StatusComponent>> statusComponents_;
    std::vector<platform::Subscription> viewClicks_;
    platform::Subscription purchased_;
};
