/*
 * Fills the popup with icons for a stage's property, monsters and field objects, and shows one
 * information panel for the selected icon. Data goes from ReadStage through
 * StageCompanions::Apply, which can extend the id lists, to master rows sorted by index, and then
 * to one icon per row. A click, a Select call and the automatic first selection all end in an
 * OnClickIcon overload, which marks the icon, fills the panel of its kind and hides the other
 * panels. ReadLayout must run before Set, which uses the templates and panels read there.
 */
#include "popups/StageInfoPopup.h"

#include <algorithm>

#include "battle/manager/IGameStage.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "lobby/panels/InformationMapPanels.h"
#include "lobby/panels/InformationMonsterPanel.h"
#include "masterdata/MasterData.h"
#include "platform/scene/GameObject.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void ShowObject(const platform::Component* component, bool active) {
    if (component != nullptr) component->GetGameObject().SetActive(active);
}

// The master rows of the ids in a stable order of their master index; an id without a row is left out
// (logged once per opening).
template <class Row> std::vector<Row> SortedRows(const std::vector<std::string>& ids, Row (*find)(const std::optional<std::string>&),
                                                 const char* kind) {
    std::vector<Row> rows;
    rows.reserve(ids.size());
    for (const std::string& id : ids) {
        Row row = find(id);
        // A row without a buffer means the id was not found; it must be dropped here because the
        // sort below calls Index() on each row kept.
        if (row.ByteBuffer() == nullptr) {
            GlobalLogger::LogError(LogCategory::UI, std::string("StageInfoPopup: no master ") + kind + " " + id + ".");
            continue;
        }
        rows.push_back(row);
    }
    // Rows with equal indices keep the order of the ids: indices 30, 10, 10 come out as 10, 10,
    // 30, with the two tens in first-seen order.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.Index() < b.Index(); });
    return rows;
}

} // namespace

void StageInfoPopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    monsterPanel = LayoutRef<InformationMonsterPanel>(*this, params, "monsterPanel");
    fieldObjectPanel = LayoutRef<InformationFieldObjectPanel>(*this, params, "fieldObjectPanel");
    specialProductPanel = LayoutRef<InformationSpecialProductPanel>(*this, params, "specialProductPanel");
    stagePropertyPanel = LayoutRef<InformationStagePropertyPanel>(*this, params, "stagePropertyPanel");
    monsterTemplate.Read(*this, params, "monsterTemplate");
    fieldObjectTemplate.Read(*this, params, "fieldObjectTemplate");
    specialProductTemplate.Read(*this, params, "specialProductTemplate");
    toggleStageProperty = LayoutRef<ToggleUIComponent>(*this, params, "toggleStageProperty");
    stagePropertyComponent = LayoutRef<IconStagePropertyComponent>(*this, params, "stagePropertyComponent");
}

StageContents StageInfoPopup::ReadStage(IGameStage& stage, MasterDifficultyType difficulty) {
    StageContents contents;
    contents.bossMonsterId = stage.bossMonsterId;
    // Property and field objects are read only from a GameStage; for another kind of IGameStage
    // they stay empty, while the boss and the waves are still read.
    if (const auto* authored = dynamic_cast<const GameStage*>(&stage)) {
        contents.property = authored->property;
        contents.fieldObjectIds = authored->GetFieldObjectSet();
    }
    // One id can turn up in several clips, and AddUnique keeps its first appearance: clips A, B, A
    // give A, B. A difficulty without a sequence leaves the list empty.
    if (const IGameMonsterSequence* waves = stage.GetMonsterSequence(difficulty)) {
        waves->ForEachClip([&contents](const IGameMonsterSequence::ClipInfo& clip) {
            if (!clip.id.empty()) StageContents::AddUnique(contents.monsterIds, clip.id);
        });
    }
    return contents;
}

void StageInfoPopup::Set(IGameStage* stage, MasterDifficultyType difficulty) {
    // Without a stage the other overload runs on empty contents, which switches the property
    // toggle off and hides the property icon.
    Set(stage != nullptr ? ReadStage(*stage, difficulty) : StageContents{}, difficulty);
}

// The contents are taken by value because the companions are added to this copy, leaving the
// caller's own unchanged. Icons and subscriptions are appended without clearing earlier ones, so a
// second call would add to the first.
void StageInfoPopup::Set(StageContents contents, MasterDifficultyType difficulty) {
    difficulty_ = difficulty;
    const platform::Ref<StageInfoPopup> self = this;

    if (ToggleUIComponent* toggle = toggleStageProperty.Get()) toggle->SetIsOn(!contents.property.empty());
    if (IconStagePropertyComponent* property = stagePropertyComponent.Get()) {
        if (contents.property.empty()) {
            ShowObject(property, false);
        } else if (const MasterStageProperty row = MasterData::GetStageProperty(contents.property); !row.ByteBuffer()) {
            GlobalLogger::LogError(LogCategory::UI, "StageInfoPopup: no master stage property " + contents.property + ".");
            ShowObject(property, false);
        } else {
            property->Set(row, 1);
            iconClicks_.push_back(property->OnClick().Subscribe([self](auto* icon, bool right) {
                if (StageInfoPopup* popup = self.Get()) popup->OnClickIcon(static_cast<IconStagePropertyComponent*>(icon), right);
            }));
            ShowObject(property, true);
        }
    }

    // The panel's upgrade and difficulty must be in place before the first monster is selected at
    // the end, since OnClickIcon reads both back from the panel. None is passed on as Normal here,
    // though difficulty_ keeps None.
    if (InformationMonsterPanel* panel = monsterPanel.Get()) {
        panel->Initialize(InformationMonsterPanel::GetPageIndex(difficulty));
        panel->SetUpgrade(1);
        panel->SetDifficulty(difficulty == MasterDifficultyType::None ? MasterDifficultyType::Normal : difficulty);
    }
    if (InformationFieldObjectPanel* panel = fieldObjectPanel.Get()) panel->Initialize(0);
    if (InformationSpecialProductPanel* panel = specialProductPanel.Get()) panel->Initialize(0);
    if (InformationStagePropertyPanel* panel = stagePropertyPanel.Get()) panel->Initialize(0);

    // This has to come before the rows are looked up, or the companions would get no icons.
    StageCompanions::Apply(contents);

    for (const MasterMonster& monster : SortedRows<MasterMonster>(contents.monsterIds, &MasterData::GetMonster, "monster")) {
        IconMonsterComponent* icon = monsterTemplate.Make();
        if (icon == nullptr) break;
        icon->openInfoOnClick = false;
        icon->Set(monster, 1);
        iconClicks_.push_back(icon->OnClick().Subscribe([self](auto* clicked, bool right) {
            if (StageInfoPopup* popup = self.Get()) popup->OnClickIcon(static_cast<IconMonsterComponent*>(clicked), right);
        }));
        monsterComponents.emplace_back(icon);
        icon->GetGameObject().SetActive(true);
    }
    for (const MasterFieldObject& object :
         SortedRows<MasterFieldObject>(contents.fieldObjectIds, &MasterData::GetFieldObject, "field object")) {
        IconFieldObjectComponent* icon = fieldObjectTemplate.Make();
        if (icon == nullptr) break;
        icon->openInfoOnClick = false;
        icon->Set(object, 1);
        iconClicks_.push_back(icon->OnClick().Subscribe([self](auto* clicked, bool right) {
            if (StageInfoPopup* popup = self.Get()) popup->OnClickIcon(static_cast<IconFieldObjectComponent*>(clicked), right);
        }));
        fieldObjectComponents.emplace_back(icon);
        icon->GetGameObject().SetActive(true);
    }

    // The popup opens on the first monster in index order. With no monster icon nothing is
    // selected, even if there are field objects.
    if (!monsterComponents.empty()) {
        if (IconMonsterComponent* first = monsterComponents.front().Get()) OnClickIcon(first, false);
    }
}

// Goes through OnClickIcon just as a click does, so the panel changes along with the selected
// icon.
void StageInfoPopup::SelectMonster(const std::string& id) {
    for (const auto& ref : monsterComponents) {
        IconMonsterComponent* icon = ref.Get();
        if (icon == nullptr || icon->ElementId() != id) continue;
        OnClickIcon(icon, false);
        return;
    }
}

void StageInfoPopup::SelectFieldObject(const std::string& id) {
    for (const auto& ref : fieldObjectComponents) {
        IconFieldObjectComponent* icon = ref.Get();
        if (icon == nullptr || icon->ElementId() != id) continue;
        OnClickIcon(icon, false);
        return;
    }
}

void StageInfoPopup::SelectSpecialProduct(const std::string& id) {
    for (const auto& ref : specialProductComponents) {
        IconSpecialProductComponent* icon = ref.Get();
        if (icon == nullptr || icon->ElementId() != id) continue;
        OnClickIcon(icon, false);
        return;
    }
}

void StageInfoPopup::SelectStageProperty() {
    if (IconStagePropertyComponent* icon = stagePropertyComponent.Get()) OnClickIcon(icon, false);
}

void StageInfoPopup::Select(IconEntityBase& icon) {
    // The old icon is released first, so choosing the same icon again still ends with it selected.
    if (IconEntityBase* previous = selectedIcon_.Get()) previous->SetSelected(false);
    selectedIcon_ = nullptr;
    icon.SetSelected(true);
    selectedIcon_ = &icon;
}

// A null argument, as when the layout has no such panel, matches no existing panel and so hides
// them all; ShowObject skips the missing ones.
void StageInfoPopup::ShowOnly(const platform::Component* shown) {
    const platform::Component* panels[] = {monsterPanel.Get(), fieldObjectPanel.Get(), specialProductPanel.Get(),
                                           stagePropertyPanel.Get()};
    for (const platform::Component* panel : panels) ShowObject(panel, panel == shown);
}

// An icon without data changes nothing, not even the current selection. Upgrade and difficulty
// come from the panel itself, so they carry over from one monster to the next. Left and right
// clicks act alike.
void StageInfoPopup::OnClickIcon(IconMonsterComponent* icon, bool) {
    if (icon == nullptr || !icon->Data()) return;
    Select(*icon);
    if (InformationMonsterPanel* panel = monsterPanel.Get()) {
        panel->Set(nullptr, *icon->Data(), panel->Upgrade(), panel->Difficulty());
        panel->MoveToDifficulty(panel->Difficulty());
    }
    ShowOnly(monsterPanel.Get());
}

// Unlike monsters, field objects are set with a fixed 1 and Normal, whatever difficulty the popup
// was opened with.
void StageInfoPopup::OnClickIcon(IconFieldObjectComponent* icon, bool) {
    if (icon == nullptr || !icon->Data()) return;
    Select(*icon);
    if (InformationFieldObjectPanel* panel = fieldObjectPanel.Get())
        panel->Set(nullptr, *icon->Data(), 1, MasterDifficultyType::Normal);
    ShowOnly(fieldObjectPanel.Get());
}

void StageInfoPopup::OnClickIcon(IconSpecialProductComponent* icon, bool) {
    if (icon == nullptr || !icon->Data()) return;
    Select(*icon);
    if (InformationSpecialProductPanel* panel = specialProductPanel.Get())
        panel->Set(nullptr, *icon->Data(), 1, MasterDifficultyType::Normal);
    ShowOnly(specialProductPanel.Get());
}

void StageInfoPopup::OnClickIcon(IconStagePropertyComponent* icon, bool) {
    if (icon == nullptr || !icon->Data()) return;
    Select(*icon);
    if (InformationStagePropertyPanel* panel = stagePropertyPanel.Get())
        panel->Set(nullptr, *icon->Data(), 1, MasterDifficultyType::Normal);
    ShowOnly(stagePropertyPanel.Get());
}
