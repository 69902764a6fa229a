/*
 * Mirrors the player's bonus rewards in a list of elements made from one template. Initialize
 * makes the list, subscribes to the player's change event and fills the panel once; each later
 * event refills it from the player's own list. Read must have supplied the template before
 * Initialize, or there is nothing to fill.
 */
#include "battle/interface/GameBonusRewardPanel.h"

#include "battle/entities/GamePlayer.h"
#include "battle/interface/GameInterfaceClasses.h"
#include "battle/manager/GameManager.h"
#include "shell/widgets/ElementComponent.h"

void GameBonusRewardPanel::Read(platform::GameObject& object, const nlohmann::ordered_json& params) {
    GameInterfaceClasses::ReadPanel<GameBonusRewardPanel>(object, params);
    if (auto* panel = object.GetComponent<GameBonusRewardPanel>()) panel->component.Read(*panel, params, "component");
}

void GameBonusRewardPanel::Initialize(GameManager& manager, IGamePage* owner) {
    GamePanel::Initialize(manager, owner);
    if (!components && component) {
        components = std::make_unique<FlexibleList<ElementComponent>>(component.Maker(), component.Parent(), 1);
    }
    // Dropped even when there is no player, so a second set-up does not keep listening to the
    // earlier one.
    rewardsChanged = {};
    if (player != nullptr) {
        const platform::Ref<GameBonusRewardPanel> self(this);
        rewardsChanged = player->OnChangeBonusRewards().Subscribe([self](const std::vector<ElementInfo>& rewards) {
            if (GameBonusRewardPanel* panel = self.Get()) panel->OnChangeBonusReward(rewards);
        });
    }
    Refresh();
    const bool onTheWay = manager.PlayContents == MasterPlayContentsType::Expedition ||
                          manager.PlayContents == MasterPlayContentsType::Operation;
    onTheWay ? Show() : Hide();
}

void GameBonusRewardPanel::OnChangeBonusReward(const std::vector<ElementInfo>& rewards) {
    (void)rewards;
    Refresh();
}

void GameBonusRewardPanel::Refresh() {
    shown_ = 0;
    if (!components) return;
    static const std::vector<ElementInfo> none;
    // The empty static list stands in for a missing player, so Set still runs and is given zero
    // rewards.
    const std::vector<ElementInfo>& rewards = player != nullptr ? player->BonusRewards : none;
    components->Set(rewards, [this](ElementComponent& element, const ElementInfo& reward) {
        element.Set(reward);
        element.GetGameObject().SetActive(true);
        ++shown_;
    });
}

std::vector<ElementComponent*> GameBonusRewardPanel::Shown() const {
    std::vector<ElementComponent*> list;
    if (!components) return list;
    const auto& made = components->List();
    // Bounded both by the rewards counted in the last Refresh and by the elements that exist.
    for (int i = 0; i < shown_ && i < static_cast<int>(made.size()); ++i) list.push_back(made[size_t(i)].Get());
    return list;
}
