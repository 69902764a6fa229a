/*
 * Checks that a held folder is refused to a second holder even within one process, that the hold
 * follows a moved object and ends with it, and that a failed attempt explains itself in the
 * caller's string.
 */
#include "platform/device/FolderLock.h"

#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

using platform::FolderLock;

TEST(FolderLockTest, AHeldFolderIsRefusedToAnotherHolderUntilReleased) {
    TempFolder dir;
    std::string error;
    std::optional<FolderLock> first = FolderLock::Acquire(dir.Path(), error);
    ASSERT_TRUE(first.has_value()) << error;

    // A second open of the lock file is another holder, as a second program would be.
    EXPECT_FALSE(FolderLock::Acquire(dir.Path(), error).has_value());
    EXPECT_NE(error.find("is in use by another running game"), std::string::npos) << error;
    EXPECT_NE(error.find(dir.Path()), std::string::npos) << error;

    std::optional<FolderLock> moved = std::move(first);
    // Moving out of an optional leaves it holding a moved-from lock. Destroying that leftover must
    // not release the folder.
    first.reset();
    EXPECT_FALSE(FolderLock::Acquire(dir.Path(), error).has_value()) << "the hold moves with the object";
    moved.reset();
    EXPECT_TRUE(FolderLock::Acquire(dir.Path(), error).has_value()) << error;
}

TEST(FolderLockTest, AFolderThatCannotHoldTheLockFileSaysWhy) {
    TempFolder dir;
    std::string error;
    // The missing folder is not created for the caller; acquiring simply fails.
    EXPECT_FALSE(FolderLock::Acquire(dir.Path() + "/missing", error).has_value());
    EXPECT_NE(error.find("cannot make the lock file"), std::string::npos) << error;
}
