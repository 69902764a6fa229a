/*
 * Drives the carousel of operations and its cards. OperationPanel::Set binds the cards, subscribes
 * to the swipe panel and moves it; each refresh of that panel then updates the stored index, the
 * dots and the panel's count. A card turns its own index into an operation and borrows that
 * operation's art from the panel, giving back what it held. While the panel is enabled, a tick
 * each second redraws the cards, which take the day's state from Today, as the panel does.
 */
#include "lobby/pages/expedition/OperationPanel.h"

#include "platform/ui/Text.h"

#include "lobby/pages/expedition/ExpeditionPage.h"
#include "lobby/pages/expedition/OperationDay.h"
#include "masterdata/MasterStageRules.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/scene/GameObject.h"
#include "shell/GlobalResourceManager.h"
#include "platform/ui/events/Button.h"
#include "playerdata/Common.h"
#include "playerdata/UserData.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ContentsArt.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

constexpr int kOperationCount = 3;

// Without user data the day is still worked out, with no clear recorded, so the count is 0.
OperationDay Today() {
    const UserData* user = UserData::Data();
    return user != nullptr ? OperationDay::Now(user->OperationClearDay(), user->OperationClearCountToday())
                           : OperationDay::Now(0, 0);
}

void SetToggle(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

// An empty function means a cleared label; callers pass one to take away a count or a countdown.
void SetText(const platform::Ref<LocalizationText>& label, std::function<std::string()> text) {
    LocalizationText* l = label.Get();
    if (l == nullptr) return;
    if (text) {
        l->SetLocalizeFunction(std::move(text));
        return;
    }
    // The cards are redrawn every second: a text already empty is left alone.
    const platform::Text* shown = l->Text();
    if (l->Key().empty() && shown != nullptr && shown->GetText().empty()) return;
    l->SetText({});
}

std::function<std::string()> RemainText(int remaining) {
    return [remaining] { return Localization::Format("ads_remain_p1", {remaining}); };
}

} // namespace

std::string OperationPanel::ContentsId(MasterOperationContentsType type) {
    switch (type) {
    case MasterOperationContentsType::DeepExpedition: return "deepexpedition";
    case MasterOperationContentsType::StrongholdDefense: return "strongholddefense";
    case MasterOperationContentsType::TrojanHorse: return "trojanhorse";
    // Other values give an empty id, which SetArt and ReturnArt both turn away.
    default: return {};
    }
}

void OperationPanel::Set(int contentsNumber) {
    // Made once: the page sets its panel at every opening.
    if (dots_.empty() && dotTemplate && dotParent) {
        for (int i = 0; i < kOperationCount; ++i) {
            if (ToggleUIComponent* dot = dotTemplate.Instantiate(&dotParent->GetTransform())) {
                dot->SetIsOn(false);
                dots_.emplace_back(dot);
            }
        }
    }
    // The cards learn their panel before the carousel moves, because a card can borrow art only
    // from a panel it knows.
    for (const auto& ref : components) {
        if (OperationComponent* component = ref.Get()) component->Set(this);
    }
    // INT_MAX matches no operation number, so the next Refresh runs in full even when the same
    // operation is opened again.
    prevContentsNumber_ = INT_MAX;
    SwipePanel* swipe = swipePanel.Get();
    if (swipe == nullptr) {
        Refresh(contentsNumber - 1, false);
        return;
    }
    swipe->SetIndexRange({0, kOperationCount - 1});
    platform::Ref<OperationPanel> self = this;
    // Subscribed before MoveTo, so that a refresh raised by the move itself is not missed.
    swipeRefresh_ = swipe->OnRefresh().Subscribe([self](SwipePanel&) {
        if (self) self->OnSwipeRefresh();
    });
    swipe->MoveTo(contentsNumber - 1, true);
}

void OperationPanel::OnSwipeRefresh() {
    if (SwipePanel* swipe = swipePanel.Get()) Refresh(swipe->Index(), false);
}

// Takes a 0-based index, while operations are numbered from 1: index 1 is operation 2. The index
// is stored in any case, but a repeat of the same page stops there unless forced, which spares
// saving the choice again.
void OperationPanel::Refresh(int index, bool force) {
    index_ = index;
    if (prevContentsNumber_ == index + 1 && !force) return;
    prevContentsNumber_ = index + 1;
    if (UserData* user = UserData::Data()) user->SetPlayContentsPlanetIndex(MasterPlayContentsType::Operation, index);
    contentsType_ = static_cast<MasterOperationContentsType>(index + 1);
    for (std::size_t i = 0; i < dots_.size(); ++i) SetToggle(dots_[i], static_cast<int>(i) == index);
    const OperationDay day = Today();
    // The remaining count stands in one place at a time: here without Monetization, and on the
    // open card with it.
    SetText(textRemainCount, day.monetization ? std::function<std::string()>{} : RemainText(day.Remaining()));
}

void OperationPanel::OnClickPrevious() {
    // Only the carousel is moved; the dots and the stored index follow through OnSwipeRefresh.
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(swipe->Index() - 1, false);
}

void OperationPanel::OnClickNext() {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(swipe->Index() + 1, false);
}

void OperationPanel::MoveTo(int number) {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(number - 1, false);
}

// artMap_ lists only idle art. An instance leaves the list when it goes to a card and comes back
// through ReturnArt, so no two cards hold the same one.
ContentsArt* OperationPanel::SetArt(const std::string& contentsId, platform::Transform& root) {
    if (contentsId.empty()) return nullptr;
    std::vector<platform::Ref<ContentsArt>>& idle = artMap_[contentsId];
    // References to destroyed art are dropped first, so that the list's last entry can be used
    // below without a test.
    std::erase_if(idle, [](const platform::Ref<ContentsArt>& art) { return !art; });
    if (idle.empty()) {
        // A missing template is looked for once. A found one makes another instance while every one
        // made is on a card: a carousel hands a card its new index before the card that held the art
        // has given it back.
        if (missingArt_.contains(contentsId)) return nullptr;
        platform::Transform* parking = contentsRoot ? &contentsRoot->GetTransform() : &GetGameObject().GetTransform();
        platform::GameObject* made = GlobalResourceManager::Instance()->LoadOperationArtPrefab(contentsId).Instantiate(parking);
        ContentsArt* art = made != nullptr ? made->GetComponent<ContentsArt>() : nullptr;
        if (art == nullptr) {
            missingArt_.insert(contentsId);
            return nullptr;
        }
        ++artMade_[contentsId];
        idle.emplace_back(art);
    }
    ContentsArt* art = idle.back().Get();
    idle.pop_back();
    platform::Transform& transform = art->GetGameObject().GetTransform();
    // The placement is reset at every handover, so the art sits alike on each card whatever its
    // earlier parent or template left.
    transform.SetParent(&root, false);
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    transform.SetLocalRotationZ(0.0f);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    return art;
}

// The id must be the one the art was taken under, or a card would later get another operation's
// art. Each instance is to be returned once, since a second entry would let two cards take it. An
// id that SetArt never saw has no list and is ignored.
void OperationPanel::ReturnArt(const std::string& contentsId, ContentsArt* art) {
    if (contentsId.empty() || art == nullptr) return;
    const auto found = artMap_.find(contentsId);
    if (found == artMap_.end()) return;
    found->second.emplace_back(art);
    platform::Transform* parking = contentsRoot ? &contentsRoot->GetTransform() : &GetGameObject().GetTransform();
    art->GetGameObject().GetTransform().SetParent(parking, false);
}

int OperationPanel::ArtMade(const std::string& contentsId) const {
    const auto found = artMade_.find(contentsId);
    return found != artMade_.end() ? found->second : 0;
}

void OperationPanel::Start() {
    // Idle art is parked under contentsRoot, so making it inactive keeps that art out of sight.
    if (contentsRoot) contentsRoot->SetActive(false);
    if (SwipePanel* swipe = swipePanel.Get()) swipe->Refresh();
}

void OperationPanel::OnEnable() {
    if (GlobalUIManager* ui = GlobalUIManager::Existing()) {
        platform::Ref<OperationPanel> self = this;
        // Lasts until OnDisable drops it, so a hidden panel does no work each second.
        seconds_ = ui->OnTimeSeconds().Subscribe([self] {
            if (self) self->RefreshStates();
        });
    }
}

void OperationPanel::OnDisable() {
    seconds_ = {};
}

void OperationPanel::RefreshStates() {
    for (const auto& ref : components) {
        if (OperationComponent* component = ref.Get()) component->RefreshState();
    }
}

// The button must be set beforehand, or nothing is bound. A repeated call replaces the earlier
// binding.
void OperationComponent::BindButton() {
    platform::Ref<OperationComponent> self = this;
    if (platform::Button* b = button.Get()) click_ = b->OnClick().Subscribe([self] {
        if (self) self->OnClickButton();
    });
}

void OperationComponent::Set(OperationPanel* owner) {
    panel_ = owner;
    // Forgetting the last index lets Refresh pass its own repeat test. A card that got its index
    // before it had a panel, and so has no art, is drawn again with it; one with no index yet
    // waits for its first Refresh.
    const int last = lastIndex_;
    lastIndex_ = INT_MAX;
    if (last != INT_MAX) Refresh(last);
}

void OperationComponent::Refresh(int index) {
    if (index == lastIndex_) return;
    lastIndex_ = index;
    // Wraps an index on either side of the range: 4 gives operation 2, and -1 gives operation 3.
    type_ = static_cast<MasterOperationContentsType>(((index % 3) + 3) % 3 + 1);
    const std::string id = OperationPanel::ContentsId(type_);
    OperationPanel* owner = panel_.Get();
    ContentsArt* art = nullptr;
    if (owner != nullptr) {
        platform::Transform& root = displayRoot ? displayRoot->GetTransform() : GetGameObject().GetTransform();
        art = owner->SetArt(id, root);
    }
    if (art != contentsArt_.Get()) {
        // id_ still names the previous operation here, so the old art goes back to its own list.
        // Were id_ set earlier, the art would be filed under the new operation.
        if (owner != nullptr) owner->ReturnArt(id_, contentsArt_.Get());
        contentsArt_ = art;
    }
    GetGameObject().SetActive(true);
    id_ = id;
    if (LocalizationText* title = textTitle.Get()) title->SetKey("operation_" + id);
    RefreshState();
}

void OperationComponent::RefreshState() {
    // The tick can reach a card that has no index yet, and it has no operation to show.
    if (type_ == MasterOperationContentsType::None) return;
    const OperationDay day = Today();
    const bool locked = day.IsLocked(type_);
    const bool usedUp = day.IsUsedUp(type_);
    SetText(textRemainCount,
            locked || usedUp || !day.monetization ? std::function<std::string()>{} : RemainText(day.Remaining()));
    if (platform::Button* b = button.Get()) b->SetInteractable(!locked && !usedUp);
    SetToggle(toggleLocked, locked);
    SetToggle(toggleCleared, usedUp);
    if (locked) {
        // The seconds are fixed at this pass, and the countdown moves because the next pass sets a
        // new function. With 600 seconds to midnight, an operation two steps away shows 87,000.
        const int seconds = static_cast<int>(day.SecondsUntilOpen(type_));
        SetText(textRemainTime, [seconds] { return Common::GetHourTimeString(seconds); });
    } else {
        SetText(textRemainTime, {});
    }
}

void OperationComponent::OnClickButton() {
    const UserData* user = UserData::Data();
    if (user == nullptr || !user->CheckUnlockContents(UserData::ContentsType::Expedition)) return;
    // Asked again at the click, since the date can change after the pass that last set the
    // button's state.
    if (ServiceTypeCheck::Check(ServiceType::Monetization) && UserData::GetTodayOperation() != type_) return;
    ExpeditionPage::OpenStagePopup(type_);
}
