#pragma once

#include <string>

#include "battle/interface/ColorAlert.h"
#include "battle/interface/GamePanel.h"
#include "foundation/FromToCurve.h"
#include "platform/math/Color.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform
class ToggleUIComponent;

// The HUD panel with the create-drone button: the price, the drones against the maximum, the orders
// waiting beyond the one in progress and the progress of the drone being made. The page orders; the panel
// flashes the price when an order fails for want of resource.
class GameDronePanel : public GamePanel {
public:
    // Authored ---------------------------------------------------------------------------------------
    platform::Ref<ToggleUIComponent> toggleButton;
    platform::Ref<platform::Image> imageRemainTime;
    platform::Ref<platform::Text> textPrice;
    platform::Ref<platform::Text> textRemainTime;
    platform::Ref<platform::Text> textReservation;
    platform::Ref<platform::Text> textCount;
    platform::Ref<ToggleUIComponent> toggleMax;
    OrvAsset::FromToCurve priceAlertCurve = OrvAsset::FromToCurve::DefaultLinear();
    platform::Color priceAlertColor{1.0f, 0.0f, 0.0f, 1.0f};

    // The create button; its click is OnClickCreate.
    void SetButton(platform::Button* control);

    void Initialize(GameManager& manager, IGamePage* owner) override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;
    void OnClickCreate();
    void PlayPriceAlert();
    bool IsPriceAlertRunning() const { return priceAlert.IsRunning(); }

    // A float in its shortest general form: 5 for 5.0, 7.5 for 7.5.
    static std::string Shortest(float value);

private:
    void WritePrice();
    void WriteCount(int drones);

    platform::Subscription buttonClick;
    int lastCount = 0;
    int lastReservationCount = 0;
    int lastTime = 0;
    bool isCreating = false;
    ColorAlert priceAlert;
};
