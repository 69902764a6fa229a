/*
 * Turns layout JSON into working ranking popups, tab panels and rows. Register gives ObjectLayout
 * a maker function for each panel and row class and gives UiLayouts the popup types, whose
 * ReadLayout methods resolve their texts, toggles and buttons from the parameters. The list that
 * MakeList adds has no cell maker or filler yet; StageRankingPopup::Set supplies them when that
 * popup is shown. InstallOpeners connects the lobby services to the popups and carries a copy of
 * the stage into the callback that receives the opened popup.
 */
#include "popups/ranking/RankingPopupClasses.h"

#include <string>

#include "lobby/icons/IconBuildingComponent.h"
#include "lobby/icons/IconInventoryComponents.h"
#include "lobby/icons/IconSkillComponent.h"
#include "lobby/pages/popups/PopupButtons.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "shell/ui/GlobalUIManager.h"
#include "platform/layout/ObjectLayout.h"
#include "platform/scene/Templates.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"
#include "popups/ranking/StageRankingPopup.h"
#include "popups/ranking/TotalRankingPopup.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"

namespace {

using Json = nlohmann::ordered_json;

// Writes color only when the key holds an array of exactly four elements; a missing key or a
// three-element array leaves the colour that was there before. The elements go through get<float>,
// so a string among the four throws instead of falling back.
void ReadColor(const Json& params, const char* key, platform::Color& color) {
    const auto found = params.find(key);
    if (found == params.end() || !found->is_array() || found->size() != 4) return;
    color = platform::Color{(*found)[0].get<float>(), (*found)[1].get<float>(), (*found)[2].get<float>(),
                            (*found)[3].get<float>()};
}

// A missing key and an empty name both give a null sprite, and MakeSprite is not asked for a
// nameless one.
platform::SpritePtr ReadSprite(const Json& params, const char* key) {
    const std::string name = params.value(key, std::string());
    return name.empty() ? nullptr : platform::MakeSprite(name);
}

// The comparison is case-sensitive and any other value becomes Standard, so a misspelt tab raises
// no error but produces another Standard panel. StageRankingPopup finds and highlights its panels
// by this value.
RankingTabType ReadTab(const Json& params) {
    const std::string tab = params.value("tab", std::string("Standard"));
    return tab == "Challenge" ? RankingTabType::Challenge
           : tab == "Endless" ? RankingTabType::Endless
                              : RankingTabType::Standard;
}

// count copies of the icon template in a row under the container, stepping along x.
template <class Icon>
std::vector<platform::Ref<Icon>> MakeIcons(platform::Component& owner, const Json& params, const char* key) {
    // The result may be shorter than count, and its order matters:
    // StageRankingView::RefreshCellView pairs deck slot i with entry i of this list.
    std::vector<platform::Ref<Icon>> icons;
    const auto spec = params.find(key);
    // A missing or non-object entry yields an empty list, and the row's loops over it then do
    // nothing.
    if (spec == params.end() || !spec->is_object()) return icons;
    platform::GameObject* parent = LayoutObject(owner, *spec, "parent");
    const std::string prefab = spec->value("prefab", std::string());
    if (parent == nullptr || prefab.empty()) return icons;
    // The default is zero, so a spec without a count makes no icons even when its parent and
    // prefab are valid.
    const int count = spec->value("count", 0);
    const float step = spec->value("step", 40.0f);
    const float scale = spec->value("scale", 0.3f);
    for (int i = 0; i < count; ++i) {
        platform::GameObject* made = platform::Templates::Instantiate(prefab, &parent->GetTransform());
        // A failed copy is skipped while i still advances, which leaves a gap. With step 40 and
        // copy 1 failing, copies 0 and 2 stand at x 0 and 80 and become entries 0 and 1 of the
        // list.
        if (made == nullptr) continue;
        made->GetTransform().SetLocalScale({scale, scale, 1.0f});
        platform::RectTransform::Of(*made).SetAnchoredPosition({step * static_cast<float>(i), 0.0f});
        // If the prefab lacks the Icon component, the object stays in the row but is left out of
        // the list, so the row does not fill it.
        if (Icon* icon = made->GetComponent<Icon>()) {
            // A row draws another player's deck with that player's bonuses, not the local player's.
            icon->applyUserStatus = false;
            icons.emplace_back(icon);
        }
    }
    return icons;
}

// Shared by the stage and total rows. View is matched by member names alone, so a field renamed in
// one row class must be renamed in the other and here.
template <class View> void ReadRowLooks(View& view, const Json& params) {
    view.toggleLoadingIndicator = LayoutRef<ToggleUIComponent>(view, params, "toggleLoadingIndicator");
    view.background = LayoutRef<platform::Image>(view, params, "background");
    // The colours and sprites are stored on the row because the choice among them depends on the
    // entry shown and is made again when the row is refreshed.
    ReadColor(params, "colorCell", view.colorCell);
    ReadColor(params, "colorMe", view.colorMe);
    ReadColor(params, "colorFriends", view.colorFriends);
    view.imageRank = LayoutRef<platform::Image>(view, params, "imageRank");
    view.spriteRank1 = ReadSprite(params, "spriteRank1");
    view.spriteRank2 = ReadSprite(params, "spriteRank2");
    view.spriteRank3 = ReadSprite(params, "spriteRank3");
    ReadColor(params, "colorRank10", view.colorRank10);
    ReadColor(params, "colorRank100", view.colorRank100);
    ReadColor(params, "colorRankEtc", view.colorRankEtc);
    view.textRank = LayoutRef<platform::Text>(view, params, "textRank");
    view.avatar = LayoutRef<platform::Image>(view, params, "avatar");
    view.defaultAvatar = ReadSprite(params, "defaultAvatar");
    view.textUserName = LayoutRef<platform::Text>(view, params, "textUserName");
    view.textUserLevel = LayoutRef<platform::Text>(view, params, "textUserLevel");
    view.imageLevelFrame = LayoutRef<platform::Image>(view, params, "imageLevelFrame");
    view.spriteLevelFrameDefault = ReadSprite(params, "spriteLevelFrameDefault");
    view.spriteLevelFrameGold = ReadSprite(params, "spriteLevelFrameGold");
    view.textScore = LayoutRef<platform::Text>(view, params, "textScore");
}

void MakeStageRankingView(platform::GameObject& object, const Json& params) {
    // The component is added before anything is read, since LayoutRef resolves the references with
    // the component as their owner.
    auto* view = object.AddComponent<StageRankingView>();
    ReadRowLooks(*view, params);
    view->toggleAvatarLoading = LayoutRef<ToggleUIComponent>(*view, params, "toggleAvatarLoading");
    view->toggleChallengeMode = LayoutRef<ToggleUIComponent>(*view, params, "toggleChallengeMode");
    view->imageChallengeModes = LayoutRefList<platform::Image>(*view, params, "imageChallengeModes");
    // The three specs are independent: each has its own parent, prefab, count, step and scale, and
    // the counts set how many deck slots the row can show.
    view->buildings = MakeIcons<IconBuildingComponent>(*view, params, "buildings");
    view->skills = MakeIcons<IconSkillComponent>(*view, params, "skills");
    view->items = MakeIcons<IconItemComponent>(*view, params, "items");
    view->textTechAttack = LayoutRef<platform::Text>(*view, params, "textTechAttack");
    view->textTechDefense = LayoutRef<platform::Text>(*view, params, "textTechDefense");
    view->textTechBuild = LayoutRef<platform::Text>(*view, params, "textTechBuild");
    view->textTechSupport = LayoutRef<platform::Text>(*view, params, "textTechSupport");
    // The tech button is optional; a row without one simply gets no click handler.
    if (platform::Button* tech = LayoutRef<platform::Button>(*view, params, "buttonTech")) {
        // The handler holds a Ref rather than the raw pointer and looks the row up at click time,
        // so a click that arrives after the row is gone does nothing.
        const platform::Ref<StageRankingView> self = view;
        view->clicks.push_back(tech->OnClick().Subscribe([self] {
            if (StageRankingView* row = self.Get()) row->OnClickTech();
        }));
    }
}

void MakeTotalRankingView(platform::GameObject& object, const Json& params) {
    auto* view = object.AddComponent<TotalRankingView>();
    // The looks common to both row kinds are read first; below are the counters that only the
    // total row has.
    ReadRowLooks(*view, params);
    view->textStar = LayoutRef<platform::Text>(*view, params, "textStar");
    view->textMedal = LayoutRef<platform::Text>(*view, params, "textMedal");
    view->textTrophyBronze = LayoutRef<platform::Text>(*view, params, "textTrophyBronze");
    view->textTrophySilver = LayoutRef<platform::Text>(*view, params, "textTrophySilver");
    view->textTrophyGold = LayoutRef<platform::Text>(*view, params, "textTrophyGold");
    view->textTrophyPlatinum = LayoutRef<platform::Text>(*view, params, "textTrophyPlatinum");
    view->textTrophyDiamond = LayoutRef<platform::Text>(*view, params, "textTrophyDiamond");
}

void MakeStageRankingPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<StageRankingPanel>();
    // The tab also selects the game mode and difficulty whose record the panel displays, through
    // GameModeOf and DifficultyOf.
    panel->tab = ReadTab(params);
    panel->toggleEnabled = LayoutRef<ToggleUIComponent>(*panel, params, "toggleEnabled");
    panel->toggleSelected = LayoutRef<ToggleUIComponent>(*panel, params, "toggleSelected");
    panel->textScore = LayoutRef<platform::Text>(*panel, params, "textScore");
    // Toggles and images are paired by position, so both lists must follow the same order.
    // StageRankingPanel::Set loops over the images, so a toggle beyond the last image is not
    // touched.
    panel->toggleChallengeModes = LayoutRefList<ToggleUIComponent>(*panel, params, "toggleChallengeModes");
    panel->imageChallengeModes = LayoutRefList<platform::Image>(*panel, params, "imageChallengeModes");
}

void MakeTotalRankingPanel(platform::GameObject& object, const Json& params) {
    auto* panel = object.AddComponent<TotalRankingPanel>();
    // Total panels take the same tab names as stage panels but have no challenge mode images or
    // toggles.
    panel->tab = ReadTab(params);
    panel->toggleEnabled = LayoutRef<ToggleUIComponent>(*panel, params, "toggleEnabled");
    panel->toggleSelected = LayoutRef<ToggleUIComponent>(*panel, params, "toggleSelected");
    panel->textScore = LayoutRef<platform::Text>(*panel, params, "textScore");
}

// Adds the recycling list to the scroll view's own object. Without a scroller reference it returns
// null, and RecyclingRankingScroll then answers with fixed values and ignores reloads.
platform::RecyclingList* MakeList(platform::Component& owner, const Json& params) {
    platform::ScrollRect* scroll = LayoutRef<platform::ScrollRect>(owner, params, "scroller");
    if (scroll == nullptr) return nullptr;
    auto* list = scroll->GetGameObject().AddComponent<platform::RecyclingList>();
    list->SetScrollRect(scroll);
    list->SetVertical(true);
    return list;
}

} // namespace

void StageRankingPopup::ReadLayout(const Json& params) {
    // The base reads its part of the layout first, before this popup's own references are
    // resolved.
    OverlayPopup::ReadLayout(params);
    textStage = LayoutRef<platform::Text>(*this, params, "textStage");
    textRank = LayoutRef<platform::Text>(*this, params, "textRank");
    textTotal = LayoutRef<platform::Text>(*this, params, "textTotal");
    togglePrevious = LayoutRef<ToggleUIComponent>(*this, params, "togglePrevious");
    toggleNext = LayoutRef<ToggleUIComponent>(*this, params, "toggleNext");
    toggleTopRank = LayoutRef<ToggleUIComponent>(*this, params, "toggleTopRank");
    toggleFriendsRank = LayoutRef<ToggleUIComponent>(*this, params, "toggleFriendsRank");
    toggleLoading = LayoutRef<ToggleUIComponent>(*this, params, "toggleLoading");
    toggleEmpty = LayoutRef<ToggleUIComponent>(*this, params, "toggleEmpty");
    // The order of this list has meaning: when the wanted tab is disabled for a stage, Set steps
    // back through it towards the first entry to find another.
    rankingPanels = LayoutRefList<StageRankingPanel>(*this, params, "rankingPanels");
    // Passing the current value as the default keeps the member's initial size when the layout
    // gives none. Set uses it both as the list's cell length and for the paging list.
    viewSize = params.value("viewSize", viewSize);
    scroller = MakeList(*this, params);
    // This is the template for one row; the cell maker installed in Set instantiates it for the
    // recycling list.
    viewPrefab = OrvAsset::ObjectTemplate<StageRankingView>::FromPath(params.value("viewPrefab", std::string()));
    // What BindButton returns is kept in clicks_, so the bindings are held together with the
    // popup.
    clicks_.push_back(BindButton(*this, params, "buttonStandard", &StageRankingPopup::OnClickStandard));
    clicks_.push_back(BindButton(*this, params, "buttonChallenge", &StageRankingPopup::OnClickChallenge));
    clicks_.push_back(BindButton(*this, params, "buttonEndless", &StageRankingPopup::OnClickEndless));
    clicks_.push_back(BindButton(*this, params, "buttonTop", &StageRankingPopup::OnClickTopRanking));
    clicks_.push_back(BindButton(*this, params, "buttonFriends", &StageRankingPopup::OnClickFriendsRanking));
    clicks_.push_back(BindButton(*this, params, "buttonPrevious", &StageRankingPopup::OnClickPrevious));
    clicks_.push_back(BindButton(*this, params, "buttonNext", &StageRankingPopup::OnClickNext));
    clicks_.push_back(BindButton(*this, params, "buttonTotal", &StageRankingPopup::OnClickTotalRanking));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &StageRankingPopup::OnClickClose));
}

void TotalRankingPopup::ReadLayout(const Json& params) {
    OverlayPopup::ReadLayout(params);
    textRank = LayoutRef<platform::Text>(*this, params, "textRank");
    textTotal = LayoutRef<platform::Text>(*this, params, "textTotal");
    toggleTopRank = LayoutRef<ToggleUIComponent>(*this, params, "toggleTopRank");
    toggleFriendsRank = LayoutRef<ToggleUIComponent>(*this, params, "toggleFriendsRank");
    toggleLoading = LayoutRef<ToggleUIComponent>(*this, params, "toggleLoading");
    toggleEmpty = LayoutRef<ToggleUIComponent>(*this, params, "toggleEmpty");
    rankingPanels = LayoutRefList<TotalRankingPanel>(*this, params, "rankingPanels");
    // As in the stage popup, the member's initial size stands when the layout names none.
    viewSize = params.value("viewSize", viewSize);
    scroller = MakeList(*this, params);
    // The template must carry a TotalRankingView, so a stage row layout cannot be used here.
    viewPrefab = OrvAsset::ObjectTemplate<TotalRankingView>::FromPath(params.value("viewPrefab", std::string()));
    clicks_.push_back(BindButton(*this, params, "buttonStandard", &TotalRankingPopup::OnClickStandard));
    clicks_.push_back(BindButton(*this, params, "buttonChallenge", &TotalRankingPopup::OnClickChallenge));
    clicks_.push_back(BindButton(*this, params, "buttonEndless", &TotalRankingPopup::OnClickEndless));
    clicks_.push_back(BindButton(*this, params, "buttonTop", &TotalRankingPopup::OnClickTopRanking));
    clicks_.push_back(BindButton(*this, params, "buttonFriends", &TotalRankingPopup::OnClickFriendsRanking));
    // This button takes the place of the stage popup's buttonTotal; the total board has no
    // previous or next stage buttons.
    clicks_.push_back(BindButton(*this, params, "buttonStage", &TotalRankingPopup::OnClickStageRanking));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &TotalRankingPopup::OnClickClose));
}

void MobileRankingPopup::ReadLayout(const Json& params) {
    // This popup reads no list, panels or labels of its own, just three mode buttons and a close
    // button.
    OverlayPopup::ReadLayout(params);
    clicks_.push_back(BindButton(*this, params, "buttonStandard", &MobileRankingPopup::OnClickStandard));
    clicks_.push_back(BindButton(*this, params, "buttonChallenge", &MobileRankingPopup::OnClickChallenge));
    clicks_.push_back(BindButton(*this, params, "buttonEndless", &MobileRankingPopup::OnClickEndless));
    clicks_.push_back(BindButton(*this, params, "buttonClose", &MobileRankingPopup::OnClickClose));
}

void RankingPopupClasses::InstallOpeners() {
    // The order of the two arguments matters: the first opener shows the stage board, the second
    // the total board.
    LobbyWidgetServices::SetRankingOpeners(
        [](MasterDifficultyType difficulty, MasterGameModeType mode, const MasterStage* stage) {
            // The stage is copied out of the caller's pointer because the popup callback may run
            // after that pointer has gone out of use. A null pointer becomes a default
            // MasterStage, so Set receives a valid object either way.
            const MasterStage shown = stage != nullptr ? *stage : MasterStage();
            GlobalUIManager::Instance()->OpenPopup<StageRankingPopup>([difficulty, mode, shown](StageRankingPopup* popup) {
                // The callback may be handed no popup, in which case nothing is set.
                if (popup != nullptr) popup->Set(difficulty, mode, shown);
            });
        },
        [](MasterDifficultyType difficulty, MasterGameModeType mode, const MasterStage* stage) {
            // Same copy and null handling as for the stage board.
            const MasterStage shown = stage != nullptr ? *stage : MasterStage();
            GlobalUIManager::Instance()->OpenPopup<TotalRankingPopup>([difficulty, mode, shown](TotalRankingPopup* popup) {
                if (popup != nullptr) popup->Set(difficulty, mode, shown);
            });
        });
}

void RankingPopupClasses::Register() {
    // The names must match the class names written in the layouts. The after-children form suits
    // these makers because they look up other objects and components while they run.
    platform::ObjectLayout::RegisterClassAfterChildren("StageRankingPanel", &MakeStageRankingPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("StageRankingView", &MakeStageRankingView);
    platform::ObjectLayout::RegisterClassAfterChildren("TotalRankingPanel", &MakeTotalRankingPanel);
    platform::ObjectLayout::RegisterClassAfterChildren("TotalRankingView", &MakeTotalRankingView);
    // Popups are registered by type instead of by a maker function; their setup is in ReadLayout.
    UiLayouts::RegisterElement<StageRankingPopup>();
    UiLayouts::RegisterElement<TotalRankingPopup>();
    UiLayouts::RegisterElement<MobileRankingPopup>();
}
