#pragma once

#include <functional>
#include <string>
#include <vector>

#include "masterdata/ElementInfo.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"

// What the lobby widgets ask of the pages, popups and services that stand above them (the shop, the
// guide, the leaderboards, rewarded ads). Those are built later or elsewhere, so the widgets reach them
// through this seam; by default the stand-ins below answer, and tests install fakes.
class ILobbyWidgetServices {
public:
    // The shop popup's tabs.
    enum class ShopType : int { None = 0, Currency = 1, Life = 2, HyperCell = 3 };

    virtual ~ILobbyWidgetServices() = default;

    virtual bool IsShopPageOpen() = 0;
    virtual void OpenShopPopup(ShopType type) = 0;
    virtual void OpenMembershipPopup(const std::string& productId) = 0;
    virtual void OpenPackagePopup(const std::string& productId) = 0;
    // The guide at a page (a tab may follow after a colon), with or without its category list.
    virtual void OpenGuidePopup(const std::string& pageId, bool showCategory) = 0;
    virtual void OpenWebViewPopup(const std::string& address) = 0;
    // The system's browser; only http and https addresses are handed on.
    virtual void OpenLink(const std::string& address) = 0;
    // False after telling the player the leaderboards cannot be used.
    virtual bool CheckLeaderBoardServiceAvailable() = 0;
    virtual void OpenStageRanking(MasterDifficultyType difficulty, MasterGameModeType mode, const MasterStage& stage) = 0;
    virtual void OpenRenovationInfo(MasterElementType type, const std::string& id) = 0;
    // A rewarded ad at a place; onReward runs when the video was watched to its end (at once for a
    // reward-pass owner). True when the request was taken.
    virtual bool ShowAds(const std::string& place, const std::string& title, const std::string& message,
                         int checkCount, std::function<void()> onReward, std::function<void()> onFailed) = 0;
};

class LobbyWidgetServices {
public:
    using ShopType = ILobbyWidgetServices::ShopType;

    LobbyWidgetServices() = delete;
    static ILobbyWidgetServices& Get();
    // None puts the stand-ins back.
    static void Install(ILobbyWidgetServices* services);
    // Raised whenever a purchase in the shop completes (the shop raises it).
    static platform::Event<>& OnShopPurchased();

    // The popups stand above the widgets: they hand the default services the opener of the renovation
    // chances. None puts the log line back.
    using RenovationInfoOpener = std::function<void(MasterElementType, const std::string&)>;
    static void SetRenovationInfoOpener(RenovationInfoOpener opener);
    // The guide at a page, and the membership offer of a product: installed the same way.
    using GuideOpener = std::function<void(const std::string& pageId, bool showCategory)>;
    static void SetGuideOpener(GuideOpener opener);
    using MembershipOpener = std::function<void(const std::string& productId)>;
    static void SetMembershipOpener(MembershipOpener opener);
    // Likewise the openers of a stage's and of the total leaderboards (the total board takes no stage).
    using StageRankingOpener = std::function<void(MasterDifficultyType, MasterGameModeType, const MasterStage*)>;
    static void SetRankingOpeners(StageRankingOpener stage, StageRankingOpener total);
    // Opens the total leaderboards, or logs that this build has none.
    static void OpenTotalRanking(MasterDifficultyType difficulty, MasterGameModeType mode);
};
