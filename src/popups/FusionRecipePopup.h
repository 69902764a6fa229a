#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/Text.h"
#include "popups/ClosablePopup.h"

class IGameStatusProvider;

// The fusion recipes that use a building as one of their two sources: a row per recipe with the
// partner building's name and the fusion's name. Without a building it lists every recipe, the row's
// "Source" text naming the first source.
class FusionRecipePopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "FusionRecipePopup";
    const char* ClassName() const override { return kClassName; }

    struct Recipe {
        std::string partnerId;
        std::string fusionId;
        bool operator==(const Recipe&) const = default;
    };

    platform::Ref<platform::Text> textName;
    platform::Ref<platform::Transform> recipePanel;
    // A row: "Partner" and "Fusion" texts.
    nlohmann::ordered_json recipeElement;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(const IGameStatusProvider* status, const std::string& idTag);
    void Set(const IGameStatusProvider* status);

    const std::vector<Recipe>& Recipes() const { return recipes_; }
    // The first source of each recipe, in the full list only.
    const std::vector<std::string>& Sources() const { return sources_; }

private:
    void Fill(const std::string* idTag);

    std::vector<Recipe> recipes_;
    std::vector<std::string> sources_;
    std::vector<platform::Ref<platform::GameObject>> rows_;
};

// The full list of fusion recipes, opened from a recipe panel's all-list button: the same popup over a
// template of its own.
class FusionRecipeFullPopup : public FusionRecipePopup {
public:
    static constexpr const char* kClassName = "FusionRecipeFullPopup";
    const char* ClassName() const override { return kClassName; }
};
