#pragma once

#include <nlohmann/json.hpp>

#include "lobby/panels/InformationEntityPanel.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"

// What the three stage-record panels share: the record looked up again by its id (a stale copy shows
// the current row or the empty state), a click event and the button that raises it.
template <class Row> class InformationMasterPanel : public InformationEntityPanel<Row> {
public:
    using Event = platform::Event<InformationMasterPanel*>;

    Event& OnClick() { return onClick_; }
    void OnClickButton() { onClick_.Invoke(this); }

protected:
    void ReadMasterLayout(const nlohmann::ordered_json& params);
    // The current row of the shown record's id; the empty row for an empty record or an unknown id.
    Row Current() const;

private:
    Event onClick_;
    platform::Subscription click_;
};

// A field object of the map: picture, name, its kind's badge and its description.
class InformationFieldObjectPanel : public InformationMasterPanel<MasterFieldObject> {
public:
    platform::Ref<platform::GameObject> badgeDevice, badgeMission, badgeFieldEffect;

    // The base parts, "badgeDevice", "badgeMission", "badgeFieldEffect" and the "button" by path.
    void ReadLayout(const nlohmann::ordered_json& params);
    void Refresh() override;
};

// A planet's special product: picture, name and its bonus effects.
class InformationSpecialProductPanel : public InformationMasterPanel<MasterSpecialProduct> {
public:
    void ReadLayout(const nlohmann::ordered_json& params) { ReadMasterLayout(params); }
    void Refresh() override;
};

// A stage's rule: picture, name and its description.
class InformationStagePropertyPanel : public InformationMasterPanel<MasterStageProperty> {
public:
    void ReadLayout(const nlohmann::ordered_json& params) { ReadMasterLayout(params); }
    void Refresh() override;
};
