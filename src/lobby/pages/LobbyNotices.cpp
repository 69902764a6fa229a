/*
 * Works through the lobby's waiting notices in order, where closing one popup brings up the next.
 * LobbyPage::Update starts the chain with NextAction, RunNotice picks the popup for the notice's
 * kind, and OpenNotice ties its closing to ContinueChain, which takes the next entry.
 * chainRunning_ is set while such a popup is up and keeps Update from starting a second chain. An
 * empty queue clears it and hands over to tutorialStarter_, if one is set.
 */
#include "lobby/pages/LobbyPage.h"

#include <algorithm>

#include "foundation/GlobalLogger.h"
#include "lobby/pages/notices/LobbyNoticePopups.h"
#include "playerdata/UserData.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/ShopPopupEntry.h"
#include "shell/pages/RewardPopup.h"
#include "shell/text/Localization.h"
#include "shell/ui/GlobalUIManager.h"

// Plain actions keep the default kind, which SameKeyAs never matches, so the same step can be
// queued several times.
void LobbyPage::Enqueue(std::function<void()> entry) {
    LobbyNotice notice;
    notice.action = std::move(entry);
    actionQueue_.push_back(std::move(notice));
}

// Compares only with entries still waiting; one already taken from the queue no longer counts. Two
// trophy notices for the same planet and trophy become one even if their medals differ, while
// another trophy of that planet is queued as well.
void LobbyPage::Enqueue(LobbyNotice notice) {
    const bool waiting = std::any_of(actionQueue_.begin(), actionQueue_.end(),
                                     [&notice](const LobbyNotice& queued) { return queued.SameKeyAs(notice); });
    if (!waiting) actionQueue_.push_back(std::move(notice));
}

void LobbyPage::NextAction() {
    if (actionQueue_.empty()) {
        chainRunning_ = false;
        if (tutorialStarter_) tutorialStarter_();
        return;
    }
    // Taken off the queue before it runs, because what it runs may add entries or ask for the next
    // one.
    LobbyNotice notice = std::move(actionQueue_.front());
    actionQueue_.pop_front();
    RunNotice(std::move(notice));
}

void LobbyPage::ContinueChain() {
    // This call takes the next entry itself. If the arming stayed set, Update would take one more
    // as soon as chainRunning_ was cleared.
    isActionQueueReady_ = false;
    NextAction();
}

template <class T> void LobbyPage::OpenNotice(std::function<void(T&)> fill, std::function<void()> then) {
    // Set before the popup is asked for, so Update cannot start another entry while the popup is
    // still on its way.
    chainRunning_ = true;
    platform::Ref<LobbyPage> self = this;
    const auto goOn = [self, then] {
        if (!self) return;
        if (then) then();
        self->ContinueChain();
    };
    GlobalUIManager::Instance()->OpenPopup<T>([fill = std::move(fill), goOn](T* popup) {
        // A popup that could not be opened counts as closed, so the chain goes on and does not
        // stall.
        if (popup == nullptr) {
            goOn();
            return;
        }
        fill(*popup);
        popup->SubscribeClosed(goOn);
    });
}

void LobbyPage::RunNotice(LobbyNotice notice) {
    using Kind = LobbyNotice::Kind;
    UserData* user = UserData::Data();
    switch (notice.kind) {
    case Kind::Action:
        // Cleared before the action runs, so that an action which opens a notice of its own can
        // set it again. The entries behind it wait until the queue is armed anew or the action
        // continues the chain.
        chainRunning_ = false;
        if (notice.action) notice.action();
        return;
    case Kind::Star: {
        const std::string message = Localization::Get("collect_star_auto_reward");
        OpenNotice<RewardPopup>([message, elements = std::move(notice.elements)](RewardPopup& popup) {
            popup.Set(message, elements);
        });
        return;
    }
    case Kind::LevelUp:
        OpenNotice<LevelUpPopup>([level = notice.value, exp = notice.amount](LevelUpPopup& popup) {
            popup.Set(level, exp);
        });
        return;
    case Kind::Unlock: {
        const auto contents = static_cast<UserData::ContentsType>(notice.value);
        OpenNotice<UnlockPopup>([contents](UnlockPopup& popup) { popup.Set(contents); });
        // The record is marked as soon as the popup has been asked for, not when it closes. The
        // contents are refreshed afterwards, so they are drawn from the marked record.
        if (user != nullptr) user->SetUnlockContents(contents);
        OnRefreshContents();
        return;
    }
    case Kind::Trophy: {
        const auto trophy = static_cast<TrophyType>(notice.value);
        // The planet's key is copied into the callback, not moved, because the record is marked
        // with it below.
        OpenNotice<TrophyPopup>([planet = notice.key, medals = notice.amount, trophy](TrophyPopup& popup) {
            popup.Set(planet, medals, trophy);
        });
        if (user != nullptr) user->SetPlanetTrophyNotice(notice.key, trophy);
        return;
    }
    case Kind::PlanetContents:
        OpenNotice<PlanetContentsPopup>([planet = notice.key](PlanetContentsPopup& popup) {
            popup.Set(planet, PlanetContentsPopup::ContentsType::WildAndChallenge);
        });
        if (user != nullptr) user->ClearPlanetWildAndChallengeNotice(notice.key);
        return;
    case Kind::Attendance:
        OpenNotice<AttendancePopup>([](AttendancePopup& popup) { popup.Set(true); });
        return;
    case Kind::Membership: {
        // The reward's own popup ends the chain: the entries behind it wait for the next arming.
        chainRunning_ = false;
        if (user == nullptr || !user->GetMembershipInfo(notice.key).GetReward()) return;
        if (RewardPopup* popup = GlobalUIManager::Instance()->GetOpenedPopup<RewardPopup>()) {
            chainRunning_ = true;
            platform::Ref<LobbyPage> self = this;
            popup->SubscribeClosed([self] {
                if (self) self->chainRunning_ = false;
            });
        }
        return;
    }
    case Kind::FirstContents: {
        if (tutorialQuery_ && tutorialQuery_()) {
            chainRunning_ = false;
            return;
        }
        // The offer is the shop's, known here by the product only.
        chainRunning_ = true;
        platform::Ref<LobbyPage> self = this;
        const auto goOn = [self] {
            if (!self) return;
            self->OnRefreshContents();
            self->ContinueChain();
        };
        ShopPopupEntry::OpenPackage("pkg_first", [goOn](UIPopup* popup) {
            if (popup == nullptr) {
                goOn();
                return;
            }
            popup->SubscribeClosed(goOn);
        });
        return;
    }
    case Kind::PaidOrder:
        ProcessTransaction(notice.order);
        return;
    }
}

// The paid-order delivery opens these too.
template void LobbyPage::OpenNotice<RewardPopup>(std::function<void(RewardPopup&)>, std::function<void()>);
// The template's body stands in this source, so a popup type that another source uses needs an
// instantiation here, or linking fails.
template void LobbyPage::OpenNotice<CommonPopup>(std::function<void(CommonPopup&)>, std::function<void()>);
