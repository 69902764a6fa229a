/*
 * Fills the deck chooser and its preview carousels from the player data and writes the swiped deck
 * back. A swipe panel's refresh event reaches DeckEntityInfoSetPanel::OnRefresh, which stores the
 * new index, saves it as the current deck when saveOn is set, and then raises onSet_.
 * DeckSelectPanel listens to that event and rewrites the number and name of the kind concerned.
 * The set panels look up the current deck index in the player data each time they are asked, so
 * opening a tab or refreshing brings a carousel back to it.
 */
#include "lobby/decks/DeckSelectPanel.h"

#include "lobby/decks/DeckPanels.h"
#include "lobby/decks/DeckPopups.h"
#include "masterdata/MasterData.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/Button.h"
#include "shell/text/Localization.h"

namespace {

UserData* User() { return UserData::Data(); }

void SetShown(const platform::Ref<DeckEntityInfoSetPanel>& panel, bool shown) {
    if (DeckEntityInfoSetPanel* p = panel.Get()) p->GetGameObject().SetActive(shown);
}

}  // namespace

template <> UserData::BuildingInfo DeckBuildingInfoPanel::Slot(const UserData& user, int deck, int index) {
    return user.GetBuildingInfo(deck, index);
}
template <> UserData::SkillInfo DeckSkillInfoPanel::Slot(const UserData& user, int deck, int index) {
    return user.GetSkillInfo(deck, index);
}
template <> UserData::ItemInfo DeckItemInfoPanel::Slot(const UserData& user, int deck, int index) {
    return user.GetItemInfo(deck, index);
}

// Keeps a copy of the deck's techs for OnClickTech and counts them by category. Techs of
// categories 1, 1 and 3 show as 2, 0, 1, 0 in attack, defense, build, support order.
void DeckTechInfoPanel::Refresh(int deckIndex) {
    const UserData* user = User();
    const std::vector<UserData::TechInfo>* list = user != nullptr ? user->GetAllTechInfos(deckIndex) : nullptr;
    // Tells a missing list from an empty one: an empty deck still opens the tech popup, a missing
    // list does not.
    hasTechs_ = list != nullptr;
    techInfos_ = list != nullptr ? *list : std::vector<UserData::TechInfo>{};
    // Sized five so that categories 1 to 4 index it directly; entry 0 stays unused, hence the i +
    // 1 below.
    int counts[5] = {};
    for (const UserData::TechInfo& tech : techInfos_) {
        const MasterTech master = MasterData::GetTech(tech.id);
        // A tech without a master record is left out of the counts but stays in techInfos_, so its
        // id still goes to the popup.
        if (!master.ByteBuffer()) continue;
        const int category = static_cast<int>(master.Category());
        if (category >= 1 && category <= 4) ++counts[category];
    }
    const platform::Ref<platform::Text>* texts[] = {&textAttack, &textDefense, &textBuild, &textSupport};
    for (int i = 0; i < 4; ++i) {
        if (platform::Text* text = texts[i]->Get()) text->SetText(platform::Format("{0}", {counts[i + 1]}));
    }
}

void DeckTechInfoPanel::OnClickTech() {
    if (!hasTechs_) return;
    std::vector<std::string> ids;
    ids.reserve(techInfos_.size());
    for (const UserData::TechInfo& tech : techInfos_) ids.push_back(tech.id);
    DeckPopups::Get().OpenTech(ids);
}

// Numbers count from 1: index 2 with the format "{0}" gives "3". Until the first refresh the index
// is -1 and the number 0. With useLocalizationKey the format field holds a text key instead of the
// pattern itself.
std::string DeckEntityInfoSetPanel::DeckString() const {
    const int number = deckIndex_ + 1;
    return useLocalizationKey ? Localization::Format(deckStringFormat, {number})
                              : platform::Format(deckStringFormat, {number});
}

// Runs its body once, so swipePanel must be assigned before the first call; one assigned later
// gets no subscription.
void DeckEntityInfoSetPanel::Initialize() {
    if (isInitialized_) return;
    isInitialized_ = true;
    if (SwipePanel* swipe = swipePanel.Get()) {
        refreshed_ = swipe->OnRefresh().Subscribe([this](SwipePanel& s) { OnRefresh(s); });
    }
}

void DeckEntityInfoSetPanel::Set(int deckIndex) {
    // Subscribes before the move, so that a refresh raised by MoveTo already reaches OnRefresh.
    Initialize();
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(deckIndex, true);
}

void DeckEntityInfoSetPanel::Next() {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveToNext(false);
}

void DeckEntityInfoSetPanel::Previous() {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveToPrevious(false);
}

void DeckEntityInfoSetPanel::OnRefresh(SwipePanel& swipe) {
    // Repeated reports of the same deck neither save nor notify. The index starts at -1, so the
    // first report of deck 0 still passes.
    if (swipe.Index() == deckIndex_) return;
    deckIndex_ = swipe.Index();
    const std::string text = DeckString();
    for (const platform::Ref<platform::Text>& number : textDeckNumbers) {
        if (platform::Text* t = number.Get()) t->SetText(text);
    }
    // Save comes before the event because DeckSelectPanel reads the deck name through the saved
    // index; the other way round it would show the previous deck's name.
    if (saveOn) Save(deckIndex_);
    onSet_.Invoke(deckIndex_);
}

int DeckBuildingInfoSetPanel::CurrentDeckIndex() const { return User() != nullptr ? User()->BuildingDeckIndex() : 0; }
void DeckBuildingInfoSetPanel::Save(int deckIndex) {
    if (UserData* u = User()) u->SetBuildingDeckIndex(deckIndex);
}
int DeckSkillInfoSetPanel::CurrentDeckIndex() const { return User() != nullptr ? User()->SkillDeckIndex() : 0; }
void DeckSkillInfoSetPanel::Save(int deckIndex) {
    if (UserData* u = User()) u->SetSkillDeckIndex(deckIndex);
}
int DeckItemInfoSetPanel::CurrentDeckIndex() const { return User() != nullptr ? User()->ItemDeckIndex() : 0; }
void DeckItemInfoSetPanel::Save(int deckIndex) {
    if (UserData* u = User()) u->SetItemDeckIndex(deckIndex);
}
int DeckTechInfoSetPanel::CurrentDeckIndex() const { return User() != nullptr ? User()->TechDeckIndex() : 0; }
void DeckTechInfoSetPanel::Save(int deckIndex) {
    if (UserData* u = User()) u->SetTechDeckIndex(deckIndex);
}

void DeckSelectPanel::Initialize() {
    wiring_.clear();
    for (int kind = Building; kind <= Tech; ++kind) {
        DeckEntityInfoSetPanel* panel = panels[size_t(kind)].Get();
        if (panel == nullptr) continue;
        wiring_.push_back(panel->OnSet().Subscribe([this, kind](int) { RefreshDeck(static_cast<Kind>(kind)); }));
    }
    // The names are the player's own text: shown as they stand, never read as markup.
    for (const platform::Ref<LocalizationText>& name : textDeckNames) {
        if (LocalizationText* label = name.Get()) {
            if (auto* text = label->GetGameObject().GetComponent<platform::Text>()) text->SetRichText(false);
        }
    }
    // Follows the subscriptions above, so index changes made by this first refresh are heard.
    Refresh();
    OpenTab(Building);
}

void DeckSelectPanel::BindTabButtons() {
    tabClicks_.clear();
    // The handlers hold a Ref and check it on each click, so a press after the panel is gone does
    // nothing.
    const platform::Ref<DeckSelectPanel> self(this);
    for (int kind = Building; kind <= Tech; ++kind) {
        ToggleUIComponent* tab = tabs[size_t(kind)].Get();
        auto* button = tab != nullptr ? tab->GetGameObject().GetComponent<platform::Button>() : nullptr;
        if (button == nullptr) continue;
        tabClicks_.push_back(button->OnClick().Subscribe([self, kind] {
            if (DeckSelectPanel* panel = self.Get()) panel->OpenTab(static_cast<Kind>(kind));
        }));
    }
}

void DeckSelectPanel::Refresh() {
    for (const platform::Ref<DeckEntityInfoSetPanel>& panel : panels) {
        if (DeckEntityInfoSetPanel* p = panel.Get()) p->Set();
    }
    const UserData* user = User();
    // Without a player all three optional tabs are switched off; the building tab has no such
    // toggle.
    const auto unlocked = [user](UserData::ContentsType type) { return user != nullptr && user->IsUnlockedContents(type); };
    if (ToggleUIComponent* t = toggleSkillTabVisible.Get()) t->SetIsOn(unlocked(UserData::ContentsType::Skill));
    if (ToggleUIComponent* t = toggleItemTabVisible.Get()) t->SetIsOn(unlocked(UserData::ContentsType::Item));
    if (ToggleUIComponent* t = toggleTechTabVisible.Get()) t->SetIsOn(unlocked(UserData::ContentsType::Lab));
    // Needed although onSet_ also triggers it: a carousel whose index did not change raises no
    // event, yet its deck may have been renamed. It runs after the panels are set because
    // DeckString reads their index.
    for (int kind = Building; kind <= Tech; ++kind) RefreshDeck(static_cast<Kind>(kind));
}

std::string DeckSelectPanel::DeckName(Kind kind, bool* isKey) {
    const UserData* user = User();
    std::string name;
    if (user != nullptr) {
        switch (kind) {
        case Building: name = user->GetBuildingDeckName(user->BuildingDeckIndex()); break;
        case Skill: name = user->GetSkillDeckName(user->SkillDeckIndex()); break;
        case Item: name = user->GetItemDeckName(user->ItemDeckIndex()); break;
        case Tech: name = user->GetTechDeckName(user->TechDeckIndex()); break;
        }
    }
    const bool blank = IsBlankDeckName(name);
    if (isKey != nullptr) *isKey = blank;
    if (!blank) return name;
    // Indexed by kind, so the order must follow the Kind enum: a blank item deck name yields
    // "item" with isKey true.
    static const char* const keys[] = {"building", "sky_support", "item", "tech_tree"};
    return keys[kind];
}

void DeckSelectPanel::RefreshDeck(Kind kind) {
    const DeckEntityInfoSetPanel* panel = panels[size_t(kind)].Get();
    if (LocalizationText* number = textDeckNumbers[size_t(kind)].Get(); number != nullptr && panel != nullptr) {
        number->SetText(panel->DeckString());
    }
    if (LocalizationText* label = textDeckNames[size_t(kind)].Get()) {
        bool isKey = false;
        std::string name = DeckName(kind, &isKey);
        // A fallback key is set as a key, while the player's own name is set as plain text and not
        // looked up.
        isKey ? label->SetKey(std::move(name)) : label->SetText(std::move(name));
    }
}

void DeckSelectPanel::OpenTab(Kind kind) {
    for (int k = Building; k <= Tech; ++k) {
        if (ToggleUIComponent* tab = tabs[size_t(k)].Get()) tab->SetIsOn(k == kind);
        SetShown(panels[size_t(k)], k == kind);
    }
    // Returns the opened carousel to the current deck, dropping a swipe that was not saved.
    if (DeckEntityInfoSetPanel* panel = panels[size_t(kind)].Get()) panel->Set();
}
