/*
 * Declares an overlay popup that shows one skin at a time and is handed its id after it has been
 * opened, as PlayerSkinWindow does by calling Set in the OpenPopup callback. ReadLayout, Set and
 * OnClickBuy share the public references and the stored id. Both closing and the back key are
 * handled per popup, the first through RequestClose.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

namespace platform {
class Image;
class Text;
}
class LocalizationText;
class ToggleUIComponent;

// One skin's look and bonus, sold for its gold, parts and core; in information mode without the sale.
class PlayerSkinPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "PlayerSkinPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Image> imageUI;
    platform::Ref<platform::Image> imageUISliced;
    platform::Ref<platform::Image> imageLander;
    platform::Ref<platform::Image> imageDrone;
    platform::Ref<LocalizationText> textName;
    platform::Ref<LocalizationText> textBonus;
    platform::Ref<ToggleUIComponent> toggleGold;
    platform::Ref<platform::Text> textPriceGold;
    platform::Ref<ToggleUIComponent> toggleParts;
    platform::Ref<platform::Text> textPriceParts;
    platform::Ref<ToggleUIComponent> toggleCore;
    platform::Ref<platform::Text> textPriceCore;
    platform::Ref<ToggleUIComponent> toggleInformationMode;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(const std::string& skinId);
    void SetInformationMode(bool on);
    void OnClickBuy();
    void OnClickClose() { RequestClose(); }
    // Gives a reference into the popup; copy the id if it has to outlive the popup.
    const std::string& SkinId() const { return skinId_; }

protected:
    bool OnBackKey() override;

private:
    // Starts empty, so SkinId() gives an empty string until an id is stored.
    std::string skinId_;
    std::vector<platform::Subscription> clicks_;
};
