/*
 * Gives callers the installed notification service, or one that does nothing when none is
 * installed. The choice is made on each Device() call, so a reference from it must not be kept
 * across Install, which destroys the service it replaces.
 */
#include "platform/device/Notifications.h"

namespace platform {
namespace {

class NoNotifications final : public Notifications {
public:
    Status GetStatus(int) override { return Status::None; }
    void Send(const LocalNotification&) override {}
    void CancelScheduled(int) override {}
    void RemoveDelivered(int) override {}
};

std::unique_ptr<Notifications>& Installed() {
    static std::unique_ptr<Notifications> installed;
    return installed;
}

}  // namespace

Notifications& Notifications::Device() {
    static NoNotifications none;
    return Installed() ? *Installed() : none;
}

void Notifications::Install(std::unique_ptr<Notifications> notifications) { Installed() = std::move(notifications); }

}  // namespace platform
