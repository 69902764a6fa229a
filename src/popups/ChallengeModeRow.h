#pragma once

#include <memory>

#include <nlohmann/json.hpp>

#include "battle/interface/HudTemplate.h"
#include "foundation/FlexibleList.h"
#include "lobby/widgets/IconChallengeModeComponent.h"

class GameChallengeData;

// The row of a battle's challenge modes in the pause and result popups: one icon per active mode, in the
// challenge data's order, copied from the authored template under its parent.
class ChallengeModeRow {
public:
    void Read(const platform::Component& owner, const nlohmann::ordered_json& params, const char* key) {
        iconTemplate.Read(owner, params, key);
    }
    // Shows one icon per active mode, each set to its mode, organized, neither selected nor prohibited.
    void Show(const GameChallengeData& data);
    const std::vector<platform::Ref<IconChallengeModeComponent>>& Icons() const;
    int ShownCount() const { return shown_; }

private:
    HudTemplate<IconChallengeModeComponent> iconTemplate;
    std::unique_ptr<FlexibleList<IconChallengeModeComponent>> list_;
    int shown_ = 0;
};
