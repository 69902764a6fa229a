#include "lobby/pages/notices/LobbyNoticePopups.h"

#include <cctype>

#include "playerdata/UserData.h"
#include "shell/text/Localization.h"
#include "shell/ui/UiLayouts.h"

namespace {

using ContentsKind = UserDataRecords::ContentsType;

const char* ContentsName(ContentsKind contents) {
    switch (contents) {
    case ContentsKind::Enhance: return "Enhance";
    case ContentsKind::Skill: return "Skill";
    case ContentsKind::Lab: return "Lab";
    case ContentsKind::Module: return "Module";
    case ContentsKind::Expedition: return "Expedition";
    case ContentsKind::ExchangePanel: return "ExchangePanel";
    case ContentsKind::DimensionTravel: return "DimensionTravel";
    case ContentsKind::Item: return "Item";
    case ContentsKind::Armory: return "Armory";
    case ContentsKind::EndlessMode: return "EndlessMode";
    case ContentsKind::SubChapter2: return "SubChapter2";
    case ContentsKind::SubChapter3: return "SubChapter3";
    case ContentsKind::FusionTower: return "FusionTower";
    case ContentsKind::Skin: return "Skin";
    case ContentsKind::Operation: return "Operation";
    case ContentsKind::ArmoryExpansion: return "ArmoryExpansion";
    case ContentsKind::Card: return "Card";
    case ContentsKind::Renovation: return "Renovation";
    case ContentsKind::HiddenChapterSpace: return "HiddenChapterSpace";
    default: return "";
    }
}

const char* TrophyKey(TrophyType trophy) {
    switch (trophy) {
    case TrophyType::Bronze: return "trophy_bronze";
    case TrophyType::Silver: return "trophy_silver";
    case TrophyType::Gold: return "trophy_gold";
    case TrophyType::Platinum: return "trophy_platinum";
    case TrophyType::Diamond: return "trophy_diamond";
    default: return "";
    }
}

} // namespace

void LevelUpPopup::Set(std::int32_t lastLevel, std::int32_t lastExp) {
    lastLevel_ = lastLevel;
    lastExp_ = lastExp;
    const UserData* user = UserData::Data();
    const std::int32_t level = user != nullptr ? user->Level() : lastLevel;
    ShowTexts(Localization::Get("notice_level_up"), Localization::Format("notice_level_up_p2", {lastLevel, level}));
}

std::string UnlockPopup::ContentsNameKey(ContentsKind contents) {
    std::string name = ContentsName(contents);
    for (char& c : name) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return "name_contents_" + name;
}

void UnlockPopup::Set(ContentsKind contents) {
    contents_ = contents;
    ShowTexts(Localization::Get("notice_unlock"),
              Localization::Format("notice_unlock_p1", {Localization::Get(ContentsNameKey(contents))}));
}

void TrophyPopup::Set(const std::string& planetId, std::int32_t medals, TrophyType trophy) {
    planetId_ = planetId;
    medals_ = medals;
    trophy_ = trophy;
    ShowTexts(Localization::Get(TrophyKey(trophy)),
              Localization::Format("notice_trophy_p2", {Localization::GetPlanetName(planetId), medals}));
}

void PlanetContentsPopup::Set(const std::string& planetId, ContentsType) {
    planetId_ = planetId;
    ShowTexts(Localization::Get("notice_planet_contents"),
              Localization::Format("notice_wild_and_challenge_p1", {Localization::GetPlanetName(planetId)}));
}

void AttendancePopup::Set(bool received) {
    received_ = received;
    ShowTexts(Localization::Get("attendance"),
              Localization::Get(received ? "attendance_received" : "attendance_come_back"));
}

void LobbyNoticePopups::Register() {
    UiLayouts::RegisterElement<LevelUpPopup>();
    UiLayouts::RegisterElement<UnlockPopup>();
    UiLayouts::RegisterElement<TrophyPopup>();
    UiLayouts::RegisterElement<PlanetContentsPopup>();
    UiLayouts::RegisterElement<AttendancePopup>();
}
