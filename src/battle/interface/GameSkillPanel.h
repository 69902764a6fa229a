#pragma once

#include <vector>

#include "battle/interface/GamePanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class GameSkillComponent;

// The HUD panel of the skill deck: one button per slot, kept current every frame (enough power, cool-down
// left); a tap chooses the skill on the page, which then waits for a target point.
class GameSkillPanel : public GamePanel {
public:
    // Authored: one button per slot of the skill deck, in slot order.
    std::vector<platform::Ref<GameSkillComponent>> components;

    void Initialize(GameManager& manager, IGamePage* owner) override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;

    // Chooses the button's skill on the page; none (or a paused or finished battle) clears the choice.
    void OnClickSkill(GameSkillComponent* button);
    // Pauses the battle and opens the skill's information.
    void OnInfoComponent(GameSkillComponent* button);

private:
    bool IsHalted() const;

    std::vector<platform::Subscription> subscriptions;
};
