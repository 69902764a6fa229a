/*
 * Drives the hangar's skill tab, whose panel switches between the skill list and a ladder of
 * enhancement rows for the selected skill. SetUp stores a player with two skills, builds the panel
 * and opens the tab, which selects sk_fire. The tests then call the panel's handlers and compare
 * the view, the player data and the recorded popups. Opening or closing the ladder is a
 * transition, so Settle has to run before the final view can be checked. Tests that swap the
 * player first reset the information panel, which holds on to the old record.
 */
#include <gtest/gtest.h>

#include "HangarTabFixture.h"
#include "foundation/UITransitionComponent.h"
#include "lobby/decks/DeckPanels.h"
#include "lobby/pages/hangar/HangarSkillPanel.h"
#include "lobby/panels/InformationInventoryPanels.h"
#include "lobby/widgets/EnhanceComponent.h"
#include "lobby/widgets/EnhancePanel.h"

namespace {

class HangarSkillPanelTest : public HangarTabTest {
protected:
    void SetUp() override {
        HangarTabTest::SetUp();
        // Enough for an enhancement of sk_fire, which costs 100 gold and 2 core in the fixture's
        // master data. The two skills differ in nt, which the badge test relies on.
        SetPlayer(R"("unlockedContents": 2, "gold": 1000, "core": 10,
                     "skillInfos": [{"id": "sk_fire", "eh": 0, "nt": false}, {"id": "sk_ice", "eh": 0, "nt": true}])");
        panel = MakeTab<HangarSkillPanel>("UI/Widget/HangarSkillPanel");
        ASSERT_NE(panel, nullptr);
        ASSERT_TRUE(panel->deckPanel && panel->informationPanel && panel->functionPanel && panel->scrollPanel &&
                    panel->enhancePanel && panel->sortButton);
        panel->Initialize(nullptr);
        OpenTab();
    }
    // The page's part when the Skill tab is chosen.
    void OpenTab() {
        panel->Show();
        panel->Refresh(true);
        Settle();
    }
    // Reads the skill from the information panel, not from the marked icon, so it shows that a
    // selection has reached that panel.
    std::string Shown() const { return panel->informationPanel->Data().id; }
    IconEntityComponent<UserData::SkillInfo>* Icon(const std::string& id) const { return panel->deckPanel->GetIcon(id); }
    void Select(const std::string& id, bool right = false) { panel->deckPanel->OnClickIcon(Icon(id), right); }
    bool LadderShown() const { return panel->enhancePanel->IsShown(); }
    bool ListShown() const { return panel->scrollPanel->IsShown(); }
    // The ladder's first row that is next to buy.
    EnhanceComponent* NextRow() const {
        // Gives the first row in the Unlocked state, or null when no row can be bought.
        for (const auto& row : panel->enhancePanel->components) {
            if (row && row->State == EnhanceComponent::StateType::Unlocked) return row.Get();
        }
        return nullptr;
    }

    HangarSkillPanel* panel = nullptr;
};

TEST_F(HangarSkillPanelTest, TheEnhanceButtonTogglesTheLadderAndTheBackKeyClosesItOnePressAtATime) {
    ASSERT_EQ(Shown(), "sk_fire");
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(LadderShown());
    EXPECT_FALSE(panel->OnBackKey());

    // Before Settle the ladder is only on its way in, which is the state the next key press has to
    // meet.
    panel->OnClickEnhance();
    ASSERT_TRUE(panel->enhancePanel->IsShowing());
    // Still showing: the key is swallowed and nothing else happens.
    EXPECT_TRUE(panel->OnBackKey());
    EXPECT_TRUE(panel->enhancePanel->IsShowing());
    Settle();
    EXPECT_TRUE(LadderShown());
    EXPECT_FALSE(ListShown());
    // The function buttons stay in the ladder view, so the enhance button is there to toggle back.
    EXPECT_TRUE(panel->functionPanel->IsShown());
    // The first row's DataId tells which skill the ladder was built for.
    EXPECT_EQ(panel->enhancePanel->components.front()->DataId, "sk_fire");

    EXPECT_TRUE(panel->OnBackKey());
    Settle();
    EXPECT_FALSE(LadderShown());
    EXPECT_TRUE(ListShown());
    EXPECT_FALSE(panel->OnBackKey());

    panel->OnClickEnhance();
    Settle();
    panel->OnClickEnhance();  // the button toggles
    Settle();
    EXPECT_FALSE(LadderShown());
    EXPECT_TRUE(ListShown());
}

TEST_F(HangarSkillPanelTest, AnotherSkillRetargetsTheOpenLadderAndARightClickOpensTheRingOnlyInTheListView) {
    Select("sk_ice", true);
    auto* ring = panel->deckPanel->OrganizationPanel();
    ASSERT_NE(ring, nullptr);
    EXPECT_EQ(ring->FollowedIcon(), Icon("sk_ice"));

    panel->OnClickEnhance();
    Settle();
    ASSERT_TRUE(LadderShown());
    EXPECT_EQ(panel->enhancePanel->components.front()->DataId, "sk_ice");
    // The same right click that opened the ring in the list now only retargets the ladder, and the
    // ring follows no icon.
    Select("sk_fire", true);
    EXPECT_EQ(Shown(), "sk_fire");
    EXPECT_TRUE(LadderShown());
    EXPECT_EQ(panel->enhancePanel->components.front()->DataId, "sk_fire");
    EXPECT_EQ(ring->FollowedIcon(), nullptr);
}

TEST_F(HangarSkillPanelTest, LeavingTheTabInTheLadderViewReopensInTheListView) {
    panel->OnClickEnhance();
    Settle();
    ASSERT_TRUE(LadderShown());
    // The object is inactive right after Hide, without a Settle, so the ladder cannot finish
    // closing on screen.
    panel->Hide();
    EXPECT_FALSE(panel->GetGameObject().ActiveSelf());
    OpenTab();
    EXPECT_FALSE(LadderShown());
    EXPECT_TRUE(ListShown());
    EXPECT_TRUE(panel->functionPanel->IsShown());
}

TEST_F(HangarSkillPanelTest, ANewBadgeIsClearedOnTheFirstSelectionOnly) {
    // sk_fire was selected on opening: its badge is seen now.
    EXPECT_TRUE(Player().GetSkillInfo("sk_fire").nt);
    // The second clearing is refused as already set, which shows that opening the tab has done the
    // first.
    EXPECT_EQ(Player().ClearSkillNotice("sk_fire"), ResultCode::AlreadyHaveOrSet);
    Select("sk_ice");
    EXPECT_EQ(Shown(), "sk_ice");
    EXPECT_TRUE(Player().GetSkillInfo("sk_ice").nt);
}

TEST_F(HangarSkillPanelTest, AnEnhancementPaysAndRedrawsTheLadderInformationAndHeader) {
    panel->OnClickEnhance();
    Settle();
    EnhanceComponent* row = NextRow();
    ASSERT_NE(row, nullptr);
    // One level of sk_fire takes 100 of 1000 gold and 2 of 10 core, leaving 900 and 8.
    panel->OnClickEnhance(row);
    EXPECT_EQ(Player().GetSkillInfo("sk_fire").eh, 1);
    EXPECT_EQ(Player().Gold(), 900);
    EXPECT_EQ(Player().Core(), 8);
    EXPECT_EQ(panel->informationPanel->Data().eh, 1);
    EXPECT_EQ(popups.Last(), "refresh header");
    EXPECT_EQ(Sounds().back(), "ui/sfx_enhance");
    EXPECT_TRUE(LadderShown());
    // Null would also differ from the bought row, so a next row must be known to exist before the
    // two are compared.
    ASSERT_NE(NextRow(), nullptr);
    EXPECT_NE(NextRow(), row);  // the next level is the one to buy now
}

TEST_F(HangarSkillPanelTest, RefusedAndLockedRowsShowTheirMessage) {
    panel->OnClickEnhance();
    Settle();
    EnhanceComponent* row = NextRow();
    ASSERT_NE(row, nullptr);
    struct Case {
        const char* name;
        EnhanceComponent::StateType state;
        // Members of a new player record; empty keeps the current player, as the two locked states
        // are answered from the row alone.
        std::string members;
        std::string expected;
    };
    // Each shortage misses its price by one while the other currency suffices: 99 gold against 100
    // with 10 core, then 1 core against 2 with exactly 100 gold. An eh of 3 equals
    // SkillMaxEnhance, and the last record holds no skills at all.
    const Case cases[] = {
        {"earlier level missing", EnhanceComponent::StateType::LockedByEnhance, "",
         "message ui/sfx_warning enhance / enhance_prev_first"},
        {"player level", EnhanceComponent::StateType::LockedByLevel, "",
         "message ui/sfx_warning enhance / available_on_level_p1 7"},
        {"gold short", EnhanceComponent::StateType::Unlocked, R"("gold": 99, "core": 10, "skillInfos": [{"id": "sk_fire"}])",
         "message ui/sfx_warning enhance / not_enough_gold"},
        {"core short", EnhanceComponent::StateType::Unlocked, R"("gold": 100, "core": 1, "skillInfos": [{"id": "sk_fire"}])",
         "message ui/sfx_warning enhance / not_enough_core"},
        {"at the maximum", EnhanceComponent::StateType::Unlocked,
         R"("gold": 1000, "core": 10, "skillInfos": [{"id": "sk_fire", "eh": 3}])",
         "message ui/sfx_warning enhance / already_max_enhance"},
        {"no record", EnhanceComponent::StateType::Unlocked, R"("gold": 1000, "core": 10)",
         "message ui/sfx_error enhance / error_alert_p1 12"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (!c.members.empty()) {
            panel->informationPanel->Initialize(0);  // it keeps the player it was given, which is replaced here
            SetPlayer(c.members);
        }
        popups.lines.clear();
        // The one row is set by hand for each case, so the click meets exactly this state whatever
        // the ladder last drew. The 7 reappears in the player level message.
        row->DataId = "sk_fire";
        row->UnlockLevel = 7;
        row->State = c.state;
        panel->OnClickEnhance(row);
        // Comparing the whole list also proves that a refusal opens one popup and no more.
        EXPECT_EQ(popups.lines, std::vector<std::string>{c.expected});
    }
    popups.lines.clear();
    // Two clicks must stay silent: a row in state None, and an unlocked row without a skill id.
    row->State = EnhanceComponent::StateType::None;
    panel->OnClickEnhance(row);
    row->State = EnhanceComponent::StateType::Unlocked;
    row->DataId.clear();
    panel->OnClickEnhance(row);
    EXPECT_TRUE(popups.lines.empty());
}

TEST_F(HangarSkillPanelTest, ClearingTheDeckAsksFirstAndTheFunctionsFollowTheLock) {
    // The deck needs a skill first, or the check after the confirmation would hold without any
    // clearing.
    ASSERT_EQ(Player().SetSkillSlot(0, 0, "sk_fire"), ResultCode::Success);
    panel->OnClickClearDeck();
    EXPECT_EQ(popups.Last(), "question ui/sfx_notice notice / deck_clear_question");
    // Asking alone changes nothing; the slot is emptied by the confirmation.
    EXPECT_TRUE(Player().IsSkillInDeck(0, "sk_fire"));
    popups.Confirm();
    EXPECT_FALSE(Player().IsSkillInDeck(0, "sk_fire"));

    panel->informationPanel->Initialize(0);  // it keeps the player it was given, which is replaced here
    SetPlayer(R"("unlockedContents": 0, "skillInfos": [{"id": "sk_fire"}])");
    // The panel takes up the new record on this refresh, and with no unlocked contents it hides
    // the functions.
    panel->Refresh(true);
    EXPECT_FALSE(panel->functionPanel->IsShown());
}

TEST_F(HangarSkillPanelTest, PreviousAndNextWrapOverTheNineDecks) {
    // The carousel slides across the wrap; the stored deck is the one it lands on.
    panel->OnClickPrevious();
    Settle();
    EXPECT_EQ(Player().SkillDeckIndex(), 8);
    EXPECT_EQ(panel->deckPanel->swipePanel->Index(), 8);
    panel->OnClickNext();
    Settle();
    EXPECT_EQ(Player().SkillDeckIndex(), 0);
    EXPECT_EQ(panel->deckPanel->swipePanel->Index(), 0);
}

}  // namespace
