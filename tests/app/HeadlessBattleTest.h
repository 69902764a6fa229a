#pragma once

#include <gtest/gtest.h>

#include <cstdio>

#include "masterdata/MasterData.h"
#include "support/EngineTest.h"

namespace testsupport {

// A test that plays a whole headless battle on the bundled master data, printing the runner's lines to a
// throwaway file.
class HeadlessBattleTest : public EngineTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        out = std::tmpfile();
        ASSERT_NE(out, nullptr);
    }
    void TearDown() override {
        if (out != nullptr) std::fclose(out);
        EngineTest::TearDown();
    }
    std::FILE* out = nullptr;
};

} // namespace testsupport
