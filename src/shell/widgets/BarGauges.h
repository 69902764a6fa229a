#pragma once

#include "foundation/UIComponent.h"

// A bar whose width is its full width times a value from 0 to 1; the full width is the element's
// width when the gauge wakes.
class SimpleGauge : public OrvAsset::UIComponent {
public:
    float Value() const { return value; }
    void SetValue(float v);

    float value = 0.0f;
    float width = 0.0f;

protected:
    void Awake() override;
};

// A bar sized on either axis or both by a value from 0 to 1 of its authored full size.
class SizeGauge : public OrvAsset::UIComponent {
public:
    float Value() const { return value; }
    void SetValue(float v);

    float value = 0.0f;
    bool setWidth = true;
    float width = 0.0f;
    bool setHeight = false;
    float height = 0.0f;
};
