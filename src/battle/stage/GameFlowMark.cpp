#include "battle/stage/GameFlowMark.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "foundation/ColorExtension.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Time.h"
#include "platform/ui/CanvasGroup.h"
#include "shell/ui/InterfaceRandom.h"

namespace {

// The tolerance of the engine's timed waits.
constexpr float kTimeTolerance = 1e-6f;

// "{0}" and the suffix, without a heap allocation for any int.
void WriteNumber(std::string& text, const char* prefix, int value, const char* suffix) {
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    text.assign(prefix);
    text.append(digits, end);
    text.append(suffix);
}

void SetSpriteAlpha(platform::SpriteRenderer* sprite, float alpha) {
    if (sprite != nullptr) sprite->SetColor(OrvAsset::ColorExtension::Alpha(sprite->GetColor(), alpha));
}

// The digits (and separators) of the longest int. A pooled number takes room for them the first time it
// shows, so no later number, however long, makes digits in the frame it appears. True when it made some.
bool ReserveDigits(OrvAsset::SpriteNumberText* number) {
    constexpr size_t kLongestInt = 10;
    if (number == nullptr || number->Elements().size() >= kLongestInt) return false;
    number->SetValue(std::numeric_limits<int>::max());
    number->Refresh();
    return true;
}

void SetNumber(OrvAsset::SpriteNumberText* number, int value) {
    if (number == nullptr) return;
    // A copy handed out again may have been drawn with a number of the same value; another value draws itself.
    if (number->Value() == value) {
        number->Refresh();
    } else {
        number->SetValue(value);
    }
}

}  // namespace

float GameFloatingMark::RatioAt(float time, float duration) {
    if (!(duration > 0.0f) || time >= duration - kTimeTolerance) return 1.0f;
    return std::max(time, 0.0f) / duration;
}

void GameFloatingMark::Begin(float x, float y) {
    isUsing = true;
    position = {x, y, 0.0f};
    time = 0.0f;
    GetGameObject().SetActive(true);
    Apply(0.0f);
}

void GameFloatingMark::Update() {
    if (!isUsing) return;
    time += platform::Time::DeltaTime();
    Apply(RatioAt(time, curveDuration));
    if (ratio < 1.0f) return;
    GetGameObject().SetActive(false);
    // Also when the object was hidden from outside already.
    if (isUsing) {
        isUsing = false;
        TellPoolFree();
    }
}

void GameFloatingMark::OnDisable() {
    if (!isUsing) return;
    isUsing = false;
    TellPoolFree();
}

void GameFloatingMark::Apply(float at) {
    ratio = at;
    platform::Transform& transform = GetTransform();
    transform.SetPosition({position.x, position.y + positionCurve.Evaluate(at), 0.0f});
    // The scale holds still for most of a mark's life: an unchanged one leaves the kept matrices below.
    const float scale = scaleCurve.Evaluate(at);
    const platform::Vector3 scaled{scale, scale, scale};
    if (transform.LocalScale() != scaled) transform.SetLocalScale(scaled);
    SetAlpha(alphaCurve.Evaluate(at));
}

void GameFlowMark::Show(const platform::SpritePtr& sprite, float x, float y) {
    for (const auto& shown : sprites) {
        if (platform::SpriteRenderer* renderer = shown.Get()) renderer->SetSprite(sprite);
    }
    Begin(x, y);
}

void GameFlowMark::SetAlpha(float alpha) {
    for (const auto& sprite : sprites) SetSpriteAlpha(sprite.Get(), alpha);
    for (const auto& group : groups) {
        if (platform::CanvasGroup* shown = group.Get()) shown->SetAlpha(alpha);
    }
}

void GameDamageMark::Show(int value, float x, float y) {
    WriteNumber(text, "", value, useImpressionMark ? "!" : "");
    // Shown first: the digits are collected once the object is active.
    GetGameObject().SetActive(true);
    OrvAsset::SpriteNumberText* number = textValue.Get();
    const bool made = ReserveDigits(number);
    SetNumber(number, value);
    if (platform::SpriteRenderer* mark = impressionMark.Get()) {
        mark->GetGameObject().SetActive(useImpressionMark);
        // Right of the last digit, a digit's gap further.
        if (useImpressionMark && number != nullptr && !number->Elements().empty()) {
            if (platform::SpriteRenderer* last = number->Elements().front().Get()) {
                const float gap = number->Asset() ? number->Asset()->numberGap : 0.0f;
                const platform::Vector3 at = last->GetTransform().LocalPosition();
                mark->GetTransform().SetLocalPosition({at.x + gap, at.y, 0.0f});
            }
        }
    }
    // Digits made for the room come with the template's colour; reused ones hold the number's alpha (a
    // hidden one is given it when shown), so a frame whose alpha is unchanged rewrites none.
    if (made) number->SetAlpha(number->Alpha());
    shownAlpha = number != nullptr ? number->Alpha() : shownAlpha;
    SetSpriteAlpha(impressionMark.Get(), shownAlpha);
    Begin(x, y);
}

void GameDamageMark::SetAlpha(float alpha) {
    // A fade holds its alpha for much of a number's life, and a battle keeps thousands of digits in flight.
    if (alpha == shownAlpha) return;
    shownAlpha = alpha;
    if (OrvAsset::SpriteNumberText* number = textValue.Get()) number->SetAlphaValue(alpha);
    SetSpriteAlpha(impressionMark.Get(), alpha);
}

void GameRewardMark::Show(int value, float x, float y) {
    WriteNumber(text, "+", value, "");
    GetGameObject().SetActive(true);
    SetNumber(textValue.Get(), value);
    GameFlowMark::Show(x, y);
}

void GameRewardMark::SetAlpha(float alpha) {
    GameFlowMark::SetAlpha(alpha);
    if (OrvAsset::SpriteNumberText* number = textValue.Get()) number->SetAlpha(alpha);
}

void GameDropElement::Show(float x, float y, float directionX, float directionY,
                           std::function<void(GameDropElement&)> onEnd_) {
    position = {x, y, 0.0f};
    direction = {directionX, directionY};
    onEnd = std::move(onEnd_);
    isUsing = true;
    lerp = InterfaceRandom::Generator().NextFloat();
    time = 0.0f;
    Place(0.0f);
    GetGameObject().SetActive(true);
}

void GameDropElement::Update() {
    if (!isUsing) return;
    time += platform::Time::DeltaTime();
    Place(GameFloatingMark::RatioAt(time, curveDuration));
    if (ratio < 1.0f) return;
    // Forgotten before it runs: an end that shows the element again keeps its new callback.
    std::function<void(GameDropElement&)> ended = std::move(onEnd);
    onEnd = nullptr;
    if (ended) ended(*this);
    if (ratio < 1.0f) return;
    isUsing = false;
    GetGameObject().SetActive(false);
}

void GameDropElement::OnDisable() {
    isUsing = false;
    onEnd = nullptr;
}

void GameDropElement::Place(float at) {
    ratio = at;
    const float offset = curve.Evaluate(at, lerp);
    GetTransform().SetPosition({position.x + direction.x * offset, position.y + direction.y * offset, 0.0f});
}
