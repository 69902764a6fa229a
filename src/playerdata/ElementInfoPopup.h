#pragma once

#include "masterdata/ElementInfo.h"

#include <functional>

// Shows what a reward or cost element is, and calls onClosed (which may be empty) once when the
// shown popup closes, or at once when nothing is shown. The amount is never shown.
void OpenInformationPopup(const ElementInfo& element, std::function<void()> onClosed);
