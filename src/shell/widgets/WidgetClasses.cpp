/*
 * Registers a maker for each display widget under its class name, so that a layout's parameters
 * become component fields. A maker adds its component and, where it takes parameters, reads them
 * only if that gave one; a plain value that is missing keeps the default the component was built
 * with. Makers that look up other objects by path are registered with RegisterClassAfterChildren,
 * the rest with RegisterClass. Add has to run before a layout naming these classes is built.
 */
#include "shell/widgets/WidgetClasses.h"

#include "foundation/CurveRecord.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/JsonRecord.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/BarGauges.h"
#include "shell/widgets/HelpBubble.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/RandomGauge.h"
#include "shell/widgets/ToastPanel.h"
#include "shell/widgets/Tooltip.h"

namespace {

using Json = platform::ObjectLayout::Json;

// Accepts only an array of exactly two numbers; anything else, such as [1] or [1, "2"], gives the
// whole fallback, so a half-read range never comes out.
OrvAsset::MinMaxFloat Range(const Json& params, const char* key, OrvAsset::MinMaxFloat fallback) {
    const auto found = params.find(key);
    // The missing key is tested first, since the later tests look through the iterator, and the
    // size before the two elements are read.
    if (found == params.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number()) {
        return fallback;
    }
    // As authored: a reversed range stays reversed.
    OrvAsset::MinMaxFloat range;
    range.min = (*found)[0].get<float>();
    range.max = (*found)[1].get<float>();
    return range;
}

// Makes the same test as Range but has no fallback to give: a missing or misshapen value yields a
// default vector, while [3, -2] yields x 3 and y -2.
platform::Vector2 Vector(const Json& params, const char* key) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number()) {
        return {};
    }
    return {(*found)[0].get<float>(), (*found)[1].get<float>()};
}

// Fills the part both progress classes have in common, so the trophy one adds only its own image.
void ReadProgress(ProgressComponent& progress, const Json& params) {
    progress.gauge = LayoutRef<platform::Image>(progress, params, "gauge");
    progress.text = LayoutRef<platform::Text>(progress, params, "text");
}

void AddHelpBubble(platform::GameObject& object, const Json& params) {
    HelpBubble* bubble = object.AddComponent<HelpBubble>();
    if (bubble == nullptr) return;
    bubble->left = LayoutRef<platform::RectTransform>(*bubble, params, "left");
    bubble->right = LayoutRef<platform::RectTransform>(*bubble, params, "right");
    bubble->up = LayoutRef<platform::RectTransform>(*bubble, params, "up");
    bubble->down = LayoutRef<platform::RectTransform>(*bubble, params, "down");
    for (const auto& path : params.value("text", Json::array())) {
        // An entry that is no string, or a path that leads to no object, is passed over, so the
        // list can be shorter than the authored one: 3 paths of which 1 is unknown give 2 entries.
        if (!path.is_string()) continue;
        if (platform::Transform* found = bubble->GetTransform().Find(path.get<std::string>())) {
            bubble->text.push_back(found->GetGameObject().GetComponent<LocalizationText>());
        }
    }
    OrvAsset::ReadCurveParameter("HelpBubble", params, "curve", bubble->curve);
    bubble->useGlobalTime = params.value("useGlobalTime", bubble->useGlobalTime);
    bubble->SetTimeOffset(params.value("timeOffset", bubble->TimeOffset()));
    // The group is taken from the widget's own object, not looked up by a path.
    bubble->SetMainCanvasGroup(object.GetComponent<platform::CanvasGroup>());
}

}  // namespace

void WidgetClasses::Add() {
    using platform::ObjectLayout;
    ObjectLayout::RegisterClass("SimpleGauge", [](platform::GameObject& object, const Json&) {
        object.AddComponent<SimpleGauge>();
    });
    ObjectLayout::RegisterClass("SizeGauge", [](platform::GameObject& object, const Json& params) {
        if (auto* gauge = object.AddComponent<SizeGauge>()) {
            gauge->setWidth = params.value("setWidth", gauge->setWidth);
            gauge->width = params.value("width", gauge->width);
            gauge->setHeight = params.value("setHeight", gauge->setHeight);
            gauge->height = params.value("height", gauge->height);
        }
    });
    // The gauge is an image found by path, so the children must be there first.
    ObjectLayout::RegisterClassAfterChildren("RandomGauge", [](platform::GameObject& object, const Json& params) {
        if (auto* gauge = object.AddComponent<RandomGauge>()) {
            gauge->gauge = LayoutRef<platform::Image>(*gauge, params, "gauge");
            // Each range falls back on its own, so one misshapen pair leaves the other three as
            // authored.
            gauge->valueRange = Range(params, "valueRange", gauge->valueRange);
            gauge->speedRange = Range(params, "speedRange", gauge->speedRange);
            gauge->delayAtMin = Range(params, "delayAtMin", gauge->delayAtMin);
            gauge->delayAtMax = Range(params, "delayAtMax", gauge->delayAtMax);
        }
    });
    ObjectLayout::RegisterClassAfterChildren("ProgressComponent", [](platform::GameObject& object, const Json& params) {
        if (auto* progress = object.AddComponent<ProgressComponent>()) ReadProgress(*progress, params);
    });
    ObjectLayout::RegisterClassAfterChildren(
        "TrophyProgressComponent", [](platform::GameObject& object, const Json& params) {
            if (auto* progress = object.AddComponent<TrophyProgressComponent>()) {
                ReadProgress(*progress, params);
                progress->imageTrophy = LayoutRef<platform::Image>(*progress, params, "imageTrophy");
            }
        });
    ObjectLayout::RegisterClassAfterChildren("ToastPanel", [](platform::GameObject& object, const Json& params) {
        if (auto* toast = object.AddComponent<ToastPanel>()) {
            toast->text = LayoutRef<platform::Text>(*toast, params, "text");
            toast->duration = params.value("duration", toast->duration);
            toast->SetMainCanvasGroup(object.GetComponent<platform::CanvasGroup>());
        }
    });
    ObjectLayout::RegisterClass("Tooltip", [](platform::GameObject& object, const Json& params) {
        if (auto* tooltip = object.AddComponent<Tooltip>()) {
            // A layout that names no key gets an empty one.
            tooltip->SetTooltipKey(params.value("tooltipKey", std::string()));
            tooltip->isBottom = params.value("isBottom", false);
            tooltip->offset = Vector(params, "offset");
        }
    });
    ObjectLayout::RegisterClassAfterChildren("HelpBubble", &AddHelpBubble);
}
