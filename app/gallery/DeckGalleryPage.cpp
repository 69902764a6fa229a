#include "gallery/DeckGalleryPage.h"

#include "foundation/GlobalLogger.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/decks/DeckSelectPanel.h"
#include "playerdata/UserData.h"
#include "shell/ui/LayoutRefs.h"

void DeckGalleryPage::ReadLayout(const nlohmann::ordered_json& params) {
    status = LayoutRef<platform::Text>(*this, params, "status");
    buildingPanel = LayoutRef<DeckBuildingPanel>(*this, params, "buildingPanel");
    deckSelect = LayoutRef<DeckSelectPanel>(*this, params, "deckSelect");
}

void DeckGalleryPage::Say(const std::string& what) {
    GlobalLogger::LogAlways(LogCategory::UI, "Deck gallery: " + what);
    heard_.push_back(what);
    if (platform::Text* line = status.Get()) line->SetText(what);
}

void DeckGalleryPage::OnOpen() {
    UIPage::OnOpen();
    if (built_) {
        if (DeckBuildingPanel* panel = buildingPanel.Get()) panel->Refresh(true);
        if (DeckSelectPanel* chooser = deckSelect.Get()) chooser->Refresh();
        return;
    }
    built_ = true;
    // A player to edit: the loaded one, else a new player's record.
    if (UserData::Data() == nullptr) UserData::SetData(std::make_unique<UserData>());
    DeckBuildingPanel* panel = buildingPanel.Get();
    DeckSelectPanel* chooser = deckSelect.Get();
    if (panel == nullptr || chooser == nullptr) {
        Say("the page has no deck editor or chooser");
        return;
    }
    panel->Initialize();
    chooser->Initialize();
    platform::Ref<DeckGalleryPage> self(this);
    subscriptions_.push_back(panel->OnSelect().Subscribe([self](DeckBuildingPanel::Icon* icon, bool isRightClick) {
        DeckGalleryPage* page = self.Get();
        if (page == nullptr) return;
        DeckBuildingPanel* editor = page->buildingPanel.Get();
        // The hangar's part: a right click on a list icon opens the ring at it.
        if (isRightClick && icon != nullptr && editor != nullptr && editor->OrganizationPanel() != nullptr) {
            editor->OrganizationPanel()->Set(icon, false);
        }
        page->Say(std::string(isRightClick ? "ring at " : "selected ") + (icon != nullptr ? icon->DataId() : "none"));
    }));
    subscriptions_.push_back(panel->OnOrganize().Subscribe([self](DeckBuildingPanel::Icon* slot) {
        DeckGalleryPage* page = self.Get();
        if (page == nullptr || slot == nullptr) return;
        if (DeckSelectPanel* decks = page->deckSelect.Get()) decks->Refresh();
        const UserData* user = UserData::Data();
        page->Say("placed in slot " + std::to_string(slot->SlotIndex() + 1) + " of deck " +
                  std::to_string(user != nullptr ? user->BuildingDeckIndex() + 1 : 0));
    }));
    if (SwipePanel* carousel = panel->swipePanel.Get()) {
        // After the editor took the swiped deck as current, the chooser shows it too.
        subscriptions_.push_back(carousel->OnRefresh().Subscribe([self](SwipePanel&) {
            if (DeckGalleryPage* page = self.Get(); page != nullptr && page->deckSelect) page->deckSelect->Refresh();
        }));
    }
    panel->Refresh(true);
    const UserData* user = UserData::Data();
    Say("building deck " + std::to_string(user->BuildingDeckIndex() + 1) + ", " + std::to_string(panel->ListedCount()) +
        " buildings");
}
