#pragma once

#include <vector>

#include "battle/magics/GameMagic.h"
#include "platform/render/SortingGroup.h"

// The magic a weapon slot stands on the map ("mg_" + the weapon id): its install look's sorting groups are
// on from activation until the install animation reports its end.
class WeaponMagic : public GameMagic {
public:
    std::vector<platform::Ref<platform::SortingGroup>> installSortingGroups;

    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return false; }
    bool IsPermanent() const override { return true; }

    void Activate() override;
    // Called by the install animation.
    void OnFinish();

    static void RegisterAnimationEvents();

private:
    void SetGroups(bool enabled);
};
