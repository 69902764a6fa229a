/*
 * Answers text requests from one process-wide State: the language, six text caches, the custom
 * dialogue and the listeners. A key is looked for in the current language's cache first, then in
 * the master table, then in the built-in table, and the answer is cached. Custom texts are written
 * straight into the caches, which is how they win over the tables, while dialogue is read afresh
 * on each call. A change of language or debug mode is stored first and then told to the listeners,
 * so that they redraw with the new value.
 */
#include "shell/text/Localization.h"
#include "shell/text/LocalizationRef.h"
#include "shell/text/LanguageFontLookup.h"

#include <algorithm>
#include <array>
#include <unordered_map>
#include <vector>

#include "foundation/GlobalLogger.h"
#include <nlohmann/json.hpp>

#include "masterdata/MasterData.h"
#include "masterdata/MasterStageRules.h"
#include "masterdata/MasterStageTables.h"
#include "masterdata/MasterShopTables.h"
#include "masterdata/MasterTextTables.h"
#include "playerdata/Common.h"
#include "shell/GlobalResource.h"

namespace {

// Keys looked up by view without building a string.
struct KeyHash {
    using is_transparent = void;
    // A string and a view of the same characters hash alike by the standard; together with
    // equal_to<> this lets find take a string_view.
    size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};
using Cache = std::unordered_map<std::string, std::string, KeyHash, std::equal_to<>>;

struct State {
    bool isDebugMode = false;
    // Indexed by the language's value less one, so Korean (1) uses slot 0 and Chinese (6) slot 5.
    std::array<Cache, 6> caches;  // Korean to Chinese
    std::shared_ptr<const Localization::DialogueDataSet> customDialogue;
    std::vector<ILocalizationListener*> listeners;
    LanguageType language = LanguageType::Korean;
};

// Never destroyed: persistent labels leave the listener list from their destructors, which run
// when the scene registry goes at exit, after this file's statics would have.
State& S() {
    static State* state = new State;
    return *state;
}

bool IsSupported(LanguageType language) {
    // Relies on the enum keeping the six languages contiguous; None and values outside the range
    // are unsupported.
    return language >= LanguageType::Korean && language <= LanguageType::Chinese;
}

Cache* CacheOf(LanguageType language) {
    // Null for an unsupported language, which callers must check unless their range rules it out.
    return IsSupported(language) ? &S().caches[static_cast<size_t>(language) - 1] : nullptr;
}

// A text row's or a dialogue row's column of the language.
template <class Row> std::optional<std::string> Column(const Row& row, LanguageType language) {
    switch (language) {
        case LanguageType::Korean: return row.Ko();
        case LanguageType::English: return row.En();
        case LanguageType::Spanish: return row.Es();
        case LanguageType::Japanese: return row.Ja();
        case LanguageType::Russian: return row.Ru();
        case LanguageType::Chinese: return row.ZhCN();
        default: return std::nullopt;
    }
}

bool IsBlank(const std::optional<std::string>& text) {
    // Missing, empty and whitespace-only texts all count as blank; the character range covers tab
    // through carriage return.
    return !text || std::all_of(text->begin(), text->end(), [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); });
}

// The master row of a key, redirected once by its Replaced field; the empty view without one.
MasterText MasterRow(std::string_view id) {
    if (!MasterData::IsLoaded()) return {};
    MasterText row = MasterData::GetText(std::string(id));
    // The target's own Replaced field is not followed, so rows that point at each other cannot
    // loop.
    if (row.ByteBuffer() && !IsBlank(row.Replaced())) return MasterData::GetText(row.Replaced());
    return row;
}

std::string Lookup(LanguageType language, std::string_view id) {
    const MasterText row = MasterRow(id);
    // Once a row exists its column is final: an absent translation gives an empty text and does
    // not fall through to the built-in table.
    if (row.ByteBuffer()) return Column(row, language).value_or(std::string());
    if (const GlobalResource* resource = GlobalResource::Instance()) {
        return resource->GetStaticLocalizationData().GetText(language, id).value_or(std::string());
    }
    return {};
}

// The enum value's name in lower case.
std::string TypeName(const char* name) {
    // Null gives an empty string. Only ASCII capitals change, so LandmarkBoss becomes
    // landmarkboss, the form the text keys use.
    std::string out = name != nullptr ? name : "";
    for (char& c : out) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c - 'A' + 'a' : c);
    return out;
}

void Notify(LanguageType language) {
    // Listeners no longer valid go first, so the copy starts without them.
    Localization::ValidateListeners();
    // Over a copy: a listener told may register another (told next time) or unregister one (skipped).
    const std::vector<ILocalizationListener*> snapshot = S().listeners;
    for (ILocalizationListener* listener : snapshot) {
        // The live list is searched again on every round because the previous call may have
        // changed it. A pointer that has left the list is only compared, not called.
        const auto& live = S().listeners;
        if (std::find(live.begin(), live.end(), listener) == live.end()) continue;
        listener->OnChangeLanguage(language);
    }
}

std::string ReadSpeakerMap(const MasterDialogue& row, const Localization::DialogueDataSet::Map DialogueDataSet::*map,
                           std::optional<std::string> (MasterDialogue::*field)() const) {
    // Speakers and portraits have one map for all languages. A custom entry, found by the row's id
    // and number together, wins even when its text is empty; otherwise the row's own field is
    // read.
    if (!row.ByteBuffer()) return {};
    if (const auto& custom = S().customDialogue) {
        const auto& entries = (*custom).*map;
        if (auto it = entries.find({row.Id().value_or(""), row.Number()}); it != entries.end()) return it->second;
    }
    return (row.*field)().value_or(std::string());
}

}  // namespace

std::string Localization::Get(std::string_view id) { return LocalizationRef::Get(id); }

const std::string& LocalizationRef::Get(std::string_view id) {
    static const std::string none;
    State& s = S();
    if (id.empty()) return none;
    if (s.isDebugMode) {
        // Debug mode returns the key from a per-thread buffer, so the next debug call on the same
        // thread overwrites it. The caches are neither read nor filled.
        thread_local std::string key;
        key.assign(id);
        return key;
    }
    // None means no language has been chosen yet, so the saved one is taken on first use.
    if (s.language == LanguageType::None) s.language = UserConfig::Load().language;
    Cache* cache = CacheOf(s.language);
    if (cache == nullptr) return none;
    if (auto it = cache->find(id); it != cache->end()) return it->second;
    // Empty answers are stored too, so a key asked for before the master data is loaded keeps that
    // answer until ClearCache or a custom text replaces it. Rehashing an unordered_map does not
    // move its elements, so references handed out earlier survive later insertions.
    return cache->emplace(std::string(id), Lookup(s.language, id)).first->second;
}

const std::string& LocalizationRef::GetName(std::string_view id) {
    // The buffer keeps its capacity between calls, which spares an allocation per name. An id of
    // "moon" looks up "name_moon".
    thread_local std::string key;
    key.assign("name_").append(id);
    return Get(key);
}

std::string Localization::Get() {
    // In enum order, matching the index of value less one; an unsupported language gives an empty
    // string.
    static constexpr std::array<const char*, 6> kNames{"korean", "english", "spanish", "japanese", "russian", "chinese"};
    const LanguageType language = S().language;
    return IsSupported(language) ? Get(kNames[static_cast<size_t>(language) - 1]) : std::string();
}

std::string Localization::Format(std::string_view key, std::span<const platform::FormatArg> args) {
    std::string text = Get(key);
    if (text.empty()) return text;
    return platform::Format(text, args);
}

LanguageType Localization::Language() {
    return S().language;
}

bool Localization::IsDebugMode() {
    return S().isDebugMode;
}

std::string Localization::GetExpeditionAreaName(int area) {
    // Two lookups: area 3 reads "area_3" and puts that text into the "area_p1" pattern.
    return Format("area_p1", {Get("area_" + std::to_string(area))});
}

std::string Localization::GetDifficultyLevelName(int level) {
    return Format("difficulty_level_p1", {level});
}

std::string Localization::GetStageCategory(MasterStageType type) {
    // Checked first, so a hidden stage shows the hidden label whatever its type. The two landmark
    // labels are whole texts; the other types go into the "stage_category_p1" pattern.
    if (MasterStageRules::IsHiddenStage(type)) return Get("stage_hidden");
    if (type == MasterStageType::LandmarkBoss) return Get("stage_landmarkboss");
    if (type == MasterStageType::Landmark) return Get("stage_landmark");
    return Format("stage_category_p1", {Get("stage_" + TypeName(MasterSchema::EnumNameMasterStageType(type)))});
}

std::string Localization::GetStageDescription(MasterStageType type) {
    // All landmark stages share one description, so the type's name is not used for them.
    if (MasterStageRules::IsLandmarkStage(type)) return Get("stage_desc_landmark");
    return Get("stage_desc_" + TypeName(MasterSchema::EnumNameMasterStageType(type)));
}

std::string Localization::GetGradeNameKey(MasterGradeType type) {
    return "grade_" + TypeName(MasterSchema::EnumNameMasterGradeType(type));
}

std::string Localization::GetRocketUpgradeNameKey(MasterRocketUpgradeType type) {
    return "name_up_" + TypeName(MasterSchema::EnumNameMasterRocketUpgradeType(type));
}

std::string Localization::GetRocketUpgradeDescription(MasterRocketUpgradeType type) {
    return Get("desc_up_" + TypeName(MasterSchema::EnumNameMasterRocketUpgradeType(type)));
}

std::string Localization::GetBoosterName(MasterBoosterType type) {
    return Get("name_bs_" + TypeName(MasterSchema::EnumNameMasterBoosterType(type)));
}

std::string Localization::GetBoosterDescription(MasterBoosterType type) {
    // Without master data the description is still composed, with 0 as its value.
    const int value = MasterData::IsLoaded() ? MasterData::GetBooster(type).Value() : 0;
    return Format("desc_bs_" + TypeName(MasterSchema::EnumNameMasterBoosterType(type)), {value});
}

std::string Localization::GetChallengeModeName(MasterChallengeType type) {
    return Get("name_cm_" + TypeName(MasterSchema::EnumNameMasterChallengeType(type)));
}

std::string Localization::GetChallengeModeDescription(const MasterChallengeMode& mode) {
    // A mode without a row behind it gives an empty text, before its fields are read.
    if (!mode.ByteBuffer()) return {};
    return Format("desc_cm_" + TypeName(MasterSchema::EnumNameMasterChallengeType(mode.Type())),
                  {mode.Value1(), mode.Value2()});
}

std::string Localization::GetPlayerUpgradeDescription(MasterPlayerUpgradeType type, int value) {
    // Zero gives an empty text without a lookup.
    if (static_cast<int>(type) == 0) return {};
    const std::string text = Get("pu_" + TypeName(MasterSchema::EnumNameMasterPlayerUpgradeType(type)));
    // The colouring works on the text before its placeholders are filled; the value goes in
    // afterwards.
    return platform::Format(Common::GetColoredParameterText(text), {platform::FormatArg(value)});
}

std::string Localization::GetDialogue(const MasterDialogue& row) {
    if (!row.ByteBuffer()) return {};
    const LanguageType language = S().language;
    // Optional, so that an empty custom line still counts as found and only a missing one falls
    // back to the row's column.
    std::optional<std::string> line;
    if (const auto& custom = S().customDialogue) {
        // GetData gives null for a language without a map, and the row is then asked instead.
        if (const auto* map = GetData(*custom, language)) {
            if (auto it = map->find({row.Id().value_or(""), row.Number()}); it != map->end()) line = it->second;
        }
    }
    if (!line) line = Column(row, language);
    std::string text = line.value_or(std::string());
    if (language == LanguageType::Korean) {
        // Korean dialogue breaks only at explicit line breaks.
        std::string spaced;
        spaced.reserve(text.size());
        // Going byte by byte is sound for UTF-8, where the space byte does not occur inside a
        // longer character. The no-break space takes two bytes there, so "a b" grows from 3 bytes
        // to 4 and the reserved size is only a lower bound.
        for (char c : text) {
            if (c == ' ') spaced += "\u00A0";
            else spaced += c;
        }
        text = std::move(spaced);
    }
    return text;
}

std::string Localization::GetDialogueSpeaker(const MasterDialogue& row) {
    return ReadSpeakerMap(row, &DialogueDataSet::speaker, &MasterDialogue::Speaker);
}

std::string Localization::GetDialoguePortraitLeft(const MasterDialogue& row) {
    return ReadSpeakerMap(row, &DialogueDataSet::portraitLeft, &MasterDialogue::PortraitLeft);
}

std::string Localization::GetDialoguePortraitRight(const MasterDialogue& row) {
    return ReadSpeakerMap(row, &DialogueDataSet::portraitRight, &MasterDialogue::PortraitRight);
}

const LanguageFontData& CurrentLanguageFontData(const FontSetData* fontSet) {
    static const LanguageFontData none;
    if (fontSet == nullptr) {
        const GlobalResource* resource = GlobalResource::Instance();
        // Before the global resource exists there is no default set, and callers get an empty
        // entry.
        if (resource == nullptr) return none;
        fontSet = &resource->DefaultFontSet();
    }
    // The reference can point into the set itself, so it must not outlive that set.
    return FindLanguageFontData(*fontSet, Localization::Language());
}

LanguageFontData Localization::GetLanguageFontData(const FontSetData* fontSet) {
    return CurrentLanguageFontData(fontSet);
}

void Localization::Initialize() {
    SetLanguage(UserConfig::Load().language);
}

void Localization::SetLanguage(LanguageType language) {
    // Stored before the listeners are told, since they read their texts through Get, which uses
    // the stored language.
    S().language = language;
    Notify(language);
}

void Localization::SetDebugMode(bool value) {
    S().isDebugMode = value;
    // The language is unchanged, but listeners must redraw to switch between keys and texts.
    Notify(S().language);
}

void Localization::RegisterListener(ILocalizationListener* listener) {
    // Duplicates are not filtered: a listener added twice is told twice, so callers keep track of
    // their own registration.
    if (listener != nullptr && listener->IsValid()) S().listeners.push_back(listener);
}

void Localization::UnregisterListener(ILocalizationListener* listener) {
    // A listener that is no longer valid is left for ValidateListeners or ForgetListener to
    // remove. Otherwise only the first match goes.
    if (listener == nullptr || !listener->IsValid()) return;
    auto& listeners = S().listeners;
    if (auto it = std::find(listeners.begin(), listeners.end(), listener); it != listeners.end()) listeners.erase(it);
}

void Localization::ValidateListeners() {
    auto& listeners = S().listeners;
    // Calls into every listener, so an object being freed must have left the list through
    // ForgetListener beforehand.
    std::erase_if(listeners, [](ILocalizationListener* listener) { return !listener->IsValid(); });
}

void Localization::ForgetListener(ILocalizationListener* listener) {
    // Compares pointers without calling the listener, so it can be used from a destructor, and
    // removes duplicates as well.
    std::erase(S().listeners, listener);
}

size_t Localization::ListenerCount() {
    return S().listeners.size();
}

void Localization::ClearCache() {
    // Ends the life of references handed out by LocalizationRef. The custom dialogue is held apart
    // from the caches and stays.
    for (Cache& cache : S().caches) cache.clear();
}

void Localization::ApplyCustomText(std::shared_ptr<const TextDataSet> dataSet) {
    if (!dataSet) return;
    GlobalLogger::LogAlways(LogCategory::Data, "[Localization] Custom Text Applied.");
    // Values 1 to 6 are the supported languages, so neither GetData nor CacheOf returns null
    // below.
    for (int language = 1; language <= 6; ++language) {
        const auto type = static_cast<LanguageType>(language);
        // Overwrites an answer already cached and leaves other keys alone. Listeners are not told,
        // so a shown text changes at its next redraw.
        for (const auto& [key, text] : *GetData(*dataSet, type)) (*CacheOf(type))[key] = text;
    }
}

void Localization::ApplyCustomDialogue(std::shared_ptr<const DialogueDataSet> dataSet) {
    if (!dataSet) return;
    GlobalLogger::LogAlways(LogCategory::Data, "[Localization] Custom Dialogue Applied.");
    // Replaces the whole previous set rather than merging with it, and shares ownership so that
    // the set lives as long as it is in use here.
    S().customDialogue = std::move(dataSet);
}

void Localization::ResetForTests() {
    // Assigns into the same State object; the listeners are dropped without being told.
    S() = State{};
}

std::string Localization::GetSkillDescriptionKey(std::string_view skillData) {
    if (skillData.empty()) return {};
    // Parsing with exceptions off turns malformed data into a discarded value, which is not an
    // object, so both fields read as empty and the key is just "desc_".
    const auto json = nlohmann::json::parse(skillData, nullptr, false);
    const auto text = [&json](const char* name) -> std::string {
        if (!json.is_object()) return {};
        const auto it = json.find(name);
        // A field that is not a string counts as missing.
        return it != json.end() && it->is_string() ? it->get<std::string>() : std::string();
    };
    const std::string desc = text("desc");
    // With id "a1" and desc "b" the key is "desc_b"; without desc it is "desc_a1".
    return "desc_" + (desc.empty() ? text("id") : desc);
}
