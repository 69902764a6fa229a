#pragma once

#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "masterdata/CustomTextDataSet.h"
#include "masterdata/MasterEnums.h"
#include "platform/records/TextFormat.h"
#include "playerdata/UserConfig.h"
#include "shell/text/FontSetData.h"
#include "shell/text/ILocalizationListener.h"

class MasterChallengeMode;
class MasterDialogue;

// The process-wide text service: a key's text in the current language (custom texts applied at start-up,
// then the master text table, then the built-in table), formatting, the keys of names and descriptions,
// dialogue lines, the language's font, and the listeners told of a language change. Static state only.
class Localization {
public:
    using TextDataSet = ::TextDataSet;
    using DialogueDataSet = ::DialogueDataSet;

    Localization() = delete;

    // The map of a language, Korean to Chinese; null for any other value.
    template <class Set> static auto* GetData(Set& set, LanguageType language) {
        switch (language) {
            case LanguageType::Korean: return &set.dataKo;
            case LanguageType::English: return &set.dataEn;
            case LanguageType::Spanish: return &set.dataEs;
            case LanguageType::Japanese: return &set.dataJa;
            case LanguageType::Russian: return &set.dataRu;
            case LanguageType::Chinese: return &set.dataZhCn;
            default: return static_cast<decltype(&set.dataKo)>(nullptr);
        }
    }

    // The text of a key in the current language: empty for an empty key or one no table holds (cached as
    // such); the key itself in debug mode.
    static std::string Get(std::string_view id);
    // The current language's own name.
    static std::string Get();
    // The key's text with its numbered placeholders filled; an empty text as it is, a bad format as it stands.
    static std::string Format(std::string_view key, std::span<const platform::FormatArg> args);
    static std::string Format(std::string_view key, std::initializer_list<platform::FormatArg> args) {
        return Format(key, std::span<const platform::FormatArg>(args.begin(), args.size()));
    }

    static LanguageType Language();
    static bool IsDebugMode();

    // Key builders and composed texts.
    static std::string GetNameKey(std::string_view id) { return "name_" + std::string(id); }
    static std::string GetName(std::string_view id) { return Get(GetNameKey(id)); }
    static std::string GetDescriptionKey(std::string_view id) { return "desc_" + std::string(id); }
    static std::string GetDescription(std::string_view id) { return Get(GetDescriptionKey(id)); }
    static std::string GetPlanetNameKey(std::string_view id) { return "name_planet_" + std::string(id); }
    static std::string GetPlanetName(std::string_view id) { return Get(GetPlanetNameKey(id)); }
    static std::string GetExpeditionAreaName(int area);
    static std::string GetDifficultyLevelName(int level);
    static std::string GetStageCategory(MasterStageType type);
    static std::string GetStageDescription(MasterStageType type);
    static std::string GetGradeNameKey(MasterGradeType type);
    static std::string GetGradeName(MasterGradeType type) { return Get(GetGradeNameKey(type)); }
    static std::string GetRocketUpgradeNameKey(MasterRocketUpgradeType type);
    static std::string GetRocketUpgradeName(MasterRocketUpgradeType type) { return Get(GetRocketUpgradeNameKey(type)); }
    static std::string GetRocketUpgradeDescription(MasterRocketUpgradeType type);
    static std::string GetBoosterName(MasterBoosterType type);
    static std::string GetBoosterDescription(MasterBoosterType type);
    static std::string GetChallengeModeName(MasterChallengeType type);
    static std::string GetChallengeModeDescription(const MasterChallengeMode& mode);
    // "desc_" + the skill data's "desc", or its "id" when "desc" is missing or empty; empty for empty data.
    static std::string GetSkillDescriptionKey(std::string_view skillData);
    static std::string GetPlayerUpgradeDescription(MasterPlayerUpgradeType type, int value);

    // Dialogue: the line in the current language (Korean with no-break spaces), its speaker and portraits.
    static std::string GetDialogue(const MasterDialogue& row);
    static std::string GetDialogueSpeaker(const MasterDialogue& row);
    static std::string GetDialoguePortraitLeft(const MasterDialogue& row);
    static std::string GetDialoguePortraitRight(const MasterDialogue& row);

    // The font data of the current language in a set; null stands for the global default set.
    static LanguageFontData GetLanguageFontData(const FontSetData* fontSet);

    // The saved language.
    static void Initialize();
    // Sets the language and tells every listener, even when it is the same.
    static void SetLanguage(LanguageType language);
    static void SetDebugMode(bool value);
    static void RegisterListener(ILocalizationListener* listener);
    static void UnregisterListener(ILocalizationListener* listener);
    static void ValidateListeners();
    // Drops a listener that is being freed, whatever its IsValid says.
    static void ForgetListener(ILocalizationListener* listener);
    static size_t ListenerCount();
    // Empties the six caches, the applied custom texts with them.
    static void ClearCache();

    static void ApplyCustomText(std::shared_ptr<const TextDataSet> dataSet);
    static void ApplyCustomDialogue(std::shared_ptr<const DialogueDataSet> dataSet);

    // Back to the state of the process start: Korean, no caches, custom sets or listeners.
    static void ResetForTests();
};
