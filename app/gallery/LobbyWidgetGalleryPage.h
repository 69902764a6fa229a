#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/UIPage.h"

class ChallengeModePanel;
class EnhancePanel;
class GameStage;
class RenovationPanel;
class StageMinimap;

// A development page standing in for the stage and hangar pages that will host the lobby widgets: the
// challenge-mode picker and the minimap of a bundled stage, and the enhancement ladder and renovation
// panel of two buildings, over a scratch player record. The window shows it with `--gallery-widgets`.
class LobbyWidgetGalleryPage : public UIPage {
public:
    static constexpr const char* kClassName = "LobbyWidgetGalleryPage";
    const char* ClassName() const override { return kClassName; }

    static constexpr const char* LADDER_BUILDING = "bd_basic_cannon";
    static constexpr const char* RENOVATION_BUILDING = "bd_dual_turret";
    // The page's own templates of a challenge-mode icon and a minimap cell.
    static constexpr const char* ICON_TEMPLATE = "Dev/Gallery/IconChallengeMode";
    static constexpr const char* CELL_TEMPLATE = "Dev/Gallery/MinimapCell";

    platform::Ref<platform::Text> status;
    platform::Ref<ChallengeModePanel> challengePanel;
    platform::Ref<StageMinimap> minimap;
    platform::Ref<platform::Button> minimapSwitch;
    platform::Ref<EnhancePanel> enhancePanel;
    platform::Ref<RenovationPanel> renovationPanel;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    const std::vector<std::string>& Heard() const { return heard_; }
    // The bundled stage the minimap shows (its template, never played).
    GameStage* ShownStage() const { return stage_.Get(); }

protected:
    void OnOpen() override;

private:
    void Say(const std::string& what);
    void ShowStage();
    void ShowLadder();
    void ShowRenovation();

    std::vector<std::string> heard_;
    std::vector<platform::Subscription> subscriptions_;
    platform::Ref<GameStage> stage_;
    int difficulty_ = 2;
    bool built_ = false;
};
