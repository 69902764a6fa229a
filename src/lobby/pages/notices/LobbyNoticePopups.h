#pragma once

#include <string>

#include "lobby/pages/notices/AttendancePopup.h"
#include "lobby/pages/notices/LevelUpPopup.h"
#include "lobby/pages/notices/NoticePopup.h"
#include "lobby/pages/notices/TrophyPopup.h"

// The lobby's notices; the offer keeps what it was set to and shows it as a title over a message.
class PackagePopup : public NoticePopup {
public:
    static constexpr const char* kClassName = "PackagePopup";
    const char* ClassName() const override { return kClassName; }
    void Set(const std::string& productId);
    const std::string& ProductId() const { return productId_; }

private:
    std::string productId_;
};

namespace LobbyNoticePopups {
void Register();
}
