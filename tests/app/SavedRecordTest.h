#pragma once

// The fixture of the suites that run the program on a data folder of their own and read its save back:
// what loading the record set up (the record, the storage path, the preferences, the file cache) is reset
// after each test, so the next one starts from nothing.
#include <filesystem>

#include "HeadlessBattleTest.h"
#include "foundation/FileUtility.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "playerdata/UserData.h"

namespace testsupport {

class SavedRecordTest : public HeadlessBattleTest {
protected:
    void TearDown() override {
        UserData::SetData(nullptr);
        platform::Storage::ResetForTests();
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        HeadlessBattleTest::TearDown();
    }
    // Makes data the folder the record and the preferences are read from.
    static void UseFolder(const std::filesystem::path& data) {
        platform::Storage::SetPersistentDataPath(data);
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
    }
};

} // namespace testsupport
