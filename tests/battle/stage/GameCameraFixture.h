#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/manager/GameManager.h"
#include "battle/stage/GameCamera.h"
#include "battle/stage/StageFixture.h"
#include "foundation/FakeShell.h"
#include "foundation/FileUtility.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/scene/GameObject.h"
#include "platform/device/Preferences.h"
#include "platform/device/Storage.h"
#include "support/TempFolder.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Screen.h"
#include "playerdata/UserConfig.h"

namespace cameratest {

// A battle camera with its rig as the scene authors it, under a manager that is only read (its limit
// rectangles and stage set by the test), on a 1920 x 1080 screen, with preferences in a scratch folder.
class GameCameraTest : public stagetest::StageTest {
protected:
    void SetUp() override {
        StageTest::SetUp();
        platform::Storage::ResetForTests();
        platform::Storage::SetPersistentDataPath(folder.Path());
        platform::Preferences::ResetShared();
        FileUtility::ResetForTests();
        UserConfig::ResetForTests();
        shell = std::make_unique<testsupport::FakeShell>();
        platform::Screen::SetResolution(1920, 1080);
        manager = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
        manager->SetEnabled(false);
    }
    void TearDown() override {
        GameManager::ResetForTests();
        GlobalPlatformManager::Instance().mobileDevice = false;
        GameCamera::SetWaterGlowSource(nullptr);
        shell.reset();
        UserConfig::ResetForTests();
        platform::Preferences::ResetShared();
        platform::Storage::ResetForTests();
        StageTest::TearDown();
    }

    // The rig of the battle scene, with these authored values on top of a default size of 9.
    GameCamera* MakeCamera(const nlohmann::ordered_json& values = nlohmann::ordered_json::object()) {
        platform::GameObject* root = platform::GameObject::Create("GameCamera");
        root->SetActive(false);
        platform::GameObject* upper = platform::GameObject::Create("UpperPivot", &root->GetTransform());
        platform::GameObject* inner = platform::GameObject::Create("Pivot", &upper->GetTransform());
        for (const char* name : {"Camera", "UICamera", "HighlightCamera"}) platform::GameObject::Create(name, &inner->GetTransform());
        GameCamera* made = root->AddComponent<GameCamera>();
        nlohmann::ordered_json params = {{"upperPivot", "UpperPivot"},
                                         {"pivot", "UpperPivot/Pivot"},
                                         {"camera", "UpperPivot/Pivot/Camera"},
                                         {"uiCamera", "UpperPivot/Pivot/UICamera"},
                                         {"highlightCamera", "UpperPivot/Pivot/HighlightCamera"},
                                         {"size", 9}};
        params.update(values);
        std::string error;
        EXPECT_TRUE(made->ReadParameters(params, &error)) << error;
        made->Initialize(*manager);
        root->SetActive(true);
        return made;
    }
    // Runs the ready routine, which ends at once.
    static void Ready(GameCamera& camera) { camera.StartRoutine(camera.ReadyRoutine()); }
    static platform::Vector3 At(const GameCamera& camera) { return camera.GetTransform().Position(); }

    TempFolder folder;
    std::unique_ptr<testsupport::FakeShell> shell;
    GameManager* manager = nullptr;
};

} // namespace cameratest
