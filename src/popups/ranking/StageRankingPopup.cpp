/*
 * Shows one stage's leaderboard with a panel per tab, a recycling list of rows, and navigation
 * between stages. Set prepares the list, picks the tab and passes on to Set(stage), which fills
 * the panels, settles on an enabled tab and calls Refresh. Refresh sends the search data and view
 * type to list_, which reports back through ShowLabels, while Update drives its paging. The
 * recycling list copies entries from list_.datas into rows, and RefreshCellView draws them. The
 * toggles hold real state: the view type, the enabled tabs and the stage arrows are read back from
 * them.
 */
#include "popups/ranking/StageRankingPopup.h"

#include <algorithm>

#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/icons/IconSkillComponent.h"
#include "lobby/pages/lab/TechPopup.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "masterdata/MasterData.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "popups/ranking/RankingRowStyle.h"
#include "popups/ranking/TotalRankingPopup.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

namespace {

// A reference the layout left out is skipped, so the callers need no null checks.
void SetText(const platform::Ref<platform::Text>& text, std::string value) {
    if (platform::Text* t = text.Get()) t->SetText(std::move(value));
}

// Decides whether a stage arrow is usable. A stage without a byte buffer, a tutorial, or missing
// user data counts as locked, so having no neighbouring stage turns the arrow off.
bool Unlocked(const MasterStage& stage) {
    if (!stage.ByteBuffer() || stage.IsTutorial()) return false;
    const UserData* user = UserData::Data();
    return user != nullptr && user->GetPlanetInfo(stage.PlanetId().value_or(std::string())).ul;
}

} // namespace

MasterGameModeType GameModeOf(RankingTabType tab) {
    switch (tab) {
    case RankingTabType::Standard: return MasterGameModeType::Standard;
    case RankingTabType::Challenge: return MasterGameModeType::Challenge;
    case RankingTabType::Endless: return MasterGameModeType::Endless;
    }
    // Reached only by a value outside the enumerators handled above.
    return MasterGameModeType::None;
}

// The difficulty follows from the tab alone: Standard uses Hard, the other two use Normal. Panels
// and SearchData both go through here, so a panel's own record and the listed board stay on the
// same key.
MasterDifficultyType DifficultyOf(RankingTabType tab) {
    switch (tab) {
    case RankingTabType::Standard: return MasterDifficultyType::Hard;
    case RankingTabType::Challenge:
    case RankingTabType::Endless: return MasterDifficultyType::Normal;
    }
    return MasterDifficultyType::None;
}

// Reverses GameModeOf for the three tabs; other modes, None included, land on Standard, so the
// popup has a valid tab whatever mode it is opened with.
RankingTabType TabOf(MasterGameModeType mode) {
    if (mode == MasterGameModeType::Challenge) return RankingTabType::Challenge;
    if (mode == MasterGameModeType::Endless) return RankingTabType::Endless;
    return RankingTabType::Standard;
}

// --- panel

void StageRankingPanel::Set(const MasterStage& stage) {
    // Endless needs the consent of both the planet and the stage. The other tabs are enabled for
    // any stage, which gives the fallback in StageRankingPopup::Set a place to stop.
    if (tab == RankingTabType::Endless) {
        const MasterPlanet planet = MasterData::GetPlanet(stage.PlanetId());
        SetToggle(toggleEnabled, MasterData::CanPlayEndlessMode(planet) && MasterData::CanPlayEndlessMode(stage));
    } else {
        SetToggle(toggleEnabled, true);
    }
    const UserData* user = UserData::Data();
    UserData::HighScoreInfo record;
    // Without user data the default record is shown.
    if (user != nullptr) {
        record = user->GetHighScoreInfo(stage.PlanetId().value_or(std::string()), stage.IsSpecial(),
                                        stage.StageNumber(), GameModeOf(tab), DifficultyOf(tab));
    }
    if (tab == RankingTabType::Endless) {
        // Endless records are times, so a value below 1 is shown as an empty clock instead of the
        // plain dash used for scores.
        SetText(textScore, record.sc < 1 ? "--:--" : Common::GetEndlessModeRecordString(record.sc, 16));
    } else {
        SetText(textScore, RankingRowStyle::CountText(record.sc));
    }
    // Walks the image slots, not the modes. With 4 images and 2 modes, slots 0 and 1 get sprites
    // while 2 and 3 are cleared, so nothing remains from the previous stage.
    for (std::size_t i = 0; i < imageChallengeModes.size(); ++i) {
        const bool shown = i < record.cm.size();
        if (platform::Image* image = imageChallengeModes[i].Get()) {
            image->SetSprite(shown ? GlobalResourceManager::Instance()->LoadChallengeModeSprite(record.cm[i]) : nullptr);
        }
        // The toggle list may be shorter than the image list, hence the separate bound.
        if (i < toggleChallengeModes.size()) SetToggle(toggleChallengeModes[i], shown);
    }
}

// Reads back what Set wrote to the toggle, so the panel must be set for the stage before this is
// asked.
bool StageRankingPanel::IsEnabled() const { return ToggleOn(toggleEnabled); }
bool StageRankingPanel::IsSelected() const { return ToggleOn(toggleSelected); }
void StageRankingPanel::SetSelected(bool value) { SetToggle(toggleSelected, value); }

// --- row

void StageRankingView::SetData(const StageRankingViewData& data) { data_ = data; }

void StageRankingView::RefreshCellView() {
    // Rows are reused for different entries, so the code below writes the empty case as well as
    // the filled one. A placeholder returns early and keeps the old contents beneath the loading
    // indicator.
    const bool placeholder = data_.isTopLoading || data_.isBottomLoading;
    SetToggle(toggleLoadingIndicator, placeholder);
    if (placeholder || !data_.rankingData || data_.rankingData->userId.empty()) return;
    const StageRankingData& entry = *data_.rankingData;

    SetText(textRank, std::to_string(entry.rank));
    if (platform::Image* image = imageRank.Get()) {
        const int medal = RankingRowStyle::MedalOf(entry.rank);
        // Outside the first three ranks the image is disabled, so its old sprite need not be
        // cleared.
        image->SetEnabled(medal != 0);
        if (medal != 0) image->SetSprite(medal == 1 ? spriteRank1 : medal == 2 ? spriteRank2 : spriteRank3);
    }
    if (platform::Text* rank = textRank.Get()) {
        // The limits are inclusive: rank 10 is still Top10, 11 and 100 are Top100, and 101 is
        // Other.
        const RankingRowStyle::RankTier tier = RankingRowStyle::TierOf(entry.rank);
        rank->SetColor(tier == RankingRowStyle::RankTier::Top10    ? colorRank10
                       : tier == RankingRowStyle::RankTier::Top100 ? colorRank100
                                                                   : colorRankEtc);
    }
    if (avatar && !isAvatarWait_) {
        SetToggle(toggleAvatarLoading, true);
        isAvatarWait_ = true;
        // The reference alone is small enough for the callback to be held without an allocation.
        const platform::Ref<StageRankingView> self = this;
        GlobalPlatformManager::Instance().GetAvatar(entry.userId, [self](platform::SpritePtr texture) {
            StageRankingView* view = self.Get();
            if (view == nullptr) return;
            view->isAvatarWait_ = false;
            if (platform::Image* image = view->avatar.Get()) {
                SetToggle(view->toggleAvatarLoading, false);
                image->SetSprite(texture ? texture : view->defaultAvatar);
            }
        });
    }
    SetText(textUserName, entry.userName);
    SetText(textUserLevel, std::to_string(entry.userLevel));
    if (platform::Image* frame = imageLevelFrame.Get()) {
        frame->SetSprite(RankingRowStyle::GoldFrame(entry.userLevel) ? spriteLevelFrameGold : spriteLevelFrameDefault);
    }
    // Passing true selects the stage board format, which strips the challenge offset from the
    // score.
    SetText(textScore, RankingRowStyle::ScoreText(data_.gameMode, entry.score, true));

    const std::size_t modes = entry.challengeModes ? entry.challengeModes->size() : 0;
    SetToggle(toggleChallengeMode, modes > 0);
    for (std::size_t i = 0; i < imageChallengeModes.size(); ++i) {
        platform::Image* image = imageChallengeModes[i].Get();
        if (image == nullptr) continue;
        if (i < modes) {
            image->SetSprite(GlobalResourceManager::Instance()->LoadChallengeModeSprite((*entry.challengeModes)[i].type));
            image->GetGameObject().SetActive(true);
        } else {
            image->SetSprite(nullptr);
            // Spare images are hidden only beside real modes. With none, toggleChallengeMode has
            // already been switched off and the objects keep their active state.
            if (modes > 0) image->GetGameObject().SetActive(false);
        }
    }
    if (platform::Image* back = background.Get()) {
        // Friends and the player take their own colour before striping applies. Otherwise odd
        // ranks get colorCell and even ranks a fully transparent background.
        if (entry.relationship == UserRelationshipType::Friend) {
            back->SetColor(colorFriends);
        } else if (entry.relationship == UserRelationshipType::Me) {
            back->SetColor(colorMe);
        } else {
            back->SetColor(entry.rank % 2 != 0 ? colorCell : platform::Color{1, 1, 1, 0});
        }
    }

    const StageRankingViewData::Deck& deck = data_.GetDeck();
    // The number of icons made from the layout sets the limit: deck entries beyond it are not
    // drawn, and icons beyond the deck are emptied.
    for (std::size_t i = 0; i < buildings.size(); ++i) {
        IconBuildingComponent* icon = buildings[i].Get();
        if (icon == nullptr) continue;
        // The provider is this row's own data_, which SetData overwrites in place, so its address
        // stays the same while the row is reused.
        icon->SetStatusProvider(&data_);
        if (i < deck.buildingInfos.size() && !deck.buildingInfos[i].info.id.empty()) {
            const StageRankingViewData::BuildingInfo& building = deck.buildingInfos[i];
            // The modules are assigned ahead of Set, so they are already in place when the icon is
            // set.
            icon->Module1 = building.info.m1;
            icon->Module2 = building.info.m2;
            icon->Set(building.info, building.bonus, 1);
        } else {
            icon->Set(std::nullopt, 1);
        }
    }
    for (std::size_t i = 0; i < skills.size(); ++i) {
        IconSkillComponent* icon = skills[i].Get();
        if (icon == nullptr) continue;
        icon->SetStatusProvider(&data_);
        if (i < deck.skillInfos.size() && !deck.skillInfos[i].info.id.empty()) {
            icon->Set(deck.skillInfos[i].info, deck.skillInfos[i].bonus, 1);
        } else {
            // An explicit empty value removes the skill that the row's previous entry may have
            // left here.
            icon->Set(std::nullopt, 1);
        }
    }
    for (std::size_t i = 0; i < items.size(); ++i) {
        IconItemComponent* icon = items[i].Get();
        if (icon == nullptr) continue;
        icon->SetStatusProvider(&data_);
        // An entry with an empty id marks an unused slot and is treated like one past the end of
        // the deck.
        if (i < deck.itemInfos.size() && !deck.itemInfos[i].info.id.empty()) {
            icon->Set(deck.itemInfos[i].info, deck.itemInfos[i].bonus, 1);
        } else {
            icon->Set(std::nullopt, 1);
        }
    }
    // Counts below 1 are shown as a dash.
    SetText(textTechAttack, RankingRowStyle::CountText(deck.techAttack));
    SetText(textTechDefense, RankingRowStyle::CountText(deck.techDefense));
    SetText(textTechBuild, RankingRowStyle::CountText(deck.techBuilding));
    SetText(textTechSupport, RankingRowStyle::CountText(deck.techSupport));
}

void StageRankingView::OnClickTech() {
    if (!data_.rankingData) return;
    // The ids are copied out first because the row may hold another entry by the time the popup
    // callback runs.
    std::vector<std::string> ids;
    for (const RankingTechData& tech : data_.rankingData->techs) ids.push_back(tech.id);
    GlobalUIManager::Instance()->OpenPopup<TechPopup>([ids](TechPopup* popup) {
        if (popup != nullptr) popup->Set(ids);
    });
}

// --- popup

void StageRankingPopup::Awake() {
    OverlayPopup::Awake();
    // Starting values: with both toggles off, View gives AroundMe. The tab is replaced once Set
    // receives a game mode.
    tab_ = RankingTabType::Standard;
    SetToggle(toggleTopRank, false);
    SetToggle(toggleFriendsRank, false);
}

// The difficulty argument is ignored, since DifficultyOf derives it from the tab. The scroll, row
// size and change callback must be in place before Set(stage), which ends by refreshing list_.
void StageRankingPopup::Set(MasterDifficultyType, MasterGameModeType gameMode, const MasterStage& stage) {
    list_.SetScroll(&scroll_);
    list_.SetViewSize(viewSize);
    list_.SetOnChanged([this] { ShowLabels(); });
    if (platform::RecyclingList* list = scroller.Get()) {
        // The list sits on the scroll view's object, so its callbacks hold a Ref and check it
        // instead of relying on this popup still being there.
        const platform::Ref<StageRankingPopup> self = this;
        list->SetCellLength(viewSize);
        list->SetCellMaker([self](platform::Transform* parent) -> platform::RecyclingCell* {
            StageRankingPopup* popup = self.Get();
            return popup != nullptr ? popup->viewPrefab.Instantiate(parent) : nullptr;
        });
        list->SetCellFiller([self](platform::RecyclingCell& cell, int index) {
            StageRankingPopup* popup = self.Get();
            auto* view = dynamic_cast<StageRankingView*>(&cell);
            if (popup == nullptr || view == nullptr) return;
            const auto& rows = popup->list_.datas;
            // The index is checked against the current rows, because the list's count and
            // list_.datas are separate and might differ for a moment.
            if (index >= 0 && static_cast<std::size_t>(index) < rows.size()) view->SetData(rows[static_cast<std::size_t>(index)]);
        });
    }
    // The tab has to be chosen before Set(stage), which may move it to an enabled one.
    tab_ = TabOf(gameMode);
    Set(stage);
}

void StageRankingPopup::Set(const MasterStage& stage) {
    master_ = stage;
    // The panels are filled first because the fallback below reads IsEnabled, which depends on
    // this stage.
    for (const auto& panel : rankingPanels) {
        if (panel) panel->Set(stage);
    }
    // A tab whose board the stage lacks falls back to the nearest enabled one before it.
    int index = -1;
    // If several panels share the tab, the last one wins. If none has it, index stays -1 and the
    // tab is left alone.
    for (std::size_t i = 0; i < rankingPanels.size(); ++i) {
        if (rankingPanels[i] && rankingPanels[i]->tab == tab_) index = static_cast<int>(i);
    }
    // With panels Standard, Challenge, Endless and a stage without an endless board, index goes
    // from 2 to 1, tab_ becomes Challenge and the loop ends. The change is kept, so moving on to
    // another stage does not restore Endless.
    while (index >= 0 && rankingPanels[static_cast<std::size_t>(index)] &&
           !rankingPanels[static_cast<std::size_t>(index)]->IsEnabled()) {
        if (--index >= 0 && rankingPanels[static_cast<std::size_t>(index)]) {
            tab_ = rankingPanels[static_cast<std::size_t>(index)]->tab;
        }
    }
    // These toggles also guard the clicks: OnClickPrevious and OnClickNext do nothing while theirs
    // is off.
    SetToggle(togglePrevious, Unlocked(MasterData::PreviousStage(stage)));
    SetToggle(toggleNext, Unlocked(MasterData::NextStage(stage)));
    // From here Update may page the list; before this point it has no stage to search for.
    isInitialized_ = true;
    Refresh();
}

StageRankingSearchData StageRankingPopup::SearchData() const {
    return StageRankingSearchData{GameModeOf(tab_), DifficultyOf(tab_), master_.PlanetId().value_or(std::string()),
                                  master_.IsSpecial(), master_.StageNumber()};
}

RankingViewType StageRankingPopup::View() const {
    // Both toggles can be on at once, and Friends then wins. With neither on, the board is centred
    // on the player.
    if (ToggleOn(toggleFriendsRank)) return RankingViewType::Friends;
    return ToggleOn(toggleTopRank) ? RankingViewType::Top : RankingViewType::AroundMe;
}

void StageRankingPopup::Refresh() {
    for (const auto& panel : rankingPanels) {
        // Selection is recomputed for all panels, so the former tab is cleared in the same pass.
        if (panel) panel->SetSelected(panel->tab == tab_);
    }
    SetText(textStage, Localization::GetPlanetName(master_.PlanetId().value_or(std::string())) + " " +
                           Localization::Format(master_.IsSpecial() ? "special_p1" : "main_p1", {master_.StageNumber()}));
    // The tab, stage and view type are read afresh here, so callers change their state first and
    // then call Refresh.
    list_.Refresh(SearchData(), View());
}

void StageRankingPopup::ShowLabels() {
    // Runs as the change callback of list_ and copies its labels to the screen, holding no state
    // of its own.
    SetText(textRank, list_.labels.rank);
    SetText(textTotal, list_.labels.total);
    SetToggle(toggleLoading, list_.labels.loading);
    SetToggle(toggleEmpty, list_.labels.empty);
}

// No call to the base: the engine's base Update takes the component out of the frame's updates.
void StageRankingPopup::Update() {
    if (isInitialized_) list_.UpdatePaging();
}

void StageRankingPopup::SelectTab(RankingTabType tab) {
    // Choosing the current tab again does not start another refresh.
    if (tab_ == tab) return;
    tab_ = tab;
    Refresh();
}

void StageRankingPopup::OnClickChangeTab() {
    tab_ = tab_ == RankingTabType::Standard    ? RankingTabType::Challenge
           : tab_ == RankingTabType::Challenge ? RankingTabType::Endless
                                               : RankingTabType::Standard;
    Refresh();
}

void StageRankingPopup::OnClickTopRanking() {
    SetToggle(toggleTopRank, !ToggleOn(toggleTopRank));
    Refresh();
}

void StageRankingPopup::OnClickFriendsRanking() {
    // The Top toggle is left as it was, so switching Friends off returns to Top if that was on,
    // otherwise to AroundMe.
    SetToggle(toggleFriendsRank, !ToggleOn(toggleFriendsRank));
    Refresh();
}

void StageRankingPopup::OnClickPrevious() {
    // Uses the one-argument Set, which keeps the tab and view toggles and leaves the list
    // callbacks installed.
    if (ToggleOn(togglePrevious)) Set(MasterData::PreviousStage(master_));
}

void StageRankingPopup::OnClickNext() {
    if (ToggleOn(toggleNext)) Set(MasterData::NextStage(master_));
}

void StageRankingPopup::OnClickTotalRanking() {
    RequestClose();
    const MasterGameModeType mode = GameModeOf(tab_);
    // Mode and stage are copied so that the callback does not depend on this popup, which has just
    // been asked to close.
    const MasterStage stage = master_;
    GlobalUIManager::Instance()->OpenPopup<TotalRankingPopup>([mode, stage](TotalRankingPopup* popup) {
        if (popup != nullptr) popup->Set(MasterDifficultyType::None, mode, stage);
    });
}

bool StageRankingPopup::OnBackKey() {
    // While the popup is not interactable the key is reported as unhandled and nothing closes.
    if (!IsInteractable()) return false;
    RequestClose();
    return true;
}

