/*
 * Declares the shared fixture of the lobby widget tests together with the doubles that stand in
 * for the partner clock, the lobby services and the player-data popups. A test builds widgets
 * under the canvas, drives them, and then compares the text lines the two recorders collected, in
 * call order. The clock and ui doubles belong to PlayerDataServices and are reached through raw
 * pointers, while the lobby recorder is a member of the fixture. GoogleTest creates a new fixture
 * object for each test, so the recorded lines start empty.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "lobby/widgets/LobbyWidgetServices.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "playerdata/PlayerDataServices.h"
#include "playerdata/UserData.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"
#include "support/EngineTest.h"
#include "support/TempFolder.h"

namespace widgettest {

class FakePartnerClock final : public IPartnerClock {
public:
    // Tests may write this directly through the fixture's clock pointer; time does not advance by
    // itself.
    std::int64_t serverTime = 1'700'000'000;
    std::int64_t GetServerTime() override { return serverTime; }
    // Fixed, and independent of serverTime. It lies 80,000 below the default; a test that adds
    // 10,000 to serverTime widens the gap to 90,000, which is more than the 86,400 seconds of a
    // day.
    std::int64_t DayTask() override { return 1'699'920'000; }
};

// Every request of the widgets, one line each ("shop 2", "guide building:tab true", "link https://...").
class RecordingServices final : public ILobbyWidgetServices {
public:
    std::vector<std::string> lines;
    // Answers for the two availability queries, which leave no line in the record. Set them before
    // the widget asks.
    bool shopPageOpen = false;
    bool leaderboardAvailable = true;
    // Each ShowAds completes as many times as asked (a duplicate answer of the partner's SDK).
    int adCompletions = 1;

    bool IsShopPageOpen() override { return shopPageOpen; }
    // The enum is written as its number, so reordering ShopType changes the expected lines.
    void OpenShopPopup(ShopType type) override { Note("shop " + std::to_string(static_cast<int>(type))); }
    void OpenMembershipPopup(const std::string& id) override { Note("membership " + id); }
    void OpenPackagePopup(const std::string& id) override { Note("package " + id); }
    void OpenGuidePopup(const std::string& page, bool category) override {
        Note("guide " + page + (category ? " true" : " false"));
    }
    void OpenWebViewPopup(const std::string& address) override { Note("webview " + address); }
    void OpenLink(const std::string& address) override { Note("link " + address); }
    bool CheckLeaderBoardServiceAvailable() override { return leaderboardAvailable; }
    // Difficulty 1, mode 0 and stage 2 of planet n01 give "ranking 1 0 n01/2". A stage without a
    // planet id gives "ranking 1 0 /2".
    void OpenStageRanking(MasterDifficultyType d, MasterGameModeType m, const MasterStage& s) override {
        Note("ranking " + std::to_string(int(d)) + " " + std::to_string(int(m)) + " " +
             s.PlanetId().value_or("") + "/" + std::to_string(s.StageNumber()));
    }
    void OpenRenovationInfo(MasterElementType type, const std::string& id) override {
        Note("renovation info " + std::to_string(int(type)) + " " + id);
    }
    bool ShowAds(const std::string& place, const std::string& title, const std::string& message, int,
                 std::function<void()> onReward, std::function<void()>) override {
        // Noted before the rewards run, so whatever onReward records in lines comes after the ads
        // line.
        Note("ads " + place + " " + title + " " + message);
        // Rewards run synchronously, before ShowAds returns. With adCompletions at 0 the call
        // still reports true but grants nothing; at 2 the widget sees the reward twice. The second
        // callback is ignored.
        for (int i = 0; i < adCompletions; ++i) onReward();
        return true;
    }

private:
    void Note(std::string line) { lines.push_back(std::move(line)); }
};

// The popups and sounds of player data, one line each: "sound <key>", "message <title>|<text>",
// "reward <text> <type>:<amount>,...".
class RecordingUi final : public IPlayerDataUi {
public:
    std::vector<std::string> lines;
    void PlaySound(std::string_view key) override { lines.push_back("sound " + std::string(key)); }
    void ShowToast(const std::string& text) override { lines.push_back("toast " + text); }
    // Reports the popup as opened but drops the callback, so code that waits for it does not
    // continue in these tests.
    bool OpenMessagePopup(const std::string& title, const std::string& message, std::function<void()>) override {
        lines.push_back("message " + title + "|" + message);
        return true;
    }
    // The information popups answer false and record nothing, so a test cannot see from lines that
    // one was requested.
    bool OpenBuildingInformation(const UserDataRecords::BuildingInfo&, bool, std::function<void()>) override { return false; }
    bool OpenModuleInformation(const UserDataRecords::ModuleInfo&, std::function<void()>) override { return false; }
    bool OpenItemInformation(const UserDataRecords::ItemInfo&, std::function<void()>) override { return false; }
    bool OpenSkillInformation(const UserDataRecords::SkillInfo&, std::function<void()>) override { return false; }
    bool OpenBuildingCardInformation(const UserDataRecords::BuildingCardInfo&, std::function<void()>) override {
        return false;
    }
    bool OpenMonsterInformation(const MasterMonster&, MasterDifficultyType, std::function<void()>) override { return false; }
    bool OpenSpecialProductInformation(const MasterSpecialProduct&, std::function<void()>) override { return false; }
    bool OpenPlayerSkinInformation(const std::string&, std::function<void()>) override { return false; }
    bool OpenRewardPopup(const std::string& message, const std::vector<ElementInfo>& rewards,
                         std::function<void()>) override {
        std::string line = "reward " + message;
        // The first entry is preceded by a space and later ones by a comma: message "Clear" with
        // type 5 amount 100 and type 1 amount 300 gives "reward Clear 5:100,1:300". An empty list
        // gives "reward Clear" with no trailing space.
        for (size_t i = 0; i < rewards.size(); ++i)
            line += (i == 0 ? " " : ",") + std::to_string(static_cast<int>(rewards[i].type)) + ":" +
                    std::to_string(rewards[i].amount);
        lines.push_back(line);
        return true;
    }
};

// A master-data snippet, a player record, the partner clock at a fixed second, texts shown as their
// keys, a scratch data folder for the preferences and recording services.
class WidgetTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    void LoadMaster(std::string_view json);
    void SetPlayer(std::string_view json = "{}");
    // Dereferences without a check, so it is valid only while a record is set, from a successful
    // SetPlayer until TearDown.
    UserData& Player() { return *UserData::Data(); }

    platform::GameObject* Object(const char* name, platform::GameObject* parent = nullptr);
    // Creates a new child on each call and does not look for an existing one, so calling it twice
    // with one name gives two objects.
    template <class T> T* Part(platform::GameObject& parent, const char* name) {
        return Object(name, &parent)->AddComponent<T>();
    }
    ToggleUIComponent* Toggle(platform::GameObject& parent, const char* name) {
        return Part<ToggleUIComponent>(parent, name);
    }
    static std::string TextOf(const platform::Text* text) { return text != nullptr ? text->GetText() : "<none>"; }
    // A null toggle counts as off, so an expectation of "off" also passes when the part is
    // missing. Shown treats null the same way.
    static bool On(const ToggleUIComponent* toggle) { return toggle != nullptr && toggle->IsOn(); }
    static bool Shown(const platform::GameObject* object) { return object != nullptr && object->ActiveSelf(); }
    static bool Shown(const platform::Component* part) { return part != nullptr && part->GetGameObject().ActiveSelf(); }

    platform::GameObject* canvas = nullptr;
    // SetUp installs its address globally, so it has to live as long as the fixture.
    RecordingServices services;
    // Not owned: set in SetUp and valid until PlayerDataServices is reset in TearDown.
    FakePartnerClock* clock = nullptr;
    RecordingUi* ui = nullptr;

private:
    // The folder is created on first use and kept until the process ends, so its path does not
    // change between tests.
    static const TempFolder& Data() {
        static const TempFolder folder;
        return folder;
    }
};

// The master data the widget tests share: settings, planets of both contents types, stages with
// stars, bans and rewards, challenge modes, boosters and monsters of every unit type.
extern const char* const kWidgetMaster;

}  // namespace widgettest
