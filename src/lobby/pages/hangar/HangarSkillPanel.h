#pragma once

#include <vector>

#include "lobby/decks/DeckPanels.h"
#include "lobby/pages/hangar/HangarPanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

class EnhanceComponent;
class EnhancePanel;
class InformationSkillPanel;
class SortButton;
namespace OrvAsset {
class UITransitionComponent;
}

// The hangar's Skill tab: the skill deck editor, the selected skill's information, its enhancement
// ladder, the list's sort order and the clearing of the current deck. It shows the list view (list
// shown, ladder hidden) or the ladder view (ladder and functions shown, list hidden), and always
// reopens in the list view.
class HangarSkillPanel : public HangarPanel {
public:
    platform::Ref<DeckSkillPanel> deckPanel;
    platform::Ref<InformationSkillPanel> informationPanel;
    platform::Ref<OrvAsset::UITransitionComponent> functionPanel;
    platform::Ref<OrvAsset::UITransitionComponent> scrollPanel;
    platform::Ref<EnhancePanel> enhancePanel;
    platform::Ref<SortButton> sortButton;
    // The authored buttons' clicks, held while the panel lives.
    std::vector<platform::Subscription> buttonClicks;

    int DeckIndex() const override;
    void SetDeckIndex(int value) override;
    void Initialize(HangarPage* owner) override;
    void Hide() override;
    void Refresh(bool isImmediately) override;
    bool OnBackKey() override;

    void OnSelectSkill(IconEntityComponent<UserData::SkillInfo>* icon, bool isRightClick);
    void OnClickEnhance();
    void OnClickEnhance(EnhanceComponent* row);
    void OnClickCloseEnhancePanel();
    void OnClickSkillSort();
    void OnClickClearDeck();

private:
    // The ladder of the skill shown in the information panel, at the player's enhance level.
    bool SetLadder();

    platform::Subscription selected_;
    platform::Subscription rowClicked_;
};
