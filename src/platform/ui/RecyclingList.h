#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace platform {

// A cell of a recycling list: one view that the list moves along and hands data index after data
// index as the view scrolls.
class RecyclingCell : public Component {
public:
    // The index of the data the cell shows now; -1 while it shows none.
    int DataIndex() const { return dataIndex_; }
    // The kind of cell it is, in a list of several kinds (0 in a list of one).
    int Kind() const { return kind_; }
    // The list's refresh of the cell, after it gave the cell its index and filled it. Cells add their
    // own drawing after this base, which does nothing more.
    virtual void RefreshCellView() {}

private:
    friend class RecyclingList;
    int dataIndex_ = -1;
    int kind_ = 0;
};

// A long list shown through a scroll view with few views: every cell has the same size along the
// list, and only the cells that the viewport can show at once, plus one, are made. As the content
// moves, a cell that leaves the viewport is placed where the next index comes in and refreshed with
// it (the filler, then its RefreshCellView); cells past the count are hidden. The content's size along
// the list is the count's; the content stands at the top (vertical) or left (horizontal) of the viewport.
//
// A list of mixed rows (headings between rows of icons, say) gives each index its own length and its
// own kind of cell instead: SetCellLengths and SetCellKinds, one maker per kind. Each kind keeps its own
// cells, made as the viewport first needs them and handed from index to index within the kind; an index
// of length 0 or of a kind without a maker takes no room and gets no cell.
class RecyclingList : public Component {
public:
    using CellMaker = std::function<RecyclingCell*(Transform* parent)>;
    using CellFiller = std::function<void(RecyclingCell& cell, int dataIndex)>;
    using CellLengths = std::function<float(int dataIndex)>;
    using CellKinds = std::function<int(int dataIndex)>;

    void SetScrollRect(ScrollRect* scroll);
    ScrollRect* Scroll() const { return scroll_.Get(); }
    // Makes a new cell under the content; the list keeps it for good.
    void SetCellMaker(CellMaker maker) { maker_ = std::move(maker); }
    // Mixed rows: the length and the kind of each index (read again at each SetCount), and the maker of
    // each kind. Without lengths every index has the cell length; without kinds every index is kind 0.
    void SetCellLengths(CellLengths lengths) { lengths_ = std::move(lengths); }
    void SetCellKinds(CellKinds kinds) { kinds_ = std::move(kinds); }
    void SetCellMaker(int kind, CellMaker maker);
    // Fills a cell with the data of an index before its RefreshCellView.
    void SetCellFiller(CellFiller filler) { filler_ = std::move(filler); }
    // Along the list: the cell's length, the gap between cells and the room before the first and
    // after the last.
    void SetCellLength(float length) { cellLength_ = length; }
    float CellLength() const { return cellLength_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    void SetPadding(float padding) { padding_ = padding; }
    bool Vertical() const { return vertical_; }
    void SetVertical(bool vertical) { vertical_ = vertical; }

    int Count() const { return count_; }
    // A new count: the content is sized for it and every shown cell refreshed.
    void SetCount(int count);
    // Refreshes every shown cell again, at the indexes it holds (after the data changed in place).
    void RefreshAll();
    // The cells made so far, in the order they were made.
    const std::vector<Ref<RecyclingCell>>& Cells() const { return cells_; }
    // The first index the viewport shows.
    int FirstVisibleIndex();
    // Moves the content so that the index stands at the viewport's start.
    void ScrollToIndex(int index);
    // How far the content is scrolled from its start, and how far it can be (0 when it fits the view).
    float ScrollOffset() { return Offset(); }
    float ScrollRoom();
    // Moves the content that far from its start, held within the room.
    void ScrollToOffset(float offset);

protected:
    void OnEnable() override;
    void LateUpdate() override;

private:
    float Pitch() const { return cellLength_ + spacing_; }
    float Offset();
    float ViewLength();
    // Places and refreshes the cells for the content's position; force refreshes the unmoved ones too.
    void Layout(bool force);
    void EnsureCells(int wanted);
    bool Mixed() const { return lengths_ || kinds_; }
    // Mixed rows: where each index starts along the content (one more entry for the end), the index at
    // an offset, and the placing of the cells that the viewport shows.
    void MeasureMixed();
    float StartOf(int index) const;
    float ContentLength() const;
    int IndexAt(float offset) const;
    void LayoutMixed(bool force);
    RecyclingCell* TakeCell(int kind);

    Ref<ScrollRect> scroll_;
    Subscription moved_;
    CellMaker maker_;
    CellFiller filler_;
    CellLengths lengths_;
    CellKinds kinds_;
    std::vector<CellMaker> kindMakers_;
    std::vector<float> starts_;
    std::vector<float> measured_;
    float mixedLength_ = 0.0f;
    std::vector<Ref<RecyclingCell>> cells_;
    float cellLength_ = 100.0f;
    float spacing_ = 0.0f;
    float padding_ = 0.0f;
    bool vertical_ = true;
    int count_ = 0;
    float lastOffset_ = -1.0f;
    float lastViewLength_ = -1.0f;
};

} // namespace platform
