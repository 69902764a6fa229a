#pragma once

#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/pickers/CompositionPanel.h"
#include "playerdata/UserData.h"

// Three owned items of one grade into one item of the next grade, picked in ItemSelectPopup.
class CompositionItemPanel : public CompositionPanel<UserData::ItemInfo> {
public:
    std::vector<platform::Ref<Icon>> slots;

    const std::vector<platform::Ref<Icon>>& Slots() const override { return slots; }
    // Always a record: an empty one when the player owns no such item.
    std::optional<UserData::ItemInfo> GetData(const std::string& id) const override;
    bool CanComposition(const std::string& id) const override;
    int GetGrade(const std::string& id) const override;
    ResultCode CheckComposition() override;
    void Composition(OnComposition onComposition) override;
    // The notice of a refused check or composition: 81, 90, 91 and 92; other codes show nothing.
    void ShowRefusal(ResultCode code) const;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

private:
    platform::Subscription pickConfirm_;
};

// Three owned modules of one grade into one module of the next grade, picked in ModuleSelectPopup.
class CompositionModulePanel : public CompositionPanel<UserData::ModuleInfo> {
public:
    std::vector<platform::Ref<Icon>> slots;

    const std::vector<platform::Ref<Icon>>& Slots() const override { return slots; }
    std::optional<UserData::ModuleInfo> GetData(const std::string& id) const override;
    bool CanComposition(const std::string& id) const override;
    int GetGrade(const std::string& id) const override;
    ResultCode CheckComposition() override;
    void Composition(OnComposition onComposition) override;
    void ShowRefusal(ResultCode code) const;

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

private:
    platform::Subscription pickConfirm_;
};
