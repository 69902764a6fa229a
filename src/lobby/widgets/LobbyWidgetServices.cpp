/*
 * Answers the lobby widgets' requests for popups, links, rankings and ads through one replaceable
 * service object. Get hands out the installed object, or a built-in default when none is
 * installed. The default passes shop, package, link and ad requests straight on, while guide,
 * membership, renovation and stage ranking requests go to openers kept in function-local statics
 * and end in a log line when their opener is empty. The setters only fill those statics, so an
 * opener may be set before or after the first Get.
 */
#include "lobby/widgets/LobbyWidgetServices.h"

#include <utility>

#include "foundation/GlobalLogger.h"
#include "masterdata/GlobalPlatformManager.h"
#include "platform/scene/Application.h"
#include "playerdata/PlayerDataServices.h"
#include "shell/pages/ShopPopupEntry.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/UIClass.h"
#include "shop/GlobalMonetizationManager.h"

namespace {

// Built on the first call, so a setter may run even during static initialisation; the returned
// reference serves both for reading and for assigning.
LobbyWidgetServices::RenovationInfoOpener& RenovationOpener() {
    static LobbyWidgetServices::RenovationInfoOpener opener;
    return opener;
}

LobbyWidgetServices::GuideOpener& GuideOpenerSlot() {
    static LobbyWidgetServices::GuideOpener opener;
    return opener;
}

LobbyWidgetServices::MembershipOpener& MembershipOpenerSlot() {
    static LobbyWidgetServices::MembershipOpener opener;
    return opener;
}

LobbyWidgetServices::StageRankingOpener& StageOpener() {
    static LobbyWidgetServices::StageRankingOpener opener;
    return opener;
}

LobbyWidgetServices::StageRankingOpener& TotalOpener() {
    static LobbyWidgetServices::StageRankingOpener opener;
    return opener;
}

// The shop's offers, the web view, the leaderboards and the ads are not built yet: each request is
// logged, so a click is never silently lost.
class StandInServices final : public ILobbyWidgetServices {
public:
    bool IsShopPageOpen() override {
        // Without a UI manager the shop counts as closed.
        GlobalUIManager* manager = GlobalUIManager::Existing();
        return manager != nullptr && manager->GetOpenedPage(UIClass::Named("ShopPage")) != nullptr;
    }
    // The cast goes by number, so both ShopType enums must keep equal values: Currency 1, Life 2,
    // HyperCell 3.
    void OpenShopPopup(ShopType type) override { ShopPopupEntry::Open(static_cast<ShopPopupEntry::ShopType>(type)); }
    void OpenMembershipPopup(const std::string& productId) override {
        // An empty std::function tests false, which leads to the log line instead of a call that
        // would throw.
        if (const LobbyWidgetServices::MembershipOpener& open = MembershipOpenerSlot()) {
            open(productId);
            return;
        }
        NotYet("the membership offer " + productId);
    }
    void OpenPackagePopup(const std::string& productId) override { ShopPopupEntry::OpenPackage(productId); }
    // The guide stands above the widgets: the popups install its opener.
    void OpenGuidePopup(const std::string& pageId, bool showCategory) override {
        if (const LobbyWidgetServices::GuideOpener& open = GuideOpenerSlot()) {
            open(pageId, showCategory);
            return;
        }
        NotYet("the guide page " + pageId);
    }
    // The web view's own popup shows nothing, as in the builds that have one.
    void OpenWebViewPopup(const std::string& address) override { (void)address; NotYet("the web view"); }
    void OpenLink(const std::string& address) override { platform::Application::OpenURL(address); }
    bool CheckLeaderBoardServiceAvailable() override {
        // A logged-in player passes silently; otherwise the sound and the message are given here,
        // so a caller only has to stop on false.
        if (GlobalPlatformManager::Instance().IsLogined()) return true;
        IPlayerDataUi& ui = PlayerDataServices::Ui();
        ui.PlaySound("ui/sfx_warning");
        ui.OpenMessagePopup(LocalizedText("alert"), LocalizedText("service_not_available"), {});
        return false;
    }
    void OpenStageRanking(MasterDifficultyType difficulty, MasterGameModeType mode, const MasterStage& stage) override {
        if (const LobbyWidgetServices::StageRankingOpener& open = StageOpener()) {
            // The opener gets a pointer to the caller's stage, which it may use only as long as
            // that stage lives.
            open(difficulty, mode, &stage);
            return;
        }
        NotYet("the stage ranking");
    }
    void OpenRenovationInfo(MasterElementType type, const std::string& id) override {
        if (const LobbyWidgetServices::RenovationInfoOpener& open = RenovationOpener()) {
            open(type, id);
            return;
        }
        NotYet("the renovation chances of " + id);
    }
    bool ShowAds(const std::string& place, const std::string& title, const std::string& message, int checkCount,
                 std::function<void()> onReward, std::function<void()> onFailed) override {
        return GlobalMonetizationManager::Instance().ShowAds(place, title, message, checkCount, std::move(onReward),
                                                             std::move(onFailed));
    }

private:
    static void NotYet(const std::string& what) {
        GlobalLogger::Log(LogCategory::UI, "Lobby widgets: " + what + " is not available in this build.");
    }
};

ILobbyWidgetServices*& Installed() {
    static ILobbyWidgetServices* installed = nullptr;
    return installed;
}

}  // namespace

ILobbyWidgetServices& LobbyWidgetServices::Get() {
    static StandInServices standIn;
    // Looked up on every call, so an Install takes effect at the next Get; a reference kept from
    // before still names the earlier object.
    ILobbyWidgetServices* installed = Installed();
    return installed != nullptr ? *installed : standIn;
}

void LobbyWidgetServices::Install(ILobbyWidgetServices* services) {
    // Only the pointer is stored: the caller keeps ownership and must install null or another
    // object before destroying this one.
    Installed() = services;
}

platform::Event<>& LobbyWidgetServices::OnShopPurchased() {
    static platform::Event<> event;
    return event;
}

void LobbyWidgetServices::SetGuideOpener(GuideOpener opener) {
    GuideOpenerSlot() = std::move(opener);
}

void LobbyWidgetServices::SetMembershipOpener(MembershipOpener opener) {
    MembershipOpenerSlot() = std::move(opener);
}

void LobbyWidgetServices::SetRenovationInfoOpener(RenovationInfoOpener opener) {
    RenovationOpener() = std::move(opener);
}

void LobbyWidgetServices::SetRankingOpeners(StageRankingOpener stage, StageRankingOpener total) {
    // Both openers are replaced together, so passing an empty one clears that board's earlier
    // opener.
    StageOpener() = std::move(stage);
    TotalOpener() = std::move(total);
}

void LobbyWidgetServices::OpenTotalRanking(MasterDifficultyType difficulty, MasterGameModeType mode) {
    // This reads the stored opener directly and not through Get, so an installed service object
    // does not see the request.
    if (const StageRankingOpener& open = TotalOpener()) {
        open(difficulty, mode, nullptr);
        return;
    }
    GlobalLogger::Log(LogCategory::UI, "Lobby widgets: the total ranking is not available in this build.");
}
