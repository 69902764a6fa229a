/*
 * Enabling the component starts a routine that calls the page twice, at coverTime and at endTime,
 * both counted from the enabling.
 */
#include "battle/interface/GameScreenAnimator.h"

#include "battle/interface/GamePage.h"

void GameScreenAnimator::OnEnable() { StartRoutine(Play()); }

platform::Routine GameScreenAnimator::Play() {
    co_await platform::WaitForSecondsRealtime{coverTime};
    if (GamePage* target = page.Get()) target->OnScreenCovered();
    // Waits only for the remainder: 0.9 - 0.4 = 0.5 s by default. The page is looked up again
    // afterwards, as it may have gone meanwhile.
    co_await platform::WaitForSecondsRealtime{endTime - coverTime};
    if (GamePage* target = page.Get()) target->OnScreenChanged();
}
