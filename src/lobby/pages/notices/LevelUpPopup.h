#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

namespace platform {
class Image;
class Text;
}
class ElementPanel;
class LocalizationText;
class ToggleUIComponent;

// The player's new level and what it brought: the tech points while levels still give them, and the
// buildings and skills it unlocks.
class LevelUpPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "LevelUpPopup";
    const char* ClassName() const override { return kClassName; }

    // From this level on the level shows in the gold frame.
    static constexpr std::int32_t kGoldFrameLevel = 40;

    platform::Ref<platform::Image> imageLevelFrame;
    platform::SpritePtr spriteLevelFrameDefault;
    platform::SpritePtr spriteLevelFrameGold;
    platform::Ref<LocalizationText> levelText;
    platform::Ref<ToggleUIComponent> toggleLife;
    platform::Ref<platform::Text> lifeText;
    platform::Ref<ToggleUIComponent> toggleTechPoint;
    platform::Ref<platform::Text> techPointText;
    platform::Ref<ElementPanel> newBuildingsPanel;
    platform::Ref<ElementPanel> newSkillsPanel;
    std::vector<ElementInfo> infos;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // The level and experience seen before the rise; the popup shows the record's current level.
    void Set(std::int32_t lastLevel, std::int32_t lastExp);
    void OnClickClose() { RequestClose(); }
    std::int32_t LastLevel() const { return lastLevel_; }

protected:
    bool OnBackKey() override;

private:
    std::int32_t lastLevel_ = 0;
    std::vector<platform::Subscription> clicks_;
};
