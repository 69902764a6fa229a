#include "gallery/WidgetGalleryPage.h"

#include "platform/scene/GameObject.h"
#include "platform/ui/events/Button.h"
#include "platform/ui/events/Toggle.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/BarGauges.h"
#include "shell/widgets/HelpBubble.h"
#include "shell/widgets/ProgressComponent.h"
#include "shell/widgets/SwipePanel.h"

void WidgetGalleryPage::ReadLayout(const nlohmann::ordered_json& params) {
    status = LayoutRef<platform::Text>(*this, params, "status");
}

template <class T> T* WidgetGalleryPage::Find(const char* path) const {
    platform::Transform* found = GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
}

void WidgetGalleryPage::Say(const std::string& what) {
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
    if (auto* gauge = Find<SimpleGauge>("Widgets/SimpleGauge/Bar")) gauge->SetValue(0.6f);
    if (auto* gauge = Find<SizeGauge>("Widgets/SizeGauge/Bar")) gauge->SetValue(0.4f);
    if (auto* progress = Find<ProgressComponent>("Widgets/Progress")) progress->Set(7, 10);
    // The views show their pages from the start.
    if (auto* panel = Find<SwipePanel>("Widgets/Swipe")) panel->Refresh();
    if (auto* target = Find<platform::RectTransform>("Widgets/BubbleTarget")) {
        GlobalUIManager::Instance()->ShowHelpBubble(target, DirectionType::Down, "notice");
    }
}
