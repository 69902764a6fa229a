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
class GameObject;
class Image;
class Text;
} // namespace platform
class GamePage;
class GamePlayerItemInfo;
class ToggleUIComponent;

// One slot of the item panel, or its extra slot (which a reset button empties again): the item's picture
// and its uses left. It decides nothing: the panel and the page set the record, count and selection and
// answer its click (a right click asks for the item's information).
class GameItemComponent : public OrvAsset::UIComponent, public platform::IPointerClickHandler {
public:
    using OnClickEvent = platform::Event<GameItemComponent*>;
    using OnInfoEvent = platform::Event<GameItemComponent*>;
    using OnResetEvent = platform::Event<GameItemComponent*>;

    // Authored ---------------------------------------------------------------------------------------
    platform::Ref<ToggleUIComponent> toggleExtra;
    platform::Ref<ToggleUIComponent> toggleReset;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> imageEmpty;
    platform::Ref<platform::Image> imageSelected;
    platform::Color dimmedColor{0.35f, 0.35f, 0.35f, 1.0f};
    platform::Ref<platform::GameObject> rootCount;
    platform::Ref<platform::Text> textCount;
    OrvAsset::FromToCurve priceAlertCurve = OrvAsset::FromToCurve::DefaultLinear();
    platform::Color priceAlertColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The player's record of the slot, or none; it lives as long as the battle's player.
    GamePlayerItemInfo* Info = nullptr;
    int SlotIndex = 0;
    bool IsExtra = false;

    GameItemComponent();

    // The slot's button and the reset button; their clicks raise OnClick and OnReset.
    void SetButton(platform::Button* control);
    void SetResetButton(platform::Button* control);
    platform::Button* Button() const;

    bool IsValid() const;
    // A record with its master item.
    bool HasItem() const;
    bool IsActivated() const { return isActivated; }
    void IsActivated(bool value);
    bool IsSelected() const { return isSelected; }
    void IsSelected(bool value);
    int Count() const { return count; }
    void Count(int value);
    GamePage* Page() const;

    void Set(GamePage* owner, GamePlayerItemInfo* info, int slotIndex, bool isExtra);
    void Set(GamePlayerItemInfo* info);
    void PlayPriceAlert();
    bool IsPriceAlertRunning() const { return priceAlert.IsRunning(); }

    void OnClickButton();
    void OnRightClickButton();
    void OnClickReset();
    [[nodiscard]] platform::Subscription SubscribeClick(std::function<void(GameItemComponent*)> handler);
    [[nodiscard]] platform::Subscription SubscribeInfo(std::function<void(GameItemComponent*)> handler);
    [[nodiscard]] platform::Subscription SubscribeReset(std::function<void(GameItemComponent*)> handler);

    void OnPointerClick(platform::PointerEventData& data) override;

private:
    platform::Ref<platform::Button> button;
    platform::Subscription buttonClick, resetClick;
    platform::Ref<GamePage> page;
    bool isActivated = false;
    bool isSelected = false;
    int count = 0;
    ColorAlert priceAlert;
    OnClickEvent onClick;
    OnInfoEvent onInfo;
    OnResetEvent onReset;
    platform::Subscription idleClick, idleInfo, idleReset;
};
