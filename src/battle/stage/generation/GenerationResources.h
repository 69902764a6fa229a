#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "battle/stage/generation/GameStageGenerationAsset.h"
#include "battle/stage/generation/GameStageGenerationContentsSettingAsset.h"

// Where the generator finds its authored assets: the planet's generation asset by resource path and the
// global contents setting. The application's resource loader may install its own; until then the
// bundled content is read.
class GenerationResources {
public:
    static constexpr const char* kGenerationAssetPath = "Ingame/Stage/Data/Generation/stage_generation_";

    virtual ~GenerationResources() = default;

    // The asset at the path, or null, logged as a failed load, when there is none.
    virtual std::shared_ptr<const GameStageGenerationAsset> LoadGenerationAsset(const std::string& path) = 0;
    // The global contents setting, or null when there is none.
    virtual std::shared_ptr<const GameStageGenerationContentsSettingAsset> ContentsSetting() = 0;

    // The installed source, else the bundled content.
    static GenerationResources& Current();
    // Null goes back to the bundled content.
    static void Install(GenerationResources* resources);
};

// The generation assets bundled under <content>/stage/generation/: the asset at
// "Ingame/Stage/Data/Generation/<name>" is the file "<name>.json", the contents setting
// "generation_contents_setting.json". Each file is read once; a miss is remembered too.
class BundledGenerationResources final : public GenerationResources {
public:
    std::shared_ptr<const GameStageGenerationAsset> LoadGenerationAsset(const std::string& path) override;
    std::shared_ptr<const GameStageGenerationContentsSettingAsset> ContentsSetting() override;

    // The file of a bundled asset name; none for a name that is not made of a-z, 0-9 and '_' only, so
    // an id from outside can never reach another file.
    static std::optional<std::string> FileFor(const std::string& name);

private:
    std::map<std::string, std::shared_ptr<const GameStageGenerationAsset>, std::less<>> assets_;
    std::optional<std::shared_ptr<const GameStageGenerationContentsSettingAsset>> contentsSetting_;
};
