#pragma once

#include <functional>

#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/ui/UIPage.h"

class LockedContentsPanel;
class OperationPanel;

// The lobby's page of the side contents on generated maps: the expedition button (the expedition stage
// popup on the area looked at last), the carousel of the three daily operations redone once a second,
// the dimension-travel switch between main and sub chapters, and a lock over each.
class ExpeditionPage : public UIPage {
public:
    static constexpr const char* kClassName = "ExpeditionPage";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<OperationPanel> operationPanel;
    platform::Ref<LockedContentsPanel> lockExpedition;
    platform::Ref<LockedContentsPanel> lockOperation;
    platform::Ref<LockedContentsPanel> lockDimensionTravel;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void OnClickExpedition();
    void OnClickDimensionTravel();
    // The once-a-second redraw of the operations.
    void Refresh();

    // Opens a stage popup of the page: the expedition's for None (on the area shown last), else the
    // operation's of that type. The battle's exit comes back through here, on the area it played.
    static void OpenStagePopup(MasterOperationContentsType type);
    static void OpenStagePopup(MasterOperationContentsType type, int areaNumber);
    // Tests install a recorder; none opens the popups themselves.
    using StagePopupOpener = std::function<void(MasterOperationContentsType type, int areaNumber)>;
    static void SetStagePopupOpener(StagePopupOpener opener);

protected:
    void OnOpen() override;
    void OnEnable() override;
    void OnDisable() override;
    bool OnBackKey() override;

private:
    platform::Subscription seconds_;
    std::vector<platform::Subscription> clicks_;
};
