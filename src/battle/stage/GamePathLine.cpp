/*
 * Shows a path as fading lines with a particle effect at its last point, and returns itself to its
 * pool when done. Set copies the points and restarts the clocks, Step advances them each frame and
 * ApplyAlpha turns them into one opacity for the lines. A line ends through Free, reached when its
 * time runs out, when a removal fade finishes, or directly through Release.
 */
#include "battle/stage/GamePathLine.h"

#include <optional>
#include <string>

#include "battle/manager/GameScene.h"
#include "battle/stage/StageAnimatorAuthoring.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/scene/Transform.h"
#include "platform/pathfinding/Path.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"

namespace {

using platform::JsonField;

// The optional fields keep "absent" apart from "given": an absent curve leaves the component's
// default in place.
struct PathLineRecord {
    using R = PathLineRecord;
    bool isPermanent = false;
    std::optional<OrvAsset::CurveRecord> alphaCurve, creatingCurve, removingCurve;
    std::optional<std::vector<std::string>> lines;
    std::string fxLastPoint;
    static constexpr auto JsonFields() {
        return std::make_tuple(JsonField("isPermanent", &R::isPermanent), JsonField("alphaCurve", &R::alphaCurve),
                               JsonField("creatingCurve", &R::creatingCurve), JsonField("removingCurve", &R::removingCurve),
                               JsonField("lines", &R::lines), JsonField("fxLastPoint", &R::fxLastPoint));
    }
};

} // namespace

void GamePathLine::RegisterComponent() {
    // After the children, so the lines and the end effect are found by name.
    GameScene::RegisterComponentAfterChildren("GamePathLine", [](platform::GameObject& object, const nlohmann::ordered_json& params) {
        auto* made = object.AddComponent<GamePathLine>();
        PathLineRecord record;
        // On a refused record the component remains on the object, with default settings and no
        // lines.
        if (!StageAnimatorAuthoring::Read("GamePathLine", object, params, record)) return;
        made->isPermanent = record.isPermanent;
        made->alphaCurve = StageAnimatorAuthoring::CurveOr(record.alphaCurve, made->alphaCurve);
        made->creatingCurve = StageAnimatorAuthoring::CurveOr(record.creatingCurve, made->creatingCurve);
        made->removingCurve = StageAnimatorAuthoring::CurveOr(record.removingCurve, made->removingCurve);
        // A list that is present but empty gives no lines at all, while a missing list takes every
        // line renderer found below the object.
        if (record.lines) {
            for (const std::string& name : *record.lines) {
                platform::Transform* child = object.GetTransform().Find(name);
                auto* line = child != nullptr ? child->GetGameObject().GetComponent<platform::LineRenderer>() : nullptr;
                if (line == nullptr) {
                    StageAnimatorAuthoring::LogRefused("GamePathLine", object, "lines: no line renderer on '" + name + "'");
                    continue;
                }
                made->lineRenderers.emplace_back(line);
            }
        } else {
            for (platform::LineRenderer* line : object.GetComponentsInChildren<platform::LineRenderer>(true)) {
                made->lineRenderers.emplace_back(line);
            }
        }
        if (!record.fxLastPoint.empty()) {
            platform::Transform* fx = object.GetTransform().Find(record.fxLastPoint);
            if (fx != nullptr) {
                made->fxLastPoint = &fx->GetGameObject();
            } else {
                StageAnimatorAuthoring::LogRefused("GamePathLine", object, "fxLastPoint: no child '" + record.fxLastPoint + "'");
            }
        }
    });
}

void GamePathLine::Set(const std::shared_ptr<platform::Path>& path, bool useCreatingAnim) {
    // The particle systems are collected once, on the first call, so ones added below the effect
    // later are not picked up.
    if (!isInitialized) {
        isInitialized = true;
        if (platform::GameObject* fx = fxLastPoint.Get()) {
            for (platform::ParticleSystem* particle : fx->GetComponentsInChildren<platform::ParticleSystem>(true)) {
                fxLastPoints.emplace_back(particle);
            }
        }
    }
    // An unusable path changes nothing: a line already on show keeps its points and its clocks.
    if (!path || path->Failed() || path->Points().empty()) return;
    points = path->Points();
    for (const auto& ref : lineRenderers) {
        platform::LineRenderer* line = ref.Get();
        if (line == nullptr) continue;
        if (line->PositionCount() != static_cast<int>(points.size())) line->SetPositionCount(static_cast<int>(points.size()));
        for (size_t i = 0; i < points.size(); ++i) line->SetPosition(static_cast<int>(i), points[i]);
    }
    // The empty-path test above guarantees that there is a last point here.
    if (platform::GameObject* fx = fxLastPoint.Get()) fx->GetTransform().SetPosition(points.back());
    for (const auto& ref : fxLastPoints) {
        if (platform::ParticleSystem* particle = ref.Get()) particle->SetEmissionEnabled(true);
    }
    time = 0.0f;
    isCreating = useCreatingAnim;
    usedCreatingAnim = useCreatingAnim;
    creatingTime = 0.0f;
    isRemoving = false;
    removingTime = 0.0f;
    // An opacity that the curves do not normally give, so ApplyAlpha sees a change and writes the
    // colours even if the new value equals the one from the previous use.
    alpha = -1.0f;
    // Applied before the object is activated, so the line does not appear with its former opacity.
    ApplyAlpha();
    GetGameObject().SetActive(true);
    isUsing = true;
}

// Only starts the fade; Step frees the line once the removing curve has run out. The end effect
// stops emitting, but particles already in flight are left alone. A second call starts the fade
// again from zero.
void GamePathLine::Remove() {
    isRemoving = true;
    removingTime = 0.0f;
    for (const auto& ref : fxLastPoints) {
        if (platform::ParticleSystem* particle = ref.Get()) particle->SetEmissionEnabled(false);
    }
}

// Ends the line at once, without the removal fade.
void GamePathLine::Release() { Free(); }

void GamePathLine::Step(float deltaTime) {
    if (!isUsing) return;
    time += deltaTime;
    if (isCreating) {
        creatingTime += deltaTime;
        if (creatingTime >= creatingCurve.duration) isCreating = false;
    }
    if (isRemoving) removingTime += deltaTime;
    // Whichever end comes first wins. With an alpha curve of 3 seconds and a removing curve of 1,
    // Remove at 2.5 frees the line at 3, not 3.5. A permanent line ignores the first condition and
    // lasts until Remove or Release.
    if ((!isPermanent && time >= alphaCurve.duration) || (isRemoving && removingTime >= removingCurve.duration)) {
        Free();
        return;
    }
    ApplyAlpha();
}

// Unscaled time keeps the fades running at normal speed while the game is paused or slowed.
void GamePathLine::Update() { Step(platform::Time::UnscaledDeltaTime()); }

void GamePathLine::ApplyAlpha() {
    float a = alphaCurve.Evaluate(time);
    // The curves multiply: a base of 0.8 halfway through a linear fade-in gives 0.4, and a removal
    // factor of 0.5 on top gives 0.2.
    if (isCreating) a *= creatingCurve.Evaluate(creatingTime);
    if (isRemoving) a *= removingCurve.Evaluate(removingTime);
    // Colours are written only when the opacity changed.
    if (a == alpha) return;
    alpha = a;
    for (const auto& ref : lineRenderers) {
        platform::LineRenderer* line = ref.Get();
        if (line == nullptr) continue;
        platform::Color start = line->StartColor();
        platform::Color end = line->EndColor();
        // Only the alpha is replaced, so the authored start and end colours survive repeated use.
        start.a = end.a = a;
        line->SetStartColor(start);
        line->SetEndColor(end);
    }
}

void GamePathLine::Free() {
    // The flags are cleared and the object hidden before the pool is told, so the line is already
    // idle if it is handed out again straight away.
    isUsing = isRemoving = isCreating = false;
    GetGameObject().SetActive(false);
    TellPoolFree();
}
