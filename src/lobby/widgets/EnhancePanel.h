#pragma once

#include <vector>

#include "foundation/UITransitionComponent.h"
#include "lobby/widgets/EnhanceComponent.h"
#include "masterdata/Master.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

// The enhancement ladder of one building, skill or weapon: row i stands for enhance level i + 1, up to
// the kind's maximum. It only shows; a click on a row is raised for the owning page to act on.
class EnhancePanel : public OrvAsset::UITransitionComponent {
public:
    std::vector<platform::Ref<EnhanceComponent>> components;

    void Initialize();
    void Set(const MasterBuilding& building, int enhance);
    void Set(const MasterSkill& skill, int enhance);
    void Set(const MasterWeapon& weapon, int enhance);

    void OnClickEnhance(EnhanceComponent* component) { onClick.Invoke(component); }
    platform::Event<EnhanceComponent*>& OnClick() { return onClick; }

private:
    struct Row {
        int gold = 0;
        int second = 0;
        std::string effect;
    };
    template <class Master, class Prices>
    void Fill(const Master& master, int maxLevel, int current, int enhance, bool checksPlayerLevel, int unlockLevel,
              const std::vector<std::string>* skills, Prices&& prices);
    void HideAll();

    platform::Event<EnhanceComponent*> onClick;
    std::vector<platform::Subscription> rowClicks;
};
