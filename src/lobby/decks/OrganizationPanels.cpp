/*
 * Locks unbought slots last, once the base refresh has run.
 */
#include "lobby/decks/OrganizationPanels.h"

#include "lobby/decks/DeckPanels.h"

void OrganizationBuildingPanel::Refresh() {
    OrganizationPanel::Refresh();
    LockBoughtBuildingSlots(slots);
}
