#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/ToggleComponent.h"
#include "masterdata/ServiceTypeCheck.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "shell/GlobalResource.h"

// Shows its object only where the build matches its condition (the tutorial asks the same condition
// whether a step applies). It checks when made, enabled and
// disabled: an object that passes cannot stay hidden (hiding disables the checker, whose check shows
// it again), and one that fails hides itself whenever it is shown. The optional toggle follows.
class EnvironmentChecker : public platform::Component {
public:
    // Four lists, each passing when empty or when one of its entries matches the build.
    struct Condition {
        std::vector<BuildStateType> build;
        std::vector<PlatformType> platform;
        std::vector<StoreType> store;
        std::vector<ServiceType> service;

        bool Check() const;
        // From {"build": [..], "platform": [..], "store": [..], "service": [..]} of enum values.
        static Condition FromJson(const nlohmann::ordered_json& node);
        // From the enum names ("Real", "Window" (or "Desktop"), "Steam", "Account", ...) that authored
        // sequences use; a name no build has never matches.
        static Condition FromNames(const std::vector<std::string>& builds, const std::vector<std::string>& platforms,
                                   const std::vector<std::string>& stores, const std::vector<std::string>& services);
    };

    Condition condition;
    platform::Ref<ToggleComponent> toggle;

    void Check();

protected:
    void Awake() override { Check(); }
    void OnEnable() override { Check(); }
    void OnDisable() override { Check(); }
};
