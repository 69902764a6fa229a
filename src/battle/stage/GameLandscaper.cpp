/*
 * Dresses a stage when it is readied: it gives the water its material and shoreline mesh, outlines
 * the walls and, on fog-of-war stages, lays the fog. The scene's parameters come first, through
 * ReadParameters, which fills the numbers, colours, tilemap templates and tiles. Ready then stores
 * the manager and the stage in members and returns ReadyRoutine, which does the work from those
 * members. A bad parameter or a missing asset is logged, and the rest is still read.
 */
#include "battle/stage/GameLandscaper.h"

#include <string>
#include <utility>
#include <vector>

#include "battle/manager/GameManager.h"
#include "battle/manager/GameScene.h"
#include "battle/stage/GameStage.h"
#include "foundation/GlobalLogger.h"
#include "platform/scene/GameObject.h"
#include "platform/records/JsonError.h"
#include "platform/records/JsonRecord.h"
#include "platform/scene/Templates.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/MeshRenderer.h"
#include "platform/tilemap/StageLayout.h"
#include "platform/tilemap/Tilemap.h"

using platform::Matrix4x4;

const Matrix4x4 GameLandscaper::Rotation90Matrix = Matrix4x4::RotateZ(90.0f);
const Matrix4x4 GameLandscaper::Rotation180Matrix = Matrix4x4::RotateZ(180.0f);
const Matrix4x4 GameLandscaper::Rotation270Matrix = Matrix4x4::RotateZ(270.0f);
const Matrix4x4 GameLandscaper::FlipXMatrix = Matrix4x4::Scale({-1.0f, 1.0f, 1.0f});
const Matrix4x4 GameLandscaper::FlipYMatrix = Matrix4x4::Scale({1.0f, -1.0f, 1.0f});
// The order of the factors matters: a flip times a quarter turn mirrors across a diagonal, and
// swapping the two factors here would give the matrix of FlipYRotation90Matrix, the other
// diagonal.
const Matrix4x4 GameLandscaper::FlipXRotation90Matrix = Matrix4x4::Scale({-1.0f, 1.0f, 1.0f}) * Matrix4x4::RotateZ(90.0f);
const Matrix4x4 GameLandscaper::FlipYRotation90Matrix = Matrix4x4::Scale({1.0f, -1.0f, 1.0f}) * Matrix4x4::RotateZ(90.0f);

namespace {

constexpr const char* kLog = "[GameLandscaper] ";

// The scene parameters, over the component's defaults.
struct Parameters {
    // ReadParameters fills this struct by position, so a field added, removed or moved here needs
    // the same change in its initialiser; two swapped floats would still compile.
    float shoreWidth = 0.0f;
    float upOffset = 0.0f;
    float upReflectionOffset = 0.0f;
    float upReflectionAlpha = 0.0f;
    float upReflectionUVMultiplier = 0.0f;
    std::string outlineTemplate;
    float outlineTilemapZ = 0.0f;
    std::string fogTemplate;
    // Empty stands for "not given" and keeps the component's colour; otherwise exactly four
    // numbers are needed, which ToColor checks.
    std::vector<float> fogColorOnReady;
    std::vector<float> fogColorOnStart;
    std::string tiles;

    static constexpr auto JsonFields() {
        using P = Parameters;
        using platform::JsonField;
        return std::make_tuple(
            JsonField("shoreWidth", &P::shoreWidth), JsonField("upOffset", &P::upOffset),
            JsonField("upReflectionOffset", &P::upReflectionOffset),
            JsonField("upReflectionAlpha", &P::upReflectionAlpha),
            JsonField("upReflectionUVMultiplier", &P::upReflectionUVMultiplier),
            JsonField("outlineTemplate", &P::outlineTemplate), JsonField("outlineTilemapZ", &P::outlineTilemapZ),
            JsonField("fogTemplate", &P::fogTemplate), JsonField("fogColorOnReady", &P::fogColorOnReady),
            JsonField("fogColorOnStart", &P::fogColorOnStart), JsonField("tiles", &P::tiles));
    }
};

// An empty list gives the fallback and four numbers give a colour, taken as they are without
// clamping. Any other length throws with the key in the message, so [1, 0.5, 0] is an error and
// not an opaque colour.
platform::Color ToColor(const std::vector<float>& rgba, const char* key, platform::Color fallback) {
    if (rgba.empty()) return fallback;
    if (rgba.size() != 4) throw platform::JsonError(std::string(key) + ": expected [r, g, b, a]");
    return {rgba[0], rgba[1], rgba[2], rgba[3]};
}

// A tilemap template from a layout file (its tilemap on the root), registered under its content key.
OrvAsset::ObjectTemplate<platform::Tilemap> TilemapTemplate(const std::string& key) {
    if (key.empty()) return {};
    // Only the first use of a key builds and registers its factory; later ones find it registered
    // and go straight to the wrapper below.
    if (!platform::Templates::Exists(key)) {
        platform::Templates::Factory factory = platform::StageLayout::Factory(key);
        if (!factory) {
            GlobalLogger::LogError(LogCategory::Game, std::string(kLog) + "no tilemap template " + key);
            return {};
        }
        platform::Templates::Register(key, std::move(factory));
    }
    // The key is captured by value because the returned template outlives this call. Copies are
    // made only when the template is used, so a layout without a tilemap on its root is noticed
    // then and not here.
    return OrvAsset::ObjectTemplate<platform::Tilemap>([key](platform::Transform* parent) -> platform::Tilemap* {
        platform::GameObject* copy = platform::Templates::Instantiate(key, parent);
        if (copy == nullptr) return nullptr;
        if (auto* tilemap = copy->GetComponent<platform::Tilemap>()) return tilemap;
        GlobalLogger::LogError(LogCategory::Game, std::string(kLog) + key + ": no tilemap on the template's root");
        // The copy is already in the scene below the parent, so it is removed at once instead of
        // being left there without an owner.
        platform::Object::DestroyImmediate(copy);
        return nullptr;
    });
}

// One parameter at a time, so that a bad value keeps only its own default.
void ReadEach(const nlohmann::ordered_json& params, Parameters& read, const std::string& owner) {
    if (!params.is_object()) {
        // Null counts as "no parameters" and passes silently; a list, string or number is logged.
        // Both leave the values untouched.
        if (!params.is_null()) GlobalLogger::LogError(LogCategory::Game, std::string(kLog) + owner + ": parameters are not an object");
        return;
    }
    for (const auto& [key, value] : params.items()) {
        nlohmann::ordered_json one = nlohmann::ordered_json::object();
        one[key] = value;
        // A failed read may already have written part of its value, so the whole struct is put
        // back. If "shoreWidth" reads well and "upOffset" then throws, the new shoreWidth stays
        // and upOffset keeps its default.
        const Parameters before = read;
        try {
            platform::FromJson(one, read);
        } catch (const platform::JsonError& error) {
            read = before;
            GlobalLogger::LogError(LogCategory::Game, std::string(kLog) + owner + ": " + error.what());
        }
    }
}

// The length of a colour is checked only here, after ReadEach, so its error needs its own catch:
// it is logged and the fallback stays.
platform::Color ReadColor(const std::vector<float>& rgba, const char* key, platform::Color fallback, const std::string& owner) {
    try {
        return ToColor(rgba, key, fallback);
    } catch (const platform::JsonError& error) {
        GlobalLogger::LogError(LogCategory::Game, std::string(kLog) + owner + ": " + error.what());
        return fallback;
    }
}

struct NamedTile {
    const char* name;
    GameLandscaper::TileField field;
};

// Pairs each name looked up in the palette with the member that receives the tile. A new tile
// member needs an entry here to be filled from a palette, and the name must match the palette's.
constexpr NamedTile kTiles[] = {
    {"tileOutline1DotB", &GameLandscaper::tileOutline1DotB},
    {"tileOutline1DotT", &GameLandscaper::tileOutline1DotT},
    {"tileOutline2Dot", &GameLandscaper::tileOutline2Dot},
    {"tileOutline2DotD", &GameLandscaper::tileOutline2DotD},
    {"tileOutline2DotB", &GameLandscaper::tileOutline2DotB},
    {"tileOutline2DotT", &GameLandscaper::tileOutline2DotT},
    {"tileOutline3DotB", &GameLandscaper::tileOutline3DotB},
    {"tileOutline3DotT", &GameLandscaper::tileOutline3DotT},
    {"tileOutline4Dot", &GameLandscaper::tileOutline4Dot},
    {"tileOutline1Side", &GameLandscaper::tileOutline1Side},
    {"tileOutline1SideB", &GameLandscaper::tileOutline1SideB},
    {"tileOutline1SideT", &GameLandscaper::tileOutline1SideT},
    {"tileOutline2SideB", &GameLandscaper::tileOutline2SideB},
    {"tileOutline2SideT", &GameLandscaper::tileOutline2SideT},
    {"tileOutline3Side", &GameLandscaper::tileOutline3Side},
    {"tileOutline3SideB", &GameLandscaper::tileOutline3SideB},
    {"tileOutline3SideT", &GameLandscaper::tileOutline3SideT},
    {"tileOutlineBridgeH", &GameLandscaper::tileOutlineBridgeH},
    {"tileOutlineBridgeV", &GameLandscaper::tileOutlineBridgeV},
    {"tileOutlineFull", &GameLandscaper::tileOutlineFull},
    {"tileFogFull", &GameLandscaper::tileFogFull},
    {"tileFogSide", &GameLandscaper::tileFogSide},
    {"tileFogSideCorner", &GameLandscaper::tileFogSideCorner},
    {"tileFogCornerIn", &GameLandscaper::tileFogCornerIn},
    {"tileFogCornerOut", &GameLandscaper::tileFogCornerOut},
    {"tileFogCornerOut2", &GameLandscaper::tileFogCornerOut2},
};

} // namespace

void GameLandscaper::RegisterComponent() {
    GameScene::RegisterComponent("GameLandscaper", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        if (auto* made = object.AddComponent<GameLandscaper>()) made->ReadParameters(params);
    });
}

void GameLandscaper::ReadParameters(const nlohmann::ordered_json& params) {
    // Seeded with the component's present values, so a number missing from the parameters keeps
    // its own. Names and colours start empty, which means "not given".
    Parameters read{shoreWidth, upOffset, upReflectionOffset, upReflectionAlpha, upReflectionUVMultiplier, {},
                    outlineTilemapZ, {}, {}, {}, {}};
    const std::string& owner = GetGameObject().Name();
    ReadEach(params, read, owner);
    fogColorOnReady = ReadColor(read.fogColorOnReady, "fogColorOnReady", fogColorOnReady, owner);
    fogColorOnStart = ReadColor(read.fogColorOnStart, "fogColorOnStart", fogColorOnStart, owner);
    shoreWidth = read.shoreWidth;
    upOffset = read.upOffset;
    upReflectionOffset = read.upReflectionOffset;
    upReflectionAlpha = read.upReflectionAlpha;
    upReflectionUVMultiplier = read.upReflectionUVMultiplier;
    outlineTilemapZ = read.outlineTilemapZ;
    // Unlike the numbers, a template whose name is missing or can't be loaded becomes an empty
    // one, replacing what the member held.
    outlineTemplate = TilemapTemplate(read.outlineTemplate);
    fogTemplate = TilemapTemplate(read.fogTemplate);
    // Without a palette name, or with a palette that doesn't load, the tile members stay as they
    // were.
    if (read.tiles.empty()) return;
    const std::shared_ptr<const platform::StageLayout> palette = platform::StageLayout::Load(read.tiles);
    if (palette == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, std::string(kLog) + "no tile palette " + read.tiles);
        return;
    }
    for (const NamedTile& named : kTiles) {
        // A name the palette lacks sets its member to null and is logged; the loop goes on, so one
        // gap doesn't cost the other tiles.
        this->*named.field = palette->FindTile(named.name);
        if (this->*named.field == nullptr) {
            GlobalLogger::LogError(LogCategory::Game, std::string(kLog) + read.tiles + " has no tile " + named.name);
        }
    }
}

void GameLandscaper::Awake() {
    platform::GameObject& object = GetGameObject();
    // An assigned reference wins, then a component already on the object, and only then is one
    // added, so the object doesn't get a second filter or renderer.
    if (!meshFilter) {
        auto* filter = object.GetComponent<platform::MeshFilter>();
        meshFilter = filter != nullptr ? filter : object.AddComponent<platform::MeshFilter>();
    }
    if (!meshRenderer) {
        auto* renderer = object.GetComponent<platform::MeshRenderer>();
        meshRenderer = renderer != nullptr ? renderer : object.AddComponent<platform::MeshRenderer>();
    }
}

platform::Routine GameLandscaper::Ready(GameManager& manager) {
    gameManager = &manager;
    // A stage of another type makes the cast null; ReadyRoutine logs that and ends without
    // building anything.
    stage = dynamic_cast<GameStage*>(manager.Stage.Get());
    return ReadyRoutine();
}

platform::Routine GameLandscaper::Ready(GameManager& manager, GameStage& readied) {
    gameManager = &manager;
    stage = &readied;
    return ReadyRoutine();
}

// Takes no arguments on purpose of lifetime: a coroutine can outlive its caller's references, so
// it reads the stage and manager from the members Ready has set. Without a stage it ends with no
// frame's wait.
platform::Routine GameLandscaper::ReadyRoutine() {
    GameStage* map = stage.Get();
    if (map == nullptr) {
        GlobalLogger::LogError(LogCategory::Game, std::string(kLog) + "no stage to dress");
        co_return;
    }
    if (platform::MeshRenderer* renderer = meshRenderer.Get()) renderer->SetSharedMaterial(map->waterMaterial);
    platform::MeshPtr mesh = GenerateWaterShorelineMesh();
    if (platform::MeshFilter* filter = meshFilter.Get()) filter->SetSharedMesh(std::move(mesh));
    GenerateWallOutline();
    const GameManager* manager = gameManager.Get();
    if (manager != nullptr && manager->IsFogOfWarStage) GenerateFogOfWar();
    // Everything is built before this wait, so the routine completes a frame after its work is
    // done.
    co_await platform::NextFrame{};
}

void GameLandscaper::OnScreenCovered() {
    // Does nothing while there is no fog tilemap, as on a stage without fog of war.
    if (platform::Tilemap* fog = fogOfWar.Get()) fog->SetTintColor(fogColorOnStart);
}

// A water tile lies on layer z = 0, has a grid collider and carries "down" in its name. The search
// is case-sensitive: "lake_down_2" matches and "lake_Down" doesn't, so renaming a tile can change
// the answer. An empty cell is not water.
bool GameLandscaper::IsWaterTile(const platform::Tilemap& tilemap, platform::Vector3Int cell) {
    if (cell.z != 0 || tilemap.GetColliderType(cell) != platform::TileColliderType::Grid) return false;
    const platform::TileBase* tile = tilemap.GetTile(cell);
    return tile != nullptr && tile->Name().find("down") != std::string::npos;
}
