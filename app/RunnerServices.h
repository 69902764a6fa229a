/*
 * Answers the battle's calls to the lobby, popups and platform in a run without a screen, mostly
 * by printing a line. What the run must know afterwards goes into two shared records: RunnerLobby
 * and RunnerPlatform write to an Outcome, RunnerPopups to a ResultSummary. These are held by
 * reference, so they must outlive the services. The finish popups call their continuation before
 * they return, so the steps of the finish run nested inside one another and not over several
 * frames.
 */
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "RunnerOutput.h"
#include "battle/manager/BattleServices.h"
#include "battle/manager/GameManager.h"
#include "battle/manager/GameResultData.h"
#include "battle/manager/IGameResultPopups.h"
#include "foundation/ShellServices.h"

// The lobby, popups and platform as a headless run sees them: each prints what it would show.
// What a headless player sees of the lobby: every popup or shop means the battle was refused or failed;
// the lobby opening again means the battle was left.
struct Outcome {
    // Set by a common popup or the shop and cleared by nothing here, so a fresh battle needs a
    // fresh Outcome or a reset by its owner.
    bool failed = false;
    bool left = false;
    // The message of the last popup, or "shop" for the shop.
    std::string shown;
};

class RunnerLobby final : public IBattleLobby {
public:
    explicit RunnerLobby(Outcome& outcome) : outcome_(outcome) {}
    void OnLeaveForBattle() override {}
    void CloseForBattle() override {}
    // Leaves failed as it is: after a popup and then the lobby, both flags are true.
    void OpenLobbyPage(bool openExpedition) override {
        outcome_.left = true;
        Print(std::string("lobby opens") + (openExpedition ? " on the expedition page" : ""));
    }
    void EndStageSelectionCover() override {}
    void OpenOperationStagePopup(MasterOperationContentsType operation) override {
        Print(std::string("lobby shows the operation ") + MasterSchema::EnumNameMasterOperationContentsType(operation));
    }
    void OpenExpeditionStagePopup(int area) override { Print("lobby shows expedition area " + std::to_string(area)); }
    // A later popup overwrites the message of an earlier one, while the printed lines keep them
    // all. An empty sound name plays nothing.
    void OpenCommonPopup(const std::string& title, const std::string& message, const std::string& sound) override {
        outcome_.failed = true;
        outcome_.shown = message;
        Print("popup " + title + ": " + message);
        if (!sound.empty()) ShellServices::Play(sound);
    }

private:
    Outcome& outcome_;
};

// Joins the three counts in array order: {3, 2, 0} gives "3/2/0". The callers label them
// Easy/Normal/Hard.
inline std::string CountsText(const std::array<std::int32_t, 3>& counts) {
    return std::to_string(counts[0]) + "/" + std::to_string(counts[1]) + "/" + std::to_string(counts[2]);
}

// The result as the result popup would show it, kept for the summary: the record and the battle's counts.
struct ResultSummary {
    std::vector<std::string> lines;
};

// The popups of the finish, closed at once (the result without a replay); each is printed.
class RunnerPopups final : public IGameResultPopups {
public:
    explicit RunnerPopups(ResultSummary& summary) : summary_(summary) {}
    void OpenStarCollecting(const MasterStage& stage, const Counts& counts, const Counts& prevCounts,
                            std::function<void()> onClosed) override {
        // The earlier counts are printed first, although they come second in the parameters.
        Print("popup stars of stage " + std::to_string(stage.StageNumber()) + ": " + CountsText(prevCounts) + " to " +
              CountsText(counts) + " (Easy/Normal/Hard)");
        // Calling an empty std::function throws, hence the test. The call comes after the print,
        // so the lines of whatever follows stay in order.
        if (onClosed) onClosed();
    }
    void OpenMedalCollecting(bool wildMedal, std::int32_t newChallengeMedals, std::function<void()> onClosed) override {
        Print(std::string("popup medals: wild ") + (wildMedal ? "yes" : "no") + ", challenge +" +
              std::to_string(newChallengeMedals));
        if (onClosed) onClosed();
    }
    // The callback that takes a GameSetting is left unnamed and is not called; the run goes on
    // through onExit alone.
    void OpenResult(GameResultType result, GameManager& manager, const GameResultData& data,
                    std::function<void(const GameSetting&)>, std::function<void()> onExit) override {
        Print(std::string("popup result: ") + ResultName(result));
        // The text is made before onExit runs, so the summary does not depend on the manager or
        // the data afterwards. Each result replaces the lines of the one before.
        summary_.lines = Describe(result, manager, data);
        if (onExit) onExit();
    }

    // Public and static because the observer's "finished" line uses the same names.
    static const char* ResultName(GameResultType result) {
        switch (result) {
        case GameResultType::Succeeded: return "Succeeded";
        case GameResultType::Failed: return "Failed";
        case GameResultType::Surrendered: return "Surrendered";
        default: return "None";
        }
    }

private:
    static std::vector<std::string> Describe(GameResultType result, const GameManager& manager,
                                             const GameResultData& data) {
        std::string rewards;
        // Each reward reads as type, id and amount, with the id dropped when it is unset or empty;
        // a comma goes before every entry but the first.
        for (const ElementInfo& element : data.rewards) {
            rewards += (rewards.empty() ? "" : ", ") + std::string(MasterSchema::EnumNameMasterElementType(element.type)) +
                       (element.id && !element.id->empty() ? " " + *element.id : "") + " " + std::to_string(element.amount);
        }
        return {
            std::string("result: ") + ResultName(result) + ", score " + std::to_string(data.curScore.sc) +
                ", stage time " + Fixed(manager.StageTime) + " s, play time " + Fixed(manager.PlayTime) + " s",
            "kills: herd " + std::to_string(manager.KillHerdUnitCount) + ", small " +
                std::to_string(manager.KillSmallUnitCount) + ", large " + std::to_string(manager.KillLargeUnitCount) +
                ", fusion " + std::to_string(manager.KillFusionUnitCount) + "; buildings lost " +
                std::to_string(manager.DestroyedAllyBuildingCount),
            "stars (Easy/Normal/Hard): before " + CountsText(data.prevStarCounts) + ", after " + CountsText(data.starCounts),
            "rewards: " + (rewards.empty() ? std::string("none") : rewards),
            std::string("medals: wild ") + (data.wildMedal ? "yes" : "no") + ", challenge " +
                std::to_string(data.challengeMedal) + " (before " + std::to_string(data.prevChallengeMedal) + ")",
        };
    }
    ResultSummary& summary_;
};

class RunnerPlatform final : public IBattlePlatform {
public:
    explicit RunnerPlatform(Outcome& outcome) : outcome_(outcome) {}
    void OpenShopPopup(ShopType tab) override {
        outcome_.failed = true;
        outcome_.shown = "shop";
        // Any tab other than Life and HyperCell is printed as currency.
        Print(std::string("shop opens on ") + (tab == ShopType::Life ? "lives" : tab == ShopType::HyperCell ? "hyper cells" : "currency"));
    }
    void SetUserState(const std::string&, const std::string&, int) override {}
    void SetUserStateGame() override {}

private:
    Outcome& outcome_;
};
