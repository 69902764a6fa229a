#pragma once

#include <functional>
#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "battle/interface/HudTemplate.h"
#include "foundation/FlexibleList.h"
#include "foundation/UIComponent.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class IconBuildingComponent;
class IGameStatusProvider;
class ToggleUIComponent;

// One fusion recipe: the two source buildings as the player has them and the fusion they make, locked
// while either source is.
class FusionRecipeComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<IconBuildingComponent> building1, building2, fusionBuilding;

    void ReadLayout(const nlohmann::ordered_json& params);
    // The recipe of the fusion building id; nothing for an id without a master building.
    void Set(const IGameStatusProvider* statusProvider, const std::string& id);
    void Set(const IGameStatusProvider* statusProvider, const std::string& source1, const std::string& source2,
             const std::string& fusion);
};

// The fusion recipes for a player: all of them, or those that use one building (shown first in its row).
class FusionRecipePanel : public OrvAsset::UIComponent {
public:
    using FullListOpener = std::function<void(const IGameStatusProvider* statusProvider)>;

    platform::Ref<ToggleUIComponent> toggleEmpty;
    platform::Ref<ToggleUIComponent> toggleAllListButton;
    HudTemplate<FusionRecipeComponent> recipeTemplate;
    const IGameStatusProvider* statusProvider = nullptr;
    platform::Subscription allListClick;

    // "toggleEmpty", "toggleAllListButton" and the full list's "buttonAllList" by path, "template" as
    // {"parent", "object"}.
    void ReadLayout(const nlohmann::ordered_json& params);
    // No provider lists for the current player.
    void Set(const IGameStatusProvider* statusProvider);
    void Set(const IGameStatusProvider* statusProvider, const std::string& id);
    // Opens the full list for the last provider.
    void OnClickAllList();
    FlexibleList<FusionRecipeComponent>* Components() const { return components_.get(); }
    int Shown() const { return shown_; }

    // The full recipe list's popup, installed by whoever links the popups.
    static void SetFullListOpener(FullListOpener opener);

private:
    void Fill(const IGameStatusProvider* provider, const std::string* id);

    std::unique_ptr<FlexibleList<FusionRecipeComponent>> components_;
    int shown_ = 0;
};
