/*
 * Exercises redeeming a gift code at two levels. The RedeemCodeRequestTest cases call the request
 * helpers directly with fixed inputs: signature, body, nonce, reward parsing and masking. The
 * RedeemCodePopupTest cases put the real popup in front of a local HTTP server, so a code travels
 * from the input field through the request and the answer to gold, save state, message and log.
 * UseService has to run before Redeem, because the popup takes its address and client id from the
 * global config. That config, the HTTP settings and the user data are static, so TearDown puts
 * them back.
 */
#include <filesystem>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

#include "SystemPopupFixture.h"
#include "platform/device/Log.h"
#include "platform/ui/events/InputField.h"
#include "playerdata/UserData.h"
#include "popups/system/RedeemCodePopup.h"
#include "popups/system/RedeemCodeRequest.h"
#include "shell/GlobalConfig.h"
#include "shell/pages/CommonPopup.h"
#include "shell/pages/RewardPopup.h"
#include "shell/ui/LoadingScreen.h"
#include "support/LocalHttpServer.h"

namespace {

namespace rc = RedeemCodeRequest;
using Type = MasterElementType;

constexpr const char* kClientId = "abcdefghijklmnopqr";
constexpr const char* kOpenId = "open-id-7788";

// The fixed hash pins the algorithm and the order of its inputs. The three comparisons after it
// change one argument at a time, by a single digit or letter, to show that time, nonce and client
// id all enter the signature.
TEST(RedeemCodeRequestTest, TheSignatureOfTheFixture) {
    EXPECT_EQ(rc::Sign(1700000000, "AB12C", kClientId), "fb1f95d8ad10d36bcb8135596d86e4d0a8694c8f");
    EXPECT_NE(rc::Sign(1700000001, "AB12C", kClientId), rc::Sign(1700000000, "AB12C", kClientId));
    EXPECT_NE(rc::Sign(1700000000, "AB12D", kClientId), rc::Sign(1700000000, "AB12C", kClientId));
    EXPECT_NE(rc::Sign(1700000000, "AB12C", "abcdefghijklmnopqs"), rc::Sign(1700000000, "AB12C", kClientId));
}

// The body is compared as one text rather than parsed, because parsing would hide a changed member
// order or a different way of escaping. The timestamp 4102444800 is above 2147483647, so it would
// not survive a signed 32-bit integer.
TEST(RedeemCodeRequestTest, TheBodyKeepsItsMemberOrderAndEscapesItsStrings) {
    const std::optional<std::string> body = rc::Body(kClientId, "A\"B\\C", kOpenId, "AB12C", 4102444800, "f00d");
    ASSERT_TRUE(body.has_value());
    EXPECT_EQ(*body, "{\"client_id\":\"abcdefghijklmnopqr\",\"gift_code\":\"A\\\"B\\\\C\",\"character_id\":\"open-id-7788\","
                     "\"nonce_str\":\"AB12C\",\"timestamp\":4102444800,\"sign\":\"f00d\"}");
    // A byte 0xff cannot occur in UTF-8, so there is no JSON text for this code and Body gives an
    // empty optional. The space after the escape matters: without it the c of "code" would be read
    // as another hex digit.
    EXPECT_FALSE(rc::Body(kClientId, "bad \xff code", kOpenId, "AB12C", 1, "f00d").has_value());
}

TEST(RedeemCodeRequestTest, TheNonceHasFiveCharactersOfTheAlphabet) {
    const std::vector<char>& alphabet = rc::NonceAlphabet();
    ASSERT_EQ(alphabet.size(), 36u);
    EXPECT_EQ(alphabet.front(), '0');
    EXPECT_EQ(alphabet[10], 'A');
    EXPECT_EQ(alphabet.back(), 'Z');
    int next = 0;
    // The picker stands in for the random source and returns an index below count. With 36
    // characters it yields 11, 22, 33, 44 % 36 = 8 and 55 % 36 = 19, which are B, M, X, 8 and J.
    EXPECT_EQ(rc::MakeNonce([&next](int count) { return (next += 11) % count; }), "BMX8J");
    std::set<std::string> seen;
    for (int i = 0; i < 50; ++i) {
        const std::string nonce = rc::MakeNonce();
        ASSERT_EQ(nonce.size(), 5u);
        for (const char c : nonce) EXPECT_TRUE((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z')) << nonce;
        seen.insert(nonce);
    }
    // Up to four repeats among the 50 random nonces are tolerated, so a chance collision does not
    // fail the test while a generator stuck on a few values does.
    EXPECT_GT(seen.size(), 45u);
}

// A reward's type and its log line are checked separately, because the two do not go together.
// "fuel" and "d_stone" give a usable type and still log the unsupported line, while "Gold" with
// -500 or 0 gives no type and logs nothing.
TEST(RedeemCodeRequestTest, RewardKinds) {
    struct Case {
        const char* name;
        int number;
        Type type;
        bool unsupportedLine;
    };
    // The name is matched after trimming but with its case: " Gold " is gold, "gold" is nothing. A
    // number as text is accepted as well, so "1" gives gold.
    const Case cases[] = {
        {" Gold ", 100, Type::Gold, false},
        {"gold", 100, Type::None, true},
        {"fuel", 2, Type::Life, true},
        {"d_stone", 3, Type::DStone, true},
        {"ManufacturingPoint", 4, Type::ManufacturingPoint, false},
        {"1", 50, Type::Gold, false},
        {"2", 50, Type::None, true},  // experience is no kind the service grants
        {"99", 50, Type::None, true},
        {"Building", 1, Type::None, true},
        {"Gold", -500, Type::None, false},
        {"Gold", 0, Type::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A capture made anew for each row keeps the line logged by one name from counting for the
        // next.
        platform::LogCapture log;
        const ElementInfo element = rc::ToElementInfo(c.name, c.number);
        EXPECT_EQ(element.type, c.type);
        // The amount is handed through unchanged even when the type is None, as with -500, so a
        // caller has to look at the type before crediting.
        EXPECT_EQ(element.amount, c.number);
        EXPECT_FALSE(element.id.has_value());
        EXPECT_EQ(log.Contains("[Redeem Code] Unsupported Reward type!"), c.unsupportedLine);
    }
}

TEST(RedeemCodeRequestTest, TheRewardListAndTheAnswersMembers) {
    EXPECT_TRUE(rc::ParseRewards("").empty());
    EXPECT_TRUE(rc::ParseRewards("not json").empty());
    // A single reward object is not accepted in place of a list, even though its members are well
    // formed.
    EXPECT_TRUE(rc::ParseRewards("{\"name\":\"Gold\",\"number\":1}").empty());
    const std::vector<ElementInfo> rewards = rc::ParseRewards("[{\"name\":\"Gold\",\"number\":10},{\"name\":\"Parts\",\"number\":2}]");
    ASSERT_EQ(rewards.size(), 2u);
    EXPECT_EQ(rewards[1], ElementInfo(Type::Parts, std::nullopt, 2));
    EXPECT_TRUE(rc::EchoesNonce("{\"nonce_str\":\"AB12C\"}", "AB12C"));
    // The echo is compared with its case, and an answer that is an array instead of an object
    // counts as no echo even if it holds the right text.
    EXPECT_FALSE(rc::EchoesNonce("{\"nonce_str\":\"ab12c\"}", "AB12C"));
    EXPECT_FALSE(rc::EchoesNonce("[\"AB12C\"]", "AB12C"));
    // The error may arrive as a number or as a string, and both come back as text. An answer that
    // cannot be parsed gives an empty string, not a failure.
    EXPECT_EQ(rc::ErrorOf("{\"error\":40012}"), "40012");
    EXPECT_EQ(rc::ErrorOf("{\"error\":\"E_USED\"}"), "E_USED");
    EXPECT_EQ(rc::ErrorOf("oops"), "");
    // The last two characters stay readable, so ten characters become eight stars and "XY". A code
    // of one character is hidden whole, since showing its end would show all of it.
    EXPECT_EQ(rc::MaskCode("GIFT2024XY"), "********XY");
    EXPECT_EQ(rc::MaskCode("A"), "*");
}

// The popup against a fake service on 127.0.0.1.
class RedeemCodePopupTest : public systempopuptest::SystemPopupTest {
public:
    // The user data starts from an empty record. The open id is set after that because the request
    // sends it as character_id.
    void SetUp() override {
        SystemPopupTest::SetUp();
        std::unique_ptr<UserData> record = UserData::FromJsonText("{}");
        ASSERT_NE(record, nullptr);
        UserData::SetData(std::move(record));
        UserData::serverData.openid = kOpenId;
    }
    void TearDown() override {
        RedeemCodePopup::ResetForTests();
        GlobalConfig::ResetForTests();
        UserData::serverData = {};
        SystemPopupTest::TearDown();
    }
    // Must be called before the popup sends anything. With loopbackHttp the plain http address of
    // the local server is allowed.
    void UseService(const std::string& url, bool loopbackHttp) {
        GlobalConfig config;
        config.redeemCode.ApiUrl = url;
        config.redeemCode.ClientId = kClientId;
        GlobalConfig::SetForTests(config);
        platform::HttpSettings settings;
        settings.allowLoopbackHttp = loopbackHttp;
        RedeemCodePopup::SetHttpSettingsForTests(settings);
    }
    // Types the code, presses redeem and waits for the answer on the frame loop.
    void Redeem(const std::string& code) {
        // The assertion below leaves only this helper, not the calling test, so the test's own
        // checks still run when the popup does not open.
        RedeemCodePopup* popup = Open<RedeemCodePopup>();
        ASSERT_NE(popup, nullptr);
        popup->_input->SetText(code);
        popup->Redeem();
        // The answer arrives in real time while the popup moves on by frames, so each round runs a
        // frame and then sleeps. 600 rounds of 5 ms give the request at least three seconds before
        // the check below fails.
        for (int i = 0; i < 600 && popup->IsRequesting(); ++i) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_FALSE(popup->IsRequesting());
        // The message and reward popups need frames to open, so the tests look for them after
        // these.
        Step(20);
    }
    CommonPopup* Message() { return ui->GetOpenedPopup<CommonPopup>(); }
    // The placeholder text makes a missing popup show up as a readable mismatch instead of a null
    // access.
    std::string MessageText() {
        CommonPopup* message = Message();
        return message != nullptr ? message->textMessage->GetText() : std::string("(no message)");
    }
    static bool Saved() { return UserData::IsHaveLocalSave(); }

    // Answers as a service would, echoing the request's nonce unless told otherwise.
    static LocalHttpServer::Handler Service(int status, std::string content, std::string nonce = "", std::string extra = "") {
        // The lambda copies its arguments because the server calls it after Service has returned.
        return [=](const LocalHttpServer::Request& request) {
            // Parsing without exceptions turns a malformed request into a discarded value. The
            // is_object test below then answers with an empty nonce instead of throwing inside the
            // server.
            const nlohmann::json sent = nlohmann::json::parse(request.body, nullptr, false);
            nlohmann::json answer = nlohmann::json::object();
            answer["nonce_str"] = nonce.empty() && sent.is_object() ? sent.value("nonce_str", "") : nonce;
            // The rewards go out as a string holding JSON, not as a nested array, so the receiver
            // has to parse twice.
            if (!content.empty()) answer["content"] = content;
            std::string body = answer.dump();
            // A given extra replaces the whole answer, nonce included, which is how the tests send
            // bodies that are no valid answer.
            if (!extra.empty()) body = extra;
            return LocalHttpServer::Answer{status, body, ""};
        };
    }
};

const char* kRewards = "[{\"name\":\"Gold\",\"number\":500},{\"name\":\"Parts\",\"number\":7},{\"name\":\"Gold\",\"number\":-900}]";

TEST_F(RedeemCodePopupTest, ASuccessCreditsSavesAndShowsBothPopups) {
    LocalHttpServer server(false, Service(200, kRewards));
    UseService(server.Url("/api/v1.0/cdk/game/submit-simple"), true);
    // Read beforehand so that the check is on the difference: of 500 and -900 only the 500 may
    // arrive.
    const int gold = UserData::Data()->Gold();
    platform::LogCapture log;
    Redeem("GIFT2024XY");
    EXPECT_EQ(UserData::Data()->Gold(), gold + 500) << "the negative amount is dropped";
    EXPECT_TRUE(Saved());
    ASSERT_NE(Message(), nullptr);
    EXPECT_EQ(Message()->textTitle->GetText(), Localization::Get("redeem_code_done"));
    EXPECT_NE(ui->GetOpenedPopup<RewardPopup>(), nullptr);
    EXPECT_EQ(LoadingScreen::OpenCount(), 0);

    ASSERT_EQ(server.Requests().size(), 1u);
    const nlohmann::json sent = nlohmann::json::parse(server.Requests()[0].body);
    EXPECT_EQ(sent["gift_code"], "GIFT2024XY");
    EXPECT_EQ(sent["character_id"], kOpenId);
    // The signature is worked out again from the timestamp and nonce that were really sent, so the
    // test needs neither a fixed clock nor a fixed nonce.
    EXPECT_EQ(sent["sign"], rc::Sign(sent["timestamp"].get<std::int64_t>(), sent["nonce_str"], kClientId));
    EXPECT_NE(server.Requests()[0].head.find("Content-Type: application/json"), std::string::npos);

    // No secret, open id, whole code or answer in the log.
    EXPECT_TRUE(log.Contains("********XY"));
    for (const platform::LogLine& line : log.Lines()) {
        for (const char* hidden : {kClientId, kOpenId, "GIFT2024XY", "nonce_str", "Parts"}) {
            EXPECT_EQ(line.message.find(hidden), std::string::npos) << line.message;
        }
    }
}

// The first row carries valid rewards and fails on its nonce alone. The second shows that the
// service's error reaches the message, and the third that an unreadable body leaves the error part
// empty.
TEST_F(RedeemCodePopupTest, AnswersThatDoNotCount) {
    struct Case {
        const char* name;
        int status;
        std::string content, nonce, whole;
        std::string error;
    };
    const Case cases[] = {
        {"another nonce", 200, kRewards, "ZZZZZ", "", ""},
        {"status 500", 500, "", "", "{\"error\":\"E500\"}", "E500"},
        {"not json", 200, "", "", "<html>", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LocalHttpServer server(false, Service(c.status, c.content, c.nonce, c.whole));
        UseService(server.Url("/"), true);
        const int gold = UserData::Data()->Gold();
        Redeem("CODE1");
        EXPECT_EQ(UserData::Data()->Gold(), gold);
        EXPECT_EQ(MessageText(), Localization::Format("redeem_code_invalid_p1", {c.error}));
        EXPECT_EQ(ui->GetOpenedPopup<RewardPopup>(), nullptr);
        EXPECT_EQ(LoadingScreen::OpenCount(), 0);
        EXPECT_FALSE(Saved());
        // Closed before the next row, since MessageText would otherwise find this row's message
        // and pass or fail on it.
        ui->CloseAllPopups(true);
        Step(5);
    }
}

// The nonce is echoed, so the answer is accepted as a success. Its content is an object and parses
// to no rewards, hence the reward popup opens with the gold unchanged.
TEST_F(RedeemCodePopupTest, ContentThatIsNoArrayCreditsNothingButCounts) {
    LocalHttpServer server(false, Service(200, "{\"name\":\"Gold\"}"));
    UseService(server.Url("/"), true);
    const int gold = UserData::Data()->Gold();
    Redeem("CODE2");
    EXPECT_EQ(UserData::Data()->Gold(), gold);
    EXPECT_NE(ui->GetOpenedPopup<RewardPopup>(), nullptr);
}

// Both rows end in the same message with an empty error, as no service answered. Loopback http is
// switched on for both, which shows that the switch does not open other hosts.
TEST_F(RedeemCodePopupTest, NoServerAndRefusedAddresses) {
    struct Case {
        const char* name;
        std::string url;
    };
    const Case cases[] = {
        {"no server", "http://127.0.0.1:1/"},
        {"plain http to another host", "http://example.com/api"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        UseService(c.url, true);
        Redeem("CODE3");
        EXPECT_EQ(MessageText(), Localization::Format("redeem_code_invalid_p1", {std::string()}));
        EXPECT_EQ(LoadingScreen::OpenCount(), 0);
        ui->CloseAllPopups(true);
        Step(5);
    }
}

TEST_F(RedeemCodePopupTest, AnEmptyCodeOrNoServiceSendsNothing) {
    // The server stays up through both halves, so the empty request list at the end covers the
    // blank code as well as the missing service.
    LocalHttpServer server(false, Service(200, kRewards));
    UseService(server.Url("/"), true);
    Redeem("   ");
    EXPECT_EQ(MessageText(), Localization::Get("redeem_code_empty"));
    ui->CloseAllPopups(true);
    Step(5);

    GlobalConfig::ResetForTests();  // the bundled settings: no service
    Redeem("CODE4");
    EXPECT_EQ(MessageText(), Localization::Get("service_not_available"));
    EXPECT_TRUE(server.Requests().empty());
}

}  // namespace
