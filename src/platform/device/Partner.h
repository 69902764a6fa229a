#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {

// One answer of the publishing partner, read whole from its JSON text: "code" (an integer) is
// required, "msg" or "message" and "param" are optional texts, the rest stays in data for the
// caller's own record. Texts are the partner's: shown as plain text, never read as markup.
struct PartnerAnswer {
    int code = -1;
    std::string message;
    std::string param;
    nlohmann::json data;

    // None when the text is not a JSON object with an integer code.
    static std::optional<PartnerAnswer> Parse(std::string_view json);
    // The desktop's answer: the partner is not there.
    static PartnerAnswer Unavailable();
};

// Where the calls go: a method by name with text and integer arguments, answered later (if at all) by
// Partner::Receive with the receiver object and method the call named.
class PartnerTransport {
public:
    using Argument = std::variant<std::string, int>;
    virtual ~PartnerTransport() = default;
    virtual void Call(const std::string& method, const std::vector<Argument>& arguments) = 0;
};

// The partner's calls, typed. Each call that expects an answer is a request; an answer goes to the
// oldest open request of its receiver and method, once, on the frame loop (Pump). An answer without
// an open request (a late one or a repeat) and an answer that does not parse are logged by code and
// dropped; one that does not parse fails its request. Without a transport (the desktop build) every
// request is refused on the next Pump with code -1 and the text key "iap_service_unavailable".
class Partner {
public:
    using Callback = std::function<void(const PartnerAnswer&)>;

    static constexpr const char* kMonetizationManager = "GlobalMonetizationManager";
    static constexpr const char* kLobbyPage = "LobbyPage(Clone)";
    static constexpr const char* kPayPopup = "PartnerPayPopup(Clone)";
    static constexpr int kRewardEarned = 230004;
    static constexpr int kVideoReady = 230001;
    static constexpr int kOrderBusy = 4;

    // The process's partner; SetTransport(nullptr) is the desktop's.
    static Partner& Shared();
    void SetTransport(std::unique_ptr<PartnerTransport> transport);
    bool HasTransport() const { return transport_ != nullptr; }

    // A standing receiver: every answer to that receiver and method goes to it, none to a request.
    // For answers that name what they belong to (an ad's place), where a repeat or a late answer
    // must not take the place of another request's. Listen with an empty callback ends it.
    void Listen(const std::string& receiver, const std::string& method, Callback onAnswer);

    // A rewarded video at a place, tracked at once; one answer per video. The answer goes to
    // onAnswer, or to the manager's standing receiver when onAnswer is empty.
    void ShowRewardVideo(const std::string& place, Callback onAnswer);
    void TrackOnlineTime();
    void PreLoadRewardVideo(Callback onAnswer);
    void GetPaidOrders(Callback onAnswer);
    // channel is "wechatpay" or "alipay".
    void Pay(const std::string& channel, int shopId, const std::string& productId, Callback onAnswer);
    void ResumeOrder(const std::string& itemId, int paidAmount);
    // sender is kLobbyPage or kPayPopup, which the answer returns to.
    void UpdateOrderGiveState(const std::string& orderId, const std::string& sender, Callback onAnswer);

    // What the transport hands back: the receiver object's and method's names and the JSON text.
    void Receive(const std::string& receiver, const std::string& method, std::string json);
    // Hands the answers received so far to their requests (called once a frame).
    void Pump();
    // Requests still waiting for an answer.
    int OpenRequests() const;
    void ResetForTests();

private:
    using Key = std::pair<std::string, std::string>;
    void Request(const std::string& method, std::vector<PartnerTransport::Argument> arguments, Key answerTo,
                 Callback onAnswer);

    std::unique_ptr<PartnerTransport> transport_;
    std::map<Key, std::deque<Callback>> open_;
    std::map<Key, Callback> listeners_;
    std::vector<std::pair<Key, std::string>> received_;
    std::vector<Key> refused_;
};

}  // namespace platform
