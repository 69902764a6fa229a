/*
 * Works out the sizes that rows, columns and grids ask for, then places their children. On each
 * axis CalculateLayoutInput stores the totals, and SetLayout reads them together with the group's
 * current size. The horizontal input has to come first, because it collects the children that the
 * later steps share. Inputs run from the deepest controller up, so a parent measures child groups
 * with fresh totals; layouts run from the top down, so a group's own size is settled before it
 * places anything.
 */
#include "platform/ui/LayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/LayoutUtility.h"
#include "platform/ui/RectTransform.h"

namespace platform {

namespace {

float Along(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }

float Clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }

}  // namespace

RectTransform& LayoutController::GetRectTransform() { return RectTransform::Of(GetGameObject()); }

void LayoutController::Awake() { RectTransform::Of(GetGameObject()); }

// --- LayoutGroup ---

void LayoutGroup::CollectChildren() {
    rectChildren_.clear();
    const Transform& t = GetTransform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        GameObject& child = t.GetChild(i)->GetGameObject();
        if (!child.ActiveSelf()) continue;
        auto* rect = child.GetComponent<RectTransform>();
        if (rect == nullptr || LayoutElement::Ignores(child)) continue;
        rectChildren_.push_back(rect);
    }
}

void LayoutGroup::CalculateLayoutInput(int axis) {
    // The vertical input reuses the horizontal one's list, so both axes lay out the same children
    // in the same order.
    if (axis == 0) CollectChildren();
}

void LayoutGroup::SetTotals(int axis, float min, float preferred, float flexible) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::AlignmentOnAxis(int axis) const {
    // The anchor's number is read as row times three plus column: 5 is row 1, column 2, giving 1.0
    // horizontally and 0.5 vertically.
    const int anchor = static_cast<int>(childAlignment_);
    return axis == 0 ? float(anchor % 3) * 0.5f : float(anchor / 3) * 0.5f;
}

float LayoutGroup::StartOffset(int axis, float requiredWithoutPadding) {
    const float required = requiredWithoutPadding + (axis == 0 ? padding_.Horizontal() : padding_.Vertical());
    const float available = Along(GetRectTransform().GetRect().Size(), axis);
    // With width 200, padding 10 left and 20 right and content 100, 70 is spare, so middle
    // alignment starts at 10 + 35 = 45. Content that is too large makes the spare room negative
    // and moves a middle or end start back.
    return (axis == 0 ? padding_.left : padding_.top) + (available - required) * AlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position) {
    SetChildAlongAxis(child, axis, position, Along(child.SizeDelta(), axis));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float position, float size) {
    // Anchored at the parent's left (x) or top (y) edge; each value written only when it changes, so
    // a steady layout leaves the transforms alone.
    Vector2 anchorMin = child.AnchorMin();
    Vector2 anchorMax = child.AnchorMax();
    Vector2 sizeDelta = child.SizeDelta();
    Vector2 anchored = child.AnchoredPosition();
    const Vector2 pivot = child.Pivot();
    if (axis == 0) {
        anchorMin.x = anchorMax.x = 0.0f;
        sizeDelta.x = size;
        anchored.x = position + size * pivot.x;
    } else {
        anchorMin.y = anchorMax.y = 1.0f;
        sizeDelta.y = size;
        // Heights grow upwards from the top anchor, so the offset is negative: position 10, size
        // 40 and pivot 0.25 put the pivot 10 + 30 below the edge, at -40.
        anchored.y = -position - size * (1.0f - pivot.y);
    }
    if (anchorMin != child.AnchorMin()) child.SetAnchorMin(anchorMin);
    if (anchorMax != child.AnchorMax()) child.SetAnchorMax(anchorMax);
    if (sizeDelta != child.SizeDelta()) child.SetSizeDelta(sizeDelta);
    if (anchored != child.AnchoredPosition()) child.SetAnchoredPosition(anchored);
}

// --- HorizontalOrVerticalLayoutGroup ---

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    if (childControl_[axis]) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        min = preferred = Along(child.SizeDelta(), axis);
        flexible = 0.0f;
    }
    // This holds for an uncontrolled child too: its slot may grow while its own size stays.
    if (childForceExpand_[axis]) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    // True when this axis runs across the line of children, as width does in a column and height
    // in a row.
    const bool across = vertical_ != (axis == 1);
    float totalMin = padding, totalPreferred = padding, totalFlexible = 0.0f;
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (across) {
            totalMin = std::max(min + padding, totalMin);
            totalPreferred = std::max(preferred + padding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing_;
            totalPreferred += preferred + spacing_;
            totalFlexible += flexible;
        }
    }
    // The loop adds a gap after every child, one too many: padding 10, children 30 and 50 and
    // spacing 5 reach 100, then 95. An empty group has no gap to take back.
    if (!across && !rectChildren_.empty()) {
        totalMin -= spacing_;
        totalPreferred -= spacing_;
    }
    // Keeps preferred from falling below min, which the interpolation in SetLayout relies on.
    SetTotals(axis, totalMin, std::max(totalMin, totalPreferred), totalFlexible);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const float size = Along(GetRectTransform().GetRect().Size(), axis);
    const float alignment = AlignmentOnAxis(axis);
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    const bool across = vertical_ != (axis == 1);
    if (across) {
        const float inner = size - padding;
        for (RectTransform* child : rectChildren_) {
            float min, preferred, flexible;
            ChildSizes(*child, axis, min, preferred, flexible);
            // With inner 80, min 20 and preferred 50, a flexible child gets 80 and another 50.
            // Taking the larger of min and size keeps the clamp's bounds in order when the group
            // is smaller than the child's min.
            const float required = std::clamp(inner, min, flexible > 0.0f ? std::max(min, size) : preferred);
            const float start = StartOffset(axis, required);
            if (childControl_[axis]) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                SetChildAlongAxis(*child, axis,
                                  start + (required - Along(child->SizeDelta(), axis)) * alignment);
            }
        }
        return;
    }
    float position = axis == 0 ? Padding().left : Padding().top;
    float flexibleMultiplier = 0.0f;
    const float surplus = size - TotalPreferred(axis);
    if (surplus > 0.0f) {
        // With no flexible child to take the surplus, the whole run is aligned in it; the padding
        // comes off because StartOffset adds it again.
        if (TotalFlexible(axis) == 0.0f) {
            position = StartOffset(axis, TotalPreferred(axis) - padding);
        } else {
            // A surplus of 60 over flexible sizes 1 and 2 gives 20 per unit, so the children gain
            // 20 and 40.
            flexibleMultiplier = surplus / TotalFlexible(axis);
        }
    }
    float lerp = 0.0f;
    // A size of 150 between min 100 and preferred 200 gives 0.5. Below min it stays 0, so children
    // keep their min and run past the edge. Equal totals would divide by zero.
    if (TotalMin(axis) != TotalPreferred(axis))
        lerp = Clamp01((size - TotalMin(axis)) / (TotalPreferred(axis) - TotalMin(axis)));
    for (RectTransform* child : rectChildren_) {
        float min, preferred, flexible;
        ChildSizes(*child, axis, min, preferred, flexible);
        const float childSize = min + (preferred - min) * lerp + flexible * flexibleMultiplier;
        if (childControl_[axis]) {
            SetChildAlongAxis(*child, axis, position, childSize);
        } else {
            SetChildAlongAxis(*child, axis,
                              position + (childSize - Along(child->SizeDelta(), axis)) * alignment);
        }
        position += childSize + spacing_;
    }
}

// --- GridLayoutGroup ---

int GridLayoutGroup::FittingCells(int axis) {
    const float cell = Along(cellSize_, axis);
    const float gap = Along(spacing_, axis);
    // Cells that take no room would make the division below meaningless, so the count is reported
    // as unlimited.
    if (cell + gap <= 0.0f) return INT_MAX;
    const float room = Along(GetRectTransform().GetRect().Size(), axis) -
                       (axis == 0 ? Padding().Horizontal() : Padding().Vertical());
    // A run of cells has one gap fewer than cells, so a gap is added to the room: (320 + 10) / 110
    // gives 3 cells of 100. The small extra keeps rounding from losing a cell that just fits.
    const float fitting = std::floor((room + gap + 0.001f) / (cell + gap));
    return fitting >= 1.0f ? (fitting < float(INT_MAX) ? int(fitting) : INT_MAX) : 1;
}

void GridLayoutGroup::CalculateLayoutInput(int axis) {
    LayoutGroup::CalculateLayoutInput(axis);
    const int count = int(rectChildren_.size());
    const auto ceilDiv = [](int a, int b) { return (a + b - 1) / b; };
    const float cell = Along(cellSize_, axis);
    const float gap = Along(spacing_, axis);
    const float padding = axis == 0 ? Padding().Horizontal() : Padding().Vertical();
    int minCells = 1, preferredCells = 1;
    if (axis == 0) {
        if (constraint_ == Constraint::FixedColumnCount) {
            minCells = preferredCells = constraintCount_;
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCells = preferredCells = ceilDiv(count, constraintCount_);
        } else {
            // Aims at a near-square grid: 10 children prefer 4 columns, while the min stays at
            // one.
            preferredCells = int(std::ceil(std::sqrt(double(count))));
        }
    } else {
        if (constraint_ == Constraint::FixedColumnCount) {
            minCells = ceilDiv(count, constraintCount_);
        } else if (constraint_ == Constraint::FixedRowCount) {
            minCells = constraintCount_;
        } else {
            // The rows follow from the present width, so the horizontal layout must be done before
            // the vertical input.
            minCells = ceilDiv(count, std::max(1, FittingCells(0)));
        }
        preferredCells = minCells;
    }
    // The gap after the last cell comes off: padding 20 and 3 cells of 100 with gap 10 make 20 +
    // 330 - 10 = 340.
    SetTotals(axis, padding + (cell + gap) * float(minCells) - gap,
              padding + (cell + gap) * float(preferredCells) - gap, 0.0f);
}

void GridLayoutGroup::SetLayout(int axis) {
    // Sizes and places both axes once the height is known: the columns depend on the width.
    if (axis == 0) return;
    const int count = int(rectChildren_.size());
    // The clamps below need an upper bound of at least 1.
    if (count == 0) return;
    int columns = 1, rows = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        columns = constraintCount_;
        rows = (count + columns - 1) / columns;
    } else if (constraint_ == Constraint::FixedRowCount) {
        rows = constraintCount_;
        columns = (count + rows - 1) / rows;
    } else {
        columns = FittingCells(0);
        rows = FittingCells(1);
    }
    const int corner = static_cast<int>(startCorner_);
    int perLine, usedColumns, usedRows;
    if (startAxis_ == Axis::Horizontal) {
        // A line holds no more cells than there are children, so the block is aligned by the cells
        // it uses: 2 children with 5 columns make it 2 wide.
        perLine = std::clamp(columns, 1, count);
        usedColumns = perLine;
        usedRows = std::clamp(rows, 1, (count + perLine - 1) / perLine);
    } else {
        perLine = std::clamp(rows, 1, count);
        usedRows = perLine;
        usedColumns = std::clamp(columns, 1, (count + perLine - 1) / perLine);
    }
    const Vector2 required{float(usedColumns) * cellSize_.x + float(usedColumns - 1) * spacing_.x,
                           float(usedRows) * cellSize_.y + float(usedRows - 1) * spacing_.y};
    const Vector2 start{StartOffset(0, required.x), StartOffset(1, required.y)};
    for (int i = 0; i < count; ++i) {
        int x = startAxis_ == Axis::Horizontal ? i % perLine : i / perLine;
        int y = startAxis_ == Axis::Horizontal ? i / perLine : i % perLine;
        // Odd corner numbers are on the right and those from 2 up at the bottom; mirroring turns
        // column 0 of 3 into column 2.
        if (corner % 2 == 1) x = usedColumns - 1 - x;
        if (corner / 2 == 1) y = usedRows - 1 - y;
        RectTransform& child = *rectChildren_[size_t(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize_.x + spacing_.x) * float(x), cellSize_.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize_.y + spacing_.y) * float(y), cellSize_.y);
    }
}

}  // namespace platform
