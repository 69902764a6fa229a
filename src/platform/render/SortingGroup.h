#pragma once

#include "platform/scene/Component.h"

namespace platform {

// Sorts the renderers below it as one: they draw at the group's sorting layer and order.
class SortingGroup : public Component {
public:
    int SortingLayerID() const { return sortingLayerId_; }
    void SetSortingLayerID(int id) { sortingLayerId_ = id; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int order) { sortingOrder_ = order; }

private:
    int sortingLayerId_ = 0;
    int sortingOrder_ = 0;
};

} // namespace platform
