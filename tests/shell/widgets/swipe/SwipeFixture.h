#pragma once

#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "platform/input/Input.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Screen.h"
#include "platform/ui/events/EventSystem.h"
#include "shell/widgets/SwipeComponent.h"

namespace swipetest {

// An item view that remembers the index it shows.
class IndexView : public SwipeComponent {
public:
    void Refresh(int index) override {
        shown = index;
        ++refreshes;
    }
    int shown = -1000;
    int refreshes = 0;
};

// An 800 x 600 screen with an event system and a root canvas; frames of synthetic pointer input.
class GestureTest : public testsupport::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        platform::Input::Reset();
        platform::Time::SetTimeScale(1.0f);
        platform::Screen::SetResolution(800, 600);
        platform::GameObject::Create("EventSystem")->AddComponent<platform::EventSystem>();
        canvas = platform::GameObject::Create("Canvas");
        canvas->AddComponent<platform::Canvas>();
    }
    void TearDown() override {
        platform::Input::Reset();
        platform::Time::SetTimeScale(1.0f);
        ShellTest::TearDown();
    }

    // An element under parent (the canvas by default) centred on the screen, hit by the pointer when it
    // has an image; made inactive so that its components can be set up before they wake.
    platform::GameObject* MakeElement(const std::string& name, platform::Vector2 size, bool hit = true,
                                      platform::GameObject* parent = nullptr) {
        platform::GameObject* object = platform::GameObject::Create(name, &(parent ? parent : canvas)->GetTransform());
        object->SetActive(false);
        platform::RectTransform::Of(*object).SetSizeDelta(size);
        if (hit) object->AddComponent<platform::Image>();
        return object;
    }

    // One frame: the pointer at p, the left button held or not, over dt seconds.
    void Frame(platform::Vector2 p, bool held, float dt = 1.0f / 60.0f) {
        platform::Input::BeginFrame();
        platform::Input::SetMousePosition(p);
        platform::Input::SetMouseButton(0, held);
        Step(1, dt);
    }
    // Press at the screen centre, move through the offsets (one frame each), release after the last
    // with a final move of releaseDelta over releaseDt.
    void Drag(const std::vector<platform::Vector2>& offsets, platform::Vector2 releaseDelta = {},
              float releaseDt = 1.0f / 60.0f) {
        const platform::Vector2 centre{400.0f, 300.0f};
        Frame(centre, true);
        platform::Vector2 at = centre;
        for (platform::Vector2 offset : offsets) {
            at = centre + offset;
            Frame(at, true);
        }
        Frame(at + releaseDelta, false, releaseDt);
    }

    platform::GameObject* canvas = nullptr;
};

}  // namespace swipetest
