#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "foundation/Utility.h"
#include "masterdata/Master.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace OrvAsset {
class ImageNumberText;
}
class DifficultyComponent;
class SimpleGauge;
class ToggleUIComponent;

// The player's battle economy and the lander's health: resource and power numbers, the power gauge,
// the lander's shield and health gauges with the skin's health icon, the difficulty badges and, on
// standard stages not yet cleared with three stars, the three resource targets and whether the
// resource reaches each. The background and the icon come from the player skin's asset.
class GameResourcePanel : public GamePanel {
public:
    static constexpr int kStars = 3;

    platform::Ref<platform::Image> imageBackground;
    platform::Ref<platform::Image> imageBackgroundSliced;
    platform::Ref<ToggleUIComponent> togglePower;
    platform::Ref<OrvAsset::ImageNumberText> textResource;
    platform::Ref<OrvAsset::ImageNumberText> textPower;
    platform::Ref<platform::Image> gaugePower;
    platform::Ref<SimpleGauge> shieldGauge;
    platform::Ref<SimpleGauge> hpGauge;
    platform::Ref<platform::RectTransform> iconPivot;
    platform::Ref<ToggleUIComponent> toggleStarPanel;
    std::vector<platform::Ref<ToggleUIComponent>> toggleStarRewards;
    std::vector<platform::Ref<ToggleUIComponent>> toggleStars;
    std::vector<platform::Ref<DifficultyComponent>> difficultyComponents;
    std::vector<OrvAsset::TextSet> textStarResources;
    std::array<int, kStars> starResources{};

    // What the set-up reads of the battle and the player.
    struct Setting {
        std::string skinId;
        // The master stage's landmark, when it names one.
        std::string landmark;
        bool skillUnlocked = false;
        // A non-tutorial Standard master stage: the stars earned on it at this difficulty.
        std::optional<int> earnedStars;
        int starScore = 0;
        MasterDifficultyType difficulty = MasterDifficultyType::None;
    };
    // What a frame shows.
    struct Reading {
        float resource = 0.0f;
        float power = 0.0f;
        float powerMax = 0.0f;
        // The lander's.
        int shieldMax = 0;
        float shieldRatio = 0.0f;
        float hpRatio = 0.0f;
    };

    // The layout class: the panel's fields by path (below the panel; arrays as path lists; each star's
    // labels a path list) and "mainPanel".
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void ReadLayout(const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnFinishLand() override;
    void Process(float deltaTime) override;

    void Apply(const Setting& setting);
    void Refresh(const Reading& reading);
    static Setting SettingOf(const GameManager& manager, const GamePlayer* player);
    static Reading ReadingOf(const GamePlayer& player);

    // The health icon made under iconPivot, if any.
    platform::GameObject* HpIcon() const { return hpIcon_.Get(); }

private:
    void SetBackground(const std::string& skinId);
    void SetHpIcon(const Setting& setting);

    platform::Ref<platform::GameObject> hpIcon_;
    bool starPanelOn_ = false;
};
