/*
 * Runs one scenario against both stage choosers, expedition and operation, to check that the deck
 * chooser in each behaves alike. Each case supplies a function that opens its popup and hands back
 * the deck panel, and the loop does the rest: swipe, check the record, switch tabs, close. The
 * record is written anew for each round because the swipe changes the stored deck.
 */
#include "StageChooserFixture.h"

#include <functional>

#include "lobby/decks/DeckSelectPanel.h"
#include "lobby/pages/expedition/ExpeditionStagePopup.h"
#include "lobby/pages/expedition/OperationStagePopup.h"
#include "platform/ui/events/Button.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::StageChooserTest;

// One expedition and one deep expedition level, both on the open planet n01, so that either
// chooser has a stage to show.
constexpr const char* kTables = R"(
    Planet: [{ Id: "n01", Number: 1, IsOpen: true, ContentsType: Main, AreaColor: "#2E5C8A", TotalStageCount: 1 }],
    Level: [{ Level: 1, NextExp: 10 }],
    Expedition: [{ Area: 1, Level: 1, Planet1: "n01", Planet2: "n01", Planet3: "n01", StageTime: 420, GoldCost: 100 }],
    DeepExpedition: [{ Level: 1, Planet: "n01", StageTime: 480, Exp: 10 }])";

// Two building decks, the second named ("Walls first", stored in Base64); skills open, items not.
constexpr const char* kRecord = R"({"gold": 5000, "hyperCell": 3, "unlockedContents": 2,
    "buildingDecks": [{"name": "", "s1": "bd_basic_cannon"}, {"name": "V2FsbHMgZmlyc3Q=", "s1": "bd_basic_cannon"}],
    "planetInfos": [{"id": "n01", "ul": true}]})";

class StageChooserDecksTest : public StageChooserTest {
protected:
    void SetUp() override {
        StageChooserTest::SetUp();
        UseChooserMaster(kTables);
    }
    // "(none)" keeps a missing label apart from a label whose text is empty.
    static std::string TextOf(const platform::Ref<LocalizationText>& label) {
        return label && label->Text() != nullptr ? label->Text()->GetText() : "(none)";
    }
    static bool Shown(const platform::Component* part) {
        // A part under a closed tab or panel counts as hidden even if its own flag is on.
        return part != nullptr && part->GetGameObject().ActiveInHierarchy();
    }
};

TEST_F(StageChooserDecksTest, BothChoosersShowTheCurrentDecksAndASwipeOrTabChangesThem) {
    struct Case {
        const char* name;
        std::function<DeckSelectPanel*()> open;
    };
    const Case cases[] = {
        {"expedition",
         [this]() -> DeckSelectPanel* {
             // The type decides the popup: None with stage 1 leads to the expedition chooser,
             // DeepExpedition below to the operation chooser.
             ExpeditionPage::OpenStagePopup(MasterOperationContentsType::None, 1);
             ExpeditionStagePopup* popup = Popup<ExpeditionStagePopup>();
             return popup != nullptr ? popup->deckSelectPanel.Get() : nullptr;
         }},
        {"operation",
         [this]() -> DeckSelectPanel* {
             ExpeditionPage::OpenStagePopup(MasterOperationContentsType::DeepExpedition);
             OperationStagePopup* popup = Popup<OperationStagePopup>();
             return popup != nullptr ? popup->deckSelectPanel.Get() : nullptr;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first round leaves deck 1 as the current one; without a new record the second round
        // would not start at deck 0 as expected below.
        UseRecord(kRecord);
        DeckSelectPanel* decks = c.open();
        ASSERT_NE(decks, nullptr) << "the layout has the deck chooser";
        ASSERT_TRUE(Shown(decks));
        DeckEntityInfoSetPanel* buildings = decks->panels[DeckSelectPanel::Building].Get();
        ASSERT_NE(buildings, nullptr);
        EXPECT_TRUE(Shown(buildings)) << "the building decks open first";
        EXPECT_EQ(buildings->DeckIndexShown(), 0);

        // A swipe makes the next deck the one the battle takes.
        buildings->Next();
        // Gives the slide time to finish before the record, the shown index and the name are
        // compared.
        Step(60);
        EXPECT_EQ(Record().BuildingDeckIndex(), 1);
        EXPECT_EQ(buildings->DeckIndexShown(), 1);
        EXPECT_EQ(TextOf(decks->textDeckNames[DeckSelectPanel::Building]), "Walls first");

        // The skill tab's press shows the skill decks; the locked item tab is hidden.
        EXPECT_TRUE(Shown(decks->tabs[DeckSelectPanel::Skill].Get()));
        EXPECT_FALSE(Shown(decks->tabs[DeckSelectPanel::Item].Get()));
        auto* skillTab = decks->tabs[DeckSelectPanel::Skill]->GetGameObject().GetComponent<platform::Button>();
        ASSERT_NE(skillTab, nullptr);
        // The click event is raised directly, with no pointer involved. No step follows, so the
        // tab has to switch the panels within the call.
        skillTab->OnClick().Invoke();
        EXPECT_TRUE(Shown(decks->panels[DeckSelectPanel::Skill].Get()));
        EXPECT_FALSE(Shown(buildings));
        EXPECT_TRUE(decks->tabs[DeckSelectPanel::Skill]->IsOn());
        // The other chooser opens next and must not come up over this one.
        CloseAll();
    }
}

} // namespace
