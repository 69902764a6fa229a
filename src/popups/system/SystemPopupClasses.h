#pragma once

// The system windows' layout classes: terms, credits, licences, web view, TV, gift code, the save
// slots and the record chooser, and in development builds the developer popup.
namespace SystemPopupClasses {
void Register();
}
