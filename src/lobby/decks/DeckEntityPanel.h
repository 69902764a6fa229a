#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "foundation/ScrollRectExtension.h"
#include "foundation/ShellServices.h"
#include "lobby/decks/DeckEntityIds.h"
#include "lobby/decks/DeckEntitySlotPanel.h"
#include "lobby/decks/OrganizationPanel.h"
#include "lobby/decks/StableMergeSort.h"
#include "lobby/icons/IconEntityComponent.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/scene/Event.h"
#include "platform/scene/FunctionRef.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Templates.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/InputField.h"
#include "playerdata/UserData.h"
#include "shell/text/Localization.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

// True for a name of nothing but blanks (or none at all).
bool IsBlankDeckName(std::string_view name);

// The deck editor of one entity kind: a sorted list with an icon per entity the player can place, and a
// looping carousel of slot pages, one per deck, with page dots and a name field. The player selects an
// entity and puts it into a slot of the shown deck through a slot's organize button or the radial menu.
// The decks live in the player data; every refresh reads them again. The concrete panel names the
// deck, lists the entities and supplies the pages and the menu.
template <class T> class DeckEntityPanel : public OrvAsset::UIComponent {
public:
    using Icon = IconEntityComponent<T>;
    using SlotPage = DeckEntitySlotPanel<T>;
    using Menu = ::OrganizationPanel<T>;
    using EntityAction = platform::FunctionRef<void(const T& record, const std::string& id)>;

    // Authored.
    platform::Ref<platform::InputField> inputName;
    platform::Ref<SwipePanel> swipePanel;
    platform::Ref<platform::ScrollRect> scrollRect;
    float snapOffset = 0.0f;
    bool allowNoSelection = false;
    bool allowSameItemClick = false;
    bool offEmptyIcon = false;
    platform::Ref<ToggleUIComponent> dotTemplate;
    // How a copy of the dot template is made (an object template path in a layout).
    OrvAsset::ObjectTemplate<ToggleUIComponent> dotMaker;
    platform::Ref<ToggleUIComponent> toggleEmpty;

    // Set by the owning page while the player picks several icons.
    bool IsMultiSelectionMode = false;

    DeckEntityPanel() {
        keep_[0] = onSelect_.Subscribe([](Icon*, bool) {});
        keep_[1] = onOrganize_.Subscribe([](Icon*) {});
    }

    virtual int DeckIndex() const = 0;
    virtual void SetDeckIndex(int value) = 0;
    virtual std::string DeckName() const = 0;
    virtual void SetDeckName(const std::string& value) = 0;
    virtual int SlotCount() const = 0;
    virtual EntitySortingType SortingType() const = 0;
    virtual const std::vector<platform::Ref<SlotPage>>& DeckSlotPanels() const = 0;
    virtual Menu* OrganizationPanel() const = 0;
    // The template path of a new list icon.
    virtual std::string IconPrefab() const = 0;
    // The first icon showing the entity of that id (master id or guid), or none.
    virtual Icon* GetIcon(const std::string& id) const = 0;
    // Calls the action once per entity to list, in the kind's order.
    virtual void ForeachEntity(EntityAction action) const = 0;

    Icon* SelectedIcon() const { return selectedIcon_.Get(); }
    const std::vector<platform::Ref<Icon>>& Icons() const { return icons_; }
    // The entities the last refresh listed, with their icons, in list order of the entities.
    size_t ListedCount() const { return listed_; }
    Icon* ListedIcon(std::string_view id) const {
        for (size_t i = 0; i < listed_; ++i) {
            if (iconMap_[i].first == id) return iconMap_[i].second.Get();
        }
        return nullptr;
    }
    const std::vector<platform::Ref<ToggleUIComponent>>& Dots() const { return dots_; }
    platform::Event<Icon*, bool>& OnSelect() { return onSelect_; }
    platform::Event<Icon*>& OnOrganize() { return onOrganize_; }

    virtual void Initialize() {
        wiring_.clear();
        if (platform::InputField* field = inputName.Get()) {
            // The name is the player's own text: shown as it stands, never read as markup.
            if (platform::Text* text = field->textComponent.Get()) text->SetRichText(false);
            wiring_.push_back(field->OnValueChanged().Subscribe([this](const std::string& v) { OnDeckNameChanged(v); }));
        }
        for (const platform::Ref<SlotPage>& ref : DeckSlotPanels()) {
            SlotPage* page = ref.Get();
            if (page == nullptr) continue;
            page->Initialize(this);
            wiring_.push_back(page->OnClick().Subscribe([this](SlotPage* p, Icon* i) { OnClickSlot(p, i); }));
            wiring_.push_back(page->OnOrganize().Subscribe([this](SlotPage* p, Icon* i) { OnOrganizeSlot(p, i); }));
            page->GetGameObject().SetActive(true);
        }
        if (Menu* menu = OrganizationPanel()) {
            menu->Initialize(this);
            wiring_.push_back(menu->OnOrganize().Subscribe([this](Menu* m, Icon* i) { OnOrganizeSlot(m, i); }));
        }
        if (SwipePanel* swipe = swipePanel.Get()) {
            wiring_.push_back(swipe->OnRefresh().Subscribe([this](SwipePanel& s) { OnRefreshDeckSlot(s); }));
        }
        if (ToggleUIComponent* dot = dotTemplate.Get(); dot != nullptr && dots_.empty()) {
            platform::Transform* parent = dot->GetTransform().Parent();
            for (int i = 0; i < UserData::DECK_COUNT; ++i) {
                ToggleUIComponent* made = dotMaker.Instantiate(parent);
                if (made == nullptr) continue;
                made->GetGameObject().SetActive(true);
                made->SetIsOn(false);
                dots_.emplace_back(made);
            }
            dot->GetGameObject().SetActive(false);
        }
        if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(DeckIndex(), true);
    }

    void AddIcon(Icon* icon) {
        if (icon == nullptr) return;
        platform::Ref<DeckEntityPanel> self(this);
        icon->Initialize([self] { return self ? self->DeckIndex() : 0; });
        icon->Set(std::nullopt, 1);
        iconClicks_.push_back(icon->OnClick().Subscribe([this](Icon* i, bool right) { OnClickIcon(i, right); }));
        icons_.emplace_back(icon);
        listOrder_.emplace_back(icon);
    }

    void Show(bool refresh) {
        GetGameObject().SetActive(true);
        if (SwipePanel* swipe = swipePanel.Get(); refresh && swipe != nullptr) swipe->MoveTo(DeckIndex(), true);
    }
    void Hide() { GetGameObject().SetActive(false); }

    void Refresh(bool isImmediately) {
        const int deck = DeckIndex();
        if (SwipePanel* swipe = swipePanel.Get(); swipe != nullptr && swipe->Index() != deck) {
            const int page = swipe->Index();
            // A jump of more than one page is the wrap of the previous and next buttons: one step past
            // the end, which the looping carousel turns into the page at the other end.
            int target = deck;
            if (std::abs(page - deck) > 1) target = deck < page ? page + 1 : page - 1;
            swipe->MoveTo(target, isImmediately);
        }
        RefreshSlots();
        if (platform::InputField* field = inputName.Get()) {
            field->placeholder = Localization::Format("number_p1", {deck + 1});
            field->SetText(DeckName());
        }
        for (size_t i = 0; i < dots_.size(); ++i) {
            if (ToggleUIComponent* dot = dots_[i].Get()) dot->SetIsOn(static_cast<int>(i) == deck);
        }

        listed_ = 0;
        // The selection is found again by its entity's id, copied aside only when its icon is about to
        // show another entity: an icon that keeps its entity is read in place.
        Icon* const selected = SelectedIcon();
        bool copied = false;
        const auto keepSelectedId = [this, selected, &copied](Icon* icon, const std::string* next) {
            if (copied || icon == nullptr || icon != selected) return;
            if (next != nullptr && *next == DeckIdOf(icon)) return;
            remembered_.assign(DeckIdOf(icon));
            copied = true;
        };
        size_t counter = 0;
        // The n-th entity goes to the same icon every refresh, so an unchanged list rewrites each icon
        // with its own record (nothing to allocate) and sorts into the order it already shows.
        ForeachEntity([this, &counter, &keepSelectedId](const T& record, const std::string& id) {
            if (counter >= listOrder_.size()) AddIcon(MakeIcon());
            if (counter >= listOrder_.size()) return;
            Icon* icon = listOrder_[counter].Get();
            if (icon != nullptr) {
                keepSelectedId(icon, &DeckIdOf(record));
                icon->Set(record, 1);
                if (offEmptyIcon) icon->GetGameObject().SetActive(true);
            }
            if (listed_ >= iconMap_.size()) iconMap_.emplace_back();
            iconMap_[listed_].first.assign(id);
            iconMap_[listed_].second = icon;
            ++listed_;
            ++counter;
        });
        for (size_t i = counter; i < listOrder_.size(); ++i) {
            Icon* icon = listOrder_[i].Get();
            if (icon == nullptr) continue;
            keepSelectedId(icon, nullptr);
            icon->Set(std::nullopt, 1);
            if (offEmptyIcon) icon->GetGameObject().SetActive(false);
        }
        const std::string& rememberedId = copied ? remembered_ : DeckIdOf(selected);
        const EntitySortingType key = SortingType();
        icons_.assign(listOrder_.begin(), listOrder_.end());
        StableMergeSort(icons_, sortScratch_, [key](const platform::Ref<Icon>& a, const platform::Ref<Icon>& b) {
            const Icon* x = a.Get();
            const Icon* y = b.Get();
            return x != nullptr && y != nullptr && x->CompareTo(*y, key) < 0;
        });
        PlaceIconsInOrder();
        if (platform::ScrollRect* scroll = scrollRect.Get()) scroll->StopMovement();

        if (listed_ > 0 && !allowNoSelection && !IsMultiSelectionMode) {
            Icon* pick = nullptr;
            if (rememberedId.empty()) {
                pick = icons_.empty() ? nullptr : icons_.front().Get();
            } else {
                pick = FindIcon(rememberedId);
            }
            OnClickIcon(pick, false);
        }
        if (ToggleUIComponent* empty = toggleEmpty.Get()) empty->SetIsOn(listed_ == 0);
    }

    void SelectIcon(int index, bool ignoreEvent, bool autoScroll) {
        if (icons_.empty()) return;
        const int last = static_cast<int>(icons_.size()) - 1;
        Icon* icon = icons_[size_t(std::clamp(index, 0, last))].Get();
        SelectIcon(DeckIdOf(icon), ignoreEvent, autoScroll);
    }
    void SelectIcon(const std::string& id, bool ignoreEvent, bool autoScroll) {
        if (id.empty()) {
            OnClickIcon(nullptr, false, ignoreEvent);
            return;
        }
        OnClickIcon(FindIcon(id), false, ignoreEvent);
        if (autoScroll) SnapToIcon(SelectedIcon());
    }
    void SnapToIcon(Icon* icon) {
        platform::ScrollRect* scroll = scrollRect.Get();
        if (icon == nullptr || scroll == nullptr) return;
        platform::LayoutRebuilder::Run();
        auto* rect = icon->GetGameObject().template GetComponent<platform::RectTransform>();
        if (rect != nullptr) OrvAsset::ScrollRectExtension::SnapContentY(*scroll, *rect, snapOffset);
    }

    void SetSlotBlocked(int index, bool isBlocked) {
        for (const platform::Ref<SlotPage>& page : DeckSlotPanels()) {
            if (SlotPage* p = page.Get()) p->SetBlocked(index, isBlocked);
        }
        if (Menu* menu = OrganizationPanel()) menu->SetBlocked(index, isBlocked);
    }

    template <class F> void ForeachIcon(F&& action) {
        for (const platform::Ref<Icon>& icon : icons_) {
            if (Icon* i = icon.Get()) action(i);
        }
    }

    virtual void RefreshSlots() {
        for (const platform::Ref<SlotPage>& page : DeckSlotPanels()) {
            if (SlotPage* p = page.Get()) p->Refresh();
        }
        if (Menu* menu = OrganizationPanel()) menu->Refresh();
    }
    virtual void RefreshSlot(const std::string& id) {
        for (const platform::Ref<SlotPage>& page : DeckSlotPanels()) {
            if (SlotPage* p = page.Get(); p != nullptr && p->IsInDeck(id)) p->Refresh();
        }
        if (Menu* menu = OrganizationPanel()) menu->Refresh();
    }

    virtual void OnClickSlot(SlotPage* slotPage, Icon* slotIcon) {
        (void)slotPage;
        if (!IsMultiSelectionMode) {
            if (Icon* selected = SelectedIcon()) selected->SetSelected(false);
        }
        OnClickIcon(FindIcon(DeckIdOf(slotIcon)), false);
    }

    void OnClickIcon(Icon* icon, bool isRightClick) {
        OnClickIcon(icon, isRightClick, false);
        SnapToIcon(icon);
    }

    void OnClickIcon(Icon* icon, bool isRightClick, bool ignoreEvent) {
        if (icon != nullptr && (!icon->Data() || icon->IsLocked())) icon = nullptr;
        if (!IsMultiSelectionMode) {
            for (const platform::Ref<Icon>& each : icons_) {
                if (Icon* i = each.Get()) i->SetSelected(i == icon);
            }
        }
        if (icon != nullptr) {
            Icon* selected = SelectedIcon();
            if (!allowSameItemClick && !IsMultiSelectionMode && selected != nullptr &&
                DeckIdOf(icon) == DeckIdOf(selected)) {
                return;
            }
        } else if (!allowNoSelection) {
            for (const platform::Ref<Icon>& each : icons_) {
                Icon* i = each.Get();
                if (i != nullptr && !i->IsLocked()) {
                    icon = i;
                    break;
                }
            }
        }
        selectedIcon_ = icon;
        if (icon != nullptr) icon->SetSelected(true);
        if (!ignoreEvent) onSelect_.Invoke(SelectedIcon(), isRightClick);
    }

    void OnOrganizeSlot(SlotPage* slotPage, Icon* slotIcon) {
        if (slotPage != nullptr) Place(*slotPage, slotIcon);
    }
    void OnOrganizeSlot(Menu* menu, Icon* slotIcon) {
        if (menu == nullptr) return;
        if (!Place(*menu, slotIcon)) return;
        menu->Set(nullptr, false);
        onOrganize_.Invoke(slotIcon);
    }

    void OnDeckNameChanged(const std::string& value) {
        const std::string name = IsBlankDeckName(value) ? std::string() : value;
        if (name == DeckName()) return;
        SetDeckName(name);
        Refresh(true);
    }

    void OnRefreshDeckSlot(SwipePanel& swipe) {
        if (swipe.Index() == DeckIndex()) return;
        SetDeckIndex(swipe.Index());
        Refresh(false);
    }

protected:
    // The first list icon whose entity has that id. An icon the last refresh left without an entity (a
    // hidden one of a longer list) answers no id, so no id finds nothing.
    Icon* FindIcon(std::string_view id) const {
        if (id.empty()) return nullptr;
        for (const platform::Ref<Icon>& each : icons_) {
            Icon* icon = each.Get();
            if (icon != nullptr && icon->Data() && DeckIdOf(icon) == id) return icon;
        }
        return nullptr;
    }

private:
    // Shows the icons in list order. An icon already in place is left alone, so an unchanged order
    // costs one pass and moves nothing.
    void PlaceIconsInOrder() {
        for (size_t i = 0; i < icons_.size(); ++i) {
            Icon* icon = icons_[i].Get();
            if (icon == nullptr) continue;
            platform::Transform& t = icon->GetTransform();
            const platform::Transform* parent = t.Parent();
            const int place = static_cast<int>(i);
            if (parent != nullptr && place < parent->ChildCount() && parent->GetChild(place) == &t) continue;
            t.SetSiblingIndex(place);
        }
    }

    Icon* MakeIcon() {
        platform::ScrollRect* scroll = scrollRect.Get();
        platform::Transform* parent = nullptr;
        if (scroll != nullptr && scroll->Content() != nullptr) parent = &scroll->Content()->GetTransform();
        platform::GameObject* made = platform::Templates::Instantiate(IconPrefab(), parent);
        return made != nullptr ? made->GetComponent<Icon>() : nullptr;
    }

    // The placement rule of a slot page and of the menu. A refused placement puts a moved entity back
    // into the slot it left, so an entity never drops out of the deck. Returns whether it ran.
    template <class Container> bool Place(Container& container, Icon* slotIcon) {
        Icon* selected = SelectedIcon();
        if (IsMultiSelectionMode || slotIcon == nullptr || selected == nullptr || !selected->Data()) return false;
        const T record = *selected->Data();
        const std::string& id = DeckIdOf(record);
        int leftSlot = -1;
        if (container.IsInDeck(id)) {
            for (const platform::Ref<Icon>& slot : container.slots) {
                if (const Icon* s = slot.Get(); s != nullptr && DeckIdOf(s) == id) {
                    leftSlot = s->SlotIndex();
                    break;
                }
            }
            container.UnsetSlot(record);
        }
        if (DeckIdOf(slotIcon) != id) ShellServices::Play("ui/sfx_slot");
        const ResultCode placed = container.SetSlot(slotIcon->SlotIndex(), record);
        if (placed != ResultCode::Success && leftSlot >= 0) container.SetSlot(leftSlot, record);
        UserData::SaveAsync();
        if (Icon* still = SelectedIcon()) still->Refresh();
        RefreshSlots();
        if constexpr (std::is_base_of_v<SlotPage, Container>) onOrganize_.Invoke(slotIcon);
        return true;
    }

    // icons_ in the order they show; listOrder_ in the order they were added, the n-th listing the
    // n-th entity.
    std::vector<platform::Ref<Icon>> icons_;
    std::vector<platform::Ref<Icon>> listOrder_;
    std::vector<platform::Ref<Icon>> sortScratch_;
    // The id each listed entity was passed with and its icon; entries past listed_ are kept for reuse.
    std::vector<std::pair<std::string, platform::Ref<Icon>>> iconMap_;
    size_t listed_ = 0;
    std::string remembered_;
    std::vector<platform::Ref<ToggleUIComponent>> dots_;
    platform::Ref<Icon> selectedIcon_;
    platform::Event<Icon*, bool> onSelect_;
    platform::Event<Icon*> onOrganize_;
    platform::Subscription keep_[2];
    std::vector<platform::Subscription> wiring_;
    std::vector<platform::Subscription> iconClicks_;
};
