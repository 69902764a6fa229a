#pragma once

#include <cstdint>
#include <string>

#include "lobby/pages/notices/NoticePopup.h"
#include "playerdata/PlayerDataEnums.h"
#include "playerdata/UserDataRecords.h"

// The lobby's notices as far as its queue needs them: each keeps what it was set to and shows it as a
// title over a message.

class LevelUpPopup : public NoticePopup {
public:
    static constexpr const char* kClassName = "LevelUpPopup";
    const char* ClassName() const override { return kClassName; }
    // The level and experience before the rise; the new level is the record's.
    void Set(std::int32_t lastLevel, std::int32_t lastExp);
    std::int32_t LastLevel() const { return lastLevel_; }
    std::int32_t LastExp() const { return lastExp_; }

private:
    std::int32_t lastLevel_ = 0;
    std::int32_t lastExp_ = 0;
};

class UnlockPopup : public NoticePopup {
public:
    static constexpr const char* kClassName = "UnlockPopup";
    const char* ClassName() const override { return kClassName; }
    void Set(UserDataRecords::ContentsType contents);
    UserDataRecords::ContentsType Contents() const { return contents_; }
    // The text key of a content's name, "name_contents_" and its lower-case name.
    static std::string ContentsNameKey(UserDataRecords::ContentsType contents);

private:
    UserDataRecords::ContentsType contents_ = UserDataRecords::ContentsType::None;
};

class TrophyPopup : public NoticePopup {
public:
    static constexpr const char* kClassName = "TrophyPopup";
    const char* ClassName() const override { return kClassName; }
    void Set(const std::string& planetId, std::int32_t medals, TrophyType trophy);
    const std::string& PlanetId() const { return planetId_; }
    std::int32_t Medals() const { return medals_; }
    TrophyType Trophy() const { return trophy_; }

private:
    std::string planetId_;
    std::int32_t medals_ = 0;
    TrophyType trophy_ = TrophyType::None;
};

class PlanetContentsPopup : public NoticePopup {
public:
    static constexpr const char* kClassName = "PlanetContentsPopup";
    const char* ClassName() const override { return kClassName; }
    enum class ContentsType { WildAndChallenge = 0 };
    void Set(const std::string& planetId, ContentsType type);
    const std::string& PlanetId() const { return planetId_; }

private:
    std::string planetId_;
};

class AttendancePopup : public NoticePopup {
public:
    static constexpr const char* kClassName = "AttendancePopup";
    const char* ClassName() const override { return kClassName; }
    // Received: today's reward was just credited and shows as received.
    void Set(bool received);
    bool Received() const { return received_; }

private:
    bool received_ = false;
};

namespace LobbyNoticePopups {
void Register();
}
