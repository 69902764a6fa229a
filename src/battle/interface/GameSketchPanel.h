#pragma once

#include <unordered_map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "battle/manager/GameUISystem.h"
#include "foundation/Point.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
class SpriteRenderer;
class Toggle;
} // namespace platform
class ToggleUIComponent;

// The planning marks the player draws on the map's grid, one per point, and the preview of the mark
// under the finger. Marks are only drawings: nothing in the battle reads them. They are world sprites
// under the scene's world layer, so they stay on their cells as the camera moves.
class GameSketchPanel : public GamePanel {
public:
    enum class ToolType : int { None = 0, Box = 1, Tower = 2, Star = 3, Cross = 4, Erase = 5, Clear = 6 };
    struct IconInfo {
        ToolType type = ToolType::None;
        // Also the tool's preview.
        AuthoredTemplate<platform::SpriteRenderer> icon;
    };

    std::vector<IconInfo> iconInfos;
    platform::Ref<platform::GameObject> previewFocus;
    std::unordered_map<OrvAsset::Point, platform::Ref<platform::SpriteRenderer>> icons;

    // The scene class: "world" (the world layer's path from the UI system's object), "iconInfos"
    // ([{"type", "parent", "object"}], parents below the world layer) and "previewFocus" (the same).
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnGameStart() override;

    void Clear();
    void Preview(ToolType tool, OrvAsset::Point point);
    void Paint(ToolType tool, OrvAsset::Point point, bool eraseIfSame);
    void Erase(OrvAsset::Point point);

private:
    void Build();
    std::string worldPath;
    platform::Ref<platform::Transform> world;
    AuthoredTemplate<platform::Transform> focusTemplate;
    bool built = false;
};

// The sketch tool bar: one toggle per tool, the current one on; Clear empties the map and leaves no tool.
class GameSketchToolPanel : public GamePanel {
public:
    struct ButtonInfo {
        GameSketchPanel::ToolType type = GameSketchPanel::ToolType::None;
        platform::Ref<ToggleUIComponent> toggle;
    };
    std::vector<ButtonInfo> buttonInfos;
    GameSketchPanel::ToolType selectedTool = GameSketchPanel::ToolType::Box;

    GameSketchPanel::ToolType SelectedTool() const { return selectedTool; }

    // The layout class: "buttonInfos" ([{"type", "toggle": path, "button": path}]).
    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Select(GameSketchPanel::ToolType tool);
    void Select(int tool) { Select(static_cast<GameSketchPanel::ToolType>(tool)); }
    void Refresh();

private:
    std::vector<platform::Subscription> clicks;
};
