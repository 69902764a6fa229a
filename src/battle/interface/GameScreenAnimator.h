#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

class GamePage;

// The landing's full-screen animation: switched on at landing, it reaches the page's cover point once
// the screen is covered and its change point at its end, in real time.
class GameScreenAnimator : public platform::Component {
public:
    platform::Ref<GamePage> page;
    float coverTime = 0.4f;
    float endTime = 0.9f;

protected:
    void OnEnable() override;

private:
    platform::Routine Play();
};
