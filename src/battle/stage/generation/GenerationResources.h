#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/stage/generation/GameStageGenerationAsset.h"
#include "battle/stage/generation/GameStageGenerationContentsSettingAsset.h"
#include "battle/stage/generation/GameStagePropAsset.h"
#include "battle/stage/generation/GameStageResourceAsset.h"

// Where stage generation finds its authored assets by resource path, and the global contents setting. The
// application's resource loader may install its own source; until then the bundled content is read.
class GenerationResources {
public:
    static constexpr const char* kGenerationAssetPath = "Ingame/Stage/Data/Generation/stage_generation_";
    static constexpr const char* kResourceAssetPath = "Ingame/Stage/Data/Resource/stage_resource_";
    // Followed by the planet id and "_floor" or "_ground".
    static constexpr const char* kPropAssetPath = "Ingame/Stage/Data/Prop/stage_prop_";

    virtual ~GenerationResources() = default;

    // Each gives the asset at the path, or null, logged as a failed load, when there is none.
    virtual std::shared_ptr<const GameStageGenerationAsset> LoadGenerationAsset(const std::string& path) = 0;
    virtual std::shared_ptr<const GameStageResourceAsset> LoadResourceAsset(const std::string& path) = 0;
    virtual std::shared_ptr<const GameStagePropAsset> LoadPropAsset(const std::string& path) = 0;
    // The global contents setting, or null when there is none.
    virtual std::shared_ptr<const GameStageGenerationContentsSettingAsset> ContentsSetting() = 0;
    // The compiled master data, for a run that finds none loaded; none when there is none to give.
    virtual std::optional<std::vector<std::uint8_t>> MasterDataBytes() { return std::nullopt; }

    // The installed source, else the bundled content.
    static GenerationResources& Current();
    // Null goes back to the bundled content.
    static void Install(GenerationResources* resources);
};

// The assets bundled under <content>/stage/: "Ingame/Stage/Data/Generation/<name>" is the file
// generation/<name>.json, ".../Resource/<name>" resource/<name>.json, ".../Prop/<name>" prop/<name>.json,
// and the contents setting generation/generation_contents_setting.json. Each file is read once; a miss is
// remembered too. The master data is <content>/master/master.bin.
class BundledGenerationResources final : public GenerationResources {
public:
    std::shared_ptr<const GameStageGenerationAsset> LoadGenerationAsset(const std::string& path) override;
    std::shared_ptr<const GameStageResourceAsset> LoadResourceAsset(const std::string& path) override;
    std::shared_ptr<const GameStagePropAsset> LoadPropAsset(const std::string& path) override;
    std::shared_ptr<const GameStageGenerationContentsSettingAsset> ContentsSetting() override;
    // <content>/master/master.bin.
    std::optional<std::vector<std::uint8_t>> MasterDataBytes() override;

    // The file of a resource path; none for a path outside the three folders or a name that is not made of
    // a-z, 0-9 and '_' only, so an id from outside can never reach another file.
    static std::optional<std::string> FileFor(const std::string& path);

private:
    std::map<std::string, std::shared_ptr<const GameStageGenerationAsset>, std::less<>> generationAssets_;
    std::map<std::string, std::shared_ptr<const GameStageResourceAsset>, std::less<>> resourceAssets_;
    std::map<std::string, std::shared_ptr<const GameStagePropAsset>, std::less<>> propAssets_;
    std::optional<std::shared_ptr<const GameStageGenerationContentsSettingAsset>> contentsSetting_;
};
