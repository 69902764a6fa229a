#pragma once

#include <vector>

#include <nlohmann/json.hpp>

#include "battle/manager/GameResultData.h"
#include "foundation/FromToCurve.h"
#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "masterdata/MasterStageTables.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class Image;
class Text;
} // namespace platform
class DifficultyComponent;
class ElementPanel;
class GameManager;
class SizeGauge;

// One of a stage's three star levels on the result screen: its score, its star rewards (checked when
// earned before) and whether this battle reaches it for the first time.
class GameStageRewardComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Text> textScore;
    platform::Ref<ElementPanel> rewardPanel;
    std::vector<platform::Ref<DifficultyComponent>> difficultyComponents;

    int RewardScore = 0;
    bool IsRewardBefore = false;
    bool IsRewardNow = false;

    // The score of a star level: star thirds of the stage's star score, truncated.
    static int RewardScoreOf(int star, int starScore) { return star * starScore / 3; }

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void Set(MasterDifficultyType difficulty, int star, const MasterStage& stage, int prevScore, int curScore);
    void RewardAnimation();
    bool IsAnimated() const { return animated_; }

private:
    bool animated_ = false;
};

// The result screen's score against the stage's star levels: the gauge fills along a curve from 0 to the
// new score and each level passed for the first time plays its reward effect; lower difficulties the win
// also rewards are played first, each filling to the full score and hiding after a wait.
class GameStageRewardPanel : public OrvAsset::UIComponent {
public:
    static constexpr float LEVEL1 = 1.0f / 3.0f;
    static constexpr float LEVEL2 = 2.0f / 3.0f;
    struct DifficultyGaugeColorData {
        MasterDifficultyType difficulty = MasterDifficultyType::None;
        platform::Color color;
    };

    platform::Ref<OrvAsset::UITransitionComponent> panel;
    platform::Ref<GameStageRewardComponent> level1, level2, level3;
    platform::Ref<SizeGauge> gaugePrevScore, gaugeScore;
    platform::Ref<platform::Image> imageGaugeScore;
    platform::Ref<platform::Text> textScore;
    platform::Ref<platform::Image> difficultyIcon;
    OrvAsset::FromToCurve scoreCurve = OrvAsset::FromToCurve::Default();
    OrvAsset::FromToCurve autoRewardCurve = OrvAsset::FromToCurve::Default();
    float wait = 0.5f;
    std::vector<DifficultyGaugeColorData> gaugeColorDatas;

    // The popups whose opening holds the gauge ("StarCollectingPopup", "MedalCollectingPopup" by
    // default); tests put their own in.
    static inline std::function<bool()> isHeldByPopup;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    // The panel's and its levels' layout classes, for whoever lays out the result screen.
    static void RegisterClasses();
    // A gauge's fill for a score, clamped to 0..1.
    static float FillOf(float score, int maxScore);

    bool IsSet() const { return isSet_; }
    void Set(GameManager& manager, const GameResultData& data);
    void Show();
    void Hide();
    // The routine has played every difficulty.
    bool IsDone() const { return done_; }
    // The played difficulties, in order (tests read it).
    const std::vector<MasterDifficultyType>& Played() const { return played_; }

private:
    platform::Routine Main();
    // Plain values only: the routine's frame keeps its own copies.
    platform::Routine Animate(MasterDifficultyType difficulty, int prevScore, int currentScore, bool automatic);
    static bool IsHeld();

    platform::Ref<GameManager> gameManager;
    GameResultData resultData;
    bool isSet_ = false;
    bool done_ = false;
    std::vector<MasterDifficultyType> played_;
};
