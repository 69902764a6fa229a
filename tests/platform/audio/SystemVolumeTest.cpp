/*
 * Sets volume and mute on two streams through static calls while two subscriptions write what they
 * hear into one shared list. Comparing that list at the end checks both the wording and the order
 * of the notifications, so a call that changes nothing must leave no entry. The fixture resets the
 * singleton registry afterwards, because the values outlive a single call.
 */
#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/audio/SystemVolume.h"
#include "platform/scene/Singleton.h"

using platform::SystemVolume;

namespace {

class SystemVolumeTest : public ::testing::Test {
protected:
    void TearDown() override { platform::SingletonRegistry::ResetAll(); }
};

TEST_F(SystemVolumeTest, EachStreamKeepsItsOwnValuesAndListenersHearOnlyChanges) {
    std::vector<std::string> heard;
    platform::Subscription volume = SystemVolume::SubscribeVolumeChanged(
        [&heard](float v, int stream) { heard.push_back("volume " + std::to_string(v) + " " + std::to_string(stream)); });
    platform::Subscription mute = SystemVolume::SubscribeMuteChanged(
        [&heard](bool m, int stream) { heard.push_back(std::string(m ? "muted " : "unmuted ") + std::to_string(stream)); });

    EXPECT_EQ(SystemVolume::GetVolume(3), 1.0f);
    EXPECT_FALSE(SystemVolume::IsMuted(3));
    SystemVolume::SetVolume(3, 0.5f, false);
    SystemVolume::SetVolume(3, 0.5f, false);
    // NaN is ignored: stream 3 stays at 0.5 and no entry is added.
    SystemVolume::SetVolume(3, std::nanf(""), false);
    SystemVolume::SetVolume(SystemVolume::SYSTEM_STREAM, 7.0f, false);  // already full
    // Clamped to 0, which is a real change from 1 and is heard as "volume 0.000000 5".
    SystemVolume::SetVolume(SystemVolume::SYSTEM_STREAM, -1.0f, false);
    SystemVolume::Mute(3, false);
    SystemVolume::Mute(3, false);
    EXPECT_EQ(SystemVolume::GetVolume(3), 0.5f);
    EXPECT_EQ(SystemVolume::GetVolume(SystemVolume::SYSTEM_STREAM), 0.0f);
    EXPECT_TRUE(SystemVolume::IsMuted(3));
    EXPECT_FALSE(SystemVolume::IsMuted(SystemVolume::SYSTEM_STREAM));

    // From here the change to 0.25 goes unheard, while the mute subscription still hears the
    // unmute.
    volume.Release();
    SystemVolume::SetVolume(3, 0.25f, false);
    SystemVolume::Unmute(3, false);
    EXPECT_EQ(heard, (std::vector<std::string>{"volume 0.500000 3", "volume 0.000000 5", "muted 3", "unmuted 3"}));
}

}  // namespace
