/*
 * Drives the phase display of two battle modes from values that are read afresh from the
 * GameManager. Process keeps the clock, slider and phase number current, while OnStartNextPhase
 * writes the new bonus step, starts the banner and rewrites the totals. Both panels use the same
 * file-local helpers and lend them their own counters by reference, so neither disturbs the other.
 * ReadLayout has to come before Initialize, which already writes to the texts and hides the
 * banner, and Initialize before Process, which returns at once without a manager.
 */
#include "battle/interface/GamePhaseStagePanels.h"

#include <algorithm>
#include <optional>

#include "battle/interface/GamePage.h"
#include "battle/manager/GameManager.h"
#include "foundation/ImageNumberText.h"
#include "foundation/MathUtil.h"
#include "foundation/UITransitionComponent.h"
#include "foundation/Utility.h"
#include "masterdata/MasterData.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/Routine.h"
#include "playerdata/Common.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = nlohmann::ordered_json;
using OrvAsset::Utility;

constexpr float kSliderPeriod = 0.1f;
constexpr int kTotalTimeHundredthsSize = 26;

template <class T> platform::Ref<T> Path(const platform::Component& owner, const Json& params, const char* key) {
    return LayoutRef<T>(owner, params, key);
}

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* shown = toggle.Get()) shown->SetIsOn(on);
}

// The time left in the phase as a number that stays up at 0 once the phase time is over; every 0.1 s
// of battle time the slider's value (the part of the phase spent; full for a limit of 0 or less).
std::optional<float> PhaseTime(OrvAsset::ImageNumberText* text, float& update, float timeLimit, float phaseTime,
                               float deltaTime) {
    // With a limit of 60 and a phase time of 15, 45 remain: the number is set to 450 and the
    // slider value is 1 - 45/60 = 0.25.
    const float remaining = timeLimit - phaseTime;
    // The number counts tenths of a second and rounds up, so 2.34 s left gives 24 and 0 appears
    // only when the time is really over.
    if (text != nullptr) text->SetValue(platform::CeilToInt(std::max(remaining * 10.0f, 0.0f)));
    // The caller owns this countdown and it must persist between calls. It restarts at the full
    // period, not at the overshoot, so one long frame of 0.5 s yields a single slider value, not
    // five.
    update -= deltaTime;
    if (update > 0.0f) return std::nullopt;
    update = kSliderPeriod;
    return timeLimit > 0.0f ? 1.0f - remaining / timeLimit : 1.0f;
}

// Formats the text only when the number changes. lastPhase starts at 0 and phases are shown from
// 1, so the first phase counts as a change and replaces the blank left by Initialize.
void ShowPhase(const platform::Ref<platform::Text>& text, int& lastPhase, int phase) {
    if (phase == lastPhase) return;
    lastPhase = phase;
    Utility::SetText(text, platform::Format("PHASE-{0}", {phase}));
}

// Each phase start has a banner routine of its own: one that starts while another runs does not stop it,
// and each hides the banner at its own end.
platform::Routine Banner(platform::Ref<OrvAsset::UITransitionComponent> banner, float waitTime) {
    if (OrvAsset::UITransitionComponent* shown = banner.Get()) shown->Show();
    co_await platform::WaitForSecondsRealtime{waitTime};
    // The banner is looked up again because it may have gone during the wait. The parameter is
    // taken by value so that the coroutine frame owns its Ref; a reference could dangle once
    // StartBanner has returned.
    if (OrvAsset::UITransitionComponent* shown = banner.Get()) shown->Hide();
}

// The page hosts it: a hidden panel's object is inactive and starts no routine, and the routine holds the
// banner by reference, so a panel that goes ends it harmlessly.
void StartBanner(GamePanel& panel, const platform::Ref<OrvAsset::UITransitionComponent>& banner, float waitTime) {
    platform::Component* host = panel.Page();
    // Page() is null when the owner given to Initialize was not a GamePage; the panel then hosts
    // the routine itself.
    if (host == nullptr) host = &panel;
    host->StartRoutine(Banner(banner, waitTime));
}

void HideAtOnce(const platform::Ref<OrvAsset::UITransitionComponent>& banner) {
    if (OrvAsset::UITransitionComponent* shown = banner.Get()) shown->HideImmediately();
}

} // namespace

// Joins the flat part and the percent part, leaving out whichever is zero. 120 with 0.25 gives
// "+120" and then "+25%"; 0 with -0.1 gives just "-10%". Only the plus sign is added by hand,
// since a negative number brings its own minus.
std::string GetPhaseStatString(int value, float ratio) {
    const bool noRatio = OrvAsset::MathUtil::Approximately(ratio, 0.0f);
    std::string text;
    if (value != 0) {
        text = platform::Format(value >= 1 ? "+{0}" : "{0}", {value});
    } else if (noRatio) {
        return "-";
    }
    if (!noRatio) {
        // Rounding, not truncation, absorbs the float error of ratios such as 0.15, whose product
        // may fall just beside 15. An exact half goes to the even number: 0.125 gives 12.5 and
        // shows as 12.
        const int percent = platform::RoundHalfToEven(ratio * 100.0f);
        text += platform::Format(ratio > 0.0f ? "+{0}%" : "{0}%", {percent});
    }
    return text.empty() ? "-" : text;
}

// The endless mode ---------------------------------------------------------------------------------

void GameEndlessStagePanel::ReadLayout(const Json& params) {
    // The base panel reads its own fields from the same params. Each key below is spelled like the
    // field it fills, so a key renamed in the layout data must be renamed here too.
    GameProtectionStagePanel::ReadLayout(params);
    textPhase = Path<platform::Text>(*this, params, "textPhase");
    phasePanel = Path<OrvAsset::UITransitionComponent>(*this, params, "phasePanel");
    // Without the key the present value stays, which is 3 seconds unless something has changed it.
    waitTime = params.value("waitTime", waitTime);
    textTotalTime = Path<platform::Text>(*this, params, "textTotalTime");
    textNewPhase = Path<platform::Text>(*this, params, "textNewPhase");
    toggleHp = Path<ToggleUIComponent>(*this, params, "toggleHp");
    toggleDef = Path<ToggleUIComponent>(*this, params, "toggleDef");
    toggleAtt = Path<ToggleUIComponent>(*this, params, "toggleAtt");
    toggleMove = Path<ToggleUIComponent>(*this, params, "toggleMove");
    toggleResist = Path<ToggleUIComponent>(*this, params, "toggleResist");
    textHp = Path<platform::Text>(*this, params, "textHp");
    textDef = Path<platform::Text>(*this, params, "textDef");
    textAtt = Path<platform::Text>(*this, params, "textAtt");
    textMove = Path<platform::Text>(*this, params, "textMove");
    textResist = Path<platform::Text>(*this, params, "textResist");
    textTotalHp = Path<platform::Text>(*this, params, "textTotalHp");
    textTotalDef = Path<platform::Text>(*this, params, "textTotalDef");
    textTotalAtt = Path<platform::Text>(*this, params, "textTotalAtt");
    textTotalMove = Path<platform::Text>(*this, params, "textTotalMove");
    textTotalResist = Path<platform::Text>(*this, params, "textTotalResist");
}

void GameEndlessStagePanel::Initialize(GameManager& manager, IGamePage* owner) {
    // The base call comes first because RefreshTotal reads Manager(), which is null until
    // GamePanel::Initialize has stored it.
    GameProtectionStagePanel::Initialize(manager, owner);
    Utility::SetText(textPhase, "");
    RefreshTotal();
    HideAtOnce(phasePanel);
}

void GameEndlessStagePanel::Process(float deltaTime) {
    const GameManager* manager = Manager();
    if (manager == nullptr) return;
    // The test is for the presence of a value, not for its size, so a slider value of 0 at the
    // start of a phase is still applied.
    if (const auto slider = PhaseTime(textTime.Get(), update, TimeLimit(), manager->PhaseTime, deltaTime))
        SetSlider(*slider);
    // PhaseIndex counts from zero, so index 0 reads "PHASE-1".
    ShowPhase(textPhase, lastPhase, manager->PhaseIndex + 1);
    // Whole milliseconds, worked out in double: 12.3456 s becomes 12346. Comparing integers keeps
    // the record string from being rebuilt while the time stands still, and the initial -1 lets a
    // time of 0 be written once.
    const std::int64_t liveTime = platform::RoundHalfToEven(static_cast<double>(manager->LiveTime) * 1000.0);
    if (liveTime != shownLiveTime) {
        shownLiveTime = liveTime;
        Utility::SetText(textTotalTime, Common::GetEndlessModeRecordString(liveTime, kTotalTimeHundredthsSize));
    }
}

// The manager must already hold the new phase's index, statIndex and sums when it calls this, as
// the banner and the totals are read from it here and now.
void GameEndlessStagePanel::OnStartNextPhase() {
    GameProtectionStagePanel::OnStartNextPhase();
    const GameManager* manager = Manager();
    const int row = manager != nullptr ? manager->EndlessMode().statIndex : 0;
    // Four toggles are on at every phase; resist is on only if this phase's row of the settings
    // raises it.
    ShowNewPhasePanel(true, true, true, true, MasterData::EndlessModeSetting().EndlessMonsterResist(row) > 0);
    RefreshTotal();
}

// Rewrites the totals from the manager's sums and adds up nothing itself, so extra calls do no
// harm. Without a manager it shows the values of a default EndlessModeData.
void GameEndlessStagePanel::RefreshTotal() {
    const GameManager* manager = Manager();
    const GameManager::EndlessModeData data = manager != nullptr ? manager->EndlessMode() : GameManager::EndlessModeData{};
    Utility::SetText(textTotalHp, GetStatString(data.hp, data.hpRatio));
    // Defense has no ratio in this mode, so 0 is passed and only the flat number appears.
    Utility::SetText(textTotalDef, GetStatString(data.def, 0.0f));
    Utility::SetText(textTotalAtt, GetStatString(data.att, data.attRatio));
    Utility::SetText(textTotalMove, GetStatString(data.move, data.moveRatio));
    // Resist is held in whole percent and has no flat part: 15 becomes 0.15 and reads "+15%",
    // while 0 reads "-".
    Utility::SetText(textTotalResist, GetStatString(0, static_cast<float>(data.resist) * 0.01f));
}

// The flags set the toggles only; all five texts are written whatever the flags are. The figures
// are the single step of row statIndex, not the sums that RefreshTotal shows.
void GameEndlessStagePanel::ShowNewPhasePanel(bool hp, bool def, bool att, bool move, bool resist) {
    const GameManager* manager = Manager();
    const int phase = manager != nullptr ? manager->PhaseIndex + 1 : 1;
    Utility::SetText(textNewPhase, platform::Format("PHASE {0}", {phase}));
    const int j = manager != nullptr ? manager->EndlessMode().statIndex : 0;
    const MasterEndlessModeSetting& setting = MasterData::EndlessModeSetting();
    Utility::SetText(textHp, GetStatString(setting.EndlessMonsterHp(j), setting.EndlessMonsterHpRatio(j)));
    Utility::SetText(textDef, GetStatString(setting.EndlessMonsterDef(j), 0.0f));
    Utility::SetText(textAtt, GetStatString(setting.EndlessMonsterAtt(j), setting.EndlessMonsterAttRatio(j)));
    Utility::SetText(textMove, GetStatString(setting.EndlessMonsterMove(j), setting.EndlessMonsterMoveRatio(j)));
    Utility::SetText(textResist, GetStatString(0, static_cast<float>(setting.EndlessMonsterResist(j)) * 0.01f));
    SetToggle(toggleHp, hp);
    SetToggle(toggleDef, def);
    SetToggle(toggleAtt, att);
    SetToggle(toggleMove, move);
    SetToggle(toggleResist, resist);
    // Started last, so the banner comes up with its texts and toggles already set for this phase.
    StartBanner(*this, phasePanel, waitTime);
}

// Stronghold defense ---------------------------------------------------------------------------------

void GameStrongholdDefenseStagePanel::ReadLayout(const Json& params) {
    // Same scheme as the endless panel, with shield in place of defense and move, and with no
    // total time.
    GameProtectionStagePanel::ReadLayout(params);
    textPhase = Path<platform::Text>(*this, params, "textPhase");
    phasePanel = Path<OrvAsset::UITransitionComponent>(*this, params, "phasePanel");
    waitTime = params.value("waitTime", waitTime);
    textNewPhase = Path<platform::Text>(*this, params, "textNewPhase");
    toggleHp = Path<ToggleUIComponent>(*this, params, "toggleHp");
    toggleShield = Path<ToggleUIComponent>(*this, params, "toggleShield");
    toggleAtt = Path<ToggleUIComponent>(*this, params, "toggleAtt");
    toggleResist = Path<ToggleUIComponent>(*this, params, "toggleResist");
    textHp = Path<platform::Text>(*this, params, "textHp");
    textShield = Path<platform::Text>(*this, params, "textShield");
    textAtt = Path<platform::Text>(*this, params, "textAtt");
    textResist = Path<platform::Text>(*this, params, "textResist");
    textResource = Path<platform::Text>(*this, params, "textResource");
    textTotalHp = Path<platform::Text>(*this, params, "textTotalHp");
    textTotalShield = Path<platform::Text>(*this, params, "textTotalShield");
    textTotalAtt = Path<platform::Text>(*this, params, "textTotalAtt");
    textTotalResist = Path<platform::Text>(*this, params, "textTotalResist");
}

void GameStrongholdDefenseStagePanel::Initialize(GameManager& manager, IGamePage* owner) {
    GameProtectionStagePanel::Initialize(manager, owner);
    Utility::SetText(textPhase, "");
    RefreshTotal();
    HideAtOnce(phasePanel);
    // Written once here because PhaseResource takes no row: the amount is the same for each phase.
    // An amount of 50 reads "+50".
    Utility::SetText(textResource,
                     platform::Format("+{0}", {MasterData::StrongholdDefenseModeSetting().PhaseResource()}));
}

void GameStrongholdDefenseStagePanel::Process(float deltaTime) {
    const GameManager* manager = Manager();
    if (manager == nullptr) return;
    // The limit is passed on each call, so the number and the slider follow whatever TimeLimit()
    // returns at that moment.
    if (const auto slider = PhaseTime(textTime.Get(), update, TimeLimit(), manager->PhaseTime, deltaTime))
        SetSlider(*slider);
    ShowPhase(textPhase, lastPhase, manager->PhaseIndex + 1);
}

void GameStrongholdDefenseStagePanel::OnStartNextPhase() {
    GameProtectionStagePanel::OnStartNextPhase();
    const GameManager* manager = Manager();
    const int row = manager != nullptr ? manager->StrongholdDefenseMode().statIndex : 0;
    // The row is read here just to decide the resist toggle; ShowNewPhasePanel looks up statIndex
    // again for the texts.
    ShowNewPhasePanel(true, true, true, MasterData::StrongholdDefenseModeSetting().MonsterResist(row) > 0);
    RefreshTotal();
}

void GameStrongholdDefenseStagePanel::RefreshTotal() {
    const GameManager* manager = Manager();
    const GameManager::StrongholdDefenseModeData data =
        manager != nullptr ? manager->StrongholdDefenseMode() : GameManager::StrongholdDefenseModeData{};
    Utility::SetText(textTotalHp, GetStatString(data.hp, data.hpRatio));
    // Unlike defense in the endless mode, shield has both parts: 40 with a ratio of 0.1 reads
    // "+40+10%".
    Utility::SetText(textTotalShield, GetStatString(data.shield, data.shieldRatio));
    Utility::SetText(textTotalAtt, GetStatString(data.att, data.attRatio));
    Utility::SetText(textTotalResist, GetStatString(0, static_cast<float>(data.resist) * 0.01f));
}

// Without a manager the banner falls back to phase 1 and row 0 of the settings. The phase number
// and the row come from separate fields, so the row need not equal the phase index.
void GameStrongholdDefenseStagePanel::ShowNewPhasePanel(bool hp, bool shield, bool att, bool resist) {
    const GameManager* manager = Manager();
    const int phase = manager != nullptr ? manager->PhaseIndex + 1 : 1;
    Utility::SetText(textNewPhase, platform::Format("PHASE {0}", {phase}));
    const int j = manager != nullptr ? manager->StrongholdDefenseMode().statIndex : 0;
    const MasterStrongholdDefenseModeSetting& setting = MasterData::StrongholdDefenseModeSetting();
    Utility::SetText(textHp, GetStatString(setting.MonsterHp(j), setting.MonsterHpRatio(j)));
    Utility::SetText(textShield, GetStatString(setting.MonsterShield(j), setting.MonsterShieldRatio(j)));
    Utility::SetText(textAtt, GetStatString(setting.MonsterAtt(j), setting.MonsterAttRatio(j)));
    Utility::SetText(textResist, GetStatString(0, static_cast<float>(setting.MonsterResist(j)) * 0.01f));
    SetToggle(toggleHp, hp);
    SetToggle(toggleShield, shield);
    SetToggle(toggleAtt, att);
    SetToggle(toggleResist, resist);
    StartBanner(*this, phasePanel, waitTime);
}
