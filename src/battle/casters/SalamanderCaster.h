#pragma once

#include <vector>

#include "battle/casters/PathDiveCaster.h"
#include "foundation/PoolableParticle.h"
#include "platform/scene/GameObject.h"

// Dives into the ground and travels cell by cell under the player's walls and buildings to a free cell on
// their far side.
class Caster_Salamander : public PathDiveCaster {
public:
    platform::Ref<OrvAsset::PoolableParticle> fxStart;
    platform::Ref<OrvAsset::PoolableParticle> fxEnd;
    std::vector<platform::Ref<platform::GameObject>> objectStart;
    std::vector<platform::Ref<platform::GameObject>> objectEnd;

protected:
    const char* ClassName() const override { return "Caster_Salamander"; }
    void OnDiveStart() override;
    void OnDiveEnd() override;
};
