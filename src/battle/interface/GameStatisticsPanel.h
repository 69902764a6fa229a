#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "battle/interface/HudTemplate.h"
#include "battle/manager/GameStatisticsData.h"
#include "foundation/FlexibleList.h"
#include "foundation/UIComponent.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Image;
class RectTransform;
class Text;
} // namespace platform
class ToggleUIComponent;

// One row of the statistics list: the actor's picture (a skill's in the larger frame), its hits, a bar
// against the best actor and its share of the shown hits. Texts are written only when their number
// changes.
class GameStatisticsComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> imageFull;
    platform::Ref<platform::Text> textValue;
    platform::Ref<platform::Image> bar;
    platform::Ref<platform::Text> textBarValue;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void Set(GameActorType actor, const platform::SpritePtr& sprite, int value, float barRatio, float barValue);

    int Value() const { return value_; }
    float BarRatio() const { return barRatio_; }
    float BarValue() const { return barValue_; }

private:
    int value_ = -1;
    float barRatio_ = -1.0f;
    float barValue_ = -1.0f;
};

// The ranking of the player's actors by hits, refreshed once per period while the statistics display
// is switched on (a device preference the page's button changes).
class GameStatisticsPanel : public GamePanel {
public:
    float updatePeriod = 1.0f;
    platform::Ref<ToggleUIComponent> toggleStatistics;
    HudTemplate<GameStatisticsComponent> statisticsTemplate;
    platform::Ref<platform::RectTransform> contentsPanel;
    platform::Ref<ToggleUIComponent> toggleExpand;
    bool isFixedSize = false;
    float normalSize = 0.0f;
    float expandedSize = 0.0f;
    float updateTime = 0.0f;

    // The picture of an actor; null for a kind that shows none. Tests put their own in.
    static inline std::function<platform::SpritePtr(GameActorType, const std::string&)> loadPicture;
    static platform::SpritePtr LoadPicture(GameActorType actor, const std::string& id);

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    // The panel and its row, for layouts outside the battle page (the result popup's).
    static void RegisterClasses();
    void ReadLayout(const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;
    void CleanUp() override;

    void Refresh();
    void RefreshSize();
    void OnGameStatisticsUIChanged();
    void OnClickExpand();

    // The rows shown, in rank order.
    std::vector<GameStatisticsComponent*> ShownRows() const;

private:
    std::unique_ptr<FlexibleList<GameStatisticsComponent>> rows;
    // The manager's entries, ranked; pointers into its map, valid for one refresh.
    std::vector<GameStatisticsData*> statisticsDataList;
    platform::Subscription preferenceChanged;
    platform::Subscription expandClick;
    int shown_ = 0;
};
