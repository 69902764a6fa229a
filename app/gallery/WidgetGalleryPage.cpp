#include "gallery/WidgetGalleryPage.h"

#include <memory>

#include "foundation/GlobalLogger.h"
#include "platform/input/Input.h"
#include "platform/render/Material.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Camera.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/InputField.h"
#include "platform/ui/events/Toggle.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/BarGauges.h"
#include "shell/widgets/CommonButton.h"
#include "shell/widgets/HelpBubble.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/ScrollListener.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/TextSlider.h"
#include "shell/widgets/WavySprite.h"

namespace {

// Half the canvas's reference height: the world camera then shows one world unit per canvas unit, so
// the sprite can stand where the page's frame for it is.
constexpr float kWorldHalfHeight = 360.0f;
// A picture of the bundled interface art; its size gives the mesh its aspect.
constexpr const char* kWavyPicture = "Sprite/Contents/contents_expedition";
constexpr int kWavyPictureWidth = 256;
constexpr int kWavyPictureHeight = 192;

}  // namespace

void WidgetGalleryPage::ReadLayout(const nlohmann::ordered_json& params) {
    status = LayoutRef<platform::Text>(*this, params, "status");
}

template <class T> T* WidgetGalleryPage::Find(const char* path) const {
    platform::Transform* found = GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
}

void WidgetGalleryPage::Say(const std::string& what) {
    // Also in the log, so a run in the window can be followed from its output.
    GlobalLogger::LogAlways(LogCategory::UI, "Widget gallery: " + what);
    heard_.push_back(what);
    if (status) status->SetText(what);
}

void WidgetGalleryPage::OnOpen() {
    UIPage::OnOpen();
    if (!wired_) Wire();
    wired_ = true;
}

void WidgetGalleryPage::Update() {
    // The swipe panel says where it came to rest.
    if (auto* panel = Find<SwipePanel>("Widgets/Swipe"); panel != nullptr && panel->routine.IsDone()) {
        const int index = panel->Index();
        if (swipeIndex_ >= 0 && index != swipeIndex_) Say("page " + std::to_string(index + 1));
        swipeIndex_ = index;
    }
}

void WidgetGalleryPage::OnDestroy() {
    if (platform::GameObject* world = world_.Get()) platform::Object::Destroy(world);
}

void WidgetGalleryPage::Wire() {
    if (auto* button = Find<platform::Button>("Widgets/Button")) {
        subscriptions_.push_back(button->OnClick().Subscribe([this] { Say("button clicked"); }));
    }
    if (auto* toast = Find<platform::Button>("Widgets/ToastButton")) {
        subscriptions_.push_back(toast->OnClick().Subscribe([this] {
            GlobalUIManager::Instance()->ShowToast("A toast from the gallery");
            Say("toast shown");
        }));
    }
    if (auto* toggle = Find<platform::Toggle>("Widgets/Toggle")) {
        subscriptions_.push_back(toggle->OnValueChanged().Subscribe([this](bool on) { Say(on ? "toggle on" : "toggle off"); }));
    }
    // The click that follows a long press on release is part of that press.
    if (auto* held = Find<CommonButton>("Widgets/LongPressButton")) {
        subscriptions_.push_back(held->LongClickEvent().Subscribe([this] {
            longPressed_ = true;
            Say("long press");
        }));
    }
    if (auto* held = Find<platform::Button>("Widgets/LongPressButton")) {
        subscriptions_.push_back(held->OnClick().Subscribe([this] {
            if (longPressed_) {
                longPressed_ = false;
                return;
            }
            Say("short press");
        }));
    }
    if (auto* shortcut = Find<platform::Button>("Widgets/ShortcutButton")) {
        subscriptions_.push_back(shortcut->OnClick().Subscribe([this] { Say("shortcut button clicked"); }));
    }
    if (auto* slider = Find<TextSlider>("Widgets/SliderGroup")) {
        subscriptions_.push_back(slider->OnSliderValueChanged().Subscribe([this](float value) {
            Say("slider " + std::to_string(static_cast<int>(value)));
        }));
    }
    if (auto* field = Find<platform::InputField>("Widgets/Input")) {
        subscriptions_.push_back(field->OnValueChanged().Subscribe([this](const std::string& text) { Say("typed " + text); }));
    }
    if (auto* wheel = Find<ScrollListener>("Widgets/Wheel")) {
        subscriptions_.push_back(wheel->onScroll.Subscribe([this] {
            const float steps = platform::Input::MouseScrollDelta().y;
            if (steps == 0.0f) return;
            wheelSteps_ += steps > 0.0f ? 1 : -1;
            if (auto* label = Find<platform::Text>("Widgets/Wheel/Label")) label->SetText("Wheel: " + std::to_string(wheelSteps_));
            Say(steps > 0.0f ? "wheel up" : "wheel down");
        }));
    }
    if (auto* gauge = Find<SimpleGauge>("Widgets/SimpleGauge/Bar")) gauge->SetValue(0.6f);
    if (auto* gauge = Find<SizeGauge>("Widgets/SizeGauge/Bar")) gauge->SetValue(0.4f);
    if (auto* progress = Find<ProgressComponent>("Widgets/Progress")) progress->Set(7, 10);
    // The views show their pages from the start.
    if (auto* panel = Find<SwipePanel>("Widgets/Swipe")) panel->Refresh();
    if (auto* target = Find<platform::RectTransform>("Widgets/BubbleTarget")) {
        GlobalUIManager::Instance()->ShowHelpBubble(target, DirectionType::Down, "notice");
    }
    PlaceWavySprite();
}

void WidgetGalleryPage::PlaceWavySprite() {
    auto* frame = Find<platform::RectTransform>("Widgets/WavyFrame");
    if (frame == nullptr || world_) return;
    platform::GameObject* world = platform::GameObject::Create("GalleryWorld");
    world_ = world;
    platform::GameObject* view = platform::GameObject::Create("GalleryCamera", &world->GetTransform());
    view->SetTag("MainCamera");
    view->GetTransform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    if (auto* camera = view->AddComponent<platform::Camera>()) camera->SetOrthographicSize(kWorldHalfHeight);

    // The mesh is one unit on its longer side with its pivot at the bottom centre: scaled to the frame's
    // width and standing on its bottom edge (canvas units are world units here).
    const platform::Rect rect = frame->GetRect();
    const platform::Vector2 at = frame->AnchoredPosition();
    // Its material is the gallery's own, given before the sprite wakes.
    std::unique_ptr<platform::GameObject> made = platform::GameObject::CreateDetached("GalleryWavySprite");
    if (auto* wavy = made->AddComponent<WavySprite>()) {
        wavy->mat = std::make_shared<platform::Material>(WavySprite::MATERIAL_NAME);
        wavy->mat->SetShaderName(WavySprite::SHADER_NAME);
    }
    made->GetTransform().SetLocalPosition({at.x, at.y - rect.height * 0.5f, 0.0f});
    made->GetTransform().SetLocalScale({rect.width, rect.width, 1.0f});
    platform::GameObject* sprite = platform::GameObject::Attach(std::move(made), &world->GetTransform());
    wavy_ = sprite;
    if (auto* wavy = sprite->GetComponent<WavySprite>()) {
        wavy->SetDivisionsX(4);
        wavy->SetDivisionsY(4);
        wavy->SetWaveFrequency(0.05f);
        wavy->SetWaveForce(14.0f);
        wavy->SetWaveSpeed(3.0f);
        wavy->SetTexture(std::make_shared<platform::Texture>(kWavyPicture, kWavyPictureWidth, kWavyPictureHeight));
    }
}
