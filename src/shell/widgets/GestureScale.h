#pragma once

namespace platform {
class Component;
}

// Canvas units per screen pixel for a gesture on an element: pointer deltas are pixels, the element
// moves in the reference units of its canvas's scaler (reference width over screen width when the
// scaler matches width, else the heights); 1 without a scaler.
float GestureDeltaScale(const platform::Component& element);
