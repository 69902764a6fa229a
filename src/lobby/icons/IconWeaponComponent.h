#pragma once

#include <optional>
#include <vector>

#include "lobby/icons/IconEntityComponent.h"
#include "playerdata/UserData.h"

// A core weapon: its frame by price, attack type, mount, enhancement or renovation mark, whether the
// player owns it, has it equipped or has it locked, its chapter and a new mark.
class IconWeaponComponent : public IconEntityComponent<UserData::WeaponInfo> {
public:
    platform::Ref<platform::Image> frame;
    platform::SpritePtr frameSpriteBasic;
    platform::SpritePtr frameSpriteAdvanced;
    platform::Ref<platform::Image> iconAttackType;
    platform::Ref<platform::Text> textEnhance;
    platform::Ref<platform::Image> imageMaxEnhance;
    platform::Ref<platform::Image> imageRenovation;
    std::vector<platform::SpritePtr> renovationSprites;
    platform::Ref<ToggleUIComponent> toggleInstall;
    platform::Ref<ToggleUIComponent> toggleInstall2;
    platform::Ref<ToggleUIComponent> toggleLocked;
    platform::Ref<ToggleUIComponent> toggleHave;
    std::vector<platform::Ref<platform::Image>> imageHave;
    platform::Ref<platform::Text> textPlanet;
    platform::Ref<platform::GameObject> iconNew;

    std::optional<std::vector<UserData::RenovationInfo>> RenovationInfos;

    // The looks of an owned (or slotted) weapon's pictures and of one not owned.
    static const platform::MaterialPtr& DefaultMaterial();
    static const platform::MaterialPtr& GrayMaterial();

    std::string DataId() const override { return Data() ? Data()->id : std::string(); }
    std::string ElementId() const override { return DataId(); }
    bool IsLocked() const override { return isLocked_; }
    void SetLocked(bool value) override;
    void Initialize(std::function<int()> funcDeckIndex) override;
    void Refresh() override;
    void SetInfoData(IInformationPopup& popup) override;
    int CompareTo(const Icon& other, EntitySortingType sortingType) const override;
    void ReadLayout(const nlohmann::ordered_json& params);

private:
    void RefreshEmpty();
    bool isLocked_ = false;
};
