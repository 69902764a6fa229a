/*
 * Implements the helpers as functions that keep nothing between calls except the cached
 * locked-content messages. The type lists at the top steer the rewards: two of them decide how
 * MergeRewards treats an element, the third what GetAdsBonusRewards returns. The time texts cut
 * off what is smaller than their last unit instead of rounding. EncodeText and the private decoder
 * share one Base64 alphabet, and DecodeText turns the decoder's failure into an empty string.
 */
#include "playerdata/Common.h"

#include "foundation/Utf8.h"
#include "masterdata/MasterData.h"
#include "playerdata/PlayerDataServices.h"

#include <array>
#include <cstdint>
#include <limits>
#include <set>
#include <unordered_map>

#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"

namespace {

using ContentsType = UserDataRecords::ContentsType;

// Must share no type with IsAppended, because MergeRewards asks this one first. A type in neither
// list, such as BuildingCard, is dropped from the merged rewards.
bool IsMergedByAmount(MasterElementType type) {
    switch (type) {
    case MasterElementType::Gold:
    case MasterElementType::Exp:
    case MasterElementType::Parts:
    case MasterElementType::Core:
    case MasterElementType::DStone:
    case MasterElementType::SkillPoint:
    case MasterElementType::TVMileage:
    case MasterElementType::HyperCell:
    case MasterElementType::ModuleCard:
    case MasterElementType::ItemCard:
    case MasterElementType::Life:
    case MasterElementType::BoosterResource:
    case MasterElementType::BoosterPower:
    case MasterElementType::BoosterDrone: return true;
    default: return false;
    }
}

bool IsAppended(MasterElementType type) {
    return type == MasterElementType::Building || type == MasterElementType::Module ||
           type == MasterElementType::Skill || type == MasterElementType::Item;
}

// Narrower than the merged types: Exp, SkillPoint, HyperCell and Life add up in a merge but get no
// advert bonus.
bool IsDoubledByAds(MasterElementType type) {
    switch (type) {
    case MasterElementType::Gold:
    case MasterElementType::Parts:
    case MasterElementType::Core:
    case MasterElementType::DStone:
    case MasterElementType::TVMileage:
    case MasterElementType::ModuleCard:
    case MasterElementType::ItemCard:
    case MasterElementType::BoosterResource:
    case MasterElementType::BoosterPower:
    case MasterElementType::BoosterDrone:
    case MasterElementType::ManufacturingPoint: return true;
    default: return false;
    }
}

struct LockedMessage {
    bool afterClear; // "clear" key rather than "main"
    int chapter;
};

// No value means the type has no message, which LockedContentsMessageFunc passes on as an empty
// function.
std::optional<LockedMessage> LockedMessageOf(ContentsType type) {
    switch (type) {
    case ContentsType::Enhance: return LockedMessage{false, 1};
    case ContentsType::Skill: return LockedMessage{false, 1};
    case ContentsType::Lab: return LockedMessage{true, 1};
    case ContentsType::Module: return LockedMessage{false, 2};
    case ContentsType::Expedition: return LockedMessage{true, 2};
    case ContentsType::ExchangePanel: return LockedMessage{true, 3};
    case ContentsType::DimensionTravel: return LockedMessage{true, 3};
    case ContentsType::Item: return LockedMessage{true, 4};
    case ContentsType::Armory: return LockedMessage{false, 2};
    case ContentsType::EndlessMode: return LockedMessage{true, 4};
    case ContentsType::SubChapter2: return LockedMessage{true, 5};
    case ContentsType::SubChapter3: return LockedMessage{true, 7};
    case ContentsType::FusionTower: return LockedMessage{false, 1};
    case ContentsType::Skin: return LockedMessage{true, 2};
    case ContentsType::Operation: return LockedMessage{true, 2};
    case ContentsType::ArmoryExpansion: return LockedMessage{true, 6};
    case ContentsType::Card: return LockedMessage{true, 2};
    default: return std::nullopt;
    }
}

// A symbol's position is its six-bit value; Base64Value is the inverse and must change together
// with it.
constexpr char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

int Base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

bool IsBase64Space(char c) {
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

// Collects six bits per symbol and emits a byte whenever eight are there. "QUI=" has three
// symbols, so 18 bits: they give the two bytes of "AB", and the two bits left over are dropped. No
// value is returned for a wrong length or a foreign character.
std::optional<std::string> DecodeBase64(std::string_view text) {
    std::string compact;
    compact.reserve(text.size());
    for (char c : text)
        if (!IsBase64Space(c)) compact.push_back(c);
    // Counted after the white space is gone, so wrapped lines are accepted, but the padding has to
    // be present.
    if (compact.size() % 4 != 0) return std::nullopt;
    std::size_t padding = 0;
    // At most two closing "=" count as padding. One anywhere else reaches Base64Value, gets -1 and
    // fails the whole text.
    while (padding < 2 && padding < compact.size() && compact[compact.size() - 1 - padding] == '=')
        ++padding;
    std::string bytes;
    bytes.reserve(compact.size() / 4 * 3);
    std::uint32_t buffer = 0;
    int bits = 0;
    for (std::size_t i = 0; i < compact.size() - padding; ++i) {
        const int value = Base64Value(compact[i]);
        if (value < 0) return std::nullopt;
        // Bits already emitted are not cleared. They move up and fall off the unsigned buffer, and
        // the 0xFF mask below hides them until then.
        buffer = (buffer << 6) | static_cast<std::uint32_t>(value);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<char>((buffer >> bits) & 0xFF));
        }
    }
    return bytes;
}

} // namespace

std::string Common::GetLeftDayString(int days) {
    if (days < 0) return LocalizedText("closed");
    if (days == 0) return LocalizedText("end_today");
    return LocalizedFormat("day_left", days);
}

// Shows the two largest fitting units: 90000 seconds give 1 day and 1 hour, 86399 give 23 hours
// and 59 minutes, 3599 give 59 minutes and 59 seconds.
std::string Common::GetTimeString(int seconds) {
    if (seconds >= 86400) return LocalizedFormat("day_hour_p2", seconds / 86400, seconds % 86400 / 3600);
    if (seconds < 3600) return LocalizedFormat("minute_second_p2", seconds / 60, seconds % 60);
    return LocalizedFormat("hour_minute_p2", seconds / 3600, seconds % 3600 / 60);
}

// Hours do not wrap into days: 3725 becomes "1:02:05" and 90000 becomes "25:00:00".
std::string Common::GetHourTimeString(int seconds) {
    return platform::Format("{0}:{1:00}:{2:00}", seconds / 3600, seconds % 3600 / 60, seconds % 60);
}

// The fields after the day are hours and minutes, and the seconds are dropped: 93784 becomes
// "1d:02:03".
std::string Common::GetDayTimeString(int seconds) {
    return platform::Format("{0}d:{1:00}:{2:00}", seconds / 86400, seconds % 86400 / 3600,
                            seconds % 3600 / 60);
}

// Minutes run on past the hour, so 3725 becomes "62:05".
std::string Common::GetMinuteTimeString(int seconds) {
    return platform::Format("{0}:{1:00}", seconds / 60, seconds % 60);
}

std::string Common::GetMinuteTimeStringMillis(std::int64_t milliseconds) {
    return platform::Format("{0}:{1:00}.{2:000}", milliseconds / 60000, milliseconds / 1000 % 60,
                            milliseconds % 1000);
}

// Minutes appear only from 60000 milliseconds on, and the last digit is cut: 61239 becomes
// "1:01.23", 9870 becomes "9.87". A positive font size wraps the hundredths in a size tag; zero or
// less leaves the tag out.
std::string Common::GetEndlessModeRecordString(std::int64_t milliseconds, int millisecondsFontSize) {
    const std::int64_t minutes = milliseconds / 60000;
    const std::int64_t seconds = milliseconds / 1000 - minutes * 60;
    const std::int64_t hundredths = milliseconds % 1000 / 10;
    if (milliseconds >= 60000) {
        if (millisecondsFontSize > 0)
            return platform::Format("{0}:{1:00}.<size={2}>{3:00}</size>", minutes, seconds,
                                    millisecondsFontSize, hundredths);
        return platform::Format("{0}:{1:00}.{2:00}", minutes, seconds, hundredths);
    }
    if (millisecondsFontSize >= 1)
        return platform::Format("{0}.<size={1}>{2:00}</size>", seconds, millisecondsFontSize, hundredths);
    return platform::Format("{0}.{1:00}", seconds, hundredths);
}

std::string Common::GetMonthDayString(const platform::CivilTime& date) {
    return LocalizedFormat("month_day_p2", LocalizedText("month_" + std::to_string(date.month)), date.day);
}

std::int64_t Common::GetTomorrowRemainSeconds() {
    IPartnerClock& clock = PlayerDataServices::PartnerClock();
    // With the server time 3600 seconds past DayTask, 82800 remain.
    return clock.DayTask() - clock.GetServerTime() + 86400;
}

std::vector<ElementInfo>& Common::MergeRewards(std::vector<ElementInfo>& original, const ElementInfo& added) {
    if (IsMergedByAmount(added.type)) {
        for (ElementInfo& element : original) {
            if (element.type == added.type) {
                // Only the amount changes, so the element keeps its place in the list and its
                // other fields.
                element.amount = platform::SaturatingAdd(element.amount, added.amount);
                return original;
            }
        }
        original.push_back(added);
    } else if (IsAppended(added.type)) {
        original.push_back(added);
    }
    return original;
}

std::vector<ElementInfo>& Common::MergeRewards(std::vector<ElementInfo>& original,
                                               const std::vector<ElementInfo>& added) {
    // Merging a list into itself would append to the vector being iterated and invalidate the
    // loop's iterators, so the source is copied first.
    if (&added == &original) {
        const std::vector<ElementInfo> copy = added;
        return MergeRewards(original, copy);
    }
    for (const ElementInfo& element : added)
        MergeRewards(original, element);
    return original;
}

std::vector<ElementInfo>& Common::MergeRewards(std::vector<ElementInfo>& original,
                                               const std::optional<std::vector<ElementInfo>>& added) {
    if (added) MergeRewards(original, *added);
    return original;
}

// Returns only the extra share, with amounts as they came: 100 gold in the rewards gives 100 gold
// here, not 200. Elements with an amount of zero or less are left out.
std::vector<ElementInfo> Common::GetAdsBonusRewards(const std::vector<ElementInfo>& rewards) {
    std::vector<ElementInfo> doubled;
    for (const ElementInfo& element : rewards)
        if (element.amount > 0 && IsDoubledByAds(element.type)) doubled.push_back(element);
    return doubled;
}

std::function<std::string()> Common::LockedContentsMessageFunc(UserDataRecords::ContentsType type) {
    // Shared by all callers and filled on first use, one function per type. It has no lock of its
    // own.
    static std::unordered_map<std::int32_t, std::function<std::string()>> providers;
    const std::optional<LockedMessage> message = LockedMessageOf(type);
    if (!message) return {};
    // Inserts an empty function if the type is new; the flag tells whether it still has to be
    // filled in.
    auto [found, added] = providers.try_emplace(static_cast<std::int32_t>(type));
    if (added) {
        const LockedMessage m = *message;
        // The chapter data is captured by value because the function outlives this call.
        found->second = [m] {
            return LocalizedFormat(m.afterClear ? "available_after_chapter_clear_p1"
                                                : "available_after_chapter_main_p1",
                                   m.chapter);
        };
    }
    return found->second;
}

// Works in two passes over the master list: the first marks each technology Activated or Disabled,
// the second looks for Disabled ones whose prerequisites are all Activated. In a chain A, B, C
// with only A owned, B becomes Available and C stays Disabled. Owned ids that the master list
// lacks do not appear in the result.
std::map<std::string, TechStateType> Common::GetAllTechState(std::span<const std::string> ownedIds) {
    const std::set<std::string, std::less<>> owned(ownedIds.begin(), ownedIds.end());
    std::map<std::string, TechStateType> states;
    const auto& techs = MasterData::TechList();
    if (!techs) return states;
    for (const MasterTech& tech : *techs) {
        std::string id = tech.Id().value_or(std::string());
        const TechStateType state = owned.contains(id) ? TechStateType::Activated : TechStateType::Disabled;
        // If an id occurs twice, the first entry stays. A technology without an id is filed under
        // the empty string.
        states.try_emplace(std::move(id), state);
    }
    // Only owned prerequisites count, so the order of this pass does not matter.
    std::vector<std::string> available;
    for (const MasterTech& tech : *techs) {
        const std::string id = tech.Id().value_or(std::string());
        if (states[id] != TechStateType::Disabled) continue;
        // Stays true for a technology without prerequisites, which is therefore Available from the
        // start.
        bool ready = true;
        for (const std::string& prev : MasterData::GetPrevEnumerable(tech)) {
            const auto found = states.find(prev);
            // A prerequisite that the master list does not know blocks the technology just like
            // one that is not owned.
            if (found == states.end() || found->second != TechStateType::Activated) {
                ready = false;
                break;
            }
        }
        if (ready) available.push_back(id);
    }
    for (const std::string& id : available)
        states[id] = TechStateType::Available;
    return states;
}

// Keeps the braces, so "{ 0 }" comes out as "{0}" between the colour tags and can still be filled
// in by a later format step.
std::string Common::GetColoredParameterText(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        if (text[i] == '{') {
            // Stops at the next brace of either kind or at a line break. In "{a {b}" the search
            // from the first brace meets another opening one, so "{a " is copied as it is and only
            // "{b}" is coloured.
            const std::size_t close = text.find_first_of("{}\n", i + 1);
            if (close != std::string_view::npos && text[close] == '}') {
                out += "<color=#00FF00>";
                for (std::size_t k = i; k <= close; ++k)
                    if (text[k] != ' ') out.push_back(text[k]);
                out += "</color>";
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

std::string Common::EncodeText(std::string_view text) {
    std::string out;
    // Rounded up to whole groups of four symbols: 4 bytes need (4 + 2) / 3 * 4 = 8.
    out.reserve((text.size() + 2) / 3 * 4);
    std::size_t i = 0;
    for (; i + 2 < text.size(); i += 3) {
        // Packs three bytes into 24 bits, read back as four six-bit indexes. The casts to unsigned
        // char matter: where char is signed, a byte above 0x7F would be sign-extended and
        // overwrite its neighbours' bits.
        const std::uint32_t chunk = static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << 16 |
                                    static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + 1])) << 8 |
                                    static_cast<unsigned char>(text[i + 2]);
        out.push_back(kBase64Alphabet[chunk >> 18 & 63]);
        out.push_back(kBase64Alphabet[chunk >> 12 & 63]);
        out.push_back(kBase64Alphabet[chunk >> 6 & 63]);
        out.push_back(kBase64Alphabet[chunk & 63]);
    }
    const std::size_t rest = text.size() - i;
    // One leftover byte gives two symbols and "==", two give three symbols and "=", so the length
    // stays a multiple of four, as the decoder demands.
    if (rest > 0) {
        std::uint32_t chunk = static_cast<std::uint32_t>(static_cast<unsigned char>(text[i])) << 16;
        if (rest == 2) chunk |= static_cast<std::uint32_t>(static_cast<unsigned char>(text[i + 1])) << 8;
        out.push_back(kBase64Alphabet[chunk >> 18 & 63]);
        out.push_back(kBase64Alphabet[chunk >> 12 & 63]);
        out.push_back(rest == 2 ? kBase64Alphabet[chunk >> 6 & 63] : '=');
        out.push_back('=');
    }
    return out;
}

// An empty result can mean empty input or malformed input; the caller cannot tell them apart.
std::string Common::DecodeText(std::string_view base64) {
    if (base64.empty()) return {};
    const std::optional<std::string> bytes = DecodeBase64(base64);
    if (!bytes) return {};
    return Utf8::DecodeLossy(*bytes);
}

// Borderless is tested first and wins when both flags are set.
int Common::GetFullScreenMode(bool isWindowed, bool isBorderlessWindowed) {
    if (isBorderlessWindowed) return 1;
    if (isWindowed) return 3;
    return 0;
}

void Common::OpenUnderDev() {
    IPlayerDataUi& ui = PlayerDataServices::Ui();
    // The sound plays only if the popup really opened.
    if (ui.OpenMessagePopup(LocalizedText("alert"), LocalizedText("under_dev"), {}))
        ui.PlaySound("ui/sfx_error");
}

OrvAsset::Point Common::GetNext(OrvAsset::Point point, DirectionType direction) {
    switch (direction) {
    case DirectionType::Up: return point.Up();
    case DirectionType::Down: return point.Down();
    case DirectionType::Left: return point.Left();
    case DirectionType::Right: return point.Right();
    default: return point;
    }
}

platform::Vector2 Common::ToVector(DirectionType direction) {
    switch (direction) {
    case DirectionType::Up: return {0.0f, 1.0f};
    case DirectionType::Down: return {0.0f, -1.0f};
    case DirectionType::Left: return {-1.0f, 0.0f};
    case DirectionType::Right: return {1.0f, 0.0f};
    default: return {};
    }
}

// Steps through a ring in the order of the array, wrapping at both ends. A mode that is not in the
// array leads to None.
TargetModeType Common::Next(TargetModeType mode, bool reverse) {
    static constexpr std::array<TargetModeType, 7> kCycle = {
        TargetModeType::None,  TargetModeType::LowHp, TargetModeType::HighHp,  TargetModeType::Melee,
        TargetModeType::Range, TargetModeType::Large, TargetModeType::Suicide,
    };
    for (std::size_t i = 0; i < kCycle.size(); ++i) {
        if (kCycle[i] != mode) continue;
        // The size is added before one is subtracted because the index is unsigned: from None in
        // reverse, (0 + 7 - 1) % 7 = 6 gives Suicide.
        const std::size_t next = reverse ? (i + kCycle.size() - 1) % kCycle.size() : (i + 1) % kCycle.size();
        return kCycle[next];
    }
    return TargetModeType::None;
}
