/*
 * Shows markers in the battle scene from pools whose objects are hidden when made, then placed and
 * activated on request. The skill rectangle is switched on and off in place, while indicators,
 * cell effects and help bubbles are instantiated anew on each call. MakeInterfacePools has to run
 * first, because a pool that is still null turns the calls that use it into silent no-ops. Item
 * markers go through SetPoints, landing markers through FreePoints and then AddPoints.
 * ScrollMaterials moves the material offsets on by one step per call, and ResetMaterials writes
 * zero to the same materials.
 */
#include "battle/manager/BattleServices.h"
#include "battle/manager/TypedTemplate.h"
#include "battle/stage/GameEffector.h"
#include "battle/entities/GameEntityCommonData.h"
#include "platform/scene/Time.h"

// The effector's share of the battle page and the tutorial: flashes, item and landing markers, the skill
// rectangle, indicators, cell effects and help bubbles; and the scrolling materials.

namespace {

template <class T> void HideOnMake(T& made) { made.GetGameObject().SetActive(false); }

template <class T>
std::unique_ptr<OrvAsset::Pool<T>> HiddenPool(const OrvAsset::ObjectTemplate<T>& maker, platform::Transform& parent) {
    // A template that tests false gives a null pool instead of an empty one, so the users of these
    // pools test the pointer before they take an object.
    return maker ? std::make_unique<OrvAsset::Pool<T>>(maker, &parent, 1, HideOnMake<T>) : nullptr;
}

// Drops the caller's z, so whatever is placed lands on the plane z = 0.
void Place(platform::Transform& transform, platform::Vector3 position) { transform.SetPosition({position.x, position.y, 0.0f}); }

platform::Vector3 At(OrvAsset::Point point) { return {static_cast<float>(point.x), static_cast<float>(point.y), 0.0f}; }

} // namespace

// Hides the scene's own indicators, builds the pools and fetches the two materials that
// ScrollMaterials and ResetMaterials write to. The indicator references may be empty, hence the
// test before each is hidden.
void GameEffector::MakeInterfacePools() {
    for (platform::SpriteRenderer* indicator : {skillIndicator.Get(), skillIndicatorInvalid.Get()}) {
        if (indicator != nullptr) indicator->GetGameObject().SetActive(false);
    }
    if (platform::Transform* cancel = cancelUX.Get()) cancel->GetGameObject().SetActive(false);
    fxInvalidMarks = HiddenPool(fxInvalidMarkPrefab, GetTransform());
    fxNotBuildableMarks = HiddenPool(fxNotBuildablePrefab, GetTransform());
    landingPoints = HiddenPool(fxLandingPointPrefab, GetTransform());
    landingMissionPoints = HiddenPool(fxLandingMissionPointPrefab, GetTransform());
    // Does for plain game objects what HiddenPool does for typed ones: null without a template,
    // otherwise a list that starts with one hidden object under the effector.
    const auto list = [this](const OrvAsset::ObjectTemplate<platform::GameObject>& maker) {
        return maker ? std::make_unique<ObjectList>(maker, &GetTransform(), 1,
                                                    [](platform::GameObject& made) { made.SetActive(false); })
                     : nullptr;
    };
    itemTargetPoints = list(fxItemTargetPrefab);
    itemValidPoints = list(fxItemValidPrefab);
    itemInvalidPoints = list(fxItemInvalidPrefab);
    const GameEntityCommonData& common = BattleServices::Shell().EntityCommonData();
    interactionMaterial = common.interactionMaterial;
    missionMaterial = common.missionMaterial;
}

// Item and landing markers are both dropped here, so none placed before the landing stays on the
// field. A null pool is skipped.
void GameEffector::OnStartLand(OrvAsset::Point) {
    for (auto* markers : {&itemTargetPoints, &itemValidPoints, &itemInvalidPoints}) {
        if (*markers) (*markers)->Clear();
    }
    for (auto* markers : {&landingPoints, &landingMissionPoints}) {
        if (*markers) (*markers)->Clear();
    }
}

// The flash is moved before Show, so it doesn't appear for a moment at the place of its last use.
void GameEffector::ShowFlash(const PoolOf<PoolableAlphaSprite>& pool, platform::Vector3 position) {
    PoolableAlphaSprite* flash = pool ? pool->GetNext() : nullptr;
    if (flash == nullptr) return;
    Place(flash->GetTransform(), position);
    flash->Show();
}

// Replaces the whole set of markers between Begin and End. A null or empty vector still runs both
// with no marker taken, so it counts as a request for zero markers.
void GameEffector::SetPoints(const std::unique_ptr<ObjectList>& list, const std::vector<platform::Vector3>* positions) {
    if (!list) return;
    list->Begin();
    if (positions != nullptr) {
        for (const platform::Vector3& position : *positions) {
            platform::GameObject* marker = list->GetNext();
            // Breaks instead of returning, so that End still runs for a list that was begun.
            if (marker == nullptr) break;
            Place(marker->GetTransform(), position);
            marker->SetActive(true);
        }
    }
    list->End();
}

// Wraps the position in a list of one, so the call replaces the earlier valid markers and does not
// add to them.
void GameEffector::SetItemValidPoint(platform::Vector3 position) {
    const std::vector<platform::Vector3> one{position};
    SetPoints(itemValidPoints, &one);
}

void GameEffector::SetItemInvalidPoint(platform::Vector3 position) {
    const std::vector<platform::Vector3> one{position};
    SetPoints(itemInvalidPoints, &one);
}

// Clears the using flag and hides the object, since the two are set separately: AddPoints sets
// both, and both have to be undone before a marker counts as free and disappears.
void GameEffector::FreePoints(const PoolOf<PoolableSceneObject>& pool) {
    if (!pool) return;
    pool->ForEach([](PoolableSceneObject& marker) {
        marker.SetUsing(false);
        marker.GetGameObject().SetActive(false);
    });
}

// Adds to the markers already in use and frees none, so callers run FreePoints first. When the
// pool has no more objects to give, the remaining points are left without a marker.
void GameEffector::AddPoints(const PoolOf<PoolableSceneObject>& pool, const std::vector<OrvAsset::Point>* points) {
    if (!pool || points == nullptr) return;
    for (const OrvAsset::Point point : *points) {
        PoolableSceneObject* marker = pool->GetNext();
        if (marker == nullptr) return;
        Place(marker->GetTransform(), At(point));
        marker->SetUsing(true);
        marker->GetGameObject().SetActive(true);
    }
}

// A null pointer removes the landing markers: FreePoints runs regardless and AddPoints then
// returns at once.
void GameEffector::SetLandingPoints(const std::vector<OrvAsset::Point>* points) {
    FreePoints(landingPoints);
    AddPoints(landingPoints, points);
}

void GameEffector::SetLandingMissionPoints(const std::vector<OrvAsset::Point>* points) {
    FreePoints(landingMissionPoints);
    AddPoints(landingMissionPoints, points);
}

void GameEffector::ShowSkillIndicator(platform::Vector3 position, int sizeX, int sizeY, bool isValid) {
    // Both variants are hidden first, because a change from valid to invalid would otherwise leave
    // the old rectangle visible beside the new one.
    HideSkillIndicator();
    if (platform::SpriteRenderer* indicator = (isValid ? skillIndicator : skillIndicatorInvalid).Get()) {
        Place(indicator->GetTransform(), position);
        indicator->GetTransform().SetLocalScale({static_cast<float>(sizeX), static_cast<float>(sizeY), 1.0f});
        indicator->GetGameObject().SetActive(true);
    }
    if (platform::Transform* cancel = cancelUX.Get()) {
        // The cancel object sits half the height below the given position. With position (4, 5)
        // and size 3 by 2, the indicator is scaled to (3, 2, 1) and the cancel object goes to (4,
        // 4).
        Place(*cancel, {position.x, position.y - static_cast<float>(sizeY) * 0.5f, 0.0f});
        cancel->GetGameObject().SetActive(true);
    }
}

void GameEffector::HideSkillIndicator() {
    for (platform::SpriteRenderer* indicator : {skillIndicator.Get(), skillIndicatorInvalid.Get()}) {
        if (indicator != nullptr) indicator->GetGameObject().SetActive(false);
    }
    if (platform::Transform* cancel = cancelUX.Get()) cancel->GetGameObject().SetActive(false);
}

// Makes a new indicator on each call and keeps no pointer to it, so the caller holds the only
// handle this method gives out. The result is null when nothing could be instantiated.
GameItemIndicator* GameEffector::ShowItemIndicator(platform::SpritePtr sprite, OrvAsset::Point point, int size) {
    GameItemIndicator* indicator = itemIndicatorPrefab.Instantiate(&GetTransform());
    if (indicator != nullptr) indicator->Set(std::move(sprite), point, size);
    return indicator;
}

GameRegionIndicator* GameEffector::ShowBuildingIndicator(OrvAsset::Point point) {
    // A building point is a region of one by one: point (3, 5) becomes the rectangle with x 3, y
    // 5, width 1 and height 1.
    return ShowRegionIndicator({static_cast<float>(point.x), static_cast<float>(point.y), 1.0f, 1.0f});
}

GameRegionIndicator* GameEffector::ShowRegionIndicator(platform::Rect rect) {
    GameRegionIndicator* indicator = regionIndicatorPrefab.Instantiate(&GetTransform());
    if (indicator != nullptr) indicator->Set(rect);
    return indicator;
}

// Neither stores nor returns the made object, so a caller cannot stop or move the effect
// afterwards.
void GameEffector::ShowAt(const OrvAsset::ObjectTemplate<platform::GameObject>& effect, OrvAsset::Point point) {
    if (platform::GameObject* made = effect.Instantiate(&GetTransform())) Place(made->GetTransform(), At(point));
}

// Asks the shell for the template on each call and may return null, which both ShowHelpBubble
// overloads test before they set the bubble up and then pass on to their caller.
GameHelpBubble* GameEffector::NewHelpBubble() {
    return TypedTemplate<GameHelpBubble>(BattleServices::Shell().LoadGameSystemPrefab(std::string(HELP_BUBBLE_TEMPLATE)))
        .Instantiate(&GetTransform());
}

GameHelpBubble* GameEffector::ShowHelpBubble(platform::Transform& target, DirectionType direction, bool isShowIndicator,
                                             const std::string& textKey) {
    GameHelpBubble* bubble = NewHelpBubble();
    if (bubble != nullptr) bubble->Set(target, direction, isShowIndicator, textKey);
    return bubble;
}

GameHelpBubble* GameEffector::ShowHelpBubble(platform::Transform& target, DirectionType direction, bool isShowIndicator,
                                             std::function<std::string()> text) {
    GameHelpBubble* bubble = NewHelpBubble();
    if (bubble != nullptr) bubble->Set(target, direction, isShowIndicator, std::move(text));
    return bubble;
}

void GameEffector::ScrollMaterials() {
    // Unscaled time keeps the materials moving while the game's time scale is zero.
    const float t = platform::Time::UnscaledDeltaTime();
    for (MaterialTextureScrollData& data : materialTextureScrollDatas) {
        // The offset is accumulated per entry, so a speed of 0.5 over a frame of 0.02 seconds adds
        // 0.01.
        data.scroll = data.scroll + data.scrollSpeed * t;
        if (data.material) data.material->SetTextureOffset(SHADER_MAIN_TEX, data.scroll);
    }
    for (const platform::MaterialPtr& material : {interactionMaterial, missionMaterial}) {
        if (material) material->SetFloat(SHADER_SCROLL_TIME, materialTime);
    }
    materialTime += t * 1.25f;
    // Subtracting 12 instead of resetting to zero keeps the overshoot, so 12.01 goes on as 0.01
    // and the cycle doesn't drift. At 1.25 per second, one cycle takes 9.6 seconds.
    if (materialTime > 12.0f) materialTime -= 12.0f;
}

// Zeroes only what the materials hold. The entries' scroll values and materialTime stay as they
// are, so the next ScrollMaterials call goes on from there and not from zero.
void GameEffector::ResetMaterials() {
    for (const MaterialTextureScrollData& data : materialTextureScrollDatas) {
        if (data.material) data.material->SetTextureOffset(SHADER_MAIN_TEX, {0.0f, 0.0f});
    }
    for (const platform::MaterialPtr& material : {interactionMaterial, missionMaterial}) {
        if (material) material->SetFloat(SHADER_SCROLL_TIME, 0.0f);
    }
}
