#pragma once

#include <string>

#include "foundation/UIComponent.h"
#include "lobby/widgets/LifeIndicator.h"
#include "lobby/widgets/LobbyWidgetServices.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Text.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

class UserData;

// The resource bar of popups and pages: gold, parts and core with caps on what the labels show, the
// life or the hyper-cell indicator, and shop links.
class CurrencyPanel : public OrvAsset::UIComponent {
public:
    enum class LifeType : int { Life = 0, HyperCell = 1 };

    platform::Ref<platform::Text> textGold, textParts, textCore;
    platform::Ref<LifeIndicator> lifeIndicator, hyperCellIndicator;
    LifeType lifeType = LifeType::Life;

    void Set(LifeType type);
    void Refresh();
    void OnClickCurrencyShop() { OnClickShop(LobbyWidgetServices::ShopType::Currency); }
    void OnClickShop(LobbyWidgetServices::ShopType shopType);
};

// A summary of one player record, where the player chooses between two versions of the save.
class DataDisplayComponent : public platform::Component {
public:
    platform::Ref<platform::Text> timeText, levelText;
    platform::Ref<ToggleUIComponent> togglePremium;
    platform::Ref<platform::Text> lifeText, goldText, partsText, coreText;

    void Set(const UserData& data);
};

// One save slot: empty, or the record's date, time, level and chapter reached, with a remove mode.
class DataSlotComponent : public OrvAsset::UIComponent {
public:
    int slotIndex = 0;
    platform::Ref<ToggleUIComponent> toggleEmpty;
    platform::Ref<platform::Text> textDate, textTime;
    platform::Ref<LocalizationText> textLevel, textProgress;
    platform::Ref<ToggleUIComponent> toggleRemove;
    bool IsEmpty = true;

    int SlotIndex() const { return slotIndex; }
    void Set(const UserData* data);
    void SetRemoveMode(bool isRemoveMode);
    // The highest planet number the record has unlocked, 1 when none.
    static int ChapterOf(const UserData& data);

    void OnClickSelect() { onSelect.Invoke(this); }
    void OnClickRemove() { onRemove.Invoke(this); }
    platform::Event<DataSlotComponent*>& OnSelect() { return onSelect; }
    platform::Event<DataSlotComponent*>& OnRemove() { return onRemove; }

private:
    platform::Event<DataSlotComponent*> onSelect, onRemove;
};
