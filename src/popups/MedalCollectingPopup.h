#pragma once

#include <cstdint>
#include <vector>

#include "platform/scene/Ref.h"
#include "popups/ClosablePopup.h"
#include "shell/widgets/ToggleUIComponent.h"

// After a won stage: the wild medal of a first clear on Hard and the challenge medals newly earned.
class MedalCollectingPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "MedalCollectingPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<ToggleUIComponent> wildMedal;
    std::vector<platform::Ref<ToggleUIComponent>> challengeMedals;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(bool isWildMedal, std::int32_t challengeMedalCount);
};
