/*
 * Assembles the demo from the example stage, a camera with its viewer, the actors and a small
 * interface, then answers the frame loop's questions about it. Start builds the stage first,
 * because the area measured from its tilemaps decides both what the viewer fits and where the
 * actors go. After that the actors run by themselves, and Finished and Summary only read their
 * state.
 */
#include "DemoScene.h"

#include <algorithm>
#include <cstdio>

#include "DemoActors.h"
#include "Viewer.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "platform/tilemap/StageLayout.h"
#include "platform/tilemap/Tilemap.h"
#include "platform/ui/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

using namespace platform;

namespace {

constexpr const char* kStage = "stages/example";
constexpr const char* kHelp = "Demo scene: the battle is not built yet.\n"
                              "<color=#FFD27A>drag</color> to pan, <color=#FFD27A>wheel</color> to zoom, "
                              "<color=#FFD27A>arrows</color> or <color=#FFD27A>WASD</color> to scroll, "
                              "<color=#FFD27A>Esc</color> to leave";

// The world area the stage's tilemaps cover, or a 10 x 10 square round the origin without any.
Rect StageArea(GameObject& stage) {
    // Tells the first tilemap with cells from the later ones. It sets min and max outright;
    // merging it with their initial values could pull in a point that no tilemap covers.
    bool any = false;
    Vector3 min, max;
    for (const Tilemap* tilemap : stage.GetComponentsInChildren<Tilemap>()) {
        if (tilemap->CellCount() == 0) continue;
        const BoundsInt cells = tilemap->CellBounds();
        const Vector3 a = tilemap->CellToWorld(cells.Min());
        const Vector3 b = tilemap->CellToWorld(cells.Max());
        // The corners are sorted on each axis, since the higher cell need not have the higher
        // world coordinate.
        const Vector3 lo{std::min(a.x, b.x), std::min(a.y, b.y), 0.0f};
        const Vector3 hi{std::max(a.x, b.x), std::max(a.y, b.y), 0.0f};
        min = any ? Vector3{std::min(min.x, lo.x), std::min(min.y, lo.y), 0.0f} : lo;
        max = any ? Vector3{std::max(max.x, hi.x), std::max(max.y, hi.y), 0.0f} : hi;
        any = true;
    }
    if (!any) return {-5.0f, -5.0f, 10.0f, 10.0f};
    // A single tilemap with corners (2, 3) and (6, 5) gives x 2, y 3, width 4, height 2.
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

void BuildInterface() {
    GameObject* canvasObject = GameObject::Create("Canvas");
    auto* scaler = canvasObject->AddComponent<CanvasScaler>();
    scaler->SetReferenceResolution({1280.0f, 720.0f});
    // Halfway between matching the reference width and matching its height.
    scaler->SetMatchWidthOrHeight(0.5f);
    canvasObject->AddComponent<Canvas>();

    GameObject* help = GameObject::Create("Help", &canvasObject->GetTransform());
    auto* text = help->AddComponent<Text>();
    RectTransform& rect = text->GetRectTransform();
    // Anchors and pivot all sit in the top left corner, so the offset is a margin from that
    // corner: 16 to the right, 12 down. The gauge does the same from the top right.
    rect.SetAnchorMin({0.0f, 1.0f});
    rect.SetAnchorMax({0.0f, 1.0f});
    rect.SetPivot({0.0f, 1.0f});
    rect.SetAnchoredPosition({16.0f, -12.0f});
    rect.SetSizeDelta({1000.0f, 60.0f});
    text->SetFontSize(18);
    text->SetText(kHelp);

    GameObject* gauge = GameObject::Create("Gauge", &canvasObject->GetTransform());
    auto* image = gauge->AddComponent<Image>();
    image->SetType(Image::Type::Filled);
    image->SetFillAmount(0.65f);
    image->SetColor({0.45f, 0.8f, 0.4f, 0.9f});
    RectTransform& bar = image->GetRectTransform();
    bar.SetAnchorMin({1.0f, 1.0f});
    bar.SetAnchorMax({1.0f, 1.0f});
    bar.SetPivot({1.0f, 1.0f});
    bar.SetAnchoredPosition({-16.0f, -16.0f});
    bar.SetSizeDelta({200.0f, 14.0f});
}

}  // namespace

void DemoScene::Start() {
    GameObject* stage = GameObject::Create("Stage");
    if (const auto layout = StageLayout::Load(kStage)) {
        layout->Build(*stage);
    } else {
        // Not fatal: the stage object stays empty, and StageArea falls back to its fixed square
        // for the viewer and the actors.
        Log::Warning(std::string("demo scene: the layout ") + kStage +
                     " cannot be read; the scene has no map");
    }
    const Rect area = StageArea(*stage);

    GameObject* cameraObject = GameObject::Create("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->GetTransform().SetPosition({0.0f, 0.0f, -10.0f});
    cameraObject->AddComponent<Camera>();
    viewer_ = cameraObject->AddComponent<Viewer>();
    viewer_->Fit(area);

    actors_ = GameObject::Create("Actors")->AddComponent<DemoActors>();
    actors_->Populate(area);
    BuildInterface();
}

// Both ways out are latches that nothing here resets, so once true it stays true. The null check
// covers a call before Start.
bool DemoScene::Finished() const { return closeRequested_ || (actors_ != nullptr && actors_->Leaving()); }

std::string DemoScene::Summary() const {
    if (actors_ == nullptr) return "demo scene: not started";
    // Start sets viewer_ before actors_, so the check above covers both pointers.
    const Vector3 at = viewer_->GetTransform().Position();
    char line[200];
    std::snprintf(
        line, sizeof line, "demo scene: %d buildings, %d monsters, %d shots, %d hits; view at (%.2f, %.2f)",
        DemoActors::kBuildings, DemoActors::kMonsters, actors_->Shots(), actors_->Hits(), at.x, at.y);
    return line;
}
