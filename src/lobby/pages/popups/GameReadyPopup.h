#pragma once

#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/GameSetting.h"
#include "shell/pages/OverlayPopup.h"

namespace platform {
class Text;
}
class ToggleUIComponent;

// The last step before a battle: what one play costs, and Play, which runs the battle's check again and
// hands the record on. Boosters are not offered yet, so every play goes without them.
class GameReadyPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "GameReadyPopup";
    const char* ClassName() const override { return kClassName; }

    std::vector<platform::Ref<ToggleUIComponent>> togglePlayCost;
    std::vector<platform::Ref<ToggleUIComponent>> togglePlayCostLife;
    std::vector<platform::Ref<ToggleUIComponent>> togglePlayCostHyperCell;
    std::vector<platform::Ref<ToggleUIComponent>> togglePlayCostGold;
    std::vector<platform::Ref<platform::Text>> textPlayCostLife;
    std::vector<platform::Ref<platform::Text>> textPlayCostHyperCell;
    std::vector<platform::Ref<platform::Text>> textPlayCostGold;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const GameSetting& setting);
    const GameSetting& Setting() const { return gameSetting_; }
    platform::Event<GameSetting>& OnPlay() { return onPlay_; }
    void Refresh();

    // A refused check keeps the popup open (the check has told why); a passed one closes it and raises
    // OnPlay once.
    void OnClickPlay();
    // A cancel: nothing is raised.
    void OnClickClose();

protected:
    bool OnBackKey() override;

private:
    GameSetting gameSetting_ = GameSetting::Default();
    platform::Event<GameSetting> onPlay_;
    std::vector<platform::Subscription> clicks_;
    bool played_ = false;
};
