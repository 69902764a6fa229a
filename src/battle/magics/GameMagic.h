#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "battle/entities/IGameMagic.h"
#include "battle/magics/MagicRef.h"
#include "battle/magics/ToggleComponent.h"
#include "platform/records/JsonField.h"
#include "platform/scene/Ref.h"
#include "playerdata/Parameter.h"

class IGameTimeGauge;

// The base of every magic of the battle: a map object that is an entity of its own, pooled per magic id.
// It lives out its remaining time unless permanent, offers the player's interactions (signal, repair,
// charge, search) with a time gauge and on/off displays, occupies its grid cells as a tile, and gives its
// status effects by the one merge rule (MagicEffects.h). The magics add their behaviour by overriding the
// hooks.
class GameMagic : public IGameMagic {
public:
    struct RepairMagicInfo {
        // Battle resource paid once before the drone starts.
        Parameter repairResource;
        // Seconds of drone work.
        Parameter repairTime;
        platform::Ref<ToggleComponent> repairToggle;
        static constexpr auto JsonFields() {
            return std::make_tuple(platform::JsonField("repairResource", &RepairMagicInfo::repairResource),
                                   platform::JsonField("repairTime", &RepairMagicInfo::repairTime));
        }
    };
    struct ChargeMagicInfo {
        Parameter chargeTime;
        platform::Ref<ToggleComponent> chargeToggle;
        static constexpr auto JsonFields() { return std::make_tuple(platform::JsonField("chargeTime", &ChargeMagicInfo::chargeTime)); }
    };
    struct SearchMagicInfo {
        Parameter searchTime;
        platform::Ref<ToggleComponent> searchToggle;
        static constexpr auto JsonFields() { return std::make_tuple(platform::JsonField("searchTime", &SearchMagicInfo::searchTime)); }
    };

    // How the stage groups and signals the magic.
    struct StageMagicInfo {
        // Declared, so that an optional of it is default-constructible inside this class already.
        StageMagicInfo() {}
        // Shown with a time icon on the stage information panel.
        bool isShowIcon = false;
        // The icon's magic id; the item id or the magic id when empty.
        std::string iconMagicId;
        bool isStageMagic = false;
        // Seconds between signals of a repeatable group.
        Parameter signalPeriod;
        bool isRepeatable = false;
        bool canActiveAfterTimeOver = false;
        // The group's instances are looked up by id at each signal.
        bool isDynamic = false;

        static constexpr auto JsonFields() {
            using S = StageMagicInfo;
            return std::make_tuple(
                platform::JsonField("isShowIcon", &S::isShowIcon), platform::JsonField("iconMagicId", &S::iconMagicId),
                platform::JsonField("isStageMagic", &S::isStageMagic), platform::JsonField("signalPeriod", &S::signalPeriod),
                platform::JsonField("isRepeatable", &S::isRepeatable),
                platform::JsonField("canActiveAfterTimeOver", &S::canActiveAfterTimeOver),
                platform::JsonField("isDynamic", &S::isDynamic));
        }
    };

    // A gauge left without an interaction step this long disappears (seconds).
    static constexpr float NON_INTERACTION_GAUGE_TIME = 3.0f;

    // Authored with the template.
    std::string sfxOnSignal; // sound key
    bool canBeTarget = false;
    // Read by the build checks: a removable tile magic does not block building on its cell.
    bool canRemove = false;
    // Stands on a grid cell: occupies it and is no landing point.
    bool isTileMagic = false;
    RepairMagicInfo repairMagicInfo;
    ChargeMagicInfo chargeMagicInfo;
    SearchMagicInfo searchMagicInfo;
    std::optional<StageMagicInfo> stageMagicData;

    // Run-time state.
    float RemainTime = 0.0f;
    bool IsInteractionCompleted = false;
    bool IsRepairResourcePaid = false;
    bool IsSignalSoundOff = false;

    bool HasInteraction(InteractionModeType flag) const { return AcceptsInteraction(flag); }
    bool IsStageMagic() const { return stageMagicData.has_value() && stageMagicData->isStageMagic; }
    bool ShouldOccupyGridPoint() const { return !isFormless && isTileMagic && collider; }
    IGameTimeGauge* TimeGauge() const { return timeGauge.Get(); }
    float InteractionTime() const { return interactionTime; }

    // Lifecycle.
    void Initialize(GameManager& manager) override;
    void Activate() override;
    void Process(float deltaTime) override;
    bool CanBeTarget() const override;
    void SetCollider(bool isEnabled, bool skipPathUpdate) override;
    void OnUpdateGridPoint() override;
    void OnRemoved() override;

    // Selects a variant of the magic (a turned railway piece, an object tile's sub-type).
    virtual void SetSubType(int subType) { (void)subType; }

    using IGameMagic::Configure;
    void Configure(const Property& property) { Configure(property, BulletId); }
    virtual void Configure(const Property& property, const std::string& bulletId);
    virtual void Configure(const Property& property, MasterAttackType attType, const std::string& bulletId);
    // A weapon-bound magic: the weapon row's numbers plus the bonus, the row's attack type and skills.
    void Configure(const MasterWeaponStatus& status, const StatusBonusData& bonus, const std::string& bulletId) override;
    // A template's own team: Monster always, Player once the battle has its player; None keeps the
    // creator's team.
    void ConfigureTemplateTeam(TeamType team);
    // Takes another entity's base and current properties and its configured attack, delay and move.
    virtual void CopyProperty(const GameEntity& entity);

    // A stage or button signal; the after-signal follows once every magic of a group had its signal.
    virtual void OnSignal();
    virtual void OnAfterSignal() {}
    // One step of the drone's work; each is ignored for an interaction not offered or already done.
    void OnRepair(float deltaTime) override;
    void OnCharge(float deltaTime) override;
    void OnSearch(float deltaTime) override;
    virtual void OnRepairComplete();
    virtual void OnChargeComplete();
    virtual void OnSearchComplete();
    virtual void OnInteractionComplete();
    // Debug shortcuts.
    virtual void OnRepair1() { OnRepair(1.0f); }
    void OnCharge1() { OnCharge(1.0f); }
    void OnSearch1() { OnSearch(1.0f); }
    void OnSearch10() { OnSearch(10.0f); }

    void CreateTimeGauge();
    void RemoveTimeGauge();
    static void PlaySound(const std::string& key);

    // A field-object or stage-property description with each "{name[:format]}" placeholder replaced by
    // its master parameter, sign removed, in the green colour tag; an unknown parameter leaves nothing.
    static std::string GetDescription(std::string_view description);

protected:
    void OnInvalidate() override;

private:
    // The shared interaction step; the done flag is the magic's own.
    void Interact(InteractionModeType mode, bool& done, const Parameter& time, float deltaTime,
                  void (GameMagic::*complete)());
    // Switches the displays of a completed interaction.
    void CompleteInteraction(const platform::Ref<ToggleComponent>& toggle);

    platform::Ref<IGameTimeGauge> timeGauge;
    // One counter shared by repair, charge and search; only initialization clears it.
    float interactionTime = 0.0f;
    float nonInteractionTime = 0.0f;
};
