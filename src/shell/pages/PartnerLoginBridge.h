#pragma once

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

    using Factory = std::function<std::unique_ptr<PartnerLoginBridge>()>;
    // What the title page makes its bridge with; none (the default) makes none.
    static void SetFactory(Factory factory);
    static std::unique_ptr<PartnerLoginBridge> Make();
};
