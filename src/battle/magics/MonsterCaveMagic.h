#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/magics/GameMagic.h"
#include "masterdata/Master.h"

class IGameTimeGauge;
namespace platform {
class Text;
class Transform;
} // namespace platform

// A cave holding the wave monsters the stage's sequence assigns to its location. Closed until signalled;
// then it releases them one by one, spread evenly over the cave duration, showing the count left and a
// danger gauge of the time left.
class MonsterCaveMagic : public GameMagic {
public:
    struct RawData {
        std::string id;
        // Falls as the clip's monsters leave.
        int count = 0;
        bool isShield = false;
        double time = 0.0;
    };
    struct SummonData {
        std::shared_ptr<RawData> rawData;
        // Seconds after opening.
        float time = 0.0f;
        MasterMonster master;
        bool isShield = false;
    };

    // Authored.
    platform::Ref<ToggleComponent> toggle;
    platform::Ref<ToggleComponent> toggleComplete;
    platform::Ref<platform::Transform> creationPosition;
    bool createImmediately = false;
    platform::Ref<platform::Text> textCount;

    // Run-time.
    std::vector<std::shared_ptr<RawData>> DataList;
    float duration = 0.0f;
    std::vector<SummonData> summonData;
    int totalCount = 0;
    bool isOpened = false;
    float summonTime = 0.0f;
    int summonIndex = 0;

    bool IsEmpty() const { return summonIndex >= totalCount; }
    IGameTimeGauge* Gauge() const { return gauge.Get(); }

    MasterNeutralBuildingType NeutralBuildingType() const override { return MasterNeutralBuildingType::None; }
    bool IsAir() const override { return false; }
    bool UseCreationAnimation() const override { return false; }
    bool UseDieAnimation() const override { return false; }
    bool IsPermanent() const override { return true; }

    using GameMagic::Configure;
    // Takes the clips of the stage's sequence whose location is the tag.
    void Configure(const std::string& tag);
    void OnSignal() override;
    void Process(float deltaTime) override;
    void Deactivate() override;

private:
    void Create(const SummonData& data);
    void CreateUnit(const SummonData& data);
    void ShowCount();

    platform::Ref<IGameTimeGauge> gauge;
    // The location every monster of this cave carries: one record shared by all of them (nothing writes to
    // a unit's location), made again only when the cave stands elsewhere.
    IGameStage::LocationInfoPtr releaseLocation;
};
