#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "battle/interface/HudTemplate.h"
#include "foundation/FlexibleList.h"
#include "foundation/UIComponent.h"
#include "masterdata/Master.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"
#include "playerdata/StatusBonusData.h"
#include "playerdata/UserConfig.h"
#include "playerdata/UserDataRecords.h"

namespace platform {
class GameObject;
class Transform;
}  // namespace platform
class StatusComponent;
class ToggleUIComponent;

// Whether a remembered master buffer is the one given: compared by owner, without taking a reference; an
// expired one (master data loaded anew) never matches.
inline bool IsSameMasterBuffer(const std::weak_ptr<const MasterBuffer>& known,
                               const std::shared_ptr<const MasterBuffer>& buffer) {
    return buffer != nullptr && !known.expired() && !known.owner_before(buffer) && !buffer.owner_before(known);
}

// The status rows of one entity inside an information panel: fixed rows for the numbers every kind may
// have, and three pooled lists (effects, skills, renovation stats) refilled front to back. Each Set
// computes the rows of one kind from the master record, the bonuses the caller summed and the master
// settings, then hands the same call to the connected panels. Every row may be absent.
class StatusEntityPanel : public OrvAsset::UIComponent {
public:
    platform::Ref<StatusComponent> resource, buildTime, power, ct, count;
    platform::Ref<StatusComponent> hp, def, shield, att, pen, delay, range, eRange;
    platform::Ref<platform::Transform> eRangeRoot1, eRangeRoot2;
    platform::Ref<StatusComponent> melee, ranged, suicide, move, targeting, knockBack;
    HudTemplate<StatusComponent> effectTemplate, skillTemplate, renovationEffectTemplate;
    platform::Ref<platform::GameObject> renovationEffectPanel;
    std::vector<platform::Ref<StatusEntityPanel>> connectedPanels;
    platform::Ref<ToggleUIComponent> toggleDetailed;

    // Rows by path below the panel ("hp", "eRangeRoot1", ...), the templates as {"parent", "object"},
    // "connectedPanels" as a list of paths, "renovationEffectPanel" and "toggleDetailed" by path.
    void ReadLayout(const nlohmann::ordered_json& params);

    // The pools, made on first use from their templates (null without one).
    FlexibleList<StatusComponent>* Effects();
    FlexibleList<StatusComponent>* Skills();
    FlexibleList<StatusComponent>* RenovationEffects();

    void Initialize();
    void Clear();

    void Set(const MasterBuildingStatus& master, const StatusBonusData& bonus);
    void Set(const std::vector<UserDataRecords::RenovationInfo>* renovationInfos);
    void Set(const MasterWeaponStatus& master, const StatusBonusData& bonus);
    void Set(const MasterMonster& master, MasterDifficultyType difficulty);
    // building may be empty (no buffer): the module alone.
    void Set(const MasterModule& master, const MasterBuildingStatus& building);
    void Set(const MasterItem& master, const StatusBonusData& bonus);
    void Set(const MasterSkill& master, int enhance, const StatusBonusData& bonus);
    void Set(const MasterSpecialProduct& master);
    void Set(const MasterFieldObject& master);
    void Set(const MasterStageProperty& master);

    // The largest "limit" of the "sk_delay_limit" skill texts; 0 with none. A text that does not parse
    // counts as none.
    static int GetDelayLimitBySkill(const std::vector<std::optional<std::string>>& skills);

    // A difficulty's change of a monster value, as the battle applies it.
    struct MonsterValues {
        int hp = 0, def = 0, shield = 0, att = 0, delay = 0, move = 0;
    };
    static MonsterValues AdjustedMonster(const MasterMonster& master, MasterDifficultyType difficulty);

    void RefreshPanels();
    static platform::SpritePtr AttTypeSprite(MasterAttackType type);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    FlexibleList<StatusComponent>* Pool(std::unique_ptr<FlexibleList<StatusComponent>>& pool,
                                        const HudTemplate<StatusComponent>& from);
    void SetEffect(bool isDisabled, int value, const std::string& property, bool isPlusGood);
    void SetEffect(bool isDisabled, int value, const std::string& property);
    void SetEffect(bool isDisabled, float value1, float value2, const std::string& property);
    void SetEffect(bool isDisabled, int value1, float value2, const std::string& property);
    void SetSkill(const std::optional<std::string>& data, const StatusBonusData& bonus, bool isDisabled);
    // Whether the skill text has a description in the current language (remembered per text).
    bool IsDescribed(const std::string& skillText);
    // One description row in the skill list.
    void SetDescription(std::function<std::string()> description);
    void SetFieldObject(const MasterFieldObject& master);
    void SetStageProperty(const MasterStageProperty& master);
    void PlaceEffectRange(int effectRange);
    template <class F> void ForConnected(F&& call);

    // The skill texts of the building levels lately shown and their delay limits, read out of master data
    // and parsed once per record rather than on every Set (a level page goes through a building's levels).
    struct LevelSkills {
        std::weak_ptr<const MasterBuffer> buffer;
        std::string id;
        int index = 0;
        int level = 0;
        std::array<std::optional<std::string>, 4> texts;
        int delayLimit = 0;
    };
    const LevelSkills& SkillsOf(const MasterBuildingStatus& master);

    std::array<LevelSkills, 4> levelSkills_;
    size_t nextLevelSkills_ = 0;
    std::unique_ptr<FlexibleList<StatusComponent>> effects_, skills_, renovationEffects_;
    struct DescribedSkill {
        std::string text;
        LanguageType language = LanguageType::None;
        bool described = false;
    };
    std::vector<DescribedSkill> describedSkills_;
    platform::Subscription detailedChanged_;
};

template <class F> void StatusEntityPanel::ForConnected(F&& call) {
    for (const auto& connected : connectedPanels) {
        StatusEntityPanel* panel = connected.Get();
        if (panel != nullptr && panel != this) call(*panel);
    }
}
