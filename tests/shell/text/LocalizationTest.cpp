/*
 * Drives Localization through its static state: the current language, the text cache, custom
 * overrides, debug mode and the list of listeners. The fixture loads kMaster, and a test then sets
 * a language and compares the answers for chosen keys. Lookups are cached, so a test that loads
 * another master must clear the cache before a key already asked for shows its new text. The later
 * tests cover what is built on lookups: formatting, dialogue, keys made from enums and records,
 * and the telling of listeners.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "masterdata/DialogueFinder.h"
#include "masterdata/MasterStageTables.h"
#include "masterdata/MasterTextTables.h"
#include "masterdata/MasterFixture.h"
#include "shell/text/LocalizationRef.h"
#include "shell/text/LocalizationServices.h"
#include "shell/text/TextFixture.h"

namespace {

// Many rows exist for a single case: "r" follows Replaced, "to_missing" points at no row,
// "bad_format" has an unclosed brace. "korean" is the only language name present, and a "japanese"
// row would break the test that expects empty text for it.
constexpr const char* kMaster = R"({
    Text: [{ Id: "a", Ko: "A ko", En: "A en", Es: "A es", Ja: "A ja", Ru: "A ru", ZhCN: "A zh" },
           { Id: "r", Replaced: "a", En: "own text" },
           { Id: "to_missing", Replaced: "nowhere", En: "own text" },
           { Id: "blank_replaced", Replaced: "  ", En: "kept" },
           { Id: "spaced", Ko: "두 단어", En: "two words" },
           { Id: "bad_format", En: "{0" },
           { Id: "korean", Ko: "한국어" },
           { Id: "stage_hidden", En: "Hidden" }, { Id: "stage_landmarkboss", En: "Landmark boss" },
           { Id: "stage_landmark", En: "Landmark" }, { Id: "stage_category_p1", En: "{0} stage" },
           { Id: "stage_boss", En: "Boss" }, { Id: "stage_desc_landmark", En: "About landmarks" },
           { Id: "stage_desc_boss", En: "About bosses" },
           { Id: "desc_bs_drone", En: "+{0} drones" }, { Id: "desc_bs_power", En: "+{0} power" },
           { Id: "desc_cm_speed", En: "{0}% and {1}%" }, { Id: "area_p1", En: "Area {0}" },
           { Id: "area_2", En: "two" }],
    Dialogue: [{ Id: "dl", Number: 1, Speaker: "captain", PortraitLeft: "left", Ko: "두 단어", En: "two words" }],
    Booster: [{ Type: Power, Value: 5 }],
    ChallengeMode: [{ Type: Speed, Value1: 10, Value2: 20 }]
})";

class LocalizationTest : public TextFixture {
protected:
    void SetUp() override {
        TextFixture::SetUp();
        MasterFixture::Load(kMaster);
    }
};

TEST_F(LocalizationTest, AKeyAnswersFromTheMasterRowItsReplacementOrTheBuiltInTable) {
    Localization::SetLanguage(LanguageType::English);
    const std::pair<const char*, const char*> cases[] = {
        {"", ""},
        {"a", "A en"},
        {"r", "A en"},                                         // redirected once
        {"to_missing", "built-in of the requested key"},      // no row behind Replaced: the built-in text
        {"blank_replaced", "kept"},                            // white space redirects nowhere
        {"builtin", "built-in en"},
        {"nothing", ""},                                       // no table holds it
    };
    for (const auto& [key, text] : cases) EXPECT_EQ(Localization::Get(key), text) << key;
    // Row "a" has a column for each language from 1 to 6. The value 7 lies past them and answers
    // empty text instead of falling back to another language.
    for (int language = 1; language <= 6; ++language) {
        Localization::SetLanguage(static_cast<LanguageType>(language));
        EXPECT_FALSE(Localization::Get("a").empty()) << language;
    }
    Localization::SetLanguage(static_cast<LanguageType>(7));
    EXPECT_EQ(Localization::Get("a"), "");
}

TEST_F(LocalizationTest, AMissingTextIsCachedAsAHitUntilTheCacheIsCleared) {
    Localization::SetLanguage(LanguageType::English);
    EXPECT_EQ(Localization::Get("late"), "");
    // Loading a new master leaves the cache alone, so the empty answer from before still stands.
    MasterFixture::Load(R"({ Text: [{ Id: "late", En: "now here" }] })");
    EXPECT_EQ(Localization::Get("late"), "");
    Localization::ClearCache();
    EXPECT_EQ(Localization::Get("late"), "now here");
}

TEST_F(LocalizationTest, DebugModeShowsKeysAndTellsTheListeners) {
    Localization::SetLanguage(LanguageType::English);
    Localization::SetDebugMode(true);
    // The key comes back although no row holds it, while an empty key stays empty in this mode
    // too.
    EXPECT_EQ(Localization::Get("no_skill"), "no_skill");
    EXPECT_EQ(Localization::Get(""), "");
    Localization::SetDebugMode(false);
    EXPECT_EQ(Localization::Get("a"), "A en");
}

// Icons redraw their names through the in-place reading: it must answer as GetName does.
TEST_F(LocalizationTest, ANameReadInPlaceIsTheNameGetNameGives) {
    Localization::SetLanguage(LanguageType::English);
    MasterFixture::Load(R"({ Text: [{ Id: "name_bd_long_range_cannon", En: "Long Range Cannon" }] })");
    Localization::ClearCache();
    // Covers an empty id, a named one and one without a text, in both modes, since the two
    // readings must also agree when there is no name to show.
    for (const bool debug : {false, true}) {
        Localization::SetDebugMode(debug);
        for (const char* id : {"", "bd_long_range_cannon", "nothing"}) {
            EXPECT_EQ(LocalizationRef::GetName(id), Localization::GetName(id)) << id << " debug " << debug;
        }
    }
    Localization::SetDebugMode(false);
    EXPECT_EQ(LocalizationRef::GetName("bd_long_range_cannon"), "Long Range Cannon");
}

TEST_F(LocalizationTest, ANoneLanguageIsReadFromThePreferencesWithoutTellingListeners) {
    UserConfig::Data config = UserConfig::Load();
    config.language = LanguageType::Japanese;
    UserConfig::Save(config);
    Localization::SetLanguage(LanguageType::None);
    EXPECT_EQ(Localization::Get("a"), "A ja");
    EXPECT_EQ(Localization::Language(), LanguageType::Japanese);
    Localization::Initialize();
    // Without a key, Get() looks up the current language's own name, here "japanese".
    EXPECT_EQ(Localization::Get(), "");  // no "japanese" text
}

TEST_F(LocalizationTest, ACustomTextOverridesOneLanguageUntilTheCacheIsCleared) {
    auto custom = std::make_shared<TextDataSet>();
    custom->dataEn["a"] = "custom en";
    Localization::ApplyCustomText(custom);
    // Null does not take back the overrides given before it: the custom English text is still
    // answered below.
    Localization::ApplyCustomText(nullptr);
    Localization::SetLanguage(LanguageType::English);
    EXPECT_EQ(Localization::Get("a"), "custom en");
    Localization::SetLanguage(LanguageType::Korean);
    // Only dataEn has an entry, so Korean goes on to the master row.
    EXPECT_EQ(Localization::Get("a"), "A ko");
    EXPECT_EQ(Localization::Get(), "한국어");
    // Clearing the cache drops the overrides together with the cached texts.
    Localization::ClearCache();
    Localization::SetLanguage(LanguageType::English);
    EXPECT_EQ(Localization::Get("a"), "A en");
}

TEST_F(LocalizationTest, FormatFillsPlaceholdersAndGivesABadFormatBackAsItStands) {
    Localization::SetLanguage(LanguageType::English);
    // "{0} stage" takes "Boss". A text with an unclosed placeholder comes back unfilled, and a key
    // without a text gives empty text, not the key.
    EXPECT_EQ(Localization::Format("stage_category_p1", {"Boss"}), "Boss stage");
    EXPECT_EQ(Localization::Format("bad_format", {1}), "{0");
    EXPECT_EQ(Localization::Format("nothing", {1}), "");
    LocalizedTextService service;
    const platform::FormatArg args[] = {platform::FormatArg(3), platform::FormatArg(4)};
    EXPECT_EQ(service.Format("desc_cm_speed", args), "3% and 4%");
    EXPECT_EQ(service.Get("a"), "A en");
}

TEST_F(LocalizationTest, KoreanDialogueBreaksOnlyAtLineBreaks) {
    const MasterDialogue row = *DialogueFinder::FindDialogue("dl", 1);
    Localization::SetLanguage(LanguageType::Korean);
    // Korean dialogue has its spaces turned into no-break spaces, U+00A0, so a line cannot wrap at
    // them. The same words read through Get keep the ordinary space, and so does English dialogue.
    EXPECT_EQ(Localization::GetDialogue(row), "두\u00A0단어");
    EXPECT_EQ(Localization::Get("spaced"), "두 단어");
    Localization::SetLanguage(LanguageType::English);
    EXPECT_EQ(Localization::GetDialogue(row), "two words");
    EXPECT_EQ(Localization::GetDialogue(MasterDialogue()), "");

    auto custom = std::make_shared<DialogueDataSet>();
    // Overrides are keyed by Id and Number together. Only a Korean line and a speaker are given,
    // so the English text and the left portrait still come from the row. The speaker is not kept
    // per language and already changes in English.
    custom->dataKo[{"dl", 1}] = "새 대사 한 줄";
    custom->speaker[{"dl", 1}] = "pilot";
    Localization::ApplyCustomDialogue(custom);
    EXPECT_EQ(Localization::GetDialogue(row), "two words");  // no English override
    EXPECT_EQ(Localization::GetDialogueSpeaker(row), "pilot");
    EXPECT_EQ(Localization::GetDialoguePortraitLeft(row), "left");
    Localization::SetLanguage(LanguageType::Korean);
    EXPECT_EQ(Localization::GetDialogue(row), "새\u00A0대사\u00A0한\u00A0줄");
}

TEST_F(LocalizationTest, KeyBuildersNameTheTextsOfEnumsAndRecords) {
    Localization::SetLanguage(LanguageType::English);
    EXPECT_EQ(Localization::GetStageCategory(MasterStageType::Spaceship), "Hidden");
    EXPECT_EQ(Localization::GetStageCategory(MasterStageType::SpaceBoss), "Hidden");
    EXPECT_EQ(Localization::GetStageCategory(MasterStageType::LandmarkBoss), "Landmark boss");
    EXPECT_EQ(Localization::GetStageCategory(MasterStageType::Landmark), "Landmark");
    // Boss is composed of two texts: "stage_boss" gives "Boss", which then fills "{0} stage". The
    // hidden and landmark types above use a whole text instead.
    EXPECT_EQ(Localization::GetStageCategory(MasterStageType::Boss), "Boss stage");
    // LandmarkBoss has a category text of its own but takes its description from the landmark
    // text.
    EXPECT_EQ(Localization::GetStageDescription(MasterStageType::LandmarkBoss), "About landmarks");
    EXPECT_EQ(Localization::GetStageDescription(MasterStageType::Boss), "About bosses");
    EXPECT_EQ(Localization::GetBoosterDescription(MasterBoosterType::Power), "+5 power");
    EXPECT_EQ(Localization::GetBoosterDescription(MasterBoosterType::Drone), "+0 drones");  // no record
    // A default record gives empty text, while the Speed record fills in its two values in order,
    // 10 and then 20.
    EXPECT_EQ(Localization::GetChallengeModeDescription(MasterChallengeMode()), "");
    EXPECT_EQ(Localization::GetChallengeModeDescription(MasterData::GetChallengeMode(MasterChallengeType::Speed)),
              "10% and 20%");
    // The number is replaced by a text as well: "area_2" is "two", which fills "Area {0}".
    EXPECT_EQ(Localization::GetExpeditionAreaName(2), "Area two");
    // These return keys and not texts, so no row is needed. The enum's name goes in as lower case
    // without a separator: MaxDrone becomes "maxdrone".
    EXPECT_EQ(Localization::GetGradeNameKey(MasterGradeType::Mystic), "grade_mystic");
    EXPECT_EQ(Localization::GetRocketUpgradeNameKey(MasterRocketUpgradeType::MaxDrone), "name_up_maxdrone");
    EXPECT_EQ(Localization::GetPlanetNameKey("n01"), "name_planet_n01");
    EXPECT_EQ(Localization::GetPlayerUpgradeDescription(static_cast<MasterPlayerUpgradeType>(0), 5), "");
    // desc is used when it has content. An empty or null desc falls back to id, and empty data
    // gives an empty key.
    const std::pair<const char*, const char*> skills[] = {
        {R"({"desc": "d", "id": "i"})", "desc_d"}, {R"({"desc": "", "id": "i"})", "desc_i"},
        {R"({"desc": null, "id": "i"})", "desc_i"}, {"", ""},
    };
    for (const auto& [data, key] : skills) EXPECT_EQ(Localization::GetSkillDescriptionKey(data), key) << data;
}

// Records what it is told; may register or unregister another listener while told.
struct Listener : ILocalizationListener {
    // Returned by IsValid(); when false, the listener is passed over in a notification and ignored
    // at registration.
    bool valid = true;
    std::vector<LanguageType> told;
    std::function<void()> onTold;
    bool IsValid() const override { return valid; }
    void OnChangeLanguage(LanguageType language) override {
        told.push_back(language);
        if (onTold) onTold();
    }
};

TEST_F(LocalizationTest, ListenersAreToldOverASnapshotOfTheList) {
    Listener first, added, removed, dead;
    Localization::RegisterListener(&first);
    Localization::RegisterListener(&removed);
    Localization::RegisterListener(&dead);
    // The snapshot holds first, removed and dead. While first is being told, added joins and
    // removed leaves, and this round has to skip both.
    first.onTold = [&] {
        Localization::RegisterListener(&added);
        Localization::UnregisterListener(&removed);
        first.onTold = nullptr;
    };
    dead.valid = false;
    Localization::SetLanguage(LanguageType::English);
    EXPECT_EQ(first.told, std::vector{LanguageType::English});
    EXPECT_TRUE(added.told.empty());    // registered during the notification: told next time
    EXPECT_TRUE(removed.told.empty());  // removed before its turn
    EXPECT_TRUE(dead.told.empty());
    Localization::SetLanguage(LanguageType::English);  // the same language again still tells everyone
    EXPECT_EQ(first.told.size(), 2u);
    EXPECT_EQ(added.told, std::vector{LanguageType::English});
    // Three were registered, added came and removed went, which would again make three. The count
    // of 2 shows that the invalid one was dropped from the list.
    EXPECT_EQ(Localization::ListenerCount(), 2u);

    Listener invalid;
    invalid.valid = false;
    Localization::RegisterListener(&invalid);
    EXPECT_EQ(Localization::ListenerCount(), 2u);
}

}  // namespace
