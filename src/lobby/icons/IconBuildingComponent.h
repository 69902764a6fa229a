#pragma once

#include <optional>
#include <string>
#include <vector>

#include "lobby/icons/IconEntityComponent.h"
#include "playerdata/UserData.h"

// A building of the player: its picture at the shown level, its enhancement or renovation mark, its
// final build price with the player's bonuses, the two fitted modules, its lock, deck and new marks.
class IconBuildingComponent : public IconEntityComponent<UserData::BuildingInfo> {
public:
    // Authored.
    platform::Ref<platform::Image> iconAttackType;
    platform::Ref<platform::Text> textEnhance;
    platform::Ref<platform::Image> imageMaxEnhance;
    platform::Ref<platform::Image> imageRenovation;
    std::vector<platform::SpritePtr> renovationSprites;
    platform::Ref<platform::Text> textResource;
    platform::Ref<ToggleUIComponent> toggleModule;
    platform::Ref<platform::Image> moduleFrame1;
    platform::Ref<platform::Image> moduleFrame2;
    platform::Ref<platform::Image> iconModule1;
    platform::Ref<platform::Image> iconModule2;
    platform::Ref<ToggleUIComponent> toggleLocked;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::GameObject> iconNew;
    platform::Ref<ToggleUIComponent> toggleNeedUpgrade;

    // Master ids of the modules fitted in the player's stored record; filled by a refresh that applies
    // the user status, empty before.
    std::string Module1;
    std::string Module2;
    std::optional<std::vector<UserData::RenovationInfo>> RenovationInfos;

    std::string DataId() const override { return Data() ? Data()->id : std::string(); }
    std::string ElementId() const override { return DataId(); }
    bool IsLocked() const override { return isLocked_; }
    void SetLocked(bool value) override;
    bool IsUpgradeNeed() const { return isUpgradeNeed_; }
    void SetUpgradeNeed(bool value);
    bool IsShowModule() const { return isShowModule_; }
    void SetShowModule(bool value);

    void Initialize(std::function<int()> funcDeckIndex) override;
    void Refresh() override;
    void SetInfoData(IInformationPopup& popup) override;
    int CompareTo(const Icon& other, EntitySortingType sortingType) const override;

    // Reads the template's parameters (the common ones and this kind's parts).
    void ReadLayout(const nlohmann::ordered_json& params);

private:
    void RefreshEmpty();
    void ShowModule(const std::string& moduleId, const platform::Ref<platform::Image>& frame,
                    const platform::Ref<platform::Image>& picture);
    void ShowMark(int enhance, int maxEnhance);

    bool isLocked_ = false;
    bool isUpgradeNeed_ = false;
    bool isShowModule_ = false;
};

// The enhancement or renovation mark shared by the building and weapon icons: "+N" below the maximum
// (nothing at 0), the maximum mark at it, the renovation mark by number of rolled stats instead of both.
void ShowEnhanceMark(const platform::Ref<platform::Text>& textEnhance, const platform::Ref<platform::Image>& imageMaxEnhance,
                     const platform::Ref<platform::Image>& imageRenovation,
                     const std::vector<platform::SpritePtr>& renovationSprites,
                     const std::optional<std::vector<UserData::RenovationInfo>>& renovations, int enhance, int maxEnhance);
// The list of the active renovation slot, none when the slot is outside the record's slots. Named apart
// from the battle's `ActiveRenovation`: the two differ only in what they return, which a linked program
// cannot tell apart.
std::optional<std::vector<UserData::RenovationInfo>>
ActiveRenovationInfos(const std::optional<std::vector<UserData::RenovationSlotInfo>>& slots, int active);
