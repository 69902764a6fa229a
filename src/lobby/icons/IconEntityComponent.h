#pragma once

#include <optional>
#include <string_view>
#include <utility>

#include "lobby/icons/IconEntityBase.h"
#include "platform/scene/Event.h"
#include "playerdata/PlayerDataEnums.h"

// The icon of one entity of kind T, a player record or a master record held by value (none: an empty
// icon). Set stores the record, the level and a bonus and redraws; a click may open the information
// popup and is passed to the owner; the concrete kind draws, names and orders its entity.
template <class T> class IconEntityComponent : public IconEntityBase {
public:
    using DataType = T;
    using Icon = IconEntityComponent<T>;

    IconEntityComponent() {
        // Each event holds one empty handler from the start, so raising it never meets an empty list.
        keep_[0] = onRefresh_.Subscribe([](Icon*) {});
        keep_[1] = onClick_.Subscribe([](Icon*, bool) {});
        keep_[2] = onOrganize_.Subscribe([](Icon*) {});
    }

    const std::optional<T>& Data() const { return data_; }
    // The player's records carry their element id in `id`, compared in place.
    bool IsElementId(std::string_view id) const override {
        if constexpr (requires(const T& record) { std::string_view(record.id); }) {
            return (data_ ? std::string_view(data_->id) : std::string_view()) == id;
        } else {
            return ElementId() == id;
        }
    }
    std::string_view ElementIdInPlace(std::string& scratch) const override {
        if constexpr (requires(const T& record) { std::string_view(record.id); }) {
            (void)scratch;
            return data_ ? std::string_view(data_->id) : std::string_view();
        } else {
            return IconEntityBase::ElementIdInPlace(scratch);
        }
    }
    void SetData(std::optional<T> data) { data_ = std::move(data); }
    void Set(const T& data, int level) { Set(data, StatusBonusData{}, level); }
    void Set(const T& data, const StatusBonusData& bonus, int level) {
        Keep(data);
        Redraw(bonus, level);
    }
    void Set(std::nullopt_t, int level) { Set(std::optional<T>(), StatusBonusData{}, level); }

    platform::Event<Icon*>& OnRefresh() { return onRefresh_; }
    platform::Event<Icon*, bool>& OnClick() { return onClick_; }
    platform::Event<Icon*>& OnOrganize() { return onOrganize_; }

    void Set(const std::optional<T>& data, int level) { Set(data, StatusBonusData{}, level); }
    void Set(const std::optional<T>& data, const StatusBonusData& bonus, int level) {
        if (data) {
            Keep(*data);
        } else {
            Retire();
        }
        Redraw(bonus, level);
    }

    void OnClickButton(bool isRightClick) override {
        if (openInfoOnClick) {
            // The popup is made in a later frame: by then the icon may be gone.
            platform::Ref<IconEntityBase> self(this);
            IconInformation::Open([self](IInformationPopup& popup) {
                if (IconEntityBase* icon = self.Get()) icon->SetInfoData(popup);
            });
        }
        onClick_.Invoke(this, isRightClick);
    }
    void OnClickOrganize() override { onOrganize_.Invoke(this); }

    // Negative when this icon goes before the other; the base keeps the layout's order.
    virtual int CompareTo(const Icon& other, EntitySortingType sortingType) const {
        (void)sortingType;
        const int a = Index();
        const int b = other.Index();
        return a < b ? -1 : (a > b ? 1 : 0);
    }

private:
    // Assigned in place, so a reused icon keeps its record's room (no allocation once warm); an icon
    // emptied keeps the room aside for the next record.
    void Keep(const T& data) {
        if (!data_ && retired_) data_.swap(retired_);
        if (data_) {
            *data_ = data;
        } else {
            data_.emplace(data);
        }
    }
    void Retire() {
        if (data_ && !retired_) data_.swap(retired_);
        data_.reset();
    }

    void Redraw(const StatusBonusData& bonus, int level) {
        SetDataLevel(level);
        StoreBonus(bonus);
        Refresh();
        onRefresh_.Invoke(this);
    }

    std::optional<T> data_;
    std::optional<T> retired_;
    platform::Event<Icon*> onRefresh_;
    platform::Event<Icon*, bool> onClick_;
    platform::Event<Icon*> onOrganize_;
    platform::Subscription keep_[3];
};
