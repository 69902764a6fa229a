#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "battle/interface/HudTemplate.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class GameElementIcon;
class GameHintIcon;
class ToggleUIComponent;

// One icon per field device on the map whose guide the player has not read yet (a tap opens the stage
// information on it and marks the guide read), and the beginner-guide switch.
class GameHintPanel : public GamePanel {
public:
    HudTemplate<GameHintIcon> hintIconTemplate;
    platform::Ref<ToggleUIComponent> toggleBeginnerGuide;
    std::vector<platform::Ref<GameHintIcon>> hintIcons;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnGameStart() override;
    void CleanUp() override;

    void OnClickHintIcon(GameElementIcon* icon);
    void OnClickBeginnerGuide();

private:
    // What a closed guide leaves: the check written, the icon gone, the device marked on the map.
    void OnHintRead(GameHintIcon& icon);

    std::vector<platform::Subscription> subscriptions;
};
