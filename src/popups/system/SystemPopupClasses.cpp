#include "popups/system/SystemPopupClasses.h"

#include "popups/system/CreditPopup.h"
#include "popups/system/RedeemCodePopup.h"
#include "popups/system/SmallSystemPopups.h"
#include "popups/system/TermsPopup.h"
#include "shell/ui/UiLayouts.h"

void SystemPopupClasses::Register() {
    UiLayouts::RegisterElement<TermsPopup>();
    UiLayouts::RegisterElement<CreditPopup>();
    UiLayouts::RegisterElement<OpenSourcePopup>();
    UiLayouts::RegisterElement<WebViewPopup>();
    UiLayouts::RegisterElement<ChannelTvPopup>();
    UiLayouts::RegisterElement<RedeemCodePopup>();
}
