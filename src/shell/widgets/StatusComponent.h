#pragma once

#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "foundation/UIComponent.h"
#include "masterdata/MasterEnums.h"
#include "platform/math/Color.h"
#include "platform/render/Sprite.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "playerdata/StatusBonusData.h"
#include "playerdata/UserConfig.h"

namespace platform {
class Image;
class Text;
}  // namespace platform
class LocalizationText;
class ToggleUIComponent;

// One row of a status list: a stat's icon and name with its value after bonuses and the bonus beside it
// in a good or bad colour, or an effect, skill or player-upgrade line from a localization key. The owner
// picks the values; the row formats, colours and shows. Every part may be absent.
class StatusComponent : public OrvAsset::UIComponent {
public:
    platform::Ref<platform::Image> icon;
    bool isIconFixed = false;
    platform::Ref<LocalizationText> textName;
    bool isNameFixed = false;
    platform::Ref<platform::Text> textValue;
    platform::Ref<LocalizationText> textLocalizedValue;
    platform::Color colorDefault{1.0f, 1.0f, 1.0f, 1.0f};
    platform::Color colorMin{1.0f, 0.8f, 0.3f, 1.0f};
    platform::Ref<platform::Text> textBonus;
    // Added to the bonus label's font size for its arrow.
    int bonusFontSizeDiff = 0;
    platform::Color colorGood{0.3f, 1.0f, 0.45f, 1.0f};
    platform::Color colorBad{1.0f, 0.35f, 0.3f, 1.0f};
    platform::Ref<LocalizationText> textEffect;
    platform::Ref<LocalizationText> textSkill;
    // Mirrors the effect line in the disabled look.
    platform::Ref<LocalizationText> textDisabled;
    platform::Ref<platform::GameObject> pin;
    platform::Ref<ToggleUIComponent> toggleDisabled;

    void Initialize() { Clear(); }
    void Clear();
    bool IsDisabled() const;
    void SetIsDisabled(bool value);

    void Set(const platform::SpritePtr& sprite, const std::string& nameKey);
    void SetStatus(int value, int bonus, bool isPlusGood, int minValue);
    // With count 2 or more the hit count follows the value ("10x3").
    void SetStatus(int value, int bonus, int count, bool isPlusGood, int minValue);
    void SetStatus(float value, float bonus, bool isPlusGood, float minValue);
    void SetStatus(float value, float bonus, int count, bool isPlusGood, float minValue);
    // The bonus is bonusPercent % of the value, rounded half to even.
    void SetStatusPercent(int value, int bonusPercent, bool isPlusGood, int minValue);
    // isFixed shows the pin of a range that bonuses do not change.
    void SetRange(int value, int bonus, bool isPlusGood, int minValue, bool isFixed);
    // An area of n x n cells.
    void SetEffectRange(int value, int bonus, bool isPlusGood, int minValue);
    void SetTargeting(const std::string& aoe);
    void SetBonusText(float value);
    void SetBonusText(const std::string& text);
    static void SetColor(platform::Text* label, const platform::Color& color);

    // "effect_" + property + "_good" or "_bad" with the absolute value.
    void SetEffect(int value, const std::string& property, bool isPlusGood);
    // "effect_" + property with the signed value.
    void SetEffect(float value, const std::string& property);
    void SetEffect(float value1, float value2, const std::string& property);
    // As SetEffect, with the text's placeholders coloured; the label's colour is left alone.
    void SetEffectParam(int value, const std::string& property, bool isPlusGood);
    void SetEffectParam(float value, const std::string& property);
    void SetSkill(const std::string& nameKey, std::function<std::string()> descriptionFunc, bool isDisabled);
    // Describes a skill text with a bonus in the current language.
    using SkillDescriber = std::string (*)(const std::string& skillText, const StatusBonusData& bonus);
    // A skill row described from its skill text and bonus. A row that already shows both keeps its text,
    // and the row remembers its last few descriptions, so showing a skill again makes no new text.
    void SetSkill(std::string_view skillText, const StatusBonusData& bonus, bool isDisabled, SkillDescriber describe);
    void SetPlayerUpgrade(int value, MasterPlayerUpgradeType type);

    // "effect_" + property + "_good" or "_bad": the good one when the value's sign is favourable.
    static std::string EffectKey(int value, const std::string& property, bool isPlusGood);
    // The key of the effect line last set, empty after Clear.
    const std::string& ShownEffectKey() const { return effectKey_; }

private:
    // How an effect line is made from its key and values.
    enum class EffectForm { None, PlainInt, Plain, Pair, ParamInt, Param, Upgrade };
    // The language and debug mode a remembered text was made in.
    struct TextStamp {
        LanguageType language = LanguageType::None;
        bool debugMode = false;
        bool operator==(const TextStamp&) const = default;
    };
    static TextStamp CurrentStamp();
    // A text this row made lately, kept so that showing the same line again costs no new text.
    struct RememberedEffect {
        std::string key;
        EffectForm form = EffectForm::None;
        double values[2] = {0.0, 0.0};
        TextStamp stamp;
        std::string text;
    };
    struct RememberedSkill {
        std::string skillText;
        StatusBonusData bonus;
        TextStamp stamp;
        std::string description;
    };
    static constexpr size_t kRemembered = 4;

    void ShowValue(const std::string& text, bool isMin, float bonus, bool isGood, bool hasBonus);
    // The int and float forms share this: the sum never shows below minValue.
    template <typename T> void ShowSum(T value, T bonus, int count, bool isPlusGood, T minValue);
    // "effect_" + property + suffix, built in kept room.
    const std::string& EffectKeyOf(std::string_view property, std::string_view suffix = {});
    // True when the line already shows this key in this form with these values: its colour and the row
    // are set again and its localize function is kept, so redrawing the same effect makes no new text.
    bool KeepsEffect(const std::string& key, EffectForm form, double value1, double value2,
                     const platform::Color* color);
    // Shows the effect line the last KeepsEffect recorded, from the row's memory when it made it lately.
    void ShowEffect(const platform::Color* color);
    // The effect line of the recorded key, form and values in the current language.
    std::string EffectText() const;
    void ShowRow();

    std::string effectKey_;
    EffectForm effectForm_ = EffectForm::None;
    double effectValues_[2] = {0.0, 0.0};
    std::string keyRoom_;
    std::string bonusRoom_;
    // What the skill line was last described from; any other write to the row forgets it.
    bool skillShown_ = false;
    std::string skillText_;
    StatusBonusData skillBonus_;
    SkillDescriber describe_ = nullptr;
    std::array<RememberedEffect, kRemembered> effectTexts_;
    size_t nextEffectText_ = 0;
    std::array<RememberedSkill, kRemembered> skillTexts_;
    size_t nextSkillText_ = 0;
};
