#pragma once

#include <functional>
#include <memory>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/FlexibleList.h"
#include "foundation/UIComponent.h"
#include "masterdata/ElementInfo.h"

class ElementComponent;

// A list of reward or cost elements: one element widget per entry, copied from the authored element node
// under the panel's own object (whose layout group lines them up) and reused by the next fill; those a
// fill does not need are hidden, never destroyed.
class ElementPanel : public OrvAsset::UIComponent {
public:
    // An object node carrying an ElementComponent; it is never shown itself.
    nlohmann::ordered_json elementTemplate;

    // Makes the list once (one hidden copy at once); every other operation calls it first.
    void LateInitialize();
    void Set(const ElementInfo& info);
    void Set(const std::vector<ElementInfo>& infos);
    // None shows nothing.
    void Set(const std::vector<ElementInfo>* infos);
    template <class Seq> void SetSequence(const Seq& infos) {
        LateInitialize();
        list_->Begin();
        shown_ = 0;
        for (const ElementInfo& info : infos) Show(info);
        list_->End();
    }
    // Each widget of the last fill, in the list's order; an empty action does nothing.
    void ForEach(const std::function<void(ElementComponent&)>& action) const;
    int Count() const { return shown_; }
    bool IsInitialized() const { return isInitialized_; }

protected:
    void OnEnable() override;

private:
    void Show(const ElementInfo& info);

    bool isInitialized_ = false;
    std::unique_ptr<FlexibleList<ElementComponent>> list_;
    int shown_ = 0;
};
