#pragma once

#include "masterdata/GlobalPlatformManager.h"
#include "masterdata/MasterFixture.h"
#include "masterdata/UserDataSource.h"

#include "platform/scene/Singleton.h"

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

// The player's data as the rules read it, filled by the test.
class FakeUserData : public UserDataSource {
public:
    std::map<std::string, int> easyClears;
    std::map<MasterRocketUpgradeType, int> rocketLevels;
    std::optional<std::vector<std::string>> skins;

    int GetPlanetEasyClearCount(const std::string& planetId) const override {
        auto found = easyClears.find(planetId);
        return found != easyClears.end() ? found->second : 0;
    }
    int GetRocketUpgradeLevel(MasterRocketUpgradeType type) const override {
        auto found = rocketLevels.find(type);
        return found != rocketLevels.end() ? found->second : 0;
    }
    std::optional<std::vector<std::string>> GetSkinIds() const override { return skins; }

    // Installs a fresh fake as the player's data and hands it to the test to fill.
    static FakeUserData& Install() {
        auto fake = std::make_unique<FakeUserData>();
        FakeUserData& installed = *fake;
        UserDataSource::Install(std::move(fake));
        return installed;
    }
};

// Master data, player data and the platform manager start empty in every test.
class MasterRulesTest : public MasterDataTest {
protected:
    void SetUp() override {
        MasterDataTest::SetUp();
        Clear();
    }
    void TearDown() override {
        Clear();
        MasterDataTest::TearDown();
    }

private:
    static void Clear() {
        UserDataSource::Install(nullptr);
        platform::Singleton<GlobalPlatformManager>::Reset();
    }
};
