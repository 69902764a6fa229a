/*
 * Holds the player's selection for a composition and derives the slots, the lock and the ready
 * state from it. Select, Unselect and OnClickClear change SelectedSet and then call Refresh, which
 * recomputes everything and raises onRefresh_ last. Derived panels supply the slots, the record
 * and grade lookups, the check and the composition itself. Initialize connects the slot clicks, so
 * it has to run once the slots are known. OnClickComposition goes on to Composition only when
 * CheckComposition returns Success.
 */
#pragma once

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "lobby/icons/IconEntityComponent.h"
#include "lobby/pickers/GradeLocks.h"
#include "lobby/pickers/PickerPopups.h"
#include "masterdata/ElementInfo.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/ResultCode.h"
#include "shell/text/Localization.h"
#include "shell/widgets/ToggleUIComponent.h"

// Merges owned entities: the player fills the slots with entities of one grade and composing them
// gives one entity of the next grade, picked from a list. The selection (instance guids, slot i shows
// entry i) lives as long as the panel; the page fills it and refreshes its lists on OnRefresh.
template <class T> class CompositionPanel : public OrvAsset::UITransitionComponent {
public:
    using Icon = IconEntityComponent<T>;
    using OnComposition = std::function<void(const ElementInfo&)>;

    platform::Ref<ToggleUIComponent> toggleCompositionLock;
    platform::Ref<ToggleUIComponent> toggleComposition;
    // Select keeps this free of duplicates and no longer than SlotCount(). Code that writes to it
    // directly must keep both rules and call Refresh afterwards.
    std::vector<std::string> SelectedSet;
    // The panel's own buttons, hooked when its layout is read.
    std::vector<platform::Subscription> wiring;

    CompositionPanel() {
        keep_[0] = onRefresh_.Subscribe([] {});
        keep_[1] = onAutoSelect_.Subscribe([] {});
    }

    platform::Event<>& OnRefresh() { return onRefresh_; }
    platform::Event<>& OnAutoSelect() { return onAutoSelect_; }

    virtual const std::vector<platform::Ref<Icon>>& Slots() const = 0;
    virtual void Initialize() {
        const platform::Ref<CompositionPanel> self(this);
        // Starting from an empty list keeps subscriptions from piling up when Initialize runs
        // again.
        slotClicks_.clear();
        for (const platform::Ref<Icon>& slot : Slots()) {
            Icon* icon = slot.Get();
            if (icon == nullptr) continue;
            icon->Initialize(nullptr);
            slotClicks_.push_back(icon->OnClick().Subscribe([self](Icon* clicked, bool isRightClick) {
                if (CompositionPanel* panel = self.Get()) panel->OnClickSlot(clicked, isRightClick);
            }));
        }
        Refresh();
    }
    virtual std::optional<T> GetData(const std::string& id) const = 0;
    virtual bool CanComposition(const std::string& id) const = 0;
    virtual int GetGrade(const std::string& id) const = 0;
    // An override has to tell the player why it refuses, since OnClickComposition returns without
    // a word on any code but Success.
    virtual ResultCode CheckComposition() = 0;
    // The callback may come long after this returns, as the player first has to pick a result.
    virtual void Composition(OnComposition onComposition) = 0;

    int SlotCount() const { return static_cast<int>(Slots().size()); }

    void Refresh() {
        // The index runs on from the first loop into the second: with 3 slots and 2 entries, slots
        // 0 and 1 get records and slot 2 is emptied. SetSlot ignores entries beyond the last slot.
        int i = 0;
        for (; i < static_cast<int>(SelectedSet.size()); ++i)
            SetSlot(i, GetData(SelectedSet[static_cast<size_t>(i)]));
        for (; i < SlotCount(); ++i) SetSlot(i, std::nullopt);
        int grade = 0;
        std::optional<std::string> planet;
        const bool locked = CheckLock(grade, planet);
        if (ToggleUIComponent* lock = toggleCompositionLock.Get()) lock->SetIsOn(locked);
        const bool ready = static_cast<int>(SelectedSet.size()) >= SlotCount() && CheckGrade() && !locked;
        if (ToggleUIComponent* compose = toggleComposition.Get()) compose->SetIsOn(ready);
        // Stored before the event is raised, so that a handler asking IsLocked or IsReady gets the
        // new state.
        isLocked_ = locked;
        isReady_ = ready;
        onRefresh_.Invoke();
    }

    // Refuses an unsuitable id, a full selection, a duplicate and an id without a record, all
    // without a refresh. Grades are not compared here: a mixed selection is accepted, and
    // CheckGrade then keeps it from becoming ready.
    bool Select(const std::string& id) {
        if (!CanComposition(id)) return false;
        if (static_cast<int>(SelectedSet.size()) >= SlotCount()) return false;
        if (std::find(SelectedSet.begin(), SelectedSet.end(), id) != SelectedSet.end()) return false;
        if (!GetData(id)) return false;
        SelectedSet.push_back(id);
        Refresh();
        return true;
    }

    bool Unselect(const std::string& id) {
        if (id.empty() || SelectedSet.empty()) return false;
        const auto found = std::find(SelectedSet.begin(), SelectedSet.end(), id);
        if (found == SelectedSet.end()) return false;
        SelectedSet.erase(found);
        Refresh();
        return true;
    }

    void SetSlot(int index, const std::optional<T>& record) {
        if (index < 0 || index >= SlotCount()) return;
        if (Icon* slot = Slots()[static_cast<size_t>(index)].Get()) slot->Set(record, 1);
    }

    // The highest selected grade; for grades 2 to 4 the gate planet of the next grade, locked while the
    // player has not unlocked it.
    bool CheckLock(int& grade, std::optional<std::string>& planetId) const {
        // Both outputs are reset first, so an empty selection reports grade 0 and no planet
        // whatever the caller passed in.
        grade = 0;
        planetId.reset();
        if (SelectedSet.empty()) return false;
        for (const std::string& id : SelectedSet) grade = std::max(grade, GetGrade(id));
        // Selected grades 2 and 3 give a highest grade of 3, so the planet for grade 4 is looked
        // up. Grades 0, 1 and 5 have no gate and are never locked.
        if (grade >= 2 && grade <= 4) planetId = GradeLocks::UnlockPlanet(grade + 1);
        // Passing this test means that a true result always comes with a planet id that is set and
        // not empty; callers may dereference it.
        if (!planetId || planetId->empty()) return false;
        return GradeLocks::IsPlanetLocked(planetId);
    }

    // Each entity has the grade of the one before it; a grade of 0 matches whatever follows it.
    bool CheckGrade() const {
        // Grades 2, 2, 3 fail, and 0, 3, 3 pass. The leniency goes one way: 3, 0 fails, because
        // only the earlier grade may be 0. Fewer than two entries always pass.
        for (size_t i = 1; i < SelectedSet.size(); ++i) {
            const int before = GetGrade(SelectedSet[i - 1]);
            if (before != 0 && before != GetGrade(SelectedSet[i])) return false;
        }
        return true;
    }

    void OnClickSlot(Icon* slotIcon, bool isRightClick) {
        (void)isRightClick;
        if (slotIcon == nullptr) return;
        Unselect(slotIcon->DataId());
        // Also reached when nothing was removed, so a click on an empty slot still raises
        // onRefresh_.
        Refresh();
    }

    void OnClickComposition() {
        if (CheckComposition() != ResultCode::Success) return;
        const platform::Ref<CompositionPanel> self(this);
        Composition([self](const ElementInfo& element) {
            // Without an id there is nothing to present, so the selection stays as it is.
            if (!element.id || element.id->empty()) return;
            // The panel may be gone by the time the pick is confirmed; the reward is opened all
            // the same.
            if (CompositionPanel* panel = self.Get()) panel->OnClickClear();
            PickerPopups::Get().OpenReward(Localization::Get("composition_complete"), element);
            PickerPopups::Get().RefreshUserInfo();
        });
    }

    void OnClickAutoSelect() { onAutoSelect_.Invoke(); }

    void OnClickClear() {
        SelectedSet.clear();
        Refresh();
    }

    bool IsLocked() const { return isLocked_; }
    bool IsReady() const { return isReady_; }

private:
    platform::Event<> onRefresh_;
    platform::Event<> onAutoSelect_;
    platform::Subscription keep_[2];
    std::vector<platform::Subscription> slotClicks_;
    bool isLocked_ = false;
    bool isReady_ = false;
};
