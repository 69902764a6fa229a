#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/ui/UIPage.h"

// A development page with one of each interface widget, wired so that every one says what it heard
// in the status line: the tests drive it with synthetic input, and the window shows it (`--gallery`).
class WidgetGalleryPage : public UIPage {
public:
    static constexpr const char* kClassName = "WidgetGalleryPage";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> status;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // What the widgets said, oldest first; the status line shows the last.
    const std::vector<std::string>& Heard() const { return heard_; }
    // Wheel steps counted over the wheel box: up adds one, down takes one away.
    int WheelSteps() const { return wheelSteps_; }
    // The world object that carries the wavy sprite, standing behind the page's frame for it.
    platform::GameObject* WavyObject() const { return wavy_.Get(); }

protected:
    void OnOpen() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Say(const std::string& what);
    template <class T> T* Find(const char* path) const;
    void Wire();
    void PlaceWavySprite();

    std::vector<std::string> heard_;
    std::vector<platform::Subscription> subscriptions_;
    bool wired_ = false;
    int swipeIndex_ = -1;
    int wheelSteps_ = 0;
    bool longPressed_ = false;
    // The camera and the sprite live in the world, beside the page: the gallery owns them.
    platform::Ref<platform::GameObject> world_;
    platform::Ref<platform::GameObject> wavy_;
};
