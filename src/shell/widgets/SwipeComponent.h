#pragma once

#include "foundation/UIComponent.h"

// One item view of a swipe panel; the panel reuses its few views for every index that comes into sight.
class SwipeComponent : public OrvAsset::UIComponent {
public:
    // Shows the content of that index.
    virtual void Refresh(int index) = 0;
};
