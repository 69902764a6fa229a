/*
 * Keeps the drawn marks in a map from grid point to sprite, each copied from its tool's template,
 * beside a tool bar that holds the chosen tool. Read stores the templates and Initialize builds
 * them under the world layer, which must happen before Preview or Paint can draw. Paint and Erase
 * take the preview away before they change a mark. The tool bar touches the marks only for Clear;
 * otherwise it just records the choice, which SelectedTool hands out.
 */
#include "battle/interface/GameSketchPanel.h"

#include <string>

#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameUIManager.h"
#include "foundation/GlobalLogger.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

using Json = nlohmann::ordered_json;
using ToolType = GameSketchPanel::ToolType;

// Only x and y come from the grid point; z is kept, so a sprite stays at its authored depth.
void MoveTo(platform::Transform& transform, OrvAsset::Point point) {
    const platform::Vector2 at = point.ToVector();
    const platform::Vector3 old = transform.Position();
    transform.SetPosition({at.x, at.y, old.z});
}

// Each copy loads its own picture object, so two marks are alike by their picture's name.
bool SameSprite(const platform::SpritePtr& a, const platform::SpritePtr& b) {
    if (a == b) return true;
    return a != nullptr && b != nullptr && a->Name() == b->Name();
}

// The UI system's object, which the world layer hangs under.
platform::Transform* OwnerOf(platform::Transform& panel) {
    for (platform::Transform* at = &panel; at != nullptr; at = at->Parent()) {
        if (at->GetGameObject().GetComponent<GameUIManager>() != nullptr) return at;
    }
    return nullptr;
}

} // namespace

void GameSketchPanel::Read(platform::GameObject& object, const Json& params) {
    GameInterfaceClasses::ReadPanel<GameSketchPanel>(object, params);
    auto* panel = object.GetComponent<GameSketchPanel>();
    if (panel == nullptr) return;
    panel->worldPath = params.value("world", std::string());
    std::string error;
    if (const auto infos = params.find("iconInfos"); infos != params.end() && infos->is_array()) {
        for (const Json& entry : *infos) {
            IconInfo info;
            info.type = static_cast<ToolType>(entry.value("type", 0));
            if (!info.icon.Read(entry, &error)) {
                GlobalLogger::LogError(LogCategory::UI, "GameSketchPanel: iconInfos: " + error);
                // A bad entry is logged and left out, and the rest of the list is still read.
                continue;
            }
            panel->iconInfos.push_back(std::move(info));
        }
    }
    if (const auto focus = params.find("previewFocus"); focus != params.end() && !panel->focusTemplate.Read(*focus, &error))
        GlobalLogger::LogError(LogCategory::UI, "GameSketchPanel: previewFocus: " + error);
}

void GameSketchPanel::Build() {
    // Initialize can run again for another battle; the flag keeps it from building a second set of
    // templates.
    if (built) return;
    built = true;
    platform::Transform* owner = OwnerOf(GetTransform());
    platform::Transform* layer = owner != nullptr && !worldPath.empty() ? owner->Find(worldPath) : nullptr;
    // Without a UI system above the panel, a world path or an object at that path, the marks go
    // under the panel itself.
    world = layer != nullptr ? layer : &GetTransform();
    for (IconInfo& info : iconInfos) info.icon.Build(*world.Get());
    if (platform::Transform* focus = focusTemplate.Build(*world.Get())) previewFocus = &focus->GetGameObject();
}

void GameSketchPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    Build();
    // Has to follow Build: Clear goes through Preview with no tool, which also switches off the
    // tool templates just built.
    Clear();
}

void GameSketchPanel::OnGameStart() { Show(); }

// The map is emptied after the loop, not during it. A mark whose sprite is already gone is simply
// dropped.
void GameSketchPanel::Clear() {
    Preview(ToolType::None, OrvAsset::Point());
    for (auto& [point, mark] : icons) {
        if (platform::SpriteRenderer* drawn = mark.Get()) platform::Object::Destroy(&drawn->GetGameObject());
    }
    icons.clear();
}

// The template itself is what is shown as the preview, so nothing is created or destroyed while
// the finger moves. Templates of the other tools are switched off on the way.
void GameSketchPanel::Preview(ToolType tool, OrvAsset::Point point) {
    platform::GameObject* focus = previewFocus.Get();
    for (IconInfo& info : iconInfos) {
        platform::SpriteRenderer* preview = info.icon.Template();
        if (preview == nullptr) continue;
        if (info.type != tool) {
            preview->GetGameObject().SetActive(false);
            continue;
        }
        // The order matters: each is made the last sibling in turn, so under a shared parent the
        // preview comes after the focus.
        for (platform::Transform* moved : {focus != nullptr ? &focus->GetTransform() : nullptr, &preview->GetTransform()}) {
            if (moved == nullptr) continue;
            MoveTo(*moved, point);
            moved->SetAsLastSibling();
            moved->GetGameObject().SetActive(true);
        }
    }
    if (tool == ToolType::None && focus != nullptr) focus->SetActive(false);
}

void GameSketchPanel::Erase(OrvAsset::Point point) {
    Preview(ToolType::None, point);
    const auto found = icons.find(point);
    if (found == icons.end()) return;
    if (platform::SpriteRenderer* drawn = found->second.Get()) platform::Object::Destroy(&drawn->GetGameObject());
    icons.erase(found);
}

// Puts a mark on the point in place of any mark there. With eraseIfSame, painting a box on a box
// just removes it; without it the box is made anew. A tower on a box replaces it in both cases.
void GameSketchPanel::Paint(ToolType tool, OrvAsset::Point point, bool eraseIfSame) {
    Preview(ToolType::None, point);
    if (tool == ToolType::Erase) {
        Erase(point);
        return;
    }
    // When two entries have the same type, the first one is used.
    const IconInfo* info = nullptr;
    for (const IconInfo& candidate : iconInfos) {
        if (candidate.type == tool) {
            info = &candidate;
            break;
        }
    }
    platform::SpriteRenderer* shape = info != nullptr ? info->icon.Template() : nullptr;
    // A tool without a template, such as None or Clear, returns before the old mark is touched.
    if (shape == nullptr) return;
    if (const auto found = icons.find(point); found != icons.end()) {
        const platform::SpriteRenderer* drawn = found->second.Get();
        // Compared before Erase, which destroys the drawn sprite and removes the entry that found
        // points to.
        const bool same = drawn != nullptr && SameSprite(drawn->GetSprite(), shape->GetSprite());
        Erase(point);
        if (eraseIfSame && same) return;
    }
    platform::SpriteRenderer* made = info->icon.Maker().Instantiate(info->icon.Parent());
    if (made == nullptr) return;
    MoveTo(made->GetTransform(), point);
    // Preview has switched the template off above, so the copy is switched on explicitly.
    made->GetGameObject().SetActive(true);
    icons[point] = made;
}

// Tools -------------------------------------------------------------------------------------------------

void GameSketchToolPanel::Read(platform::GameObject& object, const Json& params) {
    GameInterfaceClasses::ReadPanel<GameSketchToolPanel>(object, params);
    auto* panel = object.GetComponent<GameSketchToolPanel>();
    if (panel == nullptr) return;
    const auto infos = params.find("buttonInfos");
    if (infos == params.end() || !infos->is_array()) return;
    // The click handlers hold this reference instead of the bare pointer, so a click that arrives
    // after the panel has gone does nothing.
    const platform::Ref<GameSketchToolPanel> self(panel);
    for (const Json& entry : *infos) {
        ButtonInfo info;
        info.type = static_cast<ToolType>(entry.value("type", 0));
        info.toggle = LayoutRef<ToggleUIComponent>(*panel, entry, "toggle");
        panel->buttonInfos.push_back(info);
        // An entry without a button keeps its toggle, which still shows the current tool but
        // cannot be clicked through this panel.
        if (auto* button = LayoutRef<platform::Button>(*panel, entry, "button")) {
            const ToolType type = info.type;
            panel->clicks.push_back(button->OnClick().Subscribe([self, type] {
                if (GameSketchToolPanel* tools = self.Get()) tools->Select(type);
            }));
        }
    }
}

void GameSketchToolPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    // Each battle starts with the box tool, whatever was chosen in the one before.
    selectedTool = ToolType::Box;
    Refresh();
}

// Clear is an action, not a tool that stays chosen: the marks are wiped and the selection falls to
// None, so the next tool has to be picked anew. The selection falls to None even when there is no
// sketch panel to wipe.
void GameSketchToolPanel::Select(ToolType tool) {
    if (tool == ToolType::Clear) {
        GameUIManager* ui = gameManager != nullptr ? gameManager->UIManager() : nullptr;
        if (auto* sketch = ui != nullptr ? dynamic_cast<GameSketchPanel*>(ui->SketchPanel()) : nullptr) sketch->Clear();
        selectedTool = ToolType::None;
    } else {
        selectedTool = tool;
    }
    Refresh();
}

// Sets each toggle from selectedTool alone, so a change to that field shows only after this has
// run.
void GameSketchToolPanel::Refresh() {
    for (const ButtonInfo& info : buttonInfos) {
        if (ToggleUIComponent* toggle = info.toggle.Get()) toggle->SetIsOn(info.type == selectedTool);
    }
}
