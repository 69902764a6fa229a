/*
 * Checks how the lobby delivers orders that were paid through the partner bridge. A scripted
 * bridge keeps the callbacks it is handed, so a test decides when an answer arrives and what it
 * says. Opening the lobby asks for the paid orders; the JSON answer puts deliveries in the page's
 * queue, and a delivery that goes through grants its product, is recorded in the player's order
 * list, resumed and reported to the partner, and shows a popup that holds back the next one. The
 * script belongs to the fixture and the bridge merely refers to it, so tests can read it whoever
 * owns the bridge.
 */
#include "LobbyPagesFixture.h"

#include "lobby/pages/PartnerOrderData.h"
#include "shop/ProductGrants.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/PartnerLoginBridge.h"
#include "shell/pages/RewardPopup.h"

namespace {

using lobbytest::LobbyPagesTest;

// What the lobby asked the partner, with the answers still owed.
struct BridgeScript {
    std::vector<PartnerLoginBridge::Answer> orderQueries;
    std::vector<PartnerLoginBridge::Answer> preloads;
    // Item id and price, in the order of the calls.
    std::vector<std::pair<std::string, std::int64_t>> resumed;
    std::vector<std::string> reported;
    // Runs parallel to reported: both grow in the same call, so the answer at index 0 belongs to
    // the first report, and a resend adds a new pair.
    std::vector<PartnerLoginBridge::Answer> reportAnswers;
};

// Keeps callbacks instead of calling them, which leaves the lobby waiting as it would for a slow
// partner. Login, the name check and the open id request drop theirs and so never answer. A stored
// callback may be called more than once, and some tests do so to try several answers on one
// request.
class ScriptedBridge : public PartnerLoginBridge {
public:
    explicit ScriptedBridge(BridgeScript& script) : script_(script) {}
    void SubmitUserData(const std::string&) override {}
    void Login(Answer) override {}
    void RealNameVerify(const std::string&, const std::string&, Answer) override {}
    void GetOpenId(Answer) override {}
    void GetPaidOrders(Answer onAnswer) override { script_.orderQueries.push_back(std::move(onAnswer)); }
    void PreLoadRewardVideo(Answer onAnswer) override { script_.preloads.push_back(std::move(onAnswer)); }
    void ResumeOrder(const std::string& itemId, std::int64_t rmb) override { script_.resumed.emplace_back(itemId, rmb); }
    void UpdateOrderGiveState(const std::string& orderId, Answer onAnswer) override {
        script_.reported.push_back(orderId);
        script_.reportAnswers.push_back(std::move(onAnswer));
    }

private:
    // A reference, so the script must outlive the bridge; as a member of the fixture it does for
    // the length of a test.
    BridgeScript& script_;
};

// The products cover the ways a delivery can go: gold_pack pays 100 + 20 = 120 gold, pkg_skin has
// one row to give now and one daily row, premium has no package rows, and medal_pack is in the
// shop but has a type that is refused here.
constexpr const char* kShop = R"(
    Planet: [{ Id: "n01", TotalStageCount: 1, ContentsType: Main }],
    Stage: [{ PlanetId: "n01", StageNumber: 1 }],
    Level: [{ Level: 1, NextExp: 1000 }],
    Shop: [{ Id: "gold_pack", Type: Gold, Amount: 100, Bonus: 20, Price: 6 },
           { Id: "pkg_skin", Type: None, Price: 30 },
           { Id: "pkg_newfuel_a", Type: None, Price: 1 },
           { Id: "premium", Type: None, Price: 30 },
           { Id: "medal_pack", Type: Exp, Amount: 5, Price: 6 }],
    Package: [{ Id: "pkg_skin", Type: PlayerSkin, ElementId: "skin_red", Amount: 1 },
              { Id: "pkg_skin", Type: Gold, Amount: 30, IsDaily: true },
              { Id: "pkg_newfuel_a", Type: Core, Amount: 7 }])";

// Builds one list entry. The product goes into attach, which is what the lobby delivers by, while
// item_id is derived from the order id: order o1 gets item_o1, the id later seen in resumed. A
// give of 1 marks an order still to be delivered, 0 one that is done.
std::string Order(const std::string& id, const std::string& product, int give) {
    return R"({"attach": ")" + product + R"(", "item_id": "item_)" + id + R"(", "order_id": ")" + id +
           R"(", "rmb": 6, "give": )" + std::to_string(give) + "}";
}

class PaidOrderTest : public LobbyPagesTest {
protected:
    void SetUp() override {
        LobbyPagesTest::SetUp();
        UseMaster(kShop);
        // Has to be in place before a lobby opens, since the opening already sends the order query
        // and the video preload through the bridge.
        PartnerLoginBridge::SetFactory([this] { return std::make_unique<ScriptedBridge>(script); });
        LobbyPage::SetTutorialStarter([this] { ++tutorialStarts; });
    }
    void TearDown() override {
        // The factory captures the fixture and is static, so it is removed before the fixture goes
        // away.
        PartnerLoginBridge::SetFactory({});
        ProductGrants::Set(nullptr);
        LobbyPagesTest::TearDown();
    }
    // With all content bits set no unlock notice gets in front of a delivery. The ten extra frames
    // let the opening's own chain finish, including its tutorial start, so a test can take the
    // count afterwards as its base.
    LobbyPage* OpenLobby(const char* record = R"({"unlockedContents": -1})") {
        UseRecord(record);
        LobbyPage* lobby = Open<LobbyPage>();
        Step(10);
        return lobby;
    }
    void AnswerOrders(const std::string& json) {
        ASSERT_FALSE(script.orderQueries.empty());
        script.orderQueries.back()(json);
    }
    void AnswerReport(const std::string& orderId, int code) {
        ASSERT_FALSE(script.reportAnswers.empty());
        // Answers the latest report, which matters once resends have added more of them.
        script.reportAnswers.back()(R"({"code": )" + std::to_string(code) + R"(, "orderId": ")" + orderId + R"("})");
    }
    // The delivery popups in turn, closed as a player would: reward lists or the plain notice.
    std::vector<std::string> CloseDeliveries() {
        std::vector<std::string> seen;
        GlobalUIManager* ui = GlobalUIManager::Instance();
        for (int n = 0; n < 10; ++n) {
            Step(40);
            auto* reward = ui->GetOpenedPopup<RewardPopup>();
            auto* common = ui->GetOpenedPopup<CommonPopup>();
            EXPECT_FALSE(reward != nullptr && common != nullptr) << "two deliveries open at once";
            if (reward != nullptr) {
                // Gives text such as "reward 27:skin_red:1", made of type, id and amount for each
                // element. An element without an id leaves the middle empty, as in "1::120".
                std::string text = "reward";
                for (const ElementInfo& e : reward->Elements())
                    text += " " + std::to_string(static_cast<int>(e.type)) + ":" + e.id.value_or("") + ":" + std::to_string(e.amount);
                seen.push_back(text);
                ui->ClosePopup(reward);
            } else if (common != nullptr) {
                seen.push_back("notice");
                ui->ClosePopup(common);
            } else {
                // Forty frames without a popup count as the end of the deliveries.
                break;
            }
        }
        return seen;
    }

    BridgeScript script;
    int tutorialStarts = 0;
};

using Seen = std::vector<std::string>;

// o2 has give 0 and must leave no trace at all: no grant, no entry in the record and no report. o3
// is recorded once the popup of o1 is closed.
TEST_F(PaidOrderTest, OrdersToGiveAreDeliveredInListOrderEachAfterThePreviousPopupCloses) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    ASSERT_EQ(script.orderQueries.size(), 1u);
    EXPECT_EQ(script.preloads.size(), 1u);
    AnswerOrders(R"({"code": 0, "list": [)" + Order("o1", "gold_pack", 1) + "," + Order("o2", "gold_pack", 0) + "," +
                 Order("o3", "pkg_skin", 1) + "]}");
    Step(2);
    EXPECT_EQ(Record().Gold(), 120);  // the first runs at once
    EXPECT_EQ(Record().OrderList(), (std::vector<std::string>{"o1"}));
    // Gold is 1, PlayerSkin 27; the daily row of the package is paid out day by day elsewhere.
    EXPECT_EQ(CloseDeliveries(), (Seen{"reward 1::120", "reward 27:skin_red:1"}));
    EXPECT_EQ(Record().OrderList(), (std::vector<std::string>{"o1", "o3"}));
    // Still 120: the package's daily row of 30 gold is not paid out with the skin.
    EXPECT_EQ(Record().Gold(), 120);
    EXPECT_EQ(Record().GetSkinInfo("skin_red"), "skin_red");
    EXPECT_TRUE(Record().CheckElement("pkg_skin"));
    EXPECT_EQ(script.resumed, (std::vector<std::pair<std::string, std::int64_t>>{{"item_o1", 6}, {"item_o3", 6}}));
    EXPECT_EQ(script.reported, (std::vector<std::string>{"o1", "o3"}));
}

TEST_F(PaidOrderTest, OrdersAnsweredWhileANoticeIsOpenWaitForItsClose) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    // A notice made by hand, because the record has nothing due. It keeps the chain busy while the
    // answer comes in.
    LobbyNotice unlock;
    unlock.kind = LobbyNotice::Kind::Unlock;
    unlock.value = static_cast<std::int32_t>(UserData::ContentsType::Skill);
    lobby->Enqueue(unlock);
    lobby->Refresh();
    Step(40);
    ASSERT_TRUE(lobby->IsChainRunning());
    AnswerOrders(R"({"code": 0, "list": [)" + Order("m1", "gold_pack", 1) + "]}");
    Step(40);
    EXPECT_EQ(Record().Gold(), 0);  // not delivered behind the open notice
    EXPECT_EQ(GlobalUIManager::Instance()->GetOpenedPopup<RewardPopup>(), nullptr);
    // Closing the notice is what lets the chain go on to the delivery; no further Refresh is
    // needed.
    GlobalUIManager::Instance()->ClosePopup(GlobalUIManager::Instance()->GetOpenedPopup(UIClass::Named("UnlockPopup")));
    EXPECT_EQ(CloseDeliveries(), Seen{"reward 1::120"});
    EXPECT_EQ(Record().Gold(), 120);
}

TEST_F(PaidOrderTest, AnOwnedPremiumPassGrantsNothingYetIsRecordedReportedAndNoticed) {
    LobbyPage* lobby = OpenLobby(R"({"unlockedContents": -1, "isPremiumPass": true, "gold": 5})");
    ASSERT_NE(lobby, nullptr);
    AnswerOrders(R"({"list": [)" + Order("p1", "premium", 1) + "]}");  // no code reads as 0
    // With nothing to list, the player gets the plain notice instead of a reward popup. The order
    // is still recorded and reported, so it counts as settled.
    EXPECT_EQ(CloseDeliveries(), Seen{"notice"});
    EXPECT_EQ(Record().Gold(), 5);
    EXPECT_EQ(Record().OrderList(), std::vector<std::string>{"p1"});
    EXPECT_EQ(script.reported, std::vector<std::string>{"p1"});
}

TEST_F(PaidOrderTest, TheDailyFuelPackageDeliveredHereLeavesTheDaysCountAlone) {
    LobbyPage* lobby = OpenLobby(R"({"unlockedContents": -1, "giftCount": 2})");
    ASSERT_NE(lobby, nullptr);
    AnswerOrders(R"({"code": 0, "list": [)" + Order("f1", "pkg_newfuel_a", 1) + "]}");
    EXPECT_EQ(CloseDeliveries(), Seen{"reward 4::7"});
    EXPECT_EQ(Record().GiftCount(), 2);
}

TEST_F(PaidOrderTest, AnOrderDeliveredBeforeIsOnlyReportedAgainAndARefusedProductIsNeitherRecordedNorReported) {
    LobbyPage* lobby = OpenLobby(R"({"unlockedContents": -1, "orderList": ["old"]})");
    ASSERT_NE(lobby, nullptr);
    // The opening has already started the tutorial once, so the check at the end compares against
    // this count.
    const int startsBefore = tutorialStarts;
    AnswerOrders(R"({"code": 0, "list": [)" + Order("old", "gold_pack", 1) + "," + Order("bad", "medal_pack", 1) + "," +
                 Order("none", "no_such_product", 1) + "]}");
    // None of the three orders opens a popup, so nothing would close to move the chain on; each
    // entry has to pass control to the next by itself. The old order is found in orderList and
    // brings no second 120 gold, yet its report is sent again in case the partner missed the
    // first.
    EXPECT_TRUE(CloseDeliveries().empty());
    EXPECT_EQ(Record().Gold(), 0);
    EXPECT_EQ(Record().OrderList(), std::vector<std::string>{"old"});
    EXPECT_EQ(script.reported, std::vector<std::string>{"old"});
    EXPECT_EQ(tutorialStarts, startsBefore + 1);  // the chain went through to the tutorial
}

TEST_F(PaidOrderTest, UnreadableOrFailedAnswersDeliverNothingAndDoNotArmTheQueue) {
    LobbyPage* lobby = OpenLobby();
    ASSERT_NE(lobby, nullptr);
    // Taken as a base because a wrongly armed queue could be used up within the five frames below.
    // The ready flag would then be false again, but the tutorial count would have gone up.
    const int startsBefore = tutorialStarts;
    // The same stored callback gets five answers in turn: empty text, text that is no JSON, an
    // array, a failure code with an otherwise usable order, and an order whose attach is a number.
    for (const char* answer : {"", "not json", "[1, 2]", R"({"code": 1, "list": [{"attach": "gold_pack", "give": 1}]})",
                               R"({"code": 0, "list": [{"attach": 5, "give": 1}]})"}) {
        script.orderQueries.back()(answer);
        Step(5);
        EXPECT_FALSE(lobby->IsActionQueueReady()) << answer;
        EXPECT_TRUE(lobby->QueuedNotices().empty()) << answer;
    }
    EXPECT_EQ(tutorialStarts, startsBefore);
    EXPECT_EQ(Record().Gold(), 0);
}

TEST_F(PaidOrderTest, AReportAskedAgainIsResentAfterTwoFourAndEightSecondsThenStopsAtFiveRounds) {
    struct Case {
        int tries;      // answers of code 4 before a 0 (or none)
        bool thenDone;
        // The first report counts as well: three answers of code 4 make 1 + 3 = 4 sends, and in
        // the second case the sends stop at 5 although the answers still ask for more.
        std::size_t sends;
    };
    for (const Case c : {Case{3, true, 4}, Case{6, false, 5}}) {
        // Clears the counts and callbacks of the case before; the bridge refers to this same
        // object and so sees the empty one.
        script = BridgeScript{};
        LobbyPage* lobby = OpenLobby();
        ASSERT_NE(lobby, nullptr);
        AnswerOrders(R"({"code": 0, "list": [)" + Order("r1", "gold_pack", 1) + "]}");
        CloseDeliveries();
        float wait = 2.0f;
        std::size_t answered = 0;
        while (answered < static_cast<std::size_t>(c.tries) && script.reportAnswers.size() > answered) {
            script.reportAnswers[answered++](R"({"code": 4, "orderId": "r1"})");
            // Stops ten frames short of the delay and then goes ten past it. For 2 seconds that is
            // frame 110, where no resend may have happened, and frame 130, by which it has; the
            // wait then doubles to 4, 8 and so on.
            Step(static_cast<int>(wait * 60.0f) - 10);
            EXPECT_EQ(script.reported.size(), answered) << "not before its delay";
            Step(20);
            wait *= 2.0f;
        }
        if (c.thenDone) AnswerReport("r1", 0);
        // Forty seconds of quiet show that no resend is still pending after a final answer or
        // after the last round.
        Step(60 * 40);
        EXPECT_EQ(script.reported.size(), c.sends) << c.tries;
        // A resend repeats the report alone; the order is resumed a single time.
        EXPECT_EQ(script.resumed.size(), 1u) << c.tries;
        GlobalUIManager::Instance()->ClosePageImmediately(lobby);
        Step(5);
    }
}

TEST_F(PaidOrderTest, AReadyVideoSetsTheProcessFlag) {
    // The flag is static and may be left over from elsewhere, so it starts as false here and is
    // put back at the end. In between, code 230002 must leave it alone and 230001 must set it.
    UserData::partnerADSuc = false;
    ASSERT_NE(OpenLobby(), nullptr);
    script.preloads.back()(R"({"code": 230002})");
    EXPECT_FALSE(UserData::partnerADSuc);
    script.preloads.back()(R"({"code": 230001, "message": "ok"})");
    EXPECT_TRUE(UserData::partnerADSuc);
    UserData::partnerADSuc = false;
}

// Needs no lobby, since Decode works on the text alone. A missing key takes its default, such as
// code 0 or an empty attach, while a value of the wrong type refuses the whole answer even deep
// inside an entry, as with the rmb given as text.
TEST(PartnerOrderDataTest, AbsentKeysReadAsEmptyAndWrongTypesRejectTheWholeAnswer) {
    const auto empty = PartnerOrderData::Decode("{}");
    ASSERT_TRUE(empty.has_value());
    EXPECT_EQ(empty->code, 0);
    EXPECT_TRUE(empty->list.empty());
    const auto one = PartnerOrderData::Decode(R"({"code": 0, "rtime": "x", "list": [{"order_id": "a", "give": 1}]})");
    ASSERT_TRUE(one.has_value());
    ASSERT_EQ(one->list.size(), 1u);
    EXPECT_EQ(one->list[0].order_id, "a");
    EXPECT_EQ(one->list[0].attach, "");
    for (const char* bad : {"", "{", "3", R"({"code": "0"})", R"({"list": {}})", R"({"list": [3]})",
                            R"({"list": [{"rmb": "6"}]})"})
        EXPECT_FALSE(PartnerOrderData::Decode(bad).has_value()) << bad;
}

} // namespace
