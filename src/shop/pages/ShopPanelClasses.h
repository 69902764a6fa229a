#pragma once

// The shop's passes, membership, exchange, ad-life and reward-box panels and their popups, for the layouts.
namespace ShopPanelClasses {
void Register();
}
