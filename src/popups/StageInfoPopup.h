#pragma once

#include <string>

#include "masterdata/Master.h"
#include "platform/ui/Text.h"
#include "popups/ClosablePopup.h"

class IGameStage;

// The stage's information as far as the battle needs it: the stage's name line and the selected entry
// (a monster, a field object or the stage's property) by its localized name.
class StageInfoPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "StageInfoPopup";
    const char* ClassName() const override { return kClassName; }

    enum class EntryType { None, Monster, FieldObject, StageProperty };

    platform::Ref<platform::Text> textStage;
    platform::Ref<platform::Text> textEntry;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const IGameStage* stage, MasterDifficultyType difficulty);
    void SelectMonster(const std::string& id) { Select(EntryType::Monster, id); }
    void SelectFieldObject(const std::string& id) { Select(EntryType::FieldObject, id); }
    void SelectStageProperty(const std::string& id) { Select(EntryType::StageProperty, id); }

    EntryType Entry() const { return entry_; }
    const std::string& EntryId() const { return entryId_; }
    MasterDifficultyType Difficulty() const { return difficulty_; }

private:
    void Select(EntryType type, const std::string& id);

    EntryType entry_ = EntryType::None;
    std::string entryId_;
    MasterDifficultyType difficulty_ = MasterDifficultyType::None;
};
