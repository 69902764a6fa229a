/*
 * Hands DevPopup to the layout registry as an element type.
 */
#include "popups/dev/DevPopupClasses.h"

#include "popups/dev/DevPopup.h"
#include "shell/ui/UiLayouts.h"

void DevPopupClasses::Register() { UiLayouts::RegisterElement<DevPopup>(); }
