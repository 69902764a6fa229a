#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/widgets/ToggleUIComponent.h"

class PackagePanel;

// The one time-limited offer now running: of its entries, the first in order whose sale is showing is
// visible, every other is hidden.
class TimeSalePanel : public platform::Component {
public:
    struct PackageInfo {
        std::string productId;
        platform::Ref<PackagePanel> panel;
    };

    platform::Ref<ToggleUIComponent> toggleExist;
    std::vector<PackageInfo> packageInfos;

    void Refresh();

protected:
    void Awake() override { Refresh(); }
    void OnEnable() override;
    void OnDisable() override;

private:
    platform::Subscription tick_;
};
