#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "playerdata/PlayerDataServices.h"

// The publishing partner's bridge as the title page uses it: login, the real-name check and the open
// id, each answered later, once, through its callback (the login and real-name answers as JSON text,
// the open id as plain text). It extends player data's bridge, which hands the partner the save copy.
// The desktop build has none; tests install a scripted one.
class PartnerLoginBridge : public IPartnerBridge {
public:
    using Answer = std::function<void(const std::string& text)>;

    virtual void Login(Answer onAnswer) = 0;
    virtual void RealNameVerify(const std::string& identityNumber, const std::string& name, Answer onAnswer) = 0;
    virtual void GetOpenId(Answer onAnswer) = 0;

    // Paid-order delivery. The orders paid and their give state, and a reward video preload, are
    // answered as JSON text; resumeOrder has no answer. A bridge without them answers nothing.
    virtual void GetPaidOrders(Answer onAnswer) { (void)onAnswer; }
    virtual void PreLoadRewardVideo(Answer onAnswer) { (void)onAnswer; }
    virtual void ResumeOrder(const std::string& itemId, std::int64_t rmb) { (void)itemId, (void)rmb; }
    virtual void UpdateOrderGiveState(const std::string& orderId, Answer onAnswer) { (void)orderId, (void)onAnswer; }

    using Factory = std::function<std::unique_ptr<PartnerLoginBridge>()>;
    // What the title page makes its bridge with; none (the default) makes none.
    static void SetFactory(Factory factory);
    static std::unique_ptr<PartnerLoginBridge> Make();
};
