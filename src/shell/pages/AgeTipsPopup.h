#pragma once

#include "platform/scene/Event.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/ui/events/Button.h"
#include "shell/pages/OverlayPopup.h"

// The age-rating notice (type 1) and the minor's notice (type 2). Its OK button closes it; the back
// key is swallowed, so the notice is never dismissed past its button.
class AgeTipsPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "AgeTipsPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::GameObject> root1;
    platform::Ref<platform::GameObject> root2;
    platform::Ref<platform::Button> buttonOK;

    void Set(int type);
    void OnClickOK();
    void ReadLayout(const nlohmann::ordered_json& params) override;

    // Opens one of the type with the sound played as it opens; onClosed (may be empty) runs once it
    // has closed.
    static void Open(const std::string& sound, int type, std::function<void()> onClosed = {});

protected:
    bool OnBackKey() override { return true; }

private:
    platform::Subscription okClicked_;
    bool closing_ = false;
};
