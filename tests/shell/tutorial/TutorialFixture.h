/*
 * Prepares the interface stack for tutorial tests and lets them write small tutorials as layout
 * text. StepNode and Sequence build the text, AddTutorial registers it under the type's template
 * path, and Start runs it until its first frame has passed. The player record, templates and
 * tutorial state are shared statics, so SetUp fills them anew and TearDown clears them.
 */
#pragma once

#include <memory>
#include <string>

#include "foundation/FakeShell.h"
#include "masterdata/MasterData.h"
#include "platform/device/Log.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/JsonParse.h"
#include "platform/scene/Templates.h"
#include "platform/scene/Time.h"
#include "playerdata/UserData.h"
#include "popups/BattlePopups.h"
#include "lobby/pages/LobbyPageClasses.h"
#include "lobby/pages/hangar/HangarClasses.h"
#include "shell/ShellClasses.h"
#include "shell/tutorial/Tutorial.h"
#include "shell/tutorial/TutorialClasses.h"
#include "shell/tutorial/TutorialPage.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UiLayouts.h"

namespace tutorialtest {

// The interface stack with the tutorial's classes and the bundled layouts, a fresh player record, and
// tutorial templates a test writes itself.
class TutorialTest : public testsupport::ShellTest {
protected:
    static void SetUpTestSuite() { MasterData::LoadFile(MASTER_CONTENT_BUFFER); }

    void SetUp() override {
        ShellTest::SetUp();
        // Templates are emptied before the layouts are installed, so none written by an earlier
        // test remains. The class registrations follow, and the interface manager is fetched last,
        // once layouts, classes and record are in place.
        platform::Templates::Clear();
        UiLayouts::Install();
        ShellClasses::Register();
        LobbyPageClasses::Register();
        HangarClasses::Register();
        RegisterPopupClasses();
        TutorialClasses::Register();
        Tutorial::ResetForTests();
        platform::Time::SetTimeScale(1.0f);
        UseRecord("{}");
        ui = GlobalUIManager::Instance();
    }
    void TearDown() override {
        Tutorial::ResetForTests();
        UserData::SetData(nullptr);
        platform::Templates::Clear();
        ShellTest::TearDown();
    }

    // The JSON text replaces the whole record; "{}" gives one with default values. If the text
    // does not parse, the assertion leaves this helper and the previous record stays.
    static void UseRecord(const std::string& json) {
        std::unique_ptr<UserData> record = UserData::FromJsonText(json);
        ASSERT_NE(record, nullptr);
        UserData::SetData(std::move(record));
    }
    static UserData& Record() { return *UserData::Data(); }
    static std::int32_t Progress(Tutorial::TutorialType type) {
        return Record().GetTutorialProgress(static_cast<std::int32_t>(type));
    }

    // The template of a type from a layout text (a root with "Tutorial" and its steps).
    static void AddTutorial(Tutorial::TutorialType type, const std::string& layout) {
        // The registered builder shares ownership of the parsed node, so the node outlives this
        // call and can fill more than one instance. Check runs here, so a bad layout shows at
        // registration and not when the tutorial starts.
        auto node = std::make_shared<platform::ObjectLayout::Json>(platform::ParseJsonText(layout));
        platform::ObjectLayout::Check(*node, "test");
        platform::Templates::Register(TutorialTypes::TemplatePath(type), [node](platform::GameObject& root) {
            platform::ObjectLayout::Fill(*node, root);
        });
    }
    // A root named name with endProgress and next, and these steps (layout nodes).
    static std::string Sequence(const std::string& name, int endProgress, const std::string& steps,
                                const std::string& next = "None") {
        // The arguments are pasted in unescaped: steps is a comma-separated list of nodes, and an
        // empty one gives a tutorial without children.
        return R"({"name": ")" + name + R"(", "components": [{"class": "Tutorial", "endProgress": )" +
               std::to_string(endProgress) + R"(, "next": ")" + next + R"("}], "children": [)" + steps + "]}";
    }
    static std::string StepNode(const std::string& name, const std::string& fields = "",
                                const std::string& cls = "TutorialStep") {
        // The fields are raw JSON members without a leading comma: "pause": true becomes {"class":
        // "TutorialStep", "pause": true}.
        return R"({"name": ")" + name + R"(", "components": [{"class": ")" + cls + "\"" +
               (fields.empty() ? "" : ", " + fields) + "}]}";
    }

    // Frames until the page has opened and the tutorial has had its first frame.
    void Start(Tutorial::TutorialType type, std::function<void()> onFinish = {}) {
        ASSERT_TRUE(Tutorial::StartTutorial(type, std::move(onFinish)));
        // Opening takes several frames, so this steps until the tutorial reports IsStarted, and
        // gives up after 30 frames so that a tutorial that never opens cannot hang the test.
        for (int i = 0;
             i < 30 && (Tutorial::ActiveTutorial() == nullptr || !Tutorial::ActiveTutorial()->IsStarted); ++i)
            Step();
        ASSERT_NE(Tutorial::ActiveTutorial(), nullptr);
    }

    GlobalUIManager* ui = nullptr;
    platform::LogCapture log;
};

}  // namespace tutorialtest
