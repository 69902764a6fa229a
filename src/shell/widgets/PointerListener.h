#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/ui/events/EventHandlers.h"

// Plays a sound for each pointer event and keeps whether the pointer is down on and over the
// element. An empty key plays nothing.
class PointerListener : public platform::Component,
                        public platform::IPointerDownHandler,
                        public platform::IPointerUpHandler,
                        public platform::IPointerEnterHandler,
                        public platform::IPointerExitHandler {
public:
    // Authored.
    std::string sfxDown;
    std::string sfxUp;
    std::string sfxEnter;
    std::string sfxExit;

    bool IsDown() const { return isDown_; }
    bool IsEntered() const { return isEntered_; }

    void OnPointerDown(platform::PointerEventData& data) override;
    void OnPointerUp(platform::PointerEventData& data) override;
    void OnPointerEnter(platform::PointerEventData& data) override;
    void OnPointerExit(platform::PointerEventData& data) override;

private:
    bool isDown_ = false;
    bool isEntered_ = false;
};
