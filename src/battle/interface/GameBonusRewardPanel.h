#pragma once

#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "battle/interface/HudTemplate.h"
#include "foundation/FlexibleList.h"
#include "masterdata/ElementInfo.h"
#include "platform/scene/Event.h"

class ElementComponent;

// The rewards an expedition or operation has collected on the way, one element per reward in the
// player's order; other battles keep it hidden.
class GameBonusRewardPanel : public GamePanel {
public:
    HudTemplate<ElementComponent> component;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Refresh();
    void OnChangeBonusReward(const std::vector<ElementInfo>& rewards);

    // The elements shown, in order.
    std::vector<ElementComponent*> Shown() const;

private:
    std::unique_ptr<FlexibleList<ElementComponent>> components;
    platform::Subscription rewardsChanged;
    int shown_ = 0;
};
