/*
 * Keeps one factory in a function-local static; Make calls it, or returns null when it is empty.
 */
#include "shell/pages/PartnerLoginBridge.h"

namespace {
PartnerLoginBridge::Factory& Installed() {
    static PartnerLoginBridge::Factory factory;
    return factory;
}
}  // namespace

void PartnerLoginBridge::SetFactory(Factory factory) {
    Installed() = std::move(factory);
}

std::unique_ptr<PartnerLoginBridge> PartnerLoginBridge::Make() {
    return Installed() ? Installed()() : nullptr;
}
