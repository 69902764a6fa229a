/*
 * Registers the builders that turn template JSON into the battle's marks, drops and indicators.
 * Register adds the component, reads the parameters into a record and passes both to a fill
 * function, which copies the values and resolves child paths into component references. The fill
 * functions depend on the children being there already, since they look up renderers, groups and
 * digits below the object. Floating marks take their curves from one list kept for the whole
 * program, so equal records lead to one conversion.
 */
#include "battle/stage/GameMarkContent.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <string>
#include <vector>

#include "battle/manager/GameScene.h"
#include "battle/stage/GameFlowMark.h"
#include "battle/stage/GameIndicators.h"
#include "battle/stage/GameMark.h"
#include "battle/stage/StageAnimatorAuthoring.h"
#include "foundation/CurveRecord.h"
#include "foundation/ImageNumberText.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/text/SpriteCurveData.h"

namespace {

using platform::JsonField;
using Json = nlohmann::ordered_json;
using OptionalCurve = std::optional<OrvAsset::CurveRecord>;

// Every floating mark's parameters; each class reads those it has.
struct FloatingMarkRecord {
    using R = FloatingMarkRecord;
    // An optional left empty means the key was not authored, and ReadCurves then keeps the mark's
    // own default.
    std::optional<float> curveDuration;
    OptionalCurve positionCurve, scaleCurve, alphaCurve;
    // Flow and reward marks: the pictures and interface groups that fade.
    std::vector<std::string> sprites, groups;
    // Damage and reward marks: the object of their sprite digits ("SpriteNumberText").
    std::string number;
    std::string impressionMark;
    bool useImpressionMark = false;
    // Every renderer of the mark, so it draws over the field.
    std::optional<int> sortingOrder;
    // Ties each JSON key to its member. A member without an entry here is not read and stays at
    // its initial value.
    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("curveDuration", &R::curveDuration), JsonField("positionCurve", &R::positionCurve),
            JsonField("scaleCurve", &R::scaleCurve), JsonField("alphaCurve", &R::alphaCurve),
            JsonField("pictures", &R::sprites), JsonField("groups", &R::groups),
            JsonField("number", &R::number), JsonField("impressionMark", &R::impressionMark),
            JsonField("useImpressionMark", &R::useImpressionMark),
            JsonField("sortingOrder", &R::sortingOrder));
    }
};

// Both curves are optional, and the builder lets one stand in for the other.
struct DropElementRecord {
    using R = DropElementRecord;
    std::optional<float> curveDuration;
    // The lower and upper curves of the flight's share of its direction.
    OptionalCurve curveMin, curveMax;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("curveDuration", &R::curveDuration),
                               JsonField("curveMin", &R::curveMin), JsonField("curveMax", &R::curveMax));
    }
};

struct MarkRecord {
    using R = MarkRecord;
    std::string sprite;
    std::optional<SpriteCurveData::Record> showCurve, hideCurve;
    std::optional<int> sortingOrder;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("picture", &R::sprite), JsonField("showCurve", &R::showCurve),
                               JsonField("hideCurve", &R::hideCurve),
                               JsonField("sortingOrder", &R::sortingOrder));
    }
};

// One record serves both indicators: the item indicator uses iconRoot, icon and range, the region
// indicator uses sprite, and both use sortingOrder.
struct IndicatorRecord {
    using R = IndicatorRecord;
    std::string iconRoot, icon, range, sprite;
    std::optional<int> sortingOrder;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("iconRoot", &R::iconRoot), JsonField("icon", &R::icon),
                               JsonField("range", &R::range), JsonField("picture", &R::sprite),
                               JsonField("sortingOrder", &R::sortingOrder));
    }
};

// Gives null for an empty path, for a path with no object and for an object without a T, so a
// reference that was not authored ends up empty instead of pointing at the owner.
template <class T> T* Below(const platform::Component& owner, const std::string& path) {
    if (path.empty()) return nullptr;
    platform::Transform* found = owner.GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
}

template <class T>
std::vector<platform::Ref<T>> AllBelow(const platform::Component& owner,
                                       const std::vector<std::string>& paths) {
    std::vector<platform::Ref<T>> found;
    for (const std::string& path : paths) {
        // Paths that lead to no T are left out, so the result can be shorter than the list and its
        // indexes need not match the authored ones.
        if (T* component = Below<T>(owner, path)) found.emplace_back(component);
    }
    return found;
}

void SetSortingOrder(platform::GameObject& object, const std::optional<int>& order) {
    // Only a missing order is skipped. An authored 0 is still written to the renderers.
    if (!order) return;
    for (platform::SpriteRenderer* renderer :
         object.GetComponentsInChildren<platform::SpriteRenderer>(true)) {
        renderer->SetSortingOrder(*order);
    }
}

// Compares the numbers exactly, without a tolerance, so curves that differ in the smallest digit
// are kept apart and no mark gets a curve that is merely close to its own.
bool SameCurve(const OrvAsset::CurveRecord& a, const OrvAsset::CurveRecord& b) {
    const auto same = [](const OrvAsset::CurveRecord::Key& x, const OrvAsset::CurveRecord::Key& y) {
        return x.time == y.time && x.value == y.value && x.inTangent == y.inTangent && x.outTangent == y.outTangent;
    };
    return a.from == b.from && a.to == b.to && a.postWrap == b.postWrap &&
           std::equal(a.keys.begin(), a.keys.end(), b.keys.begin(), b.keys.end(), same);
}

// The copies of one authored mark share its curves, which no mark changes: a battle floats thousands of
// numbers at once, and curves of their own would each be a cache miss a frame.
OrvAsset::FromTo01Curve SharedCurve(const OrvAsset::CurveRecord& record) {
    // Entries stay for the life of the program, one for each distinct record. The search is
    // linear, which is paid when a mark is built and not while it floats.
    static std::vector<std::pair<OrvAsset::CurveRecord, OrvAsset::FromTo01Curve>> made;
    for (const auto& [authored, curve] : made) {
        if (SameCurve(authored, record)) return curve;
    }
    made.emplace_back(record, record.ToFromTo01Curve());
    // The curve is returned by value, because a later emplace_back may move the entries and would
    // leave a reference dangling.
    return made.back().second;
}

void ReadCurves(const FloatingMarkRecord& record, GameFloatingMark& mark) {
    if (record.curveDuration) mark.curveDuration = *record.curveDuration;
    if (record.positionCurve) mark.positionCurve = SharedCurve(*record.positionCurve);
    if (record.scaleCurve) mark.scaleCurve = SharedCurve(*record.scaleCurve);
    if (record.alphaCurve) mark.alphaCurve = SharedCurve(*record.alphaCurve);
}

// T is the component and R its parameter record. The builder keeps the className pointer itself,
// so it must outlive the registration, as the string literals passed below do.
template <class T, class R, class Fill> void Register(const char* className, Fill fill) {
    GameScene::RegisterComponentAfterChildren(
        className, [className, fill](platform::GameObject& object, const Json& params) {
            T* made = object.AddComponent<T>();
            if (made == nullptr) return;
            // A fresh record for each object, so no value carries over from the one built before.
            // When Read fails, fill is skipped and the component keeps its defaults.
            R record;
            if (StageAnimatorAuthoring::Read(className, object, params, record)) fill(*made, record);
        });
}

}  // namespace

void GameMarkContent::RegisterComponents() {
    Register<GameFlowMark, FloatingMarkRecord>(
        "GameFlowMark", [](GameFlowMark& mark, const FloatingMarkRecord& record) {
            ReadCurves(record, mark);
            mark.sprites = AllBelow<platform::SpriteRenderer>(mark, record.sprites);
            mark.groups = AllBelow<platform::CanvasGroup>(mark, record.groups);
            SetSortingOrder(mark.GetGameObject(), record.sortingOrder);
        });
    Register<GameRewardMark, FloatingMarkRecord>(
        "GameRewardMark", [](GameRewardMark& mark, const FloatingMarkRecord& record) {
            ReadCurves(record, mark);
            mark.sprites = AllBelow<platform::SpriteRenderer>(mark, record.sprites);
            mark.groups = AllBelow<platform::CanvasGroup>(mark, record.groups);
            // An empty or wrong "number" path leaves the reward without digits and does not stop
            // the rest of the setup.
            mark.textValue = Below<OrvAsset::SpriteNumberText>(mark, record.number);
            SetSortingOrder(mark.GetGameObject(), record.sortingOrder);
        });
    Register<GameDamageMark, FloatingMarkRecord>(
        "GameDamageMark", [](GameDamageMark& mark, const FloatingMarkRecord& record) {
            ReadCurves(record, mark);
            mark.textValue = Below<OrvAsset::SpriteNumberText>(mark, record.number);
            // Written even when the key is absent, so the record's false replaces whatever default
            // the component has.
            mark.useImpressionMark = record.useImpressionMark;
            mark.impressionMark = Below<platform::SpriteRenderer>(mark, record.impressionMark);
            SetSortingOrder(mark.GetGameObject(), record.sortingOrder);
        });
    Register<GameDropElement, DropElementRecord>(
        "GameDropElement", [](GameDropElement& drop, const DropElementRecord& record) {
            if (record.curveDuration) drop.curveDuration = *record.curveDuration;
            // With neither curve authored, the drop keeps the curve and mode it already has.
            if (record.curveMin || record.curveMax) {
                drop.curve.mode = platform::MinMaxCurve::Mode::TwoCurves;
                drop.curve.curveMin = record.curveMin ? record.curveMin->Curve() : nullptr;
                // The order of these three lines fills the gap on either side. With only curveMin,
                // the upper curve copies the lower here. With only curveMax, the lower is null at
                // first, the upper is set from the record, and the next line copies it down. Both
                // limits are then the same curve, so the range between them has no width.
                drop.curve.curveMax = record.curveMax ? record.curveMax->Curve() : drop.curve.curveMin;
                if (!drop.curve.curveMin) drop.curve.curveMin = drop.curve.curveMax;
            }
        });
    Register<GameMark, MarkRecord>("GameMark", [](GameMark& mark, const MarkRecord& record) {
        mark.sprite = Below<platform::SpriteRenderer>(mark, record.sprite);
        // A curve that was not authored leaves the one the mark was made with.
        if (record.showCurve) mark.showCurve = record.showCurve->ToData();
        if (record.hideCurve) mark.hideCurve = record.hideCurve->ToData();
        SetSortingOrder(mark.GetGameObject(), record.sortingOrder);
    });
    Register<GameItemIndicator, IndicatorRecord>(
        "GameItemIndicator", [](GameItemIndicator& indicator, const IndicatorRecord& record) {
            // The root is replaced only when its path finds an object, so a missing or wrong path
            // keeps the earlier value. The icon and range below differ: they are assigned either
            // way and become null.
            if (platform::Transform* root =
                    record.iconRoot.empty() ? nullptr : indicator.GetTransform().Find(record.iconRoot)) {
                indicator.iconRoot = root;
            }
            indicator.icon = Below<platform::SpriteRenderer>(indicator, record.icon);
            indicator.range = Below<platform::SpriteRenderer>(indicator, record.range);
            SetSortingOrder(indicator.GetGameObject(), record.sortingOrder);
        });
    Register<GameRegionIndicator, IndicatorRecord>(
        "GameRegionIndicator", [](GameRegionIndicator& indicator, const IndicatorRecord& record) {
            indicator.sprite = Below<platform::SpriteRenderer>(indicator, record.sprite);
            SetSortingOrder(indicator.GetGameObject(), record.sortingOrder);
        });
}
