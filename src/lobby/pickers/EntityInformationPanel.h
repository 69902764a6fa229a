#pragma once

#include <nlohmann/json.hpp>

#include "lobby/panels/IEntityInformationPanel.h"
#include "masterdata/MasterEnums.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "playerdata/UserDataRecords.h"

// The information view of the component at ref, when it is one for T.
template <class T>
IEntityInformationPanel<T>* InformationPanelOf(const platform::Ref<platform::Component>& ref) {
    return dynamic_cast<IEntityInformationPanel<T>*>(ref.Get());
}

// A plain information view: the entity's localized name and, for a building, its level (for layouts
// without room for a full information panel).
class EntityInformationText : public platform::Component,
                              public IEntityInformationPanel<UserDataRecords::ItemInfo>,
                              public IEntityInformationPanel<UserDataRecords::ModuleInfo>,
                              public IEntityInformationPanel<UserDataRecords::BuildingInfo> {
public:
    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Text> textLevel;

    void Initialize(int level) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::ItemInfo& data, int level,
             MasterDifficultyType difficulty) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::ModuleInfo& data, int level,
             MasterDifficultyType difficulty) override;
    void Set(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& data, int level,
             MasterDifficultyType difficulty) override;

    const std::string& ShownId() const { return shownId_; }
    int ShownLevel() const { return shownLevel_; }

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

private:
    void Show(const std::string& id, int level);

    std::string shownId_;
    int shownLevel_ = 0;
};
