#pragma once

#include <functional>
#include <string>
#include <vector>

#include "foundation/FromTo01Curve.h"
#include "foundation/ImageNumberText.h"
#include "foundation/Poolable.h"
#include "platform/math/MinMaxCurve.h"
#include "platform/math/Vector2.h"
#include "platform/math/Vector3.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class CanvasGroup;
class SpriteRenderer;
}  // namespace platform

// What every floating mark shares: a start position, a ratio running from 0 to 1 over curveDuration
// seconds of battle time, and three curves of that ratio: the rise, the uniform scale and the opacity.
// The frame that reaches 1 draws the final ratio and frees the mark. A duration of 0 or less counts as
// over at once, so such a mark is drawn once at ratio 1 and freed instead of standing forever.
class GameFloatingMark : public platform::Component, public OrvAsset::Poolable {
public:
    static constexpr bool kTellsPoolWhenFree = true;

    float curveDuration = 1.0f;
    OrvAsset::FromTo01Curve positionCurve = OrvAsset::FromTo01Curve::DefaultLinear();
    OrvAsset::FromTo01Curve scaleCurve = {nullptr, 1.0f, 1.0f};
    OrvAsset::FromTo01Curve alphaCurve = OrvAsset::FromTo01Curve::DefaultLinearReverse();

    bool IsUsing() const override { return isUsing; }
    // Seconds of battle time since Show, and the ratio last drawn.
    float Time() const { return time; }
    float Ratio() const { return ratio; }
    platform::Vector3 StartPosition() const { return position; }

    // The ratio of a time: time / duration within 0..1; 1 once the duration has run (within 1e-6 s, so
    // that frames of 1/60 s end a one-second mark on the 60th) or when there is no duration.
    static float RatioAt(float time, float duration);

protected:
    // Starts the mark at (x, y, 0): in use, drawn at ratio 0, time 0, shown.
    void Begin(float x, float y);
    virtual void SetAlpha(float alpha) = 0;
    void Update() override;
    void OnDisable() override;

private:
    void Apply(float at);

    platform::Vector3 position;
    float time = 0.0f;
    float ratio = 0.0f;
    bool isUsing = false;

protected:
    // The alpha a mark's pictures hold, for a mark that skips unchanged ones: kept beside the fields every
    // frame reads, as a thousand numbers in flight would each miss a line of their own for it.
    float shownAlpha = 1.0f;
};

// A mark of pictures and interface groups whose opacity follows the alpha curve (miss, blocked,
// complete, danger).
class GameFlowMark : public GameFloatingMark {
public:
    std::vector<platform::Ref<platform::SpriteRenderer>> sprites;
    std::vector<platform::Ref<platform::CanvasGroup>> groups;

    void Show(float x, float y) { Begin(x, y); }
    // Puts the picture on every sprite of the mark first.
    void Show(const platform::SpritePtr& sprite, float x, float y);

protected:
    void SetAlpha(float alpha) override;
};

// A number that floats up: damage, critical damage or healing. The window draws no world-space text,
// so the number is drawn with sprite digits; "!" after it (useImpressionMark) is a picture of its own.
class GameDamageMark : public GameFloatingMark {
public:
    platform::Ref<OrvAsset::SpriteNumberText> textValue;
    platform::Ref<platform::SpriteRenderer> impressionMark;
    bool useImpressionMark = false;

    void Show(int value, float x, float y);
    // What the mark shows: "{0}", or "{0}!" with the impression mark.
    const std::string& Text() const { return text; }

protected:
    void SetAlpha(float alpha) override;

private:
    std::string text;
};

// A flow mark with a label "+{0}" (the element's icon among its sprites).
class GameRewardMark : public GameFlowMark {
public:
    platform::Ref<OrvAsset::SpriteNumberText> textValue;

    void Show(int value, float x, float y);
    const std::string& Text() const { return text; }

protected:
    void SetAlpha(float alpha) override;

private:
    std::string text;
};

// An object flying from a start along a direction (the full offset of the flight): the offset at a
// ratio is the curve pair blended by a factor drawn anew for every flight from the interface's
// generator, never the battle's, so flights never change a battle. onEnd hears the element once.
class GameDropElement : public platform::Component, public OrvAsset::Poolable {
public:
    platform::MinMaxCurve curve =
        platform::MinMaxCurve::OfCurve(platform::Curve::Linear(0.0f, 0.0f, 1.0f, 1.0f));
    float curveDuration = 1.0f;

    void Show(float x, float y, float directionX, float directionY,
              std::function<void(GameDropElement&)> onEnd);
    bool IsUsing() const override { return isUsing; }
    float Lerp() const { return lerp; }
    float Ratio() const { return ratio; }

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Place(float at);

    platform::Vector3 position;
    platform::Vector2 direction;
    float lerp = 0.0f;
    float time = 0.0f;
    float ratio = 0.0f;
    std::function<void(GameDropElement&)> onEnd;
    bool isUsing = false;
};
