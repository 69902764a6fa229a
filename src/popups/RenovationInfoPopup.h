#pragma once

#include <string>
#include <vector>

#include "battle/interface/HudTemplate.h"
#include "masterdata/Master.h"
#include "popups/ClosablePopup.h"

class RenovationInfoComponent;

// Every stat a renovation of one element can roll, with its value and its chance: the chance of its
// kind's category times its share of the kind's stat weight. A building without shield or attack
// rolls none of those kinds. Rows are made from the layout's row template on first use and reused.
class RenovationInfoPopup : public ClosablePopup {
public:
    static constexpr const char* kClassName = "RenovationInfoPopup";
    const char* ClassName() const override { return kClassName; }

    struct Chance {
        MasterRenovationStat stat;
        double chance = 0.0;
    };

    // "template": {"parent", "object"}, the row node.
    void ReadLayout(const nlohmann::ordered_json& params) override;
    // type is Building, Module or Weapon.
    void Set(MasterElementType type, const std::string& id);
    const std::vector<RenovationInfoComponent*>& Components() const { return components_; }

    // The rows of an element in master order. The category weights add up and divide in single
    // precision, kept as doubles; a stat's share of its kind likewise; the product is a double. A stat
    // whose kind has no category enabled for the type gets no chance (0).
    static std::vector<Chance> Chances(MasterElementType type, const std::string& id);

private:
    HudTemplate<RenovationInfoComponent> template_;
    std::vector<RenovationInfoComponent*> components_;
};
