#pragma once

#include "foundation/UIComponent.h"

// One tab of the armory. The base hides itself on initialization and switches by activation.
class ArmoryPanel : public OrvAsset::UIComponent {
public:
    virtual void Initialize() { GetGameObject().SetActive(false); }
    virtual void Show() { GetGameObject().SetActive(true); }
    virtual void Hide() { GetGameObject().SetActive(false); }
    virtual void Refresh(bool isOpen) { (void)isOpen; }
    // True when the panel used the key (it closed one of its own areas).
    virtual bool OnBackKey() = 0;
};

// The war-drone tab: its content is authored and it keeps its authored active state until a tab
// change hides it.
class WarDronePanel : public ArmoryPanel {
public:
    void Initialize() override {}
    void Refresh(bool isOpen) override { (void)isOpen; }
    bool OnBackKey() override { return false; }
};

// A marker authored views of a weapon may carry; it has no behaviour.
class WeaponComponent : public OrvAsset::UIComponent {};
