/*
 * Teaches the object layouts two classes, turning JSON parameters into configured components.
 * Register hands AddClasses to the layout system, which then calls back with a game object and its
 * parameters for each entry. Transition entries pass through ReadCurves, TransitionCurve and
 * Channel, from the whole entry down to a single animated value; ReadTransition enters the same
 * path for elements that are created elsewhere. Sprite numbers are built in one step from a
 * template renderer, an alignment and a list of digit pictures.
 */
#include "foundation/LayoutClasses.h"

#include <exception>
#include <memory>
#include <string>

#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "foundation/ImageNumberText.h"
#include "foundation/UITransitionComponent.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/JsonRecord.h"
#include "platform/scene/GameObject.h"

namespace OrvAsset {

namespace {

using Json = platform::ObjectLayout::Json;

// One channel: {"from", "to"} eases in and out; "keys" give a curve of their own.
FromTo01Curve Channel(const Json& entry) {
    CurveRecord record;
    platform::FromJson(entry, record);
    // The default curve shape is replaced only when the entry brings keys, while the range is
    // always taken from the record.
    FromTo01Curve curve = FromTo01Curve::Default();
    if (!record.keys.empty()) curve.curve = record.Curve();
    curve.from = record.from;
    curve.to = record.to;
    return curve;
}

// A transition of the named channels only: what it does not name it leaves alone (alpha stays 1).
std::shared_ptr<UITransitionCurveAsset> TransitionCurve(const Json& node) {
    auto asset = std::make_shared<UITransitionCurveAsset>();
    UITransitionCurve& data = asset->data;
    data.duration = node.value("duration", data.duration);
    data.smooth = node.value("smooth", data.smooth);
    // Everything starts out ignored, and reading a channel clears the flag of its group. A flag
    // covers a whole group: naming only "xPosition" switches position on for all four position
    // curves.
    data.ignorePosition = data.ignoreRotation = data.ignoreScale = true;
    data.alphaCurve = {nullptr, 1.0f, 1.0f};
    data.xScaleCurve = data.yScaleCurve = {nullptr, 1.0f, 1.0f};
    const auto read = [&node](const char* key, FromTo01Curve& curve, bool& ignore) {
        const auto found = node.find(key);
        if (found == node.end()) return;
        curve = Channel(*found);
        ignore = false;
    };
    // Alpha has no ignore flag in the data, so this one only satisfies the reader's signature; an
    // unnamed alpha keeps the constant range 1 to 1 set above.
    bool alphaIgnored = true;
    read("alpha", data.alphaCurve, alphaIgnored);
    read("scale", data.xScaleCurve, data.ignoreScale);
    // "scale" has to be spread to both axes before the single axes are read, so that these can
    // override it. With "scale" from 0 to 1 and "yScale" from 0.5 to 1, x runs from 0 and y from
    // 0.5.
    if (!data.ignoreScale) data.yScaleCurve = data.xScaleCurve;
    read("xScale", data.xScaleCurve, data.ignoreScale);
    read("yScale", data.yScaleCurve, data.ignoreScale);
    read("xPosition", data.xPositionCurve, data.ignorePosition);
    read("yPosition", data.yPositionCurve, data.ignorePosition);
    read("xPositionWidth", data.xPositionWidthCurve, data.ignorePosition);
    read("yPositionHeight", data.yPositionHeightCurve, data.ignorePosition);
    read("zRotation", data.zRotationCurve, data.ignoreRotation);
    return asset;
}

// Reads both directions independently and points the element at its own rectangle and canvas group
// once at least one curve was set.
void ReadCurves(UITransitionComponent& element, const Json& params) {
    bool any = false;
    for (const bool show : {true, false}) {
        const char* key = show ? "showCurve" : "hideCurve";
        const auto found = params.find(key);
        if (found == params.end() || !found->is_object()) continue;
        // A value of the wrong type throws while the curve is read. Catching it per key logs the
        // failure under the object's name and still lets the other direction load.
        try {
            auto curve = TransitionCurve(*found);
            show ? element.SetShowCurve(std::move(curve)) : element.SetHideCurve(std::move(curve));
            any = true;
        } catch (const std::exception& failure) {
            GlobalLogger::LogError(LogCategory::UI, element.GetGameObject().Name() + ".UITransition." + key + ": " +
                                                        failure.what());
        }
    }
    // Without a usable curve the element keeps whatever panel and canvas group it already has.
    if (!any) return;
    platform::GameObject& object = element.GetGameObject();
    element.SetMainPanel(object.GetComponent<platform::RectTransform>());
    element.SetMainCanvasGroup(object.GetComponent<platform::CanvasGroup>());
}

// Builds the number from the outside in: find and tint the template digit, hand it over, then
// supply the pictures. A path that leads nowhere leaves the template null and skips the tint.
void AddSpriteNumberText(platform::GameObject& object, const Json& params) {
    auto* number = object.AddComponent<SpriteNumberText>();
    if (number == nullptr) return;
    platform::SpriteRenderer* digit = nullptr;
    if (const auto path = params.find("template"); path != params.end() && path->is_string()) {
        if (platform::Transform* found = object.GetTransform().Find(path->get<std::string>())) {
            digit = found->GetGameObject().GetComponent<platform::SpriteRenderer>();
        }
    }
    // The tint goes onto the template before it is handed over, because cloned digits copy its
    // colour. Three components are enough: [1, 0.5, 0] gives an alpha of 1, and an entry that is
    // not a number also counts as 1.
    if (const auto rgba = params.find("color"); digit != nullptr && rgba != params.end() && rgba->is_array() &&
                                                rgba->size() >= 3) {
        float c[4] = {1.0f, 1.0f, 1.0f, 1.0f};
        for (size_t i = 0; i < 4 && i < rgba->size(); ++i) c[i] = (*rgba)[i].is_number() ? (*rgba)[i].get<float>() : 1.0f;
        digit->SetColor({c[0], c[1], c[2], c[3]});
    }
    number->SetTemplate(digit);
    const std::string alignment = params.value("alignment", std::string("Center"));
    number->SetAlignment(alignment == "Left"    ? NumberAlignment::LEFT
                         : alignment == "Right" ? NumberAlignment::RIGHT
                                                : NumberAlignment::CENTER);
    auto asset = std::make_shared<NumberTextAsset>();
    if (const auto digits = params.find("numberSprites"); digits != params.end() && digits->is_array()) {
        for (const Json& name : *digits) {
            // An entry that is not a string still takes its place as null, so that later pictures
            // keep the index of their digit.
            asset->numbers.push_back(name.is_string() ? platform::MakeSprite(name.get<std::string>()) : nullptr);
        }
    }
    if (const auto gap = params.find("numberGap"); gap != params.end() && gap->is_number()) {
        asset->numberGap = gap->get<float>();
    }
    number->SetAsset(std::move(asset));
}

void AddClasses() {
    // Registered to run after the children because the template is looked up by path below the
    // object and must already exist.
    platform::ObjectLayout::RegisterClassAfterChildren("SpriteNumberText", &AddSpriteNumberText);
    platform::ObjectLayout::RegisterClass("UITransition", [](platform::GameObject& object,
                                                             const platform::ObjectLayout::Json& params) {
        if (auto* element = object.AddComponent<UITransitionComponent>()) {
            element->inactiveAfterHide = params.value("inactiveAfterHide", true);
            element->blockWhileTransitioning = params.value("blockWhileTransitioning", false);
            element->ignoreTimeScale = params.value("ignoreTimeScale", false);
            ReadCurves(*element, params);
        }
    });
}

}  // namespace

// Applies only the curves; the element's three behaviour flags stay as the caller set them.
void LayoutClasses::ReadTransition(UITransitionComponent& element, const nlohmann::ordered_json& params) {
    ReadCurves(element, params);
}

void LayoutClasses::Register() {
    // The static initialiser runs once however often Register is called, so the callback is not
    // added twice.
    static const bool added = (platform::ObjectLayout::AddDefaults(&AddClasses), true);
    (void)added;
}

}  // namespace OrvAsset
