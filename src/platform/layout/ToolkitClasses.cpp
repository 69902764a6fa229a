/*
 * Fills the layout system's class table with makers for the engine's interface components, so that
 * authored JSON nodes can name them. A maker gets the object and its parameters, adds the
 * component and copies over what the small typed readers at the top accept. Those readers leave
 * their target alone when a key is missing or has the wrong type, so a bad parameter falls back
 * quietly instead of raising an error. Makers that look up other elements by path are registered
 * to run after the children are built, because the lookup would find nothing earlier.
 */
#include "platform/layout/ToolkitClasses.h"

#include <array>
#include <memory>
#include <string>

#include "platform/layout/ObjectLayout.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/ContentSizeFitter.h"
#include "platform/ui/Image.h"
#include "platform/ui/RawImage.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectMask2D.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/EventSystem.h"
#include "platform/ui/events/Slider.h"
#include "platform/ui/events/InputField.h"
#include "platform/ui/events/KeyHintIcon.h"
#include "platform/ui/events/Toggle.h"

namespace platform {

namespace {

using Json = ObjectLayout::Json;

// Gives an empty string both for a missing key and for a value that is not a string, so callers
// that test for empty treat the two alike.
std::string TextOf(const Json& params, const char* key) {
    const auto found = params.find(key);
    return found != params.end() && found->is_string() ? found->get<std::string>() : std::string();
}

// Overwrites value only when the key holds the matching JSON type, so what the caller put there
// beforehand is the default. A bool target takes only true or false, not 0 or 1. Other targets
// take any number, and an int target drops the fraction: 2.7 is read as 2.
template <class T> void Read(const Json& params, const char* key, T& value) {
    const auto found = params.find(key);
    if (found == params.end()) return;
    if constexpr (std::is_same_v<T, bool>) {
        if (found->is_boolean()) value = found->get<bool>();
    } else {
        if (found->is_number()) value = found->get<T>();
    }
}

// Accepts exactly two numbers and writes value only on success. The result tells the caller
// whether to call a setter, which keeps a component's own setting when the key is absent or
// malformed.
bool ReadVector(const Json& params, const char* key, Vector2& value) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 2 || !(*found)[0].is_number() ||
        !(*found)[1].is_number()) {
        return false;
    }
    value = {(*found)[0].get<float>(), (*found)[1].get<float>()};
    return true;
}

// All four entries are checked before the first is stored, so value is never half written. Entries
// go to x, y, z, w in order; their meaning (border sides, padding sides) is the caller's.
bool ReadVector4(const Json& params, const char* key, Vector4& value) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 4) return false;
    for (const auto& v : *found)
        if (!v.is_number()) return false;
    value = {(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
             (*found)[3].get<float>()};
    return true;
}

// Reads the fixed key "color". With three entries the alpha stays at the 1 set in the scratch
// array: [1, 0, 0] becomes opaque red. Working in the array means that a non-numeric entry part
// way through leaves color untouched.
bool ReadColor(const Json& params, Color& color) {
    const auto found = params.find("color");
    if (found == params.end() || !found->is_array() || (found->size() != 3 && found->size() != 4)) return false;
    std::array<float, 4> c{1, 1, 1, 1};
    for (size_t i = 0; i < found->size(); ++i) {
        if (!(*found)[i].is_number()) return false;
        c[i] = (*found)[i].get<float>();
    }
    color = {c[0], c[1], c[2], c[3]};
    return true;
}

// Shared tail of the image and text makers. The colour setter is called only for a valid colour,
// while the raycast flag is always written back, unchanged if the key is absent.
void ReadGraphic(const Json& params, Graphic& graphic) {
    Color color = graphic.GetColor();
    if (ReadColor(params, color)) graphic.SetColor(color);
    bool target = graphic.RaycastTarget();
    Read(params, "raycastTarget", target);
    graphic.SetRaycastTarget(target);
}

template <class E, size_t N>
void ReadEnum(const Json& params, const char* key, const std::array<const char*, N>& names, E& value) {
    // The position of the matching name is cast to the enum, so each names array must list the
    // enumerators in value order, starting at 0. With {"Simple", "Filled", "Sliced"}, "Sliced"
    // gives value 2. Matching is exact and case-sensitive, and an unknown name leaves value as it
    // was.
    const std::string text = TextOf(params, key);
    for (size_t i = 0; i < N; ++i) {
        if (text == names[i]) value = static_cast<E>(i);
    }
}

// Goes through RectTransform::Of where the other makers use AddComponent. One vector serves all
// five keys: a setter runs only after its own read succeeded, so a value left from an earlier key
// is not applied to a later one.
void MakeRect(GameObject& object, const Json& params) {
    RectTransform& rect = RectTransform::Of(object);
    Vector2 v;
    if (ReadVector(params, "anchorMin", v)) rect.SetAnchorMin(v);
    if (ReadVector(params, "anchorMax", v)) rect.SetAnchorMax(v);
    if (ReadVector(params, "pivot", v)) rect.SetPivot(v);
    if (ReadVector(params, "anchoredPosition", v)) rect.SetAnchoredPosition(v);
    if (ReadVector(params, "sizeDelta", v)) rect.SetSizeDelta(v);
}

void MakeCanvas(GameObject& object, const Json& params) {
    auto* canvas = object.AddComponent<Canvas>();
    // A null component ends the maker before any parameter is applied; the other makers that add a
    // component guard against it too.
    if (canvas == nullptr) return;
    // Layer name, order and override are written even when their keys are missing, as an empty
    // name, 0 and false. Plane distance instead starts from the component's own value.
    canvas->SetSortingLayerName(TextOf(params, "sortingLayer"));
    int order = 0;
    Read(params, "sortingOrder", order);
    canvas->SetSortingOrder(order);
    bool override = false;
    Read(params, "overrideSorting", override);
    canvas->SetOverrideSorting(override);
    float distance = canvas->PlaneDistance();
    Read(params, "planeDistance", distance);
    canvas->SetPlaneDistance(distance);
}

// Both parameters fall back to what the new component already holds: the resolution by skipping
// its setter, the match by writing the current value back.
void MakeScaler(GameObject& object, const Json& params) {
    auto* scaler = object.AddComponent<CanvasScaler>();
    if (scaler == nullptr) return;
    Vector2 resolution;
    if (ReadVector(params, "referenceResolution", resolution)) scaler->SetReferenceResolution(resolution);
    float match = scaler->MatchWidthOrHeight();
    Read(params, "match", match);
    scaler->SetMatchWidthOrHeight(match);
}

void MakeGroup(GameObject& object, const Json& params) {
    auto* group = object.AddComponent<CanvasGroup>();
    if (group == nullptr) return;
    // These defaults are fixed here and not taken from the component, so a group without
    // parameters is set to fully opaque, interactable and blocking raycasts.
    float alpha = 1.0f;
    bool interactable = true;
    bool blocks = true;
    Read(params, "alpha", alpha);
    Read(params, "interactable", interactable);
    Read(params, "blocksRaycasts", blocks);
    group->SetAlpha(alpha);
    group->SetInteractable(interactable);
    group->SetBlocksRaycasts(blocks);
}

void MakeImage(GameObject& object, const Json& params) {
    auto* image = object.AddComponent<Image>();
    if (image == nullptr) return;
    Image::Type type = image->GetType();
    // The type decides nothing else in this maker: the sprite and fill parameters below are read
    // for every type.
    ReadEnum(params, "type", std::array{"Simple", "Filled", "Sliced"}, type);
    image->SetType(type);
    // A picture by its name; the back end draws the picture of that name, or nothing without one. A flat
    // image is drawn as its colour: its picture's name has no art. A sliced one needs its picture's
    // size ("spriteSize", pixels) with its "border" (left, bottom, right, top pixels).
    if (const std::string sprite = TextOf(params, "sprite"); !sprite.empty()) {
        Vector2 size;
        // The result is ignored on purpose of the fallback: without a valid "spriteSize" the
        // texture is made with the size a default Vector2 holds. Fractions are cut off in the next
        // step, so [64.9, 32] gives 64 by 32 pixels.
        ReadVector(params, "spriteSize", size);
        auto texture = std::make_shared<Texture>(sprite, int(size.x), int(size.y));
        auto made = std::make_shared<Sprite>(sprite, std::move(texture));
        Vector4 border;
        // The border is put on the sprite before it is handed to the image; a missing or malformed
        // one leaves the sprite's own border.
        if (ReadVector4(params, "border", border)) made->SetBorder(border);
        image->SetSprite(std::move(made));
    }
    // The fill settings follow one pattern: start from the component's value, let the parameter
    // replace it, write it back. An absent key therefore changes nothing.
    Image::FillMethod method = image->GetFillMethod();
    ReadEnum(params, "fillMethod", std::array{"Horizontal", "Vertical", "Radial90", "Radial180", "Radial360"},
             method);
    image->SetFillMethod(method);
    int origin = image->FillOrigin();
    Read(params, "fillOrigin", origin);
    image->SetFillOrigin(origin);
    bool clockwise = image->FillClockwise();
    Read(params, "fillClockwise", clockwise);
    image->SetFillClockwise(clockwise);
    float threshold = image->AlphaHitTestMinimumThreshold();
    Read(params, "alphaHitTestMinimumThreshold", threshold);
    image->SetAlphaHitTestMinimumThreshold(threshold);
    bool flat = false;
    Read(params, "flat", flat);
    // Comes after the "sprite" block, so when a node has both, the flat sprite replaces the named
    // one together with its size and border.
    if (flat) image->SetSprite(MakeSprite("flat"));
    float fill = image->FillAmount();
    Read(params, "fillAmount", fill);
    image->SetFillAmount(fill);
    ReadGraphic(params, *image);
}

void MakeText(GameObject& object, const Json& params) {
    auto* text = object.AddComponent<Text>();
    if (text == nullptr) return;
    // A missing "text" sets an empty string; the settings below keep the component's own values
    // instead.
    text->SetText(TextOf(params, "text"));
    int size = text->FontSize();
    Read(params, "fontSize", size);
    text->SetFontSize(size);
    TextAnchor anchor = text->Alignment();
    // Repeats the order of kAnchors further down. Both lists are cast to TextAnchor by position,
    // so a change to that enum has to reach both.
    ReadEnum(params, "alignment",
             std::array{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter", "MiddleRight",
                        "LowerLeft", "LowerCenter", "LowerRight"},
             anchor);
    text->SetAlignment(anchor);
    HorizontalWrapMode horizontal = text->HorizontalOverflow();
    ReadEnum(params, "horizontalOverflow", std::array{"Wrap", "Overflow"}, horizontal);
    text->SetHorizontalOverflow(horizontal);
    VerticalWrapMode vertical = text->VerticalOverflow();
    ReadEnum(params, "verticalOverflow", std::array{"Truncate", "Overflow"}, vertical);
    text->SetVerticalOverflow(vertical);
    float spacing = text->LineSpacing();
    Read(params, "lineSpacing", spacing);
    text->SetLineSpacing(spacing);
    bool richText = text->IsRichText();
    Read(params, "richText", richText);
    text->SetRichText(richText);
    ReadGraphic(params, *text);
}

void MakeButton(GameObject& object, const Json& params) {
    auto* button = object.AddComponent<Button>();
    if (button == nullptr) return;
    // Interactable unless the layout says otherwise, whatever the component started with.
    bool interactable = true;
    Read(params, "interactable", interactable);
    button->SetInteractable(interactable);
}

// After the children, so the graphic can be named by its path below the toggle.
void MakeToggle(GameObject& object, const Json& params) {
    auto* toggle = object.AddComponent<Toggle>();
    if (toggle == nullptr) return;
    bool interactable = true;
    Read(params, "interactable", interactable);
    toggle->SetInteractable(interactable);
    if (const std::string path = TextOf(params, "graphic"); !path.empty()) {
        // The path is resolved from the toggle's own object. If it leads nowhere, the toggle keeps
        // the graphic it had.
        if (Transform* found = object.GetTransform().Find(path)) toggle->SetGraphic(found->GetGameObject().GetComponent<Graphic>());
    }
    bool on = false;
    Read(params, "isOn", on);
    // Applied last, once the graphic is assigned. Without "isOn" the toggle is explicitly set to
    // off.
    toggle->SetIsOnWithoutNotify(on);
}

// Three rows from top to bottom, each from left to right, so the index is row * 3 + column:
// "MiddleRight" is 1 * 3 + 2 = 5. ReadEnum casts that index to TextAnchor, which fixes this order.
const std::array kAnchors{"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                          "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};

// "padding": [left, right, top, bottom] and "childAlignment" by anchor name.
void ReadGroup(const Json& params, LayoutGroup& group) {
    Vector4 padding;
    // Padding is all or nothing: with fewer or more than four numbers the group keeps its present
    // padding.
    if (ReadVector4(params, "padding", padding))
        group.SetPadding({padding.x, padding.y, padding.z, padding.w});
    TextAnchor alignment = group.ChildAlignment();
    ReadEnum(params, "childAlignment", kAnchors, alignment);
    group.SetChildAlignment(alignment);
}

// One body for the horizontal and the vertical group. T has to offer the spacing, child control
// and force expand accessors used here, and must be usable as a LayoutGroup for ReadGroup.
template <class T> void MakeLine(GameObject& object, const Json& params) {
    auto* group = object.AddComponent<T>();
    if (group == nullptr) return;
    ReadGroup(params, *group);
    float spacing = group->Spacing();
    Read(params, "spacing", spacing);
    group->SetSpacing(spacing);
    // The slots are control width, control height, expand width, expand height. The reads and the
    // setters below rely on this same order, so a new flag has to be added in all three places.
    bool flags[4] = {group->ChildControlWidth(), group->ChildControlHeight(), group->ChildForceExpandWidth(),
                     group->ChildForceExpandHeight()};
    Read(params, "childControlWidth", flags[0]);
    Read(params, "childControlHeight", flags[1]);
    Read(params, "childForceExpandWidth", flags[2]);
    Read(params, "childForceExpandHeight", flags[3]);
    group->SetChildControlWidth(flags[0]);
    group->SetChildControlHeight(flags[1]);
    group->SetChildForceExpandWidth(flags[2]);
    group->SetChildForceExpandHeight(flags[3]);
}

void MakeGrid(GameObject& object, const Json& params) {
    auto* grid = object.AddComponent<GridLayoutGroup>();
    if (grid == nullptr) return;
    ReadGroup(params, *grid);
    Vector2 v;
    if (ReadVector(params, "cellSize", v)) grid->SetCellSize(v);
    // Spacing is a pair here, one number for each direction, unlike the single number of the line
    // groups. A lone number fails ReadVector and is ignored.
    if (ReadVector(params, "spacing", v)) grid->SetSpacing(v);
    GridLayoutGroup::Corner corner = grid->StartCorner();
    ReadEnum(params, "startCorner", std::array{"UpperLeft", "UpperRight", "LowerLeft", "LowerRight"}, corner);
    grid->SetStartCorner(corner);
    GridLayoutGroup::Axis axis = grid->StartAxis();
    ReadEnum(params, "startAxis", std::array{"Horizontal", "Vertical"}, axis);
    grid->SetStartAxis(axis);
    GridLayoutGroup::Constraint constraint = grid->GetConstraint();
    // The constraint and its count are read independently; a count is stored even when the
    // constraint is "Flexible".
    ReadEnum(params, "constraint", std::array{"Flexible", "FixedColumnCount", "FixedRowCount"}, constraint);
    grid->SetConstraint(constraint);
    int count = grid->ConstraintCount();
    Read(params, "constraintCount", count);
    grid->SetConstraintCount(count);
}

void MakeFitter(GameObject& object, const Json& params) {
    auto* fitter = object.AddComponent<ContentSizeFitter>();
    if (fitter == nullptr) return;
    constexpr std::array kModes{"Unconstrained", "MinSize", "PreferredSize"};
    ContentSizeFitter::FitMode mode = fitter->HorizontalFit();
    ReadEnum(params, "horizontalFit", kModes, mode);
    fitter->SetHorizontalFit(mode);
    // Reloaded from the vertical setting before the second read. Otherwise a node with only
    // "horizontalFit": "PreferredSize" would get the same mode vertically, since ReadEnum leaves
    // its target alone when the key is missing.
    mode = fitter->VerticalFit();
    ReadEnum(params, "verticalFit", kModes, mode);
    fitter->SetVerticalFit(mode);
}

void MakeLayoutElement(GameObject& object, const Json& params) {
    auto* element = object.AddComponent<LayoutElement>();
    if (element == nullptr) return;
    bool ignore = false;
    Read(params, "ignoreLayout", ignore);
    element->SetIgnoreLayout(ignore);
    // Values, keys and the setters below are matched by index alone: slot 2 is the preferred width
    // in all three. Reordering one means reordering the others. Sizes not given are written back
    // as they were.
    float values[6] = {element->MinWidth(),       element->MinHeight(),     element->PreferredWidth(),
                       element->PreferredHeight(), element->FlexibleWidth(), element->FlexibleHeight()};
    const char* keys[6] = {"minWidth", "minHeight", "preferredWidth", "preferredHeight", "flexibleWidth",
                           "flexibleHeight"};
    for (size_t i = 0; i < 6; ++i) Read(params, keys[i], values[i]);
    element->SetMinWidth(values[0]);
    element->SetMinHeight(values[1]);
    element->SetPreferredWidth(values[2]);
    element->SetPreferredHeight(values[3]);
    element->SetFlexibleWidth(values[4]);
    element->SetFlexibleHeight(values[5]);
}

// After the children, so the fill and the handle can be named by their paths below the slider.
void MakeSlider(GameObject& object, const Json& params) {
    auto* slider = object.AddComponent<Slider>();
    if (slider == nullptr) return;
    bool interactable = true;
    Read(params, "interactable", interactable);
    slider->SetInteractable(interactable);
    Slider::Direction direction = slider->GetDirection();
    ReadEnum(params, "direction", std::array{"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"}, direction);
    slider->SetDirection(direction);
    // All four values are collected before any is set, so the fallbacks are those the component
    // had at the start and cannot be altered by an earlier setter.
    float low = slider->MinValue();
    float high = slider->MaxValue();
    bool whole = slider->WholeNumbers();
    float value = slider->Value();
    Read(params, "minValue", low);
    Read(params, "maxValue", high);
    Read(params, "wholeNumbers", whole);
    Read(params, "value", value);
    // The limits and the whole-number flag go in before the value, so the value setter already
    // sees the authored range. With limits 0 and 10 and value 5, the 5 arrives when both limits
    // are in place.
    slider->SetMinValue(low);
    slider->SetMaxValue(high);
    slider->SetWholeNumbers(whole);
    slider->SetValueWithoutNotify(value);
    // Turns a path parameter into a rect. It yields null for a missing key, an empty path or a
    // path that finds no object.
    const auto rectAt = [&object, &params](const char* key) -> RectTransform* {
        const std::string path = TextOf(params, key);
        Transform* found = path.empty() ? nullptr : object.GetTransform().Find(path);
        return found != nullptr ? found->GetGameObject().GetComponent<RectTransform>() : nullptr;
    };
    // Called even when no path was given, so an absent key sets the rect to null rather than
    // keeping an earlier one.
    slider->SetFillRect(rectAt("fillRect"));
    slider->SetHandleRect(rectAt("handleRect"));
}

// After the children, so the text can be named by its path below the field.
void MakeInputField(GameObject& object, const Json& params) {
    auto* field = object.AddComponent<InputField>();
    if (field == nullptr) return;
    bool interactable = true;
    Read(params, "interactable", interactable);
    field->SetInteractable(interactable);
    // In this class "text" is the path of the element that shows the text, not the contents as it
    // is for the Text class.
    if (const std::string path = TextOf(params, "text"); !path.empty()) {
        if (Transform* found = object.GetTransform().Find(path)) field->textComponent = found->GetGameObject().GetComponent<Text>();
    }
    field->placeholder = TextOf(params, "placeholder");
    // Reads straight into the component's field, so an absent limit keeps the field's initial
    // value; the placeholder above becomes empty instead.
    Read(params, "characterLimit", field->characterLimit);
}

void MakeKeyHintIcon(GameObject& object, const Json& params) {
    auto* icon = object.AddComponent<KeyHintIcon>();
    if (icon == nullptr) return;
    if (const std::string path = TextOf(params, "label"); !path.empty()) {
        if (Transform* found = object.GetTransform().Find(path)) icon->label = found->GetGameObject().GetComponent<Text>();
    }
    // The label is assigned first, so it is already in place when the action name is set.
    icon->SetActionName(TextOf(params, "actionName"));
}

void MakeScrollRect(GameObject& object, const Json& params) {
    auto* scroll = object.AddComponent<ScrollRect>();
    if (scroll == nullptr) return;
    // Unlike the slider's lookup, this one takes the rect through RectTransform::Of, so the result
    // is null only when the path is empty or finds no object.
    const auto rectAt = [&object](const std::string& path) -> RectTransform* {
        Transform* found = path.empty() ? nullptr : object.GetTransform().Find(path);
        return found != nullptr ? &RectTransform::Of(found->GetGameObject()) : nullptr;
    };
    scroll->SetContent(rectAt(TextOf(params, "content")));
    scroll->SetViewport(rectAt(TextOf(params, "viewport")));
    // The flag, and the float further down, are reused for several settings. Each is reloaded from
    // its own getter before the read; without that, a missing key would inherit the previous
    // setting's value.
    bool flag = scroll->Horizontal();
    Read(params, "horizontal", flag);
    scroll->SetHorizontal(flag);
    flag = scroll->Vertical();
    Read(params, "vertical", flag);
    scroll->SetVertical(flag);
    flag = scroll->Inertia();
    Read(params, "inertia", flag);
    scroll->SetInertia(flag);
    float value = scroll->ScrollSensitivity();
    Read(params, "scrollSensitivity", value);
    scroll->SetScrollSensitivity(value);
    value = scroll->DecelerationRate();
    Read(params, "decelerationRate", value);
    scroll->SetDecelerationRate(value);
}

}  // namespace

// Because a repeated name replaces its maker, running this after a subsystem has installed its own
// class under one of these names would put the maker here back. Names are matched as written in
// the layouts, so renaming one breaks the trees that use it.
void ToolkitClasses::Register() {
    ObjectLayout::RegisterClass("RectTransform", &MakeRect);
    ObjectLayout::RegisterClass("Canvas", &MakeCanvas);
    ObjectLayout::RegisterClass("CanvasScaler", &MakeScaler);
    ObjectLayout::RegisterClass("CanvasGroup", &MakeGroup);
    ObjectLayout::RegisterClass("Image", &MakeImage);
    ObjectLayout::RegisterClass("Text", &MakeText);
    // Takes only the raycast flag. It does not go through ReadGraphic, so a "color" on a RawImage
    // node is not read.
    ObjectLayout::RegisterClass("RawImage", [](GameObject& object, const Json& params) {
        if (auto* image = object.AddComponent<RawImage>()) {
            bool raycastTarget = image->RaycastTarget();
            Read(params, "raycastTarget", raycastTarget);
            image->SetRaycastTarget(raycastTarget);
        }
    });
    ObjectLayout::RegisterClass("Button", &MakeButton);
    // The after-children form is needed wherever a maker calls Transform::Find on its own object,
    // as this one does for its graphic.
    ObjectLayout::RegisterClassAfterChildren("Toggle", &MakeToggle);
    ObjectLayout::RegisterClass("ToggleGroup", [](GameObject& object, const Json& params) {
        if (auto* group = object.AddComponent<ToggleGroup>()) {
            // Written even when the key is missing, so a group without it does not allow switching
            // off.
            bool allowOff = false;
            Read(params, "allowSwitchOff", allowOff);
            group->SetAllowSwitchOff(allowOff);
        }
    });
    ObjectLayout::RegisterClassAfterChildren("Slider", &MakeSlider);
    // The parameters are left unnamed because this class reads none; RectMask2D below is the same.
    ObjectLayout::RegisterClass("EventSystem", [](GameObject& object, const Json&) { object.AddComponent<EventSystem>(); });
    ObjectLayout::RegisterClass("SpriteRenderer", [](GameObject& object, const Json& params) {
        auto* renderer = object.AddComponent<SpriteRenderer>();
        // A picture by its name, drawn at its own size (100 pixels a world unit).
        if (const std::string sprite = TextOf(params, "sprite"); renderer != nullptr && !sprite.empty()) {
            renderer->SetSprite(MakeSprite(sprite));
        }
        // Only a JSON integer counts here: 2.0 is ignored, whereas Read into an int, as used for
        // the canvas order, would accept it as 2. Without the key the renderer keeps its own
        // order.
        if (const auto order = params.find("sortingOrder"); renderer != nullptr && order != params.end() &&
                                                            order->is_number_integer()) {
            renderer->SetSortingOrder(order->get<int>());
        }
    });
    ObjectLayout::RegisterClass("HorizontalLayoutGroup", &MakeLine<HorizontalLayoutGroup>);
    ObjectLayout::RegisterClass("VerticalLayoutGroup", &MakeLine<VerticalLayoutGroup>);
    ObjectLayout::RegisterClass("GridLayoutGroup", &MakeGrid);
    ObjectLayout::RegisterClass("ContentSizeFitter", &MakeFitter);
    ObjectLayout::RegisterClass("LayoutElement", &MakeLayoutElement);
    ObjectLayout::RegisterClassAfterChildren("InputField", &MakeInputField);
    ObjectLayout::RegisterClassAfterChildren("KeyHintIcon", &MakeKeyHintIcon);
    ObjectLayout::RegisterClassAfterChildren("ScrollRect", &MakeScrollRect);
    ObjectLayout::RegisterClass("RectMask2D", [](GameObject& object, const Json&) { object.AddComponent<RectMask2D>(); });
}

}  // namespace platform
