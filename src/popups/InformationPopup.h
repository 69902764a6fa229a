#pragma once

#include <string>

#include "platform/ui/Text.h"
#include "masterdata/Master.h"
#include "playerdata/UserDataRecords.h"
#include "popups/ClosablePopup.h"

class IGameStatusProvider;

// The details of a building at a level, an item or a skill, as far as the battle needs them: the
// element's localized name and, for a building, the level shown (a monster's information is its name).
class InformationPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "InformationPopup";
    const char* ClassName() const override { return kClassName; }

    enum class KindType { None, Building, Item, Skill, Monster };

    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Text> textLevel;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const IGameStatusProvider* status, const UserDataRecords::BuildingInfo& data, int level);
    void Set(const IGameStatusProvider* status, const UserDataRecords::ItemInfo& data);
    void Set(const IGameStatusProvider* status, const UserDataRecords::SkillInfo& data);
    // A monster at a difficulty; the status provider may be none.
    void Set(const IGameStatusProvider* status, const std::string& monsterId, MasterDifficultyType difficulty);

    KindType Kind() const { return kind_; }
    const std::string& ElementId() const { return elementId_; }
    // 0 for a kind without levels.
    int Level() const { return level_; }

private:
    void Show(KindType kind, const std::string& id, int level);

    KindType kind_ = KindType::None;
    std::string elementId_;
    int level_ = 0;
};
