#pragma once

#include <memory>
#include <string>
#include <vector>

#include "../icons/IconFixture.h"
#include "foundation/FakeShell.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/pickers/EntityInformationPanel.h"
#include "lobby/pickers/PickerPopups.h"
#include "support/TempFolder.h"

// What the pickers asked of the popups and pages above them, one line each.
class FakePickerPopups final : public IPickerPopups {
public:
    std::vector<std::string> lines;
    void OpenNotice(const std::string& sound, const std::string& title, const std::string& message) override {
        lines.push_back("notice " + sound + " " + title + " " + message);
    }
    void OpenReward(const std::string& message, const ElementInfo& element) override {
        lines.push_back("reward " + message + " " + std::to_string(static_cast<int>(element.type)) + " " +
                        element.id.value_or("") + " " + std::to_string(element.amount));
    }
    void RefreshUserInfo() override { lines.push_back("refresh header"); }
    void MoveUserInfoFront() override { lines.push_back("header front"); }
};

// The icons' master data with grade gates on planets n02 to n05 (numbers 2 to 5), grade prices of
// 10 to 50 cards, compositions up to grade 5 and shop items of every grade (two of grade 2, one not
// sold); a player with nine empty decks of each kind.
class PickerTest : public IconTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Preferences (the card sort and stack choices) go to a folder of this process's own, so suites
    // running side by side do not read each other's choices.
    static const TempFolder& DataFolder() {
        static const TempFolder folder;
        return folder;
    }

    // A player from a JSON object's members (without braces) added to nine decks of each kind, all
    // empty but the first item deck.
    void SetPickerPlayer(const std::string& members = "", const std::string& firstItemDeck = "{}");
    // The members of a player who unlocked the planets given.
    static std::string Planets(const std::vector<std::string>& unlocked);

    // A popup of class P under the canvas with a list object and an icon template of kind Icon that
    // makes icons there; an information text view when withInformation.
    template <class P, class Icon> P* MakePopup(bool withInformation = true) {
        platform::GameObject* object = platform::GameObject::Create("Popup", &canvas->GetTransform());
        P* popup = object->AddComponent<P>();
        platform::GameObject* list = platform::GameObject::Create("List", &object->GetTransform());
        popup->iconParent = &list->GetTransform();
        popup->iconPrefab = typename decltype(popup->iconPrefab)::Maker([this](platform::Transform* parent) {
            Icon* icon = MakeIcon<Icon>("Icon");
            icon->GetGameObject().GetTransform().SetParent(parent);
            ++madeIcons;
            return icon;
        });
        if (withInformation) popup->informationPanel = Part<EntityInformationText>(*object, "Information");
        return popup;
    }
    template <class P> static std::vector<std::string> ListedIds(const P& popup) {
        std::vector<std::string> ids;
        for (const auto& icon : popup.icons) ids.push_back(icon ? icon->ElementId() : "?");
        return ids;
    }
    std::vector<std::string>& Sounds() { return shell->sounds; }

    std::unique_ptr<testsupport::FakeShell> shell;
    FakePickerPopups popups;
    int madeIcons = 0;
};
