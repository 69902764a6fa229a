#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/RecyclingList.h"
#include "popups/ranking/RankingBoardList.h"

// The ranking lists' scroll view: a popup's recycling list, read through the popup's own reference so
// that a list made later is found too.
class RecyclingRankingScroll final : public IRankingScroll {
public:
    explicit RecyclingRankingScroll(const platform::Ref<platform::RecyclingList>& list) : list_(list) {}

    float NormalizedPosition() override;
    int IndexAtPosition() override;
    void Reload(int count) override;
    void ScrollTo(float offset) override;

private:
    const platform::Ref<platform::RecyclingList>& list_;
};
