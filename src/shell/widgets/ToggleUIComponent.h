#pragma once

#include "foundation/ToggleComponent.h"
#include "foundation/UIComponent.h"
#include "platform/scene/Ref.h"

// The interface's on/off look (selected tabs, locked marks, badges): one set of objects or the other.
class ToggleUIComponent : public OnOffToggle<OrvAsset::UIComponent> {};

// A notice mark: on means shown.
class BadgeComponent : public ToggleUIComponent {};

// A toggle that carries a notice mark of its own.
class BadgeToggle : public ToggleUIComponent {
public:
    platform::Ref<BadgeComponent> badge;

    BadgeComponent* Badge() const { return badge.Get(); }
};
