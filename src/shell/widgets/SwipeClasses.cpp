/*
 * Makes gesture and scroll widgets from object layouts: a class name in a layout picks a maker,
 * which adds the component and fills it from JSON parameters. A maker with parameters works in
 * three steps: add the component, read the JSON into a plain record, then copy the record across.
 * Since reading touches only the record, a failed read leaves the component in place with its own
 * defaults rather than half filled. Makers whose parameters hold object paths look them up at
 * once, so they are registered to run after the children exist.
 */
#include "shell/widgets/SwipeClasses.h"

#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "foundation/CurveRecord.h"
#include "foundation/GlobalLogger.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/records/JsonRecord.h"
#include "platform/scene/GameObject.h"
#include "shell/widgets/DragOffComponent.h"
#include "shell/widgets/EventSystemConfigurator.h"
#include "shell/widgets/FlowElementPanel.h"
#include "shell/widgets/PullTouchPanel.h"
#include "shell/widgets/RawImageScrollComponent.h"
#include "shell/widgets/ScrollListener.h"
#include "shell/widgets/ScrollRectConfigure.h"
#include "shell/widgets/SwipeListener.h"
#include "shell/widgets/SwipePanel.h"

namespace {

using Json = platform::ObjectLayout::Json;
using platform::JsonField;

// Optional members tell an absent parameter from an authored one, so the panel's own default can
// stand. The plain members are copied in either case, so for them the default written here
// replaces the panel's.
struct SwipePanelRecord {
    using R = SwipePanelRecord;
    std::optional<bool> isInteractable;
    std::vector<std::string> components;
    std::vector<std::string> listeners;
    bool wheel = false;
    // Paths relative to the panel's object, as in the two lists above; they become component
    // references only in MakeSwipePanel.
    std::vector<std::string> scrollRects;
    std::optional<bool> refreshOnEnable;
    int direction = 0;
    bool doNotWorkOtherDirection = false;
    float spacing = 0.0f;
    std::string spacingSizeTarget;
    bool isLoop = false;
    int startIndex = 0;
    OrvAsset::MinMaxInt indexRange;
    float restrictFactor = 0.0f;
    std::optional<OrvAsset::CurveRecord> curve;
    std::string sfxSlide;
    // Ties each JSON key to its member. A new parameter needs a member, an entry here and a copy
    // in the maker; without the entry it is never read, and without the copy it never reaches the
    // widget.
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("isInteractable", &R::isInteractable), JsonField("components", &R::components),
            JsonField("listeners", &R::listeners), JsonField("wheel", &R::wheel),
            JsonField("scrollRects", &R::scrollRects),
            JsonField("refreshOnEnable", &R::refreshOnEnable), JsonField("direction", &R::direction),
            JsonField("doNotWorkOtherDirection", &R::doNotWorkOtherDirection), JsonField("spacing", &R::spacing),
            JsonField("spacingSizeTarget", &R::spacingSizeTarget), JsonField("isLoop", &R::isLoop),
            JsonField("startIndex", &R::startIndex), JsonField("indexRange", &R::indexRange),
            JsonField("restrictFactor", &R::restrictFactor), JsonField("curve", &R::curve),
            JsonField("sfxSlide", &R::sfxSlide));
    }
};

struct PullRecord {
    using R = PullRecord;
    int direction = 0;
    float threshold = 0.0f;
    float restrictFactor = 0.0f;
    std::optional<OrvAsset::CurveRecord> curve;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("direction", &R::direction), JsonField("threshold", &R::threshold),
                               JsonField("restrictFactor", &R::restrictFactor), JsonField("curve", &R::curve));
    }
};

// Targets stay as text here because a record knows no scene object; the maker resolves them
// against the object it is given.
struct DragOffRecord {
    using R = DragOffRecord;
    int direction = 0;
    std::vector<std::string> targets;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("direction", &R::direction), JsonField("targets", &R::targets));
    }
};

// The speed and frame settings are optional so that the panel's defaults survive a layout that
// omits them, while an authored 0 still counts as a value.
struct FlowRecord {
    using R = FlowRecord;
    std::optional<float> moveSpeed;
    std::optional<int> updateFrame;
    bool useUnscaledTime = false;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("moveSpeed", &R::moveSpeed), JsonField("updateFrame", &R::updateFrame),
                               JsonField("useUnscaledTime", &R::useUnscaledTime));
    }
};

struct RawImageScrollRecord {
    using R = RawImageScrollRecord;
    bool setUpTiles = false;
    // A list rather than four fields, so that the maker can tell an absent speed (empty) from one
    // with the wrong number of entries.
    std::vector<float> scrollSpeed;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("setUpTiles", &R::setUpTiles), JsonField("scrollSpeed", &R::scrollSpeed));
    }
};

struct ConfiguratorRecord {
    using R = ConfiguratorRecord;
    std::vector<float> referenceResolution;
    int matchMode = 0;
    std::optional<float> scaleRate;
    std::optional<int> pixelDragThreshold;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("referenceResolution", &R::referenceResolution),
                               JsonField("matchMode", &R::matchMode), JsonField("scaleRate", &R::scaleRate),
                               JsonField("pixelDragThreshold", &R::pixelDragThreshold));
    }
};

// The record of a class's parameters; false (logged) when they do not read.
template <class Record> bool Read(const char* className, const Json& params, Record& record) {
    // Any standard exception from the reading ends here, so one bad parameter block costs its
    // widget the parameters but does not stop the caller. The record may be partly filled by then,
    // which is why makers return on false without using it.
    try {
        platform::FromJson(params, record);
        return true;
    } catch (const std::exception& failure) {
        GlobalLogger::LogError(LogCategory::UI, std::string(className) + ": " + failure.what());
        return false;
    }
}

// Gives null in three cases: an empty path, a path that finds no object, and an object without a
// T. The empty check comes first because an omitted path parameter arrives as an empty string and
// means no target.
template <class T> T* Found(const platform::GameObject& object, const std::string& path) {
    if (path.empty()) return nullptr;
    platform::Transform* found = object.GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
}

// Paths that lead nowhere stay as empty entries, which the widgets skip.
template <class T> std::vector<platform::Ref<T>> FoundAll(const platform::GameObject& object,
                                                         const std::vector<std::string>& paths) {
    std::vector<platform::Ref<T>> found;
    found.reserve(paths.size());
    // One entry per path, in the same order, so positions match the layout's list: with three
    // paths of which the second finds nothing, the result has three entries and the middle one is
    // empty.
    for (const std::string& path : paths) found.emplace_back(Found<T>(object, path));
    return found;
}

void MakeSwipePanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<SwipePanel>();
    SwipePanelRecord record;
    // The component has been added before this check, so an unreadable block still yields a panel,
    // only without its layout settings.
    if (panel == nullptr || !Read("SwipePanel", params, record)) return;
    // value_or falls back only when the key was absent, so an authored false is kept.
    panel->isInteractable = record.isInteractable.value_or(panel->isInteractable);
    panel->components = FoundAll<SwipeComponent>(object, record.components);
    panel->listeners = FoundAll<SwipeListener>(object, record.listeners);
    // A scroll listener already on the object is reused, so the wheel option does not put a second
    // one beside it.
    if (record.wheel) {
        ScrollListener* wheel = object.GetComponent<ScrollListener>();
        panel->wheelListeners.emplace_back(wheel != nullptr ? wheel : object.AddComponent<ScrollListener>());
    }
    panel->scrollRects = FoundAll<platform::ScrollRect>(object, record.scrollRects);
    panel->refreshOnEnable = record.refreshOnEnable.value_or(panel->refreshOnEnable);
    // The layout's number is cast unchanged, which makes the enum's numbering part of the layout
    // format: renumbering it would change existing layouts.
    panel->direction = static_cast<SwipePanel::DirectionType>(record.direction);
    panel->doNotWorkOtherDirection = record.doNotWorkOtherDirection;
    panel->spacing = record.spacing;
    panel->spacingSizeTarget = Found<platform::RectTransform>(object, record.spacingSizeTarget);
    panel->isLoop = record.isLoop;
    panel->startIndex = record.startIndex;
    panel->indexRange = record.indexRange;
    panel->restrictFactor = record.restrictFactor;
    // Without a curve record the panel keeps the curve it was constructed with.
    if (record.curve) panel->curve = record.curve->ToFromToCurve();
    panel->sfxSlide = record.sfxSlide;
}

void MakePullTouchPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<PullTouchPanel>();
    PullRecord record;
    if (panel == nullptr || !Read("PullTouchPanel", params, record)) return;
    panel->direction = static_cast<PullTouchPanel::DirectionType>(record.direction);
    panel->threshold = record.threshold;
    panel->restrictFactor = record.restrictFactor;
    if (record.curve) panel->curve = record.curve->ToFromToCurve();
}

void MakeDragOff(platform::GameObject& object, const Json& params) {
    auto* dragOff = object.AddComponent<DragOffComponent>();
    DragOffRecord record;
    if (dragOff == nullptr || !Read("DragOffComponent", params, record)) return;
    dragOff->direction = static_cast<DragOffComponent::DirectionType>(record.direction);
    dragOff->targets = FoundAll<platform::Graphic>(object, record.targets);
}

void MakeFlow(platform::GameObject& object, const Json& params) {
    auto* flow = object.AddComponent<FlowElementPanel>();
    FlowRecord record;
    if (flow == nullptr || !Read("FlowElementPanel", params, record)) return;
    flow->moveSpeed = record.moveSpeed.value_or(flow->moveSpeed);
    flow->updateFrame = record.updateFrame.value_or(flow->updateFrame);
    flow->useUnscaledTime = record.useUnscaledTime;
}

void MakeRawImageScroll(platform::GameObject& object, const Json& params) {
    auto* scroll = object.AddComponent<RawImageScrollComponent>();
    RawImageScrollRecord record;
    if (scroll == nullptr || !Read("RawImageScrollComponent", params, record)) return;
    scroll->setUpTiles = record.setUpTiles;
    // Four numbers are applied and an empty list quietly keeps the default. Any other count, such
    // as [0.1, 0], is logged and the default speed stays, though setUpTiles has already been
    // applied.
    if (record.scrollSpeed.size() == 4) {
        scroll->scrollSpeed = {record.scrollSpeed[0], record.scrollSpeed[1], record.scrollSpeed[2], record.scrollSpeed[3]};
    } else if (!record.scrollSpeed.empty()) {
        GlobalLogger::LogError(LogCategory::UI, "RawImageScrollComponent: scrollSpeed: expected [x, y, width, height]");
    }
}

void MakeConfigurator(platform::GameObject& object, const Json& params) {
    auto* configurator = object.AddComponent<EventSystemConfigurator>();
    ConfiguratorRecord record;
    if (configurator == nullptr || !Read("EventSystemConfigurator", params, record)) return;
    // A wrong count is logged and skips only the resolution; the settings below are still applied.
    if (record.referenceResolution.size() == 2) {
        configurator->referenceResolution = {record.referenceResolution[0], record.referenceResolution[1]};
    } else if (!record.referenceResolution.empty()) {
        GlobalLogger::LogError(LogCategory::UI, "EventSystemConfigurator: referenceResolution: expected [x, y]");
    }
    configurator->matchMode = static_cast<EventSystemConfigurator::MatchModeType>(record.matchMode);
    configurator->scaleRate = record.scaleRate.value_or(configurator->scaleRate);
    // Tests presence, not value, so an authored 0 also counts.
    if (record.pixelDragThreshold) {
        // An authored base threshold stands; without one the event system's current threshold is taken.
        configurator->pixelDragThreshold = *record.pixelDragThreshold;
        // Looked up now and on this same object, so the event system must have been added before
        // this component.
        configurator->eventSystem = object.GetComponent<platform::EventSystem>();
    }
}

}  // namespace

void SwipeClasses::Add() {
    // The panel's lists may point at components on child objects, such as swipe listeners, and
    // Found sees only what already exists. Registered to run earlier, it would store empty
    // references for them.
    platform::ObjectLayout::RegisterClassAfterChildren("SwipePanel", &MakeSwipePanel);
    platform::ObjectLayout::RegisterClass("SwipeListener", [](platform::GameObject& object, const Json&) {
        object.AddComponent<SwipeListener>();
    });
    platform::ObjectLayout::RegisterClass("PullTouchPanel", &MakePullTouchPanel);
    // Its targets are graphics found by path, so it too waits for the children. The makers
    // registered plainly look up no paths.
    platform::ObjectLayout::RegisterClassAfterChildren("DragOffComponent", &MakeDragOff);
    platform::ObjectLayout::RegisterClass("FlowElementPanel", &MakeFlow);
    platform::ObjectLayout::RegisterClass("RawImageScrollComponent", &MakeRawImageScroll);
    platform::ObjectLayout::RegisterClass("ScrollListener", [](platform::GameObject& object, const Json&) {
        object.AddComponent<ScrollListener>();
    });
    platform::ObjectLayout::RegisterClass("ScrollRectConfigure", [](platform::GameObject& object, const Json&) {
        object.AddComponent<ScrollRectConfigure>();
    });
    platform::ObjectLayout::RegisterClass("EventSystemConfigurator", &MakeConfigurator);
}
