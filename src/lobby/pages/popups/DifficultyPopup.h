/*
 * Declares the difficulty picker and the event that reports its closing. The opener subscribes to
 * OnConfirm, calls Set with the planet's info once the layout is read, and can read Difficulty
 * from the popup that the event hands over.
 */
#pragma once

#include <vector>

#include "masterdata/MasterEnums.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/UserData.h"
#include "shell/pages/OverlayPopup.h"

class LocalizationText;
class ToggleUIComponent;

// Easy, Normal or Hard for one planet, Hard locked without the planet's trophy. Each accepted pick is
// written to the player's record at once; every close (button or back key) confirms.
class DifficultyPopup : public OverlayPopup {
public:
    static constexpr const char* kClassName = "DifficultyPopup";
    const char* ClassName() const override { return kClassName; }

    platform::Ref<ToggleUIComponent> toggleHardLock;
    platform::Ref<ToggleUIComponent> selectEasy;
    platform::Ref<ToggleUIComponent> selectNormal;
    platform::Ref<ToggleUIComponent> selectHard;
    platform::Ref<LocalizationText> textDifficulty;
    platform::Ref<LocalizationText> textDescription;
    platform::Ref<ToggleUIComponent> toggleDetail;
    platform::Ref<LocalizationText> textDetail;

    void ReadLayout(const nlohmann::ordered_json& params) override;

    void Set(const UserData::PlanetInfo& info);
    MasterDifficultyType Difficulty() const { return difficulty_; }
    // Changes the field alone: the record and the widgets follow only at the next Refresh.
    void SetDifficulty(MasterDifficultyType value) { difficulty_ = value; }
    platform::Event<DifficultyPopup*>& OnConfirm() { return onConfirm_; }

    void OnClickEasy();
    void OnClickNormal();
    void OnClickHard();
    void OnClickInfo();
    void OnClickClose();

protected:
    bool OnBackKey() override;

private:
    void Refresh();

    // None until Set, which turns a saved None into Easy.
    MasterDifficultyType difficulty_ = MasterDifficultyType::None;
    platform::Event<DifficultyPopup*> onConfirm_;
    std::vector<platform::Subscription> clicks_;
    // Stays true after the first close, so the event fires once per popup instance.
    bool confirmed_ = false;
};
