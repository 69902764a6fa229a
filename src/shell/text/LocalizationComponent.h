#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "shell/text/ILocalizationListener.h"

// The base of interface elements that localize themselves: localized and registered while enabled.
class LocalizationComponent : public platform::Component, public ILocalizationListener {
public:
    ~LocalizationComponent() override;

    std::string key;

    virtual void Localize() = 0;
    bool IsValid() const override;
    void OnChangeLanguage(LanguageType language) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    bool isRegistered_ = false;
};
