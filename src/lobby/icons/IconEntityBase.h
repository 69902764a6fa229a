#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "lobby/icons/IIconEntityComponent.h"
#include "lobby/icons/IconInformation.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RecyclingList.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/StatusBonusData.h"

class IGameStatusProvider;
class ToggleUIComponent;

// What every entity icon has whatever its entity: the authored parts of its template, the flags its
// owner sets (selected, organized, dimmed, locked, blocked) with their looks, its sort values and the
// owner's deck index. A cell of the recycling list, so a long list can reuse icons as cells.
class IconEntityBase : public platform::RecyclingCell, public IIconEntityComponent {
public:
    static constexpr platform::Color kDefaultDimmedColor{0.1f, 0.1f, 0.1f, 1.0f};
    // A number the player's bonuses changed, and an unchanged one.
    static constexpr platform::Color kBonusColor{0.0f, 1.0f, 1.0f, 1.0f};
    static constexpr platform::Color kPlainColor{1.0f, 1.0f, 1.0f, 1.0f};

    // Authored.
    platform::Ref<platform::Button> button;
    bool isForInfo = false;
    bool isForEncyclopedia = false;
    bool openInfoOnClick = false;
    bool applyUserStatus = false;
    bool disableNewIcon = false;
    bool isSlot = false;
    int slotIndex = 0;
    platform::Ref<platform::Image> image;
    platform::Ref<platform::Image> selectedImage;
    platform::Ref<platform::Image> organizedImage;
    platform::Ref<ToggleUIComponent> toggleOrganize;
    platform::Color dimmedColor = kDefaultDimmedColor;
    platform::Ref<ToggleUIComponent> toggleDimmed;
    bool isInteractableNonDimmed = false;
    std::vector<platform::Ref<platform::GameObject>> blockedRoot;
    std::vector<platform::Ref<platform::GameObject>> unblockedRoot;
    // The picture's stand-in: the entity's localized name, shown while there is no picture.
    platform::Ref<platform::Text> testName;

    // Whether the element id is `id` (an icon without an element has the empty id).
    virtual bool IsElementId(std::string_view id) const { return ElementId() == id; }
    // The element id, read in place where the record holds it, else copied into scratch.
    virtual std::string_view ElementIdInPlace(std::string& scratch) const {
        scratch = ElementId();
        return scratch;
    }

    // The interface.
    platform::Button* Button() const override { return button.Get(); }
    bool IsForInfo() const override { return isForInfo; }
    bool IsForEncyclopedia() const { return isForEncyclopedia; }
    bool OpenInfoOnClick() const override { return openInfoOnClick; }
    bool ApplyUserStatus() const { return applyUserStatus; }
    bool DisableNewIcon() const override { return disableNewIcon; }
    bool IsSlot() const override { return isSlot; }
    int SlotIndex() const override { return slotIndex; }
    platform::RectTransform* rectTransform() override;
    int Index() const override;
    int DataLevel() const override { return dataLevel_; }
    void SetDataLevel(int level) { dataLevel_ = level; }
    const IconEntityStatusData& Status() const override { return status_; }
    void SetStatus(const IconEntityStatusData& status) { status_ = status; }
    const IGameStatusProvider* StatusProvider() const { return statusProvider_; }
    void SetStatusProvider(const IGameStatusProvider* provider) { statusProvider_ = provider; }
    const StatusBonusData& Bonus() const { return bonus_; }
    int DeckIndex() const override { return funcDeckIndex_ ? funcDeckIndex_() : 0; }

    bool IsSelected() const override { return isSelected_; }
    void SetSelected(bool value) override;
    bool IsOrganized() const override { return isOrganized_; }
    void SetOrganized(bool value) override;
    bool IsDimmed() const { return isDimmed_; }
    void SetDimmed(bool value);
    virtual bool IsLocked() const { return isLocked_; }
    virtual void SetLocked(bool value) { isLocked_ = value; }
    bool IsInteractable() const;
    void SetInteractable(bool value);

    // Keeps the owner's deck index function (none allowed) and makes the looks match the flags.
    virtual void Initialize(std::function<int()> funcDeckIndex);
    void Refresh() override {}
    void OnClickOrganize() override = 0;
    void SetBlocked(bool isBlocked) override;
    // Fills the information popup with the icon's entity.
    virtual void SetInfoData(IInformationPopup& popup) = 0;

    // The recycling list's refresh of the cell, then the icon's own.
    void RefreshCellView() override;

    // Reads the authored fields common to every kind from a layout node's parameters, and wires the
    // button's presses and the organize button to the icon.
    void ReadIconLayout(const nlohmann::ordered_json& params);

protected:
    // The status provider the information popup and the bonuses read: the player's record when the
    // icon applies the user status.
    const IGameStatusProvider* InfoStatusProvider() const;
    StatusBonusData& MutableBonus() { return bonus_; }
    // The skill list's storage is kept aside while a bonus has none, so a recycled icon's redraws
    // allocate nothing once warm.
    void StoreBonus(const StatusBonusData& bonus) {
        if (bonus_.skillBonus && !bonus.skillBonus) {
            spareSkills_ = std::move(*bonus_.skillBonus);
        } else if (!bonus_.skillBonus && bonus.skillBonus) {
            bonus_.skillBonus = std::move(spareSkills_);
        }
        bonus_ = bonus;
    }
    // The common end of a refresh: the picture shows only with a sprite, and the name stands in when
    // it has none (the element id is asked for only then, so a shown picture copies no id).
    void EndRefresh();
    // A locked flag set without touching any look.
    void StoreLocked(bool value) { isLocked_ = value; }

private:
    platform::Ref<platform::RectTransform> rect_;
    int dataLevel_ = 1;
    IconEntityStatusData status_;
    const IGameStatusProvider* statusProvider_ = nullptr;
    StatusBonusData bonus_;
    std::vector<std::string> spareSkills_;
    std::function<int()> funcDeckIndex_;
    bool isLocked_ = false;
    bool isSelected_ = false;
    bool isOrganized_ = false;
    bool isDimmed_ = false;
    std::string elementIdScratch_;
    std::vector<platform::Subscription> wiring_;
};

// Shows or hides an object that may be missing.
void SetActiveIf(platform::GameObject* object, bool active);
inline void SetActiveIf(const platform::Ref<platform::GameObject>& object, bool active) { SetActiveIf(object.Get(), active); }
template <class T> void SetActiveIf(const platform::Ref<T>& part, bool active) {
    if (T* p = part.Get()) SetActiveIf(&p->GetGameObject(), active);
}
// Sets a text that may be missing.
void SetTextIf(const platform::Ref<platform::Text>& text, const std::string& value);
void SetTextIf(const platform::Ref<platform::Text>& text, const std::string& value, platform::Color color);
// Sets an image's sprite and enables it exactly when it has one.
void SetSpriteShown(const platform::Ref<platform::Image>& image, platform::SpritePtr sprite);
void SetToggleIf(const platform::Ref<ToggleUIComponent>& toggle, bool on);
