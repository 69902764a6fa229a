#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"

// The gift-code service's request and answer, apart from the window: the nonce, the signature the
// service expects, the body in its member order, and the answer's reward list.
namespace RedeemCodeRequest {

// "0" to "9", then "A" to "Z".
const std::vector<char>& NonceAlphabet();
// Five characters of the alphabet; `draw` gives an index in [0, count).
std::string MakeNonce(const std::function<int(int count)>& draw);
// From the system's random source.
std::string MakeNonce();

// SHA-1 of the decimal timestamp, the nonce and the client id joined, as 40 lower-case hex digits.
std::string Sign(std::int64_t timestamp, const std::string& nonce, const std::string& clientId);

// The compact JSON body: client_id, gift_code, character_id, nonce_str, timestamp (a number), sign.
// None when a text is not valid UTF-8.
std::optional<std::string> Body(const std::string& clientId, const std::string& code, const std::string& openId,
                                const std::string& nonce, std::int64_t timestamp, const std::string& sign);

// Whether the answer is a JSON object whose "nonce_str" is exactly the nonce.
bool EchoesNonce(const std::string& answer, const std::string& nonce);
// The text of the answer's "content" member (empty when missing), and of its "error" member.
std::string ContentOf(const std::string& answer);
std::string ErrorOf(const std::string& answer);

// One reward item of the answer's list. Only the twelve kinds the service may grant count (by
// number, member name or alias); any other kind, and an amount below 1, gives a None element.
ElementInfo ToElementInfo(const std::string& name, int number);
// The "content" text as reward elements; none when it is empty or no array of items.
std::vector<ElementInfo> ParseRewards(const std::string& content);

// A code for the log: all but its last two characters hidden.
std::string MaskCode(const std::string& code);

}  // namespace RedeemCodeRequest
