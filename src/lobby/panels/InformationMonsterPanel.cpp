/*
 * Shows a monster with a swiping row of difficulty pages. Set gives the record to each page, then
 * to the panel itself, and moves the row to the page of the difficulty. When the row reports a
 * refresh, the panel takes its difficulty from the row's index and refreshes its icon and dots.
 * Throughout, page i stands for difficulty i + 1, so the swipe item, the dots and GetPageIndex
 * must keep the same offset.
 */
#include "lobby/panels/InformationMonsterPanel.h"

#include "platform/records/TextFormat.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ResourcePaths.h"
#include "shell/text/Localization.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/Tooltip.h"

namespace {

constexpr int kMonsterTeam = 2;

bool HasRecord(const MasterMonster& monster) { return monster.ByteBuffer() != nullptr; }

}  // namespace

void InformationMonsterDifficultyPanel::Refresh() {
    InformationEntityPanel::Refresh();
    StatusEntityPanel* rows = statusPanel.Get();
    if (rows == nullptr) return;
    if (HasRecord(Data())) {
        rows->Set(Data(), Difficulty());
    } else {
        // A page without a record empties its rows, so the previous monster's values do not
        // remain.
        rows->Clear();
    }
}

void InformationMonsterSwipeComponent::ReadLayout(const nlohmann::ordered_json& params) {
    informationPanel = LayoutRef<InformationMonsterDifficultyPanel>(*this, params, "informationPanel");
    // Without a path in the layout, the page is taken from the object this component sits on.
    if (!informationPanel) informationPanel = GetGameObject().GetComponent<InformationMonsterDifficultyPanel>();
}

void InformationMonsterSwipeComponent::Refresh(int index) {
    InformationMonsterDifficultyPanel* page = informationPanel.Get();
    if (page == nullptr) return;
    if (!HasRecord(page->Data())) {
        // Forgetting the index makes the next record pass the check below even if it comes at the
        // same index.
        currentIndex = -1;
        return;
    }
    const std::string id = page->Data().Id().value_or(std::string());
    // The index alone is not enough: the same page can get another monster, so the id is compared
    // too.
    if (index == currentIndex && dataId == id) return;
    currentIndex = index;
    dataId = id;
    // Set gets a copy of the record, not a reference into the page it is about to write. Index 0
    // becomes difficulty 1, Easy.
    page->Set(page->StatusProvider(), MasterMonster(page->Data()), 1, static_cast<MasterDifficultyType>(index + 1));
}

void InformationMonsterPanel::ReadLayout(const nlohmann::ordered_json& params) {
    ReadBaseLayout(params);
    iconType = LayoutRef<platform::Image>(*this, params, "iconType");
    typeTooltip = LayoutRef<Tooltip>(*this, params, "typeTooltip");
    textLevel = LayoutRef<LocalizationText>(*this, params, "textLevel");
    iconDifficulty = LayoutRef<platform::Image>(*this, params, "iconDifficulty");
    swipePanel = LayoutRef<SwipePanel>(*this, params, "swipePanel");
    informationPanels = LayoutRefList<InformationMonsterDifficultyPanel>(*this, params, "informationPanels");
    dotTemplate.Read(*this, params, "dotTemplate");
}

// Undoes the offset of the pages: Hard, 3, gives page 2, and None is caught first because 0 - 1
// would give -1.
int InformationMonsterPanel::GetPageIndex(MasterDifficultyType difficulty) {
    return difficulty == MasterDifficultyType::None ? 1 : static_cast<int>(difficulty) - 1;
}

void InformationMonsterPanel::Initialize(int index) {
    InformationEntityPanel::Initialize(index);
    // Dots are made once; a later Initialize finds the list filled and adds no second set.
    if (dotTemplate && dots.empty()) {
        for (int i = 0; i < 3; ++i) {
            if (ToggleUIComponent* copy = dotTemplate.Make()) {
                copy->SetIsOn(false);
                copy->GetGameObject().SetActive(true);
                dots.emplace_back(copy);
            }
        }
    }
    for (const auto& entry : informationPanels) {
        if (InformationMonsterDifficultyPanel* page = entry.Get()) {
            page->Initialize(index);
            page->GetGameObject().SetActive(true);
        }
    }
    if (SwipePanel* swipe = swipePanel.Get()) {
        // The old subscription goes before the new one is made, so one swipe does not refresh the
        // panel twice. Subscribing before MoveTo lets a refresh raised by that move reach the
        // panel.
        swipeRefresh_.Release();
        platform::Ref<InformationMonsterPanel> self(this);
        swipeRefresh_ = swipe->OnRefresh().Subscribe([self](SwipePanel& moved) {
            if (InformationMonsterPanel* shown = self.Get()) shown->Refresh(moved);
        });
        swipe->MoveTo(index, true);
    }
}

void InformationMonsterPanel::Set(const IGameStatusProvider* statusProvider, const MasterMonster& data, int upgrade,
                                  MasterDifficultyType difficulty) {
    // The panel's own Refresh refreshes the pages as well, so they get the new record first. Each
    // keeps its upgrade and difficulty; with the passed difficulty all pages would show the same
    // rows.
    for (const auto& entry : informationPanels) {
        if (InformationMonsterDifficultyPanel* page = entry.Get()) {
            page->Set(statusProvider, data, page->Upgrade(), page->Difficulty());
        }
    }
    InformationEntityPanel::Set(statusProvider, data, upgrade, difficulty);
    // None would ask for page -1, which a looping row wraps to Hard.
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(GetPageIndex(difficulty), true);
}

void InformationMonsterPanel::MoveToDifficulty(MasterDifficultyType difficulty) {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(GetPageIndex(difficulty), true);
}

void InformationMonsterPanel::Refresh(SwipePanel& swipe) {
    const auto shown = static_cast<MasterDifficultyType>(swipe.Index() + 1);
    // A refresh that leaves the row on the same page costs nothing more. After None, a refresh
    // from page 1 turns the difficulty into 2, Normal.
    if (Difficulty() != shown) {
        SetDifficulty(shown);
        Refresh();
    }
}

void InformationMonsterPanel::Refresh() {
    InformationEntityPanel::Refresh();
    for (const auto& entry : informationPanels) {
        if (InformationMonsterDifficultyPanel* page = entry.Get()) page->Refresh();
    }
    const MasterMonster& monster = Data();
    if (!HasRecord(monster)) {
        if (platform::Image* picture = image.Get()) {
            picture->SetSprite(nullptr);
            picture->SetEnabled(false);
        }
        if (LocalizationText* name = textName.Get()) {
            name->SetLocalizeFunction(nullptr);
            name->SetText(std::string());
        }
        SetEmpty(true);
        return;
    }
    for (size_t i = 0; i < dots.size(); ++i) {
        // Difficulty 2 lights dots[1]; None, 0, matches no dot.
        if (ToggleUIComponent* dot = dots[i].Get()) dot->SetIsOn(static_cast<int>(Difficulty()) == static_cast<int>(i) + 1);
    }
    const std::string id = monster.Id().value_or(std::string());
    GlobalResourceManager* resources = GlobalResourceManager::Instance();
    ShowFound(resources != nullptr ? resources->LoadUnitUISprite(kMonsterTeam, id) : nullptr, id);
    if (platform::Image* type = iconType.Get()) {
        type->SetSprite(resources != nullptr ? resources->LoadUnitTypeSprite(monster.Type()) : nullptr);
    }
    if (Tooltip* tooltip = typeTooltip.Get()) {
        // The text key is built from the enum name in lower case: a type named Abc would look up
        // "unit_type_abc".
        tooltip->SetAppliedText(
            Localization::Get("unit_type_" + ResourcePaths::Lower(MasterSchema::EnumNameMasterUnitType(monster.Type()))));
    }
    if (LocalizationText* level = textLevel.Get()) {
        // A localize function left on the text could overwrite the level, so it is removed before
        // the text is set.
        level->SetLocalizeFunction(nullptr);
        level->SetText(platform::Format("Level {0}", {monster.Level()}));
    }
    if (platform::Image* icon = iconDifficulty.Get()) {
        icon->SetSprite(resources != nullptr ? resources->LoadDifficultyCircleSprite(Difficulty()) : nullptr);
    }
}
