#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "playerdata/StatusBonusData.h"
#include "playerdata/UserData.h"

class GameCardComponent;
class IconBuildingCardComponent;
class ToggleUIComponent;

// The HUD's one building-card slot: the chosen card, shown by the lobby's card icon, with the bonus its
// building will get. A tap on the filled slot selects it on the page (the use-card command); a tap on
// the empty slot asks the card picker, which the page opens paused.
class GameCardPanel : public GamePanel {
public:
    platform::Ref<ToggleUIComponent> toggleBuildingCardEmpty;
    platform::Ref<ToggleUIComponent> toggleBuildingCardCanUse;
    platform::Ref<platform::Text> textRemainCount;
    platform::Ref<IconBuildingCardComponent> buildingCardComponent;
    // What the page selects for the slot: the choice on the icon's object.
    platform::Ref<GameCardComponent> cardButton;

    UserData::BuildingCardInfo BuildingCardInfo;
    StatusBonusData BonusData;

    // Opens the building-card picker for the player's own cards in battle at level 1; it answers the
    // chosen building id and card guid, or nothing when cancelled. None: no picker, the slot stays empty.
    using PickerOpener = std::function<void(std::function<void(const std::string& buildingId, const std::string& guid)>)>;
    static void SetPickerOpener(PickerOpener opener);

    bool IsBuildingCardValid() const { return !BuildingCardInfo.id.empty(); }

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnFinishLand() override;
    // Empties the slot and tells the page no card is selected; the page calls it once a card is placed.
    void Clear();
    void Refresh();
    void OnClickBuildingCard();
    // The picker's choice: the saved card and its building's bonus, then the page selects it.
    void OnConfirmBuildingCard(const std::string& buildingId, const std::string& guid);

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

private:
    int RemainCount() const;

    std::vector<platform::Subscription> subscriptions_;
};
