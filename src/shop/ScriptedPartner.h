#pragma once

#include <string>

#include "platform/device/Partner.h"

// A stand-in partner for development builds: every call is answered on the next frame as the
// partner would when all goes well (a video watched, a payment made, an order marked given), and a
// video's reward answer is sent twice, as some partner builds do, so the one-shot rewards show.
class ScriptedPartner : public platform::PartnerTransport {
public:
    void Call(const std::string& method, const std::vector<Argument>& arguments) override;

    // Installs it as the process's partner and a store with ads and purchases for the window.
    static void Install();

private:
    int nextOrder_ = 1;
};
