/*
 * Tests the building tab of the hangar through its click handlers, with recorded popups in place
 * of real ones. MakePanel builds the tab from empty areas, and State turns the visibility of ten
 * of them into a string of plus and minus signs that is compared with a named layout. Popups,
 * sounds and offers go to RecordingPopups, which drops the confirmation unless told otherwise, so
 * a test sees what was asked without the action running. The contents unlocked in the record
 * decide which areas may open, so a test that changes them does so before it builds the panel.
 */
#include "lobby/pages/LobbyPagesFixture.h"

#include <string>
#include <tuple>
#include <vector>

#include "foundation/UITransitionComponent.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/pages/hangar/HangarBuildingPanel.h"
#include "lobby/pages/hangar/HangarPopups.h"
#include "lobby/pages/hangar/HangarResultMessages.h"
#include "lobby/panels/InformationBuildingPanel.h"
#include "lobby/panels/InformationModulePanel.h"
#include "lobby/pickers/CompositionPanels.h"
#include "lobby/widgets/EnhanceComponent.h"
#include "lobby/widgets/EnhancePanel.h"
#include "lobby/widgets/RenovationPanel.h"
#include "platform/device/Storage.h"
#include "playerdata/UserConfig.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/TempFolder.h"

namespace {

using lobbytest::LobbyPagesTest;
using Transition = OrvAsset::UITransitionComponent;

// Answers every question as told and writes down every message and sound.
class RecordingPopups final : public IHangarPopups {
public:
    // The default comparison checks sound, title and text together.
    struct Message {
        std::string sound, title, message;
        bool operator==(const Message&) const = default;
    };
    std::vector<Message> messages;
    std::vector<std::string> sounds;
    // Kept apart from messages, so a test can tell an offer with a price from a plain refusal.
    std::vector<std::string> offers;  // the purchase and sale messages
    std::vector<int> prices;
    // While this is false a question is written down and its callback is dropped, as if the player
    // had cancelled. When true, the callback runs inside the Open call, before it returns.
    bool confirm = false;

    void OpenMessage(const std::string& sound, const std::string& titleKey, const std::string& message) override {
        messages.push_back({sound, titleKey, message});
    }
    // Goes into the same list as OpenMessage, so a question is counted and read through messages
    // as well.
    void OpenQuestion(const std::string& sound, const std::string& titleKey, const std::string& message,
                      std::function<void()> onConfirm) override {
        messages.push_back({sound, titleKey, message});
        if (confirm && onConfirm) onConfirm();
    }
    void OpenBuyMessage(const std::string& sound, const std::string& message, const ElementInfo& price,
                        std::function<void()> onConfirm) override {
        sounds.push_back(sound);
        offers.push_back(message);
        prices.push_back(price.amount);
        if (confirm && onConfirm) onConfirm();
    }
    void OpenSale(const std::optional<SaleContent>& content, std::function<void()> onConfirm) override {
        // A missing sale still adds an empty text and a price of 0, which keeps offers and prices
        // the same length and their indexes matched.
        offers.push_back(content ? content->message : std::string());
        prices.push_back(content ? content->price.amount : 0);
        if (confirm && onConfirm) onConfirm();
    }
    void OpenReward(const std::string&, const ElementInfo&) override {}
    void OpenFusionCardPicker(std::function<void(const std::string&)>) override {}
    void RefreshUserInfo() override {}
    void PlaySound(const std::string& sound) override { sounds.push_back(sound); }
};

// One planet with one stage and one level, and no entry for a building: bd_a comes from the player
// record alone.
constexpr const char* kMaster = R"(
    Planet: [{ Id: "n01", MainStageCount: 1, TotalStageCount: 1, ContentsType: Main }],
    Stage: [{ PlanetId: "n01", StageNumber: 1 }],
    Level: [{ Level: 1, NextExp: 1000 }])";

// Bits of unlockedContents, to be joined with |. All three together give 1 + 8 + 131072 = 131081,
// the number written out in one record further down.
constexpr int kEnhance = 1;
constexpr int kModule = 8;
constexpr int kRenovation = 131072;

class HangarBuildingPanelTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        // The data path is moved to the temporary folder before a test loads or saves anything.
        platform::Storage::SetPersistentDataPath(folder.Path());
        UseMaster(kMaster);
        Unlock(kEnhance | kModule | kRenovation);
        HangarPopups::Install(&popups);
    }
    void TearDown() override {
        // The popups are a member of this fixture and die with it, so the installed pointer is
        // taken back before the rest is torn down.
        HangarPopups::Install(nullptr);
        LobbyPagesTest::TearDown();
    }

    // Writes a whole new record, not just the bits: bd_a is the only building and its three
    // counters are back at 0. Call it before MakePanel, as the tab reads the record while it is
    // set up.
    static void Unlock(int contents) {
        UseRecord(R"({"level": 1, "unlockedContents": )" + std::to_string(contents) +
                  R"(, "buildingInfos": [{"id": "bd_a", "eh": 0, "rs": 0, "ra": 0}]})");
    }

    Transition* Area(const char* name) {
        // Needs root, so it can be used only after MakePanel has created it; the same goes for
        // Slot.
        return platform::GameObject::Create(name, &root->GetTransform())->AddComponent<Transition>();
    }
    InformationModulePanel* Slot(const char* name, int index) {
        auto* slot = platform::GameObject::Create(name, &root->GetTransform())->AddComponent<InformationModulePanel>();
        slot->index = index;
        slot->buttonPanel = platform::GameObject::Create("Buttons", &slot->GetTransform())->AddComponent<Transition>();
        return slot;
    }

    // The tab with every area, no deck editor: enough for the layout states and the back key.
    HangarBuildingPanel& MakePanel() {
        // Each call makes a new root and a new tab and points both members at them. State and the
        // helpers then work on the latest tab, which lets a test build several in a loop.
        root = platform::GameObject::Create("Building");
        panel = root->AddComponent<HangarBuildingPanel>();
        panel->deckTransition = Area("Deck");
        panel->buildingPanel = Area("BuildingArea");
        panel->functionPanel = Area("Functions");
        panel->informationModuleTransition = Area("ModuleInformation");
        panel->fusionRecipeTransition = Area("Recipes");
        panel->modulePanel = Area("Modules");
        panel->enhancePanel = platform::GameObject::Create("Ladder", &root->GetTransform())->AddComponent<EnhancePanel>();
        panel->renovationPanel =
            platform::GameObject::Create("Renovation", &root->GetTransform())->AddComponent<RenovationPanel>();
        panel->compositionPanel =
            platform::GameObject::Create("Composition", &root->GetTransform())->AddComponent<CompositionModulePanel>();
        panel->moduleDeckPanel = platform::GameObject::Create("List", &root->GetTransform())->AddComponent<DeckModulePanel>();
        panel->informationPanel =
            platform::GameObject::Create("Information", &root->GetTransform())->AddComponent<InformationBuildingPanel>();
        panel->informationModulePanel1 = Slot("Slot1", 0);
        panel->informationModulePanel2 = Slot("Slot2", 1);
        const auto toggle = [this](const char* name) {
            return platform::GameObject::Create(name, &root->GetTransform())->AddComponent<ToggleUIComponent>();
        };
        panel->toggleEnhanceLock = toggle("EnhanceLock");
        panel->toggleModuleSaleButton = toggle("Sale");
        panel->toggleExpandButton = toggle("Expand");
        panel->toggleRenovate = toggle("Renovate");
        // Initialize needs the areas assigned above. Show and a full Refresh follow, and thirty
        // frames let the opening transitions end, so tests start from a settled layout.
        panel->Initialize(nullptr);
        panel->Show();
        panel->Refresh(true);
        Step(30);
        return *panel;
    }

    // deck, building, function, ladder, renovation, recipes, module list, module information, slot buttons,
    // composition.
    std::string State() {
        // Lets running transitions finish first. Calling State therefore moves time on, and a
        // check of what happens at once after a click has to come before it.
        Step(30);
        // An area that does not exist counts as hidden.
        const auto mark = [](const Transition* area) { return area != nullptr && area->IsShown() ? '+' : '-'; };
        std::string state;
        // The order of this list is the order of the signs in the layout strings below; moving or
        // adding an entry means changing each of those strings. The casts give the list a single
        // type, which the loop needs.
        for (const Transition* area :
             {panel->deckTransition.Get(), panel->buildingPanel.Get(), panel->functionPanel.Get(),
              static_cast<Transition*>(panel->enhancePanel.Get()), static_cast<Transition*>(panel->renovationPanel.Get()),
              panel->fusionRecipeTransition.Get(), panel->modulePanel.Get(), panel->informationModuleTransition.Get(),
              panel->informationModulePanel1->ButtonPanel(), static_cast<Transition*>(panel->compositionPanel.Get())}) {
            state += mark(area);
        }
        return state;
    }

    TempFolder folder;
    RecordingPopups popups;
    platform::GameObject* root = nullptr;
    HangarBuildingPanel* panel = nullptr;
};

// In the normal layout the deck, the building and the functions are shown. Enhancement, renovation
// and recipes each replace the building area with their own and keep the other two.
constexpr const char* kNormal = "+++-------";
constexpr const char* kEnhancement = "+-++------";
constexpr const char* kRenovationState = "+-+-+-----";
constexpr const char* kFusion = "+-+--+----";
// The module area takes over the whole tab: the first six areas are hidden, and the list, the
// module information and the slot buttons are shown.
constexpr const char* kModuleArea = "------+++-";

// Inside this test Step names a pointer to a handler and hides the frame function of the fixture;
// frames still pass through State.
TEST_F(HangarBuildingPanelTest, EachHandlerLeavesItsLayoutState) {
    using Step = void (HangarBuildingPanel::*)();
    struct Case {
        const char* name;
        std::vector<std::pair<Step, const char*>> steps;
    };
    const auto slot = [](HangarBuildingPanel& p) { p.OnClickModuleSlot(p.informationModulePanel1.Get()); };
    HangarBuildingPanel& tab = MakePanel();
    EXPECT_EQ(State(), kNormal);
    // The rows run in order on one tab, and each starts from the layout the row before it left.
    // The second OnClickEnhance gives the normal layout only because the first one opened the
    // ladder, so rows can't be reordered freely.
    const std::vector<std::pair<Step, const char*>> table = {
        {&HangarBuildingPanel::OnClickEnhance, kEnhancement},
        {&HangarBuildingPanel::OnClickEnhance, kNormal},  // the same button closes it
        {&HangarBuildingPanel::OnClickRenovate, kRenovationState},
        {&HangarBuildingPanel::OnClickEnhance, kEnhancement},  // one area takes the other's place
        {&HangarBuildingPanel::OnClickCloseEnhancePanel, kNormal},
        {&HangarBuildingPanel::OnClickRenovate, kRenovationState},
        {&HangarBuildingPanel::OnClickRenovate, kNormal},
        {&HangarBuildingPanel::OnClickFusionRecipe, kFusion},
        {&HangarBuildingPanel::OnClickFusionRecipe, kNormal},
        {&HangarBuildingPanel::OnClickFusionRecipe, kFusion},
        {&HangarBuildingPanel::OnClickCloseFusionRecipePanel, kNormal},
    };
    for (const auto& [handler, expected] : table) {
        (tab.*handler)();
        EXPECT_EQ(State(), expected);
    }
    // The module area is opened over the ladder, and closing it leads to the normal layout, not
    // back to the ladder.
    tab.OnClickEnhance();
    slot(tab);
    EXPECT_EQ(State(), kModuleArea);
    tab.OnClickCloseModulePanel();
    EXPECT_EQ(State(), kNormal);
    slot(tab);
    // Leaving the tab with the module area open also resets it, so the next visit starts from the
    // normal layout.
    tab.Hide();
    EXPECT_EQ(State(), kNormal);
}

TEST_F(HangarBuildingPanelTest, WithEnhanceLockedTheFunctionsStayHiddenAndTheLayoutIsExpanded) {
    // The enhance bit is left out, and the saved layout is set to not expanded. The expanded
    // toggle checked below can then come only from the lock, which wins over the preference.
    Unlock(kModule | kRenovation);
    UserConfig::Data config = UserConfig::Load();
    config.hangerUIExpand = false;
    UserConfig::Save(config);
    HangarBuildingPanel& tab = MakePanel();
    EXPECT_EQ(State(), "++--------");
    EXPECT_TRUE(tab.toggleEnhanceLock->IsOn());
    EXPECT_TRUE(tab.toggleExpandButton->IsOn());
    tab.OnClickEnhance();  // refused: nothing opens
    EXPECT_EQ(State(), "++--------");
    // Renovation has its own bit and still opens, but without the function area, so the third sign
    // stays a minus.
    tab.OnClickRenovate();
    EXPECT_EQ(State(), "+---+-----");
    tab.OnClickModuleSlot(tab.informationModulePanel1.Get());
    // Closing the module area restores the normal layout, and this must not bring the locked
    // functions back.
    tab.OnClickCloseModulePanel();
    EXPECT_EQ(State(), "++--------");
}

TEST_F(HangarBuildingPanelTest, TheLayoutToggleIsKeptInThePreferences) {
    HangarBuildingPanel& tab = MakePanel();
    // Takes the stored value as the starting point, so the test holds whichever way the preference
    // is set at first.
    const bool before = UserConfig::Load().hangerUIExpand;
    EXPECT_EQ(tab.toggleExpandButton->IsOn(), before);
    tab.OnClickExpand();
    EXPECT_EQ(UserConfig::Load().hangerUIExpand, !before);
    EXPECT_EQ(tab.toggleExpandButton->IsOn(), !before);
    // A full refresh reads the preference again, so it would undo the click if the new value had
    // not been saved.
    tab.Refresh(true);
    EXPECT_EQ(tab.toggleExpandButton->IsOn(), !before);
}

TEST_F(HangarBuildingPanelTest, TheBackKeyClosesOneAreaPerPressInItsOrder) {
    HangarBuildingPanel& tab = MakePanel();
    // Two layers are opened, the module area and the composition on top of it. The first press
    // closes only the composition, the second the module area, and the third finds nothing to
    // close and returns false.
    tab.OnClickModuleSlot(tab.informationModulePanel1.Get());
    tab.OnClickComposition();
    Step(30);
    EXPECT_TRUE(tab.OnBackKey());
    Step(30);
    EXPECT_FALSE(tab.compositionPanel->IsShown());
    EXPECT_EQ(State(), kModuleArea);
    EXPECT_TRUE(tab.OnBackKey());
    EXPECT_EQ(State(), kNormal);
    EXPECT_FALSE(tab.OnBackKey());
    for (auto open : {&HangarBuildingPanel::OnClickEnhance, &HangarBuildingPanel::OnClickRenovate,
                      &HangarBuildingPanel::OnClickFusionRecipe}) {
        (tab.*open)();
        // The area is given time to open fully, then one press has to close it and the next has to
        // return false.
        Step(30);
        EXPECT_TRUE(tab.OnBackKey());
        EXPECT_EQ(State(), kNormal);
        EXPECT_FALSE(tab.OnBackKey());
    }
}

// Leaving the module area while composing, whichever way, ends the composition too.
TEST_F(HangarBuildingPanelTest, LeavingTheModuleAreaWhileComposingRestoresTheListAndTheSaleButton) {
    using Leave = void (*)(HangarBuildingPanel&);
    const std::vector<std::pair<const char*, Leave>> ways = {
        {"close button", [](HangarBuildingPanel& p) { p.OnClickCloseModulePanel(); }},
        {"back key", [](HangarBuildingPanel& p) {
             // Two presses are needed: the first ends the composition, the second leaves the
             // module area.
             p.OnBackKey();
             p.OnBackKey();
         }},
        {"tab change", [](HangarBuildingPanel& p) { p.Hide(); }},
    };
    for (const auto& [name, leave] : ways) {
        // A new tab for each way out, so nothing left over from one can hide a failure in the
        // next.
        HangarBuildingPanel& tab = MakePanel();
        tab.OnClickModuleSlot(tab.informationModulePanel1.Get());
        tab.OnClickComposition();
        Step(30);
        // Proves that composing did switch the list to multiple selection and the sale button off;
        // without it the checks after leaving could pass with nothing restored.
        ASSERT_TRUE(tab.moduleDeckPanel->IsMultiSelectionMode) << name;
        ASSERT_FALSE(tab.toggleModuleSaleButton->IsOn()) << name;
        leave(tab);
        // The list mode and the sale button are checked with no frame in between, so they must be
        // restored within the call. The composition panel is checked after thirty frames, as it
        // fades out over time.
        EXPECT_FALSE(tab.moduleDeckPanel->IsMultiSelectionMode) << name;
        EXPECT_TRUE(tab.toggleModuleSaleButton->IsOn()) << name;
        Step(30);
        EXPECT_FALSE(tab.compositionPanel->IsShown()) << name;
    }
}

TEST_F(HangarBuildingPanelTest, EachActionsRefusalsHaveTheirMessageAndAnUnlistedCodeIsSilent) {
    using R = ResultCode;
    using M = std::tuple<std::string, std::string, std::string>;
    const char* warning = "ui/sfx_warning";
    const char* error = "ui/sfx_error";
    struct Case {
        const HangarResultTable* action;
        R code;
        M message;
    };
    // Shortages have their own text and the warning sound, while the codes that report unusable
    // data or a bad request share error_alert_p1 and the error sound. The same code can differ by
    // action: ReachTheLimitation is a warning for an enhancement and an error for a renovation.
    const Case cases[] = {
        {&HangarResults::kEnhance, R::NotEnoughGold, {warning, "enhance", "not_enough_gold"}},
        {&HangarResults::kEnhance, R::NotEnoughParts, {warning, "enhance", "not_enough_parts"}},
        {&HangarResults::kEnhance, R::ReachTheLimitation, {warning, "enhance", "already_max_enhance"}},
        {&HangarResults::kEnhance, R::NotFoundBuilding, {error, "enhance", "error_alert_p1"}},
        {&HangarResults::kEnhance, R::InvalidArgument, {error, "enhance", "error_alert_p1"}},
        {&HangarResults::kRenovationSlot, R::NotEnoughGold, {warning, "renovation", "not_enough_gold"}},
        {&HangarResults::kRenovationSlot, R::AlreadyHaveOrSet, {error, "renovation", "error_alert_p1"}},
        {&HangarResults::kRenovationSlot, R::DataError, {error, "renovation", "error_alert_p1"}},
        {&HangarResults::kRenovate, R::NotEnoughParts, {warning, "renovation", "not_enough_parts"}},
        {&HangarResults::kRenovate, R::NotEnoughCore, {warning, "renovation", "not_enough_core"}},
        {&HangarResults::kRenovate, R::NotEnoughDStone, {warning, "renovation", "not_enough_d_stone"}},
        {&HangarResults::kRenovate, R::NeedUnlock, {error, "renovation", "error_alert_p1"}},
        {&HangarResults::kRenovate, R::ReachTheLimitation, {error, "renovation", "error_alert_p1"}},
        {&HangarResults::kRenovationReset, R::NotEnoughGold, {warning, "renovation", "not_enough_gold"}},
        {&HangarResults::kRenovationReset, R::NeedUnlock, {error, "renovation", "error_alert_p1"}},
        {&HangarResults::kModuleSale, R::NotFoundModule, {error, "enhance", "error_alert_p1"}},
        {&HangarResults::kModuleSale, R::InvalidArgument, {error, "enhance", "error_alert_p1"}},
    };
    for (const Case& c : cases) {
        const HangarResultMessage* found = c.action->Find(c.code);
        // Stops the test on a missing entry, since found is read on the next line. The number
        // printed is the code that has no message.
        ASSERT_NE(found, nullptr) << static_cast<int>(c.code);
        EXPECT_EQ((M{std::string(found->sound), std::string(found->title), std::string(found->message)}), c.message)
            << static_cast<int>(c.code);
    }
    // One unlisted code per action: nothing is shown.
    const std::pair<const HangarResultTable*, R> silent[] = {{&HangarResults::kEnhance, R::NotEnoughCore},
                                           {&HangarResults::kRenovationSlot, R::NotEnoughParts},
                                           {&HangarResults::kRenovate, R::NotEnoughGold},
                                           {&HangarResults::kRenovationReset, R::ReachTheLimitation},
                                           {&HangarResults::kModuleSale, R::NotEnoughGold}};
    for (const auto& [action, code] : silent) {
        int opened = 0;
        // Show returns false and leaves the callback alone. The callback takes any arguments, so
        // the count catches a call whatever it passes.
        EXPECT_FALSE(action->Show(code, [&opened](auto&&...) { ++opened; }));
        EXPECT_EQ(opened, 0);
    }
}

TEST_F(HangarBuildingPanelTest, LadderRowsByStateAndAnEnhancementOfAnUnknownBuilding) {
    HangarBuildingPanel& tab = MakePanel();
    auto* row = platform::GameObject::Create("Row", &root->GetTransform())->AddComponent<EnhanceComponent>();
    using State = EnhanceComponent::StateType;
    row->DataId = "bd_a";
    // Rows in these two states ignore the click, so the list of messages is still empty after the
    // loop.
    for (const State state : {State::None, State::Activated}) {
        row->State = state;
        tab.OnClickEnhance(row);
    }
    EXPECT_TRUE(popups.messages.empty());
    // From here three clicks give one message each, in this order: locked by level, locked by an
    // earlier enhancement, unknown building. The indexes checked below depend on it.
    row->State = State::LockedByLevel;
    row->UnlockLevel = 7;
    tab.OnClickEnhance(row);
    row->State = State::LockedByEnhance;
    tab.OnClickEnhance(row);
    // An unlocked row lets the click through to the enhancement itself, which fails because the
    // record has no bd_nowhere; hence the error sound and not the warning.
    row->State = State::Unlocked;
    row->DataId = "bd_nowhere";
    tab.OnClickEnhance(row);
    ASSERT_EQ(popups.messages.size(), 3u);
    EXPECT_EQ(popups.messages[0].sound, "ui/sfx_warning");
    EXPECT_EQ(popups.messages[1].sound, "ui/sfx_warning");
    EXPECT_EQ(popups.messages[2].sound, "ui/sfx_error");
    EXPECT_EQ(popups.messages[2].title, "enhance");
    // A row without an id is ignored, even though its state is still Unlocked, so the count stays
    // at 3.
    row->DataId.clear();
    tab.OnClickEnhance(row);
    EXPECT_EQ(popups.messages.size(), 3u);
}

TEST_F(HangarBuildingPanelTest, ALockedRenovationSlotOffersOnlyTheNextSlot) {
    HangarBuildingPanel& tab = MakePanel();
    // The slot click needs to know whose slots are meant, and nothing has been selected in this
    // test, so the id is set by hand.
    tab.renovationPanel->DataId = "bd_a";
    auto* slot = platform::GameObject::Create("Slot", &root->GetTransform())->AddComponent<RenovationSlotComponent>();
    slot->SlotIndex = 3;  // three beyond the one owned slot
    tab.OnClickRenovationSlot(slot);
    ASSERT_EQ(popups.offers.size(), 1u);
    EXPECT_EQ(popups.sounds, (std::vector<std::string>{"ui/sfx_notice"}));
    // The price asked is that of index 1, the first slot not yet owned, though the slot clicked
    // has index 3. Slots are bought one after another.
    EXPECT_EQ(popups.prices[0], MasterData::GetRenovationSlotPrice(MasterElementType::Building, 1));
    // An owned slot becomes the active one without a question.
    slot->SlotIndex = 0;
    // With confirm off a purchase would still be recorded as an offer, so an unchanged count shows
    // that nothing was asked.
    tab.OnClickRenovationSlot(slot);
    EXPECT_EQ(popups.offers.size(), 1u);
    // A row that is not available does nothing, whatever it shows.
    auto* row = platform::GameObject::Create("Row", &root->GetTransform())->AddComponent<RenovationComponent>();
    row->DataId = "bd_a";
    for (const auto state : {RenovationComponent::StateType::None, RenovationComponent::StateType::Disabled,
                             RenovationComponent::StateType::Activated}) {
        row->State = state;
        tab.OnClickRenovate(row, false);
    }
    EXPECT_TRUE(popups.messages.empty());
    // The one sound is still the notice from the purchase offer, so neither the owned slot nor the
    // three rows added another.
    EXPECT_EQ(popups.sounds.size(), 1u);
}

TEST_F(HangarBuildingPanelTest, ClearingTheSelectionEmptiesTheInformationAndTheSlots) {
    HangarBuildingPanel& tab = MakePanel();
    // The toggle and the first slot are given values that differ from the expected ones, so the
    // test shows that clearing resets them and does not just find them that way.
    tab.toggleRenovate->SetIsOn(true);
    tab.informationModulePanel1->Mode = InformationModulePanel::ModeType::Unset;
    // A null icon means no building is selected. The shown id, both module slots and the
    // renovation toggle must follow.
    tab.OnSelectBuilding(nullptr, true);
    EXPECT_TRUE(tab.ShownBuildingId().empty());
    EXPECT_EQ(tab.informationModulePanel1->Mode, InformationModulePanel::ModeType::Empty);
    EXPECT_EQ(tab.informationModulePanel2->Mode, InformationModulePanel::ModeType::Empty);
    EXPECT_FALSE(tab.toggleRenovate->IsOn());
}

// An active slot past the rolled ones has no stats yet: the panel shows it without reading past the list.
TEST_F(HangarBuildingPanelTest, TheActiveRenovationSlotWithoutRolledStatsShowsNone) {
    // ra is 2 while rv has a single entry, at index 0, and that entry is an empty list. Reading
    // entry 2 without checking the length would run past the end.
    UseRecord(R"({"level": 1, "unlockedContents": 131081,
                  "buildingInfos": [{"id": "bd_a", "eh": 0, "rs": 2, "ra": 2, "rv": [{"v": []}]}]})");
    HangarBuildingPanel& tab = MakePanel();
    // The information panel is given the building first; the renovation area opened next has to
    // show the same one.
    tab.informationPanel->SetData(Record().GetBuildingInfo("bd_a"));
    tab.OnClickRenovate();
    EXPECT_EQ(tab.renovationPanel->DataId, "bd_a");
    EXPECT_EQ(State(), kRenovationState);
}

TEST_F(HangarBuildingPanelTest, ClearingTheDeckAsksFirst) {
    HangarBuildingPanel& tab = MakePanel();
    // confirm is off, so the click ends with the question and no deck is cleared. The question
    // counts as one message.
    tab.OnClickClearDeck();
    ASSERT_EQ(popups.messages.size(), 1u);
    EXPECT_EQ(popups.messages[0].sound, "ui/sfx_notice");
    EXPECT_EQ(popups.messages[0].title, "notice");
}

} // namespace
