#include "platform/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace platform {

void RecyclingList::SetScrollRect(ScrollRect* scroll) {
    scroll_ = scroll;
    moved_.Release();
    if (scroll != nullptr) moved_ = scroll->OnValueChanged().Subscribe([this](Vector2) { Layout(false); });
}

void RecyclingList::OnEnable() {
    lastOffset_ = -1.0f;
}

float RecyclingList::Offset() {
    ScrollRect* scroll = scroll_.Get();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) return 0.0f;
    const Vector2 at = content->AnchoredPosition();
    return std::max(0.0f, vertical_ ? at.y : -at.x);
}

float RecyclingList::ViewLength() {
    ScrollRect* scroll = scroll_.Get();
    RectTransform* view = scroll != nullptr ? scroll->Viewport() : nullptr;
    if (view == nullptr) return 0.0f;
    const Rect r = view->GetRect();
    return vertical_ ? r.height : r.width;
}

int RecyclingList::FirstVisibleIndex() {
    if (Pitch() <= 0.0f) return 0;
    const int first = static_cast<int>(std::floor((Offset() - padding_) / Pitch()));
    return std::clamp(first, 0, std::max(0, count_ - 1));
}

void RecyclingList::SetCount(int count) {
    count_ = std::max(0, count);
    ScrollRect* scroll = scroll_.Get();
    if (RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr) {
        const float length = count_ > 0 ? padding_ * 2.0f + float(count_) * Pitch() - spacing_ : 0.0f;
        if (vertical_) {
            content->SetAnchorMin({0.0f, 1.0f});
            content->SetAnchorMax({1.0f, 1.0f});
            content->SetPivot({0.5f, 1.0f});
            content->SetSizeDelta({0.0f, length});
        } else {
            content->SetAnchorMin({0.0f, 0.0f});
            content->SetAnchorMax({0.0f, 1.0f});
            content->SetPivot({0.0f, 0.5f});
            content->SetSizeDelta({length, 0.0f});
        }
        // A shorter list may leave the content past its end: bring it back within.
        const Vector2 at = content->AnchoredPosition();
        const float room = std::max(0.0f, length - ViewLength());
        if (vertical_) {
            content->SetAnchoredPosition({0.0f, std::clamp(at.y, 0.0f, room)});
        } else {
            content->SetAnchoredPosition({std::clamp(at.x, -room, 0.0f), 0.0f});
        }
    }
    Layout(true);
}

void RecyclingList::RefreshAll() {
    Layout(true);
}

float RecyclingList::ScrollRoom() {
    const float length = count_ > 0 ? padding_ * 2.0f + float(count_) * Pitch() - spacing_ : 0.0f;
    return std::max(0.0f, length - ViewLength());
}

void RecyclingList::ScrollToOffset(float offset) {
    ScrollRect* scroll = scroll_.Get();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) return;
    const float at = std::clamp(offset, 0.0f, ScrollRoom());
    content->SetAnchoredPosition(vertical_ ? Vector2{0.0f, at} : Vector2{-at, 0.0f});
    Layout(false);
}

void RecyclingList::ScrollToIndex(int index) {
    ScrollRect* scroll = scroll_.Get();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) return;
    const float length = count_ > 0 ? padding_ * 2.0f + float(count_) * Pitch() - spacing_ : 0.0f;
    const float room = std::max(0.0f, length - ViewLength());
    const float offset = std::clamp(padding_ + float(std::max(0, index)) * Pitch(), 0.0f, room);
    content->SetAnchoredPosition(vertical_ ? Vector2{0.0f, offset} : Vector2{-offset, 0.0f});
    Layout(false);
}

void RecyclingList::EnsureCells(int wanted) {
    ScrollRect* scroll = scroll_.Get();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr || !maker_) return;
    while (static_cast<int>(cells_.size()) < wanted) {
        RecyclingCell* cell = maker_(&content->GetTransform());
        if (cell == nullptr) return;
        RectTransform& rect = RectTransform::Of(cell->GetGameObject());
        if (vertical_) {
            rect.SetAnchorMin({0.0f, 1.0f});
            rect.SetAnchorMax({1.0f, 1.0f});
            rect.SetPivot({0.5f, 1.0f});
            rect.SetSizeDelta({0.0f, cellLength_});
        } else {
            rect.SetAnchorMin({0.0f, 0.0f});
            rect.SetAnchorMax({0.0f, 1.0f});
            rect.SetPivot({0.0f, 0.5f});
            rect.SetSizeDelta({cellLength_, 0.0f});
        }
        cell->dataIndex_ = -1;
        cell->GetGameObject().SetActive(false);
        cells_.emplace_back(cell);
    }
}

void RecyclingList::Layout(bool force) {
    const float viewLength = ViewLength();
    const float offset = Offset();
    if (!force && offset == lastOffset_ && viewLength == lastViewLength_) return;
    lastOffset_ = offset;
    lastViewLength_ = viewLength;
    if (Pitch() <= 0.0f) return;
    // The cells the viewport can show at once, plus one to come in while another leaves.
    const int wanted = std::min(count_, static_cast<int>(std::ceil(viewLength / Pitch())) + 1);
    EnsureCells(wanted);
    const int pool = static_cast<int>(cells_.size());
    if (pool == 0) return;
    const int first = count_ > 0 ? FirstVisibleIndex() : 0;
    // Index i lives in cell i modulo the pool, so a scroll moves only the cells that change index.
    for (int k = 0; k < pool; ++k) {
        const int index = first + ((k - first % pool) % pool + pool) % pool;
        RecyclingCell* cell = cells_[static_cast<size_t>(k)].Get();
        if (cell == nullptr) continue;
        if (index >= count_) {
            if (cell->GetGameObject().ActiveSelf()) cell->GetGameObject().SetActive(false);
            cell->dataIndex_ = -1;
            continue;
        }
        if (!cell->GetGameObject().ActiveSelf()) cell->GetGameObject().SetActive(true);
        if (!force && cell->dataIndex_ == index) continue;
        const float along = padding_ + float(index) * Pitch();
        RectTransform::Of(cell->GetGameObject()).SetAnchoredPosition(vertical_ ? Vector2{0.0f, -along}
                                                                              : Vector2{along, 0.0f});
        cell->dataIndex_ = index;
        if (filler_) filler_(*cell, index);
        cell->RefreshCellView();
    }
}

void RecyclingList::LateUpdate() {
    Layout(false);
}

} // namespace platform
