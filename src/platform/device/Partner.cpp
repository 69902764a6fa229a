/*
 * Matches calls to a publishing partner with the JSON answers that come back later. Request files
 * the callback under a receiver and method pair and passes the call to the transport; Receive only
 * queues the answer's text, and Pump parses and delivers it. Requests made without a transport
 * wait in a queue of their own, so their refusal also comes from Pump and not from inside the
 * call.
 */
#include "platform/device/Partner.h"

#include "platform/device/Log.h"

namespace platform {

std::optional<PartnerAnswer> PartnerAnswer::Parse(std::string_view json) {
    // The last argument turns parse exceptions off; broken text gives a discarded value, which is
    // no object and so fails the next test.
    const nlohmann::json data = nlohmann::json::parse(json, nullptr, false);
    if (!data.is_object()) return std::nullopt;
    const auto code = data.find("code");
    if (code == data.end() || !code->is_number_integer()) return std::nullopt;
    PartnerAnswer answer;
    answer.code = code->get<int>();
    // Both keys are read in this order, so "message" wins when both hold text.
    for (const char* key : {"msg", "message"}) {
        const auto text = data.find(key);
        if (text != data.end() && text->is_string()) answer.message = text->get<std::string>();
    }
    const auto param = data.find("param");
    if (param != data.end() && param->is_string()) answer.param = param->get<std::string>();
    answer.data = data;
    return answer;
}

PartnerAnswer PartnerAnswer::Unavailable() {
    PartnerAnswer answer;
    answer.code = -1;
    answer.message = "iap_service_unavailable";
    answer.data = nlohmann::json::object();
    return answer;
}

Partner& Partner::Shared() {
    static Partner partner;
    return partner;
}

void Partner::SetTransport(std::unique_ptr<PartnerTransport> transport) { transport_ = std::move(transport); }

void Partner::Listen(const std::string& receiver, const std::string& method, Callback onAnswer) {
    if (onAnswer) listeners_[Key{receiver, method}] = std::move(onAnswer);
    else listeners_.erase(Key{receiver, method});
}

void Partner::Request(const std::string& method, std::vector<PartnerTransport::Argument> arguments, Key answerTo,
                      Callback onAnswer) {
    // An empty callback adds no entry, so OpenRequests does not count that call.
    if (onAnswer) open_[answerTo].push_back(std::move(onAnswer));
    if (transport_ == nullptr) {
        refused_.push_back(std::move(answerTo));
        return;
    }
    // The pair goes last, after the method's own arguments: Pay sends channel, shop id, product
    // id, receiver and method, five in all.
    arguments.emplace_back(answerTo.first);
    arguments.emplace_back(answerTo.second);
    transport_->Call(method, arguments);
}

void Partner::ShowRewardVideo(const std::string& place, Callback onAnswer) {
    Request("showRewardVideo", {place}, {kMonetizationManager, "PartnerAdsCallBack"}, std::move(onAnswer));
    if (transport_ != nullptr) transport_->Call("trackRewardVideo", {place});
}

void Partner::TrackOnlineTime() {
    // No answer is expected, so this bypasses Request; without a transport nothing is queued or
    // refused.
    if (transport_ != nullptr) transport_->Call("trackOnlineTime", {});
}

void Partner::PreLoadRewardVideo(Callback onAnswer) {
    Request("preLoadRewardVideo", {}, {kLobbyPage, "PartnerAdsPreCallBack"}, std::move(onAnswer));
}

void Partner::GetPaidOrders(Callback onAnswer) {
    Request("getPaidOrders", {}, {kLobbyPage, "DealPayOrderCallback"}, std::move(onAnswer));
}

void Partner::Pay(const std::string& channel, int shopId, const std::string& productId, Callback onAnswer) {
    Request("pay", {channel, shopId, productId}, {kPayPopup, "OnPayCallback"}, std::move(onAnswer));
}

void Partner::ResumeOrder(const std::string& itemId, int paidAmount) {
    if (transport_ != nullptr) transport_->Call("resumeOrder", {itemId, paidAmount});
}

void Partner::UpdateOrderGiveState(const std::string& orderId, const std::string& sender, Callback onAnswer) {
    Request("updateOrderGiveState", {orderId}, {sender, "UpdateOrderReturn"}, std::move(onAnswer));
}

void Partner::Receive(const std::string& receiver, const std::string& method, std::string json) {
    received_.emplace_back(Key{receiver, method}, std::move(json));
}

void Partner::Pump() {
    // Answers that handlers cause come on the next frame.
    std::vector<Key> refused = std::move(refused_);
    // A moved-from vector has no promised content, so it is emptied before handlers can add to it.
    refused_.clear();
    std::vector<std::pair<Key, std::string>> received = std::move(received_);
    received_.clear();
    // Picks who gets an answer. A listener comes first and is copied, as it stays for later
    // answers; otherwise the oldest open request is moved out and removed, so it is answered once.
    // Returning the callback by value lets a handler call Listen or start a request for the same
    // pair without destroying the function that is running.
    const auto take = [this](const Key& key) -> Callback {
        if (auto listener = listeners_.find(key); listener != listeners_.end()) return listener->second;
        auto open = open_.find(key);
        if (open == open_.end() || open->second.empty()) return nullptr;
        Callback callback = std::move(open->second.front());
        open->second.pop_front();
        if (open->second.empty()) open_.erase(open);
        return callback;
    };
    for (const Key& key : refused) {
        // Without a listener, two refused requests of one pair fail in the order they were made.
        if (Callback callback = take(key)) callback(PartnerAnswer::Unavailable());
    }
    for (const auto& [key, json] : received) {
        // Taken before the text is parsed, so an unreadable answer still closes its request, with
        // code -2, instead of leaving it open.
        Callback callback = take(key);
        if (!callback) {
            Log::Warning("[Partner] an answer to " + key.first + "." + key.second + " without a request was dropped.");
            continue;
        }
        std::optional<PartnerAnswer> answer = PartnerAnswer::Parse(json);
        if (!answer) {
            Log::Error("[Partner] an answer to " + key.first + "." + key.second + " is not readable: code -2.");
            PartnerAnswer failed;
            failed.code = -2;
            failed.data = nlohmann::json::object();
            callback(failed);
            continue;
        }
        callback(*answer);
    }
}

// Listeners are not counted; a refused request is, until Pump takes it out.
int Partner::OpenRequests() const {
    int count = 0;
    for (const auto& [key, callbacks] : open_) count += static_cast<int>(callbacks.size());
    return count;
}

void Partner::ResetForTests() {
    transport_.reset();
    open_.clear();
    listeners_.clear();
    received_.clear();
    refused_.clear();
}

}  // namespace platform
