/*
 * Runs the planet carousel of the lobby: it picks the planets to show, updates title, trophy,
 * stars and arrows for the current one, and lends planet art to the slots. Set builds the list and
 * moves the swipe panel, whose refresh event then leads to Refresh. Slots look up planets by index
 * through GetMaster and borrow art through SetArt and ReturnArt, which keep one instance per
 * planet id and move it between the slots and planetRoot. An index is a position in the filtered
 * list, not a planet number.
 */
#include "lobby/pages/PlanetPanel.h"

#include "foundation/UITransitionComponent.h"
#include "lobby/pages/LobbyPage.h"
#include "lobby/pages/PlanetComponent.h"
#include "masterdata/MasterData.h"
#include "masterdata/MasterStageRules.h"
#include "platform/records/TextFormat.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/events/Button.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ContentsArt.h"
#include "shell/widgets/SwipePanel.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

void SetOn(const platform::Ref<ToggleUIComponent>& toggle, bool on) {
    if (ToggleUIComponent* t = toggle.Get()) t->SetIsOn(on);
}

// Runs the transition only when the panel's state changes.
void ChangePanel(const platform::Ref<OrvAsset::UITransitionComponent>& panel, bool show) {
    OrvAsset::UITransitionComponent* p = panel.Get();
    if (p == nullptr || p->IsShown() == show) return;
    p->Change(show);
}

void HidePanelNow(const platform::Ref<OrvAsset::UITransitionComponent>& panel) {
    if (OrvAsset::UITransitionComponent* p = panel.Get()) p->HideImmediately();
}

} // namespace

void PlanetPanel::Awake() {
    OrvAsset::UIComponent::Awake();
    // planetRoot holds the art that no slot is using; being inactive, it keeps that art off the
    // screen.
    if (platform::RectTransform* root = planetRoot.Get()) root->GetGameObject().SetActive(false);
}

void PlanetPanel::Set(MasterPlayContentsType contents, int planetNumber) {
    // Contents other than Main and Sub have no carousel of their own and fall back to Main.
    if (contents != MasterPlayContentsType::Main && contents != MasterPlayContentsType::Sub)
        contents = MasterPlayContentsType::Main;
    contentsType_ = contents;
    HidePanelNow(lockedPanel);
    HidePanelNow(updatePanel);
    // Without this, Refresh would skip its work when the new list starts on a planet with the same
    // number as the last one shown.
    prevPlanetNumber_ = kNoNumber;

    masterPlanets_.clear();
    if (const auto& planets = MasterData::PlanetList()) {
        for (const ::MasterPlanet& planet : *planets) {
            if (planet.ContentsType() == contents && MasterStageRules::IsUnlockAble(planet))
                masterPlanets_.push_back(planet);
        }
    }
    SwipePanel* swipe = swipePanel.Get();
    // Both ends are inclusive: five planets give 0 to 4, and an empty list gives 0 to -1.
    if (swipe != nullptr) swipe->SetIndexRange({0, static_cast<int>(masterPlanets_.size()) - 1});
    // The slots come after the list is filled, because their Set refreshes at once and asks
    // GetMaster for a planet.
    for (const auto& slot : planetComponents) {
        if (PlanetComponent* component = slot.Get()) component->Set(this, contents);
    }
    if (swipe == nullptr) return;
    refreshSubscription_ = swipe->OnRefresh().Subscribe([this](SwipePanel& panel) { OnRefresh(panel); });
    // Planet numbers start at 1 and indexes at 0, so number 3 moves to index 2. The move comes
    // after the subscription, so that a refresh it raises reaches this panel.
    swipe->MoveTo(planetNumber - 1, true);
}

void PlanetPanel::OnRefresh(SwipePanel& panel) {
    Refresh(panel.Index(), false);
}

::MasterPlanet PlanetPanel::GetMaster(int index) const {
    // Slots beside the first or last planet can ask for an index such as -1; the empty planet they
    // get back makes them hide.
    if (index < 0 || index >= static_cast<int>(masterPlanets_.size())) return {};
    return masterPlanets_[static_cast<size_t>(index)];
}

void PlanetPanel::Refresh(int index, bool force) {
    // Stored before the early returns, so the index follows the carousel even when the texts and
    // toggles stay as they are.
    index_ = index;
    const ::MasterPlanet planet = GetMaster(index);
    if (!planet.ByteBuffer()) return;
    // Repeated refreshes on the same planet stop here; force is for a caller that knows the
    // planet's state has changed.
    if (planet.Number() == prevPlanetNumber_ && !force) return;
    prevPlanetNumber_ = planet.Number();

    UserData* user = UserData::Data();
    if (user != nullptr) user->SetPlayContentsPlanetIndex(contentsType_, index);
    planetId_ = planet.Id().value_or("");

    if (LobbyPage* lobby = GlobalUIManager::Instance()->GetOpenedPage<LobbyPage>()) {
        // The last argument is true only for the first planet set while a lobby page is open, and
        // false from then on.
        lobby->SetBackgroundColor(planet.ColorH(), planet.ColorS(), planet.ColorL(), !isFirstSet_);
        lobby->SetCloudPositionIndex(planet.Number() - 1, false);
        isFirstSet_ = true;
    }

    const SwipePanel* swipe = swipePanel.Get();
    SetOn(leftArrow, index > 0);
    // With five planets the right arrow goes off at index 4 and the left one at index 0.
    SetOn(rightArrow, swipe != nullptr && index < swipe->IndexRange().max);

    const UserData::PlanetInfo info = user != nullptr ? user->GetPlanetInfo(planetId_) : UserData::PlanetInfo{};
    // A planet counts as locked when the player has not unlocked it or when master data does not
    // have it open; without user data the default record is used.
    const bool locked = planetId_.empty() || !info.ul || !planet.IsOpen();
    if (LocalizationText* title = textTitle.Get()) {
        if (planetId_.empty()) {
            title->SetLocalizeFunction({});
            title->SetText("");
        } else if (!locked) {
            title->SetKey(Localization::GetPlanetNameKey(planetId_));
        } else {
            title->SetLocalizeFunction({});
            title->SetText("???");
        }
    }

    const bool cleared = info.ec >= planet.TotalStageCount();
    SetOn(toggleClearMark, cleared);
    if (locked) {
        // At most one of the two panels shows: the locked panel for an open planet the player has
        // not reached, the update panel for one that is not open.
        ChangePanel(lockedPanel, planet.IsOpen());
        ChangePanel(updatePanel, !planet.IsOpen());
        SetOn(toggleTrophy, false);
    } else {
        ChangePanel(lockedPanel, false);
        ChangePanel(updatePanel, false);
        SetOn(toggleTrophy, cleared);
        const auto trophy = static_cast<TrophyType>(info.GetTrophy(planet));
        // A grade above None picks the sprite and turns the empty mark off; otherwise the icon
        // keeps its old sprite and the empty mark goes on.
        if (trophy > TrophyType::None) {
            if (platform::Image* icon = iconTrophy.Get())
                icon->SetSprite(GlobalResourceManager::Instance()->LoadTrophySprite(trophy));
            SetOn(toggleTrophyEmpty, false);
        } else {
            SetOn(toggleTrophyEmpty, true);
        }
    }

    // A planet without any stars gets an empty text instead of "0/0".
    const bool showStars = !locked && planet.TotalStarCount() != 0;
    if (platform::Text* stars = textStar.Get())
        stars->SetText(showStars ? platform::Format("{0}/{1}", {info.TotalStarCount(), planet.TotalStarCount()})
                                 : std::string());
    SetOn(toggleStar, showStars);
    SetOn(togglePlay, !locked);
}

void PlanetPanel::MoveTo(int planetNumber) {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveTo(planetNumber - 1, false);
}

void PlanetPanel::OnClickPrevious() {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveToPrevious(false);
}

void PlanetPanel::OnClickNext() {
    if (SwipePanel* swipe = swipePanel.Get()) swipe->MoveToNext(false);
}

// Gives the art for a planet id, placed under parent, or null when the id is empty or no art can
// be made. There is a single instance per id, so a second request for the same id takes it away
// from its earlier parent.
ContentsArt* PlanetPanel::SetArt(const std::string& planetId, platform::RectTransform* parent) {
    if (planetId.empty()) return nullptr;
    auto found = artMap_.find(planetId);
    // An entry whose object is gone counts as not found; insert_or_assign then replaces the dead
    // reference.
    if (found == artMap_.end() || found->second.Get() == nullptr) {
        // An id that failed once is remembered, so slots that keep asking for it do not trigger a
        // load each time.
        if (missingArt_.contains(planetId)) return nullptr;
        platform::RectTransform* holder = planetRoot.Get();
        const GlobalResourceManager::Template art =
            GlobalResourceManager::Instance()->LoadPlanetArtPrefab(planetId);
        platform::GameObject* made = art ? art.Instantiate(holder != nullptr ? &holder->GetTransform() : nullptr) : nullptr;
        if (made == nullptr) {
            missingArt_.insert(planetId);
            return nullptr;
        }
        ContentsArt* contents = made->GetComponent<ContentsArt>();
        // A prefab without the component gets one added, so that slots can tint and animate its
        // art like the rest.
        if (contents == nullptr) contents = made->AddComponent<ContentsArt>();
        found = artMap_.insert_or_assign(planetId, platform::Ref<ContentsArt>(contents)).first;
    }
    ContentsArt* contents = found->second.Get();
    if (contents == nullptr) return nullptr;
    platform::Transform& transform = contents->GetTransform();
    transform.SetParent(parent != nullptr ? &parent->GetTransform() : nullptr, false);
    // The art may come from another slot or from the holder; resetting position, rotation and
    // scale leaves the new parent alone to decide how it looks.
    transform.SetLocalPosition({0.0f, 0.0f, 0.0f});
    if (platform::RectTransform* rect = contents->GetGameObject().GetComponent<platform::RectTransform>())
        rect->SetAnchoredPosition({0.0f, 0.0f});
    transform.SetLocalRotationZ(0.0f);
    transform.SetLocalScale({1.0f, 1.0f, 1.0f});
    return contents;
}

// Parks the art under planetRoot instead of destroying it; its artMap_ entry stays, so the next
// SetArt for that planet reuses the instance.
void PlanetPanel::ReturnArt(ContentsArt* art) {
    if (art == nullptr) return;
    platform::RectTransform* holder = planetRoot.Get();
    art->GetTransform().SetParent(holder != nullptr ? &holder->GetTransform() : nullptr, false);
}

void PlanetPanel::BindArrows() {
    // Emptied first, so that binding again starts a new list instead of adding to the old one.
    arrowClicks_.clear();
    const std::pair<const platform::Ref<ToggleUIComponent>*, void (PlanetPanel::*)()> arrows[] = {
        {&leftArrow, &PlanetPanel::OnClickPrevious}, {&rightArrow, &PlanetPanel::OnClickNext}};
    for (const auto& arrow : arrows) {
        const auto handler = arrow.second;
        ToggleUIComponent* toggle = arrow.first->Get();
        platform::Button* b = toggle != nullptr ? toggle->GetGameObject().GetComponent<platform::Button>() : nullptr;
        // An arrow with no toggle or no button is skipped, and the other one is still bound.
        if (b == nullptr) continue;
        // The handler goes through a Ref that is looked up at each click, so a click after the
        // panel is gone does nothing.
        platform::Ref<PlanetPanel> self = this;
        arrowClicks_.push_back(b->OnClick().Subscribe([self, handler] {
            if (PlanetPanel* panel = self.Get()) (panel->*handler)();
        }));
    }
}
