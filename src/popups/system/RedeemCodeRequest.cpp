/*
 * Builds and reads the gift-code messages without doing any network work itself. For a request,
 * the nonce is drawn first, Sign hashes it with the timestamp and client id, and Body carries the
 * same values beside the signature. For an answer, EchoesNonce is the check to make before
 * ContentOf and ParseRewards are used, and ErrorOf serves the failure path. Malformed answers give
 * empty results instead of exceptions, and reward names or amounts that are not accepted become
 * entries of type None.
 */
#include "popups/system/RedeemCodeRequest.h"

#include <openssl/evp.h>
#include <openssl/rand.h>

#include <array>
#include <charconv>
#include <cstdio>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "foundation/GlobalLogger.h"

namespace {

using Json = nlohmann::ordered_json;

// A name paired with its element type, used for both the member names and the aliases.
struct Kind {
    const char* name;
    MasterElementType type;
};

// The member names the service may use, exact case.
constexpr Kind kMemberNames[] = {
    {"Gold", MasterElementType::Gold},
    {"Parts", MasterElementType::Parts},
    {"Core", MasterElementType::Core},
    {"DStone", MasterElementType::DStone},
    {"HyperCell", MasterElementType::HyperCell},
    {"ModuleCard", MasterElementType::ModuleCard},
    {"ItemCard", MasterElementType::ItemCard},
    {"Life", MasterElementType::Life},
    {"BoosterResource", MasterElementType::BoosterResource},
    {"BoosterPower", MasterElementType::BoosterPower},
    {"BoosterDrone", MasterElementType::BoosterDrone},
    {"ManufacturingPoint", MasterElementType::ManufacturingPoint},
};

// Other spellings, tried only after the member names have failed. They are compared exactly as
// well, so "fuel" matches and "Fuel" does not.
constexpr Kind kAliases[] = {
    {"part", MasterElementType::Parts},
    {"d_stone", MasterElementType::DStone},
    {"dimensionstone", MasterElementType::DStone},
    {"dimension_stone", MasterElementType::DStone},
    {"hyper_cell", MasterElementType::HyperCell},
    {"module_card", MasterElementType::ModuleCard},
    {"item_card", MasterElementType::ItemCard},
    {"fuel", MasterElementType::Life},
    {"booster_resource", MasterElementType::BoosterResource},
    {"booster_power", MasterElementType::BoosterPower},
    {"booster_drone", MasterElementType::BoosterDrone},
    {"m_point", MasterElementType::ManufacturingPoint},
    {"mpoint", MasterElementType::ManufacturingPoint},
    {"manufacturing_point", MasterElementType::ManufacturingPoint},
};

// Strips white space at both ends and keeps it inside: " Gold " gives "Gold". A text of white
// space alone gives an empty string, and needs its own return because there is no first character
// to start from.
std::string Trim(const std::string& text) {
    const char* space = " \t\r\n\f\v";
    const std::size_t first = text.find_first_not_of(space);
    if (first == std::string::npos) return {};
    return text.substr(first, text.find_last_not_of(space) - first + 1);
}

// Parsing runs with exceptions off, so bad JSON comes back as a discarded value. Arrays and plain
// values are refused too, since the callers look up members by name.
std::optional<Json> ParseObject(const std::string& text) {
    Json parsed = Json::parse(text, nullptr, false);
    if (parsed.is_discarded() || !parsed.is_object()) return std::nullopt;
    return parsed;
}

// A string is returned without its JSON quotes and anything else as JSON text. This lets "content"
// be either an array or a string holding one.
std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : value.dump(); }

// The member names double as the list of what may be granted, so a kind added there is also
// accepted by number.
bool IsGrantable(MasterElementType type) {
    for (const Kind& kind : kMemberNames) {
        if (kind.type == type) return true;
    }
    return false;
}

}  // namespace

// The 36 characters '0' to '9' and 'A' to 'Z', built once and shared by every call.
const std::vector<char>& RedeemCodeRequest::NonceAlphabet() {
    static const std::vector<char> alphabet = [] {
        std::vector<char> chars;
        for (char c = '0'; c <= '9'; ++c) chars.push_back(c);
        for (char c = 'A'; c <= 'Z'; ++c) chars.push_back(c);
        return chars;
    }();
    return alphabet;
}

// Draws five characters. The source is passed in so that a caller can make the result predictable;
// an index outside 0 to count - 1 is replaced by 0, which keeps the lookup within the alphabet.
std::string RedeemCodeRequest::MakeNonce(const std::function<int(int count)>& draw) {
    const std::vector<char>& alphabet = NonceAlphabet();
    const int count = static_cast<int>(alphabet.size());
    std::string nonce;
    for (int i = 0; i < 5; ++i) {
        const int index = draw(count);
        nonce.push_back(alphabet[static_cast<std::size_t>(index >= 0 && index < count ? index : 0)]);
    }
    return nonce;
}

std::string RedeemCodeRequest::MakeNonce() {
    return MakeNonce([](int count) {
        // Rejection sampling keeps every character equally likely.
        const unsigned limit = 256u - 256u % static_cast<unsigned>(count);
        unsigned char byte = 0;
        // With 36 characters the limit is 252, so bytes 252 to 255 are drawn again. The 252 values
        // left give each character exactly seven chances; 251, for instance, becomes index 35.
        do {
            if (RAND_bytes(&byte, 1) != 1) byte = 0;
        } while (byte >= limit);
        return static_cast<int>(byte % static_cast<unsigned>(count));
    });
}

// Hashes the timestamp in decimal, the nonce and the client id, joined in that order without
// separators. The SHA-1 digest of 20 bytes comes out as 40 lower-case hex digits.
std::string RedeemCodeRequest::Sign(std::int64_t timestamp, const std::string& nonce, const std::string& clientId) {
    const std::string text = std::to_string(timestamp) + nonce + clientId;
    std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
    unsigned int length = 0;
    EVP_Digest(text.data(), text.size(), digest.data(), &length, EVP_sha1(), nullptr);
    std::string hex;
    // Two digits and the terminating zero.
    char pair[3];
    for (unsigned int i = 0; i < length; ++i) {
        std::snprintf(pair, sizeof pair, "%02x", digest[i]);
        hex += pair;
    }
    return hex;
}

std::optional<std::string> RedeemCodeRequest::Body(const std::string& clientId, const std::string& code,
                                                   const std::string& openId, const std::string& nonce,
                                                   std::int64_t timestamp, const std::string& sign) {
    // The ordered JSON type writes the members in the order they are added here.
    Json body = Json::object();
    body["client_id"] = clientId;
    body["gift_code"] = code;
    body["character_id"] = openId;
    body["nonce_str"] = nonce;
    body["timestamp"] = timestamp;
    body["sign"] = sign;
    try {
        return body.dump();
    } catch (const nlohmann::json::type_error&) {
        return std::nullopt;  // a text that is not valid UTF-8
    }
}

bool RedeemCodeRequest::EchoesNonce(const std::string& answer, const std::string& nonce) {
    const std::optional<Json> parsed = ParseObject(answer);
    if (!parsed) return false;
    const auto found = parsed->find("nonce_str");
    // The value must be a string equal to the one sent; a number with the same digits does not
    // count.
    return found != parsed->end() && found->is_string() && found->get<std::string>() == nonce;
}

std::string RedeemCodeRequest::ContentOf(const std::string& answer) {
    const std::optional<Json> parsed = ParseObject(answer);
    if (!parsed) return {};
    const auto found = parsed->find("content");
    // A null "content" is treated like a missing one, since TextOf would otherwise return the word
    // null.
    return found != parsed->end() && !found->is_null() ? TextOf(*found) : std::string();
}

std::string RedeemCodeRequest::ErrorOf(const std::string& answer) {
    const std::optional<Json> parsed = ParseObject(answer);
    if (!parsed) return {};
    const auto found = parsed->find("error");
    return found != parsed->end() && !found->is_null() ? TextOf(*found) : std::string();
}

// Resolves a name in three steps: as a number, as a member name, then as an alias. What matches
// nothing stays None.
ElementInfo RedeemCodeRequest::ToElementInfo(const std::string& name, int number) {
    const std::string n = Trim(name);
    MasterElementType type = MasterElementType::None;
    int asNumber = 0;
    const auto [end, error] = std::from_chars(n.data(), n.data() + n.size(), asNumber);
    // The whole text must be a number other than zero. "3x", "0" and a value too large for an int
    // go through the name lookup instead.
    const bool numeric = error == std::errc() && end == n.data() + n.size() && asNumber != 0;
    bool found = false;
    if (numeric) {
        // A number is taken only when it names a kind the service may grant.
        type = static_cast<MasterElementType>(asNumber);
        found = IsGrantable(type);
        if (!found) type = MasterElementType::None;
    } else {
        for (const Kind& kind : kMemberNames) {
            if (n == kind.name) {
                type = kind.type;
                found = true;
            }
        }
    }
    if (!found) {
        // Logged before the aliases are tried, so an alias such as "fuel" leaves this line as well
        // and still becomes Life.
        GlobalLogger::LogError(LogCategory::Service, "[Redeem Code] Unsupported Reward type! " + n);
        for (const Kind& alias : kAliases) {
            if (n == alias.name) type = alias.type;
        }
    }
    // A negative amount would take from the player.
    if (number < 1) type = MasterElementType::None;
    // The amount is kept even when the type is None, so callers have to judge an entry by its
    // type.
    return ElementInfo(type, std::nullopt, number);
}

// Expects the text of a JSON array and returns one entry per item, in the same order. Empty text,
// bad JSON or another kind of value gives an empty list.
std::vector<ElementInfo> RedeemCodeRequest::ParseRewards(const std::string& content) {
    std::vector<ElementInfo> rewards;
    if (content.empty()) return rewards;
    const Json items = Json::parse(content, nullptr, false);
    if (items.is_discarded() || !items.is_array()) return rewards;
    for (const Json& item : items) {
        // One item that is not an object discards the whole list, including entries already read;
        // a wrong name or amount affects only its own entry.
        if (!item.is_object()) return {};
        const auto name = item.find("name");
        const auto number = item.find("number");
        const std::string text = name != item.end() && name->is_string() ? name->get<std::string>() : std::string();
        // An amount that is missing, a string or a fraction counts as 0, which ToElementInfo turns
        // into type None.
        const int amount = number != item.end() && number->is_number_integer() ? number->get<int>() : 0;
        rewards.push_back(ToElementInfo(text, amount));
    }
    return rewards;
}

// Keeps the length and the last two characters, so "AB12C" becomes "***2C". Codes of two
// characters or fewer are masked completely, because their ending would be the whole code.
std::string RedeemCodeRequest::MaskCode(const std::string& code) {
    if (code.size() <= 2) return std::string(code.size(), '*');
    return std::string(code.size() - 2, '*') + code.substr(code.size() - 2);
}
