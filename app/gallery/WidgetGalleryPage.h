#pragma once

#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/ui/UIPage.h"

// A development page with one of each interface widget, wired so that every one says what it heard
// in the status line: the tests drive it with synthetic input, and the window shows it (`--gallery`).
class WidgetGalleryPage : public UIPage {
public:
    static constexpr const char* kClassName = "WidgetGalleryPage";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<platform::Text> status;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    // What the widgets said, oldest first; the status line shows the last.
    const std::vector<std::string>& Heard() const { return heard_; }

protected:
    void OnOpen() override;
    void Update() override;

private:
    void Say(const std::string& what);
    template <class T> T* Find(const char* path) const;
    void Wire();

    std::vector<std::string> heard_;
    std::vector<platform::Subscription> subscriptions_;
    bool wired_ = false;
    int swipeIndex_ = -1;
};
