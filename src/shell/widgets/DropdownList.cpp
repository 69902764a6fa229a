/*
 * Keeps a list of texts and a chosen index, and shows the choice in the caption. Start wires both
 * buttons to Step, which wraps the index and hands it to SetValue, the one place that raises the
 * change event.
 */
#include "shell/widgets/DropdownList.h"

#include <algorithm>
#include <utility>

void DropdownList::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    // With 3 options an old value of 4 becomes 2; with none the value is 0.
    value_ = options_.empty() ? 0 : std::clamp(value_, 0, static_cast<int>(options_.size()) - 1);
    ShowCaption();
}

void DropdownList::SetValue(int value) {
    const int clamped = options_.empty() ? 0 : std::clamp(value, 0, static_cast<int>(options_.size()) - 1);
    if (clamped == value_) {
        ShowCaption();
        return;
    }
    value_ = clamped;
    ShowCaption();
    onValueChanged_.Invoke(value_);
}

void DropdownList::Step(int direction) {
    const int count = static_cast<int>(options_.size());
    if (count < 2) return;
    // The remainder of a negative number is negative in C++, hence the added count: one step back
    // from 0 among 3 gives -1, then 2.
    SetValue(((value_ + direction) % count + count) % count);
}

void DropdownList::Start() {
    const platform::Ref<DropdownList> self = this;
    if (platform::Button* previous = previousButton.Get()) {
        previousClicked_ = previous->OnClick().Subscribe([self] {
            if (DropdownList* list = self.Get()) list->Step(-1);
        });
    }
    if (platform::Button* next = nextButton.Get()) {
        nextClicked_ = next->OnClick().Subscribe([self] {
            if (DropdownList* list = self.Get()) list->Step(1);
        });
    }
    ShowCaption();
}

void DropdownList::ShowCaption() {
    platform::Text* text = caption.Get();
    if (text == nullptr) return;
    // The check matters for an empty list, where value_ is 0 but has no text.
    text->SetText(value_ < static_cast<int>(options_.size()) ? options_[static_cast<std::size_t>(value_)] : "");
}
