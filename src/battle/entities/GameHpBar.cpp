/*
 * Draws an entity's hp and shield bar and hides it once nothing has changed for a while. The
 * public Set and Refresh calls and Awake all go through Create, which finds the parts once, so the
 * bar works whichever comes first. Draw compares the new values with the last drawn ones, updates
 * fills and labels on a change and restarts the show time; Process counts that time down. With
 * maintainTime at 0 or below the bar never times out.
 */
#include "battle/entities/GameHpBar.h"

#include <algorithm>

#include "platform/render/SpriteRenderer.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Text.h"

namespace {

// An empty path or a missing child gives null, and the code using the parts skips those that are
// null, so a bar may lack a label or the shield.
template <class T> T* ComponentBelow(platform::Component& owner, const std::string& path) {
    if (path.empty()) return nullptr;
    platform::Transform* found = owner.GetTransform().Find(path);
    return found != nullptr ? found->GetGameObject().GetComponent<T>() : nullptr;
}

template <class T> void ShowPart(const platform::Ref<T>& part, bool shown) {
    if (T* component = part.Get()) component->GetGameObject().SetActive(shown);
}

float Ratio(int value, int max) {
    // A maximum of 0 counts as full and avoids the division; 150 of 100 is held at 1.
    return max == 0 ? 1.0f : std::clamp(static_cast<float>(value) / static_cast<float>(max), 0.0f, 1.0f);
}

} // namespace

void GameHpBar::Awake() {
    Create();
}

void GameHpBar::Create() {
    if (created) return;
    // Set before the work, so a call that comes back in during set-up returns at once.
    created = true;
    // A reference assigned beforehand is kept; the path is the fallback.
    if (!spriteFill) spriteFill = ComponentBelow<platform::SpriteRenderer>(*this, spriteFillPath);
    if (!textHp) textHp = ComponentBelow<platform::Text>(*this, textHpPath);
    if (!shieldSpriteBackground) {
        shieldSpriteBackground = ComponentBelow<platform::SpriteRenderer>(*this, shieldSpriteBackgroundPath);
    }
    if (!shieldSpriteFill) shieldSpriteFill = ComponentBelow<platform::SpriteRenderer>(*this, shieldSpriteFillPath);
    if (!textShield) textShield = ComponentBelow<platform::Text>(*this, textShieldPath);
    fill.Bind(spriteFill.Get(), spriteFillWidth, false);
    shieldFill.Bind(shieldSpriteFill.Get(), shieldSpriteFillWidth, true);
    // Draw may return before it reaches the shield parts, when the bar is disabled or the values
    // are unchanged, so they are hidden here first.
    ShowPart(shieldSpriteBackground, false);
    ShowPart(shieldSpriteFill, false);
    Draw(hp, hpMax, shield, shieldMax, true);
    // Draw has just shown the bar; one with a show time starts hidden and waits for a change.
    if (maintainTime > 0.0f) Show(false);
}

bool GameHpBar::IsShown() const {
    return GetGameObject().ActiveSelf();
}

// Tells whether the shield fill itself is switched on; the whole bar may still be hidden.
bool GameHpBar::IsShieldShown() const {
    const platform::SpriteRenderer* shown = shieldSpriteFill.Get();
    return shown != nullptr && shown->GetGameObject().ActiveSelf();
}

void GameHpBar::Show(bool shown) {
    if (IsShown() != shown) GetGameObject().SetActive(shown);
}

void GameHpBar::Set(bool isEnable_) {
    Create();
    isEnable = isEnable_;
    if (!isEnable) Show(false);
}

void GameHpBar::Set(bool isEnable_, int hp_, int hpMax_, int shield_, int shieldMax_) {
    Create();
    isEnable = isEnable_;
    // Passes false: values set this way are drawn and restart the show time, but do not bring up a
    // hidden bar. Refresh passes true and does.
    Draw(hp_, hpMax_, shield_, shieldMax_, false);
    if (!isEnable) Show(false);
}

void GameHpBar::Refresh(int hp_, int hpMax_, int shield_, int shieldMax_) {
    Create();
    Draw(hp_, hpMax_, shield_, shieldMax_, true);
}

void GameHpBar::Draw(int hp_, int hpMax_, int shield_, int shieldMax_, bool show) {
    // Returns before the previous values are stored, so a change made while disabled is still
    // noticed by the next call after enabling.
    if (!isEnable) return;
    // Compared once clamped: an entity passing a negative value every frame would otherwise redraw and
    // restart the show time every frame, and its bar would never hide.
    hp_ = std::max(hp_, 0);
    hpMax_ = std::max(hpMax_, 0);
    shield_ = std::max(shield_, 0);
    shieldMax_ = std::max(shieldMax_, 0);
    if (hp_ == prevHp && hpMax_ == prevHpMax && shield_ == prevShield && shieldMax_ == prevShieldMax) return;
    const bool hpChanged = hp_ != prevHp;
    const bool shieldChanged = shield_ != prevShield;
    prevHp = hp_;
    prevHpMax = hpMax_;
    prevShield = shield_;
    prevShieldMax = shieldMax_;
    fill.Draw(Ratio(hp_, hpMax_));
    if (hpChanged) {
        if (platform::Text* label = textHp.Get()) label->SetText(std::to_string(hp_));
    }
    if (shieldMax_ < 1) {
        ShowPart(shieldSpriteBackground, false);
        ShowPart(shieldSpriteFill, false);
        ShowPart(textShield, false);
    } else {
        shieldFill.Draw(Ratio(shield_, shieldMax_));
        if (platform::Text* label = textShield.Get()) {
            // While shieldMax is below 1 a new shield value is remembered but not written to the
            // label. If shield falls from 50 to 20 in that time and the maximum then returns,
            // shieldChanged is false, and the hidden label is what tells that its text is stale.
            if (shieldChanged || !label->GetGameObject().ActiveSelf()) label->SetText(std::to_string(shield_));
            label->GetGameObject().SetActive(true);
        }
        ShowPart(shieldSpriteBackground, true);
        ShowPart(shieldSpriteFill, true);
    }
    // Each change restarts the full time: with maintainTime 2, changes at 0 and 1.5 seconds hide
    // the bar at 3.5.
    time = maintainTime;
    if (show) Show(true);
}

void GameHpBar::Process(float deltaTime) {
    if (maintainTime <= 0.0f) return;
    time -= deltaTime;
    if (time <= 0.0f) Show(false);
}
