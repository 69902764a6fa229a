#pragma once

#include <string>

#include <nlohmann/json.hpp>

#include "lobby/panels/StatusEntityPanel.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/StatusComponent.h"
#include "support/EngineTest.h"

// The panels' master data (a tower at three levels with delay-limit skills, a wall and its item, a
// fusion, monsters at the suicide and melee thresholds, a full module, a skill, a weapon, map objects)
// with English texts, and status panels built from layouts as the content authors them.
class PanelTest : public testsupport::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // A status row: value, bonus, localized value, effect, skill and disabled labels, a pin.
    static nlohmann::ordered_json RowNode(const std::string& name);
    // A status panel with every fixed row, the effect-range roots, the three pools and a detailed toggle.
    static nlohmann::ordered_json StatusPanelNode(const std::string& name = "Status");
    StatusEntityPanel* MakeStatusPanel();
    // An information panel of a layout class with a picture, name, marks, an empty toggle, a grade icon
    // and a status panel ("Status"), made and initialized.
    static nlohmann::ordered_json InformationPanelNode(const std::string& className);
    template <class T> T* MakeInformationPanel(const std::string& className) {
        platform::GameObject* made = BuildNode(InformationPanelNode(className));
        T* panel = made != nullptr ? made->GetComponent<T>() : nullptr;
        if (panel != nullptr) panel->Initialize(0);
        return panel;
    }
    platform::GameObject* BuildNode(const nlohmann::ordered_json& node);

    static bool Shown(const platform::Ref<StatusComponent>& row) {
        return row.Get() != nullptr && row->GetGameObject().ActiveSelf();
    }
    static std::string Value(const platform::Ref<StatusComponent>& row) { return row->textValue->GetText(); }
    static std::string Bonus(const platform::Ref<StatusComponent>& row) { return row->textBonus->GetText(); }
    static std::string Up(const std::string& n) { return "(<size=20>\u25B2</size>" + n + ")"; }
    static std::string Down(const std::string& n) { return "(<size=20>\u25BC</size>" + n + ")"; }
    // The texts of the shown rows of a pool, in order.
    static std::vector<std::string> EffectTexts(FlexibleList<StatusComponent>* pool);
    static std::vector<std::string> SkillTexts(FlexibleList<StatusComponent>* pool);
    static std::vector<std::string> EffectKeys(FlexibleList<StatusComponent>* pool);
    static std::vector<bool> Disabled(FlexibleList<StatusComponent>* pool);

    platform::GameObject* canvas = nullptr;
};

extern const char* const kPanelMaster;
