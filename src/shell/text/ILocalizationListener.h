#pragma once

#include "playerdata/UserConfig.h"

// An interface element that redraws its text when the language changes.
class ILocalizationListener {
public:
    virtual ~ILocalizationListener() = default;
    // Whether the listener's object still exists.
    virtual bool IsValid() const = 0;
    virtual void OnChangeLanguage(LanguageType language) = 0;
};
