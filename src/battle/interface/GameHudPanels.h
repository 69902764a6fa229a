#pragma once

#include <string>

#include "battle/interface/GameBonusRewardPanel.h"
#include "battle/interface/GameCardPanel.h"
#include "battle/interface/GameCountdown.h"
#include "battle/interface/GameDamagePanel.h"
#include "battle/interface/GameDronePanel.h"
#include "battle/interface/GameHintPanel.h"
#include "battle/interface/GameItemComponent.h"
#include "battle/interface/GameItemPanel.h"
#include "battle/interface/GameLandingMissionPanel.h"
#include "battle/interface/GameMissionPanel.h"
#include "battle/interface/GamePanel.h"
#include "battle/interface/GameResourcePanel.h"
#include "battle/interface/GameSkillComponent.h"
#include "battle/interface/GameSkillPanel.h"
#include "battle/interface/GameSketchPanel.h"
#include "battle/interface/GameSpecialProductComponent.h"
#include "battle/interface/GameStageInformationPanel.h"
#include "battle/interface/GameStagePanel.h"
#include "battle/interface/GameStatusPanel.h"
#include "battle/interface/GameTimelinePanel.h"
#include "battle/interface/GameSpecialProductPanel.h"
#include "battle/interface/GameStatisticsPanel.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace platform {
class GameObject;
}

// The HUD's buttons as the page chooses them: a selected flag and whether the choice can be used now.
// Their panels fill and draw them.
class GameChoiceButton : public platform::Component {
public:
    bool isSelected = false;
    // A disabled choice cannot be used (no uses left, cooling down).
    bool usable = true;
    virtual bool IsValid() const { return usable; }
    void SetSelected(bool selected) { isSelected = selected; }
};
class GameCardComponent : public GameChoiceButton {};

