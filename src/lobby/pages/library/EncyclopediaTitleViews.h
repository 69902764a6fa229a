#pragma once

#include "lobby/pages/library/LibraryEncyclopediaWindow.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RecyclingList.h"

namespace platform {
class Image;
class RectTransform;
}
class LocalizationText;

// A planet's title row in the encyclopedia: the planet's colour behind its picture and name, or a black
// picture and "???" while the player has not reached it.
class EncyclopediaPlanetTitleView : public platform::RecyclingCell {
public:
    platform::Ref<platform::Image> background;
    platform::Ref<platform::Image> image;
    platform::Ref<LocalizationText> textTitle;

    const LibraryEncyclopediaWindow::PlanetTitleViewData* ViewData() const { return viewData_; }
    void SetData(const LibraryEncyclopediaWindow::PlanetViewData* data);
    void RefreshCellView() override;
    platform::RectTransform* rectTransform();

private:
    const LibraryEncyclopediaWindow::PlanetTitleViewData* viewData_ = nullptr;
    platform::Ref<platform::RectTransform> rect_;
};

// A section heading row of a planet ("field_object", "stage_property").
class EncyclopediaPlanetSubTitleView : public platform::RecyclingCell {
public:
    platform::Ref<LocalizationText> text;

    const LibraryEncyclopediaWindow::PlanetSubTitleViewData* ViewData() const { return viewData_; }
    void SetData(const LibraryEncyclopediaWindow::PlanetViewData* data);
    void RefreshCellView() override;
    platform::RectTransform* rectTransform();

private:
    const LibraryEncyclopediaWindow::PlanetSubTitleViewData* viewData_ = nullptr;
    platform::Ref<platform::RectTransform> rect_;
};
