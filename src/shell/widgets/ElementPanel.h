#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/FlexibleList.h"
#include "foundation/UIComponent.h"
#include "masterdata/ElementInfo.h"

class ElementComponent;

// A row of reward or cost elements: one element component per entry, made from the authored element
// node under the panel's own object (whose layout group lines them up) and reused by the next Set;
// those left over are switched off.
class ElementPanel : public OrvAsset::UIComponent {
public:
    // An object node carrying an ElementComponent.
    nlohmann::ordered_json elementTemplate;

    void Set(const std::vector<ElementInfo>& elements);
    // Each shown component, in the list's order.
    void ForEach(const std::function<void(ElementComponent&)>& action) const;
    int Count() const { return shown_; }

private:
    std::unique_ptr<FlexibleList<ElementComponent>> list_;
    int shown_ = 0;
};
