#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "foundation/FakeShell.h"
#include "lobby/pages/hangar/HangarPopups.h"
#include "platform/scene/GameObject.h"
#include "playerdata/UserData.h"
#include "support/TempFolder.h"

// What the tabs asked of the popups above them, one line each; the last question's, sale's and
// picker's answers wait until the test gives them.
class FakeHangarTabPopups final : public IHangarPopups {
public:
    std::vector<std::string> lines;
    std::function<void()> pendingConfirm;
    std::function<void(const std::string&)> pendingPick;

    void OpenMessage(const std::string& sound, const std::string& title, const std::string& message) override {
        lines.push_back("message " + sound + " " + title + " / " + message);
    }
    void OpenQuestion(const std::string& sound, const std::string& title, const std::string& message,
                      std::function<void()> onConfirm) override {
        lines.push_back("question " + sound + " " + title + " / " + message);
        pendingConfirm = std::move(onConfirm);
    }
    void OpenSale(const std::optional<SaleContent>& content, std::function<void()> onConfirm) override {
        if (!content) {
            lines.push_back("sale unfilled");
        } else {
            lines.push_back("sale " + content->message + " " + std::to_string(int(content->price.type)) + " " +
                            std::to_string(content->price.amount) + " " + std::to_string(int(content->sold.type)) +
                            " " + content->sold.id.value_or("") + " " + std::to_string(content->sold.amount));
        }
        pendingConfirm = std::move(onConfirm);
    }
    void OpenReward(const std::string& message, const ElementInfo& element) override {
        lines.push_back("reward " + message + " " + std::to_string(int(element.type)) + " " + element.id.value_or("") +
                        " " + std::to_string(element.amount) + " " + std::to_string(element.level));
    }
    void OpenFusionCardPicker(std::function<void(const std::string&)> onConfirm) override {
        lines.push_back("picker");
        pendingPick = std::move(onConfirm);
    }
    void RefreshUserInfo() override { lines.push_back("refresh header"); }
    void OpenBuyMessage(const std::string& sound, const std::string& message, const ElementInfo& price,
                        std::function<void()> onConfirm) override {
        lines.push_back("buy " + sound + " " + message + " " + std::to_string(price.amount));
        pendingConfirm = std::move(onConfirm);
    }
    void PlaySound(const std::string& sound) override { lines.push_back("sound " + sound); }

    // Answers the open question or sale with confirm.
    void Confirm() {
        auto confirm = std::move(pendingConfirm);
        pendingConfirm = nullptr;
        if (confirm) confirm();
    }
    std::string Last() const { return lines.empty() ? std::string() : lines.back(); }
};

// The hangar tabs' master snippet (skills with enhancement prices, items of grades 1 to 3 with sale
// prices, a tower, a wall and their fusion, building-card manufacturing), texts that show their key
// and placeholders, the bundled layouts with every class the tabs' templates use, and a player with
// nine empty decks of each kind.
class HangarTabTest : public testsupport::ShellTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // The master snippet with "BuildingCard: {...}" replaced by the given settings.
    static void UseMaster(const std::string& buildingCard = "");
    // A player from JSON members (without braces) beside nine empty decks of each kind.
    void SetPlayer(const std::string& members = "");
    UserData& Player() { return *UserData::Data(); }

    // Makes a tab from its bundled template under the canvas, the way the page does.
    template <class Panel> Panel* MakeTab(const char* templatePath) {
        platform::GameObject* made = Instantiate(templatePath);
        return made != nullptr ? made->GetComponent<Panel>() : nullptr;
    }
    std::vector<std::string>& Sounds() { return shell->sounds; }
    // Steps frames until every transition has ended (about half a second).
    void Settle() { Step(40); }

    platform::GameObject* canvas = nullptr;
    FakeHangarTabPopups popups;

private:
    platform::GameObject* Instantiate(const char* templatePath);
    static const TempFolder& DataFolder() {
        static const TempFolder folder;
        return folder;
    }
};
