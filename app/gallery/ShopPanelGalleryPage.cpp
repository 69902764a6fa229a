/*
 * Builds the two sides of the page from widget templates and wires its tabs and popup buttons.
 * ReadLayout has to run before the first OnBeginShow: it finds the side objects, keeps the
 * template paths and subscribes the clicks. That first show makes sure a player record exists,
 * tops it up and only then instantiates the templates. From then on the tabs switch sides through
 * ShowSide, while the popup buttons go straight to GlobalUIManager.
 */
#include "gallery/ShopPanelGalleryPage.h"

#include <memory>
#include <utility>

#include "platform/scene/Templates.h"
#include "playerdata/UserData.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/ui/LayoutRefs.h"
#include "shop/pages/MembershipPanel.h"
#include "shop/pages/ShopExchangePanel.h"

namespace {

// A missing key or a value that is not an array gives an empty list, and entries that are not
// strings are skipped, so a side without templates simply stays empty.
std::vector<std::string> ReadTemplates(const nlohmann::ordered_json& params, const char* key) {
    std::vector<std::string> paths;
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array()) return paths;
    for (const auto& path : *found)
        if (path.is_string()) paths.push_back(path.get<std::string>());
    return paths;
}

// A new player's record is given a running season, a membership and a little of each currency.
void GiveTrialState(UserData& data) {
    // The season is brought up to date before its level is read. Each grant below has its own
    // condition, so a loaded player who has, say, 1000 gold already gets none.
    data.UpdateSeasonPass();
    if (data.SeasonPass().level == 0) data.AddSeasonPassPoint(300);
    if (!data.GetMembershipInfo("pkg_membership_a").IsActive()) data.GetMembershipInfo("pkg_membership_a").OnBrought();
    if (data.Gold() < 1000) data.ModifyGold(5000);
    if (data.Parts() < 100) data.ModifyParts(500);
}

}  // namespace

void ShopPanelGalleryPage::ReadLayout(const nlohmann::ordered_json& params) {
    premiumSide = LayoutObject(*this, params, "premiumSide");
    basicSide = LayoutObject(*this, params, "basicSide");
    premiumTemplates = ReadTemplates(params, "premiumTemplates");
    basicTemplates = ReadTemplates(params, "basicTemplates");
    // The tab clicks hold a Ref and look it up on each click, so a click that finds the page gone
    // does nothing.
    const platform::Ref<ShopPanelGalleryPage> self = this;
    for (const auto& [key, premium] : {std::pair<const char*, bool>{"premiumTab", true}, {"basicTab", false}}) {
        // A plain copy, because C++17 does not let a lambda capture a structured binding.
        const bool side = premium;
        if (platform::Button* button = LayoutRef<platform::Button>(*this, params, key)) {
            clicks_.push_back(button->OnClick().Subscribe([self, side] {
                if (ShopPanelGalleryPage* page = self.Get()) page->ShowSide(side);
            }));
        }
    }
    // Popup buttons: {"button": path, "popup": class name}.
    if (const auto popups = params.find("popupButtons"); popups != params.end() && popups->is_array()) {
        for (const auto& entry : *popups) {
            // value() throws on JSON that is not an object, so such entries are passed over first.
            if (!entry.is_object()) continue;
            const std::string popup = entry.value("popup", std::string());
            const std::string path = entry.value("button", std::string());
            platform::Transform* found = GetTransform().Find(path);
            platform::Button* button = found != nullptr ? found->GetGameObject().GetComponent<platform::Button>() : nullptr;
            if (button == nullptr || popup.empty()) continue;
            clicks_.push_back(button->OnClick().Subscribe([popup] {
                GlobalUIManager* ui = GlobalUIManager::Instance();
                if (ui == nullptr) return;
                // This popup is opened by type because it must be told which membership to show;
                // the others need only their class name.
                if (popup == MembershipPopup::kClassName) {
                    ui->OpenPopup<MembershipPopup>([](MembershipPopup* shown) { shown->Set("pkg_membership_a"); });
                } else {
                    ui->OpenPopup(UIClass::Named(popup));
                }
            }));
        }
    }
}

void ShopPanelGalleryPage::ShowSide(bool premium) {
    if (platform::GameObject* side = premiumSide.Get()) side->SetActive(premium);
    if (platform::GameObject* side = basicSide.Get()) side->SetActive(!premium);
    if (premium || basicSide.Get() == nullptr) return;
    // The exchange fills its rows when the Basic side is first shown, as the shop page does.
    if (ShopExchangePanel* exchange = basicSide->GetComponentInChildren<ShopExchangePanel>(true)) exchange->Initialize();
}

void ShopPanelGalleryPage::OnBeginShow() {
    UIPage::OnBeginShow();
    // Showing the page again keeps the panels already made; without this they would be
    // instantiated a second time.
    if (built_) return;
    built_ = true;
    if (UserData::Data() == nullptr) UserData::SetData(std::make_unique<UserData>());
    GiveTrialState(*UserData::Data());
    const auto make = [](const std::vector<std::string>& templates, platform::GameObject* side) {
        if (side == nullptr) return;
        for (const std::string& path : templates) platform::Templates::Instantiate(path, &side->GetTransform());
    };
    make(premiumTemplates, premiumSide.Get());
    make(basicTemplates, basicSide.Get());
    ShowSide(true);
}
