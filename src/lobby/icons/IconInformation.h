#pragma once

#include <functional>

#include "masterdata/MasterEntityTables.h"
#include "masterdata/MasterEnums.h"
#include "masterdata/MasterShopTables.h"
#include "masterdata/MasterStageTables.h"
#include "playerdata/UserDataRecords.h"

class IGameStatusProvider;

// What an icon writes into the information popup: one entity of each kind. The popup's class
// implements it; the icons cannot name that class, which stands above them.
class IInformationPopup {
public:
    virtual ~IInformationPopup() = default;
    virtual void Set(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& data, int level) = 0;
    virtual void Set(const IGameStatusProvider* status, const UserDataRecords::SkillInfo& data) = 0;
    virtual void Set(const IGameStatusProvider* status, const UserDataRecords::WeaponInfo& data) = 0;
    virtual void Set(const IGameStatusProvider* status, const UserDataRecords::ItemInfo& data) = 0;
    virtual void Set(const IGameStatusProvider* status, const UserDataRecords::ModuleInfo& data) = 0;
    virtual void Set(const IGameStatusProvider* status, const UserDataRecords::BuildingCardInfo& data) = 0;
    virtual void Set(const IGameStatusProvider* status, const MasterMonster& data, MasterDifficultyType difficulty) = 0;
    virtual void Set(const IGameStatusProvider* status, const MasterFieldObject& data) = 0;
    virtual void Set(const IGameStatusProvider* status, const MasterSpecialProduct& data) = 0;
    virtual void Set(const IGameStatusProvider* status, const MasterStageProperty& data) = 0;
};

// Opens the information popup; its start callback fills it once it exists (a later frame). By default
// the interface's popup "InformationPopup" opens through the page stack; tests put in their own.
class IconInformation {
public:
    using Fill = std::function<void(IInformationPopup& popup)>;
    using Opener = std::function<void(Fill fill)>;

    IconInformation() = delete;
    static void Open(Fill fill);
    // None puts the page stack's opener back.
    static void SetOpener(Opener opener);
};
