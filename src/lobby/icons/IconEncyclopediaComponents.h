#pragma once

#include <optional>
#include <string>

#include "lobby/icons/IconEntityComponent.h"
#include "lobby/icons/IconSort.h"
#include "masterdata/MasterEntityTables.h"
#include "masterdata/MasterShopTables.h"
#include "masterdata/MasterStageTables.h"

// The icon of a master record (monster, field object, special product, stage property) in the
// encyclopedia and in stage information: the record's picture, dimmed in the encyclopedia while its
// planet is locked; no price, lock, deck mark, new mark or sort values.
template <class Row> class IconMasterComponent : public IconEntityComponent<Row> {
public:
    using Icon = IconEntityComponent<Row>;

    // The record's id; none without a record or for a record that is not valid.
    std::string DataId() const override {
        const auto& data = this->Data();
        if (!data || data->ByteBuffer() == nullptr) return std::string();
        return data->Id().value_or(std::string());
    }
    std::string ElementId() const override { return DataId(); }

    void Refresh() override;
    int CompareTo(const Icon& other, EntitySortingType) const override {
        return IconSort::Encyclopedia(IndexOf(*this), IndexOf(other));
    }
    void ReadLayout(const nlohmann::ordered_json& params) { this->ReadIconLayout(params); }

protected:
    // The kind's picture of the record's id.
    virtual platform::SpritePtr Picture(const std::string& id) const = 0;
    // The kind's own parts, with the record or without.
    virtual void DrawRecord(const Row&) {}
    virtual void DrawEmpty() {}

private:
    static std::optional<std::int32_t> IndexOf(const Icon& icon) {
        const auto& data = icon.Data();
        if (!data || data->ByteBuffer() == nullptr) return std::nullopt;
        return data->Index();
    }
};

class IconMonsterComponent : public IconMasterComponent<MasterMonster> {
public:
    platform::Ref<platform::Image> iconType;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::Image> iconAttackType;

    void SetInfoData(IInformationPopup& popup) override;
    void ReadLayout(const nlohmann::ordered_json& params);

protected:
    platform::SpritePtr Picture(const std::string& id) const override;
    void DrawRecord(const MasterMonster& monster) override;
    void DrawEmpty() override;
};

class IconFieldObjectComponent : public IconMasterComponent<MasterFieldObject> {
public:
    void SetInfoData(IInformationPopup& popup) override;

protected:
    platform::SpritePtr Picture(const std::string& id) const override;
};

class IconSpecialProductComponent : public IconMasterComponent<MasterSpecialProduct> {
public:
    void SetInfoData(IInformationPopup& popup) override;

protected:
    platform::SpritePtr Picture(const std::string& id) const override;
};

class IconStagePropertyComponent : public IconMasterComponent<MasterStageProperty> {
public:
    void SetInfoData(IInformationPopup& popup) override;

protected:
    platform::SpritePtr Picture(const std::string& id) const override;
};

extern template class IconMasterComponent<MasterMonster>;
extern template class IconMasterComponent<MasterFieldObject>;
extern template class IconMasterComponent<MasterSpecialProduct>;
extern template class IconMasterComponent<MasterStageProperty>;
