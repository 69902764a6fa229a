/*
 * Chooses the name of a battle's stage panel and turns the authored layout files into templates
 * under those names. Register walks the list from Names, which builds each entry with Name, so
 * registration and lookup cannot drift apart. Text that does not parse is reported while
 * registering, whereas a wrong layout structure shows up only at the first fill.
 */
#include "battle/interface/GameStagePanelAssets.h"

#include <memory>
#include <stdexcept>

#include "battle/manager/GameTemplates.h"
#include "foundation/GlobalLogger.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/JsonParse.h"
#include "shell/ContentAsset.h"
#include "shell/ResourcePaths.h"

namespace {

using Json = platform::ObjectLayout::Json;

constexpr const char* kPrefix = "ingame_stage_panel_";
constexpr const char* kFolder = "ui/StagePanel/";

// The one place that decides whether mode or stage type names the panel; a mode added here also
// enters Names.
bool IsModeWithPanel(MasterGameModeType mode) {
    return mode == MasterGameModeType::Endless || mode == MasterGameModeType::StrongholdDefense ||
           mode == MasterGameModeType::TrojanHorse;
}

// A layout read once; checked when first made, since its classes may be registered after it was found.
struct Layout {
    std::string key;
    Json node;
    enum class State { Unchecked, Good, Bad } state = State::Unchecked;

    // The check runs before anything is filled, so a bad layout leaves the root as it was. The
    // outcome is remembered, and later calls neither check nor log again.
    void Fill(platform::GameObject& root) {
        if (state == State::Unchecked) {
            try {
                platform::ObjectLayout::Check(node, key);
                state = State::Good;
            } catch (const std::runtime_error& error) {
                GlobalLogger::LogError(LogCategory::UI, std::string("Invalid layout ") + error.what());
                state = State::Bad;
            }
        }
        if (state == State::Good) platform::ObjectLayout::Fill(node, root);
    }
};

} // namespace

// Endless on an Extermination stage gives "ingame_stage_panel_endless", while Standard on the same
// stage gives "ingame_stage_panel_extermination".
std::string GameStagePanelAssets::Name(MasterGameModeType mode, MasterStageType stageType) {
    const char* name = IsModeWithPanel(mode) ? MasterSchema::EnumNameMasterGameModeType(mode)
                                             : MasterSchema::EnumNameMasterStageType(stageType);
    return kPrefix + ResourcePaths::Lower(name);
}

std::vector<std::string> GameStagePanelAssets::Names() {
    std::vector<std::string> names;
    for (MasterStageType type : MasterSchema::EnumValuesMasterStageType()) {
        // Standard has no panel of its own, so Name falls through to the stage type. In the second
        // loop the mode decides and the None passed there is ignored.
        if (type != MasterStageType::None) names.push_back(Name(MasterGameModeType::Standard, type));
    }
    for (MasterGameModeType mode : MasterSchema::EnumValuesMasterGameModeType()) {
        if (IsModeWithPanel(mode)) names.push_back(Name(mode, MasterStageType::None));
    }
    return names;
}

void GameStagePanelAssets::Register() {
    for (const std::string& name : Names()) {
        const std::string key = kFolder + name;
        std::string text;
        std::string error;
        if (!ReadContentRecordText(key, text, error)) continue;
        auto layout = std::make_shared<Layout>();
        layout->key = key;
        try {
            layout->node = platform::ParseJsonText(text);
        } catch (const std::exception& failure) {
            GlobalLogger::LogError(LogCategory::UI, std::string("Invalid layout ") + key + ": " + failure.what());
            continue;
        }
        // The lambda shares ownership of the layout, which keeps it alive after this loop and lets
        // every panel made from the template use the same check result.
        GameTemplates::Register(GameTemplates::Kind::GameSystem, name,
                                [layout](platform::GameObject& root) { layout->Fill(root); });
    }
}
