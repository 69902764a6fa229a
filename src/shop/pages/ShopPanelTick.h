#pragma once

#include <optional>
#include <string>
#include <utility>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/GlobalUIManager.h"

// The interface's once-a-second tick, followed by a panel while it is active: the subscription is
// the token the panel releases when it becomes inactive.
template <class T> platform::Subscription FollowSecondsTick(T* panel, void (T::*refresh)()) {
    GlobalUIManager* ui = GlobalUIManager::Instance();
    if (ui == nullptr || panel == nullptr) return {};
    const platform::Ref<T> self = panel;
    return ui->OnTimeSeconds().Subscribe([self, refresh] {
        if (T* shown = self.Get()) (shown->*refresh)();
    });
}

// A label that is formatted again only when the value it shows changes, so a tick that changes nothing
// formats nothing.
template <class Value> class ShownValue {
public:
    template <class Label, class Format> void Show(Label* label, const Value& value, Format&& format) {
        if (label == nullptr || (shown_ && *shown_ == value)) return;
        shown_ = value;
        label->SetText(std::forward<Format>(format)());
    }
    // The next Show writes whatever it is given.
    void Forget() { shown_.reset(); }

private:
    std::optional<Value> shown_;
};
