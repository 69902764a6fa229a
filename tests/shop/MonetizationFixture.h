/*
 * Sets up shop tests in which the partner and the shop's popups are replaced by recorders that
 * write lines into calls and shown. A test starts something through Manager(), compares the lines
 * it takes out, feeds a JSON answer through one of the Answer helpers and then checks the player's
 * record. Both recorders hold references to the fixture's vectors, so SetUp installs them and
 * TearDown takes them out again.
 */
#pragma once

#include "RecordingPartner.h"
#include "ShopFixture.h"

#include "shop/GlobalMonetizationManager.h"
#include "shop/ProductGrants.h"

namespace shoptest {

// The shop over a scripted partner: calls are recorded, answers handed in by the test.
class MonetizationTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        platform::Partner::Shared().ResetForTests();
        platform::Partner::Shared().SetTransport(std::make_unique<RecordingTransport>(calls));
        auto recording = std::make_unique<RecordingShopUi>(shown);
        // The raw pointer is read before the move, as recording is empty afterwards; through it a
        // test can run the stored confirm.
        shopUi = recording.get();
        ShopUi::Install(std::move(recording));
        GlobalMonetizationManager::ResetForTests();
    }
    void TearDown() override {
        GlobalMonetizationManager::ResetForTests();
        ShopUi::Install(nullptr);
        ProductGrants::Set(nullptr);
        platform::Partner::Shared().ResetForTests();
        ShopTest::TearDown();
    }
    static GlobalMonetizationManager& Manager() { return GlobalMonetizationManager::Instance(); }
    // An answer by receiver and method, handed over as the frame loop would.
    static void Answer(const char* receiver, const char* method, const std::string& json) {
        platform::Partner::Shared().Receive(receiver, method, json);
        platform::Partner::Shared().Pump();
    }
    static void AnswerPay(const std::string& json) { Answer(platform::Partner::kPayPopup, "OnPayCallback", json); }
    static void AnswerReport(const std::string& orderId, int code) {
        Answer(platform::Partner::kPayPopup, "UpdateOrderReturn",
               R"({"code": )" + std::to_string(code) + R"(, "orderId": ")" + orderId + R"("})");
    }
    static void AnswerAd(const std::string& place, int code, const std::string& message = "") {
        Answer(platform::Partner::kMonetizationManager, "PartnerAdsCallBack",
               R"({"code": )" + std::to_string(code) + R"(, "param": ")" + place + R"(", "message": ")" + message + R"("})");
    }
    void Wait(float seconds) {
        // Steps of half a second, rounded up: Wait(1.5f) makes three updates, at t = 0, 0.5 and 1.
        for (float t = 0; t < seconds; t += 0.5f) Manager().Update(0.5f, 0.5f);
    }
    // Taking also empties the list, so the next comparison sees only what came since.
    std::vector<std::string> TakeCalls() { return std::exchange(calls, {}); }
    std::vector<std::string> TakeShown() { return std::exchange(shown, {}); }

    std::vector<std::string> calls;
    std::vector<std::string> shown;
    RecordingShopUi* shopUi = nullptr;
};

} // namespace shoptest
