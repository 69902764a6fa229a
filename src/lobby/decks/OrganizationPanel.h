#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "foundation/FromToCurve.h"
#include "foundation/RectTransformExtension.h"
#include "foundation/SafeCoroutine.h"
#include "foundation/ShellServices.h"
#include "lobby/decks/SlotLayoutPanel.h"
#include "lobby/icons/IconEntityComponent.h"
#include "platform/math/Vector3.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "playerdata/ResultCode.h"

template <class T> class DeckEntityPanel;

// The radial slot menu of a deck editor: opened at a selected list icon, a copy of the icon flies to
// its centre while the current deck's slots spread out on the ring and an overlay dims the page. It
// follows its icon as the list scrolls (kept between two corner markers) and closes when the icon
// loses the selection or the overlay is clicked. The concrete menu names the deck it edits.
template <class T> class OrganizationPanel : public SlotLayoutPanel {
public:
    using Icon = IconEntityComponent<T>;
    using Menu = OrganizationPanel<T>;

    // Authored.
    std::vector<platform::Ref<Icon>> slots;
    platform::Ref<Icon> centerItem;
    OrvAsset::FromToCurve centerItemCurve = OrvAsset::FromToCurve::DefaultLinear();
    platform::Ref<OrvAsset::UITransitionComponent> overlay;
    platform::Ref<platform::Transform> lbPosition;
    platform::Ref<platform::Transform> rtPosition;

    OrganizationPanel() { keep_ = onOrganize_.Subscribe([](Menu*, Icon*) {}); }

    DeckEntityPanel<T>* DeckPanel() const { return deckPanel_.Get(); }
    // The list icon the menu stands at, or none.
    Icon* FollowedIcon() const { return icon_.Get(); }
    platform::Event<Menu*, Icon*>& OnOrganize() { return onOrganize_; }

    virtual int DeckIndex() const = 0;
    virtual bool IsInDeck(const std::string& id) const = 0;
    virtual std::optional<T> GetSlotData(int index) const = 0;
    virtual ResultCode SetSlot(int index, const T& record) = 0;
    virtual ResultCode UnsetSlot(const T& record) = 0;

    virtual void Initialize(DeckEntityPanel<T>* deckPanel) {
        deckPanel_ = deckPanel;
        wiring_.clear();
        platform::Ref<Menu> self(this);
        for (const platform::Ref<Icon>& slot : slots) {
            Icon* icon = slot.Get();
            if (icon == nullptr) continue;
            icon->SetSelected(false);
            icon->SetOrganized(false);
            icon->Initialize([self] { return self ? self->DeckIndex() : 0; });
            icon->Set(std::nullopt, 1);
            wiring_.push_back(icon->OnOrganize().Subscribe([this](Icon* i) { OnClickOrganize(i); }));
            icon->GetGameObject().SetActive(true);
        }
        Set(nullptr, true);
    }

    // Opens the menu at the icon, or closes it for none.
    void Set(Icon* target, bool isImmediately) {
        Icon* center = centerItem.Get();
        if (isImmediately) {
            if (flight_) flight_.Stop();
            if (center != nullptr) {
                if (target != nullptr) center->Set(target->Data(), 1);
                if (auto* rect = center->GetGameObject().template GetComponent<platform::RectTransform>()) {
                    rect->SetLocalPosition({});
                } else {
                    center->GetTransform().SetLocalPosition({});
                }
            }
        } else if (target != nullptr && center != nullptr) {
            center->Set(target->Data(), 1);
            center->SetSelected(true);
            const platform::Vector3 start = OrvAsset::RectTransformExtension::WorldPosition(target->GetTransform());
            const platform::Vector3 end = Adjust(start);
            if (flight_) flight_.Stop();
            platform::Ref<Icon> flying(center);
            flight_ = ShellServices::Main(centerItemCurve.UnscaledRoutine([flying, start, end](float value) {
                Icon* item = flying.Get();
                if (item == nullptr) return;
                const float v = std::clamp(value, 0.0f, 1.0f);
                OrvAsset::RectTransformExtension::SetWorldPosition(item->GetTransform(), start + (end - start) * v);
            }));
        }
        icon_ = target;
        if (target == nullptr) {
            isImmediately ? HideImmediately() : static_cast<void>(Hide());
        } else {
            isImmediately ? ShowImmediately() : static_cast<void>(Show());
        }
    }

    void Refresh() override {
        for (size_t i = 0; i < slots.size(); ++i) {
            if (Icon* icon = slots[i].Get()) icon->Set(GetSlotData(static_cast<int>(i)), 1);
        }
    }

    void SetBlocked(int index, bool isBlocked) {
        if (index < 0 || index >= static_cast<int>(slots.size())) return;
        if (Icon* icon = slots[size_t(index)].Get()) icon->SetBlocked(isBlocked);
    }

    // The position kept inside the markers' rectangle in x and y (world space); z unchanged.
    platform::Vector3 Adjust(platform::Vector3 position) const {
        if (platform::Transform* lb = lbPosition.Get()) {
            const platform::Vector3 p = OrvAsset::RectTransformExtension::WorldPosition(*lb);
            position.x = std::max(position.x, p.x);
            position.y = std::max(position.y, p.y);
        }
        if (platform::Transform* rt = rtPosition.Get()) {
            const platform::Vector3 p = OrvAsset::RectTransformExtension::WorldPosition(*rt);
            position.x = std::min(position.x, p.x);
            position.y = std::min(position.y, p.y);
        }
        return position;
    }

    void OnClickOrganize(Icon* slotIcon) { onOrganize_.Invoke(this, slotIcon); }
    void OnClickOverlay() { Set(nullptr, false); }
    // A click on the overlay's button closes the menu.
    void WireOverlayButton(platform::Button& button) {
        overlayClick_ = button.OnClick().Subscribe([this] { OnClickOverlay(); });
    }

protected:
    // After the list scrolled this frame: stand over the icon, and close once it lost the selection.
    void LateUpdate() override {
        Icon* followed = icon_.Get();
        if (followed == nullptr) return;
        OrvAsset::RectTransformExtension::SetWorldPosition(
            GetTransform(), Adjust(OrvAsset::RectTransformExtension::WorldPosition(followed->GetTransform())));
        if (!followed->IsSelected()) {
            icon_ = nullptr;
            Hide();
        }
    }

    platform::Routine ShowRoutine() override {
        if (auto* dim = overlay.Get()) dim->Show();
        OrvAsset::SafeCoroutine ring = StartTransitionRoutine(SlotLayoutPanel::ShowRoutine());
        co_await ring;
    }
    platform::Routine HideRoutine() override {
        if (auto* dim = overlay.Get()) dim->Hide();
        OrvAsset::SafeCoroutine ring = StartTransitionRoutine(SlotLayoutPanel::HideRoutine());
        co_await ring;
    }
    void ShowImmediatelyRoutine() override {
        if (auto* dim = overlay.Get()) dim->ShowImmediately();
        SlotLayoutPanel::ShowImmediatelyRoutine();
    }
    void HideImmediatelyRoutine() override {
        if (auto* dim = overlay.Get()) dim->HideImmediately();
        SlotLayoutPanel::HideImmediatelyRoutine();
    }
    void OnBeginHide() override {
        icon_ = nullptr;
        SlotLayoutPanel::OnBeginHide();
    }

private:
    platform::Ref<DeckEntityPanel<T>> deckPanel_;
    platform::Ref<Icon> icon_;
    OrvAsset::SafeCoroutine flight_;
    platform::Event<Menu*, Icon*> onOrganize_;
    platform::Subscription keep_;
    platform::Subscription overlayClick_;
    std::vector<platform::Subscription> wiring_;
};
