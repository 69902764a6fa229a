#include "lobby/pages/hangar/HangarClasses.h"

#include "lobby/pages/hangar/HangarPage.h"
#include "shell/ui/UiLayouts.h"

void HangarClasses::Register() {
    UiLayouts::RegisterElement<HangarPage>();
}
