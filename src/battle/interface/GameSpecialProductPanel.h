#pragma once

#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "battle/interface/HudTemplate.h"
#include "foundation/FlexibleList.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
}
class GameSpecialProductComponent;
class ToggleUIComponent;

// Hands out the planet's special products at a fixed interval of stage time: the next product's picture
// with a gauge filling until it arrives, and one button per product of the planet with the count held,
// for choosing, information and sale for power.
class GameSpecialProductPanel : public GamePanel {
public:
    platform::Ref<ToggleUIComponent> toggleNext;
    platform::Ref<platform::Image> gaugeNextProduct;
    std::vector<platform::Ref<platform::Image>> imageNext;
    HudTemplate<GameSpecialProductComponent> componentTemplate;

    int totalCount = 0;
    int getCount = 0;
    float nextGetTime = 0.0f;
    // Empty when the player has no product to receive.
    std::string nextProduct;

    // Products a battle of timeLimit seconds hands out at an interval of interval seconds; an interval
    // of 0 or less hands out none.
    static int TotalCount(int timeLimit, int interval);
    // How full the gauge is at stageTime; an interval of 0 or less leaves it empty.
    static float GaugeFill(float nextGetTime, float stageTime, int interval);

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void ReadLayout(const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Show() override;
    void Process(float deltaTime) override;

    void SetNextProduct();
    void OnClickNextInfo();
    void OnClickComponent(GameSpecialProductComponent* button);
    void OnInfoComponent(GameSpecialProductComponent* button);
    void OnSellComponent(GameSpecialProductComponent* button);

    // The buttons made so far, shown or not.
    std::vector<GameSpecialProductComponent*> Components() const;

private:
    bool IsHalted() const;
    bool IsEndless() const;
    int Interval() const;

    std::unique_ptr<FlexibleList<GameSpecialProductComponent>> components;
    std::vector<platform::Subscription> subscriptions;
    platform::Subscription nextInfoClick;
};
