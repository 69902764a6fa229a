/*
 * Fills one row of icon, name, value, bonus, effect and skill, and switches the row on. The
 * numeric setters end in ShowValue. Effect setters build a text key and ask KeepsEffect whether
 * the row already shows it; if not, KeepsEffect has stored the new record that ShowEffect and its
 * callback read, so it must run first. Finished effect and skill texts are also remembered in
 * small arrays, stamped with the language and debug mode they were made under. Clear empties the
 * row, forgets its records and hides it.
 */
#include "shell/widgets/StatusComponent.h"

#include <algorithm>
#include <cmath>
#include <charconv>
#include <cstdlib>

#include "foundation/MathUtil.h"
#include "platform/math/Rounding.h"
#include "platform/records/TextFormat.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "playerdata/Common.h"
#include "shell/ResourcePaths.h"
#include "shell/text/Localization.h"
#include "shell/text/LocalizationText.h"
#include "shell/widgets/ToggleUIComponent.h"

namespace {

// The remembered entry that matches, or the oldest one to be written over (made says which).
template <class Entry, size_t N, class Matches>
Entry& RememberedOrOldest(std::array<Entry, N>& entries, size_t& next, Matches matches, bool& made) {
    // A hit leaves next alone, so entries are replaced in the order they were written, not by how
    // recently they were used.
    for (Entry& known : entries) {
        if (matches(known)) {
            made = false;
            return known;
        }
    }
    // The entry still holds its old contents: when made is true the caller must overwrite every
    // field, or a later search could match a mix of two entries.
    Entry& oldest = entries[next];
    // Wraps round: with four entries, 3 is followed by 0.
    next = (next + 1) % N;
    made = true;
    return oldest;
}

// The float form has a tolerance and the int form is exact; the shared name lets ShowSum work with
// both types.
bool IsZero(float value) { return OrvAsset::MathUtil::Approximately(value, 0.0f); }
bool IsZero(int value) { return value == 0; }

// A favourable bonus agrees in sign with isPlusGood.
bool IsGoodBonus(float bonus, bool isPlusGood) {
    // With isPlusGood false, as for a cost, a bonus of -2 is good. A bonus of 0 is never good.
    return (bonus > 0.0f && isPlusGood) || (bonus < 0.0f && !isPlusGood);
}

void Empty(LocalizationText* label) {
    if (label == nullptr) return;
    // Dropped so that the old function cannot fill the emptied label again.
    label->SetLocalizeFunction(nullptr);
    label->SetText(std::string());
}

// An unchanged text is left alone: the label keeps its room and its measure.
void SetIfChanged(platform::Text* label, const std::string& text) {
    // Takes no null label; the callers check first.
    if (label->GetText() != text) label->SetText(text);
}

void Empty(platform::Text* label) {
    if (label != nullptr) label->SetText(std::string());
}

// An empty key empties the label (a key of its own would leave the last text standing).
void SetKeyOrEmpty(LocalizationText* label, const std::string& key) {
    if (label == nullptr) return;
    if (key.empty()) {
        label->SetText(std::string());
    } else {
        label->SetKey(key);
    }
}

}  // namespace

void StatusComponent::Clear() {
    // A fixed icon keeps both its sprite and its visibility, as a fixed name keeps its text below.
    if (platform::Image* image = icon.Get(); image != nullptr && !isIconFixed) {
        image->SetSprite(nullptr);
        image->GetGameObject().SetActive(false);
    }
    if (!isNameFixed) Empty(textName.Get());
    Empty(textValue.Get());
    Empty(textBonus.Get());
    Empty(textEffect.Get());
    Empty(textDisabled.Get());
    Empty(textSkill.Get());
    // The labels are now empty, so the records must go too. Otherwise setting the same effect or
    // skill again would count as already shown and leave the row blank.
    effectKey_.clear();
    effectForm_ = EffectForm::None;
    skillShown_ = false;
    SetIsDisabled(false);
    if (platform::GameObject* mark = pin.Get()) mark->SetActive(false);
    GetGameObject().SetActive(false);
}

bool StatusComponent::IsDisabled() const {
    const ToggleUIComponent* toggle = toggleDisabled.Get();
    // A row without the toggle counts as not disabled.
    return toggle != nullptr && toggle->IsOn();
}

void StatusComponent::SetIsDisabled(bool value) {
    if (ToggleUIComponent* toggle = toggleDisabled.Get()) toggle->SetIsOn(value);
}

void StatusComponent::ShowRow() { GetGameObject().SetActive(true); }

void StatusComponent::Set(const platform::SpritePtr& sprite, const std::string& nameKey) {
    // The name is about to be replaced, so the next SetSkill with a text must fill its labels
    // again rather than take its short way.
    skillShown_ = false;
    if (platform::Image* image = icon.Get()) {
        image->SetSprite(sprite);
        // Needed after Clear, which switches the icon's object off.
        image->GetGameObject().SetActive(true);
    }
    SetKeyOrEmpty(textName.Get(), nameKey);
    ShowRow();
}

void StatusComponent::ShowValue(const std::string& text, bool isMin, float bonus, bool isGood,
                                bool hasBonus) {
    if (platform::Text* value = textValue.Get()) {
        SetIfChanged(value, text);
        // Set even when the text is unchanged, because the same number can be at its minimum in
        // one call and above it in the next.
        value->SetColor(isMin ? colorMin : colorDefault);
    }
    if (platform::Text* label = textBonus.Get()) {
        if (!hasBonus) {
            label->SetText(std::string());
        } else {
            SetBonusText(bonus);
            label->SetColor(isGood ? colorGood : colorBad);
        }
    }
    ShowRow();
}

void StatusComponent::SetStatus(int value, int bonus, bool isPlusGood, int minValue) {
    SetStatus(value, bonus, 1, isPlusGood, minValue);
}

// Adds the bonus and holds the result at minValue or above. A value of 10 with a bonus of -12 and
// a minimum of 1 sums to -2 and shows 1 in colorMin, while the bonus label still shows the full 12
// with a down arrow.
template <typename T>
void StatusComponent::ShowSum(T value, T bonus, int count, bool isPlusGood, T minValue) {
    const T sum = value + bonus;
    const T shown = std::max(minValue, sum);
    // A count below 2 adds no suffix; 7.5 with a count of 3 reads "7.5x3".
    const std::string text =
        count < 2 ? platform::Format("{0:0.#}", {shown}) : platform::Format("{0:0.#}x{1}", {shown, count});
    // A minimum of 0 still limits the number but never brings the minimum colour.
    ShowValue(text, !IsZero(minValue) && minValue >= sum, static_cast<float>(bonus),
              IsGoodBonus(static_cast<float>(bonus), isPlusGood), !IsZero(bonus));
}

void StatusComponent::SetStatus(int value, int bonus, int count, bool isPlusGood, int minValue) {
    ShowSum(value, bonus, count, isPlusGood, minValue);
}

void StatusComponent::SetStatus(float value, float bonus, bool isPlusGood, float minValue) {
    SetStatus(value, bonus, 1, isPlusGood, minValue);
}

void StatusComponent::SetStatus(float value, float bonus, int count, bool isPlusGood, float minValue) {
    ShowSum(value, bonus, count, isPlusGood, minValue);
}

void StatusComponent::SetStatusPercent(int value, int bonusPercent, bool isPlusGood, int minValue) {
    // The percentage becomes a whole bonus before it is added: 15 percent of 45 is 6.75, rounded
    // to 7, and the row shows 52.
    const int bonus = platform::RoundHalfToEven(static_cast<float>(value * bonusPercent) * 0.01f);
    SetStatus(value, bonus, isPlusGood, minValue);
}

void StatusComponent::SetRange(int value, int bonus, bool isPlusGood, int minValue, bool isFixed) {
    SetStatus(value, bonus, isPlusGood, minValue);
    // Set on each call, in both directions, so a reused row does not keep the mark of its previous
    // range.
    if (platform::GameObject* mark = pin.Get()) mark->SetActive(isFixed);
}

void StatusComponent::SetEffectRange(int value, int bonus, bool isPlusGood, int minValue) {
    // One side of a square: a value of 2 with a bonus of 1 reads "3x3". The minimum limits the
    // side, but false is passed below, so its colour is not used.
    const int cells = std::max(minValue, value + bonus);
    ShowValue(platform::Format("{0}x{1}", {cells, cells}), false, static_cast<float>(bonus),
              IsGoodBonus(static_cast<float>(bonus), isPlusGood), bonus != 0);
}

void StatusComponent::SetTargeting(const std::string& aoe) {
    if (aoe.empty()) {
        if (LocalizationText* label = textLocalizedValue.Get()) label->SetKey("target_single");
        // Removes the area text that an earlier call may have put in brackets here.
        Empty(textBonus.Get());
    } else {
        if (LocalizationText* label = textLocalizedValue.Get()) label->SetKey("target_range");
        SetBonusText(aoe);
    }
    ShowRow();
}

void StatusComponent::SetBonusText(float value) {
    platform::Text* label = textBonus.Get();
    if (label == nullptr) return;
    // "(<size={0}>▼</size>{1:0.#})", or the up arrow, built in kept room.
    char size[16];
    // to_chars writes no terminating zero, so the digits are appended up to written.ptr.
    const auto written = std::to_chars(size, size + sizeof size, label->FontSize() + bonusFontSizeDiff);
    bonusRoom_.assign("(<size=").append(size, written.ptr);
    // The arrow carries the sign and the number after it is absolute: -3 at size 20 gives
    // "(<size=20>▼</size>3)".
    bonusRoom_.append(value < 0.0f ? ">\u25BC</size>" : ">\u25B2</size>");
    bonusRoom_.append(platform::Format("{0:0.#}", {std::fabs(value)})).push_back(')');
    SetIfChanged(label, bonusRoom_);
}

void StatusComponent::SetBonusText(const std::string& text) {
    platform::Text* label = textBonus.Get();
    if (label == nullptr) return;
    bonusRoom_.assign("(").append(text).push_back(')');
    SetIfChanged(label, bonusRoom_);
}

void StatusComponent::SetColor(platform::Text* label, const platform::Color& color) {
    if (label != nullptr) label->SetColor(color);
}

std::string StatusComponent::EffectKey(int value, const std::string& property, bool isPlusGood) {
    // A negative value reverses isPlusGood, and 0 counts as positive. For -5 the key ends in
    // "_bad" when plus is good and in "_good" when it is not.
    const bool good = isPlusGood != (value < 0);
    return "effect_" + property + (good ? "_good" : "_bad");
}

const std::string& StatusComponent::EffectKeyOf(std::string_view property, std::string_view suffix) {
    // The returned reference is to this one buffer, so the key holds only until the next call;
    // KeepsEffect copies it into effectKey_.
    keyRoom_.assign("effect_").append(property).append(suffix);
    return keyRoom_;
}

// Tells whether the row already stands for this effect. If so, it only renews the colour and shows
// the row; if not, it stores the new record and the caller must go on to ShowEffect. The caller
// must have checked textEffect, which is used here without a test.
bool StatusComponent::KeepsEffect(const std::string& key, EffectForm form, double value1, double value2,
                                  const platform::Color* color) {
    // Language is not compared, since the label's function makes the text again when that changes.
    // The strings come last, after the cheaper tests.
    if (effectForm_ == form && effectValues_[0] == value1 && effectValues_[1] == value2 && effectKey_ == key) {
        if (color != nullptr) SetColor(textEffect->Text(), *color);
        ShowRow();
        return true;
    }
    effectKey_.assign(key);
    effectForm_ = form;
    effectValues_[0] = value1;
    effectValues_[1] = value2;
    return false;
}

// Part of the search for remembered texts, so one made under another language or debug mode is not
// reused.
StatusComponent::TextStamp StatusComponent::CurrentStamp() {
    return {Localization::Language(), Localization::IsDebugMode()};
}

std::string StatusComponent::EffectText() const {
    // The record keeps all values as double, which holds every 32-bit int and float exactly. The
    // form decides which type goes back to the formatter.
    const auto whole = [](double value) { return static_cast<int>(value); };
    const auto ratio = [](double value) { return static_cast<float>(value); };
    switch (effectForm_) {
        case EffectForm::PlainInt: return Localization::Format(effectKey_, {whole(effectValues_[0])});
        case EffectForm::Plain: return Localization::Format(effectKey_, {ratio(effectValues_[0])});
        case EffectForm::Pair:
            return Localization::Format(effectKey_, {ratio(effectValues_[0]), ratio(effectValues_[1])});
        case EffectForm::ParamInt:
        case EffectForm::Upgrade:
            // The colouring is applied to the text while its placeholder is still there, and the
            // number is filled in afterwards.
            return platform::Format(Common::GetColoredParameterText(Localization::Get(effectKey_)),
                                    {whole(effectValues_[0])});
        case EffectForm::Param:
            return platform::Format(Common::GetColoredParameterText(Localization::Get(effectKey_)),
                                    {ratio(effectValues_[0])});
        case EffectForm::None: break;
    }
    return {};
}

// Puts the stored record on the labels, taking the finished text from the remembered ones or
// making it on a miss. Needs textEffect to be set, which each effect setter checks first.
void StatusComponent::ShowEffect(const platform::Color* color) {
    const TextStamp stamp = CurrentStamp();
    bool made = false;
    RememberedEffect* found = &RememberedOrOldest(effectTexts_, nextEffectText_, [&](const RememberedEffect& known) {
        return known.form == effectForm_ && known.stamp == stamp && known.values[0] == effectValues_[0] &&
               known.values[1] == effectValues_[1] && known.key == effectKey_;
    }, made);
    // Every field the search compares is written along with the text.
    if (made) {
        found->key.assign(effectKey_);
        found->form = effectForm_;
        found->values[0] = effectValues_[0];
        found->values[1] = effectValues_[1];
        found->stamp = stamp;
        found->text = EffectText();
    }
    // The line is made again from the row's record only when the language changes.
    const platform::Ref<StatusComponent> self(this);
    // Reads the row's record when called, not a copy from now, so it gives the latest effect. If
    // the row is gone it gives an empty text.
    const auto again = [self] {
        const StatusComponent* row = self.Get();
        return row != nullptr ? row->EffectText() : std::string();
    };
    LocalizationText* effect = textEffect.Get();
    // The finished text goes along with the function, so it need not be made again now.
    effect->SetLocalizeFunction(again, found->text);
    if (color != nullptr) SetColor(effect->Text(), *color);
    // The disabled label gets the same text but not the colour.
    if (LocalizationText* disabled = textDisabled.Get()) disabled->SetLocalizeFunction(again, found->text);
    ShowRow();
}

void StatusComponent::SetEffect(int value, const std::string& property, bool isPlusGood) {
    if (!textEffect) return;
    const bool good = isPlusGood != (value < 0);
    const std::string& key = EffectKeyOf(property, good ? "_good" : "_bad");
    const platform::Color* color = good ? &colorGood : &colorBad;
    // The number is stored without its sign, which lives on in the key's ending and the colour: -5
    // with plus good shows 5 under the "_bad" key in colorBad.
    if (KeepsEffect(key, EffectForm::PlainInt, std::abs(value), 0.0, color)) return;
    ShowEffect(color);
}

void StatusComponent::SetEffect(float value, const std::string& property) {
    if (!textEffect) return;
    // Float effects have no good or bad form: the key has no ending and the colour is colorGood
    // whatever the sign.
    if (KeepsEffect(EffectKeyOf(property), EffectForm::Plain, value, 0.0, &colorGood)) return;
    ShowEffect(&colorGood);
}

void StatusComponent::SetEffect(float value1, float value2, const std::string& property) {
    if (!textEffect) return;
    if (KeepsEffect(EffectKeyOf(property), EffectForm::Pair, value1, value2, &colorGood)) return;
    ShowEffect(&colorGood);
}

void StatusComponent::SetEffectParam(int value, const std::string& property, bool isPlusGood) {
    if (!textEffect) return;
    const std::string& key = EffectKeyOf(property, isPlusGood != (value < 0) ? "_good" : "_bad");
    // A null colour leaves the label's own colour untouched.
    if (KeepsEffect(key, EffectForm::ParamInt, std::abs(value), 0.0, nullptr)) return;
    ShowEffect(nullptr);
}

void StatusComponent::SetEffectParam(float value, const std::string& property) {
    if (!textEffect) return;
    if (KeepsEffect(EffectKeyOf(property), EffectForm::Param, value, 0.0, nullptr)) return;
    ShowEffect(nullptr);
}

void StatusComponent::SetSkill(const std::string& nameKey, std::function<std::string()> descriptionFunc,
                               bool isDisabled) {
    // A function cannot be compared with what the row shows, so the next SetSkill with a text must
    // not take its short way.
    skillShown_ = false;
    SetKeyOrEmpty(textName.Get(), nameKey);
    if (LocalizationText* skill = textSkill.Get()) skill->SetLocalizeFunction(std::move(descriptionFunc));
    ShowRow();
    SetIsDisabled(isDisabled);
}

void StatusComponent::SetSkill(std::string_view skillText, const StatusBonusData& bonus, bool isDisabled,
                               SkillDescriber describe) {
    // The same skill is already on the labels. Its disabled state is not part of the comparison,
    // so it is still applied.
    if (skillShown_ && describe_ == describe && skillText_ == skillText && skillBonus_ == bonus) {
        ShowRow();
        SetIsDisabled(isDisabled);
        return;
    }
    // Copied into the row because skillText is only a view, while the label's function may read
    // the text long after this call.
    skillText_.assign(skillText);
    skillBonus_ = bonus;
    describe_ = describe;
    const TextStamp stamp = CurrentStamp();
    bool made = false;
    RememberedSkill* found = &RememberedOrOldest(skillTexts_, nextSkillText_, [&](const RememberedSkill& known) {
        return known.stamp == stamp && known.skillText == skillText_ && known.bonus == skillBonus_;
    }, made);
    if (made) {
        found->skillText.assign(skillText_);
        found->bonus = skillBonus_;
        found->stamp = stamp;
        // Without a describer the description is empty, and the function below gives the same.
        found->description = describe != nullptr ? describe(skillText_, skillBonus_) : std::string();
    }
    // The text form shows no separate name, so one left by an earlier call is emptied.
    SetKeyOrEmpty(textName.Get(), std::string());
    if (LocalizationText* skill = textSkill.Get()) {
        // Described again from the row's record only when the language changes.
        const platform::Ref<StatusComponent> self(this);
        skill->SetLocalizeFunction(
            [self] {
                const StatusComponent* row = self.Get();
                return row != nullptr && row->describe_ != nullptr ? row->describe_(row->skillText_, row->skillBonus_)
                                                                   : std::string();
            },
            found->description);
    }
    ShowRow();
    SetIsDisabled(isDisabled);
    // Set once the labels are filled; from here on the same call takes the short way above until
    // Clear, Set or the other SetSkill resets it.
    skillShown_ = true;
}

void StatusComponent::SetPlayerUpgrade(int value, MasterPlayerUpgradeType type) {
    if (!textEffect) return;
    // The key is "pu_" and the type's name in lower case.
    const std::string key = "pu_" + ResourcePaths::Lower(MasterSchema::EnumNameMasterPlayerUpgradeType(type));
    // The value keeps its sign here, unlike in the other whole-number effects, and the colour is
    // colorGood even below 0.
    if (KeepsEffect(key, EffectForm::Upgrade, value, 0.0, &colorGood)) return;
    ShowEffect(&colorGood);
}
