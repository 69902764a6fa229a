#pragma once

#include <string>
#include <vector>

#include "lobby/pickers/EntitySelectPopup.h"
#include "lobby/pickers/EntityShopPopup.h"
#include "lobby/pickers/PickerParts.h"
#include "playerdata/UserData.h"

// The goods of the item and module shops: every master entity sold in the shop (SellType Shop) of
// that grade, in master order, each as a fresh record (no guid, time 0, notice set).
std::vector<UserData::ItemInfo> ShopItemsOfGrade(int grade);
std::vector<UserData::ModuleInfo> ShopModulesOfGrade(int grade);

// The composition's result picker over the shop's items of the next grade.
class ItemSelectPopup : public PickerWithParts<UserData::ItemInfo, EntitySelectPopup> {
public:
    static constexpr const char* kClassName = "ItemSelectPopup";
    const char* ClassName() const override { return kClassName; }
    void ReadLayout(const nlohmann::ordered_json& params) override;
    std::vector<UserData::ItemInfo> GetDataList(int grade) const override { return ShopItemsOfGrade(grade); }
};

// The composition's result picker over the shop's modules of the next grade.
class ModuleSelectPopup : public PickerWithParts<UserData::ModuleInfo, EntitySelectPopup> {
public:
    static constexpr const char* kClassName = "ModuleSelectPopup";
    const char* ClassName() const override { return kClassName; }
    void ReadLayout(const nlohmann::ordered_json& params) override;
    std::vector<UserData::ModuleInfo> GetDataList(int grade) const override {
        return ShopModulesOfGrade(grade);
    }
};

// The battle's extra item: every owned item not in the current item deck, whatever the grade, each a
// copy of the player's record with its notice set.
class ExtraItemSelectPopup : public PickerWithParts<UserData::ItemInfo, EntitySelectPopup> {
public:
    static constexpr const char* kClassName = "ExtraItemSelectPopup";
    const char* ClassName() const override { return kClassName; }
    void ReadLayout(const nlohmann::ordered_json& params) override;
    std::vector<UserData::ItemInfo> GetDataList(int grade) const override;
};

// The item card shop.
class ItemShopPopup : public PickerWithParts<UserData::ItemInfo, EntityShopPopup> {
public:
    static constexpr const char* kClassName = "ItemShopPopup";
    const char* ClassName() const override { return kClassName; }
    void ReadLayout(const nlohmann::ordered_json& params) override;
    std::string Title() const override;
    std::vector<UserData::ItemInfo> GetDataList(int grade) const override { return ShopItemsOfGrade(grade); }
    ElementInfo Buy(const std::string& id) override;
    // What a purchase's code gives: the element on success, else none and the code's notice, if any.
    ElementInfo Outcome(ResultCode code, const std::string& id) const;
};

// The module card shop.
class ModuleShopPopup : public PickerWithParts<UserData::ModuleInfo, EntityShopPopup> {
public:
    static constexpr const char* kClassName = "ModuleShopPopup";
    const char* ClassName() const override { return kClassName; }
    void ReadLayout(const nlohmann::ordered_json& params) override;
    std::string Title() const override;
    std::vector<UserData::ModuleInfo> GetDataList(int grade) const override {
        return ShopModulesOfGrade(grade);
    }
    ElementInfo Buy(const std::string& id) override;
    ElementInfo Outcome(ResultCode code, const std::string& id) const;
};
