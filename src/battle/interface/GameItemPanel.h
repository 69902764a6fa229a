#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/entities/GamePlayerSkillInfo.h"
#include "battle/interface/GamePanel.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace platform {
class Button;
class Image;
class Text;
} // namespace platform
class GameItemComponent;
class ToggleUIComponent;

// The HUD panel before landing: the item deck's slots with their uses left, an extra slot that takes one
// more item from the inventory, the landing button and, on landmark stages, the landmark button with the
// landmarks set so far. It hides itself when the landing starts.
class GameItemPanel : public GamePanel {
public:
    static constexpr int LANDMARK_COUNT = 3;

    platform::Ref<platform::Image> imagePlayer;
    platform::Ref<ToggleUIComponent> landingButton;
    platform::Ref<ToggleUIComponent> landmarkButton;
    platform::Ref<ToggleUIComponent> toggleSetUp;
    platform::Ref<platform::Text> textLandmark;
    platform::Ref<GameItemComponent> extraComponent;
    std::vector<platform::Ref<GameItemComponent>> components;
    platform::Ref<ToggleUIComponent> toggleItem;

    // Opens the extra-item picker (owned items outside the item deck); it answers the chosen item id and
    // guid, or nothing when cancelled. None installed: the extra slot stays empty.
    using ExtraPickerOpener = std::function<void(std::function<void(const std::string& itemId, const std::string& guid)>)>;
    static void SetExtraPickerOpener(ExtraPickerOpener opener);

    GameItemComponent* ExtraComponent() const { return extraComponent.Get(); }

    void Initialize(GameManager& manager, IGamePage* page) override;
    void OnStartLand() override;
    void SetLandmarkCount(int count, int max);
    void SetLandingButton(bool on);
    void SetLandmarkButton(bool on);
    void OnClickItem(GameItemComponent* slot);
    void OnInfoComponent(GameItemComponent* slot);
    void OnClickReset(GameItemComponent* slot);
    void OnClickLandingButton();
    void OnClickLandmarkButton();
    // Clicks the next slot holding an item after the given one, in cyclic order.
    void SelectNextItem(GameItemComponent* slot);
    // One use less on every slot whose record came from the deck slot.
    void UseItem(int slotIndex);
    // One use back on one slot of the item, never above the master count.
    void RevertItem(const std::string& itemId);
    // The picker's choice for the extra slot.
    void OnConfirmExtraItem(const std::string& itemId, const std::string& guid);

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);

private:
    void SetUpSlot(GameItemComponent& slot, GamePlayerItemInfo* info, int slotIndex, bool isExtra);
    bool IsBlocked() const;

    // The slots' records: the page places them before the battle's player exists.
    std::vector<std::unique_ptr<GamePlayerItemInfo>> deckRecords;
    std::unique_ptr<GamePlayerItemInfo> extraRecord;
    std::vector<platform::Subscription> slotSubscriptions;
    std::vector<platform::Subscription> buttonSubscriptions;
};
