#pragma once

#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"
#include "shell/widgets/ToggleUIComponent.h"

// A popup of pages with one dot per page: one page shows, its dot alone on. Previous and next wrap
// around both ends. Its layout gives the pages (at least one) and as many dots; the back key is not
// its own, so it goes on to the element below.
class MultiPagePopup : public OverlayPopup {
public:
    std::vector<platform::Ref<platform::GameObject>> pages;
    std::vector<platform::Ref<ToggleUIComponent>> dots;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    int PageIndex() const { return pageIndex_; }
    void OnClickPrevious();
    void OnClickNext();

protected:
    void OnOpen() override;
    void Refresh();

private:
    int pageIndex_ = 0;
};

// The modes in which an entity's icon popup shows.
class EntityIconPopup : public OverlayPopup {
public:
    enum class ModeType : int { INFO = 0, ORGANIZATION = 1, USAGE = 2 };
};
