/*
 * Keeps one index into the list of pages, and shows the current page and dot from it. Opening and
 * each step end in Refresh, which redraws everything.
 */
#include "shell/pages/MultiPagePopup.h"

#include "shell/ui/LayoutRefs.h"

void MultiPagePopup::ReadLayout(const nlohmann::ordered_json& params) {
    OverlayPopup::ReadLayout(params);
    pages.clear();
    const auto paths = params.find("pages");
    if (paths != params.end() && paths->is_array()) {
        for (const auto& path : *paths) {
            if (!path.is_string()) continue;
            // A path that finds nothing is left out, so the pages after it move down one index.
            if (platform::Transform* found = GetTransform().Find(path.get<std::string>())) pages.emplace_back(&found->GetGameObject());
        }
    }
    dots = LayoutRefList<ToggleUIComponent>(*this, params, "dots");
}

void MultiPagePopup::OnOpen() {
    OverlayPopup::OnOpen();
    Refresh();
}

void MultiPagePopup::Refresh() {
    for (const auto& page : pages) {
        if (page) page->SetActive(false);
    }
    // With no pages the index is still 0, so the range is checked first.
    if (pageIndex_ >= 0 && pageIndex_ < static_cast<int>(pages.size()) && pages[pageIndex_]) {
        pages[pageIndex_]->SetActive(true);
    }
    for (int i = 0; i < static_cast<int>(dots.size()); ++i) {
        if (dots[i]) dots[i]->SetIsOn(i == pageIndex_);
    }
}

void MultiPagePopup::OnClickPrevious() {
    if (pages.empty()) return;
    // With three pages, 0 steps back to 2.
    pageIndex_ = pageIndex_ == 0 ? static_cast<int>(pages.size()) - 1 : pageIndex_ - 1;
    Refresh();
}

void MultiPagePopup::OnClickNext() {
    if (pages.empty()) return;
    // With three pages, 2 goes to (2 + 1) % 3 = 0; the empty check prevents a modulo by zero.
    pageIndex_ = (pageIndex_ + 1) % static_cast<int>(pages.size());
    Refresh();
}
