#include <gtest/gtest.h>

#include "TitleFixture.h"

namespace titletest {
namespace {

TEST_F(TitleTest, AKeyStartsOnce) {
    TitlePage* title = OpenTitle();
    ASSERT_NE(title, nullptr);
    EXPECT_FALSE(title->IsStarted());
    PressKey();
    EXPECT_TRUE(title->IsStarted());
    EXPECT_TRUE(RunToLobby());
}

}  // namespace
}  // namespace titletest
