/*
 * Draws the encyclopedia's two kinds of heading row from entries that the window's lists own.
 * SetData narrows the entry to the row's own class and redraws at once; an entry of another class
 * becomes null, and the redraw then leaves the cell's parts as they were. The cells keep plain
 * pointers, so an entry has to outlive the cell's use of it.
 */
#include "lobby/pages/library/EncyclopediaTitleViews.h"

#include "foundation/ColorUtil.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "playerdata/UserData.h"
#include "shell/GlobalResourceManager.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"

void EncyclopediaPlanetTitleView::SetData(const LibraryEncyclopediaWindow::PlanetViewData* data) {
    viewData_ = dynamic_cast<const LibraryEncyclopediaWindow::PlanetTitleViewData*>(data);
    RefreshCellView();
}

void EncyclopediaPlanetTitleView::RefreshCellView() {
    platform::RecyclingCell::RefreshCellView();
    if (viewData_ == nullptr) return;
    const MasterPlanet& planet = viewData_->data;
    const std::string id = planet.Id().value_or(std::string());
    const UserData* user = UserData::Data();
    // Without player data the planet counts as not reached.
    const bool known = user != nullptr && user->GetPlanetInfo(id).ul;
    if (platform::Image* back = background.Get()) {
        // A colour that does not read leaves the background white rather than black.
        const auto colour = OrvAsset::ColorUtil::TryHex(planet.Color().value_or(std::string()));
        back->SetColor(colour ? colour->ToColor() : platform::Color{1.0f, 1.0f, 1.0f, 1.0f});
    }
    if (platform::Image* picture = image.Get()) {
        GlobalResourceManager* resources = GlobalResourceManager::Instance();
        picture->SetSprite(resources != nullptr ? resources->LoadPlanetSprite(id) : nullptr);
        // The sprite is set in both cases; the tint alone hides what it shows.
        picture->SetColor(known ? platform::Color{1.0f, 1.0f, 1.0f, 1.0f} : platform::Color{0.0f, 0.0f, 0.0f, 1.0f});
    }
    if (LocalizationText* title = textTitle.Get()) {
        if (known) {
            title->SetKey(Localization::GetPlanetNameKey(id));
        } else {
            // A plain text rather than a key, so no translation is looked up for it.
            title->SetText("???");
        }
    }
}

platform::RectTransform* EncyclopediaPlanetTitleView::rectTransform() {
    // Looked up on the first call and kept in rect_ for the later ones.
    if (!rect_) rect_ = &platform::RectTransform::Of(GetGameObject());
    return rect_.Get();
}

void EncyclopediaPlanetSubTitleView::SetData(const LibraryEncyclopediaWindow::PlanetViewData* data) {
    viewData_ = dynamic_cast<const LibraryEncyclopediaWindow::PlanetSubTitleViewData*>(data);
    RefreshCellView();
}

void EncyclopediaPlanetSubTitleView::RefreshCellView() {
    platform::RecyclingCell::RefreshCellView();
    if (viewData_ == nullptr) return;
    if (LocalizationText* label = text.Get()) label->SetKey(viewData_->textKey);
}

platform::RectTransform* EncyclopediaPlanetSubTitleView::rectTransform() {
    if (!rect_) rect_ = &platform::RectTransform::Of(GetGameObject());
    return rect_.Get();
}
