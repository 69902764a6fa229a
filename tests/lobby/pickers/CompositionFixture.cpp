/*
 * Gives composition tests an item panel and a module panel, and answers their requests for a
 * result picker at once. SetUp installs one opener per picker type, which counts the request,
 * builds a popup and hands it to the waiting start function. TearDown takes both openers out
 * again.
 */
#include "CompositionFixture.h"

void CompositionTest::SetUp() {
    PickerTest::SetUp();
    PickerOpener<ItemSelectPopup>::Install([this](PickerOpener<ItemSelectPopup>::Start start) {
        ++pickersOpened;
        itemPicker = MakePopup<ItemSelectPopup, IconItemComponent>();
        itemPicker->textTitle = Part<platform::Text>(itemPicker->GetGameObject(), "Title");
        // Runs last, when the popup is stored and has its title text, so both are ready for start
        // and for the test.
        start(*itemPicker);
    });
    PickerOpener<ModuleSelectPopup>::Install([this](PickerOpener<ModuleSelectPopup>::Start start) {
        ++pickersOpened;
        modulePicker = MakePopup<ModuleSelectPopup, IconModuleComponent>();
        start(*modulePicker);
    });
    itemPanel = MakePanel<CompositionItemPanel, IconItemComponent>("Items");
    modulePanel = MakePanel<CompositionModulePanel, IconModuleComponent>("Modules");
    itemPanel->Initialize();
    modulePanel->Initialize();
}

void CompositionTest::TearDown() {
    // The openers capture this fixture, so they must not stay installed after it.
    PickerOpener<ItemSelectPopup>::Install(nullptr);
    PickerOpener<ModuleSelectPopup>::Install(nullptr);
    PickerTest::TearDown();
}

namespace {

std::string Owned(const char* list, const std::vector<std::string>& ids) {
    std::string json = std::string("\"") + list + "\":[";
    for (size_t i = 0; i < ids.size(); ++i) {
        if (i > 0) json += ",";
        // The guid is a letter by position: the third id gets "c".
        json += "{\"gd\":\"" + std::string(1, static_cast<char>('a' + i)) + "\",\"id\":\"" + ids[i] + "\"}";
    }
    return json + "]";
}

}  // namespace

std::string CompositionTest::OwnedItems(const std::vector<std::string>& ids) {
    return Owned("itemInfos", ids);
}

std::string CompositionTest::OwnedModules(const std::vector<std::string>& ids) {
    return Owned("moduleInfos", ids);
}

std::vector<std::string> CompositionTest::SlotIds(const CompositionItemPanel& panel) const {
    std::vector<std::string> ids;
    for (const auto& slot : panel.slots) ids.push_back(slot->DataId());
    return ids;
}
