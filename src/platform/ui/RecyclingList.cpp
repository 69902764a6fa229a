/*
 * Shows a long list with a small pool of cells, turning the content's anchored position into a
 * scroll offset and the offset into the indexes in view. The scroll event, LateUpdate and the
 * calls that scroll or refresh end in Layout, which returns early when it is not forced and
 * neither the offset nor the view length changed. With one cell size, places are computed from the
 * index and a cell is chosen by index modulo the pool. With mixed rows, places come from tables
 * that SetCount measures, so SetCount has to run again after lengths, spacing or padding change.
 */
#include "platform/ui/RecyclingList.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/GameObject.h"

namespace platform {

void RecyclingList::SetScrollRect(ScrollRect* scroll) {
    scroll_ = scroll;
    // Released before the null test, so passing null also ends the tie to the former scroll view.
    moved_.Release();
    if (scroll != nullptr) moved_ = scroll->OnValueChanged().Subscribe([this](Vector2) { Layout(false); });
}

void RecyclingList::OnEnable() {
    // Offset never returns less than 0, so -1 cannot match it and the next Layout gets past its
    // early return.
    lastOffset_ = -1.0f;
}

float RecyclingList::Offset() {
    ScrollRect* scroll = scroll_.Get();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr) return 0.0f;
    const Vector2 at = content->AnchoredPosition();
    // Scrolling on moves the content up (positive y) or left (negative x), hence the minus; a pull
    // past the start counts as 0.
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
    if (Mixed()) return IndexAt(Offset());
    if (Pitch() <= 0.0f) return 0;
    // With padding 10, pitch 110 and offset 250 this is floor(240 / 110) = 2. Inside the leading
    // padding the quotient is below zero, which the clamp turns into index 0.
    const int first = static_cast<int>(std::floor((Offset() - padding_) / Pitch()));
    return std::clamp(first, 0, std::max(0, count_ - 1));
}

void RecyclingList::SetCount(int count) {
    count_ = std::max(0, count);
    // The tables have to fit the new count before ContentLength and Layout read them.
    if (Mixed()) MeasureMixed();
    ScrollRect* scroll = scroll_.Get();
    if (RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr) {
        const float length = ContentLength();
        if (vertical_) {
            // Anchors and pivot on the top edge make an anchored y of 0 the start of the list,
            // while the width follows the parent's.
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
    return std::max(0.0f, ContentLength() - ViewLength());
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
    const float room = std::max(0.0f, ContentLength() - ViewLength());
    // Late indexes cannot reach the viewport's start. With 20 cells, pitch 110, spacing 10,
    // padding 10 and a view of 450, the room is 2210 - 450 = 1760; index 3 stands at 340, but
    // index 19 starts at 2100 and is held at 1760.
    const float offset = std::clamp(StartOf(std::max(0, index)), 0.0f, room);
    content->SetAnchoredPosition(vertical_ ? Vector2{0.0f, offset} : Vector2{-offset, 0.0f});
    Layout(false);
}

void RecyclingList::EnsureCells(int wanted) {
    ScrollRect* scroll = scroll_.Get();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    if (content == nullptr || !maker_) return;
    while (static_cast<int>(cells_.size()) < wanted) {
        RecyclingCell* cell = maker_(&content->GetTransform());
        // Without a new cell the loop could not end; Layout goes on with the pool it has.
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
        // Layout assigns indexes from 0 up, so -1 makes sure the cell is placed and filled on its
        // first use.
        cell->dataIndex_ = -1;
        cell->GetGameObject().SetActive(false);
        cells_.emplace_back(cell);
    }
}

void RecyclingList::Layout(bool force) {
    const float viewLength = ViewLength();
    const float offset = Offset();
    // Keeps LateUpdate cheap while the list is still, yet notices a viewport that changed size
    // without a scroll.
    if (!force && offset == lastOffset_ && viewLength == lastViewLength_) return;
    lastOffset_ = offset;
    lastViewLength_ = viewLength;
    if (Mixed()) {
        LayoutMixed(force);
        return;
    }
    if (Pitch() <= 0.0f) return;
    // The cells the viewport can show at once, plus one to come in while another leaves.
    const int wanted = std::min(count_, static_cast<int>(std::ceil(viewLength / Pitch())) + 1);
    // A view of 450 with pitch 110 wants ceil(4.09) + 1 = 6 cells. The pool grows but never
    // shrinks; growth changes the modulo below, and cells that get another index by it are
    // refilled.
    EnsureCells(wanted);
    const int pool = static_cast<int>(cells_.size());
    // The index formula takes a remainder by the pool's size, so zero must not reach it.
    if (pool == 0) return;
    const int first = count_ > 0 ? FirstVisibleIndex() : 0;
    // Index i lives in cell i modulo the pool, so a scroll moves only the cells that change index.
    for (int k = 0; k < pool; ++k) {
        // Gives the one index in first .. first + pool - 1 whose remainder is k. With pool 5 and
        // first 7, cell 0 gets 7 + 3 = 10, cell 1 gets 11 and cell 2 gets 7. Adding the pool
        // before the last remainder is needed because C++ remainders of negative numbers are not
        // positive.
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
        // Index 3 with padding 10 and pitch 110 lies at 340, which is y = -340 down from the
        // content's top edge.
        const float along = padding_ + float(index) * Pitch();
        RectTransform::Of(cell->GetGameObject()).SetAnchoredPosition(vertical_ ? Vector2{0.0f, -along}
                                                                              : Vector2{along, 0.0f});
        cell->dataIndex_ = index;
        if (filler_) filler_(*cell, index);
        cell->RefreshCellView();
    }
}

void RecyclingList::SetCellMaker(int kind, CellMaker maker) {
    if (kind < 0) return;
    // Kinds skipped over by the resize hold empty makers, which TakeCell treats as having none.
    if (kindMakers_.size() <= static_cast<size_t>(kind)) kindMakers_.resize(static_cast<size_t>(kind) + 1);
    kindMakers_[static_cast<size_t>(kind)] = std::move(maker);
}

// Empty rows add neither length nor gap. Padding 10, spacing 5 and lengths 30, 0, 50 give starts
// 10, 45, 45 and the end entry 100; the total is 100 - 5 + 10 = 105, since the last gap is
// replaced by the closing padding. Negative lengths count as 0.
void RecyclingList::MeasureMixed() {
    starts_.assign(static_cast<size_t>(count_) + 1, padding_);
    measured_.assign(static_cast<size_t>(count_), 0.0f);
    float along = padding_;
    float lastGap = 0.0f;
    for (int i = 0; i < count_; ++i) {
        starts_[static_cast<size_t>(i)] = along;
        const float length = std::max(0.0f, lengths_ ? lengths_(i) : cellLength_);
        measured_[static_cast<size_t>(i)] = length;
        if (length > 0.0f) {
            along += length + spacing_;
            lastGap = spacing_;
        }
    }
    starts_[static_cast<size_t>(count_)] = along;
    mixedLength_ = count_ > 0 ? along - lastGap + padding_ : 0.0f;
}

float RecyclingList::StartOf(int index) const {
    if (!Mixed()) return padding_ + float(index) * Pitch();
    if (starts_.empty()) return padding_;
    return starts_[static_cast<size_t>(std::clamp(index, 0, static_cast<int>(starts_.size()) - 1))];
}

float RecyclingList::ContentLength() const {
    if (Mixed()) return mixedLength_;
    // The last cell has no gap after it: 3 cells of 100 with spacing 10 and padding 10 make 20 +
    // 330 - 10 = 340.
    return count_ > 0 ? padding_ * 2.0f + float(count_) * Pitch() - spacing_ : 0.0f;
}

int RecyclingList::IndexAt(float offset) const {
    if (count_ <= 0 || starts_.size() < static_cast<size_t>(count_) + 1) return 0;
    // The last index that starts at or before the offset: the one whose room holds it.
    const auto begin = starts_.begin();
    // The end entry is left out of the search. With starts 10, 45, 45 an offset of 45 gives index
    // 2, passing over the empty row 1; an offset of 5 lies before every start and is clamped to 0.
    const auto found = std::upper_bound(begin, begin + count_, offset);
    return std::clamp(static_cast<int>(found - begin) - 1, 0, count_ - 1);
}

RecyclingCell* RecyclingList::TakeCell(int kind) {
    // A cell with a negative index is a spare. Cells never change kind, so only spares of the same
    // kind will do.
    for (const Ref<RecyclingCell>& ref : cells_) {
        RecyclingCell* cell = ref.Get();
        if (cell != nullptr && cell->kind_ == kind && cell->dataIndex_ < 0) return cell;
    }
    ScrollRect* scroll = scroll_.Get();
    RectTransform* content = scroll != nullptr ? scroll->Content() : nullptr;
    // Kind 0 falls back to the plain maker when it has none of its own. The cast relies on the
    // caller having ruled out negative kinds.
    const CellMaker* maker = static_cast<size_t>(kind) < kindMakers_.size() && kindMakers_[static_cast<size_t>(kind)]
                                 ? &kindMakers_[static_cast<size_t>(kind)]
                                 : (kind == 0 && maker_ ? &maker_ : nullptr);
    if (content == nullptr || maker == nullptr) return nullptr;
    RecyclingCell* cell = (*maker)(&content->GetTransform());
    if (cell == nullptr) return nullptr;
    RectTransform& rect = RectTransform::Of(cell->GetGameObject());
    if (vertical_) {
        rect.SetAnchorMin({0.0f, 1.0f});
        rect.SetAnchorMax({1.0f, 1.0f});
        rect.SetPivot({0.5f, 1.0f});
    } else {
        rect.SetAnchorMin({0.0f, 0.0f});
        rect.SetAnchorMax({0.0f, 1.0f});
        rect.SetPivot({0.0f, 0.5f});
    }
    // No length is set here, because LayoutMixed sizes the cell for its row each time it hands it
    // out.
    cell->kind_ = kind;
    cell->dataIndex_ = -1;
    cell->GetGameObject().SetActive(false);
    cells_.emplace_back(cell);
    return cell;
}

void RecyclingList::LayoutMixed(bool force) {
    // Layout has stored the current offset and view length just before this call.
    const int first = IndexAt(lastOffset_);
    const int last = IndexAt(lastOffset_ + lastViewLength_);
    const auto kindOf = [this](int index) { return kinds_ ? kinds_(index) : 0; };
    // In an empty list first and last are both 0, so the count test is what keeps index 0 from
    // reading the empty measured_.
    const auto shown = [&](int index) {
        return index >= first && index <= last && index < count_ && measured_[static_cast<size_t>(index)] > 0.0f;
    };
    // Cells whose index left the viewport, or changed kind, go back to their kind's spares.
    for (const Ref<RecyclingCell>& ref : cells_) {
        RecyclingCell* cell = ref.Get();
        if (cell == nullptr || cell->dataIndex_ < 0) continue;
        // Freeing comes before the placing loop, so that cells which just left can serve the rows
        // coming in.
        if (!shown(cell->dataIndex_) || kindOf(cell->dataIndex_) != cell->kind_) {
            cell->dataIndex_ = -1;
            cell->GetGameObject().SetActive(false);
        }
    }
    if (count_ <= 0) return;
    for (int index = first; index <= last; ++index) {
        if (!shown(index)) continue;
        const int kind = kindOf(index);
        if (kind < 0) continue;
        RecyclingCell* cell = nullptr;
        for (const Ref<RecyclingCell>& ref : cells_) {
            if (ref.Get() != nullptr && ref->dataIndex_ == index) cell = ref.Get();
        }
        if (cell != nullptr && !force) continue;
        // TakeCell may append to cells_, which would invalidate the search loop's iterators; that
        // loop has ended by now.
        if (cell == nullptr) cell = TakeCell(kind);
        if (cell == nullptr) continue;
        const float along = starts_[static_cast<size_t>(index)];
        const float length = measured_[static_cast<size_t>(index)];
        RectTransform& rect = RectTransform::Of(cell->GetGameObject());
        // A spare may still have the length of its former row, so the size is set along with the
        // place.
        rect.SetSizeDelta(vertical_ ? Vector2{0.0f, length} : Vector2{length, 0.0f});
        rect.SetAnchoredPosition(vertical_ ? Vector2{0.0f, -along} : Vector2{along, 0.0f});
        if (!cell->GetGameObject().ActiveSelf()) cell->GetGameObject().SetActive(true);
        cell->dataIndex_ = index;
        if (filler_) filler_(*cell, index);
        cell->RefreshCellView();
    }
}

void RecyclingList::LateUpdate() {
    Layout(false);
}

} // namespace platform
