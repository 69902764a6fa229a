/*
 * Draws one slot of the planet carousel and opens the stage page on a tap. Refresh rescales and
 * shades the slot by its distance from the centre, and only when the index differs does it fetch
 * the planet and borrow its art from the panel. Borrowed art goes back through ReturnArt before
 * the slot takes another or hides.
 */
#include "lobby/pages/PlanetComponent.h"

#include <algorithm>
#include <cmath>

#include "lobby/pages/PlanetPanel.h"
#include "lobby/pages/StageSelectionPage.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/events/Button.h"
#include "shell/ui/GlobalUIManager.h"
#include "shell/widgets/ContentsArt.h"

void PlanetComponent::Set(PlanetPanel* panel, MasterPlayContentsType contents) {
    planetPanel_ = panel;
    contentsType_ = contents;
    const int remembered = lastIndex_;
    // Forgetting the index makes Refresh rebuild even though the slot keeps its place. On the
    // first Set both values are kNoIndex, so Refresh only reaches RefreshVisual, which stops for
    // lack of art.
    lastIndex_ = kNoIndex;
    ReturnArt();
    Refresh(remembered);
}

void PlanetComponent::ReturnArt() {
    if (PlanetPanel* panel = planetPanel_.Get()) panel->ReturnArt(contentsArt_.Get());
    contentsArt_ = nullptr;
}

void PlanetComponent::Refresh(int index) {
    platform::RectTransform* rect = GetRectTransform();
    const float d = rect != nullptr ? std::fabs(rect->AnchoredPosition().x) : 0.0f;
    if (platform::RectTransform* root = planetRoot.Get()) {
        // With the default factors, a slot 250 away gets a scale of 0.5 to the power 0.5, about
        // 0.71. The clamp to 0 matters past 500, where a negative base with a fractional power
        // would give NaN.
        const float scale = std::pow(std::max(1.0f - d / scaleFactor, 0.0f), scalePower);
        root->GetTransform().SetLocalScale({scale, scale, 1.0f});
    }
    const float v = alphaAdjust * (1.0f - d / alphaFactor);
    color_ = {v, v, v, 1.0f};

    if (index == lastIndex_) {
        RefreshVisual();
        return;
    }
    lastIndex_ = index;
    PlanetPanel* panel = planetPanel_.Get();
    const ::MasterPlanet planet = panel != nullptr ? panel->GetMaster(index) : ::MasterPlanet();
    id_ = planet.Id().value_or("");

    // This also covers a missing panel, since the default planet has no id; below this point panel
    // is not null.
    if (id_.empty()) {
        isOpen_ = false;
        ReturnArt();
        GetGameObject().SetActive(false);
        return;
    }
    isOpen_ = planet.IsOpen();
    ContentsArt* art = panel->SetArt(isOpen_ ? id_ : std::string(PlanetPanel::kUpdateArtId), planetRoot.Get());
    // The panel may hand back the art the slot already holds; returning it then would take it out
    // of the slot again.
    if (art != contentsArt_.Get()) {
        ReturnArt();
        contentsArt_ = art;
    }
    GetGameObject().SetActive(true);
    RefreshState();
}

void PlanetComponent::RefreshState() {
    const UserData* user = UserData::Data();
    info_ = user != nullptr ? user->GetPlanetInfo(id_) : UserData::PlanetInfo{};
    if (platform::Button* b = button.Get()) b->SetInteractable(info_.ul && isOpen_);
    RefreshVisual();
}

void PlanetComponent::RefreshVisual() {
    ContentsArt* art = contentsArt_.Get();
    if (art == nullptr) return;
    // A planet that is not open shows its art untinted, an unlocked one takes the distance shade,
    // and a locked one is drawn as a black shape.
    if (!isOpen_) {
        art->SetColor({1.0f, 1.0f, 1.0f, 1.0f});
    } else if (info_.ul) {
        art->SetColor(color_);
    } else {
        art->SetColor({0.0f, 0.0f, 0.0f, 1.0f});
    }
    const PlanetPanel* panel = planetPanel_.Get();
    art->SetAnimation(panel != nullptr && lastIndex_ == panel->Index());
}

void PlanetComponent::OnClickButton() {
    const std::string id = info_.id;
    const MasterPlayContentsType contents = contentsType_;
    // The id and contents are captured by value, so the callback does not depend on this slot when
    // the page arrives.
    GlobalUIManager::Instance()->OpenPage<StageSelectionPage>([id, contents](StageSelectionPage* page) {
        if (page != nullptr) page->Set(id, contents);
    });
}

void PlanetComponent::BindButton() {
    platform::Button* b = button.Get();
    if (b == nullptr) return;
    platform::Ref<PlanetComponent> self = this;
    click_ = b->OnClick().Subscribe([self] {
        if (PlanetComponent* slot = self.Get()) slot->OnClickButton();
    });
}
