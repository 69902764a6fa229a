#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "foundation/UIComponent.h"
#include "lobby/panels/IEntityInformationPanel.h"
#include "lobby/panels/StatusEntityPanel.h"
#include "masterdata/MasterEnums.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Image.h"
#include "playerdata/UserDataRecords.h"
#include "shell/text/LocalizationText.h"
#include "shell/ui/LayoutRefs.h"
#include "shell/widgets/ToggleUIComponent.h"

class IGameStatusProvider;

// What every information panel shares whatever its record: picture, name, enhancement mark and the
// status rows, the empty state, and the mark's rule.
class InformationPanelBase : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Image> image;
    platform::Ref<LocalizationText> textName;
    platform::Ref<LocalizationText> textEnhance;
    platform::Ref<platform::Image> imageMaxEnhance;
    platform::Ref<platform::Image> imageRenovation;
    // The badge per number of renovation stats: element n - 1 for n stats.
    std::vector<platform::SpritePtr> renovationSprites;
    platform::Ref<StatusEntityPanel> statusPanel;
    platform::Ref<ToggleUIComponent> toggleEmpty;

    // "image", "textName", "textEnhance", "imageMaxEnhance", "imageRenovation", "statusPanel", "toggleEmpty"
    // by path; "renovationSprites" as a list of resource ids.
    void ReadBaseLayout(const nlohmann::ordered_json& params);

    // The stats of the active renovation slot of a building or weapon record; none when the index lies
    // outside the slots.
    template <class Info> static const std::vector<UserDataRecords::RenovationInfo>* ActiveRenovation(const Info& info) {
        if (!info.rv || info.ra < 0 || static_cast<size_t>(info.ra) >= info.rv->size()) return nullptr;
        return &(*info.rv)[static_cast<size_t>(info.ra)].v;
    }

protected:
    // The empty state of Initialize: no picture, no name, no marks, the rows cleared.
    void InitializeBase();
    // The record was found: its picture (image enabled exactly with a sprite) and name key.
    void ShowFound(const platform::SpritePtr& sprite, const std::string& id);
    // No record: no picture, no name, the rows cleared, the empty toggle on.
    void ShowNotFound();
    // The enhancement mark. renovation: the active slot's stats (buildings and weapons); touchRenovation
    // false leaves the badge alone (skills).
    void SetEnhanceMark(int enhance, int maxEnhance, const std::vector<UserDataRecords::RenovationInfo>* renovation,
                        bool touchRenovation);
    void SetEmpty(bool empty);
};

// The information view of one entity of record type T. Initialize brings it to the empty state and runs
// Set once with the empty record; Set stores the record and redraws through Refresh, which each kind
// overrides. The property setters only store.
template <class T> class InformationEntityPanel : public InformationPanelBase, public IEntityInformationPanel<T> {
public:
    const IGameStatusProvider* StatusProvider() const { return statusProvider_; }
    void SetStatusProvider(const IGameStatusProvider* value) { statusProvider_ = value; }
    const T& Data() const { return data_; }
    void SetData(const T& value) { data_ = value; }
    int Upgrade() const { return upgrade_; }
    void SetUpgrade(int value) { upgrade_ = value; }
    MasterDifficultyType Difficulty() const { return difficulty_; }
    void SetDifficulty(MasterDifficultyType value) { difficulty_ = value; }

    // index: the page to start on, for the paged panels.
    void Initialize(int index) override {
        (void)index;
        InitializeBase();
        Set(nullptr, T{}, 0, MasterDifficultyType::Normal);
    }
    void Set(const IGameStatusProvider* statusProvider, const T& data, int upgrade,
             MasterDifficultyType difficulty) override {
        SetStatusProvider(statusProvider);
        SetData(data);
        SetUpgrade(upgrade);
        SetDifficulty(difficulty);
        Refresh();
    }
    virtual void Refresh() {}

private:
    const IGameStatusProvider* statusProvider_ = nullptr;
    T data_{};
    int upgrade_ = -1;
    MasterDifficultyType difficulty_ = MasterDifficultyType::None;
};
