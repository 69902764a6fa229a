#pragma once

#include <string>
#include <vector>

#include "foundation/ObjectTemplate.h"
#include "lobby/icons/IconEntityComponent.h"
#include "lobby/pickers/EntityInformationPanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/pages/OverlayPopup.h"

// The pick-one popup: the entities of one grade as icons beside the information of the selected one.
// It is made for one opening; the opener subscribes to OnConfirm (and OnCancel) right after Set.
template <class T> class EntitySelectPopup : public OverlayPopup {
public:
    using Icon = IconEntityComponent<T>;
    using ConfirmEvent = platform::Event<EntitySelectPopup*, const std::string&, const std::string&>;

    platform::Ref<platform::Text> textTitle;
    std::vector<platform::Ref<Icon>> icons;
    platform::Ref<Icon> selectedIcon;

    EntitySelectPopup() {
        keep_[0] = onConfirm_.Subscribe([](EntitySelectPopup*, const std::string&, const std::string&) {});
        keep_[1] = onCancel_.Subscribe([](EntitySelectPopup*) {});
    }

    // (popup, selected master id, selected instance guid); both empty when nothing is selected.
    ConfirmEvent& OnConfirm() { return onConfirm_; }
    platform::Event<EntitySelectPopup*>& OnCancel() { return onCancel_; }

    void SetTitle(const std::string& text) {
        if (platform::Text* title = textTitle.Get()) title->SetText(text);
    }

    // Lists the entities one grade above grade (grades 1 to 4), else those of grade 0, and selects
    // the first.
    void Set(int grade) {
        if (IEntityInformationPanel<T>* panel = InformationPanel()) panel->Initialize(0);
        const int listed = grade >= 1 && grade <= 4 ? grade + 1 : 0;
        for (const T& record : GetDataList(listed)) {
            Icon* icon = IconPrefab().Instantiate(IconParent());
            if (icon == nullptr) continue;
            icon->Set(record, 1);
            const platform::Ref<EntitySelectPopup> self(this);
            clicks_.push_back(icon->OnClick().Subscribe([self](Icon* clicked, bool isRightClick) {
                if (EntitySelectPopup* popup = self.Get()) popup->OnClickIcon(clicked, isRightClick);
            }));
            icon->GetGameObject().SetActive(true);
            icons.emplace_back(icon);
        }
        if (!icons.empty()) OnClickIcon(icons.front().Get(), false);
    }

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

    void OnClickConfirm() {
        if (IsCloseRequested()) return;
        const Icon* selected = selectedIcon.Get();
        const std::string id = selected != nullptr ? selected->ElementId() : std::string();
        const std::string guid = selected != nullptr ? selected->DataId() : std::string();
        onConfirm_.Invoke(this, id, guid);
        RequestClose();
    }

    void OnClickCancel() {
        if (IsCloseRequested()) return;
        onCancel_.Invoke(this);
        RequestClose();
    }

    virtual IEntityInformationPanel<T>* InformationPanel() const = 0;
    virtual const OrvAsset::ObjectTemplate<Icon>& IconPrefab() const = 0;
    // Where the icons go: the template's place in the list.
    virtual platform::Transform* IconParent() const = 0;
    virtual std::vector<T> GetDataList(int grade) const = 0;

protected:
    bool OnBackKey() override {
        if (!IsInteractable()) return false;
        OnClickCancel();
        return true;
    }

private:
    ConfirmEvent onConfirm_;
    platform::Event<EntitySelectPopup*> onCancel_;
    platform::Subscription keep_[2];
    std::vector<platform::Subscription> clicks_;
};
