/*
 * Checks how the hangar page runs its four tabs: which panel is shown, what is asked of it and in
 * which order, and how toggles, locks, header and back key follow. In the tests of the page alone,
 * recording panels write each request into one shared log, so an expected list proves the calls
 * and their order across panels. Tests clear the log after steps they do not want to check. Two
 * tests reach the page through the lobby instead, because the header and the return to the command
 * page need the pages around it.
 */
#include "lobby/pages/LobbyPagesFixture.h"

#include <string>
#include <vector>

#include "lobby/pages/CommandPage.h"
#include "lobby/pages/hangar/HangarPage.h"
#include "lobby/pages/hangar/HangarPanel.h"
#include "lobby/widgets/LockedContentsPanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using lobbytest::LobbyPagesTest;
using Tab = HangarPage::TabType;

// A tab panel that writes down what the page asks of it.
class RecordingPanel : public HangarPanel {
public:
    // Name and log are filled in after the component has been made; while log is null, nothing is
    // noted.
    std::string name;
    std::vector<std::string>* log = nullptr;
    int deck = 0;
    // Back presses that the panel still claims for itself. With 1, the first press returns true
    // and counts down to 0, and the second returns false and is left to the page.
    int backKeysToConsume = 0;

    int DeckIndex() const override { return deck; }
    void SetDeckIndex(int index) override { deck = index; }
    // The base class still does the showing and hiding, so a test can check ActiveSelf as well as
    // the log.
    void Show() override {
        HangarPanel::Show();
        Note("show");
    }
    void Hide() override {
        HangarPanel::Hide();
        Note("hide");
    }
    // The two kinds of refresh get different words: refresh for an immediate one and slide for the
    // other, which the deck arrows ask for.
    void Refresh(bool isImmediately) override { Note(isImmediately ? "refresh" : "slide"); }
    void CleanUp() override { Note("cleanup"); }
    bool OnBackKey() override {
        // Noted before the answer is decided, so a press that the panel declines is in the log
        // too.
        Note("back");
        if (backKeysToConsume == 0) return false;
        --backKeysToConsume;
        return true;
    }

private:
    void Note(const char* what) {
        if (log != nullptr) log->push_back(name + " " + what);
    }
};

constexpr const char* kPlanets = R"(
    Planet: [{ Id: "n01", MainStageCount: 1, TotalStageCount: 1, ContentsType: Main }],
    Stage: [{ PlanetId: "n01", StageNumber: 1 }],
    Level: [{ Level: 1, NextExp: 1000 }])";

class HangarPageTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kPlanets);
        // With nothing unlocked, the skill, item and card tabs start out locked; a test that needs
        // them open loads another record.
        UseRecord(R"({"level": 1, "playContents": 1, "unlockedContents": 0})");
    }

    // A page of recording panels, tab toggles and locks, loaded as the stack loads it.
    HangarPage& MakePage() {
        platform::GameObject* root = platform::GameObject::Create("Hangar");
        HangarPage* page = root->AddComponent<HangarPage>();
        const auto panel = [&](const char* name) {
            auto* made = platform::GameObject::Create(name, &root->GetTransform())->AddComponent<RecordingPanel>();
            made->name = name;
            made->log = &log;
            // Kept in order of creation, so Panel(0) to Panel(3) are building, skill, item and
            // card.
            panels.push_back(made);
            return made;
        };
        page->buildingPanel = panel("building");
        page->skillPanel = panel("skill");
        page->itemPanel = panel("item");
        page->cardPanel = panel("card");
        const auto toggle = [&](const char* name, platform::GameObject* parent) {
            return platform::GameObject::Create(name, &parent->GetTransform())->AddComponent<ToggleUIComponent>();
        };
        page->toggleBuilding = toggle("TabBuilding", root);
        page->toggleSkill = toggle("TabSkill", root);
        page->toggleItem = toggle("TabItem", root);
        page->toggleCard = toggle("TabCard", root);
        // Each lock gets a toggle of its own below it, which is what Locks reads. The building tab
        // gets no lock.
        const auto lock = [&](const char* name) {
            platform::GameObject* object = platform::GameObject::Create(name, &root->GetTransform());
            auto* made = object->AddComponent<LockedContentsPanel>();
            made->toggle = toggle("Toggle", object);
            return made;
        };
        page->lockSkill = lock("LockSkill");
        page->lockItem = lock("LockItem");
        page->lockCard = lock("LockCard");
        // Comes after every field is set, because loading works on the panels: it hides them and
        // gives them their page.
        page->Load();
        return *page;
    }

    static std::vector<bool> Toggles(const HangarPage& page) {
        return {page.toggleBuilding->IsOn(), page.toggleSkill->IsOn(), page.toggleItem->IsOn(), page.toggleCard->IsOn()};
    }
    // One entry fewer than Toggles, as building has no lock. {false, true, false} means that the
    // item tab alone is locked.
    static std::vector<bool> Locks(const HangarPage& page) {
        return {page.lockSkill->Toggle()->IsOn(), page.lockItem->Toggle()->IsOn(), page.lockCard->Toggle()->IsOn()};
    }
    // MakePage fills the panels, so it has to run first; the index goes from 0 to 3.
    RecordingPanel& Panel(int index) { return *panels[static_cast<std::size_t>(index)]; }

    LobbyPage* OpenLobby() {
        LobbyPage* lobby = Open<LobbyPage>();
        Step(30);
        return lobby;
    }

    std::vector<std::string> log;
    std::vector<RecordingPanel*> panels;
};

TEST_F(HangarPageTest, LoadingStartsEveryPanelHiddenAndCleansThemUpOncePerLobbyEntry) {
    HangarPage& page = MakePage();
    // The page has not been opened, so loading alone must have hidden the panels.
    for (int i = 0; i < 4; ++i) {
        EXPECT_FALSE(Panel(i).GetGameObject().ActiveSelf());
        EXPECT_EQ(Panel(i).page.Get(), &page);
    }
    page.Load();  // loaded again: still one subscription
    GlobalUIManager::Instance()->InvokeOnLobbyEntered();
    // Four entries and not eight: a second subscription would have run each cleanup twice.
    EXPECT_EQ(log, (std::vector<std::string>{"building cleanup", "skill cleanup", "item cleanup", "card cleanup"}));
}

TEST_F(HangarPageTest, EveryOpeningStartsOnTheBuildingTabWhateverTabWasLeftOpen) {
    HangarPage& page = MakePage();
    page.Open();
    EXPECT_EQ(page.Tab(), Tab::Building);
    EXPECT_EQ(log, (std::vector<std::string>{"building show", "building refresh"}));
    page.OnClickCardTab();
    EXPECT_EQ(page.Tab(), Tab::Card);
    EXPECT_EQ(Toggles(page), (std::vector<bool>{false, false, false, true}));
    page.Close();
    EXPECT_EQ(page.Tab(), Tab::None);
    EXPECT_TRUE(Panel(3).GetGameObject().ActiveSelf());  // stays shown until the next change hides it
    log.clear();
    page.Open();
    EXPECT_EQ(page.Tab(), Tab::Building);
    EXPECT_EQ(page.CurrentPanel(), &Panel(0));
    EXPECT_EQ(Toggles(page), (std::vector<bool>{true, false, false, false}));
    // The panel left over from the last opening is hidden before the new one appears. The first
    // opening above has no such entry, as no panel was shown before it.
    EXPECT_EQ(log, (std::vector<std::string>{"card hide", "building show", "building refresh"}));
    EXPECT_FALSE(Panel(3).GetGameObject().ActiveSelf());
}

TEST_F(HangarPageTest, TheTabAlreadyShownIgnoresItsButton) {
    HangarPage& page = MakePage();
    page.Open();
    page.OnClickSkillTab();
    // Cleared between the two presses, so the second has to leave the log empty, without even a
    // refresh.
    log.clear();
    page.OnClickSkillTab();
    EXPECT_TRUE(log.empty());
    page.OnClickItemTab();
    EXPECT_EQ(log, (std::vector<std::string>{"skill hide", "item show", "item refresh"}));
}

TEST_F(HangarPageTest, TheDeckArrowsWrapOverTheNineDecksAndSlideToTheNewDeck) {
    // The page is needed only to make the panels; the arrows are pressed on the building panel
    // without opening the page.
    HangarPage& page = MakePage();
    RecordingPanel& panel = Panel(0);
    (void)page;
    struct Case {
        int from;
        bool next;
        int to;
    };
    // With nine decks, forward gives (from + 1) % 9 and back gives (from + 8) % 9, so 8 goes on to
    // 0 and 0 goes back to 8. The 12 lies outside the range and still lands inside it: 13 % 9 is
    // 4.
    for (const Case c : {Case{0, false, 8}, Case{8, true, 0}, Case{3, true, 4}, Case{3, false, 2}, Case{12, true, 4}}) {
        panel.deck = c.from;
        log.clear();
        c.next ? panel.OnClickNext() : panel.OnClickPrevious();
        EXPECT_EQ(panel.deck, c.to) << c.from << " " << c.next;
        EXPECT_EQ(log, (std::vector<std::string>{"building slide"}));
    }
}

TEST_F(HangarPageTest, EveryRefreshLocksTheTabsStillLockedAndClosingLiftsTheLocks) {
    HangarPage& page = MakePage();
    page.Open();
    // The locks must be on whichever tab the page changes to, the building tab included.
    for (const Tab tab : {Tab::Building, Tab::Skill, Tab::Item, Tab::Card}) {
        page.ChangePanel(tab, true);
        EXPECT_EQ(Locks(page), (std::vector<bool>{true, true, true})) << static_cast<int>(tab);
    }
    page.Close();
    // The record still has nothing unlocked, so it is the closing that lifts the locks.
    EXPECT_EQ(Locks(page), (std::vector<bool>{false, false, false}));
    // 65538 is 65536 + 2, one bit for each of the two tabs. The item tab has no bit here, so its
    // lock alone comes on at the next opening.
    UseRecord(R"({"level": 1, "unlockedContents": 65538})");  // skill and card
    page.Open();
    EXPECT_EQ(Locks(page), (std::vector<bool>{false, true, false}));
}

TEST_F(HangarPageTest, TheBackKeyClosesThePanelsOwnAreaFirstAndIsRefusedWhileTheInterfaceIsBusy) {
    HangarPage& page = MakePage();
    page.Open();
    // The panel claims the first press and declines the second. The log shows that it is asked
    // both times.
    Panel(0).backKeysToConsume = 1;
    log.clear();
    EXPECT_TRUE(page.BackKey());
    EXPECT_TRUE(page.BackKey());  // no lobby open: nothing else to do, still consumed
    EXPECT_EQ(log, (std::vector<std::string>{"building back", "building back"}));
    log.clear();
    // While the interface is busy the panel is not even asked, which the empty log shows. The
    // setting belongs to the shared manager, so it is switched back on afterwards.
    GlobalUIManager::Instance()->SetInteractable(false);
    EXPECT_FALSE(page.BackKey());
    GlobalUIManager::Instance()->SetInteractable(true);
    EXPECT_TRUE(log.empty());
}

TEST_F(HangarPageTest, FromTheLobbyTheBackKeyReturnsToTheCommandPageOnceThePanelHasNothingOpen) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    lobby->OnClickHangar();
    Step(30);
    auto* page = GlobalUIManager::Instance()->GetOpenedPage<HangarPage>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tab(), Tab::Building);
    // A tab of our own in place of the skill tab's.
    auto* panel = platform::GameObject::Create("Recording", &page->GetTransform())->AddComponent<RecordingPanel>();
    panel->name = "skill";
    panel->log = &log;
    // This panel joins a page that is already loaded, so it has to be given its page by hand.
    panel->Initialize(page);
    page->skillPanel = panel;
    page->ChangePanel(Tab::Skill, true);
    // The first press is claimed by the panel and the hangar stays the current page; only the
    // second leads to the command page.
    panel->backKeysToConsume = 1;
    EXPECT_TRUE(page->BackKey());
    Step(30);
    EXPECT_EQ(dynamic_cast<const HangarPage*>(lobby->CurrentPage()), page);
    EXPECT_TRUE(page->BackKey());
    Step(30);
    EXPECT_NE(dynamic_cast<const CommandPage*>(lobby->CurrentPage()), nullptr);
}

TEST_F(HangarPageTest, TheHeaderShowsDStonesOnTheBuildingTabOnlyOnceRenovationIsUnlocked) {
    struct Case {
        const char* record;
        Tab tab;
        bool parts;
        bool dStone;
    };
    // 131072 is 2 to the power of 17, a single bit, here the one for renovation. It adds dStone to
    // the building tab and leaves the skill tab with parts alone. The card tab shows dStone
    // without parts, and does so without the bit.
    for (const Case c : {Case{R"({"level": 1, "unlockedContents": 0})", Tab::Building, true, false},
                         Case{R"({"level": 1, "unlockedContents": 131072})", Tab::Building, true, true},
                         Case{R"({"level": 1, "unlockedContents": 131072})", Tab::Skill, true, false},
                         Case{R"({"level": 1, "unlockedContents": 0})", Tab::Card, false, true}}) {
        UseRecord(c.record);
        LobbyPage* lobby = OpenLobby();
        ASSERT_NE(lobby, nullptr);
        lobby->OnClickHangar();
        Step(30);
        auto* page = GlobalUIManager::Instance()->GetOpenedPage<HangarPage>();
        ASSERT_NE(page, nullptr);
        page->ChangePanel(c.tab, true);
        const UserInfoPage* header = GlobalUIManager::Instance()->GetOpenedPage<UserInfoPage>();
        ASSERT_NE(header, nullptr);
        EXPECT_EQ(header->rootParts->ActiveSelf(), c.parts) << c.record << static_cast<int>(c.tab);
        EXPECT_EQ(header->rootDStone->ActiveSelf(), c.dStone) << c.record << static_cast<int>(c.tab);
        // Leaves the hangar, so that the next row enters it again with its own record.
        lobby->OnClickCommand();
        Step(30);
    }
}

} // namespace
