#pragma once

#include <string>

#include "foundation/Poolable.h"
#include "foundation/PoolableAlphaSprite.h"
#include "foundation/PoolableSceneObject.h"
#include "platform/scene/Component.h"
#include "platform/math/Vector3.h"

// A mark that floats up from a position (miss, blocked, completed, danger) and frees itself once its
// curves have run: the null back end keeps it shown for `duration` seconds of real time.
class GameFlowMark : public platform::Component, public OrvAsset::Poolable {
public:
    float duration = 1.0f;

    void Show(platform::Vector3 position);
    bool IsUsing() const override { return isUsing; }

protected:
    void Update() override;

private:
    bool isUsing = false;
    float time = 0.0f;
};

// A floating mark that shows a text.
class GameTextMark : public GameFlowMark {
public:
    const std::string& Text() const { return text; }

protected:
    void ShowText(std::string shown, platform::Vector3 position);

private:
    std::string text;
};

// A floating number: damage, critical damage or healing.
class GameDamageMark : public GameTextMark {
public:
    void Show(int value, platform::Vector3 position) { ShowText(std::to_string(value), position); }
};

// A reward floating up: "+" and the amount.
class GameRewardMark : public GameTextMark {
public:
    void Show(int value, platform::Vector3 position) { ShowText("+" + std::to_string(value), position); }
};
