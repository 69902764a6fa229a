#pragma once

#include <string>
#include <vector>

#include "lobby/decks/DeckEntityPanel.h"
#include "lobby/decks/DeckSlotPanels.h"
#include "lobby/decks/OrganizationPanels.h"
#include "playerdata/UserData.h"

// The four deck editors of the hangar. Each names its deck, lists its entities and holds its authored
// slot pages, menu, icon template and premade icons.
template <class T, class Page, class MenuType_> class DeckPanelOf : public DeckEntityPanel<T> {
public:
    using Base = DeckEntityPanel<T>;
    using typename Base::Icon;
    using typename Base::Menu;
    using typename Base::SlotPage;
    using SlotPageType = Page;
    using MenuType = MenuType_;

    // Authored.
    std::vector<platform::Ref<SlotPage>> slotPanels;
    platform::Ref<MenuType_> organizationPanel;
    std::string iconPrefab;
    std::vector<platform::Ref<Icon>> premadeIcons;

    const std::vector<platform::Ref<SlotPage>>& DeckSlotPanels() const override { return slotPanels; }
    Menu* OrganizationPanel() const override { return organizationPanel.Get(); }
    std::string IconPrefab() const override { return iconPrefab; }
    Icon* GetIcon(const std::string& id) const override { return this->FindIcon(id); }

    void Initialize() override {
        Base::Initialize();
        for (const platform::Ref<Icon>& icon : premadeIcons) this->AddIcon(icon.Get());
    }
};

class DeckBuildingPanel : public DeckPanelOf<UserData::BuildingInfo, DeckBuildingSlotPanel, OrganizationBuildingPanel> {
public:
    int DeckIndex() const override;
    void SetDeckIndex(int value) override;
    std::string DeckName() const override;
    void SetDeckName(const std::string& value) override;
    int SlotCount() const override { return UserData::BUILDING_SLOT_COUNT; }
    EntitySortingType SortingType() const override;
    void ForeachEntity(EntityAction action) const override;
    // A locked slot offers the next building slot for gold; any other goes to the selection.
    void OnClickSlot(SlotPage* slotPage, Icon* slotIcon) override;
    // The slot the next purchase buys (10, 11 or 12), or 0 when all are bought.
    static int NextSlotNumber();
};

class DeckSkillPanel : public DeckPanelOf<UserData::SkillInfo, DeckSkillSlotPanel, OrganizationSkillPanel> {
public:
    int DeckIndex() const override;
    void SetDeckIndex(int value) override;
    std::string DeckName() const override;
    void SetDeckName(const std::string& value) override;
    int SlotCount() const override { return UserData::SKILL_SLOT_COUNT; }
    EntitySortingType SortingType() const override;
    void ForeachEntity(EntityAction action) const override;
};

class DeckItemPanel : public DeckPanelOf<UserData::ItemInfo, DeckItemSlotPanel, OrganizationItemPanel> {
public:
    int DeckIndex() const override;
    void SetDeckIndex(int value) override;
    std::string DeckName() const override;
    void SetDeckName(const std::string& value) override;
    int SlotCount() const override { return UserData::ITEM_SLOT_COUNT; }
    EntitySortingType SortingType() const override;
    void ForeachEntity(EntityAction action) const override;
};

// The owned modules beside the building deck: no deck of its own, no menu and no name; its pages show
// the module slots of the building it holds.
class DeckModulePanel
    : public DeckPanelOf<UserData::ModuleInfo, DeckModuleSlotPanel, OrganizationPanel<UserData::ModuleInfo>> {
public:
    // The building whose module slots the pages show; no caller sets it yet but the development page.
    UserData::BuildingInfo BuildingInfo;

    int DeckIndex() const override { return deckIndex_; }
    void SetDeckIndex(int value) override { deckIndex_ = value; }
    std::string DeckName() const override { return {}; }
    void SetDeckName(const std::string& value) override { (void)value; }
    int SlotCount() const override { return 0; }
    EntitySortingType SortingType() const override;
    void ForeachEntity(EntityAction action) const override;

private:
    int deckIndex_ = 0;
};
