/*
 * Shows an entity as a localized name and an optional level. Initialize and the three Set
 * overloads all end in Show; items and modules pass level 0, which blanks the level text.
 */
#include "lobby/pickers/EntityInformationPanel.h"

#include "platform/records/TextFormat.h"
#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"

void EntityInformationText::Initialize(int level) {
    (void)level;
    Show("", 0);
}

void EntityInformationText::Set(const IGameStatusProvider*, const UserDataRecords::ItemInfo& data, int,
                                MasterDifficultyType) {
    Show(data.id, 0);
}

void EntityInformationText::Set(const IGameStatusProvider*, const UserDataRecords::ModuleInfo& data, int,
                                MasterDifficultyType) {
    Show(data.id, 0);
}

void EntityInformationText::Set(const IGameStatusProvider*, const UserDataRecords::BuildingInfo& data,
                                int level, MasterDifficultyType) {
    Show(data.id, level);
}

void EntityInformationText::Show(const std::string& id, int level) {
    // Stored before the texts are touched, so ShownId and ShownLevel are right even in a layout
    // that lacks one or both of them.
    shownId_ = id;
    shownLevel_ = level;
    if (platform::Text* name = textName.Get())
        name->SetText(id.empty() ? std::string() : Localization::GetName(id));
    if (platform::Text* shown = textLevel.Get()) {
        // Level 3 is formatted through level_p1, while 0 or less clears what an earlier building
        // left behind.
        shown->SetText(level > 0 ? Localization::Format("level_p1", {level}) : std::string());
    }
}

void EntityInformationText::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* panel = object.AddComponent<EntityInformationText>();
    if (panel == nullptr) return;
    panel->textName = LayoutRef<platform::Text>(*panel, params, "textName");
    panel->textLevel = LayoutRef<platform::Text>(*panel, params, "textLevel");
    // Has to follow the two lookups, because Show clears the texts through these refs.
    panel->Initialize(0);
}
