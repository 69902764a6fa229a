#pragma once

#include <string>

#include "battle/manager/GameBarFill.h"
#include "battle/manager/IGameHpBar.h"
#include "platform/scene/Ref.h"

namespace platform {
class SpriteRenderer;
class Text;
class Transform;
} // namespace platform

// The hit-point and shield bars floating above an entity (a part of its template, bound to the entity's
// hpBar). The entity feeds it its values every frame: it redraws only when they change and hides a while
// after the last change. Shown or hidden is its object's active flag.
class GameHpBar : public IGameHpBar {
public:
    // Authored: the parts as paths below the bar's object (the labels optional), widths in world units,
    // the values drawn when the bar is made, and the seconds it stays after a change (0 or less: always).
    std::string spriteFillPath, textHpPath, shieldSpriteBackgroundPath, shieldSpriteFillPath, textShieldPath;
    float spriteFillWidth = 1.0f;
    float shieldSpriteFillWidth = 1.0f;
    int hp = 0, hpMax = 0, shield = 0, shieldMax = 0;
    float maintainTime = 2.0f;

    platform::Ref<platform::SpriteRenderer> spriteFill, shieldSpriteBackground, shieldSpriteFill;
    platform::Ref<platform::Text> textHp, textShield;

    void Set(bool isEnable) override;
    void Set(bool isEnable, int hp, int hpMax, int shield, int shieldMax) override;
    void Refresh(int hp, int hpMax, int shield, int shieldMax) override;
    void ClearTime() override { time = 0.0f; }
    void Process(float deltaTime) override;
    bool IsEnable() const override { return isEnable; }

    bool IsShown() const;
    float Time() const { return time; }
    // The values last drawn, -1 before the first.
    int PrevHp() const { return prevHp; }
    int PrevHpMax() const { return prevHpMax; }
    int PrevShield() const { return prevShield; }
    int PrevShieldMax() const { return prevShieldMax; }
    const GameBarFill& HpFill() const { return fill; }
    const GameBarFill& ShieldFill() const { return shieldFill; }
    bool IsShieldShown() const;

protected:
    void Awake() override;

private:
    // The first use may come before the bar's object ever woke (built under a hidden parent).
    void Create();
    void Draw(int hp, int hpMax, int shield, int shieldMax, bool show);
    void Show(bool shown);

    GameBarFill fill, shieldFill;
    int prevHp = -1, prevHpMax = -1, prevShield = -1, prevShieldMax = -1;
    float time = 0.0f;
    bool isEnable = true;
    bool created = false;
};
