#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "../icons/IconFixture.h"
#include "foundation/FakeShell.h"
#include "lobby/decks/DeckPopups.h"
#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/icons/IconSkillComponent.h"

// What the deck editors asked of the popups and pages, one line each; a purchase waits for the test.
class FakeDeckPopups final : public IDeckPopups {
public:
    std::vector<std::string> lines;
    std::function<void()> pendingConfirm;

    void OpenBuyMessage(const std::string& message, const ElementInfo& price, std::function<void()> onConfirm) override {
        lines.push_back("buy " + message + " " + std::to_string(price.amount) + " type " +
                        std::to_string(static_cast<int>(price.type)));
        pendingConfirm = std::move(onConfirm);
    }
    void OpenCommon(const std::string& sound, const std::string& titleKey, const std::string& message) override {
        lines.push_back("common " + sound + " " + titleKey + " " + message);
    }
    void OpenTech(const std::vector<std::string>& techIds) override {
        std::string all = "tech";
        for (const std::string& id : techIds) all += " " + id;
        lines.push_back(all);
    }
    void RefreshOpenPages() override { lines.push_back("refresh pages"); }
};

// The icon fixture's master data with building slot prices, a player with nine empty decks of each
// kind, the fake shell (routines and sounds) and the fake popups.
class DeckTest : public IconTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A player from a JSON object's members (without braces) added to the nine empty decks.
    void SetDeckPlayer(const std::string& members = "");

    // A slot icon of kind T with its slot index, as a page or ring lays them out.
    template <class T> T* MakeSlotIcon(int slotIndex) {
        T* icon = MakeIcon<T>("Slot");
        icon->isSlot = true;
        icon->slotIndex = slotIndex;
        return icon;
    }
    std::vector<std::string>& Sounds() { return shell->sounds; }

    std::unique_ptr<testsupport::FakeShell> shell;
    FakeDeckPopups popups;
};
