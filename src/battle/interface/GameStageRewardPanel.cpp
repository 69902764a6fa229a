/*
 * Plays the star rewards of a finished stage: a gauge rises to the score while the rewards of the
 * star levels are ticked off. Set must come first with the manager and the result; Show then
 * starts Main, which runs Animate once for each lower reward record and last for the result's own
 * score. All runs refill the same widgets, so each is awaited before the next begins. Each level
 * works out beforehand whether it is newly reached, and the gauge only decides when its effect
 * plays.
 */
#include "battle/interface/GameStageRewardPanel.h"

#include <algorithm>

#include "battle/manager/GameManager.h"
#include "foundation/CurveRecord.h"
#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/math/Rounding.h"
#include "platform/records/JsonRecord.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UIClass.h"
#include "shell/widgets/BarGauges.h"
#include "shell/widgets/DifficultyComponent.h"
#include "shell/widgets/ElementComponent.h"
#include "shell/widgets/ElementPanel.h"

namespace {

using Json = nlohmann::ordered_json;

// Lets callers await a transition that may be empty; an empty one simply ends at once.
platform::Routine Await(OrvAsset::SafeCoroutine transition) {
    if (transition) co_await transition;
}

void SetText(const platform::Ref<platform::Text>& text, const std::string& value) {
    if (platform::Text* shown = text.Get()) shown->SetText(value);
}

void SetGauge(const platform::Ref<SizeGauge>& gauge, float value) {
    if (SizeGauge* shown = gauge.Get()) shown->SetValue(value);
}

// A missing or unreadable curve keeps the fallback. The record parser takes text, so the node is
// written out again first.
OrvAsset::FromToCurve CurveOf(const Json& params, const char* key, const OrvAsset::FromToCurve& fallback) {
    const auto found = params.find(key);
    OrvAsset::CurveRecord record;
    if (found == params.end() || !platform::TryFromJsonText(found->dump(), record, nullptr)) return fallback;
    return record.ToFromToCurve();
}

} // namespace

void GameStageRewardComponent::Read(platform::GameObject& object, const Json& params) {
    auto* level = object.AddComponent<GameStageRewardComponent>();
    if (level == nullptr) return;
    level->textScore = LayoutRef<platform::Text>(*level, params, "textScore");
    level->rewardPanel = LayoutRef<ElementPanel>(*level, params, "rewardPanel");
    level->difficultyComponents = LayoutRefList<DifficultyComponent>(*level, params, "difficultyComponents");
}

// The two flags exclude each other. For a RewardScore of 60, going from 40 to 70 sets IsRewardNow,
// going from 60 to 70 sets IsRewardBefore, and going from 40 to 50 sets neither.
void GameStageRewardComponent::Set(MasterDifficultyType difficulty, int star, const MasterStage& stage, int prevScore,
                                   int curScore) {
    RewardScore = RewardScoreOf(star, stage.StarScore());
    IsRewardBefore = prevScore >= RewardScore;
    IsRewardNow = prevScore < RewardScore && curScore >= RewardScore;
    // The component is reused for the next difficulty, so the mark of the previous run has to be
    // cleared or its effect would not play again.
    animated_ = false;
    SetText(textScore, platform::Format("{0}", {RewardScore}));
    if (ElementPanel* rewards = rewardPanel.Get()) {
        rewards->Set(MasterData::GetStarRewards(stage, difficulty, star));
        const bool before = IsRewardBefore;
        rewards->ForEach([before](ElementComponent& element) {
            // Rewards earned earlier start ticked, and effects left from the previous run are
            // switched off.
            element.SetCheck(before);
            element.SetFxReward(false);
        });
    }
    for (const auto& badge : difficultyComponents) {
        if (DifficultyComponent* shown = badge.Get()) shown->Set(difficulty);
    }
}

// Does not test the flags itself: callers check IsRewardNow and IsAnimated first, so the effect
// starts once per Set.
void GameStageRewardComponent::RewardAnimation() {
    animated_ = true;
    if (ElementPanel* rewards = rewardPanel.Get()) {
        rewards->ForEach([](ElementComponent& element) {
            element.SetCheck(true);
            element.SetFxReward(true);
        });
    }
}

void GameStageRewardPanel::Read(platform::GameObject& object, const Json& params) {
    auto* reward = object.AddComponent<GameStageRewardPanel>();
    if (reward == nullptr) return;
    reward->panel = LayoutRef<OrvAsset::UITransitionComponent>(*reward, params, "panel");
    // Without an authored path, the transition on the panel's own object is used.
    if (!reward->panel) reward->panel = object.GetComponent<OrvAsset::UITransitionComponent>();
    reward->level1 = LayoutRef<GameStageRewardComponent>(*reward, params, "level1");
    reward->level2 = LayoutRef<GameStageRewardComponent>(*reward, params, "level2");
    reward->level3 = LayoutRef<GameStageRewardComponent>(*reward, params, "level3");
    reward->gaugePrevScore = LayoutRef<SizeGauge>(*reward, params, "gaugePrevScore");
    reward->gaugeScore = LayoutRef<SizeGauge>(*reward, params, "gaugeScore");
    reward->imageGaugeScore = LayoutRef<platform::Image>(*reward, params, "imageGaugeScore");
    reward->textScore = LayoutRef<platform::Text>(*reward, params, "textScore");
    reward->difficultyIcon = LayoutRef<platform::Image>(*reward, params, "difficultyIcon");
    reward->scoreCurve = CurveOf(params, "scoreCurve", reward->scoreCurve);
    reward->autoRewardCurve = CurveOf(params, "autoRewardCurve", reward->autoRewardCurve);
    reward->wait = params.value("wait", reward->wait);
    if (const auto colors = params.find("gaugeColorDatas"); colors != params.end() && colors->is_array()) {
        for (const Json& entry : *colors) {
            DifficultyGaugeColorData data;
            data.difficulty = static_cast<MasterDifficultyType>(entry.value("difficulty", 0));
            // Only an array of exactly four entries is taken. An entry with another shape is still
            // added, with the default colour of its struct.
            if (const auto c = entry.find("color"); c != entry.end() && c->is_array() && c->size() == 4)
                data.color = {(*c)[0].get<float>(), (*c)[1].get<float>(), (*c)[2].get<float>(), (*c)[3].get<float>()};
            reward->gaugeColorDatas.push_back(data);
        }
    }
}

void GameStageRewardPanel::RegisterClasses() {
    platform::ObjectLayout::RegisterClassAfterChildren("GameStageRewardPanel", &GameStageRewardPanel::Read);
    platform::ObjectLayout::RegisterClassAfterChildren("GameStageRewardComponent", &GameStageRewardComponent::Read);
}

void GameStageRewardPanel::Set(GameManager& manager, const GameResultData& data) {
    gameManager = &manager;
    resultData = data;
    // Hidden without a transition, so that the later Show in Animate has a hidden panel to bring
    // in.
    if (OrvAsset::UITransitionComponent* shown = panel.Get()) shown->HideImmediately();
    isSet_ = true;
}

void GameStageRewardPanel::Hide() {
    OrvAsset::UITransitionComponent* shown = panel.Get();
    if (shown != nullptr && shown->IsShown()) shown->Hide();
}

void GameStageRewardPanel::Show() {
    // Both are reset before the routine starts, so they cannot wipe out what Main records.
    done_ = false;
    played_.clear();
    StartRoutine(Main());
}

// A score of 150 out of 200 gives 0.75, and 250 out of 200 is capped at 1.
float GameStageRewardPanel::FillOf(float score, int maxScore) {
    // A stage without a star score has nothing left to reach: its gauges stand full.
    return maxScore > 0 ? std::clamp(score / static_cast<float>(maxScore), 0.0f, 1.0f) : 1.0f;
}

bool GameStageRewardPanel::IsHeld() {
    // An installed hook replaces the popup lookup entirely.
    if (isHeldByPopup) return isHeldByPopup();
    const GlobalUIManager* stack = GlobalUIManager::Existing();
    if (stack == nullptr) return false;
    return stack->GetOpenedPopup(UIClass::Named("StarCollectingPopup")) != nullptr ||
           stack->GetOpenedPopup(UIClass::Named("MedalCollectingPopup")) != nullptr;
}

platform::Routine GameStageRewardPanel::Main() {
    const GameManager* manager = gameManager.Get();
    // With nothing to show, the panel switches itself off but still reports done, so whoever waits
    // for the end is not left waiting.
    if (manager == nullptr || manager->MasterStage.ByteBuffer() == nullptr) {
        GetGameObject().SetActive(false);
        done_ = true;
        co_return;
    }
    // Stays fully transparent when no entry matches the battle's difficulty.
    platform::Color color{0.0f, 0.0f, 0.0f, 0.0f};
    for (const DifficultyGaugeColorData& data : gaugeColorDatas) {
        if (data.difficulty == manager->Difficulty) {
            color = data.color;
            break;
        }
    }
    if (platform::Image* gauge = imageGaugeScore.Get()) gauge->SetColor(color);
    if (resultData.lowerRewardInfos) {
        // A copy, because the loop suspends in each Animate and another Set could replace
        // resultData meanwhile.
        const std::vector<UserDataRecords::StageRewardInfo> lower = *resultData.lowerRewardInfos;
        // Runs from the last record to the first. The index is compared before it is decremented,
        // so three records give 2, 1, 0 and an empty list gives no run. The current score of 0 is
        // unused, as an automatic run takes the full star score.
        for (size_t i = lower.size(); i-- > 0;) co_await Animate(lower[i].df, lower[i].sc, 0, true);
    }
    co_await Animate(resultData.prevRewardInfo.df, resultData.prevRewardInfo.sc, resultData.curRewardInfo.sc, false);
    done_ = true;
}

platform::Routine GameStageRewardPanel::Animate(MasterDifficultyType difficulty, int prevScore, int currentScore,
                                                bool automatic) {
    const GameManager* manager = gameManager.Get();
    if (manager == nullptr) co_return;
    // Copied up front; the manager is not used again after this, whatever happens during the waits
    // below.
    const MasterStage stage = manager->MasterStage;
    played_.push_back(difficulty);
    const int maxScore = stage.StarScore();
    // An automatic run counts as reaching every star, so each level not yet reached by prevScore
    // becomes a new reward.
    const int curScore = automatic ? maxScore : currentScore;
    GameStageRewardComponent* levels[] = {level1.Get(), level2.Get(), level3.Get()};
    for (int star = 1; star <= 3; ++star) {
        if (GameStageRewardComponent* level = levels[star - 1]) level->Set(difficulty, star, stage, prevScore, curScore);
    }
    const auto ratio = [maxScore](float score) { return FillOf(score, maxScore); };
    SetGauge(gaugePrevScore, ratio(static_cast<float>(prevScore)));
    SetGauge(gaugeScore, 0.0f);
    SetText(textScore, automatic ? std::string() : "0");
    if (platform::Image* icon = difficultyIcon.Get()) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        icon->SetSprite(resources != nullptr ? resources->LoadDifficultyIngameBigSprite(difficulty) : nullptr);
    }
    const OrvAsset::FromToCurve& curve = automatic ? autoRewardCurve : scoreCurve;
    // The fill starts only after the show transition has ended.
    if (OrvAsset::UITransitionComponent* shown = panel.Get()) co_await Await(shown->Show());

    float t = 0.0f;
    // While a popup holds the panel, t does not advance. Only the frame after each step is added,
    // so the fill resumes where it stopped.
    while (t < curve.duration) {
        while (IsHeld()) co_await platform::NextFrame{};
        const float v = curve.Evaluate(t);
        if (SizeGauge* gauge = gaugeScore.Get()) {
            // The curve value scales both outputs: with v at 0.5, a score of 150 and a maximum of
            // 200, the fill is 0.375 and the text reads 75. The cap stops a curve that rises above
            // 1 from overfilling the gauge; the text is not capped.
            const float fill = std::min(v * ratio(static_cast<float>(curScore)), 1.0f);
            gauge->SetValue(fill);
            if (!automatic) SetText(textScore, platform::Format("{0}", {platform::RoundHalfToEven(v * static_cast<float>(curScore))}));
            // IsAnimated keeps the effect from restarting on each later frame. The third level has
            // no test in this loop and plays after the fill has ended.
            if (fill >= LEVEL1 && levels[0] != nullptr && levels[0]->IsRewardNow && !levels[0]->IsAnimated())
                levels[0]->RewardAnimation();
            if (fill >= LEVEL2 && levels[1] != nullptr && levels[1]->IsRewardNow && !levels[1]->IsAnimated())
                levels[1]->RewardAnimation();
        } else if (!automatic) {
            SetText(textScore, platform::Format("{0}", {platform::RoundHalfToEven(v * static_cast<float>(curScore))}));
        }
        co_await platform::NextFrame{};
        // Unscaled time keeps the fill running when game time is slowed or paused. The cap makes t
        // land on the duration exactly, which ends the loop.
        t = std::min(t + platform::Time::UnscaledDeltaTime(), curve.duration);
    }
    // The fill ends on the score itself, not one frame short of it.
    if (curve.duration > 0.0f) {
        const float v = curve.Evaluate(curve.duration);
        SetGauge(gaugeScore, std::min(v * ratio(static_cast<float>(curScore)), 1.0f));
        if (!automatic) SetText(textScore, platform::Format("{0}", {platform::RoundHalfToEven(v * static_cast<float>(curScore))}));
    }
    // Every level first reached now plays, also one the float thirds of the fill missed (33 of 100)
    // and on a panel without a score gauge.
    for (GameStageRewardComponent* level : levels) {
        if (level != nullptr && level->IsRewardNow && !level->IsAnimated()) level->RewardAnimation();
    }
    if (automatic) {
        // An automatic run leaves its result up for a moment and then hides, so the next
        // difficulty can show again with new contents. The final run stays visible until Hide is
        // called.
        co_await platform::WaitForSecondsRealtime{wait};
        if (OrvAsset::UITransitionComponent* shown = panel.Get()) co_await Await(shown->Hide());
    }
}
