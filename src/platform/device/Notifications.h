#pragma once

#include <cstdint>
#include <memory>
#include <string>

namespace platform {

// A local notification the device shows at its fire time (local epoch seconds).
struct LocalNotification {
    int id = 0;
    std::string title;
    std::string text;
    std::int64_t fireTime = 0;
    std::string smallIcon;
    std::string largeIcon;
    std::string channel;
};

// The device's local notifications. The desktop has none: every status is None and nothing is sent.
class Notifications {
public:
    enum class Status { None, Scheduled, Delivered };

    virtual ~Notifications() = default;
    virtual Status GetStatus(int id) = 0;
    virtual void Send(const LocalNotification& notification) = 0;
    virtual void CancelScheduled(int id) = 0;
    // Takes a shown notification out of the tray.
    virtual void RemoveDelivered(int id) = 0;

    static Notifications& Device();
    // None puts the desktop's back.
    static void Install(std::unique_ptr<Notifications> notifications);
};

}  // namespace platform
