#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "masterdata/GlobalPlatformManager.h"

// What the ranking list needs of its scroll view: 0 is the top, 1 the bottom.
class IRankingScroll {
public:
    virtual ~IRankingScroll() = default;
    virtual float NormalizedPosition() = 0;
    // The row at the top of the view.
    virtual int IndexAtPosition() = 0;
    // The rows changed: the list takes their new count and redraws.
    virtual void Reload(int count) = 0;
    // Scrolls so that the content's offset from its top is that many units.
    virtual void ScrollTo(float offset) = 0;
};

enum class RankingViewType { AroundMe, Top, Friends };

// The rows of one board of a ranking popup and the requests that fill them: the first request of the
// chosen view, then pages of rows above or below as the list is scrolled to either end, one request
// at a time. Every request carries the list's generation, raised by each Refresh, so an answer asked
// for an earlier tab, stage or view only lowers the count of open requests. Answers that come after
// the list is gone are dropped.
template <class Key, class Entry, class ViewData> class RankingBoardList {
public:
    static constexpr int AROUND_OFFSET = 10;
    static constexpr int TOP_OFFSET = 20;
    static constexpr int LOAD_OFFSET = 20;

    // The labels and marks the popup shows, after each answer.
    struct Labels {
        std::string rank;
        std::string total;
        bool loading = false;
        bool empty = false;
    };

    RankingBoardList() = default;
    RankingBoardList(const RankingBoardList&) = delete;
    RankingBoardList& operator=(const RankingBoardList&) = delete;

    void SetScroll(IRankingScroll* scroll) { scroll_ = scroll; }
    void SetViewSize(float size) { viewSize = size; }
    // Called after every change of the labels or rows.
    void SetOnChanged(std::function<void()> onChanged) { onChanged_ = std::move(onChanged); }

    // Clears the rows and asks the board again for the key and view.
    void Refresh(const Key& key, RankingViewType view) {
        key_ = key;
        view_ = view;
        ++generation_;
        labels = Labels{};
        labels.loading = true;
        datas.clear();
        rankingDatas.clear();
        isNoMoreInTop = isNoMoreInBottom = true;
        viewDataIndex = -1;
        request = 0;
        if (scroll_ != nullptr) scroll_->Reload(0);
        Changed();
        GlobalPlatformManager& platform = GlobalPlatformManager::Instance();
        if (view == RankingViewType::AroundMe) {
            ++request;
            platform.GetLeaderBoardEntriesAroundMe(key, -AROUND_OFFSET, AROUND_OFFSET, Ranked());
        } else if (view == RankingViewType::Friends) {
            ++request;
            platform.GetLeaderBoardEntriesFriends(key, Ranked());
        } else {
            // The player's own rank, not counted among the list requests.
            platform.GetLeaderBoardEntriesAroundMe(key, 0, 0, RankOnly());
            ++request;
            platform.GetLeaderBoardEntries(key, 1, TOP_OFFSET, Unranked());
        }
    }

    // Each frame: asks the page above or below once the list rests at that end.
    void UpdatePaging() {
        if (view_ == RankingViewType::Friends || request > 0 || scroll_ == nullptr || generation_ == 0) return;
        const float position = scroll_->NormalizedPosition();
        if (!isNoMoreInTop && Approximately(position, 0.0f)) {
            ++request;
            viewDataIndex = scroll_->IndexAtPosition();
            const int first = std::max(rankMin - LOAD_OFFSET, 1);
            GlobalPlatformManager::Instance().GetLeaderBoardEntries(key_, first, rankMin - first, Unranked());
        } else if (!isNoMoreInBottom && Approximately(position, 1.0f)) {
            ++request;
            viewDataIndex = scroll_->IndexAtPosition();
            GlobalPlatformManager::Instance().GetLeaderBoardEntries(key_, rankMax + 1, LOAD_OFFSET, Unranked());
        }
    }

    // Float equality within a relative tolerance.
    static bool Approximately(float a, float b) {
        return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)),
                                           std::numeric_limits<float>::denorm_min() * 8.0f);
    }

    static std::string RankText(int rank) { return rank < 1 ? "-" : std::to_string(rank); }

    const Key& CurrentKey() const { return key_; }
    RankingViewType View() const { return view_; }

    int request = 0;
    std::vector<ViewData> datas;
    std::vector<ViewData> rankingDatas;
    bool isNoMoreInTop = true;
    bool isNoMoreInBottom = true;
    int rankMin = 1;
    int rankMax = 1;
    int viewDataIndex = -1;
    float viewSize = 50.0f;
    Labels labels;

private:
    // Answers hold only this token: once the list is gone, they find it expired.
    using Alive = std::weak_ptr<RankingBoardList*>;

    auto Ranked() {
        return [alive = Alive(self_), generation = generation_](const Key& key, int total, int rank,
                                                                const std::vector<Entry>& entries) {
            if (auto self = alive.lock()) (*self)->OnRankingDataReceived(generation, key, total, rank, entries);
        };
    }
    auto Unranked() {
        return [alive = Alive(self_), generation = generation_](const Key& key, int total,
                                                                const std::vector<Entry>& entries) {
            if (auto self = alive.lock()) (*self)->OnRankingDataReceived(generation, key, total, -1, entries);
        };
    }
    auto RankOnly() {
        return [alive = Alive(self_), generation = generation_](const Key& key, int, int rank,
                                                                const std::vector<Entry>&) {
            auto self = alive.lock();
            if (!self) return;
            RankingBoardList& list = **self;
            if (generation != list.generation_ || !(key == list.key_)) return;
            list.labels.rank = RankText(rank);
            list.Changed();
        };
    }

    void OnRankingDataReceived(std::uint64_t generation, const Key& key, int total, int rank,
                               const std::vector<Entry>& entries) {
        --request;
        if (generation != generation_ || !(key == key_)) return;
        rankMin = total >= 2 ? total : 1;
        rankMax = 1;
        for (const Entry& entry : entries) {
            ViewData data = ViewData::Entry(key.gameMode, key.difficulty, entry);
            data.ReadData();
            rankingDatas.push_back(std::move(data));
        }
        std::stable_sort(rankingDatas.begin(), rankingDatas.end(), [](const ViewData& a, const ViewData& b) {
            return a.rankingData->rank < b.rankingData->rank;
        });
        for (const ViewData& data : rankingDatas) {
            rankMin = std::min(rankMin, data.rankingData->rank);
            rankMax = std::max(rankMax, data.rankingData->rank);
        }
        if (view_ == RankingViewType::Friends) {
            isNoMoreInTop = isNoMoreInBottom = true;
        } else {
            isNoMoreInTop = rankMin < 2;
            isNoMoreInBottom = rankMax >= total;
        }
        datas.clear();
        if (!isNoMoreInTop) datas.push_back(ViewData::Placeholder(true));
        datas.insert(datas.end(), rankingDatas.begin(), rankingDatas.end());
        if (!isNoMoreInBottom) datas.push_back(ViewData::Placeholder(false));
        if (!rankingDatas.empty()) {
            if (rank >= 0) labels.rank = RankText(rank);
            labels.total = "/" + std::to_string(total);
        } else {
            labels.rank = "-";
            labels.total = "/-";
        }
        labels.loading = false;
        labels.empty = rankingDatas.empty();
        if (scroll_ != nullptr) {
            scroll_->Reload(static_cast<int>(datas.size()));
            scroll_->ScrollTo(ScrollOffset(rank));
        }
        Changed();
    }

    // Opens at the player's row, or at the first entry; a page keeps the row that was at the view's top.
    float ScrollOffset(int rank) const {
        if (viewDataIndex >= 1) return viewSize * static_cast<float>(viewDataIndex + 1);
        const bool topPlaceholder = !datas.empty() && datas.front().isTopLoading;
        if (rank < 1 || view_ == RankingViewType::Top) return topPlaceholder ? viewSize : 0.0f;
        // Clamped: a rank outside the rows held keeps its row, and the view stays on the list.
        const float offset = viewSize * static_cast<float>(rank - rankMin);
        return std::clamp(offset, 0.0f, viewSize * static_cast<float>(std::max<std::size_t>(datas.size(), 1) - 1));
    }

    void Changed() {
        if (onChanged_) onChanged_();
    }

    std::shared_ptr<RankingBoardList*> self_ = std::make_shared<RankingBoardList*>(this);
    IRankingScroll* scroll_ = nullptr;
    std::function<void()> onChanged_;
    Key key_{};
    RankingViewType view_ = RankingViewType::AroundMe;
    std::uint64_t generation_ = 0;
};
