/*
 * Points platform storage at two temporary folders, resets the shared preferences, file utility
 * and logger, then installs a test cipher key. TearDown repeats the resets and resets storage
 * last.
 */
#pragma once

#include <gtest/gtest.h>

#include "foundation/FileUtility.h"
#include "foundation/GlobalLogger.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "support/TempFolder.h"

// A fresh data folder and content folder per test, the tests' own cipher key, and the logger as at start-up.
class FoundationFixture : public ::testing::Test {
protected:
    static constexpr const char* kTestKey = "test-key-0123456";

    void SetUp() override {
        platform::Storage::SetPersistentDataPath(data / "persistent");
        platform::Storage::SetApplicationDataPath(content.Path());
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        GlobalLogger::ResetForTests();
        // The key goes in after ResetForTests. A failure here keeps the test body from running,
        // though a derived SetUp still carries on after its call to this one.
        ASSERT_TRUE(FileUtility::SetAesKey(kTestKey));
    }
    void TearDown() override {
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        GlobalLogger::ResetForTests();
        platform::Storage::ResetForTests();
    }

    std::string DataFile(const std::string& name) const { return FileUtility::DataPath() + "/" + name; }

    TempFolder data;
    TempFolder content;
};
