/*
 * Shows one guide page under pageRoot and replaces it when another is asked for. Set splits the
 * address, removes the old panel, instantiates the template of the new page, opens its tab and has
 * the categories mark the matching button. Those buttons call back into Set, so a press and an
 * outside opener take the same path.
 */
#include "popups/GuidePopup.h"

#include "battle/manager/IGameStage.h"
#include "lobby/widgets/GuidePanel.h"
#include "masterdata/MasterStageRules.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "popups/GuideCategory.h"
#include "shell/GlobalResourceManager.h"
#include "shell/ResourcePaths.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"

void GuidePopup::ReadLayout(const nlohmann::ordered_json& params) {
    ClosablePopup::ReadLayout(params);
    categoryRoot = LayoutObject(*this, params, "categoryRoot");
    categories = LayoutRefList<GuideCategory>(*this, params, "categories");
    pageRoot = LayoutObject(*this, params, "pageRoot");
    emptyRoot = LayoutObject(*this, params, "emptyRoot");
    emptyText = LayoutRef<LocalizationText>(*this, params, "emptyText");
    scroll = LayoutRef<platform::ScrollRect>(*this, params, "scroll");
}

void GuidePopup::OnCreate() {
    ClosablePopup::OnCreate();
    for (const auto& ref : categories) {
        if (GuideCategory* category = ref.Get()) category->Initialize(*this);
    }
}

void GuidePopup::OnBeginShow() {
    // After the opener's Set: opened by class name alone (the lobby header's guide button), the guide
    // starts on its first page.
    if (!pageId_) Set(kDefaultPage, true);
    ClosablePopup::OnBeginShow();
}

bool GuidePopup::ShowsCategory() const {
    const platform::GameObject* root = categoryRoot.Get();
    return root != nullptr && root->ActiveSelf();
}

void GuidePopup::Set(const std::string& address, bool isShowCategory) {
    const size_t colon = address.find(':');
    // For "building:2:x" the page is "building" and the tab is "2"; anything after a second colon
    // is ignored. Without a colon the npos length takes the whole address and the tab stays empty.
    const std::string page = address.substr(0, colon);
    std::string tab;
    if (colon != std::string::npos) {
        const size_t next = address.find(':', colon + 1);
        tab = address.substr(colon + 1, next == std::string::npos ? std::string::npos : next - colon - 1);
    }

    // Done before the early return below, so a call for the page already shown can still show or
    // hide the side list.
    if (platform::GameObject* root = categoryRoot.Get()) root->SetActive(isShowCategory);
    // The page shown keeps its tab.
    if (pageId_ && *pageId_ == page) return;
    // Stored before the load, so a page that is not found is remembered too, and asking for it
    // again leaves the notice as it is.
    pageId_ = page;
    if (GuidePanel* old = guide_.Get()) {
        // Switching the object off takes the old page out of view whether or not Destroy removes
        // it at once.
        old->GetGameObject().SetActive(false);
        platform::Object::Destroy(&old->GetGameObject());
    }
    guide_ = nullptr;

    const GlobalResourceManager::Template found = GlobalResourceManager::Instance()->LoadGuidePanel(page);
    platform::GameObject* parent = pageRoot.Get();
    platform::GameObject* made = found ? found.Instantiate(parent != nullptr ? &parent->GetTransform() : nullptr) : nullptr;
    if (made == nullptr) {
        if (LocalizationText* text = emptyText.Get()) text->SetText("[NOT FOUND GUIDE PAGE]\n" + address);
        if (platform::GameObject* empty = emptyRoot.Get()) empty->SetActive(true);
    } else {
        GuidePanel* panel = made->GetComponent<GuidePanel>();
        // A page without a panel gets one, because guide_ is the only handle by which the next Set
        // can remove the page.
        if (panel == nullptr) panel = made->AddComponent<GuidePanel>();
        guide_ = panel;
        if (panel != nullptr && !tab.empty()) panel->OnClickTab(tab);
        if (auto* rect = made->GetComponent<platform::RectTransform>()) rect->SetAnchoredPosition({0.0f, 0.0f});
        if (platform::GameObject* empty = emptyRoot.Get()) empty->SetActive(false);
    }

    // Runs for a missing page as well, so the highlight follows the request and not the result.
    for (const auto& ref : categories) {
        if (GuideCategory* category = ref.Get()) category->OnSelect(page);
    }
    // The pages share one scroll view, so the position left by the previous page is reset.
    if (platform::ScrollRect* view = scroll.Get()) view->SetVerticalNormalizedPosition(1.0f);
}

void GuidePopup::Set(const IGameStage* stage, bool isShowCategory) { Set(StagePageId(stage), isShowCategory); }

std::string GuidePopup::StagePageId(const IGameStage* stage) {
    if (stage == nullptr) return kDefaultPage;
    MasterStageType type = stage->type;
    // LandmarkBoss shares the Landmark page, so both give "landmark_stage". The hidden types share
    // one page too, and the rest build theirs from the enum name.
    if (type == MasterStageType::LandmarkBoss) type = MasterStageType::Landmark;
    if (MasterStageRules::IsHiddenStage(type)) return "hidden_stage";
    return ResourcePaths::Lower(MasterSchema::EnumNameMasterStageType(type)) + "_stage";
}
