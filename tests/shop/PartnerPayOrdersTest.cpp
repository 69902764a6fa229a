/*
 * Drives payments through the partner from the request to the order report. Pay sends a request
 * and opens a loading overlay, the answer closes it and either grants the product or shows a
 * notice, and a granted order is recorded and reported back to the partner. Further tests let the
 * time run out, answer late or twice, and keep the report busy to follow its retries. Time passes
 * only through Wait, so the limits are checked to the half second. The last test covers the queued
 * save of the player's record.
 */
#include "MonetizationFixture.h"

#include <gtest/gtest.h>

namespace {

using shoptest::MonetizationTest;
using PartnerPayTest = MonetizationTest;
using Lines = std::vector<std::string>;

// Written as the recording transport joins a call: the method, then its arguments with a space
// between. The 3 is the Shopid of the gold_120 row; the last two name the receiver and method that
// AnswerPay addresses.
constexpr const char* kPayCall = "pay wechatpay 3 gold_120 PartnerPayPopup(Clone) OnPayCallback";
constexpr const char* kReportCall = "updateOrderGiveState o1 PartnerPayPopup(Clone) UpdateOrderReturn";

TEST_F(PartnerPayTest, OnlyAPaidAnswerForTheProductAskedAndANewOrderGrants) {
    struct Case {
        const char* name;
        const char* record;
        std::string answer;
        bool granted;
        std::string notice;
    };
    // The notice expected for answers that are unusable and carry no message of their own, with -1
    // as the code.
    const std::string failed = "notice notice|iap_purchase_failed_p1(-1)";
    const std::vector<Case> cases = {
        {"paid", "{}", R"({"code": 0, "orderId": "o1", "extra": "gold_120"})", true, ""},
        {"no code", "{}", R"({"orderId": "o1", "extra": "gold_120"})", false, failed},
        {"empty order", "{}", R"({"code": 0, "orderId": "", "extra": "gold_120"})", false, failed},
        {"another extra", "{}", R"({"code": 0, "orderId": "o1", "extra": "premium"})", false, failed},
        {"delivered before", R"({"orderList": ["o1"]})", R"({"code": 0, "orderId": "o1", "extra": "gold_120"})", false, failed},
        {"bad json", "{}", R"({"code": 0, "orderId": )", false, failed},
        {"refusal with markup", "{}", R"({"code": 7, "message": "<color=red>no</color>"})", false,
         "plain notice|<color=red>no</color>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Player(c.record);
        // The "delivered before" case starts with one order in the record, so a refusal is checked
        // by an unchanged size and not by an empty list.
        const std::size_t ordersBefore = data->OrderList().size();
        TakeCalls();
        TakeShown();
        std::vector<std::string> completed;
        ASSERT_TRUE(Manager().Orders().Pay("wechatpay", 3, "gold_120", {},
                                           [&](const std::string& id) { completed.push_back(id); }));
        EXPECT_EQ(TakeCalls(), Lines{kPayCall});
        AnswerPay(c.answer);
        const Lines shown = TakeShown();
        // Guards the two fixed indexes below: a shorter list ends the test here instead of being
        // read past its end.
        ASSERT_GE(shown.size(), 2u);
        // rfind from position 0 means "starts with". The number behind it grows from case to case,
        // as all cases share one recorder, so only the prefix is fixed.
        EXPECT_EQ(shown[0].rfind("loading ", 0), 0u);
        EXPECT_EQ(shown[1], "closed " + shown[0]);
        if (c.granted) {
            // The row's Amount 100 and its Bonus 20.
            EXPECT_EQ(data->Gold(), 120);
            EXPECT_EQ(data->OrderList(), Lines{"o1"});
            EXPECT_EQ(completed, Lines{"gold_120"});
            EXPECT_EQ(TakeCalls(), Lines{kReportCall});
            EXPECT_EQ(shown.size(), 2u) << "no notice";
        } else {
            EXPECT_EQ(data->Gold(), 0);
            EXPECT_EQ(data->OrderList().size(), ordersBefore);
            EXPECT_TRUE(completed.empty());
            EXPECT_TRUE(TakeCalls().empty()) << "nothing reported";
            EXPECT_EQ(shown.back(), c.notice);
        }
        EXPECT_FALSE(Manager().Orders().IsPaying());
        // The report of the paid case is left unanswered, so a fresh object keeps it and any other
        // state out of the next case.
        Manager().Orders() = PartnerPayOrders();
    }
}

// A pass the player has already still counts as a delivery: the order is recorded, completed and
// reported. A product with no grant rule stops before all three, so its order leaves no trace in
// the record.
TEST_F(PartnerPayTest, AnOwnedPassIsDeliveredAndAnUnknownProductIsNeitherRecordedNorReported) {
    Player(R"({"isPremiumPass": true})");
    int completions = 0;
    ASSERT_TRUE(Manager().Orders().Pay("alipay", 10, "premium", {}, [&](const std::string&) { ++completions; }));
    AnswerPay(R"({"code": 0, "orderId": "o1", "extra": "premium"})");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(data->OrderList(), Lines{"o1"});
    EXPECT_EQ(TakeCalls().back(), kReportCall);

    ASSERT_TRUE(Manager().Orders().Pay("alipay", 4, "exp_row", {}, [&](const std::string&) { ++completions; }));
    AnswerPay(R"({"code": 0, "orderId": "o2", "extra": "exp_row"})");
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(data->OrderList(), Lines{"o1"});
    // The previous TakeCalls emptied the list, so the single pay line proves that no report
    // followed for o2.
    EXPECT_EQ(TakeCalls(), Lines{"pay alipay 4 exp_row PartnerPayPopup(Clone) OnPayCallback"});
}

TEST_F(PartnerPayTest, AnUnansweredRequestClosesAfterTwoMinutesAndALateAnswerStillGrantsOnce) {
    Player();
    ASSERT_TRUE(Manager().Orders().Pay("wechatpay", 3, "gold_120", {}, {}));
    Wait(119.0f);
    EXPECT_TRUE(Manager().Orders().IsPaying());
    EXPECT_FALSE(Manager().Orders().Pay("wechatpay", 3, "gold_120", {}, {})) << "one request at a time";
    TakeShown();
    // 119 s and 1.5 s make 120.5 s, just past the limit of 120 s.
    Wait(1.5f);
    EXPECT_FALSE(Manager().Orders().IsPaying());
    EXPECT_EQ(TakeShown(), (Lines{"closed loading 1", "sound ui/sfx_warning", "notice notice|iap_purchase_processing"}));

    // The timeout closes the overlay but does not forget the request, so this answer still finds
    // what it pays for. That first answer uses the request up, and the second one finds none.
    AnswerPay(R"({"code": 0, "orderId": "o1", "extra": "gold_120"})");
    EXPECT_EQ(data->Gold(), 120);
    EXPECT_TRUE(TakeShown().empty()) << "the overlay was closed already";
    AnswerPay(R"({"code": 0, "orderId": "o1", "extra": "gold_120"})");
    EXPECT_EQ(data->Gold(), 120) << "a repeated answer has no request";
    EXPECT_EQ(data->OrderList(), Lines{"o1"});
}

TEST_F(PartnerPayTest, TheReportIsRetriedAtDoublingIntervalsAndThenLeftToTheLobby) {
    Player();
    ASSERT_TRUE(Manager().Orders().Pay("wechatpay", 3, "gold_120", {}, {}));
    AnswerPay(R"({"code": 0, "orderId": "o1", "extra": "gold_120"})");
    TakeCalls();
    // Three busy answers, the popup long gone: resent after 2, 4 and 8 s.
    for (float delay : {2.0f, 4.0f, 8.0f}) {
        AnswerReport("o1", 4);
        // Stops one step short of the delay, so a report sent too early is caught; the half second
        // after it completes the delay.
        Wait(delay - 0.5f);
        EXPECT_TRUE(TakeCalls().empty()) << delay;
        Wait(0.5f);
        EXPECT_EQ(TakeCalls(), Lines{kReportCall}) << delay;
    }
    AnswerReport("o1", 0);
    EXPECT_EQ(Manager().Orders().PendingReports(), 0);
    Wait(100.0f);
    EXPECT_TRUE(TakeCalls().empty());

    // Reports an order directly, without a payment, to count the sends from the very first one.
    Manager().Orders().SendToOrder("o2");
    int sends = static_cast<int>(TakeCalls().size());
    for (int round = 0; round < 6; ++round) {
        AnswerReport("o2", 4);
        // Longer than any delay reached: doubling from 2 s gives 2, 4, 8, 16 and 32 s. Five rounds
        // therefore resend once each, and the busy answer of the sixth drops the report.
        Wait(40.0f);
        sends += static_cast<int>(TakeCalls().size());
    }
    EXPECT_EQ(sends, 6) << "the first send and five retries";
    EXPECT_EQ(Manager().Orders().PendingReports(), 0);
}

TEST_F(PartnerPayTest, WithoutAPartnerNothingIsAsked) {
    Player();
    platform::Partner::Shared().SetTransport(nullptr);
    EXPECT_FALSE(Manager().Orders().Pay("wechatpay", 3, "gold_120", {}, {}));
    // No loading line appears: the request is refused before an overlay is opened.
    EXPECT_EQ(TakeShown(), (Lines{"sound ui/sfx_warning", "notice notice|iap_service_unavailable"}));
}

TEST_F(PartnerPayTest, SaveAsyncWritesOnceAtTheEndOfTheFrame) {
    Player();
    UserData::SaveAsync();
    UserData::SaveAsync();
    EXPECT_TRUE(UserData::IsSaveQueued());
    EXPECT_TRUE(UserData::FlushQueuedSave());
    EXPECT_FALSE(UserData::FlushQueuedSave()) << "one save for the frame";
    EXPECT_TRUE(UserData::IsHaveLocalSave());
    UserData::SaveAsync();
    UserData::Save();
    EXPECT_FALSE(UserData::IsSaveQueued()) << "a save meanwhile is the one asked for";
}

} // namespace
