#pragma once

#include <string>

#include "lobby/icons/IconEntityStatusData.h"

namespace platform {
class Button;
class RectTransform;
}  // namespace platform

// An entity icon of any kind, for code that handles several kinds at once (the encyclopedia rows):
// identity, position and flags, and the clicks it passes on.
class IIconEntityComponent {
public:
    virtual ~IIconEntityComponent() = default;

    virtual platform::Button* Button() const = 0;
    virtual bool IsForInfo() const = 0;
    virtual bool OpenInfoOnClick() const = 0;
    virtual bool IsSlot() const = 0;
    virtual bool DisableNewIcon() const = 0;
    virtual int SlotIndex() const = 0;
    virtual platform::RectTransform* rectTransform() = 0;
    virtual int Index() const = 0;
    virtual std::string DataId() const = 0;
    virtual std::string ElementId() const = 0;
    virtual int DataLevel() const = 0;
    virtual const IconEntityStatusData& Status() const = 0;
    virtual int DeckIndex() const = 0;
    virtual bool IsSelected() const = 0;
    virtual void SetSelected(bool value) = 0;
    virtual bool IsOrganized() const = 0;
    virtual void SetOrganized(bool value) = 0;
    virtual void Refresh() = 0;
    virtual void OnClickButton(bool isRightClick) = 0;
    virtual void OnClickOrganize() = 0;
    virtual void SetBlocked(bool isBlocked) = 0;
};
