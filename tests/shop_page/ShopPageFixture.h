/*
 * Gives the shop page tests their tables, a device clock and a partner clock that move together,
 * and a switch for monetization. SetUp saves the store and installs both clocks at noon; TearDown
 * puts the store back and removes the clocks before the base cleans up. Derived fixtures call
 * SetUp first, then choose store, tables and record before opening a page.
 */
#pragma once

#include <string>

#include <cstdint>
#include <memory>

#include "lobby/pages/LobbyPagesFixture.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/device/Clock.h"
#include "playerdata/PlayerDataServices.h"
#include "shop/pages/ShopPageClasses.h"

namespace shoppagetest {

// The shop's rows, sets and settings the bundled shop layouts name, over the lobby pages' fixture.
inline constexpr const char* kShopTables = R"(
    Shop: [{ Id: "gold_free", Type: Gold, Amount: 200, Price: 0, NameKey: "shop_gold_free" },
           { Id: "gold_1100", Type: Gold, Amount: 1000, Price: 6, Shopid: 1, NameKey: "shop_gold_pack" },
           { Id: "pkg_membership_a", Type: None, Price: 30, Days: 30, Shopid: 2, NameKey: "shop_pkg_membership_a" }],
    Level: [{ Level: 1, NextExp: 1000 }, { Level: 2, NextExp: 1000 }])";

// The partner's server clock, kept with the device's fake clock.
class TestPartnerClock final : public IPartnerClock {
public:
    // Both values are in seconds, unlike the device clock, which takes milliseconds.
    std::int64_t serverTime = 0;
    std::int64_t dayStart = 0;
    std::int64_t GetServerTime() override { return serverTime; }
    std::int64_t DayTask() override { return dayStart; }
};

class ShopPageTest : public lobbytest::LobbyPagesTest {
protected:
    // 2024-03-05 12:00:00 UTC; the partner day began at midnight.
    static constexpr std::int64_t kNowSeconds = 1'709'640'000;
    // Lies 43,200 seconds, or 12 hours, before kNowSeconds.
    static constexpr std::int64_t kDayStart = 1'709'596'800;

    void SetUp() override {
        LobbyPagesTest::SetUp();
        ShopPageClasses::Register();
        // Saved before a test can change it through SetMonetization.
        store_ = GlobalPlatformManager::Instance().store;
        clock_ = std::make_shared<platform::FakeClock>(kNowSeconds * 1000);
        platform::Clock::SetSource(clock_);
        auto partner = std::make_unique<TestPartnerClock>();
        // The services take ownership of the clock, so a plain pointer is kept for moving it; it
        // is good until TearDown clears the services' clock.
        partner_ = partner.get();
        partner_->serverTime = kNowSeconds;
        partner_->dayStart = kDayStart;
        PlayerDataServices::SetPartnerClock(std::move(partner));
    }
    void TearDown() override {
        GlobalPlatformManager::Instance().store = store_;
        PlayerDataServices::SetPartnerClock(nullptr);
        platform::Clock::ResetSource();
        LobbyPagesTest::TearDown();
    }
    // Both clocks move on; a new partner day starts when the seconds cross midnight.
    void Advance(std::int64_t seconds) {
        clock_->Advance(seconds * 1000);
        // The loop below moves the day on by whole days, so a jump over several midnights works
        // too. Advance(86'400) from noon crosses one, and dayStart becomes 1709683200.
        partner_->serverTime += seconds;
        while (partner_->serverTime >= partner_->dayStart + 86'400) partner_->dayStart += 86'400;
    }
    static void SetMonetization(bool on) {
        GlobalPlatformManager::Instance().store = on ? StoreType::GooglePlayStore : StoreType::None;
    }

    std::shared_ptr<platform::FakeClock> clock_;
    TestPartnerClock* partner_ = nullptr;

private:
    StoreType store_ = StoreType::None;
};

} // namespace shoppagetest
