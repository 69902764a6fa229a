#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/LobbyEntry.h"
#include "shell/ui/UIPage.h"

namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform
class Tooltip;
class ToggleUIComponent;
class UIPopup;
class UserData;

// The header strip above every lobby page: level and experience, gold, the counters the lobby pages
// choose, the partner user id and the guide, menu, option and shop buttons.
class UserInfoPage : public UIPage {
public:
    static constexpr const char* kClassName = LobbyEntry::kHeaderPage;
    const char* ClassName() const override { return kClassName; }

    enum class SubInformationType : std::int32_t {
        Default = 0,
        All = -1,
        Parts = 1,
        Core = 2,
        HyperCell = 4,
        DStone = 8,
        ModuleCard = 16,
        ItemCard = 32,
        TechPoint = 64,
        Life = 128,
        Star = 256,
        Medal = 512,
    };
    enum class ShopType { None = 0, Currency = 1, Life = 2, HyperCell = 3 };

    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::Image> imageLevelFrame;
    platform::SpritePtr spriteLevelFrameDefault;
    platform::SpritePtr spriteLevelFrameGold;
    platform::Ref<platform::Text> textExp;
    platform::Ref<platform::Image> gaugeExp;
    platform::Ref<Tooltip> expTooltip;
    platform::Ref<platform::Text> textGold;
    platform::Ref<platform::GameObject> rootParts;
    platform::Ref<platform::Text> textParts;
    platform::Ref<platform::GameObject> rootCore;
    platform::Ref<platform::Text> textCore;
    platform::Ref<platform::GameObject> rootDStone;
    platform::Ref<platform::Text> textDStone;
    platform::Ref<platform::GameObject> rootModuleCard;
    platform::Ref<platform::Text> textModuleCard;
    platform::Ref<platform::GameObject> rootItemCard;
    platform::Ref<platform::Text> textItemCard;
    platform::Ref<platform::GameObject> rootTechPoint;
    platform::Ref<platform::Text> textTechPoint;
    platform::Ref<platform::GameObject> rootStar;
    platform::Ref<platform::Text> textStar;
    platform::Ref<platform::GameObject> rootMedal;
    platform::Ref<platform::Text> textMedal;
    platform::Ref<platform::GameObject> rootLife;
    platform::Ref<platform::GameObject> rootHyperCell;
    platform::Ref<ToggleUIComponent> toggleOption;
    platform::Ref<platform::Text> textUID;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    // Redraws every value from the current player record.
    void Refresh();
    void SetSubInformation(SubInformationType flags);
    void SetOptionButton(bool enable);
    void OnClickGuide();
    void OnClickMenu();
    void OnClickCurrencyShop() { OnClickShop(ShopType::Currency); }
    void OnClickShop(ShopType type);

    // A counter as the header writes it: grouped digits below its cap, the fixed text from it.
    static std::string CounterText(std::int64_t value, std::int64_t cap, const char* capText);
    // The text of the experience tooltip: empty at the last level.
    static std::string ExpTooltipText(const UserData& user);

protected:
    void OnOpen() override;

private:
    std::vector<platform::Subscription> clickHandlers_;

    // Input stays off while one of the header's popups is open, and comes back when it closes.
    void OpenBlocking(const char* popupClass, std::function<void(UIPopup*)> fill);
    // The open callback that fills the popup and gives input back once it has closed (at once without one).
    std::function<void(UIPopup*)> UnblockWhenClosed(std::function<void(UIPopup*)> fill);
};
