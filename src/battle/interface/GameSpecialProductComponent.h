#pragma once

#include <functional>

#include "battle/entities/GamePlayer.h"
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
class ParticleSystem;
class Text;
} // namespace platform
class GamePage;
class ToggleUIComponent;

// One slot of the special-product panel: the product's picture, the number owned, a get effect and a sell
// button. It decides nothing: the panel sets the count every frame, the page its selection, and the panel
// answers its click (a right click asks for the product's information).
class GameSpecialProductComponent : public OrvAsset::UIComponent, public platform::IPointerClickHandler {
public:
    using OnClickEvent = platform::Event<GameSpecialProductComponent*>;
    using OnInfoEvent = platform::Event<GameSpecialProductComponent*>;
    using OnSellEvent = platform::Event<GameSpecialProductComponent*>;

    // Authored ---------------------------------------------------------------------------------------
    platform::Ref<platform::Image> image;
    platform::Ref<ToggleUIComponent> toggleSelect;
    platform::Ref<ToggleUIComponent> toggleSale;
    platform::Color dimmedColor{0.35f, 0.35f, 0.35f, 1.0f};
    platform::Ref<platform::Text> textCount;
    OrvAsset::FromToCurve countAlertCurve = OrvAsset::FromToCurve::DefaultLinear();
    platform::Color countAlertColor{1.0f, 0.0f, 0.0f, 1.0f};
    platform::Ref<platform::ParticleSystem> fxGet;

    // The player's product, or none; it lives as long as the battle's player.
    GamePlayer::SpecialProductInfo* Info = nullptr;

    GameSpecialProductComponent();

    // The slot's button and the sell button; their clicks raise OnClick and OnSell.
    void SetButton(platform::Button* control);
    void SetSellButton(platform::Button* control);

    bool IsValid() const;
    int Count() const { return count; }
    void Count(int value);
    bool IsSelected() const { return isSelected; }
    void IsSelected(bool value);
    GamePage* Page() const;

    void Set(GamePage* owner, GamePlayer::SpecialProductInfo* info);
    void PlayCountAlert();
    void PlayFxGet();
    bool IsCountAlertRunning() const { return countAlert.IsRunning(); }
    // Times the get effect was played (tests read it).
    int FxGetPlays() const { return fxGetPlays; }

    void OnClickButton();
    void OnRightClickButton();
    void OnClickSell();
    [[nodiscard]] platform::Subscription SubscribeClick(std::function<void(GameSpecialProductComponent*)> handler);
    [[nodiscard]] platform::Subscription SubscribeInfo(std::function<void(GameSpecialProductComponent*)> handler);
    [[nodiscard]] platform::Subscription SubscribeSell(std::function<void(GameSpecialProductComponent*)> handler);

    void OnPointerClick(platform::PointerEventData& data) override;

private:
    platform::Subscription buttonClick, sellClick;
    platform::Ref<GamePage> page;
    int count = 0;
    bool isSelected = false;
    int fxGetPlays = 0;
    ColorAlert countAlert;
    OnClickEvent onClick;
    OnInfoEvent onInfo;
    OnSellEvent onSell;
    platform::Subscription idleClick, idleInfo, idleSell;
};
