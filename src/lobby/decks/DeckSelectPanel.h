#pragma once

#include <array>
#include <string>
#include <vector>

#include "foundation/UIComponent.h"
#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/icons/IconSkillComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "playerdata/UserData.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/SwipeComponent.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

// A read-only preview of one deck, a page of a deck chooser's carousel.
class DeckEntityInfoPanel : public SwipeComponent {};

// Previews of a building, skill or item deck: icon i shows slot i of the deck.
template <class Icon> class DeckSlotsInfoPanel : public DeckEntityInfoPanel {
public:
    std::vector<platform::Ref<Icon>> components;

    void Refresh(int deckIndex) override {
        // Without a player there is no deck to show (and no master data to read, when the layout is
        // only being built).
        const UserData* user = UserData::Data();
        if (user == nullptr) return;
        for (size_t i = 0; i < components.size(); ++i) {
            Icon* icon = components[i].Get();
            if (icon == nullptr) continue;
            icon->Set(Slot(*user, deckIndex, static_cast<int>(i)), 1);
            icon->SetSelected(false);
            icon->SetOrganized(false);
        }
    }

private:
    static typename Icon::DataType Slot(const UserData& user, int deck, int index);
};

using DeckBuildingInfoPanel = DeckSlotsInfoPanel<IconBuildingComponent>;
using DeckSkillInfoPanel = DeckSlotsInfoPanel<IconSkillComponent>;
using DeckItemInfoPanel = DeckSlotsInfoPanel<IconItemComponent>;

// A tech deck's counts by category; its button shows the deck's techs in the tech tree.
class DeckTechInfoPanel : public DeckEntityInfoPanel {
public:
    platform::Ref<platform::Text> textAttack;
    platform::Ref<platform::Text> textDefense;
    platform::Ref<platform::Text> textBuild;
    platform::Ref<platform::Text> textSupport;

    void Refresh(int deckIndex) override;
    void OnClickTech();
    bool HasTechs() const { return hasTechs_; }
    const std::vector<UserData::TechInfo>& TechInfos() const { return techInfos_; }

private:
    std::vector<UserData::TechInfo> techInfos_;
    bool hasTechs_ = false;
};

// A carousel of deck previews of one kind. With saveOn, swiping to a deck makes it the current deck.
class DeckEntityInfoSetPanel : public OrvAsset::UIComponent {
public:
    bool saveOn = false;
    std::vector<platform::Ref<platform::Text>> textDeckNumbers;
    bool useLocalizationKey = false;
    std::string deckStringFormat = "{0}";
    platform::Ref<SwipePanel> swipePanel;

    DeckEntityInfoSetPanel() { keep_ = onSet_.Subscribe([](int) {}); }

    int DeckIndexShown() const { return deckIndex_; }
    platform::Event<int>& OnSet() { return onSet_; }
    std::string DeckString() const;

    void Initialize();
    void Set(int deckIndex);
    void Set() { Set(CurrentDeckIndex()); }
    void Next();
    void Previous();

    virtual int CurrentDeckIndex() const = 0;
    virtual void OnRefresh(SwipePanel& swipe);
    virtual void Save(int deckIndex) = 0;

private:
    int deckIndex_ = -1;
    bool isInitialized_ = false;
    platform::Event<int> onSet_;
    platform::Subscription keep_;
    platform::Subscription refreshed_;
};

class DeckBuildingInfoSetPanel : public DeckEntityInfoSetPanel {
public:
    int CurrentDeckIndex() const override;
    void Save(int deckIndex) override;
};
class DeckSkillInfoSetPanel : public DeckEntityInfoSetPanel {
public:
    int CurrentDeckIndex() const override;
    void Save(int deckIndex) override;
};
class DeckItemInfoSetPanel : public DeckEntityInfoSetPanel {
public:
    int CurrentDeckIndex() const override;
    void Save(int deckIndex) override;
};
class DeckTechInfoSetPanel : public DeckEntityInfoSetPanel {
public:
    int CurrentDeckIndex() const override;
    void Save(int deckIndex) override;
};

// The deck chooser before a battle: a tab per kind (building, skill, item, tech) with its preview
// carousel and the current deck's number and name.
class DeckSelectPanel : public OrvAsset::UIComponent {
public:
    enum Kind { Building = 0, Skill = 1, Item = 2, Tech = 3 };

    platform::Ref<ToggleUIComponent> toggleSkillTabVisible;
    platform::Ref<ToggleUIComponent> toggleItemTabVisible;
    platform::Ref<ToggleUIComponent> toggleTechTabVisible;
    std::array<platform::Ref<ToggleUIComponent>, 4> tabs;
    std::array<platform::Ref<LocalizationText>, 4> textDeckNumbers;
    std::array<platform::Ref<LocalizationText>, 4> textDeckNames;
    std::array<platform::Ref<DeckEntityInfoSetPanel>, 4> panels;

    void Initialize();
    void Refresh();
    void OnClickBuildingDeck() { OpenTab(Building); }
    void OnClickSkillDeck() { OpenTab(Skill); }
    void OnClickItemDeck() { OpenTab(Item); }
    void OnClickTechDeck() { OpenTab(Tech); }
    // A tab whose object is also a button opens its kind when pressed.
    void BindTabButtons();

    // The deck name a tab shows for the kind's current deck: the player's own, or the kind's key.
    static std::string DeckName(Kind kind, bool* isKey);

private:
    void OpenTab(Kind kind);
    void RefreshDeck(Kind kind);

    std::vector<platform::Subscription> wiring_;
    std::vector<platform::Subscription> tabClicks_;
};
