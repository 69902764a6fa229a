#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FlexibleList.h"
#include "lobby/icons/IconEntityComponent.h"
#include "lobby/pickers/EntityInformationPanel.h"
#include "lobby/pickers/GradeLocks.h"
#include "lobby/pickers/PickerPopups.h"
#include "masterdata/ElementInfo.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/pages/OverlayPopup.h"
#include "shell/text/Localization.h"
#include "shell/widgets/ToggleUIComponent.h"

// The buy-one popup: one grade per tab (tabs 2 to 5 opened by clearing their planets), the grade's
// goods as icons beside the selected one's information, and its price.
template <class T> class EntityShopPopup : public OverlayPopup {
public:
    using Icon = IconEntityComponent<T>;
    static constexpr int GRADE_COUNT = 5;

    platform::Ref<platform::Text> textPrice;
    // Tabs of grades 1 to 5, and the lock marks of grades 2 to 5 (index 0 unused).
    std::array<platform::Ref<ToggleUIComponent>, GRADE_COUNT> toggleGrades;
    std::array<platform::Ref<ToggleUIComponent>, GRADE_COUNT> toggleGradeLocks;
    platform::Ref<Icon> selectedIcon;

    // Marks the locked tabs and shows the grade.
    void Set(int value) {
        if (IEntityInformationPanel<T>* panel = InformationPanel()) panel->Initialize(0);
        for (int g = 2; g <= GRADE_COUNT; ++g) {
            if (ToggleUIComponent* mark = toggleGradeLocks[static_cast<size_t>(g - 1)].Get()) {
                mark->SetIsOn(GradeLocks::IsPlanetLocked(GradeLocks::UnlockPlanet(g)));
            }
        }
        ChangeGrade(value);
    }

    // A locked tab turns on with the lock notice and keeps the previous grade's list and price.
    void ChangeGrade(int value) {
        for (auto& tab : toggleGrades) {
            if (ToggleUIComponent* t = tab.Get()) t->SetIsOn(false);
        }
        if (value < 1 || value > GRADE_COUNT) {
            // No tab stands for it: nothing is tested.
        } else {
            if (ToggleUIComponent* tab = toggleGrades[static_cast<size_t>(value - 1)].Get())
                tab->SetIsOn(true);
            const std::optional<std::string> planet = GradeLocks::UnlockPlanet(value);
            if (value >= 2 && GradeLocks::IsPlanetLocked(planet)) {
                PickerPopups::Get().OpenNotice("ui/sfx_warning", Localization::Get("locked_content"),
                                               Localization::Format("available_after_chapter_clear_p1",
                                                                    {GradeLocks::ChapterOf(*planet)}));
                return;
            }
        }
        grade_ = value;
        Icons().Begin();
        for (const T& record : GetDataList(value)) {
            Icon* icon = Icons().GetNext();
            if (icon == nullptr) break;
            icon->Set(record, 1);
            icon->GetGameObject().SetActive(true);
        }
        Icons().End();
        shown_ = Icons().ActiveIndex();
        if (platform::Text* price = textPrice.Get())
            price->SetText(platform::Format("{0}", {GradeLocks::GradePrice(value)}));
        Icon* first = shown_ > 0 ? Icons().List().front().Get() : nullptr;
        OnClickIcon(first, false);
    }

    void OnClickTab(int value) { ChangeGrade(value); }

    void OnClickIcon(Icon* icon, bool isRightClick) {
        (void)isRightClick;
        if (Icon* previous = selectedIcon.Get()) previous->SetSelected(false);
        selectedIcon = icon;
        if (icon == nullptr) return;
        icon->SetSelected(true);
        IEntityInformationPanel<T>* panel = InformationPanel();
        if (panel != nullptr && icon->Data())
            panel->Set(nullptr, *icon->Data(), 1, MasterDifficultyType::Normal);
    }

    // The list stays as it is after a purchase.
    void OnClickBuy() {
        const Icon* selected = selectedIcon.Get();
        if (selected == nullptr) return;
        const ElementInfo element = Buy(selected->ElementId());
        if (!element.id || element.id->empty()) return;
        PickerPopups::Get().OpenReward(Title(), element);
        PickerPopups::Get().RefreshUserInfo();
    }

    void OnClickClose() { RequestClose(); }

    int Grade() const { return grade_; }
    // The icons the last refill showed, in order.
    std::vector<Icon*> ShownIcons() const {
        std::vector<Icon*> shown;
        if (!icons_) return shown;
        for (int i = 0; i < shown_; ++i) shown.push_back(icons_->List()[static_cast<size_t>(i)].Get());
        return shown;
    }

    virtual std::string Title() const = 0;
    virtual IEntityInformationPanel<T>* InformationPanel() const = 0;
    virtual const OrvAsset::ObjectTemplate<Icon>& IconPrefab() const = 0;
    virtual platform::Transform* IconParent() const = 0;
    virtual std::vector<T> GetDataList(int grade) const = 0;
    // The element bought, or one without an id when nothing was.
    virtual ElementInfo Buy(const std::string& id) = 0;

protected:
    void OnOpen() override {
        OverlayPopup::OnOpen();
        PickerPopups::Get().MoveUserInfoFront();
    }
    bool OnBackKey() override {
        if (!IsInteractable()) return false;
        OnClickClose();
        return true;
    }

private:
    // Made on first use with one copy at once; every copy is hooked to the selection and hidden.
    FlexibleList<Icon>& Icons() {
        if (!icons_) {
            const platform::Ref<EntityShopPopup> self(this);
            icons_ =
                std::make_unique<FlexibleList<Icon>>(IconPrefab(), IconParent(), 1, [self, this](Icon& icon) {
                    clicks_.push_back(icon.OnClick().Subscribe([self](Icon* clicked, bool isRightClick) {
                        if (EntityShopPopup* popup = self.Get()) popup->OnClickIcon(clicked, isRightClick);
                    }));
                    icon.GetGameObject().SetActive(false);
                });
        }
        return *icons_;
    }

    int grade_ = 0;
    int shown_ = 0;
    std::unique_ptr<FlexibleList<Icon>> icons_;
    std::vector<platform::Subscription> clicks_;
};
