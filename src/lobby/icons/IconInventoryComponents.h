#pragma once

#include <vector>

#include "lobby/icons/IconEntityComponent.h"
#include "playerdata/UserData.h"

// A building card of the player: the building's picture at the card level, the card back by level,
// the count of identical cards it stands for and a new mark. A card is never organized or locked.
class IconBuildingCardComponent : public IconEntityComponent<UserData::BuildingCardInfo> {
public:
    struct SpriteInfo {
        int level = 0;
        platform::SpritePtr sprite;
    };
    // The back level of a fusion building's card.
    static constexpr int FUSION_CARD_LEVEL = 9;

    platform::Ref<platform::Image> imageBack;
    platform::Ref<ToggleUIComponent> toggleCount;
    platform::Ref<platform::Text> textCount;
    platform::Ref<platform::GameObject> iconNew;
    std::vector<SpriteInfo> spriteInfos;

    std::string DataId() const override { return Data() ? Data()->gd : std::string(); }
    std::string ElementId() const override { return Data() ? Data()->id : std::string(); }
    int Count() const { return count_; }
    void SetCount(int count);
    void Refresh() override;
    void SetInfoData(IInformationPopup& popup) override;
    int CompareTo(const Icon& other, EntitySortingType sortingType) const override;
    void ReadLayout(const nlohmann::ordered_json& params);

private:
    int count_ = 0;
};

// An item of the player: picture, grade icon, deck and new marks; dimmed in the encyclopedia until seen.
class IconItemComponent : public IconEntityComponent<UserData::ItemInfo> {
public:
    platform::Ref<platform::Image> imageFrame;
    platform::Ref<platform::GameObject> iconNew;

    std::string DataId() const override { return Data() ? Data()->gd : std::string(); }
    std::string ElementId() const override { return Data() ? Data()->id : std::string(); }
    void Refresh() override;
    void SetInfoData(IInformationPopup& popup) override;
    int CompareTo(const Icon& other, EntitySortingType sortingType) const override;
    void ReadLayout(const nlohmann::ordered_json& params);
};

// A module of the player: picture, grade frame, fitted and shop-limited marks, new mark; dimmed in the
// encyclopedia until seen; a preview and a fitted-here mark, with which it takes no touches.
class IconModuleComponent : public IconEntityComponent<UserData::ModuleInfo> {
public:
    // The picture that catches touches.
    platform::Ref<platform::Image> raycaster;
    platform::Ref<platform::Image> imageFrame;
    platform::Ref<platform::GameObject> iconNew;
    platform::Ref<platform::GameObject> iconLimited;
    platform::Ref<platform::GameObject> rootPreview;
    platform::Ref<platform::GameObject> rootEquipCurrent;

    std::string DataId() const override { return Data() ? Data()->gd : std::string(); }
    std::string ElementId() const override { return Data() ? Data()->id : std::string(); }
    bool IsPreview() const { return isPreview_; }
    void SetPreview(bool value);
    bool IsEquipCurrent() const { return isEquipCurrent_; }
    void SetEquipCurrent(bool value);
    void Initialize(std::function<int()> funcDeckIndex) override;
    void Refresh() override;
    void SetInfoData(IInformationPopup& popup) override;
    int CompareTo(const Icon& other, EntitySortingType sortingType) const override;
    void ReadLayout(const nlohmann::ordered_json& params);

private:
    bool isPreview_ = false;
    bool isEquipCurrent_ = false;
};
