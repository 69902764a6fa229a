#pragma once

#include <memory>
#include <vector>

#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "shell/pages/OverlayPopup.h"

class DataDisplayComponent;
class DataSlotComponent;
class ToggleUIComponent;
class UserData;

// The save-slot screen over the one save record: choosing a slot loads the record (after a new-game
// question for an empty one), remove mode deletes it after a question, and it offers the settings and
// quitting. It takes no input until its show ends, nor while one of its dialogs is open.
class DataLoadPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "DataLoadPopup";
    const char* ClassName() const override { return kClassName; }

    std::vector<platform::Ref<DataSlotComponent>> slots;
    platform::Ref<ToggleUIComponent> toggleRemove;
    bool isRemoveMode = false;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void OnSelectData(DataSlotComponent* slot);
    void OnRemoveData(DataSlotComponent* slot);
    void Load(DataSlotComponent* slot);
    void OnClockRemoveMode();
    void OnClickOption();
    void OnClickExit();
    void RefreshState();
    // The slots show what the layout and FillSlots gave them.
    void RefreshData() {}
    // Slot 0 shows the stored record, when there is one; the others stay empty.
    void FillSlots();

protected:
    void OnCreate() override;
    void OnEndShow() override;
    bool OnBackKey() override;

private:
    std::vector<platform::Subscription> clicks_;
};

// Two versions of the record side by side; the chosen one is reported after a confirmation.
class DataResolvePopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "DataResolvePopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<DataDisplayComponent> firstData, secondData;

    void ReadLayout(const nlohmann::ordered_json& params) override;
    void Set(std::shared_ptr<const UserData> first, std::shared_ptr<const UserData> second);
    void OnClickData(bool isFirst);
    platform::Event<const UserData*>& OnSelectData() { return onSelectData_; }

private:
    std::vector<platform::Subscription> clicks_;
    std::shared_ptr<const UserData> first_, second_;
    platform::Event<const UserData*> onSelectData_;
};
