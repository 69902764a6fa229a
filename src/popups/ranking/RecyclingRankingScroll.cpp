/*
 * Passes scroll queries and commands to a popup's recycling list, looking the list up again on
 * each call and tolerating its absence.
 */
#include "popups/ranking/RecyclingRankingScroll.h"

float RecyclingRankingScroll::NormalizedPosition() {
    platform::RecyclingList* list = list_.Get();
    // Half way counts as neither end of the list.
    if (list == nullptr) return 0.5f;
    const float room = list->ScrollRoom();
    // Offset 150 in a room of 600 gives 0.25; content that does not scroll gives 0.
    return room > 0.0f ? list->ScrollOffset() / room : 0.0f;
}

int RecyclingRankingScroll::IndexAtPosition() {
    platform::RecyclingList* list = list_.Get();
    return list != nullptr ? list->FirstVisibleIndex() : 0;
}

void RecyclingRankingScroll::Reload(int count) {
    if (platform::RecyclingList* list = list_.Get()) list->SetCount(count);
}

void RecyclingRankingScroll::ScrollTo(float offset) {
    if (platform::RecyclingList* list = list_.Get()) {
        list->ScrollToOffset(offset);
        list->RefreshAll();
    }
}
