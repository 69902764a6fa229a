/*
 * Ends battles through OnGameFinished and checks what they leave behind: scores, rewards, stars,
 * medals, saves, leaderboard entries and popups. The fixture installs recording services, and the
 * popups and leaderboards write into the same journal that holds the lobby calls, so tests read it
 * back by prefix. OnGameFinished does only part of the work at once; saving and leaving need
 * further frames, so tests step until the lobby opens or the next game is set. The scoring
 * formulas are checked first, without a battle.
 */
#include "battle/entities/PlayerFixture.h"
#include "battle/manager/GameManagerTestAccess.h"

#include <gmock/gmock.h>

#include "battle/manager/GameFinishRules.h"
#include "battle/manager/GameRankingData.h"
#include "battle/manager/GameResultData.h"
#include "battle/manager/IGameResultPopups.h"
#include "playerdata/UserData.h"

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::Not;

namespace {

using Difficulty = MasterDifficultyType;
using Element = MasterElementType;
using Result = GameResultType;

// The popups write what they were shown into the journal and close at once.
class RecordingPopups final : public IGameResultPopups {
public:
    explicit RecordingPopups(Journal& journal) : journal_(journal) {}
    void OpenStarCollecting(const MasterStage& stage, const Counts& counts, const Counts& prev,
                            std::function<void()> onClosed) override {
        journal_.push_back("popup.stars " + std::to_string(stage.StageNumber()) + " " + Text(prev) + " " + Text(counts));
        // The finish continues from this callback, so calling it at once lets the next popup
        // follow without any input.
        onClosed();
    }
    void OpenMedalCollecting(bool wild, std::int32_t challenge, std::function<void()> onClosed) override {
        journal_.push_back(std::string("popup.medal ") + (wild ? "wild " : "") + std::to_string(challenge));
        onClosed();
    }
    void OpenResult(GameResultType result, GameManager&, const GameResultData&, std::function<void(const GameSetting&)>,
                    std::function<void()> onExit) override {
        journal_.push_back("popup.result " + std::to_string(static_cast<int>(result)));
        // The callback that takes a setting is never called, so a shown result always leads out
        // through onExit.
        onExit();
    }

private:
    // Joins the three counts without a separator, Easy first: {3, 3, 2} becomes "332".
    static std::string Text(const Counts& c) {
        return std::to_string(c[0]) + std::to_string(c[1]) + std::to_string(c[2]);
    }
    Journal& journal_;
};

class LeaderboardPlatform final : public IBattlePlatform {
public:
    explicit LeaderboardPlatform(Journal& journal) : journal_(journal) {}
    void OpenShopPopup(ShopType) override {}
    void SetUserState(const std::string&, const std::string&, int) override {}
    void SetUserStateGame() override {}
    void SummitLeaderBoardData(const StageRankingSearchData& key, const StageRankingData& entry) override {
        journal_.push_back("board.stage " + key.planetId + " " + std::to_string(key.stageNumber) + " " +
                           std::to_string(entry.score));
    }
    void SummitLeaderBoardData(const TotalRankingSearchData&, const TotalRankingData& entry) override {
        journal_.push_back("board.total " + std::to_string(entry.score));
    }

private:
    Journal& journal_;
};

// The stand-in's n01 stage 2 (Standard, Normal, a 300 s limit) with a GamePlayer, recording popups and
// leaderboards. The stage's rewards: Exp 30 (60 on a first clear), Gold 100 (halved), Parts 18, first clear
// Gold 200 and Core 4 (halved), star score 480.
class FinishTest : public PlayerTest {
protected:
    void SetUp() override {
        // Has to run first: the lines below write through manager, gamePlayer and core, which come
        // from the base fixture.
        PlayerTest::SetUp();
        BattleServices::SetResultPopups(std::make_unique<RecordingPopups>(journal));
        BattleServices::SetPlatform(std::make_unique<LeaderboardPlatform>(journal));
        auto service = std::make_unique<RecordingGameService>();
        // Kept as a plain pointer because ownership moves to PlayerDataServices on the next line.
        achievements = service.get();
        PlayerDataServices::SetGameService(std::move(service));
        gamePlayer->StartResource = 0.0f;
        gamePlayer->ResourceIncrease = 0.0f;
        // Scores 934: 1234.9 less the recycled 300 is 934.9, and the fraction is dropped. With
        // start resource, increase and stage time at zero, the leaderboard bound is 1000, so this
        // score is submitted.
        gamePlayer->Resource = 1234.9f;
        gamePlayer->RecycledResource = 300;
        manager->StageTime = 0.0f;
        core->property.hp = 500;
    }
    RecordingGameService* achievements = nullptr;
    UserData& User() { return *UserData::Data(); }
    const GameResultData& Data() { return *manager->ResultData(); }
    UserDataRecords::StageInfo StageInfo() { return User().GetStageInfo("n01", false, 2); }
    UserDataRecords::StageRewardInfo Stars(Difficulty difficulty) {
        return User().GetStageRewardInfo("n01", false, 2, difficulty);
    }
    // Runs frames until the lobby opened again.
    bool UntilLeft() {
        return StepUntil([this] { return !Calls("lobby.OpenLobbyPage").empty(); });
    }
    static std::vector<std::string> Texts(const std::vector<ElementInfo>& list) {
        std::vector<std::string> texts;
        for (const ElementInfo& e : list) {
            texts.push_back(std::string(MasterSchema::EnumNameMasterElementType(e.type)) + " " + std::to_string(e.amount));
        }
        return texts;
    }
};

} // namespace

TEST(GameFinishRulesTest, ScoresRecordsRatiosAndThresholds) {
    using namespace GameFinishRules;
    EXPECT_EQ(ResourceScore(1234.9f, 300), 934);
    EXPECT_EQ(ResourceScore(250.0f, 300), 0);
    // Seconds become milliseconds, rounded up: 61.0004 s is 61000.4 ms, hence 61001.
    EXPECT_EQ(EndlessScore(61.0004f), 61001);

    UserDataRecords::HighScoreInfo previous;
    previous.cm = {MasterChallengeType::Hardness, MasterChallengeType::Speed};
    previous.sc = 5000;
    // The number of challenges decides first and the score only settles a tie: three with 100
    // points beat two with 5000, but one with 90000 does not.
    EXPECT_TRUE(IsChallengeRecord(3, 100, previous));
    EXPECT_FALSE(IsChallengeRecord(2, 4999, previous));
    EXPECT_TRUE(IsChallengeRecord(2, 5001, previous));
    EXPECT_FALSE(IsChallengeRecord(1, 90000, previous));

    // (120 - 60) / (300 - 60) = 0.25. The share grows from the minimum time towards the limit and
    // is held at 0 before the minimum.
    EXPECT_FLOAT_EQ(FailureRatio(120.0f, 60, 300), 0.25f);
    EXPECT_FLOAT_EQ(FailureRatio(30.0f, 60, 300), 0.0f);
    // A time limit at or below the minimum would divide by zero or less: the whole share.
    EXPECT_FLOAT_EQ(FailureRatio(90.0f, 60, 60), 1.0f);
    EXPECT_FLOAT_EQ(FailureRatio(90.0f, 60, 30), 1.0f);
    EXPECT_FLOAT_EQ(RewardFactor(0.5f, 0), 0.5f);
    EXPECT_FLOAT_EQ(RewardFactor(0.5f, 20), 0.7f);

    // Thirds of the star score without their fractions, so 666.7 becomes 666; the last star needs
    // the full score.
    EXPECT_THAT(StarThresholds(1000), ElementsAre(333, 666, 1000));
    // 500.4 is rounded up to 501, and 0.5 * 997 = 498.5 to 499. A score must stay below the sum,
    // so 2000 itself is refused while the last argument is 0.
    EXPECT_TRUE(IsRankingScoreAccepted(1999, 500.4f, 0.5f, 997.0f, 0));  // bound 501 + 1000 + 499 = 2000
    EXPECT_FALSE(IsRankingScoreAccepted(2000, 500.4f, 0.5f, 997.0f, 0));
    EXPECT_TRUE(IsRankingScoreAccepted(2000, 500.4f, 0.5f, 997.0f, 1));
    // The second argument weighs 1,000,000 and the score is added to it: 2 * 1000000 + 934.
    EXPECT_EQ(RankingScore(934, 2), 2000934);
}

TEST_F(FinishTest, AFirstStandardClearScoresRecordsRewardsAndShowsTheStarsBeforeTheResult) {
    const int goldBefore = User().Gold();
    manager->OnGameFinished(Result::Succeeded);
    manager->OnGameFinished(Result::Failed);  // a second end in the same battle does nothing

    EXPECT_EQ(manager->ResultType(), Result::Succeeded);
    EXPECT_EQ(Data().curScore.sc, 934);
    EXPECT_EQ(User().GetHighScoreInfo("n01", false, 2, MasterGameModeType::Standard, Difficulty::Normal).sc, 934);
    // Stage reward and first clear are summed: Gold 100 / 2 + 200 / 2 = 150, Core 4 / 2 = 2, Exp
    // 30 + 60 = 90. Parts are not halved.
    EXPECT_THAT(Texts(Data().rewards), ElementsAre("Gold 150", "Parts 18", "Core 2", "Exp 90"));
    const UserDataRecords::StageInfo stage = StageInfo();
    EXPECT_TRUE(stage.ec && stage.nc);
    EXPECT_FALSE(stage.hc);
    const UserDataRecords::PlanetInfo planet = User().GetPlanetInfo("n01");
    EXPECT_EQ(planet.ec, 1);
    EXPECT_EQ(planet.nc, 1);
    EXPECT_EQ(planet.ss, 3) << "the next stage is selected";
    // All three stars of Normal (934 against 480) and all of Easy are credited outside the reward list.
    EXPECT_EQ(Stars(Difficulty::Normal).sc, 934);
    EXPECT_TRUE(Stars(Difficulty::Easy).rw);
    EXPECT_THAT(Data().prevStarCounts, ElementsAre(0, 0, 0));
    EXPECT_THAT(Data().starCounts, ElementsAre(3, 3, 0));
    ASSERT_TRUE(Data().lowerRewardInfos.has_value());
    EXPECT_EQ(Data().lowerRewardInfos->size(), 1u);
    // Strictly more than the 150 listed, because the star rewards add gold of their own.
    EXPECT_GT(User().Gold(), goldBefore + 150);
    EXPECT_FALSE(Data().wildMedal);
    EXPECT_THAT(achievements->unlocked, IsSupersetOf({AchievementType::ac_plenty, AchievementType::ac_standard}));
    EXPECT_THAT(achievements->unlocked, Not(Contains(AchievementType::ac_close_good))) << "the lander has 500 hp";
    EXPECT_THAT(Calls("board."), ElementsAre("board.stage n01 2 934", "board.total 934"));

    // Read after OnGameFinished has returned, so both saves counted below happen in the frames
    // that follow.
    const int savesBefore = SaveCount();
    ASSERT_TRUE(UntilLeft());
    EXPECT_THAT(Calls("popup."), ElementsAre("popup.stars 2 000 330", "popup.result 1"));
    EXPECT_EQ(SaveCount(), savesBefore + 2) << "the finish saves once, and Exit once";
}

TEST_F(FinishTest, AHardClearCompletesTheLowerDifficultiesAndEarnsTheWildMedal) {
    manager->Difficulty = Difficulty::Hard;
    // The star steps for 480 are 160, 320 and 480, and 700 - 300 = 400 reaches two of them.
    gamePlayer->Resource = 700.0f;  // 400 of 480: stars 1 and 2 of Hard
    manager->OnGameFinished(Result::Succeeded);

    EXPECT_TRUE(StageInfo().hc && StageInfo().nc && StageInfo().ec);
    EXPECT_TRUE(Data().wildMedal);
    EXPECT_EQ(User().GetPlanetInfo("n01").mc, 1);
    EXPECT_EQ(Stars(Difficulty::Hard).sc, 400);
    EXPECT_TRUE(Stars(Difficulty::Normal).rw && Stars(Difficulty::Easy).rw);
    ASSERT_TRUE(Data().lowerRewardInfos.has_value());
    ASSERT_EQ(Data().lowerRewardInfos->size(), 2u);
    EXPECT_EQ((*Data().lowerRewardInfos)[0].df, Difficulty::Normal);
    EXPECT_EQ((*Data().lowerRewardInfos)[1].df, Difficulty::Easy);
    EXPECT_THAT(Data().starCounts, ElementsAre(3, 3, 2));
    ASSERT_TRUE(UntilLeft());
    // The medal popup, absent after the Normal clear, comes between the stars and the result.
    EXPECT_THAT(Calls("popup."), ElementsAre("popup.stars 2 000 332", "popup.medal wild 0", "popup.result 1"));
}

TEST_F(FinishTest, AStandardFailureEarnsAShareOfTheRewardAfterTheMinimumTime) {
    struct Case {
        const char* name;
        Difficulty difficulty;
        float stageTime;
        int timeLimit;
        std::vector<std::string> rewards;
    };
    // The full share is Exp 15, Gold 15 and Parts 6. At 120 s the share is 0.25, and a quarter of
    // 15 is 3.75: Exp comes out as 4 but Gold as 3, so they are rounded differently.
    const Case cases[] = {
        {"before the minimum time", Difficulty::Normal, 59.0f, 300, {}},
        {"a quarter of the way", Difficulty::Normal, 120.0f, 300, {"Exp 4", "Gold 3", "Parts 2"}},
        {"on Hard, experience only", Difficulty::Hard, 120.0f, 300, {"Exp 4"}},
        {"a limit at the minimum", Difficulty::Normal, 90.0f, 60, {"Exp 15", "Gold 15", "Parts 6"}},
    };
    for (const Case& c : cases) {
        // OnGameFinished ignores a battle that has already ended, so the flag is cleared to let
        // each case finish the same manager again.
        manager->IsFinished = false;
        manager->Difficulty = c.difficulty;
        manager->StageTime = c.stageTime;
        manager->Stage->timeLimit = c.timeLimit;
        manager->OnGameFinished(Result::Failed);
        EXPECT_EQ(Texts(Data().rewards), c.rewards) << c.name;
    }
    EXPECT_FALSE(StageInfo().IsClearedAnyDifficulty());
    EXPECT_THAT(Calls("board."), IsEmpty());
}

TEST_F(FinishTest, ALeaderboardScoreNotBelowTheResourceBoundIsNotSubmitted) {
    gamePlayer->Resource = 1300.0f;  // 1000 against a bound of 0 + 1000 + 0 + 0
    manager->OnGameFinished(Result::Succeeded);
    // 1300 - 300 = 1000 equals the bound and is refused, yet the result keeps the score: only the
    // submission is held back.
    EXPECT_EQ(Data().curScore.sc, 1000);
    EXPECT_THAT(Calls("board."), IsEmpty());
}

TEST_F(FinishTest, ASurrenderGrantsNothingAndLeavesThroughExitWithItsOneSave) {
    // A copy, since User() returns the live data that the finish works on.
    const UserData before = User();
    manager->OnGameFinished(Result::Surrendered);
    EXPECT_THAT(Data().rewards, IsEmpty());
    EXPECT_EQ(User().GetStageInfos("n01"), before.GetStageInfos("n01"));
    const int savesBefore = SaveCount();
    ASSERT_TRUE(UntilLeft());
    EXPECT_THAT(Calls("popup."), IsEmpty());
    // One save fewer than after a clear: only the one made by Exit is left.
    EXPECT_EQ(SaveCount(), savesBefore + 1);
}

TEST_F(FinishTest, AnExpeditionGrantsItsRewardsWithTheLastGameOfTheChain) {
    const GameManager::GameSetting setting = ExpeditionSetting(0);
    manager->PlayContents = MasterPlayContentsType::Expedition;
    manager->GameMode = MasterGameModeType::Expedition;
    manager->MasterExpedition = setting.masterExpedition;  // Exp 70, DStone 6, Parts 50, Core 2
    // The position in the chain is read from this static setting, so the cases below change
    // gameIndex here and not on the manager.
    GameManager::LastGameSetting = setting;
    struct Case {
        const char* name;
        int gameIndex;
        Result result;
        std::vector<std::string> rewards;
    };
    // Index 2 is the last game. Failing there earns Exp 70 * 2 / 3 = 46.7, given as 47. A first
    // clear adds DStone 25, Parts 100 and Core 5 to the plain rewards. The last two cases must
    // keep their order, because the second finds the clear that the first recorded.
    const Case cases[] = {
        {"failed on the first game", 0, Result::Failed, {}},
        {"failed on the last game", 2, Result::Failed, {"Exp 47"}},
        {"cleared for the first time", 2, Result::Succeeded, {"Exp 70", "DStone 31", "Parts 150", "Core 7"}},
        {"cleared again", 2, Result::Succeeded, {"Exp 70", "DStone 6", "Parts 50", "Core 2"}},
    };
    for (const Case& c : cases) {
        manager->IsFinished = false;
        GameManager::LastGameSetting.gameIndex = c.gameIndex;
        manager->OnGameFinished(c.result);
        EXPECT_EQ(Texts(Data().rewards), c.rewards) << c.name;
    }
    EXPECT_EQ(User().GetExpeditionInfo(1).cl, 1);
}

TEST_F(FinishTest, AnExpeditionGameWonBeforeTheLastChainsTheNextWithWhatThePlayerCarries) {
    // Stays a separate copy, so its seed can still be compared once LastGameSetting describes the
    // next game.
    const GameManager::GameSetting setting = ExpeditionSetting(0);
    manager->PlayContents = MasterPlayContentsType::Expedition;
    manager->GameMode = MasterGameModeType::Expedition;
    manager->MasterExpedition = setting.masterExpedition;
    GameManager::LastGameSetting = setting;
    // The share is taken from the whole resource, 500 * 0.3 = 150, without subtracting the
    // recycled 300 as scoring does. For power, 400 * 0.3 = 120 is cut to 50.
    gamePlayer->Resource = 500.0f;   // 150 carried (ratio 0.3, at most 300)
    gamePlayer->Power = 400.0f;      // 120, at most 50
    AddDrone({1.0f, 1.0f});
    AddDrone({2.0f, 1.0f});
    manager->OnGameFinished(Result::Succeeded);
    EXPECT_THAT(Data().rewards, IsEmpty());

    // The new index shows that the next setting is in place; the carried values are read after
    // that.
    ASSERT_TRUE(StepUntil([] { return GameManager::LastGameSetting.gameIndex == 1; }));
    const GameManager::GameSetting& next = GameManager::LastGameSetting;
    EXPECT_NE(next.seed, setting.seed);
    EXPECT_EQ(next.resource, 150);
    EXPECT_EQ(next.power, 50);
    EXPECT_EQ(next.drone, 2);
    EXPECT_EQ(next.masterExpedition.Level(), 1);
    EXPECT_THAT(Calls("popup."), IsEmpty());
    EXPECT_THAT(Calls("lobby.OpenLobbyPage"), IsEmpty());
}
