#pragma once

#include <memory>
#include <set>
#include <vector>

#include "foundation/FlexibleList.h"
#include "foundation/ObjectTemplate.h"
#include "foundation/UIComponent.h"
#include "lobby/widgets/IconChallengeModeComponent.h"
#include "masterdata/Master.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The stage page's challenge-mode picker: one icon per master mode (banned ones greyed and marked),
// up to the master limit chosen, the chosen ones in a slot row from the left in master order, and the
// name, description and big picture of the mode last touched.
class ChallengeModePanel : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::RectTransform> layout1, layout2;
    int layout1Size = 0;
    OrvAsset::ObjectTemplate<IconChallengeModeComponent> iconTemplate;
    platform::Ref<platform::Image> icon;
    platform::Ref<platform::Text> textName, textDescription;
    std::vector<platform::Ref<IconChallengeModeComponent>> organizedIcons;

    // Builds the icons once.
    void Initialize();
    // Binds the modes and their bans for a stage; an empty record hides every icon.
    void Set(const MasterStage& masterStage);
    // Selects the icon and flips its choice where allowed; none only clears the detail area.
    void OnClickChallengeMode(IconChallengeModeComponent* selected);
    void Refresh();
    // The chosen modes, in master order.
    std::vector<MasterChallengeMode> OrganizedList() const;

    bool IsInitialized() const { return isInitialized; }
    const std::vector<platform::Ref<IconChallengeModeComponent>>& Icons() const;
    IconChallengeModeComponent* SelectedIcon() const { return selectedIcon.Get(); }

private:
    // The number of modes one may choose: the master limit, but never more than there are slots.
    int ChoiceLimit() const;

    bool isInitialized = false;
    std::unique_ptr<FlexibleList<IconChallengeModeComponent>> components;
    platform::Ref<IconChallengeModeComponent> selectedIcon;
    std::set<MasterChallengeType> organizedSet;
    std::vector<platform::Subscription> clicks;
};
