#pragma once

#include <vector>

#include "platform/math/Vector2.h"
#include "platform/ui/LayoutController.h"
#include "platform/ui/TextLayout.h"

namespace platform {

// Space kept free inside an element's edges.
struct RectOffset {
    float left = 0.0f;
    float right = 0.0f;
    float top = 0.0f;
    float bottom = 0.0f;
    float Horizontal() const { return left + right; }
    float Vertical() const { return top + bottom; }
    bool operator==(const RectOffset&) const = default;
};

// Places the element's children that take part in layout: its active children with a rectangle that
// no LayoutElement leaves out, in sibling order. The children are anchored to the element's top-left
// corner. The group's own min, preferred and flexible sizes (its totals) come from them.
class LayoutGroup : public LayoutController {
public:
    const RectOffset& Padding() const { return padding_; }
    void SetPadding(RectOffset padding) { padding_ = padding; }
    TextAnchor ChildAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor alignment) { childAlignment_ = alignment; }

    float TotalMin(int axis) const { return totalMin_[axis]; }
    float TotalPreferred(int axis) const { return totalPreferred_[axis]; }
    float TotalFlexible(int axis) const { return totalFlexible_[axis]; }
    // The children laid out in the last pass.
    const std::vector<RectTransform*>& RectChildren() const { return rectChildren_; }

    void CalculateLayoutInput(int axis) override;

protected:
    void SetTotals(int axis, float min, float preferred, float flexible);
    // 0 start (left or top), 0.5 middle, 1 end.
    float AlignmentOnAxis(int axis) const;
    // Where content of this size (padding excluded) starts along the axis, from the left or top edge.
    float StartOffset(int axis, float requiredWithoutPadding);
    // Puts a child at `position` from the left (axis 0) or top (axis 1) edge, with this size along the axis.
    static void SetChildAlongAxis(RectTransform& child, int axis, float position, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float position);

    std::vector<RectTransform*> rectChildren_;

private:
    void CollectChildren();

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;
    float totalMin_[2] = {0.0f, 0.0f};
    float totalPreferred_[2] = {0.0f, 0.0f};
    float totalFlexible_[2] = {0.0f, 0.0f};
};

// A row (horizontal) or column (vertical) of children with spacing between them. A group that
// controls its children's size along an axis gives each between its min and preferred size as the
// room allows, then shares the room left over by their flexible sizes; force expand counts every
// child at least 1 flexible. A child whose size is not controlled keeps it and is aligned in its slot.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return spacing_; }
    void SetSpacing(float spacing) { spacing_ = spacing; }
    bool ChildControlWidth() const { return childControl_[0]; }
    bool ChildControlHeight() const { return childControl_[1]; }
    void SetChildControlWidth(bool value) { childControl_[0] = value; }
    void SetChildControlHeight(bool value) { childControl_[1] = value; }
    bool ChildForceExpandWidth() const { return childForceExpand_[0]; }
    bool ChildForceExpandHeight() const { return childForceExpand_[1]; }
    void SetChildForceExpandWidth(bool value) { childForceExpand_[0] = value; }
    void SetChildForceExpandHeight(bool value) { childForceExpand_[1] = value; }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(bool vertical) : vertical_(vertical) {}

private:
    void ChildSizes(RectTransform& child, int axis, float& min, float& preferred, float& flexible) const;

    bool vertical_;
    float spacing_ = 0.0f;
    bool childControl_[2] = {true, true};
    bool childForceExpand_[2] = {true, true};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(false) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(true) {}
};

// Children in cells of one size, filled row by row (start axis horizontal) or column by column from
// the start corner; the number of columns or rows is fixed by the constraint, or as many as fit.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class Axis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    Corner StartCorner() const { return startCorner_; }
    void SetStartCorner(Corner corner) { startCorner_ = corner; }
    Axis StartAxis() const { return startAxis_; }
    void SetStartAxis(Axis axis) { startAxis_ = axis; }
    Constraint GetConstraint() const { return constraint_; }
    void SetConstraint(Constraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraintCount_; }
    // At least 1.
    void SetConstraintCount(int count) { constraintCount_ = count < 1 ? 1 : count; }

    void CalculateLayoutInput(int axis) override;
    void SetLayout(int axis) override;

private:
    // How many cells fit along the axis; at least 1.
    int FittingCells(int axis);

    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_;
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace platform
