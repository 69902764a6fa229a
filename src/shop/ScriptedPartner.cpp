/*
 * Plays the partner's side of the supported calls by handing a success answer to Partner::Receive,
 * addressed to the receiver and method names found among the call's own arguments. Where those
 * names sit differs by method, so the indexes in Call must match the order in which the arguments
 * are passed. A method without a branch gets no answer.
 */
#include "shop/ScriptedPartner.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "masterdata/GlobalPlatformManager.h"

namespace {

std::string TextAt(const std::vector<platform::PartnerTransport::Argument>& arguments, std::size_t index) {
    // A missing argument, or one that is not text, reads as empty instead of throwing.
    if (index >= arguments.size()) return {};
    const auto* text = std::get_if<std::string>(&arguments[index]);
    return text != nullptr ? *text : std::string();
}

void Answer(const std::string& receiver, const std::string& method, const nlohmann::json& answer) {
    platform::Partner::Shared().Receive(receiver, method, answer.dump());
}

} // namespace

void ScriptedPartner::Call(const std::string& method, const std::vector<Argument>& arguments) {
    if (method == "showRewardVideo") {
        const nlohmann::json earned = {{"code", platform::Partner::kRewardEarned}, {"param", TextAt(arguments, 0)}};
        Answer(TextAt(arguments, 1), TextAt(arguments, 2), earned);
        Answer(TextAt(arguments, 1), TextAt(arguments, 2), earned);
    } else if (method == "preLoadRewardVideo") {
        Answer(TextAt(arguments, 0), TextAt(arguments, 1), {{"code", platform::Partner::kVideoReady}});
    } else if (method == "getPaidOrders") {
        Answer(TextAt(arguments, 0), TextAt(arguments, 1), {{"code", 0}, {"list", nlohmann::json::array()}});
    } else if (method == "pay") {
        // The product is echoed as extra because PartnerPayOrders refuses a paid answer whose
        // extra differs from the product asked for.
        const std::string product = TextAt(arguments, 2);
        Answer(TextAt(arguments, 3), TextAt(arguments, 4),
               {{"code", 0}, {"orderId", "scripted-" + std::to_string(nextOrder_++)}, {"productId", product}, {"extra", product}});
    } else if (method == "updateOrderGiveState") {
        Answer(TextAt(arguments, 1), TextAt(arguments, 2), {{"code", 0}, {"orderId", TextAt(arguments, 0)}});
    }
}

void ScriptedPartner::Install() {
    platform::Partner::Shared().SetTransport(std::make_unique<ScriptedPartner>());
    GlobalPlatformManager::Instance().store = StoreType::GooglePlayStore;
}
