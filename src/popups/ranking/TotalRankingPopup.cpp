/*
 * Runs the total ranking popup: its tab panels, its rows and the way across to a stage's board.
 * Set wires the list to the scroller and fills the panels, then Refresh asks the board list for
 * the rows matching the current tab and view toggles. After that, Update drives paging every
 * frame, and the click handlers change a toggle or the tab and refresh again. The separate mobile
 * popup has no list of its own and opens platform leaderboards instead.
 */
#include "popups/ranking/TotalRankingPopup.h"

#include "lobby/pages/popups/PopupButtons.h"
#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "popups/ranking/RankingRowStyle.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

// Does nothing when the Ref has no text behind it, so a layout may leave out any of these widgets.
void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* t = text.Get()) t->SetText(std::move(value));
}

// The player's current stage, for the button to the stage board.
MasterStage CurrentStage() {
    const UserData* user = UserData::Data();
    std::string planetId;
    int number = 0;
    bool special = false;
    if (user != nullptr) {
        // planetIndex counts from 0 and the planet's Number from 1, so index 0 finds planet number
        // 1.
        const int index = user->GetPlayContentsInfo(user->PlayContents()).planetIndex;
        const MasterPlanet planet =
            MasterData::FindPlanet([index](const MasterPlanet& p) { return p.Number() == index + 1; });
        // A row without a buffer means no planet matched; planetId then stays empty and the
        // default below applies.
        if (planet.ByteBuffer()) {
            const UserData::PlanetInfo info = user->GetPlanetInfo(planet.Id().value_or(std::string()));
            planetId = info.id;
            number = info.ss;
            special = info.sp;
        }
    }
    // Reached without user data, without a matching planet, or when the planet info has an empty
    // id. All three fields are replaced together, so no half-filled key is looked up.
    if (planetId.empty()) {
        planetId = "n01";
        number = 3;
        special = false;
    } else if (number < 1) {
        // Raises a stage number of 0 or less to 1 while keeping the player's planet and special
        // flag.
        number = 1;
    }
    if (auto stage = MasterData::FindStage(planetId, number, special)) return *stage;
    // The player's stage may have no master row, so the default stage is tried next, and a
    // default-constructed MasterStage is the last resort.
    return MasterData::FindStage("n01", 3, false).value_or(MasterStage());
}

} // namespace

// Fills in the player's own total for this tab. The panel is always enabled, since the total
// boards do not depend on a stage.
void TotalRankingPanel::Set() {
    SetToggle(toggleEnabled, true);
    const UserData* user = UserData::Data();
    // Without user data the score is 0, which the Endless tab shows as "--:--" and the others as a
    // plain count.
    const std::int32_t score = user != nullptr ? user->GetTotalHighScore(GameModeOf(tab), DifficultyOf(tab)) : 0;
    if (tab == RankingTabType::Endless) {
        SetText(textScore, score < 1 ? "--:--" : Common::GetEndlessModeRecordString(score, 16));
    } else {
        SetText(textScore, RankingRowStyle::CountText(score));
    }
}

void TotalRankingPanel::SetSelected(bool value) { SetToggle(toggleSelected, value); }

// Redraws the whole cell from data_. The cells are reused for other rows, so each branch sets both
// outcomes, such as showing and hiding the medal, rather than relying on what was there.
void TotalRankingView::RefreshCellView() {
    const bool placeholder = data_.isTopLoading || data_.isBottomLoading;
    SetToggle(toggleLoadingIndicator, placeholder);
    // The indicator is switched before this return, so it is right for placeholders too; the other
    // widgets keep their previous content.
    if (placeholder || !data_.rankingData || data_.rankingData->userId.empty()) return;
    const TotalRankingData& entry = *data_.rankingData;
    SetText(textRank, std::to_string(entry.rank));
    if (platform::Image* image = imageRank.Get()) {
        const int medal = RankingRowStyle::MedalOf(entry.rank);
        image->SetEnabled(medal != 0);
        // Any medal other than 1 or 2 gets the third sprite, and with 0 the image is disabled and
        // its sprite left alone.
        if (medal != 0) image->SetSprite(medal == 1 ? spriteRank1 : medal == 2 ? spriteRank2 : spriteRank3);
    }
    if (platform::Text* rank = textRank.Get()) {
        const RankingRowStyle::RankTier tier = RankingRowStyle::TierOf(entry.rank);
        rank->SetColor(tier == RankingRowStyle::RankTier::Top10    ? colorRank10
                       : tier == RankingRowStyle::RankTier::Top100 ? colorRank100
                                                                   : colorRankEtc);
    }
    if (avatar) {
        // The avatar arrives through a callback, so the lambda holds a Ref and checks it instead
        // of capturing a raw pointer to the cell.
        const platform::Ref<TotalRankingView> self = this;
        GlobalPlatformManager::Instance().GetAvatar(entry.userId, [self](platform::SpritePtr texture) {
            TotalRankingView* view = self.Get();
            if (platform::Image* image = view != nullptr ? view->avatar.Get() : nullptr) {
                // An empty texture falls back to the default avatar.
                image->SetSprite(texture ? texture : view->defaultAvatar);
            }
        });
    }
    SetText(textUserName, entry.userName);
    SetText(textUserLevel, std::to_string(entry.userLevel));
    if (platform::Image* frame = imageLevelFrame.Get()) {
        frame->SetSprite(RankingRowStyle::GoldFrame(entry.userLevel) ? spriteLevelFrameGold : spriteLevelFrameDefault);
    }
    if (platform::Image* back = background.Get()) {
        // Relationship takes priority over striping, so a friend at rank 7 gets the friend colour,
        // not the stripe.
        if (entry.relationship == UserRelationshipType::Friend) {
            back->SetColor(colorFriends);
        } else if (entry.relationship == UserRelationshipType::Me) {
            back->SetColor(colorMe);
        } else {
            // Odd ranks are tinted and even ones fully transparent: rank 7 gets colorCell, rank 8
            // alpha 0. Using the rank rather than the cell index keeps a row's stripe the same
            // when pages are added before it.
            back->SetColor(entry.rank % 2 != 0 ? colorCell : platform::Color{1, 1, 1, 0});
        }
    }
    SetText(textScore, RankingRowStyle::ScoreText(data_.gameMode, entry.score, false));
    SetText(textStar, std::to_string(entry.star));
    SetText(textMedal, std::to_string(entry.medal));
    SetText(textTrophyBronze, std::to_string(entry.trophyBronze));
    SetText(textTrophySilver, std::to_string(entry.trophySilver));
    SetText(textTrophyGold, std::to_string(entry.trophyGold));
    SetText(textTrophyPlatinum, std::to_string(entry.trophyPlatinum));
    SetText(textTrophyDiamond, std::to_string(entry.trophyDiamond));
}

// Sets up the list before the first Refresh, so the callbacks and cell functions are in place when
// rows arrive. The difficulty argument is ignored; it follows from the tab.
void TotalRankingPopup::Set(MasterDifficultyType, MasterGameModeType gameMode, const MasterStage& stage) {
    // Remembered for OnClickStageRanking. Opened without a valid stage, the popup uses the
    // player's current one.
    prevStageRankingMaster_ = stage.ByteBuffer() ? stage : CurrentStage();
    list_.SetScroll(&scroll_);
    list_.SetViewSize(viewSize);
    // Copies the list's labels to the widgets each time the list reports a change, so the loading
    // and empty signs follow its state.
    list_.SetOnChanged([this] {
        SetText(textRank, list_.labels.rank);
        SetText(textTotal, list_.labels.total);
        SetToggle(toggleLoading, list_.labels.loading);
        SetToggle(toggleEmpty, list_.labels.empty);
    });
    if (platform::RecyclingList* list = scroller.Get()) {
        const platform::Ref<TotalRankingPopup> self = this;
        list->SetCellLength(viewSize);
        // The maker and the filler may be called long after Set, so they hold a Ref and check it
        // on each call.
        list->SetCellMaker([self](platform::Transform* parent) -> platform::RecyclingCell* {
            TotalRankingPopup* popup = self.Get();
            return popup != nullptr ? popup->viewPrefab.Instantiate(parent) : nullptr;
        });
        list->SetCellFiller([self](platform::RecyclingCell& cell, int index) {
            TotalRankingPopup* popup = self.Get();
            auto* view = dynamic_cast<TotalRankingView*>(&cell);
            if (popup == nullptr || view == nullptr) return;
            const auto& rows = popup->list_.datas;
            // The index is tested against the current rows because their number changes with
            // paging; an index out of range leaves the cell as it was.
            if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) view->SetData(rows[static_cast<std::size_t>(index)]);
        });
    }
    tab_ = TabOf(gameMode);
    for (const auto& panel : rankingPanels) {
        if (panel) panel->Set();
    }
    // Opens the gate in Update, which would otherwise page a list that has no scroll or search
    // yet.
    isInitialized_ = true;
    Refresh();
}

RankingViewType TotalRankingPopup::View() const {
    // Friends wins when both toggles are on, and with both off the view is centred on the player.
    // The click handlers flip one toggle and leave the other, so this order decides.
    if (ToggleOn(toggleFriendsRank)) return RankingViewType::Friends;
    return ToggleOn(toggleTopRank) ? RankingViewType::Top : RankingViewType::AroundMe;
}

// Brings the panels and the list in line with tab_ and the toggles, so those must be changed
// before calling it.
void TotalRankingPopup::Refresh() {
    for (const auto& panel : rankingPanels) {
        if (panel) panel->SetSelected(panel->tab == tab_);
    }
    list_.Refresh(TotalRankingSearchData{GameModeOf(tab_), DifficultyOf(tab_)}, View());
}

// No call to the base: the engine's base Update takes the component out of the frame's updates.
void TotalRankingPopup::Update() {
    if (isInitialized_) list_.UpdatePaging();
}

void TotalRankingPopup::SelectTab(RankingTabType tab) {
    // Choosing the tab already shown returns early and avoids reloading the list.
    if (tab_ == tab) return;
    tab_ = tab;
    Refresh();
}

void TotalRankingPopup::OnClickChangeTab() {
    // Cycles Standard, Challenge, Endless and back to Standard. The order is spelled out here, so
    // a new tab has to be added to this chain.
    tab_ = tab_ == RankingTabType::Standard    ? RankingTabType::Challenge
           : tab_ == RankingTabType::Challenge ? RankingTabType::Endless
                                               : RankingTabType::Standard;
    Refresh();
}

void TotalRankingPopup::OnClickTopRanking() {
    SetToggle(toggleTopRank, !ToggleOn(toggleTopRank));
    Refresh();
}

void TotalRankingPopup::OnClickFriendsRanking() {
    SetToggle(toggleFriendsRank, !ToggleOn(toggleFriendsRank));
    Refresh();
}

void TotalRankingPopup::OnClickStageRanking() {
    RequestClose();
    // Mode and stage are copied into locals and captured by value, so the callback does not depend
    // on this closing popup.
    const MasterGameModeType mode = GameModeOf(tab_);
    const MasterStage stage = prevStageRankingMaster_;
    GlobalUIManager::Instance()->OpenPopup<StageRankingPopup>([mode, stage](StageRankingPopup* popup) {
        // The current tab carries over through its mode; no difficulty is passed on.
        if (popup != nullptr) popup->Set(MasterDifficultyType::None, mode, stage);
    });
}

bool TotalRankingPopup::OnBackKey() {
    // While the popup is not interactable, the key is reported as unhandled and nothing closes.
    if (!IsInteractable()) return false;
    RequestClose();
    return true;
}


// Each button passes its own leaderboard key to the platform manager, so no tab state is kept
// here.
void MobileRankingPopup::OnClickStandard() { GlobalPlatformManager::Instance().ShowLeaderBoardUI("rank_wild"); }
void MobileRankingPopup::OnClickChallenge() { GlobalPlatformManager::Instance().ShowLeaderBoardUI("rank_challenge"); }
void MobileRankingPopup::OnClickEndless() { GlobalPlatformManager::Instance().ShowLeaderBoardUI("rank_endless"); }

bool MobileRankingPopup::OnBackKey() {
    if (!IsInteractable()) return false;
    RequestClose();
    return true;
}
