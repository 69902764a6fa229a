#pragma once

// The fixture of the suites that play the window's battle by synthetic input in this process: the bundled
// master data, a 1280x720 screen and an input state of their own.
#include <cstdio>
#include <string>

#include "masterdata/MasterData.h"
#include "platform/input/Input.h"
#include "platform/ui/Screen.h"
#include "shell/Main.h"
#include "support/EngineTest.h"
#include "support/PrintedFile.h"

class InputBattleTest : public testsupport::EngineTest {
protected:
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;

    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }
    static void TearDownTestSuite() { MasterData::ResetForTests(); }
    void SetUp() override {
        EngineTest::SetUp();
        platform::Input::Reset();
        platform::Screen::SetResolution(kWidth, kHeight);
    }
    void TearDown() override {
        platform::Input::Reset();
        EngineTest::TearDown();
        Main::ResetForTests();
    }

    // All a battle printed to its output file so far.
    static std::string Printed(std::FILE* out) { return testsupport::PrintedSoFar(out); }
};
