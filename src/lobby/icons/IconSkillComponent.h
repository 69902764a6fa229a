#pragma once

#include "lobby/icons/IconEntityComponent.h"
#include "playerdata/UserData.h"

// A skill of the player: its enhancement mark, its power with the player's bonuses, its unlock level,
// lock, deck and new marks.
class IconSkillComponent : public IconEntityComponent<UserData::SkillInfo> {
public:
    platform::Ref<platform::Text> textEnhance;
    platform::Ref<platform::Image> imageMaxEnhance;
    platform::Ref<platform::Text> textPower;
    platform::Ref<ToggleUIComponent> toggleLocked;
    platform::Ref<platform::Text> textLevel;
    platform::Ref<platform::GameObject> iconNew;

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
    bool isLocked_ = false;
};
