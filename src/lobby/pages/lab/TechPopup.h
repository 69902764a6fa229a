#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

class TechPanel;

// A read-only technology tree tinted by a list of researched ids: another player's or another deck's.
class TechPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "TechPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<TechPanel> panel;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(std::span<const std::string> researchedIds);
    void OnClickConfirm() { RequestClose(); }

protected:
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
};
