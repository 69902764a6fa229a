/*
 * Stands in for the partner's transport and for the shop's popups, turning each call into one line
 * of text that a test can compare. Neither recorder answers by itself: the test sends the
 * partner's answers and runs a confirmation's callback when it wants to. The lines go into vectors
 * owned by the caller, which must outlive the recorders.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/device/Partner.h"
#include "platform/scene/Component.h"
#include "shop/ShopUi.h"

namespace shoptest {

// Records the partner calls; the test answers through platform::Partner::Receive.
class RecordingTransport : public platform::PartnerTransport {
public:
    explicit RecordingTransport(std::vector<std::string>& calls) : calls_(calls) {}
    void Call(const std::string& method, const std::vector<Argument>& arguments) override {
        std::string line = method;
        for (const Argument& argument : arguments) {
            line += " ";
            // An argument is a text or an int; with any other type in it, std::get would throw.
            if (const auto* text = std::get_if<std::string>(&argument)) line += *text;
            else line += std::to_string(std::get<int>(argument));
        }
        calls_.push_back(line);
    }

private:
    std::vector<std::string>& calls_;
};

// What the shop showed, as "sound key", "notice title|text" (plain ones "plain title|text"),
// "confirm ...", "reward message n", "loading n", "closed loading n", "closed popup".
class RecordingShopUi : public IShopUi {
public:
    explicit RecordingShopUi(std::vector<std::string>& shown) : shown_(shown) {}
    void PlaySound(const std::string& key) override { shown_.push_back("sound " + key); }
    void OpenNotice(const std::string& title, const std::string& text, bool plain) override {
        shown_.push_back(std::string(plain ? "plain " : "notice ") + title + "|" + text);
    }
    void OpenConfirm(const std::string& title, const std::string& text, std::function<void()> onYes) override {
        shown_.push_back("confirm " + title + "|" + text);
        // Kept and not run, so a test can check that nothing happens before the player agrees. A
        // later confirmation replaces it.
        confirm = std::move(onYes);
    }
    void OpenReward(const std::string& message, const std::vector<ElementInfo>& rewards) override {
        std::string line = "reward " + message;
        for (const ElementInfo& e : rewards) line += " " + std::to_string(static_cast<int>(e.type)) + ":" + std::to_string(e.amount);
        shown_.push_back(line);
    }
    int OpenLoading() override {
        // Handles count up from 1 and appear in the line, so a "closed loading 2" can be matched
        // to the overlay it closes.
        shown_.push_back("loading " + std::to_string(++loadings_));
        return loadings_;
    }
    void CloseLoading(int handle) override { shown_.push_back("closed loading " + std::to_string(handle)); }
    void ClosePopup(platform::Component&) override { shown_.push_back("closed popup"); }

    std::function<void()> confirm;

private:
    std::vector<std::string>& shown_;
    int loadings_ = 0;
};

} // namespace shoptest
