#pragma once

// A panel the shop panel redraws together with itself (the rewarded-ad life panel, the reward box):
// such panels live in their own templates and are found in the shop panel's slots by this interface.
class IShopPanelPart {
public:
    virtual ~IShopPanelPart() = default;
    virtual void Refresh() = 0;
};
