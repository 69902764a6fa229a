#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "battle/interface/GamePanel.h"
#include "battle/interface/HudTemplate.h"
#include "foundation/FlexibleList.h"
#include "masterdata/Master.h"
#include "masterdata/MasterShopTables.h"
#include "platform/render/Sprite.h"
#include "platform/scene/Event.h"
#include "platform/scene/Ref.h"

namespace OrvAsset {
class UITransitionComponent;
}
namespace platform {
class GameObject;
class Image;
class Text;
} // namespace platform
class ElementComponent;
class FusionRecipeButton;
class GameEntity;
class GameItemComponent;
class GameSkillComponent;
class GameSpecialProductComponent;
class LocalizationText;
class StatusComponent;
class ToggleUIComponent;

// The status of what the page has selected: a building (re-read at a fixed rate while it stays
// selected), a skill, an item or a special product, with the rows that apply; a placeholder while
// nothing is selected. The detail and fusion-recipe buttons open their popups over a paused battle.
class GameStatusPanel : public GamePanel {
public:
    enum Row { Hp, Def, Shield, Att, Pen, Delay, Range, Power, CoolTime, Count, RowCount };

    float refreshTime = 0.5f;
    platform::Ref<platform::Image> image, imageNe;
    platform::Ref<ElementComponent> elementComponent;
    platform::Ref<LocalizationText> textName;
    platform::Ref<platform::Image> iconMaxEnhance, iconRenovation;
    std::vector<platform::SpritePtr> renovationSprites;
    platform::Ref<platform::GameObject> subTitleRoot;
    platform::Ref<LocalizationText> textLevel;
    platform::Ref<platform::Image> iconMonsterType, iconSpecialProduct;
    std::array<platform::Ref<platform::Text>, RowCount> texts;
    std::array<platform::Ref<ToggleUIComponent>, RowCount> toggles;
    platform::Ref<platform::Image> iconAttType;
    HudTemplate<StatusComponent> effectTemplate;
    // The monster icon's template, only switched off here.
    platform::Ref<platform::GameObject> monsterTemplate;
    platform::Ref<FusionRecipeButton> fusionRecipeButton;
    platform::Ref<ToggleUIComponent> toggleDetail;
    platform::Ref<OrvAsset::UITransitionComponent> emptyPanel;

    float refreshFactor = 100.0f;
    int refreshValue = 0;
    int entityId = -1;
    std::string skillId, itemId, specialProduct;

    static float RefreshFactorOf(float refreshTime);
    // The name line of a building or skill at an enhancement: "{0} +{1}" strictly between 0 and the
    // maximum, else the bare name (with the maximum mark from the maximum up).
    struct NameLine {
        std::string text;
        bool maxMark = false;
    };
    static NameLine EnhancedName(const std::string& name, int enhance, int maxEnhance);
    // The item whose picture an item building shows ("it_" + its id past the team prefix); empty for an
    // id too short to carry one.
    static std::string ItemSpriteIdOf(const std::string& buildingId);
    // The effect rows of a special product, in their fixed order.
    struct Effect {
        const char* property;
        int value;
        bool positiveIsGood;
        bool asRatio;
    };
    static std::vector<Effect> EffectsOf(const MasterSpecialProduct& product);

    static void Read(platform::GameObject& object, const nlohmann::ordered_json& params);
    void ReadLayout(const nlohmann::ordered_json& params);

    void Initialize(GameManager& manager, IGamePage* page) override;
    void Process(float deltaTime) override;

    void Set(GameEntity& entity);
    void Set(GameSkillComponent& button);
    void Set(GameItemComponent& button);
    void Set(GameSpecialProductComponent& button);
    void OnClickDetail();
    void OnClickFusionRecipe();

    // Times a selection was drawn (tests read it).
    int SetCount() const { return setCount_; }
    bool RowOn(Row row) const;
    const std::string& RowText(Row row) const;
    std::string NameText() const;
    int EffectRows() const { return effectsShown_; }
    std::vector<StatusComponent*> Effects() const;

private:
    void ShowMain(bool show);
    void ShowEmpty(bool show);
    void SetRow(Row row, bool on);
    void SetRowText(Row row, const std::string& text);
    // A whole number in a row, formatted only when it is not the one the row shows.
    void SetRowNumber(Row row, int value);
    void ForgetShown();
    // What a building's header was drawn from: a re-read of the same building redraws only its numbers.
    struct Header {
        int entityId = -1;
        int level = 0;
        int enhance = 0;
        size_t renovations = 0;
        std::string specialProduct;
        std::string itemId;
        bool operator==(const Header&) const = default;
    };
    bool SameHeader(const GameEntity& entity) const;
    void SetBuildingHeader(GameEntity& entity);
    void SetBuildingRows(GameEntity& entity);
    void ClearEffects();
    void SetName(const std::string& text);
    void SetElement(MasterElementType type, const std::string& id);
    void HideMarks();

    std::unique_ptr<FlexibleList<StatusComponent>> effects;
    std::vector<platform::Subscription> buttonClicks;
    int effectsShown_ = 0;
    int setCount_ = 0;
    std::string nameText_;
    Header header_;
    bool coreShown_ = false;
    std::array<int, RowCount> rowValues_{};
    std::array<bool, RowCount> rowNumbered_{};
    // The range row of a function entity shows its area, "{0}x{1}".
    bool rangeIsArea_ = false;
    MasterAttackType attTypeShown_ = MasterAttackType::None;
    bool attTypeSet_ = false;
};
