#pragma once

#include <functional>

#include "battle/interface/ColorAlert.h"
#include "foundation/FromToCurve.h"
#include "foundation/UIComponent.h"
#include "platform/math/Color.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/EventHandlers.h"

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform
class GamePage;
class GamePlayerSkillInfo;

// One skill slot of the skill panel: the skill's picture, its power cost, a cool-down fill and the whole
// seconds left. It decides nothing: the panel sets activation and the time left every frame, the page its
// selection, and the panel answers its click (a right click asks for the skill's information).
class GameSkillComponent : public OrvAsset::UIComponent, public platform::IPointerClickHandler {
public:
    using OnClickEvent = platform::Event<GameSkillComponent*>;
    using OnInfoEvent = platform::Event<GameSkillComponent*>;

    // Authored ---------------------------------------------------------------------------------------
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> imageRemainTime;
    platform::Ref<platform::Image> imageSelected;
    platform::Color dimmedColor{0.35f, 0.35f, 0.35f, 1.0f};
    platform::Ref<platform::Text> textPower;
    platform::Ref<platform::Text> textRemainTime;
    OrvAsset::FromToCurve priceAlertCurve = OrvAsset::FromToCurve::DefaultLinear();
    platform::Color priceAlertColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The player's record of the slot, or none; it lives as long as the battle's player.
    GamePlayerSkillInfo* Info = nullptr;
    int SlotIndex = 0;

    GameSkillComponent();

    // The slot's button; its click raises OnClick.
    void SetButton(platform::Button* control);
    platform::Button* Button() const;

    bool IsValid() const;
    // A record with its master skill.
    bool HasSkill() const;
    bool IsActivated() const { return isActivated; }
    void IsActivated(bool value);
    bool IsSelected() const { return isSelected; }
    void IsSelected(bool value);
    float RemainTime() const { return remainTime; }
    void RemainTime(float value);
    // The number the seconds label shows; -1 while it shows none.
    int DisplayRemainTime() const { return displayRemainTime; }
    float CoolTime() const { return coolTime; }
    GamePage* Page() const;

    void Set(GamePage* owner, GamePlayerSkillInfo* info, int slotIndex);
    void PlayTimeAlert();
    void PlayPriceAlert();
    bool IsTimeAlertRunning() const { return timeAlert.IsRunning(); }
    bool IsPriceAlertRunning() const { return priceAlert.IsRunning(); }

    void OnClickButton();
    void OnRightClickButton();
    [[nodiscard]] platform::Subscription SubscribeClick(std::function<void(GameSkillComponent*)> handler);
    [[nodiscard]] platform::Subscription SubscribeInfo(std::function<void(GameSkillComponent*)> handler);

    void OnPointerClick(platform::PointerEventData& data) override;

private:
    platform::Ref<platform::Button> button;
    platform::Subscription buttonClick;
    platform::Ref<GamePage> page;
    bool isActivated = false;
    bool isSelected = false;
    float remainTime = 0.0f;
    float coolTime = 0.0f;
    int displayRemainTime = -1;
    ColorAlert timeAlert, priceAlert;
    OnClickEvent onClick;
    OnInfoEvent onInfo;
    platform::Subscription idleClick, idleInfo;
};
