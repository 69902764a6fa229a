/*
 * Fills an icon from layout parameters and then drives it through two entry points: Set gives it a
 * new subject, picture and badge, and Refresh moves the gauge. Set calls Refresh itself, so a
 * later change of value needs Refresh alone. Widgets are held as references and checked on use, so
 * an empty one just leaves its part out.
 */
#include "battle/interface/GameTimeIcon.h"

#include <cmath>
#include <limits>

#include "foundation/ShellServices.h"
#include "foundation/UITransitionComponent.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// The bound is about 9.4e-38, so in practice this catches zero and not small but real maximums.
bool NearZero(float value) {
    return std::fabs(value) < 8.0f * std::numeric_limits<float>::min();
}

} // namespace

void GameTimeIcon::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* icon = object.AddComponent<GameTimeIcon>();
    if (icon == nullptr) return;
    icon->transitionComponent = LayoutRef<OrvAsset::UITransitionComponent>(*icon, params, "transitionComponent");
    icon->gauge = LayoutRef<platform::Image>(*icon, params, "gauge");
    icon->image = LayoutRef<platform::Image>(*icon, params, "image");
    icon->toggleCount = LayoutRef<ToggleUIComponent>(*icon, params, "toggleCount");
    icon->textCount = LayoutRef<platform::Text>(*icon, params, "textCount");
    icon->toggleMonster = LayoutRef<ToggleUIComponent>(*icon, params, "toggleMonster");
    icon->ReadIcon(params);
}

void GameTimeIcon::Set(MasterElementType type, const std::string& id, const platform::SpritePtr& sprite, float value,
                       float max, int count) {
    ElementType = type;
    Id = id;
    if (platform::Image* picture = image.Get()) {
        picture->SetSprite(sprite);
        // An image without a sprite would draw as a white square. A named picture's size is known only
        // to the back end that draws it, so a sprite is shown whatever its texture says.
        picture->GetGameObject().SetActive(sprite != nullptr);
    }
    // Off first, so an icon set again does not carry over the mark of its previous subject.
    if (ToggleUIComponent* monster = toggleMonster.Get()) monster->SetIsOn(false);
    Refresh(value, max);
    OrvAsset::UITransitionComponent* transition = transitionComponent.Get();
    if (type == MasterElementType::Monster) {
        ShellServices::Play("ui/sfx_alert_large");
        if (transition != nullptr) {
            transition->HideImmediately();
            // The callback may run after the icon is gone, so it holds a reference and checks it
            // instead of capturing this.
            const platform::Ref<GameTimeIcon> self(this);
            transition->Show([self] {
                GameTimeIcon* icon = self.Get();
                if (icon == nullptr) return;
                if (ToggleUIComponent* monster = icon->toggleMonster.Get()) monster->SetIsOn(true);
            });
        } else if (ToggleUIComponent* monster = toggleMonster.Get()) {
            monster->SetIsOn(true);
        }
    } else if (transition != nullptr) {
        transition->ShowImmediately();
    }
    if (ToggleUIComponent* badge = toggleCount.Get()) badge->SetIsOn(count >= 2);
    if (count >= 2) {
        if (platform::Text* text = textCount.Get()) text->SetText(platform::Format("X{0}", {count}));
    }
}

void GameTimeIcon::Refresh(float value, float max) {
    // A value of 5 out of 20 stores 0.25; a zero max stores 0 instead of dividing. Nothing is
    // clamped here, so 30 out of 20 stores 1.5.
    fill_ = NearZero(max) ? 0.0f : value / max;
    if (platform::Image* fill = gauge.Get()) fill->SetFillAmount(fill_);
}
