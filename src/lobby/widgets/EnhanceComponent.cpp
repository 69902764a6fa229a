/*
 * Turns a master enhance text into a localized effect sentence and paints a ladder row with it. A
 * regex splits the text into a property and a value, EffectSentence picks a localization key and a
 * number from them, and SetEffect binds both to the effect labels. Set is the entry point: it
 * stores the row's identity and state, then refreshes labels, roots, toggle and button. References
 * that resolve to null are skipped, so a layout may leave parts out.
 */
#include "lobby/widgets/EnhanceComponent.h"

#include <charconv>
#include <cmath>
#include <exception>
#include <regex>

#include <nlohmann/json.hpp>

#include "foundation/GlobalLogger.h"
#include "platform/records/TextFormat.h"
#include "shell/text/Localization.h"

namespace {

// The authored effect texts are JSON pairs without their braces: an optional quote, the property,
// a colon, the value. The groups are the property and the value.
const std::regex& EffectPattern() {
    // In the value class *-. is a range that takes in the plus, the comma and the minus, so signed
    // numbers match. The class also holds the colon, which keeps a nested pair such as damage:+5
    // whole inside the value.
    static const std::regex pattern(R"re(\s*"?([a-zA-Z_*]+[a-zA-Z0-9_*\s]*)"?\s*:\s*"?([a-zA-Z0-9_:*-.\s]+)"?)re");
    return pattern;
}

// A space among the removed characters stands for all whitespace, tabs and line breaks included.
std::string Without(std::string text, std::string_view removed) {
    std::erase_if(text, [removed](char c) {
        return removed.find(c) != std::string_view::npos ||
               (removed.find(' ') != std::string_view::npos && std::isspace(static_cast<unsigned char>(c)));
    });
    return text;
}

// Parses without exceptions: broken JSON comes back as a discarded value, which is no object and
// gives an empty id. A numeric id is dumped as text, so 12 becomes "12".
std::string SkillId(const std::string& skillText) {
    const nlohmann::json skill = nlohmann::json::parse(skillText, nullptr, false);
    if (!skill.is_object()) return {};
    const auto id = skill.find("id");
    if (id == skill.end() || id->is_null()) return {};
    return id->is_string() ? id->get<std::string>() : id->dump();
}

template <class C> void ForEach(const std::vector<platform::Ref<C>>& parts, auto&& action) {
    for (const auto& part : parts) {
        if (C* p = part.Get()) action(*p);
    }
}

}  // namespace

std::optional<EnhanceComponent::EffectMatch> EnhanceComponent::MatchEffect(const std::string& text) {
    std::smatch match;
    if (!std::regex_search(text, match, EffectPattern())) return std::nullopt;
    return EffectMatch{match[1].str(), match[2].str()};
}

float EnhanceComponent::ParseValue(const std::string& value) {
    std::string text = Without(value, " ");
    // from_chars accepts a minus but no leading plus, so +5 has to lose its sign first.
    if (!text.empty() && text.front() == '+') text.erase(text.begin());
    float parsed = 0.0f;
    const char* end = text.data() + text.size();
    const auto [ptr, error] = std::from_chars(text.data(), end, parsed);
    // Trailing characters, overflow, inf and nan all yield 0, so 12abc counts as 0 and not as 12.
    return error == std::errc() && ptr == end && std::isfinite(parsed) ? parsed : 0.0f;
}

EnhanceComponent::Sentence EnhanceComponent::EffectSentence(const std::string& id, const std::string& effect,
                                                            const std::vector<std::string>* skillDatas) {
    if (effect.empty()) return {};
    const std::optional<EffectMatch> first = MatchEffect(effect);
    if (!first) return {"=" + effect, 0.0f};
    const std::string property = Without(first->property, " ");
    if (property == "skill") {
        const std::optional<EffectMatch> second = MatchEffect(first->value);
        if (!second) return {"=" + Without(first->value, " "), 0.0f};
        if (skillDatas == nullptr) return {};
        const std::string skillProperty = Without(second->property, "* ");
        // The first skill whose raw JSON contains the property name lends its id to the key; empty
        // slots are passed over.
        for (const std::string& skill : *skillDatas) {
            if (skill.empty() || skill.find(skillProperty) == std::string::npos) continue;
            return {"effect_" + SkillId(skill) + "_" + skillProperty, std::fabs(ParseValue(second->value))};
        }
        return {};
    }
    const float value = ParseValue(first->value);
    const std::string ownKey = "effect_" + id + "_" + property;
    // A sentence written for this very id wins and receives the signed value; the generic ones
    // below get the magnitude, since their key already tells good from bad.
    if (!Localization::Get(ownKey).empty()) return {ownKey, value};
    bool isPlusGood = true;
    std::string name = property;
    if (name == "resource" || name == "ct" || name == "delay" || name == "delayRatio" || name == "power") {
        isPlusGood = false;
    } else if (name == "hpRecover" || name == "shieldRecover") {
        name += "_s";
    }
    // Zero counts as a plus. For ct at -5 a minus is the gain, so the key is effect_ct_good with
    // 5; hp at -5 gives effect_hp_bad with 5.
    const bool bad = (value < 0.0f) == isPlusGood;
    return {"effect_" + name + (bad ? "_bad" : "_good"), std::fabs(value)};
}

void EnhanceComponent::SetEffect(const std::string& id, const std::string& effect,
                                 const std::vector<std::string>* skillDatas) {
    const Sentence sentence = EffectSentence(id, effect, skillDatas);
    ForEach(textEffect, [&](LocalizationText& label) {
        if (sentence.key.empty()) {
            label.SetLocalizeFunction({});
            label.SetText(std::string());
            return;
        }
        if (sentence.key.front() == '=') {
            label.SetLocalizeFunction({});
            label.SetText(sentence.key.substr(1));
            return;
        }
        try {
            // Key and value are copied into the closure because it may run after this call's
            // sentence is gone. The try wraps a single label, so one that fails is emptied and
            // logged while the others are still set.
            label.SetLocalizeFunction(
                [key = sentence.key, value = sentence.value] { return Localization::Format(key, {value}); });
        } catch (const std::exception& error) {
            label.SetLocalizeFunction({});
            label.SetText(std::string());
            GlobalLogger::LogError(LogCategory::UI, sentence.key + " " + error.what());
        }
    });
}

void EnhanceComponent::Set(const std::string& id, int level, int maxLevel, const std::string& effect,
                           const std::vector<std::string>* skillDatas, int userLevel, int unlockLevel, int goldPrice,
                           int secondsPrice, StateType state) {
    DataId = id;
    UnlockLevel = unlockLevel;
    State = state;
    ForEach(textLevel, [&](platform::Text& text) { text.SetText(platform::Format("+{0}", level)); });
    SetEffect(id, effect, skillDatas);
    ForEach(rootUnlockLevel, [&](platform::GameObject& root) { root.SetActive(userLevel < unlockLevel); });
    if (platform::Text* text = textUnlockLevel.Get()) text->SetText(platform::Format("{0}", unlockLevel));
    ForEach(textPrice, [&](platform::Text& text) { text.SetText(platform::Format("{0:N0}", goldPrice)); });
    ForEach(textSecondPrice, [&](platform::Text& text) { text.SetText(platform::Format("{0:N0}", secondsPrice)); });
    const bool locked = state == StateType::LockedByLevel || state == StateType::LockedByEnhance;
    ForEach(rootLocked, [&](platform::GameObject& root) { root.SetActive(locked); });
    ForEach(rootUnlocked, [&](platform::GameObject& root) { root.SetActive(state == StateType::Unlocked); });
    ForEach(rootActivated, [&](platform::GameObject& root) { root.SetActive(state == StateType::Activated); });
    if (ToggleUIComponent* max = toggleMax.Get()) max->SetIsOn(level >= maxLevel);
    // Locked rows stay clickable, just like the unlocked one; rows in the states Activated and
    // None do not.
    if (platform::Button* b = button.Get()) b->SetInteractable(locked || state == StateType::Unlocked);
}
