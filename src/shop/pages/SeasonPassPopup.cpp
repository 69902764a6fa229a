/*
 * Draws the season pass board from master data and the user's season state. Everything visible
 * goes through Refresh, which is called on enabling, by the seconds tick, after a shop purchase,
 * when a new season begins on opening, and by a level row after a claim. Because it runs so often,
 * texts are kept behind shown values and the rows are reused from one list.
 */
#include "shop/pages/SeasonPassPopup.h"

#include <algorithm>

#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "platform/records/TextFormat.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "shop/ShopItemComponent.h"
#include "shop/pages/SeasonPassRows.h"

namespace {

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

// The row of the board at a level; an empty record when the board has none.
MasterSeasonPass FindRow(int boardId, int level) {
    // Both parts must match, since the same table can hold rows of other boards.
    return MasterData::FindSeasonPass(
        [boardId, level](const MasterSeasonPass& row) { return row.Id() == boardId && row.Level() == level; });
}

}  // namespace

void SeasonPassPopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    textTitle = LayoutRef<LocalizationText>(*this, params, "textTitle");
    togglePremium = LayoutRef<ToggleUIComponent>(*this, params, "togglePremium");
    textSeasonTime = LayoutRef<LocalizationText>(*this, params, "textSeasonTime");
    textLevel = LayoutRef<LocalizationText>(*this, params, "textLevel");
    textPoint = LayoutRef<LocalizationText>(*this, params, "textPoint");
    pointGauge = LayoutRef<platform::Image>(*this, params, "pointGauge");
    rowTemplate.Read(*this, params, "template");
    toggleLocked = LayoutRef<ToggleUIComponent>(*this, params, "toggleLocked");
    textLocked = LayoutRef<LocalizationText>(*this, params, "textLocked");
    productId = params.value("productId", std::string());
    if (platform::Button* button = LayoutRef<platform::Button>(*this, params, "buttonClose")) {
        const platform::Ref<SeasonPassPopup> self = this;
        clickClose_ = button->OnClick().Subscribe([self] {
            if (SeasonPassPopup* popup = self.Get()) popup->OnClickClose();
        });
    }
}

void SeasonPassPopup::OnEnable() {
    OverlayPopup::OnEnable();
    seconds_ = FollowSecondsTick(this, &SeasonPassPopup::Refresh);
    const platform::Ref<SeasonPassPopup> self = this;
    purchased_ = ShopItemComponent::OnPurchased().Subscribe([self] {
        if (SeasonPassPopup* popup = self.Get()) popup->Refresh();
    });
    // Runs after both subscriptions are in place and draws the current state without waiting for
    // the first tick.
    Refresh();
}

void SeasonPassPopup::OnDisable() {
    seconds_.Release();
    purchased_.Release();
    OverlayPopup::OnDisable();
}

void SeasonPassPopup::OnOpen() {
    OverlayPopup::OnOpen();
    UserData* user = UserData::Data();
    // UpdateSeasonPass may change the season data. Only when it reports true does the player get
    // the notice and the board a second drawing.
    if (user == nullptr || !user->UpdateSeasonPass()) return;
    CommonPopup::Open("ui/sfx_notice", Localization::Get("alert"), Localization::Get("new_season_started"));
    Refresh();
}

bool SeasonPassPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    OnClickClose();
    return true;
}

// Has two exclusive states: the countdown before the first season, which returns early and leaves
// the board widgets as they are, and the running season with its rows, level, points and days.
void SeasonPassPopup::Refresh() {
    UserData* user = UserData::Data();
    if (user == nullptr) return;
    if (!UserData::IsSeasonPassStarted()) {
        SetOn(toggleLocked, true);
        const std::int64_t ms = UserData::GetSeasonPassStartTime() - platform::Clock::LocalNowMs();
        // Rounds up, so the countdown reaches 0 only when the start time is reached: 1500 ms left
        // gives (1500 + 999) / 1000 = 2, and 1 ms gives 1. The clamp turns a start already passed
        // into 0 and keeps the value within int.
        const int seconds = static_cast<int>(std::clamp<std::int64_t>((ms + 999) / 1000, 0, INT32_MAX));
        shownCountdown_.Show(textLocked.Get(), seconds, [seconds] {
            return Localization::Format("new_season_wait", {Common::GetDayTimeString(seconds)});
        });
        return;
    }
    SetOn(toggleLocked, false);
    const UserData::SeasonPassInfo& season = user->SeasonPass();
    // Built on the first refresh of a running season and kept afterwards. Without a row template
    // the list stays null and the rest of the popup still works.
    if (components == nullptr && rowTemplate)
        components = std::make_unique<FlexibleList<SeasonPassComponent>>(rowTemplate.Maker(), rowTemplate.Parent(), 1);
    if (components != nullptr) {
        // Begin and End enclose one pass over the list; GetNext hands out a row component for each
        // level of the current board.
        components->Begin();
        if (const auto& rows = MasterData::SeasonPassList()) {
            for (const MasterSeasonPass& row : *rows) {
                if (row.Id() != season.boardId) continue;
                SeasonPassComponent* copy = components->GetNext();
                if (copy == nullptr) break;
                copy->Set(row);
                copy->GetGameObject().SetActive(true);
            }
        }
        components->End();
    }
    // The key is compared first, so the tick does not set the same title again every second.
    if (LocalizationText* title = textTitle.Get(); title != nullptr && title->Key() != "season_pass_title")
        title->SetKey("season_pass_title");
    SetOn(togglePremium, season.isPremium);
    const int level = season.level;
    shownLevel_.Show(textLevel.Get(), level, [level] { return platform::Format("{0}", {level}); });
    // Points count towards the row one level up. An empty record here means that the user stands
    // on the last level.
    const MasterSeasonPass next = FindRow(season.boardId, season.level + 1);
    // The gauge stays full unless the next level exists and asks for more than 0 points.
    float fill = 1.0f;
    // The last level shows no points: -1 stands for the empty text.
    const int point = next.ByteBuffer() ? season.point : -1;
    const int needed = next.Point();
    // The pair is compared as a whole, so a change of either number redraws the text. With 30 of
    // 100 points it reads "30/100" and the gauge below is filled to 0.3.
    shownPoint_.Show(textPoint.Get(), std::pair<int, int>{point, needed}, [point, needed] {
        return point < 0 ? std::string() : platform::Format("{0}/{1}", {point, needed});
    });
    if (point >= 0 && needed > 0) fill = std::clamp(static_cast<float>(point) / static_cast<float>(needed), 0.0f, 1.0f);
    if (platform::Image* gauge = pointGauge.Get()) gauge->SetFillAmount(fill);
    const int remains = season.RemainsTimeSeconds();
    // Counts whole days, so 90000 seconds give 1 and anything under a day gives 0. Negative time
    // is handled separately, because -5 / 86400 would also be 0 and look like the last day.
    const int days = remains < 0 ? -1 : remains / 86400;
    shownDays_.Show(textSeasonTime.Get(), days, [days] { return Common::GetLeftDayString(days); });
}
