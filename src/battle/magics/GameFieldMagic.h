#pragma once

#include <string>
#include <vector>

#include "battle/magics/GameMagic.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/IGameCamera.h"
#include "foundation/FromToCurve.h"
#include "platform/math/Color.h"
#include "platform/scene/Ref.h"

namespace platform {
class ParticleSystem;
}

// A stage-wide effect without a place of its own (weather, a musical mood, falling rocks): the stage
// creates it at the map origin for no team, the camera tints the ground and applies its filters while it
// lives, and its particle effects emit. It counts as signalled once it starts.
class GameFieldMagic : public GameMagic {
public:
    struct GroundColorData {
        bool isEnabled = false;
        platform::Color color;
        // How the tint fades in (forward) and out (reversed).
        OrvAsset::FromToCurve curve = OrvAsset::FromToCurve::DefaultLinear();
    };
    // One camera filter the field switches on with it.
    using FilterData = IGameCamera::FilterData;

    // Copied by the stage into its record: whether the field may start after the stage's time is over.
    bool canActiveAfterTimeOver = true;
    GroundColorData groundColor;
    std::vector<FilterData> filterDatas;

    bool CanActiveAfterTimeOver() const { return canActiveAfterTimeOver; }
    const GroundColorData& GroundColor() const { return groundColor; }
    const std::vector<FilterData>& FilterDatas() const { return filterDatas; }
    // The particle effects whose emission the template left on, collected once per pooled copy.
    const std::vector<platform::Ref<platform::ParticleSystem>>& Particles() const { return particles; }

    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return false; }

    void Initialize(GameManager& manager) override;
    void Activate() override;
    void SetParticles(bool emissionEnabled);

protected:
    void OnInvalidate() override;

    // Scratch list of a tick, empty between ticks.
    GameManager::EntityList targets;

private:
    std::vector<platform::Ref<platform::ParticleSystem>> particles;
    bool particlesCollected = false;
};
