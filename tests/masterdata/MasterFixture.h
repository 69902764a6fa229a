#pragma once

#include "masterdata/MasterData.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string_view>
#include <vector>

// Builds master-data buffers for tests from JSON snippets in the schema's text form
// (unquoted keys, enum names), and resets the store around each test.
class MasterFixture {
public:
    static std::vector<std::uint8_t> Build(std::string_view json);
    // Builds the snippet and loads it into MasterData.
    static void Load(std::string_view json);
};

class MasterDataTest : public ::testing::Test {
protected:
    void SetUp() override { MasterData::ResetForTests(); }
    void TearDown() override { MasterData::ResetForTests(); }
};
