#pragma once

#include <string>
#include <vector>

#include "PickerFixture.h"
#include "lobby/pickers/CompositionPanels.h"
#include "lobby/pickers/ItemPickers.h"
#include "lobby/pickers/PickerOpener.h"

// A composition panel of each kind with three slot icons and its toggles; their result pickers open
// at once as fresh popups the test can confirm or cancel.
class CompositionTest : public PickerTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Owned items (or modules) "a", "b", ... of the given master ids, plus the members given.
    static std::string OwnedItems(const std::vector<std::string>& ids);
    static std::string OwnedModules(const std::vector<std::string>& ids);
    std::vector<std::string> SlotIds(const CompositionItemPanel& panel) const;

    CompositionItemPanel* itemPanel = nullptr;
    CompositionModulePanel* modulePanel = nullptr;
    ItemSelectPopup* itemPicker = nullptr;
    ModuleSelectPopup* modulePicker = nullptr;
    int pickersOpened = 0;

private:
    template <class Panel, class Icon> Panel* MakePanel(const char* name) {
        platform::GameObject* object = platform::GameObject::Create(name, &canvas->GetTransform());
        Panel* panel = object->AddComponent<Panel>();
        for (int i = 0; i < 3; ++i) {
            Icon* slot = MakeIcon<Icon>("Slot");
            slot->GetTransform().SetParent(&object->GetTransform());
            slot->isSlot = true;
            slot->slotIndex = i;
            panel->slots.emplace_back(slot);
        }
        panel->toggleCompositionLock = Toggle(*object, "Lock");
        panel->toggleComposition = Toggle(*object, "Compose");
        return panel;
    }
};
