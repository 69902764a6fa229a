/*
 * Opens the ranking popups and the tech popup in a running interface and checks what their rows,
 * labels and buttons show. The fixture installs a LeaderBoardFake that answers after three ticks,
 * and Ticks moves that board and the interface forward together. A typical ranking test opens a
 * popup through Set, runs four frames so that the request is answered and drawn, and then reads
 * the visible cells or the board's data. Cells are reused while scrolling, so a row is found by
 * its data and not by its place. The row style, mobile and tech tests wait for no board answer.
 */
#include "../base/PopupFixture.h"

#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/pages/lab/LabClasses.h"
#include "lobby/pages/lab/TechPanel.h"
#include "lobby/pages/lab/TechPopup.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/events/Button.h"
#include "playerdata/Common.h"
#include "popups/ranking/LeaderBoardFake.h"
#include "popups/ranking/RankingRowStyle.h"
#include "popups/ranking/StageRankingPopup.h"
#include "popups/ranking/TotalRankingPopup.h"

#include <memory>
#include <vector>

namespace {

using popuptest::PopupTest;

class RankingPopupsTest : public PopupTest {
protected:
    void SetUp() override {
        PopupTest::SetUp();
        LabClasses::Register();
        // The reset comes before the install, so that the fake goes into a fresh manager and stays
        // there for the test.
        GlobalPlatformManager::ResetForTests();
        fake = std::make_shared<LeaderBoardFake>(std::vector<int>{3});
        GlobalPlatformManager::Instance().InstallLeaderBoardService(fake);
        // Gives every test a page underneath; the back key test reads from it where a key ended
        // up.
        OpenPage<popuptest::BelowPage>();
    }
    void TearDown() override {
        GlobalPlatformManager::ResetForTests();
        PopupTest::TearDown();
    }
    // A stage counts as endless only when both its planet and the stage itself allow it, so with
    // false at least one of the two refuses. If no stage fits, the result has no ByteBuffer, which
    // a caller can test for.
    static MasterStage FirstStage(bool endless) {
        for (const MasterStage& stage : *MasterData::StageList()) {
            const bool allows = MasterData::CanPlayEndlessMode(MasterData::GetPlanet(stage.PlanetId())) &&
                                MasterData::CanPlayEndlessMode(stage);
            if (allows == endless && !stage.IsTutorial()) return stage;
        }
        return MasterStage();
    }
    // The board ticks before the interface steps, so an answer is in place for the update of the
    // same frame. A request sent during a step is first counted down in the next round: with a
    // delay of 3 it is answered in the fourth.
    void Ticks(int frames) {
        for (int i = 0; i < frames; ++i) {
            fake->Tick();
            Step();
        }
    }
    // A hidden cell may still hold the data of a row it showed earlier, hence the ActiveSelf
    // check, and placeholders have no rankingData. The result is null for a rank that is loaded
    // but has no visible cell.
    static const StageRankingView* RowOfRank(const StageRankingPopup& popup, int rank) {
        for (const auto& cell : popup.scroller->Cells()) {
            const auto* view = dynamic_cast<const StageRankingView*>(cell.Get());
            if (view != nullptr && view->GetGameObject().ActiveSelf() && view->Data().rankingData &&
                view->Data().rankingData->rank == rank) {
                return view;
            }
        }
        return nullptr;
    }

    std::shared_ptr<LeaderBoardFake> fake;
};

} // namespace

TEST_F(RankingPopupsTest, TheStagePopupOpensAroundThePlayerAndShowsTheirRow) {
    const MasterStage stage = FirstStage(true);
    ASSERT_TRUE(stage.ByteBuffer());
    StageRankingPopup* popup = Open<StageRankingPopup>([stage](StageRankingPopup* p) {
        p->Set(MasterDifficultyType::None, MasterGameModeType::Challenge, stage);
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Tab(), RankingTabType::Challenge);
    Ticks(4);
    EXPECT_EQ(popup->textRank->GetText(), "57");
    EXPECT_EQ(popup->textTotal->GetText(), "/100");
    ASSERT_EQ(popup->Board().datas.size(), 23u) << "21 entries between two placeholders";
    const StageRankingView* me = RowOfRank(*popup, LeaderBoardFake::MY_RANK);
    ASSERT_NE(me, nullptr) << "the player's row is in view";
    EXPECT_EQ(me->background->GetColor(), me->colorMe);
    // On the fake's board of 100, rank 57 scores (100 + 1 - 57) * 1000 = 44000.
    EXPECT_EQ(me->textScore->GetText(), std::to_string((LeaderBoardFake::ENTRY_COUNT + 1 - 57) * 1000))
        << "the challenge modes' offsets are left out";
    EXPECT_FALSE(me->buildings.empty());
    EXPECT_FALSE(me->textUserName->IsRichText()) << "a name is shown as plain text";
    ASSERT_NE(me->toggleLoadingIndicator.Get(), nullptr) << "the row finds its loading look";
    EXPECT_FALSE(me->toggleLoadingIndicator->IsOn());

    // The placeholder above the first entry shows the loading look, not a recycled row's entry.
    popup->scroller->ScrollToOffset(0.0f);
    // Step and not Ticks: the fake stands still, so a page requested at the top stays unanswered
    // and the placeholder remains in the list.
    Step();
    const StageRankingView* placeholder = nullptr;
    for (const auto& cell : popup->scroller->Cells()) {
        const auto* view = dynamic_cast<const StageRankingView*>(cell.Get());
        if (view != nullptr && view->GetGameObject().ActiveSelf() && view->Data().isTopLoading) placeholder = view;
    }
    ASSERT_NE(placeholder, nullptr);
    EXPECT_TRUE(placeholder->toggleLoadingIndicator->IsOn());
    // Nor the colour of the row whose cell it took.
    EXPECT_FALSE(placeholder->background->GetGameObject().ActiveInHierarchy());
}

// A row shows its player's challenge modes only when the entry was played with some.
TEST_F(RankingPopupsTest, ARowShowsItsChallengeModesOnlyWhenItsEntryHasThem) {
    const MasterStage stage = FirstStage(true);
    // Both passes use the same stage and differ only in mode, so the toggle has to follow the
    // entry and not the stage.
    for (const MasterGameModeType mode : {MasterGameModeType::Challenge, MasterGameModeType::Standard}) {
        const bool challenge = mode == MasterGameModeType::Challenge;
        SCOPED_TRACE(challenge ? "challenge" : "standard");
        StageRankingPopup* popup = Open<StageRankingPopup>([stage, mode](StageRankingPopup* p) {
            p->Set(MasterDifficultyType::None, mode, stage);
        });
        ASSERT_NE(popup, nullptr);
        Ticks(4);
        // One rank after the player's own: a row of somebody else that is still in view.
        const StageRankingView* row = RowOfRank(*popup, LeaderBoardFake::MY_RANK + 1);
        ASSERT_NE(row, nullptr);
        ASSERT_NE(row->toggleChallengeMode.Get(), nullptr) << "the row finds its challenge toggle";
        EXPECT_EQ(row->toggleChallengeMode->IsOn(), challenge);
        // The two images exist in either mode; without modes they are hidden and carry no sprite.
        ASSERT_EQ(row->imageChallengeModes.size(), 2u);
        for (const auto& image : row->imageChallengeModes) {
            EXPECT_EQ(image->GetGameObject().ActiveInHierarchy(), challenge);
            EXPECT_EQ(image->GetSprite() != nullptr, challenge);
        }
        // Removes this popup before the next pass opens its own, with a few steps for the closing
        // to run.
        ui->CloseAllPopups(true);
        Step(3);
    }
}

// A row draws that player's deck with that player's bonuses, whatever the local player owns.
TEST_F(RankingPopupsTest, ARowsIconsCarryTheBonusesOfItsEntry) {
    const MasterStage stage = FirstStage(true);
    StageRankingPopup* popup = Open<StageRankingPopup>([stage](StageRankingPopup* p) {
        p->Set(MasterDifficultyType::None, MasterGameModeType::Challenge, stage);
    });
    ASSERT_NE(popup, nullptr);
    Ticks(4);
    const StageRankingView* row = RowOfRank(*popup, LeaderBoardFake::MY_RANK + 1);
    ASSERT_NE(row, nullptr);
    const StageRankingViewData::Deck& deck = row->Data().GetDeck();
    int compared = 0;
    for (std::size_t i = 0; i < row->buildings.size() && i < deck.buildingInfos.size(); ++i) {
        // An empty slot has no building whose bonus could be compared.
        if (deck.buildingInfos[i].info.id.empty()) continue;
        EXPECT_EQ(row->buildings[i]->Bonus(), deck.buildingInfos[i].bonus) << "slot " << i;
        ++compared;
    }
    // Without this the test would pass with nothing compared, for example if the row had no icons
    // or the deck no buildings.
    EXPECT_GT(compared, 0);
}

// A stage step with nowhere to go (the stage before is a tutorial) hides its whole button, not only its label.
TEST_F(RankingPopupsTest, AStepButtonWithNoStageToGoToIsHiddenWhole) {
    // Looks for a stage that is no tutorial but follows one. The buffer is checked before
    // IsTutorial because a stage without a predecessor gives an empty record.
    const MasterStage stage = MasterData::FindStage([](const MasterStage& s) {
        return !s.IsTutorial() && MasterData::PreviousStage(s).ByteBuffer() && MasterData::PreviousStage(s).IsTutorial();
    });
    ASSERT_TRUE(stage.ByteBuffer());
    StageRankingPopup* popup = Open<StageRankingPopup>([stage](StageRankingPopup* p) {
        p->Set(MasterDifficultyType::None, MasterGameModeType::Standard, stage);
    });
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->togglePrevious.Get(), nullptr);
    EXPECT_FALSE(popup->togglePrevious->IsOn());
    // The path must match the popup's layout. If a node is renamed, Find returns null and the next
    // assertion fails, not the visibility check.
    platform::Transform* previous = popup->GetTransform().Find("Panel/Previous/Button");
    ASSERT_NE(previous, nullptr);
    EXPECT_FALSE(previous->GetGameObject().ActiveInHierarchy());
    ASSERT_NE(previous->GetGameObject().GetComponent<platform::Button>(), nullptr) << "the toggle holds the button";
}

TEST_F(RankingPopupsTest, ATabWhoseBoardTheStageLacksFallsBackToAnEnabledOne) {
    const MasterStage stage = FirstStage(false);
    // Whether such a stage exists depends on the master data. Without one the fallback cannot be
    // reached, so the test reports a skip and not a pass.
    if (!stage.ByteBuffer()) GTEST_SKIP() << "every bundled stage allows endless runs";
    StageRankingPopup* popup = Open<StageRankingPopup>([stage](StageRankingPopup* p) {
        p->Set(MasterDifficultyType::None, MasterGameModeType::Endless, stage);
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Tab(), RankingTabType::Challenge);
}

TEST_F(RankingPopupsTest, RowsWriteRanksAndScoresByTheirBoard) {
    // The values lie on either side of the limits: 10 still belongs to Top10, 11 falls in Top100
    // and 101 is past it.
    EXPECT_EQ(RankingRowStyle::TierOf(10), RankingRowStyle::RankTier::Top10);
    EXPECT_EQ(RankingRowStyle::TierOf(11), RankingRowStyle::RankTier::Top100);
    EXPECT_EQ(RankingRowStyle::TierOf(101), RankingRowStyle::RankTier::Other);
    // Rank 2 gets medal 2, and 0 stands for no medal, as for rank 4.
    EXPECT_EQ(RankingRowStyle::MedalOf(2), 2);
    EXPECT_EQ(RankingRowStyle::MedalOf(4), 0);
    // With true, as for a stage row, a challenge score loses its millions: 3012345 - 3000000 =
    // 12345.
    EXPECT_EQ(RankingRowStyle::ScoreText(MasterGameModeType::Challenge, 3012345, true), "12345");
    EXPECT_EQ(RankingRowStyle::ScoreText(MasterGameModeType::Standard, 3012345, false), "3012345")
        << "total rows are plain";
    // Endless scores go through the shared record formatter, so the expected text is built with it
    // and follows any change of its format.
    EXPECT_EQ(RankingRowStyle::ScoreText(MasterGameModeType::Endless, 125000, false),
              Common::GetEndlessModeRecordString(125000, 20));
    EXPECT_FALSE(RankingRowStyle::GoldFrame(39));
    EXPECT_TRUE(RankingRowStyle::GoldFrame(40));
}

TEST_F(RankingPopupsTest, TheTotalPopupRemembersAStageForTheStageBoard) {
    TotalRankingPopup* popup = Open<TotalRankingPopup>([](TotalRankingPopup* p) {
        // The stage passed in is empty, so the popup has to choose the one that StageToOpen
        // returns: planet n01, stage 3.
        p->Set(MasterDifficultyType::None, MasterGameModeType::Endless, MasterStage());
    });
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->Tab(), RankingTabType::Endless);
    EXPECT_EQ(popup->StageToOpen().PlanetId().value_or(""), "n01") << "without a player record";
    EXPECT_EQ(popup->StageToOpen().StageNumber(), 3);
    Ticks(4);
    // rankingDatas leaves out the placeholders, so this is 21 where datas would also count the
    // loading rows.
    EXPECT_EQ(popup->Board().rankingDatas.size(), 21u);
    EXPECT_EQ(popup->textRank->GetText(), "57");
}

// Both popups page from their own frame update: scrolled to the top, the rows above come in; at the
// bottom, the rows below.
TEST_F(RankingPopupsTest, ScrollingToAnEndOfTheListLoadsThePageThere) {
    // Generic, so that one script runs on both popup types. A failed ASSERT leaves only this
    // lambda, so trouble with the stage popup does not keep the total popup from being tried.
    const auto pages = [this](auto* popup) {
        ASSERT_NE(popup, nullptr);
        Ticks(4);
        ASSERT_EQ(popup->Board().rankingDatas.size(), 21u) << "47 to 67 around the player";
        popup->scroller->ScrollToOffset(0.0f);
        // One frame for the popup's update to notice the end and ask, and three more for the
        // answer. Ranks 27 to 46 join the 21 loaded ones and make 41.
        Ticks(4);
        ASSERT_EQ(popup->Board().rankingDatas.size(), 41u);
        EXPECT_EQ(popup->Board().rankingDatas.front().rankingData->rank, 27);
        // ScrollRoom is read only now because the page above has made the list longer. The page
        // below adds ranks 68 to 87, which makes 61.
        popup->scroller->ScrollToOffset(popup->scroller->ScrollRoom());
        Ticks(4);
        ASSERT_EQ(popup->Board().rankingDatas.size(), 61u);
        EXPECT_EQ(popup->Board().rankingDatas.back().rankingData->rank, 87);
        popup->RequestClose();
        // Gives the closing time to finish before the next popup is opened.
        Step(30);
    };
    const MasterStage stage = FirstStage(true);
    pages(Open<StageRankingPopup>([stage](StageRankingPopup* p) {
        p->Set(MasterDifficultyType::None, MasterGameModeType::Challenge, stage);
    }));
    pages(Open<TotalRankingPopup>([stage](TotalRankingPopup* p) {
        p->Set(MasterDifficultyType::None, MasterGameModeType::Challenge, stage);
    }));
}

TEST_F(RankingPopupsTest, TheMobilePopupAsksForEachBoardsOwnScreen) {
    MobileRankingPopup* popup = Open<MobileRankingPopup>();
    ASSERT_NE(popup, nullptr);
    // lastLeaderBoardUI holds a single id, so each click is checked before the next one overwrites
    // it. The standard board's id is rank_wild, which does not follow the button's name.
    popup->OnClickStandard();
    EXPECT_EQ(GlobalPlatformManager::Instance().lastLeaderBoardUI, "rank_wild");
    popup->OnClickChallenge();
    EXPECT_EQ(GlobalPlatformManager::Instance().lastLeaderBoardUI, "rank_challenge");
    popup->OnClickEndless();
    EXPECT_EQ(GlobalPlatformManager::Instance().lastLeaderBoardUI, "rank_endless");
}

TEST_F(RankingPopupsTest, TheTechPopupOfAnEmptyListShowsOnlyTheRootsAvailable) {
    TechPopup* popup = Open<TechPopup>([](TechPopup* p) { p->Set({}); });
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->panel.Get(), nullptr);
    int available = 0;
    for (const MasterTech& tech : *MasterData::TechList()) {
        // With nothing learned no tech may be Activated, and the count below makes sure that the
        // tree still offers a place to start.
        const TechStateType state = popup->panel->StateOf(tech.Id().value_or(""));
        EXPECT_NE(state, TechStateType::Activated);
        if (state == TechStateType::Available) ++available;
    }
    EXPECT_GT(available, 0);
    // The tree opens at its top, where its first band stands.
    ASSERT_NE(popup->panel->scroll.Get(), nullptr);
    // Here 1 is the top, the reverse of the ranking list's scroll position, where 0 is the top.
    EXPECT_NEAR(popup->panel->scroll->VerticalNormalizedPosition(), 1.0f, 1e-4f);
}

TEST_F(RankingPopupsTest, TheBackKeyIsPassedOnWhileTheTechPopupIsNotInteractable) {
    auto* below = ui->GetOpenedPage<popuptest::BelowPage>();
    ASSERT_NE(below, nullptr);
    TechPopup* popup = Open<TechPopup>([](TechPopup* p) { p->Set({}); });
    ASSERT_NE(popup, nullptr);
    // The raw pointer must not be used once the popup has closed. The Ref turns false when its
    // object is gone, which is what the last check reads.
    const platform::Ref<TechPopup> kept = popup;
    below->backKeys = 0;
    popup->SetInteractable(false); // as during its show
    PressBack();
    Step(20);
    EXPECT_EQ(below->backKeys, 1) << "the key goes below";
    EXPECT_TRUE(kept) << "and the popup stays";
    // Interactable again, the popup takes the key itself: the count below stays at 1, and the
    // steps leave time for the close to finish.
    popup->SetInteractable(true);
    PressBack();
    Step(20);
    EXPECT_EQ(below->backKeys, 1);
    EXPECT_FALSE(kept) << "confirmed and closed";
}
