// The partner's road: consent, the login answer, the real-name form and its answer.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "TitleFixture.h"
#include "playerdata/PartnerSDKCallJS.h"
#include "shell/pages/AgeTipsPopup.h"
#include "shell/pages/Common2Popup.h"
#include "shell/pages/CommonPopup.h"

namespace titletest {
namespace {

struct Login {
    int code = 0;
    bool verified = true;
    bool adult = true;
    std::string rtime = "2026-12-30 1798627200";
    std::string uid = "4711";
    std::string today = "1798588800";
    std::string message;
    std::string userData;

    std::string Json() const {
        return nlohmann::json{{"code", code},   {"message", message}, {"isVerifyRealName", verified},
                              {"isAdult", adult}, {"isNewPlayer", false}, {"uid", uid},
                              {"openid", "open-1"}, {"userData", userData}, {"today", today},
                              {"rtime", rtime}}
            .dump();
    }
};

std::string RealName(int code, bool adult, const std::string& message = {}) {
    return nlohmann::json{{"code", code}, {"message", message}, {"isAdult", adult}}.dump();
}

class TitleLoginTest : public TitleTest {
protected:
    // A first run whose consent is given, the login sent.
    TitlePage* LoggingIn() {
        TitlePage* title = OpenTitle();
        title->tog->SetIsOn(true);
        title->LorrinLogin();
        return title;
    }
    // The form open, both fields filled.
    TitlePage* AtTheForm(const std::string& id = "11010519491231002X", const std::string& name = "Li Lei") {
        TitlePage* title = LoggingIn();
        Login unverified;
        unverified.verified = false;
        partner->Answer("login", unverified.Json());
        Frames(2);
        Type(*title->inputNmae, name);
        Type(*title->inputID, id);
        return title;
    }
    CommonPopup* Message() {
        Frames(4);
        return Ui()->GetOpenedPopup<CommonPopup>();
    }
    AgeTipsPopup* AgeTips() {
        Frames(4);
        return Ui()->GetOpenedPopup<AgeTipsPopup>();
    }
    static bool NothingTaken() {
        return UserData::serverData == PartnerUserInfo{} && !UserData::loginSuc && !PartnerSDKCallJS::Instance().userinfo;
    }
};

TEST_F(TitleLoginTest, LoginWithoutConsentAsksForItAndSendsNothing) {
    TitlePage* title = OpenTitle();
    ASSERT_FALSE(title->HasConsent());
    title->LorrinLogin();
    Frames(4);
    Common2Popup* notice = Ui()->GetOpenedPopup<Common2Popup>();
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->textMessage->GetText(), Localization::Get(TitlePage::kConsentMessageKey));
    EXPECT_NE(notice->textMessage->GetText().find("《隐私政策》"), std::string::npos);  // a fresh install reads Chinese
    notice->Confirm();
    Frames(4);
    EXPECT_TRUE(title->HasConsent());
    EXPECT_TRUE(title->tog->IsOn());
    EXPECT_EQ(partner->Count("login"), 0);  // the player presses login again
    title->LorrinLogin();
    EXPECT_EQ(partner->Count("login"), 1);
}

// Each login answer: what is taken over, and what the page shows after it.
TEST_F(TitleLoginTest, LoginAnswers) {
    enum class Then { Message, Nothing, Form, Started, MinorQuits };
    struct Case {
        const char* name;
        Login answer;
        Then then;
    };
    Login refused;
    refused.code = 1;
    refused.message = "<color=red>busy</color>";
    Login onePartTime;
    onePartTime.rtime = "1798627200";
    Login letterUid;
    letterUid.uid = "x";
    Login floatToday;
    floatToday.today = "1e3";
    Login unverified;
    unverified.verified = false;
    Login minor;
    minor.adult = false;
    const Case cases[] = {
        {"refused", refused, Then::Message},
        {"one-part rtime", onePartTime, Then::Nothing},
        {"uid x", letterUid, Then::Nothing},
        {"today 1e3", floatToday, Then::Nothing},
        {"unverified", unverified, Then::Form},
        {"verified adult", Login{}, Then::Started},
        {"verified minor", minor, Then::MinorQuits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        TitlePage* title = LoggingIn();
        partner->Answer("login", c.answer.Json());
        switch (c.then) {
        case Then::Message: {
            CommonPopup* message = Message();
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->textMessage->GetText(), c.answer.message);
            EXPECT_FALSE(message->textMessage->IsRichText());  // shown as it stands
            EXPECT_TRUE(NothingTaken());
            message->OnClickConfirm();
            Frames(4);
            title->LorrinLogin();  // the player may log in again
            EXPECT_EQ(partner->Count("login"), 2);
            break;
        }
        case Then::Nothing:
            EXPECT_TRUE(NothingTaken());
            EXPECT_EQ(Message(), nullptr);
            EXPECT_FALSE(title->IsStarted());
            break;
        case Then::Form:
            EXPECT_TRUE(title->nuskRoot->ActiveSelf());
            EXPECT_TRUE(title->realNameRoot->ActiveSelf());
            EXPECT_FALSE(title->IsStarted());
            EXPECT_EQ(UserData::serverData.uid, "4711");
            break;
        case Then::Started: {
            EXPECT_TRUE(title->IsStarted());
            EXPECT_TRUE(UserData::loginSuc);
            EXPECT_EQ(UserData::serverData.openid, "open-1");
            PartnerSDKCallJS& clock = PartnerSDKCallJS::Instance();
            EXPECT_EQ(clock.rtime, 1798627200);
            EXPECT_EQ(clock.daytask, 1798588800);
            EXPECT_EQ(clock.uid, 4711);
            EXPECT_NEAR(static_cast<double>(clock.GetServerTime()), 1798627200.0, 2.0);  // the server's clock
            EXPECT_EQ(partner->Count("getOpenId"), 1);
            partner->Answer("getOpenId", "open-1");
            EXPECT_EQ(GlobalPlatformManager::Instance().gameServiceUserId, "open-1");
            EXPECT_TRUE(RunToLobby());
            break;
        }
        case Then::MinorQuits: {
            AgeTipsPopup* notice = AgeTips();
            ASSERT_NE(notice, nullptr);
            EXPECT_FALSE(notice->root1->ActiveSelf());
            EXPECT_TRUE(notice->root2->ActiveSelf());
            EXPECT_FALSE(Main::IsQuitting());
            notice->OnClickOK();
            Frames(6);
            EXPECT_TRUE(Main::IsQuitting());
            EXPECT_FALSE(title->IsStarted());
            break;
        }
        }
    }
}

TEST_F(TitleLoginTest, AnAnswerIsTakenOnceAndOnlyForTheLatestRequest) {
    TitlePage* title = LoggingIn();
    title->LorrinLogin();  // pressed again: a new request
    ASSERT_EQ(partner->Count("login"), 2);
    platform::LogCapture log;
    partner->calls[0].answer(Login{}.Json());  // the first request's answer comes late
    EXPECT_FALSE(title->IsStarted());
    EXPECT_TRUE(log.Contains("TitlePage: an answer without an open request was dropped"));
    partner->Answer("login", Login{}.Json());
    EXPECT_TRUE(title->IsStarted());
    Login other;
    other.uid = "99";
    partner->Answer("login", other.Json());  // a repeat
    EXPECT_EQ(PartnerSDKCallJS::Instance().uid, 4711);
    EXPECT_EQ(partner->Count("getOpenId"), 1);
}

// Nothing of the answers reaches the log but their codes.
TEST_F(TitleLoginTest, TheLogCarriesNoPartOfTheAnswers) {
    platform::LogCapture log;
    TitlePage* title = AtTheForm();
    title->RealNameSubmit();
    partner->Answer("realNameVerify", RealName(0, true));
    EXPECT_TRUE(RunToLobby());
    for (const auto& line : log.Lines()) {
        for (const std::string secret : {"4711", "open-1", "1798627200", "11010519491231002X", "Li Lei"}) {
            EXPECT_EQ(line.message.find(secret), std::string::npos) << line.message;
        }
    }
}

TEST_F(TitleLoginTest, TheFormSendsOnlyEighteenCharactersAndAName) {
    struct Case {
        std::string id;
        std::string name;
        bool sent;
    };
    const Case cases[] = {
        {"11010519491231002", "Li Lei", false},
        {"11010519491231002X", "Li Lei", true},
        {"110105194912310021X", "Li Lei", false},
        {"abcdefghijklmnopqr", "Li Lei", true},  // the content is not examined
        {"11010519491231002X", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id + " / " + c.name);
        TearDown();
        SetUp();
        TitlePage* title = AtTheForm(c.id, c.name);
        title->RealNameSubmit();
        EXPECT_EQ(partner->Count("realNameVerify"), c.sent ? 1 : 0);
        CommonPopup* message = Message();
        EXPECT_EQ(message != nullptr, !c.sent);
        if (message != nullptr) {
            EXPECT_EQ(message->textMessage->GetText(), Localization::Get(TitlePage::kRealNameInputErrorKey));
        }
        if (c.sent) {
            EXPECT_EQ(partner->calls.back().arguments, (std::vector<std::string>{c.id, c.name}));
        }
    }
}

TEST_F(TitleLoginTest, RealNameAnswers) {
    enum class Then { Message, Started, MinorStays };
    struct Case {
        const char* name;
        std::string answer;
        Then then;
    };
    const Case cases[] = {
        {"refused", RealName(3, false, "<b>id taken</b>"), Then::Message},
        {"adult", RealName(0, true), Then::Started},
        {"minor", RealName(0, false), Then::MinorStays},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        TitlePage* title = AtTheForm();
        title->RealNameSubmit();
        partner->Answer("realNameVerify", c.answer);
        // Both fields are emptied by any answer.
        EXPECT_EQ(title->inputNmae->GetText(), "");
        EXPECT_EQ(title->inputID->GetText(), "");
        if (c.then == Then::Started) {
            EXPECT_TRUE(title->IsStarted());
            EXPECT_FALSE(title->nuskRoot->ActiveSelf());
            continue;
        }
        if (c.then == Then::Message) {
            CommonPopup* message = Message();
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->textMessage->GetText(), "<b>id taken</b>");
            message->OnClickConfirm();
        } else {
            AgeTipsPopup* notice = AgeTips();
            ASSERT_NE(notice, nullptr);
            EXPECT_TRUE(notice->root2->ActiveSelf());
            notice->OnClickOK();
        }
        Frames(6);
        EXPECT_FALSE(Main::IsQuitting());
        EXPECT_TRUE(title->realNameRoot->ActiveSelf());  // the form stays
        EXPECT_FALSE(title->IsStarted());
    }
}

TEST_F(TitleLoginTest, TheFirstRunKeyIsWrittenOnlyAfterALoginSuccessOnceTheLoadBegan) {
    TitlePage* title = OpenTitle();
    PressKey();  // the desktop's start writes no key
    EXPECT_TRUE(title->IsStarted());
    EXPECT_TRUE(TitlePage::FristIn());
    TearDown();
    SetUp();
    title = LoggingIn();
    EXPECT_TRUE(TitlePage::FristIn());
    bool startedWhenWritten = false;
    partner->Answer("login", Login{}.Json());
    startedWhenWritten = title->IsStarted();
    EXPECT_FALSE(TitlePage::FristIn());
    EXPECT_TRUE(startedWhenWritten);
    EXPECT_EQ(platform::Preferences::Shared().GetString(TitlePage::CKEY), "1");
}

}  // namespace
}  // namespace titletest
