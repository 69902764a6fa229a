/*
 * Replaces the battle scene's help bubble with one that draws through the interface's HelpBubble
 * widget. SetBubble updates the bubble it already has, or asks the global UI manager for one and
 * keeps it for later calls.
 */
#include "battle/interface/GameInterfaceHelpBubble.h"

#include "battle/manager/GameScene.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/HelpBubble.h"

void GameInterfaceHelpBubble::RegisterComponent() {
    GameScene::RegisterComponentAfterChildren(
        "GameHelpBubble", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
            if (GameInterfaceHelpBubble* made = object.AddComponent<GameInterfaceHelpBubble>()) {
                ReadParameters(*made, params);
            }
        });
}

// A text function, when given, takes precedence over textKey.
void GameInterfaceHelpBubble::SetBubble(DirectionType direction, const std::string& textKey,
                                        const std::function<std::string()>& text) {
    platform::RectTransform* placement = GetGameObject().GetComponent<platform::RectTransform>();
    if (auto* shown = dynamic_cast<HelpBubble*>(bubble.Get())) {
        // When the bubble sits on this very object, its placement would be itself; null is passed
        // instead, so that it is not positioned against its own rectangle.
        if (placement != nullptr && &placement->GetGameObject() == &shown->GetGameObject()) placement = nullptr;
        text ? shown->Set(placement, direction, text) : shown->Set(placement, direction, textKey);
        return;
    }
    // A template without a bubble of its own takes the interface's help bubble on its placement.
    if (bubble || placement == nullptr) return;
    GlobalUIManager* ui = GlobalUIManager::Instance();
    HelpBubble* made = text ? ui->ShowHelpBubble(placement, direction, text) : ui->ShowHelpBubble(placement, direction, textKey);
    // Remembered so that the next call updates this bubble instead of opening another.
    bubble = made;
}
