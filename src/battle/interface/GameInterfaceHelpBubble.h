#pragma once

#include "battle/stage/GameIndicators.h"

// The battle's help bubble with the interface's HelpBubble: the bubble points its arrow in the direction
// and shows the text, placed on the bubble's own object. Registered as "GameHelpBubble" in place of the
// battle's own.
class GameInterfaceHelpBubble : public GameHelpBubble {
public:
    static void RegisterComponent();

protected:
    void SetBubble(DirectionType direction, const std::string& textKey,
                   const std::function<std::string()>& text) override;
};
