/*
 * Drives a swipeable row of expedition areas and the level entries of one area.
 * ExpeditionAreaPanel::Set prepares dots, area components and the swipe subscription, then moves
 * the carousel; the carousel's refreshes come back through Refresh, which updates arrows, dots and
 * the lock cover and then raises onRefresh_. Indexes count from 0 and area numbers from 1, so
 * index 2 is area 3. INT_MAX in areaNumber_ and lastIndex_ means nothing has been shown yet, which
 * lets the next refresh through the same-value checks.
 */
#include "lobby/pages/expedition/ExpeditionAreaPanel.h"

#include <algorithm>

#include "foundation/UITransitionComponent.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterStageRules.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

} // namespace

// Takes the largest area number instead of counting rows, since several levels share an area: rows
// with areas 1, 1, 2 and 3 give 3. Without the table the result is 0.
int ExpeditionAreaPanel::CountAreas() {
    int count = 0;
    if (const auto& rows = MasterData::ExpeditionList()) {
        for (const MasterExpedition& row : *rows) count = std::max(count, row.Area());
    }
    return count;
}

void ExpeditionAreaPanel::Awake() {
    if (contentsRoot) contentsRoot->SetActive(false);
}

void ExpeditionAreaPanel::Set(int areaNumber) {
    areaCount_ = CountAreas();
    // Dots are made on the first Set that has both template and parent; later calls reuse them, so
    // reopening doesn't add a second row.
    if (dots_.empty() && dotTemplate && dotParent) {
        for (int i = 0; i < areaCount_; ++i) {
            if (ToggleUIComponent* dot = dotTemplate.Instantiate(&dotParent->GetTransform())) {
                dot->SetIsOn(false);
                dots_.emplace_back(dot);
            }
        }
    }
    for (const auto& ref : components) {
        if (ExpeditionAreaComponent* component = ref.Get()) component->Set(this);
    }
    // Starts with the cover hidden, so that Refresh shows it again just for a locked area.
    if (OrvAsset::UITransitionComponent* locked = lockedPanel.Get()) locked->HideImmediately();
    // Forgets the shown area; otherwise reopening on the same area would end at the early return
    // in Refresh and listeners would hear nothing.
    areaNumber_ = INT_MAX;
    SwipePanel* swipe = swipePanel.Get();
    if (swipe == nullptr) {
        // Without a carousel each view keeps its own place.
        for (std::size_t i = 0; i < components.size(); ++i) {
            if (ExpeditionAreaComponent* component = components[i].Get()) component->Refresh(static_cast<int>(i));
        }
        Refresh(areaNumber - 1, false);
        return;
    }
    // With no areas the upper bound would be -1, so it is held at 0.
    swipe->SetIndexRange({0, std::max(0, areaCount_ - 1)});
    platform::Ref<ExpeditionAreaPanel> self = this;
    // Subscribed before the move below, so that a refresh raised by the move is heard. Assigning
    // to swipeRefresh_ replaces the subscription of an earlier Set.
    swipeRefresh_ = swipe->OnRefresh().Subscribe([self](SwipePanel& panel) {
        if (self) self->Refresh(panel.Index(), false);
    });
    swipe->MoveTo(areaNumber - 1, true);
}

// The same area is skipped unless force is set, but index_ is stored first either way because the
// previous and next buttons step from it.
void ExpeditionAreaPanel::Refresh(int index, bool force) {
    index_ = index;
    if (areaNumber_ == index + 1 && !force) return;
    areaNumber_ = index + 1;
    // Saved as a zero-based index; ExpeditionPage::OpenStagePopup adds 1 when it reads it back.
    if (UserData* user = UserData::Data()) user->SetPlayContentsPlanetIndex(MasterPlayContentsType::Expedition, index);
    SetToggle(leftArrow, index > 0);
    SetToggle(rightArrow, index < areaCount_ - 1);
    // Matches by area number, not by position in the list, because the carousel can give a
    // component another index. An area no component shows counts as locked.
    const auto shown = std::find_if(components.begin(), components.end(), [this](const auto& ref) {
        return ref && ref->AreaNumber() == areaNumber_;
    });
    const bool locked = shown == components.end() || (*shown)->IsLocked();
    if (OrvAsset::UITransitionComponent* panel = lockedPanel.Get()) {
        // The IsShown checks keep the transition from being started again when moving between two
        // locked or two open areas.
        if (locked && !panel->IsShown()) panel->Show();
        if (!locked && panel->IsShown()) panel->Hide();
    }
    for (std::size_t i = 0; i < dots_.size(); ++i) SetToggle(dots_[i], static_cast<int>(i) == index);
    onRefresh_.Invoke(this);
}

void ExpeditionAreaPanel::OnClickPrevious() {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(index_ - 1, false);
}

void ExpeditionAreaPanel::OnClickNext() {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(index_ + 1, false);
}

void ExpeditionAreaPanel::MoveTo(int number) {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(number - 1, false);
}

// Repeats a refresh that came before the panel was known. If the carousel already called
// Refresh(2), lastIndex_ is 2; it has to be reset first or the repeated Refresh(2) would return at
// once. With no earlier refresh there is nothing to repeat.
void ExpeditionAreaComponent::Set(ExpeditionAreaPanel* panel) {
    panel_ = panel;
    const int last = lastIndex_;
    lastIndex_ = INT_MAX;
    if (last != INT_MAX) Refresh(last);
    GetGameObject().SetActive(true);
}

void ExpeditionAreaComponent::Refresh(int index) {
    if (index == lastIndex_) return;
    lastIndex_ = index;
    areaNumber_ = index + 1;
    // A carousel lays its items out before the panel is set; the panel's Set redoes this refresh.
    if (!panel_) return;
    if (LocalizationText* title = textTitle.Get()) {
        title->SetLocalizeFunction([area = areaNumber_] { return Localization::GetExpeditionAreaName(area); });
    }
    RefreshState();
}

void ExpeditionAreaComponent::RefreshState() {
    const UserData* user = UserData::Data();
    const std::optional<std::string> planet = MasterStageRules::GetExpeditionAreaPlanet(areaNumber_);
    // An area without rows has no planet and counts as locked.
    isLocked_ = user == nullptr || !planet || !user->GetPlanetInfo(*planet).ul;
}

// Works from the highest cleared level, cl. With cl 3 on an unlocked planet, levels 1 to 3 are
// cleared, level 4 is playable and level 5 is not. The planet's lock affects playability but not
// the cleared mark.
void ExpeditionStageComponent::Set(const MasterExpedition& master, const UserDataRecords::PlanetInfo& planetInfo,
                                   const UserDataRecords::ExpeditionInfo& expeditionInfo) {
    master_ = master;
    expeditionInfo_ = expeditionInfo;
    const int level = master.Level();
    isPlayable_ = planetInfo.ul && expeditionInfo.cl + 1 >= level;
    isCleared_ = expeditionInfo.cl >= level;
    SetToggle(togglePlayable, isPlayable_);
    SetToggle(toggleCleared, isCleared_);
    if (LocalizationText* text = textLevel.Get()) {
        text->SetLocalizeFunction([level] { return Localization::GetDifficultyLevelName(level); });
    }
}

void ExpeditionStageComponent::SetIsSelected(bool value) {
    isSelected_ = value;
    SetToggle(toggleSelect, value);
}
