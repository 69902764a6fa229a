#pragma once

// The services a build of the game may offer.
enum class ServiceType : int {
    None = 0,
    Standalone = 1,
    Mobile = 2,
    Monetization = 10,
    Account = 20,
    CloudSave = 30,
    WebView = 40,
};

class ServiceTypeCheck {
public:
    ServiceTypeCheck() = delete;

    // Whether this build offers the service. Monetization is offered exactly on the in-app purchase
    // stores (GlobalPlatformManager's store), Mobile on a phone or tablet (its mobileDevice),
    // Standalone on the desktop (not a phone or tablet); the other services answer false.
    static bool Check(ServiceType type);
};
