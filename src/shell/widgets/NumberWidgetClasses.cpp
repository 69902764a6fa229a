/*
 * Builds the sprite-digit number and the difficulty badge from layout parameters. Both handlers
 * turn picture names into sprites through Picture, which gives them all the one spriteSize of the
 * same parameter block. They run after the children, because the template and image paths refer to
 * objects that must already exist.
 */
#include "shell/widgets/NumberWidgetClasses.h"

#include <algorithm>
#include <memory>
#include <string>

#include "foundation/ImageNumberText.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/ui/Image.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/DifficultyComponent.h"

namespace {

using Json = platform::ObjectLayout::Json;

// A named picture of the authored size; null for an empty name. The back end finds the picture by
// its name, as the layout's images do.
platform::SpritePtr Picture(const Json& name, const Json& params) {
    if (!name.is_string() || name.get<std::string>().empty()) return nullptr;
    int width = 0;
    int height = 0;
    // The size counts only as a pair of whole numbers; otherwise the picture is made with 0 by 0.
    // Negative sides are raised to 0, so [-5, 32] becomes 0 by 32.
    if (const auto size = params.find("spriteSize");
        size != params.end() && size->is_array() && size->size() == 2 && (*size)[0].is_number_integer() &&
        (*size)[1].is_number_integer()) {
        width = std::max((*size)[0].get<int>(), 0);
        height = std::max((*size)[1].get<int>(), 0);
    }
    return platform::MakeSprite(name.get<std::string>(), width, height);
}

platform::SpritePtr Picture(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() ? Picture(*found, params) : nullptr;
}

// A missing or non-numeric gap counts as 0.
float Number(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_number() ? found->get<float>() : 0.0f;
}

void AddImageNumberText(platform::GameObject& object, const Json& params) {
    auto* text = object.AddComponent<OrvAsset::ImageNumberText>();
    if (text == nullptr) return;
    text->SetTemplate(LayoutRef<platform::Image>(*text, params, "template"));
    const std::string alignment = params.value("alignment", std::string("Center"));
    // The match is exact, so any other text, including "left" in lower case, gives CENTER.
    text->SetAlignment(alignment == "Left"    ? OrvAsset::NumberAlignment::LEFT
                       : alignment == "Right" ? OrvAsset::NumberAlignment::RIGHT
                                              : OrvAsset::NumberAlignment::CENTER);
    auto asset = std::make_shared<OrvAsset::NumberTextAsset>();
    if (const auto digits = params.find("numberSprites"); digits != params.end() && digits->is_array()) {
        // An empty or non-string name still adds a null entry, which keeps each picture at the
        // index of its digit: the fourth name stays at numbers[3].
        for (const Json& digit : *digits) asset->numbers.push_back(Picture(digit, params));
    }
    asset->numberGap = Number(params, "numberGap");
    asset->comma = Picture(params, "commaSprite");
    asset->commaGap = Number(params, "commaGap");
    asset->dot = Picture(params, "dotSprite");
    asset->dotGap = Number(params, "dotGap");
    text->SetValue(params.value("value", 0));
    // Digits after the dot, when the asset has one.
    text->SetFloatingPoint(params.value("floatingPoint", 0));
    // Handed over last, once its pictures and gaps are filled in and the text has its template,
    // alignment and value; asset is not to be used after the move.
    text->SetAsset(std::move(asset));
}

void AddDifficultyComponent(platform::GameObject& object, const Json& params) {
    auto* badge = object.AddComponent<DifficultyComponent>();
    if (badge == nullptr) return;
    auto* image = LayoutRef<platform::Image>(*badge, params, "image");
    // The object's own Image stands in both when no path is given and when the path finds none.
    badge->image = image != nullptr ? image : object.GetComponent<platform::Image>();
    if (const auto sprites = params.find("badgeSprites"); sprites != params.end() && sprites->is_array()) {
        // Null entries are kept here too, so a difficulty without a badge does not shift the later
        // ones.
        for (const Json& sprite : *sprites) badge->sprites.push_back(Picture(sprite, params));
    }
}

} // namespace

void NumberWidgetClasses::Add() {
    platform::ObjectLayout::RegisterClassAfterChildren("ImageNumberText", &AddImageNumberText);
    platform::ObjectLayout::RegisterClassAfterChildren("DifficultyComponent", &AddDifficultyComponent);
}
