#include "shop/ShopUi.h"

#include "foundation/GlobalLogger.h"
#include "playerdata/PlayerDataServices.h"

namespace {

class StandInShopUi : public IShopUi {
public:
    void PlaySound(const std::string& key) override { PlayerDataServices::Ui().PlaySound(key); }
    void OpenNotice(const std::string& title, const std::string& text, bool) override {
        PlayerDataServices::Ui().OpenMessagePopup(title, text, {});
    }
    void OpenConfirm(const std::string& title, const std::string&, std::function<void()>) override {
        GlobalLogger::Log(LogCategory::Service, "Shop: no confirmation in this build: " + title);
    }
    void OpenReward(const std::string& message, const std::vector<ElementInfo>& rewards) override {
        PlayerDataServices::Ui().OpenRewardPopup(message, rewards, {});
    }
    int OpenLoading() override { return 0; }
    void CloseLoading(int) override {}
    void ClosePopup(platform::Component&) override {}
};

std::unique_ptr<IShopUi>& Installed() {
    // Built on the first call, so neither Get nor Install depends on start-up order.
    static std::unique_ptr<IShopUi> ui = std::make_unique<StandInShopUi>();
    return ui;
}

} // namespace

IShopUi& ShopUi::Get() {
    return *Installed();
}

void ShopUi::Install(std::unique_ptr<IShopUi> ui) {
    Installed() = ui ? std::move(ui) : std::make_unique<StandInShopUi>();
}
