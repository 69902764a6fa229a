/*
 * Shows a message and one row per monster, rebuilding the rows on each Set from a copy of the
 * given list.
 */
#include "popups/GameMonsterCavePopup.h"

#include "platform/layout/ObjectLayout.h"
#include "platform/records/TextFormat.h"
#include "shell/text/Localization.h"
#include "shell/ui/LayoutRefs.h"

void GameMonsterCavePopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    textMessage = LayoutRef<platform::Text>(*this, params, "textMessage");
    if (platform::GameObject* panel = LayoutObject(*this, params, "monsterPanel")) monsterPanel = &panel->GetTransform();
    monsterElement = ReadRowElement(params, "monsterElement");
}

void GameMonsterCavePopup::Set(const std::string& message, const std::vector<Monster>& monsters) {
    monsters_ = monsters;
    if (platform::Text* shown = textMessage.Get()) shown->SetText(message);
    // Old rows go before new ones are built; a row that has already gone yields null and is
    // skipped.
    for (const auto& made : rows_) {
        if (platform::GameObject* row = made.Get()) platform::Object::Destroy(row);
    }
    rows_.clear();
    platform::Transform* parent = monsterPanel.Get();
    // The message and the monster list are set even when rows cannot be built.
    if (parent == nullptr || monsterElement.is_null()) return;
    for (const Monster& monster : monsters_) {
        platform::GameObject* row = platform::ObjectLayout::Build(monsterElement, parent);
        // A failed row is left out, so RowCount() can be lower than the number of monsters.
        if (row == nullptr) continue;
        rows_.emplace_back(row);
        SetRowText(*row, "Name", Localization::GetName(monster.id));
        // An amount of 12 reads "x12".
        SetRowText(*row, "Amount", platform::Format("x{0:N0}", monster.amount));
    }
}
