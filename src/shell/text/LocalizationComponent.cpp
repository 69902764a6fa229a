/*
 * Localizes at every enable, and isRegistered_ keeps registration and removal paired, so the
 * disable that OnDestroy repeats does nothing the second time.
 */
#include "shell/text/LocalizationComponent.h"

#include "shell/text/Localization.h"

LocalizationComponent::~LocalizationComponent() {
    // UnregisterListener would skip a listener that is no longer valid.
    Localization::ForgetListener(this);
}

bool LocalizationComponent::IsValid() const {
    return platform::Object::IsAlive(Handle()) && !IsPendingDestroy();
}

void LocalizationComponent::OnChangeLanguage(LanguageType) {
    Localize();
}

void LocalizationComponent::OnEnable() {
    Localize();
    if (isRegistered_) return;
    Localization::RegisterListener(this);
    isRegistered_ = true;
}

void LocalizationComponent::OnDisable() {
    if (!isRegistered_) return;
    Localization::UnregisterListener(this);
    isRegistered_ = false;
}

void LocalizationComponent::OnDestroy() {
    OnDisable();
}
