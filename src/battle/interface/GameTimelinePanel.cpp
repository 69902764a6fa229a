/*
 * Feeds a timeline bar with the battle clock and, separately, runs a text's colour as a warning.
 * The panel loads the bar from the current stage in Initialize and again when the monster sequence
 * changes; Process then passes it the ranges and the time. GameTimeAlert shares no state with the
 * panel: Alert runs the colour along its curve and Clear sets the default.
 */
#include "battle/interface/GameTimelinePanel.h"

#include "battle/interface/GameInterfaceClasses.h"
#include "lobby/widgets/TimelineBar.h"
#include "battle/manager/GameManager.h"
#include "battle/stage/GameStage.h"
#include "foundation/CurveRecord.h"
#include "masterdata/MasterStageRules.h"
#include "platform/records/JsonRecord.h"
#include "platform/ui/Text.h"
#include "shell/ui/LayoutRefs.h"

namespace {

using Json = nlohmann::ordered_json;

// Falls back unless the key holds an array of exactly four entries, taken as r, g, b, a. A string
// among the four makes the JSON library throw.
platform::Color ColorOf(const Json& params, const char* key, platform::Color fallback) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 4) return fallback;
    return {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(), (*found)[3].get<float>()};
}

} // namespace

void GameTimelinePanel::Read(platform::GameObject& object, const Json& params) {
    GameInterfaceClasses::ReadPanel<GameTimelinePanel>(object, params);
    auto* panel = object.GetComponent<GameTimelinePanel>();
    if (panel == nullptr) return;
    if (const auto range = params.find("positionRange"); range != params.end() && range->is_array() && range->size() == 2)
        panel->positionRange = {(*range)[0].get<float>(), (*range)[1].get<float>()};
    panel->timeRange = params.value("timeRange", panel->timeRange);
    panel->timelineBar = LayoutRef<TimelineBar>(*panel, params, "timelineBar");
}

void GameTimelinePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    if (TimelineBar* bar = timelineBar.Get())
        bar->Initialize(dynamic_cast<GameStage*>(manager.Stage.Get()), manager.Difficulty);
}

void GameTimelinePanel::Show() {
    if (gameManager == nullptr) return;
    const auto* stage = dynamic_cast<const GameStage*>(gameManager->Stage.Get());
    // Leaving before the base call is what keeps the panel from being shown.
    if (stage == nullptr || stage->disableMonsterSequence || gameManager->IsTutorialStage ||
        MasterStageRules::IsNoTimelineStage(stage->type)) {
        return;
    }
    GamePanel::Show();
}

// The bar must be measured on the clock in use: PhaseTime in phase mode, StageTime otherwise.
// Without a manager the time is 0.
float GameTimelinePanel::Now() const {
    if (gameManager == nullptr) return 0.0f;
    return gameManager->IsPhaseMode ? gameManager->PhaseTime : gameManager->StageTime;
}

void GameTimelinePanel::Process(float deltaTime) {
    GamePanel::Process(deltaTime);
    if (TimelineBar* bar = timelineBar.Get()) bar->Refresh(positionRange, timeRange, Now());
}

void GameTimelinePanel::OnStartNextPhase() {
    GamePanel::OnStartNextPhase();
    // Outside phase mode Now keeps reading StageTime, so the bar is left as it is.
    if (gameManager == nullptr || !gameManager->IsPhaseMode) return;
    if (TimelineBar* bar = timelineBar.Get()) {
        // Rewind comes before Refresh, so the bar is placed for the new phase's time at once and
        // does not wait for the next Process.
        bar->Rewind();
        bar->Refresh(positionRange, timeRange, gameManager->PhaseTime);
    }
}

void GameTimelinePanel::OnChangeMonsterSequence() {
    GamePanel::OnChangeMonsterSequence();
    if (TimelineBar* bar = timelineBar.Get(); bar != nullptr && gameManager != nullptr)
        bar->Initialize(dynamic_cast<GameStage*>(gameManager->Stage.Get()), gameManager->Difficulty);
}

void GameTimelinePanel::CleanUp() {
    GamePanel::CleanUp();
    if (TimelineBar* bar = timelineBar.Get()) bar->CleanUp();
}

void GameTimeAlert::Read(platform::GameObject& object, const Json& params) {
    auto* alert = object.AddComponent<GameTimeAlert>();
    if (alert == nullptr) return;
    alert->text = LayoutRef<platform::Text>(*alert, params, "text");
    if (!alert->text) alert->text = object.GetComponent<platform::Text>();
    alert->defaultColor = ColorOf(params, "defaultColor", alert->defaultColor);
    alert->fromColor = ColorOf(params, "fromColor", alert->fromColor);
    alert->toColor = ColorOf(params, "toColor", alert->toColor);
    if (const auto curve = params.find("curve"); curve != params.end()) {
        OrvAsset::CurveRecord record;
        // The record is parsed from text, hence the dump. If parsing fails the curve already set
        // stays, and no error text is asked for.
        if (platform::TryFromJsonText(curve->dump(), record, nullptr)) alert->curve = record.ToFromToCurve();
    }
}

platform::Color GameTimeAlert::ColorAt(const platform::Color& from, const platform::Color& to, float v) {
    return {from.r + (to.r - from.r) * v, from.g + (to.g - from.g) * v, from.b + (to.b - from.b) * v,
            from.a + (to.a - from.a) * v};
}

// The last step's colour stays on the text, since nothing here puts the default back; that takes
// Clear.
void GameTimeAlert::Alert() {
    const platform::Ref<GameTimeAlert> self(this);
    StartRoutine(curve.Routine([self](float value) {
        GameTimeAlert* alert = self.Get();
        if (alert == nullptr) return;
        if (platform::Text* label = alert->text.Get()) label->SetColor(ColorAt(alert->fromColor, alert->toColor, value));
    }));
}

void GameTimeAlert::Clear() {
    if (platform::Text* label = text.Get()) label->SetColor(defaultColor);
}
