/*
 * Drives a real lab page through its click handlers and checks what follows in its labels,
 * toggles, popups and sounds and in the player record. A test hands over a record as JSON, opens
 * the page on it, acts, and lets frames pass with Step wherever a popup or a panel needs time to
 * move. The helpers find tree nodes and upgrade rows by id or kind and wait for popups to settle.
 * A record swapped in after opening shows only once the test calls Refresh.
 */
#include "LabFixture.h"

#include "lobby/pages/lab/LabPage.h"
#include "lobby/pages/lab/PlayerSkinPanel.h"
#include "lobby/pages/lab/PlayerSkinPopup.h"
#include "lobby/pages/lab/PlayerSkinWindow.h"
#include "lobby/pages/lab/RocketUpgradeComponent.h"
#include "lobby/pages/lab/RocketUpgradePopup.h"
#include "lobby/pages/lab/TechComponent.h"
#include "lobby/pages/lab/TechPanel.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/InputField.h"
#include "shell/PlayerSkinDataAsset.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using labtest::LabTest;
using Tab = LabPage::TabType;

// Adds page access to the lab data: opening on a given record, waiting for popups, and looking up
// nodes and rows. The lookups return plain pointers to objects the page owns, or null when nothing
// matches.
class LabPageTest : public LabTest {
protected:
    void TearDown() override {
        // The openers and the skin cache are static, so they are emptied after each test to keep
        // one test's state out of the next.
        PlayerSkinWindow::SetOpeners({});
        PlayerSkinDataAsset::ClearCache();
        LabTest::TearDown();
    }
    // The record is put in place before the page opens, so the first view is already built from
    // it. The result can be null, which callers assert on before going further.
    LabPage* OpenLab(const std::string& record) {
        UseRecord(record);
        return Open<LabPage>();
    }
    // Looks before it steps, so a popup that is already settled is returned without a frame
    // passing. One still in transition counts as not ready. After 120 steps without a match it
    // returns null and leaves it to the caller to decide whether that is a failure.
    template <class T> T* Popup() {
        for (int i = 0; i < 120; ++i) {
            T* popup = GlobalUIManager::Instance()->GetOpenedPopup<T>();
            if (popup != nullptr && !popup->IsTransitioning()) return popup;
            Step();
        }
        return nullptr;
    }
    // The message of the open message popup, closed after reading, or "none".
    std::string Message() {
        // Where no message is expected, this wait runs through all its steps before "none" comes
        // back, so "none" means that nothing appeared in that time, not just at once.
        CommonPopup* popup = Popup<CommonPopup>();
        if (popup == nullptr || !popup->textMessage) return "none";
        // The text is copied before the confirm click because the popup is closing from then on.
        // The steps after it let the popup go, so that a later call does not pick up the same
        // message again.
        const std::string text = popup->textMessage->GetText();
        popup->OnClickConfirm();
        Step(30);
        return text;
    }
    std::string LastSound() const { return shell->sounds.empty() ? "none" : shell->sounds.back(); }
    static std::string Shown(const platform::Ref<platform::Text>& label) { return label ? label->GetText() : "none"; }
    static TechComponent* Node(LabPage& page, const std::string& id) {
        for (const auto& tech : page.techScroll->Techs())
            if (tech && tech->Id() == id) return tech.Get();
        return nullptr;
    }
    static RocketUpgradeComponent* Row(LabPage& page, MasterRocketUpgradeType type) {
        for (const auto& row : page.rocketUpgradeComponents)
            if (row && row->type == type) return row.Get();
        return nullptr;
    }
    // Starts from no selection, so a node left selected by an earlier step cannot affect the
    // click. The assertion ends only this helper, not the calling test, which would carry on with
    // nothing selected.
    void Select(LabPage& page, const std::string& id) {
        if (page.techScroll->Selected() != nullptr) page.techScroll->OnClickTech(nullptr);
        TechComponent* node = Node(page, id);
        ASSERT_NE(node, nullptr) << id;
        node->OnClickButton();
        Step(10);
    }
};

TEST_F(LabPageTest, OpeningShowsTheTechTabWithTheDeckNameAndTheTreeStates) {
    LabPage* page = OpenLab(R"({"level": 5, "techDeckIndex": 2, "techDecks": [{}, {}, {"name": ")" +
                            std::string("QWxwaGE=") + R"(", "list": [{"id": "tc_physics_att"}]}]})");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tab(), Tab::Tech);
    EXPECT_EQ(page->CurrentPanel(), page->techPanel.Get());
    EXPECT_EQ(page->inputTechDeckName->GetText(), "Alpha");
    // The placeholder counts decks from 1 while the record counts from 0, so index 2 reads "Deck
    // 3".
    EXPECT_EQ(page->inputTechDeckName->placeholder, "Deck 3");
    EXPECT_TRUE(page->techScroll->GetGameObject().ActiveSelf());
    EXPECT_EQ(page->techScroll->StateOf("tc_physics_att"), TechStateType::Activated);
    // The energy tech is not in the deck, but its only predecessor is, and that makes it available
    // rather than disabled.
    EXPECT_EQ(page->techScroll->StateOf("tc_energy_att"), TechStateType::Available);
    // The same tab again hides and shows its contents.
    page->OnClickTechTab();
    // Right after the click the panel may be in either half of the hide and show sequence, so both
    // are accepted; only the end state is fixed.
    EXPECT_TRUE(page->techPanel->IsHiding() || page->techPanel->IsShowing());
    Step(60);
    EXPECT_TRUE(page->techPanel->IsShown());
}

// Every node of the authored tree, with the tree as it opens and scrolled to its far corner: the
// information panel lies wholly inside the tree's area (never over the tabs or the menu bar) and still
// covers its node's centre.
TEST_F(LabPageTest, TheTechInformationStaysInsideTheTreeAreaOverItsNode) {
    LabPage* page = OpenLab(R"({"level": 1})");
    ASSERT_NE(page, nullptr);
    TechPanel& tree = *page->techScroll;
    // Builds an upright rectangle from two opposite world corners, corner 0 as the minimum and
    // corner 2 as the maximum. Panel, node and area can then be compared in the same coordinates.
    const auto box = [](platform::GameObject& object) {
        const auto corners = platform::RectTransform::Of(object).GetWorldCorners();
        return platform::Rect(corners[0].x, corners[0].y, corners[2].x - corners[0].x, corners[2].y - corners[0].y);
    };
    const platform::Rect area = box(tree.GetGameObject());
    int placed = 0;
    int nearAnEdge = 0;
    // Two opposite scroll positions bring nodes near different edges into view. A node visible in
    // both is checked, and counted, twice.
    for (const platform::Vector2 scrolled : {platform::Vector2{0.0f, 1.0f}, platform::Vector2{1.0f, 0.0f}}) {
        tree.scroll->SetNormalizedPosition(scrolled);
        Step(2);
        for (const auto& node : tree.Techs()) {
            if (!node || !node->GetGameObject().ActiveInHierarchy()) continue;
            const platform::Vector2 centre = box(node->GetGameObject()).Center();
            // A node scrolled out of view is skipped: no panel could lie inside the area and cover
            // that node's centre at once.
            if (!area.Contains(centre)) continue;
            if (tree.Selected() != nullptr) tree.OnClickTech(nullptr);
            node->OnClickButton();
            Step(2);
            const platform::Rect info = box(tree.infoPanel->GetGameObject());
            const std::string where = node->Id() + " at " + std::to_string(centre.x) + "," + std::to_string(centre.y);
            // The half unit of slack on each side absorbs floating-point rounding in the layout.
            EXPECT_GE(info.XMin(), area.XMin() - 0.5f) << where;
            EXPECT_LE(info.XMax(), area.XMax() + 0.5f) << where;
            EXPECT_GE(info.YMin(), area.YMin() - 0.5f) << where;
            EXPECT_LE(info.YMax(), area.YMax() + 0.5f) << where;
            EXPECT_TRUE(info.XMin() - 0.5f <= centre.x && centre.x <= info.XMax() + 0.5f && info.YMin() - 0.5f <= centre.y &&
                        centre.y <= info.YMax() + 0.5f)
                << where;
            ++placed;
            // True when a panel centred on the node would stick out of the area, so it had to be
            // moved. With a left edge at 0, a panel 200 wide and a node at x = 60, the panel would
            // start at 60 - 100 = -40.
            const bool tight = centre.x - info.width / 2 < area.XMin() || centre.x + info.width / 2 > area.XMax() ||
                               centre.y - info.height / 2 < area.YMin() || centre.y + info.height / 2 > area.YMax();
            nearAnEdge += tight ? 1 : 0;
        }
    }
    // These two counts keep the test from passing emptily, with no node visited or with none whose
    // panel needed holding back.
    EXPECT_GT(placed, 10);
    EXPECT_GT(nearAnEdge, 0) << "no node close enough to an edge to test the hold";
}

TEST_F(LabPageTest, ResearchFollowsTheTreeStateAndTheResultCode) {
    struct Case {
        const char* name;
        std::string list;
        const char* tech;
        std::string message;
        std::string sound;
        bool researched;
    };
    // Two points: tc_physics_att and tc_skill_power researched use them up.
    for (const Case& c : {Case{"nothing selected", "[]", nullptr, "none", "none", false},
                          Case{"disabled", "[]", "tc_energy_att", "Research the previous technology first.", "ui/sfx_warning", false},
                          Case{"available", "[]", "tc_physics_att", "none", "ui/sfx_tech", true},
                          Case{"no points", R"([{"id": "tc_physics_att"}, {"id": "tc_skill_power"}])", "tc_energy_att", "Not enough tech points.", "ui/sfx_warning", false}}) {
        LabPage* page = OpenLab(R"({"level": 1, "techPoint": 2, "techDecks": [{"list": )" + c.list + "}]}");
        ASSERT_NE(page, nullptr) << c.name;
        // Sounds made while the page opened are dropped here, so the search below finds only those
        // caused by the selection and the research click.
        shell->sounds.clear();
        if (c.tech != nullptr) Select(*page, c.tech);
        // The flag picks the action: false researches the selected tech, true resets it.
        page->OnClickResearch(false);
        EXPECT_EQ(Message(), c.message) << c.name;
        if (c.sound != "none") {
            EXPECT_NE(std::find(shell->sounds.begin(), shell->sounds.end(), c.sound), shell->sounds.end()) << c.name;
        }
        // With nothing selected the root tech is looked up instead, which proves that the click
        // did not fall back to researching the first node.
        EXPECT_EQ(!Record().GetTechInfo(0, c.tech != nullptr ? c.tech : "tc_physics_att").empty(), c.researched) << c.name;
        if (c.researched) {
            EXPECT_EQ(page->techScroll->Selected(), nullptr) << c.name;
            EXPECT_EQ(page->techScroll->StateOf("tc_physics_att"), TechStateType::Activated) << c.name;
        }
    }
}

TEST_F(LabPageTest, ASingleResetRemovesOnlyAResearchedTechAndResetAllAsksFirst) {
    LabPage* page = OpenLab(R"({"level": 5, "techPoint": 10, "techDecks": [{"list": [{"id": "tc_physics_att"}, {"id": "tc_energy_att"}]}]})");
    ASSERT_NE(page, nullptr);
    // Its predecessor is researched, so this tech is available but not yet owned, the state in
    // which a reset has nothing to remove.
    Select(*page, "tc_att_range");  // not researched: nothing, silently
    page->OnClickResearch(true);
    EXPECT_EQ(Message(), "none");
    Select(*page, "tc_energy_att");
    page->OnClickResearch(true);
    EXPECT_TRUE(Record().GetTechInfo(0, "tc_energy_att").empty());
    EXPECT_EQ(page->techScroll->Selected(), nullptr);
    // It goes back to available, not disabled, because its predecessor is still in the deck.
    EXPECT_EQ(page->techScroll->StateOf("tc_energy_att"), TechStateType::Available);
    page->OnClickReset();
    Common2Popup* question = Popup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    question->Cancel();
    // The cancelled question needs time to close; otherwise the next lookup could return it
    // instead of the new one.
    Step(30);
    EXPECT_FALSE(Record().GetTechInfo(0, "tc_physics_att").empty());
    page->OnClickReset();
    question = Popup<Common2Popup>();
    ASSERT_NE(question, nullptr);
    question->Confirm();
    Step(30);
    EXPECT_TRUE(Record().GetTechInfo(0, "tc_physics_att").empty());
    // The root has no predecessor, so it stays open to research even when the deck is empty.
    EXPECT_EQ(page->techScroll->StateOf("tc_physics_att"), TechStateType::Available);
    EXPECT_EQ(LastSound(), "ui/sfx_tech_reset");
}

TEST_F(LabPageTest, TheDeckArrowsWrapAndTheNameIsPlainTextOfAtMost32TypedCharacters) {
    LabPage* page = OpenLab(R"({"level": 5})");
    ASSERT_NE(page, nullptr);
    page->OnClickPreviousTechDeck();
    // There are nine decks, 0 to 8: one step back from 0 lands on 8, and one step forward from 8
    // returns to 0.
    EXPECT_EQ(Record().TechDeckIndex(), 8);
    EXPECT_EQ(page->inputTechDeckName->placeholder, "Deck 9");
    page->OnClickNextTechDeck();
    EXPECT_EQ(Record().TechDeckIndex(), 0);
    // Spaces only clear the stored name and the field.
    Record().SetTechDeckName(0, "Old");
    page->OnTechDeckNameChanged("   ");
    EXPECT_EQ(Record().GetTechDeckName(0), "");
    EXPECT_EQ(page->inputTechDeckName->GetText(), "");
    // Markup stays text; typing is cut at 32 characters, a longer stored name still shows whole.
    platform::InputField& field = *page->inputTechDeckName;
    EXPECT_FALSE(field.textComponent->IsRichText());
    // Setting the field's text goes the same way as typing: 40 characters go in, the limit cuts
    // them to 32, and the change reaches the record without a further call.
    field.SetText(std::string(40, 'x'));
    EXPECT_EQ(Record().GetTechDeckName(0), std::string(32, 'x'));
    // Writing to the record directly goes round the field's limit. The name is 3 + 40 + 4 = 47
    // characters, and Refresh must show all of them, tags included.
    Record().SetTechDeckName(0, "<b>" + std::string(40, 'y') + "</b>");
    page->Refresh();
    EXPECT_EQ(field.GetText(), "<b>" + std::string(40, 'y') + "</b>");
    // Showing a name longer than the limit must not leave the limit lifted for the next typing.
    EXPECT_EQ(field.characterLimit, 32);
}

TEST_F(LabPageTest, TheRocketStatisticsSumSettingsUpgradesSkinsAndTheCurrentTechDeck) {
    // Hp level 2 (100 + 200), Resource level 1 (5), two RocketHp skins (5 + 10) and the StartResource
    // skin (4); deck 0 holds tc_energy_att (resource +7) and tc_att_range (power +3), deck 1 tc_physics_att (start resource -5).
    LabPage* page = OpenLab(R"({"level": 5, "rocketUpgradeInfos": [{"ty": 1, "lv": 2}, {"ty": 5, "lv": 1}],
        "skinInfos": [{"id": "ps_planet"}, {"id": "ps_nowhere"}, {"id": "ps_pack"}],
        "techDecks": [{"list": [{"id": "tc_energy_att"}, {"id": "tc_att_range"}, {"id": "tc_gone"}]}, {"list": [{"id": "tc_physics_att"}]}]})");
    ASSERT_NE(page, nullptr);
    page->OnClickRocketTab();
    // 1000 from the settings, 100 + 200 from two upgrade levels and 5 + 10 from two skins make
    // 1315.
    EXPECT_EQ(Shown(page->textHp), "1,315");
    EXPECT_EQ(Shown(page->textDef), "10");
    EXPECT_EQ(Shown(page->textShield), "0");
    EXPECT_EQ(Shown(page->textResource), "16.8");  // 15 x (100 + 7 + 5 + 0) / 100
    // 100 from the settings plus 4 from the skin. The StartResource upgrade is not in the record,
    // so its 20 stays out. The unknown tech in deck 0 adds nothing to any figure.
    EXPECT_EQ(Shown(page->textStartResource), "104");
    EXPECT_EQ(Shown(page->textDrone), "2");
    EXPECT_EQ(Shown(page->textPower), "53/200");
    EXPECT_EQ(Shown(page->textPowerRecover), "2.5");
    // Changing the deck must update the statistics by itself, as no Refresh follows. The resource
    // becomes 15 x 105 / 100 = 15.75, shown rounded as 15.8; the start resource is 100 + 4 - 5 =
    // 99, and power loses its 3.
    page->OnClickNextTechDeck();
    EXPECT_EQ(Shown(page->textResource), "15.8");
    EXPECT_EQ(Shown(page->textStartResource), "99");
    EXPECT_EQ(Shown(page->textPower), "50/200");
}

TEST_F(LabPageTest, RocketRowsMarkTheNeedLevelTheLastLevelAndNeverAStaleMax) {
    LabPage* page = OpenLab(R"({"level": 5})");
    ASSERT_NE(page, nullptr);
    page->OnClickRocketTab();
    RocketUpgradeComponent* hp = Row(*page, MasterRocketUpgradeType::Hp);
    ASSERT_NE(hp, nullptr);
    EXPECT_EQ(page->rocketUpgradeComponents.size(), 6U);  // the retired shield defence is not offered
    // The record lists no upgrades, and a kind without an entry counts as level 0.
    EXPECT_EQ(hp->textLevel->Text()->GetText(), "Lv.0");
    EXPECT_TRUE(hp->toggleLevel0->IsOn());
    // The first Hp level asks for player level 10 and the record has 5. The same number fills both
    // the row's label and the message after the click.
    EXPECT_TRUE(hp->toggleNeedLevel->IsOn());
    EXPECT_FALSE(hp->toggleMax->IsOn());
    EXPECT_EQ(hp->textNeedLevel->Text()->GetText(), "Lv 10 needed");
    EXPECT_EQ(hp->textName->Text()->GetText(), "Hull");
    hp->OnClickUpgrade();
    EXPECT_EQ(Message(), "Open at 10");
    EXPECT_EQ(LastSound(), "ui/sfx_warning");
    // The last level: the max mark on; another record loaded into the cached page takes it off again.
    UseRecord(R"({"level": 20, "rocketUpgradeInfos": [{"ty": 1, "lv": 3}]})");
    // The row object is kept across the record change, so Refresh has to write every toggle both
    // on and off. Setting marks only when they apply would leave the old ones standing.
    page->Refresh();
    EXPECT_TRUE(hp->toggleMax->IsOn());
    EXPECT_FALSE(hp->toggleNeedLevel->IsOn());
    EXPECT_FALSE(hp->toggleLevel0->IsOn());
    // At the last level the click answers with a message; only its presence is checked here, not
    // its wording.
    hp->OnClickUpgrade();
    EXPECT_NE(Message(), "none");
    UseRecord(R"({"level": 20, "rocketUpgradeInfos": [{"ty": 1, "lv": 1}]})");
    page->Refresh();
    EXPECT_FALSE(hp->toggleMax->IsOn());
    EXPECT_FALSE(hp->toggleLevel0->IsOn());
}

TEST_F(LabPageTest, TheUpgradePopupShowsBothTotalsAndBuysTheNextLevel) {
    LabPage* page = OpenLab(R"({"level": 20, "gold": 1000, "parts": 100, "core": 2, "rocketUpgradeInfos": [{"ty": 5, "lv": 2}, {"ty": 1, "lv": 1}]})");
    ASSERT_NE(page, nullptr);
    page->OnClickRocketTab();
    Row(*page, MasterRocketUpgradeType::Resource)->OnClickUpgrade();
    RocketUpgradePopup* popup = Popup<RocketUpgradePopup>();
    ASSERT_NE(popup, nullptr);
    // Both figures are totals over the levels: levels 1 and 2 give 5 + 5 = 10, and level 3 adds 10
    // more for 20.
    EXPECT_EQ(popup->textCurrentValue->Text()->GetText(), "+10%");
    EXPECT_EQ(popup->textNextValue->Text()->GetText(), "+20%");
    EXPECT_EQ(popup->textCurrentLevel->Text()->GetText(), "Lv.2");
    EXPECT_TRUE(popup->toggleGoldPrice->IsOn());
    EXPECT_FALSE(popup->togglePartsPrice->IsOn());
    popup->OnClickUpgrade();
    Step(60);
    EXPECT_EQ(Record().GetRocketUpgradeInfo(MasterRocketUpgradeType::Resource).lv, 3);
    // The Resource level costs 10 gold and nothing else: 1000 - 10 = 990.
    EXPECT_EQ(Record().Gold(), 990);
    EXPECT_NE(std::find(shell->sounds.begin(), shell->sounds.end(), "ui/sfx_upgrade"), shell->sounds.end());
    EXPECT_TRUE(Row(*page, MasterRocketUpgradeType::Resource)->toggleMax->IsOn());
    // Short of cores, enough gold and parts: the core message, nothing paid, the popup stays.
    Row(*page, MasterRocketUpgradeType::Hp)->OnClickUpgrade();
    popup = Popup<RocketUpgradePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textCorePrice->Text()->GetText(), "3");
    popup->OnClickUpgrade();
    EXPECT_EQ(Message(), "Not enough cores.");
    EXPECT_EQ(Record().Gold(), 990);
    // Asked directly, without waiting, since the popup should never have closed: confirming the
    // message must close the message alone.
    EXPECT_NE(GlobalUIManager::Instance()->GetOpenedPopup<RocketUpgradePopup>(), nullptr);
}

TEST_F(LabPageTest, TheUpgradePopupForTheLastLevelShowsNoPriceAndRefusesWithTheMaximumMessage) {
    LabPage* page = OpenLab(R"({"level": 20, "gold": 1000, "rocketUpgradeInfos": [{"ty": 2, "lv": 1}]})");
    ASSERT_NE(page, nullptr);
    RocketUpgradePopup* popup = nullptr;
    // Opened straight through the manager, because a row at its last level answers the click with
    // a message and never opens this popup.
    GlobalUIManager::Instance()->OpenPopup<RocketUpgradePopup>([&popup](RocketUpgradePopup* p) {
        popup = p;
        p->Set(MasterRocketUpgradeType::Def);
    });
    popup = Popup<RocketUpgradePopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->textCurrentLevel->Text()->GetText(), "Lv.1");
    // There is no level after this one, so the next value repeats the current total of 2 instead
    // of going blank.
    EXPECT_EQ(popup->textNextValue->Text()->GetText(), "+2");
    for (const auto& mark : {popup->toggleGoldPrice, popup->togglePartsPrice, popup->toggleCorePrice}) EXPECT_FALSE(mark->IsOn());
    for (const auto& label : {popup->textGoldPrice, popup->textPartsPrice, popup->textCorePrice})
        EXPECT_EQ(label->Text()->GetText(), "");
    shell->sounds.clear();
    popup->OnClickUpgrade();
    EXPECT_EQ(Message(), Localization::Get("already_max_enhance"));
    // The first sound since the clearing must be the warning, whatever closing the message may add
    // after it.
    EXPECT_EQ(shell->sounds.front(), "ui/sfx_warning");
    EXPECT_EQ(Record().Gold(), 1000);
    EXPECT_EQ(Record().GetRocketUpgradeInfo(MasterRocketUpgradeType::Def).lv, 1);
}

TEST_F(LabPageTest, TheSkinTabMarksItsContentsSeenInTheSameClick) {
    LabPage* page = OpenLab(R"({"level": 5})");
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->toggleSkinNew->IsOn());
    page->OnClickSkinTab();
    // No Step stands between the click and this check, so the mark must go out inside the click
    // handler and not a frame later.
    EXPECT_FALSE(page->toggleSkinNew->IsOn());
    EXPECT_TRUE(Record().CheckElement("new_contents_skin"));
    EXPECT_EQ(page->Tab(), Tab::Skin);
}

TEST_F(LabPageTest, TheBackKeyReturnsOnlyWhenInteractable) {
    LabPage* page = OpenLab(R"({"level": 5})");
    ASSERT_NE(page, nullptr);
    struct Probe : LabPage {
        // Naming the method through the derived type gives access to it even if it is not public.
        // The pointer still belongs to the class that declares the method, so it works on the
        // plain page, and no Probe object is ever made.
        static bool Back(LabPage& p) { return (p.*(&Probe::OnBackKey))(); }
    };
    EXPECT_TRUE(Probe::Back(*page));
    // The same page is asked twice and only this flag changes in between, so the different answer
    // can come from nothing else.
    page->SetInteractable(false);
    EXPECT_FALSE(Probe::Back(*page));
}

} // namespace
