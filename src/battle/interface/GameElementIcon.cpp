/*
 * Turns a button click into the icon's own onClick event, which passes the icon itself so that one
 * listener can serve several. Reading an icon's layout binds its button through SetButton.
 */
#include "battle/interface/GameElementIcon.h"

#include "platform/ui/Image.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/LayoutRefs.h"

// The previous click is dropped before the new one is bound, so only one button drives the icon;
// null leaves it with none.
void GameElementIcon::SetButton(platform::Button* control) {
    buttonClick = {};
    if (control == nullptr) return;
    const platform::Ref<GameElementIcon> self(this);
    buttonClick = control->OnClick().Subscribe([self] {
        if (GameElementIcon* icon = self.Get()) icon->OnClickButton();
    });
}

void GameElementIcon::OnClickButton() { onClick.Invoke(this); }

// Uses the button named in the layout, or else the one on the icon's own object.
void GameElementIcon::ReadIcon(const nlohmann::ordered_json& params) {
    platform::Button* control = LayoutRef<platform::Button>(*this, params, "button");
    SetButton(control != nullptr ? control : GetGameObject().GetComponent<platform::Button>());
}

// The shared button binding comes last, once the component exists and its image is set.
void GameHintIcon::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    auto* icon = object.AddComponent<GameHintIcon>();
    if (icon == nullptr) return;
    icon->image = LayoutRef<platform::Image>(*icon, params, "image");
    icon->ReadIcon(params);
}
