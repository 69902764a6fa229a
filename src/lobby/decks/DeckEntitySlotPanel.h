#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/icons/IconEntityComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/ResultCode.h"
#include "shell/widgets/SwipeComponent.h"

template <class T> class DeckEntityPanel;

// One page of a deck editor's carousel: the slot icons of the deck the carousel hands it. Clicks and
// organize presses on its slots go to the deck panel, which owns the placement rules; the concrete
// page answers the deck questions from the player data for the deck it shows.
template <class T> class DeckEntitySlotPanel : public SwipeComponent {
public:
    using Icon = IconEntityComponent<T>;
    using Page = DeckEntitySlotPanel<T>;

    // Authored: the slot icons in slot order.
    std::vector<platform::Ref<Icon>> slots;

    DeckEntitySlotPanel() {
        keep_[0] = onClick_.Subscribe([](Page*, Icon*) {});
        keep_[1] = onOrganize_.Subscribe([](Page*, Icon*) {});
    }

    DeckEntityPanel<T>* DeckPanel() const { return deckPanel_.Get(); }
    // The deck this page shows; -1 until the carousel first hands it one.
    int CurrentIndex() const { return currentIndex_; }
    const std::vector<platform::Ref<Icon>>& Slots() const { return slots; }
    platform::Event<Page*, Icon*>& OnClick() { return onClick_; }
    platform::Event<Page*, Icon*>& OnOrganize() { return onOrganize_; }

    // The carousel's refresh: refills only for another deck.
    void Refresh(int index) override {
        if (index == currentIndex_) return;
        currentIndex_ = index;
        Refresh();
    }

    virtual void Initialize(DeckEntityPanel<T>* deckPanel) {
        deckPanel_ = deckPanel;
        // Dropped before they are made again, so a second Initialize never doubles a handler.
        wiring_.clear();
        platform::Ref<Page> self(this);
        for (const platform::Ref<Icon>& slot : slots) {
            Icon* icon = slot.Get();
            if (icon == nullptr) continue;
            icon->SetSelected(false);
            icon->SetOrganized(false);
            icon->Initialize([self] { return self ? self->currentIndex_ : -1; });
            icon->Set(std::nullopt, 1);
            wiring_.push_back(icon->OnClick().Subscribe([this](Icon* i, bool isRightClick) { OnClickSlot(i, isRightClick); }));
            wiring_.push_back(icon->OnOrganize().Subscribe([this](Icon* i) { OnClickOrganize(i); }));
            icon->GetGameObject().SetActive(true);
        }
    }

    virtual void Refresh() {
        for (size_t i = 0; i < slots.size(); ++i) {
            if (Icon* icon = slots[i].Get()) icon->Set(GetSlotData(static_cast<int>(i)), 1);
        }
    }

    void SetBlocked(int index, bool isBlocked) {
        if (index < 0 || index >= static_cast<int>(slots.size())) return;
        if (Icon* icon = slots[size_t(index)].Get()) icon->SetBlocked(isBlocked);
    }

    void OnClickSlot(Icon* slotIcon, bool isRightClick) {
        (void)isRightClick;
        onClick_.Invoke(this, slotIcon);
    }
    void OnClickOrganize(Icon* slotIcon) { onOrganize_.Invoke(this, slotIcon); }

    virtual bool IsInDeck(const std::string& id) const = 0;
    // None for an empty slot.
    virtual std::optional<T> GetSlotData(int index) const = 0;
    virtual ResultCode SetSlot(int index, const T& record) = 0;
    virtual ResultCode UnsetSlot(const T& record) = 0;

private:
    platform::Ref<DeckEntityPanel<T>> deckPanel_;
    int currentIndex_ = -1;
    platform::Event<Page*, Icon*> onClick_;
    platform::Event<Page*, Icon*> onOrganize_;
    platform::Subscription keep_[2];
    std::vector<platform::Subscription> wiring_;
};
