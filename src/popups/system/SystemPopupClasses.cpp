/*
 * Makes the system windows and the record summary known to the layout system, so that layouts can
 * name them. The windows are registered by type alone; the summary component is registered by
 * name, with a function that adds it to an object and fills its references from the layout's
 * members.
 */
#include "popups/system/SystemPopupClasses.h"

#include "popups/system/CreditPopup.h"
#include "popups/system/DataLoadPopup.h"
#include "popups/system/RedeemCodePopup.h"
#include "popups/system/SmallSystemPopups.h"
#include "popups/system/TermsPopup.h"
#include "lobby/widgets/CurrencyPanel.h"
#include "platform/layout/ObjectLayout.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/ui/UiLayouts.h"
#include "shell/widgets/ToggleUIComponent.h"

void SystemPopupClasses::Register() {
    UiLayouts::RegisterElement<TermsPopup>();
    UiLayouts::RegisterElement<CreditPopup>();
    UiLayouts::RegisterElement<OpenSourcePopup>();
    UiLayouts::RegisterElement<WebViewPopup>();
    UiLayouts::RegisterElement<ChannelTvPopup>();
    UiLayouts::RegisterElement<RedeemCodePopup>();
    UiLayouts::RegisterElement<DataLoadPopup>();
    UiLayouts::RegisterElement<DataResolvePopup>();
    // A record's summary, as the record chooser shows it.
    platform::ObjectLayout::RegisterClassAfterChildren("DataDisplayComponent", [](platform::GameObject& object,
                                                                                  const nlohmann::ordered_json& params) {
        auto* display = object.AddComponent<DataDisplayComponent>();
        // Without a component there is nothing to hold the references, so the object is left as it
        // is.
        if (display == nullptr) return;
        // Each member name in the layout equals the field it fills, so renaming one here means
        // changing the authored layouts too.
        display->timeText = LayoutRef<platform::Text>(*display, params, "timeText");
        display->levelText = LayoutRef<platform::Text>(*display, params, "levelText");
        display->togglePremium = LayoutRef<ToggleUIComponent>(*display, params, "togglePremium");
        display->lifeText = LayoutRef<platform::Text>(*display, params, "lifeText");
        display->goldText = LayoutRef<platform::Text>(*display, params, "goldText");
        display->partsText = LayoutRef<platform::Text>(*display, params, "partsText");
        display->coreText = LayoutRef<platform::Text>(*display, params, "coreText");
    });
}
