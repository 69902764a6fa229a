// The partner's typed calls and the way answers reach the request that asked.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <vector>

#include "platform/device/Log.h"
#include "platform/device/Partner.h"

namespace {

// The partner as a script: each call is recorded, and the fixture's answers for it are received
// by name, as the device would hand them back.
class ScriptedTransport final : public platform::PartnerTransport {
public:
    // The partner will own this transport while the transport keeps a reference back to it, so the
    // partner passed in must be the one that receives the transport.
    ScriptedTransport(platform::Partner& partner, nlohmann::json script) : partner_(partner), script_(std::move(script)) {}
    // Answers are received while the call is still running, the hardest timing for the partner,
    // which must hold them back until Pump. A method the script does not list is recorded and gets
    // no answer.
    void Call(const std::string& method, const std::vector<Argument>& arguments) override {
        calls.push_back(method);
        lastArguments = arguments;
        const auto answers = script_["answers"].find(method);
        if (answers == script_["answers"].end()) return;
        for (const auto& answer : *answers) {
            // Each text is received separately, so a script can answer one call more than once.
            for (const auto& text : answer["texts"]) {
                partner_.Receive(answer["receiver"], answer["method"], text.get<std::string>());
            }
        }
    }
    std::vector<std::string> calls;
    std::vector<Argument> lastArguments;

private:
    platform::Partner& partner_;
    nlohmann::json script_;
};

class PartnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The script is looked up under GAME_SOURCE_DIR, or under the working directory when that
        // is not set. The null check comes first because a std::string must not be built from a
        // null pointer.
        std::ifstream file(std::string(std::getenv("GAME_SOURCE_DIR") ? std::getenv("GAME_SOURCE_DIR") : ".") +
                           "/tests/popups/base/fixtures/partner_script.json");
        ASSERT_TRUE(file.good());
        auto transport = std::make_unique<ScriptedTransport>(partner, nlohmann::json::parse(file));
        // The pointer is taken before ownership moves to the partner, and is valid while the
        // partner keeps this transport.
        script = transport.get();
        partner.SetTransport(std::move(transport));
    }
    platform::Partner partner;
    ScriptedTransport* script = nullptr;
};

TEST_F(PartnerTest, AnAnswerReachesItsRequestOnTheFrameLoopAsATypedRecord) {
    std::vector<platform::PartnerAnswer> answers;
    partner.ShowRewardVideo("box", [&answers](const platform::PartnerAnswer& a) { answers.push_back(a); });
    // One request for a video makes two calls on the transport: the video itself and its tracking.
    EXPECT_EQ(script->calls, (std::vector<std::string>{"showRewardVideo", "trackRewardVideo"}));
    EXPECT_TRUE(answers.empty());  // not inside the call
    partner.Pump();
    ASSERT_EQ(answers.size(), 1u);
    EXPECT_EQ(answers[0].code, platform::Partner::kRewardEarned);
    EXPECT_EQ(answers[0].param, "box");
    EXPECT_EQ(answers[0].message, "<b>ok</b>");
    // Delivering the answer closes the request.
    EXPECT_EQ(partner.OpenRequests(), 0);
}

TEST_F(PartnerTest, ARepeatOrAnAnswerWithoutARequestIsDroppedAndBadJsonFails) {
    platform::LogCapture log;
    int paid = 0;
    partner.Pay("alipay", 7, "gem_1", [&paid](const platform::PartnerAnswer&) { ++paid; });
    ASSERT_EQ(script->lastArguments.size(), 5u);
    EXPECT_EQ(std::get<int>(script->lastArguments[1]), 7);
    // The name of the receiving object travels with the call, as the answer comes back addressed
    // by name.
    EXPECT_EQ(std::get<std::string>(script->lastArguments[3]), "PartnerPayPopup(Clone)");
    partner.Pump();
    EXPECT_EQ(paid, 1);  // the script's second answer is a repeat
    EXPECT_TRUE(log.Contains(platform::LogLevel::Warning, "without a request"));

    partner.Receive("LobbyPage(Clone)", "PartnerAdsPreCallBack", R"({"code": 230001})");
    partner.Pump();
    // One warning is from the repeated payment answer and one from this callback, which nobody had
    // asked for.
    EXPECT_EQ(log.Count(platform::LogLevel::Warning), 2);

    int code = 0;
    partner.GetPaidOrders([&code](const platform::PartnerAnswer& a) { code = a.code; });
    partner.Pump();
    // An unreadable answer still completes its request, with -2, so the caller is not left
    // waiting. The code starts at 0, so -2 can only come from the callback.
    EXPECT_EQ(code, -2);
    EXPECT_TRUE(log.Contains(platform::LogLevel::Error, "not readable"));
    EXPECT_FALSE(log.Contains("{code"));  // the text itself is never logged
}

// Three requests carry a callback and two do not; each callback hears -1 on the next Pump, and the
// two without one leave no request open.
TEST(PartnerWithoutTransport, EveryRequestIsRefusedOnTheNextFrameSoNothingWaits) {
    platform::Partner partner;
    std::vector<int> codes;
    std::string message;
    const auto keep = [&](const platform::PartnerAnswer& a) {
        codes.push_back(a.code);
        message = a.message;
    };
    partner.ShowRewardVideo("box", keep);
    partner.PreLoadRewardVideo(keep);
    partner.UpdateOrderGiveState("o1", platform::Partner::kLobbyPage, keep);
    partner.TrackOnlineTime();
    partner.ResumeOrder("item", 6);
    // A refusal keeps to the same timing as a real answer: it never arrives inside the call that
    // asked.
    EXPECT_TRUE(codes.empty());
    partner.Pump();
    EXPECT_EQ(codes, (std::vector<int>{-1, -1, -1}));
    EXPECT_EQ(message, "iap_service_unavailable");
    EXPECT_EQ(partner.OpenRequests(), 0);
}

}  // namespace
