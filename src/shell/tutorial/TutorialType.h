/*
 * Defines every tutorial once, in a macro list, and derives from it both the Type enum and the
 * Info table that the lookups search. The list takes two macros as parameters: X receives the
 * entries whose value comes from Value(), and E those that bring their own. The enum is expanded
 * here and the table in TutorialType.cpp, so an entry added to the list appears in both. Code that
 * holds a stored number casts it to Type and asks Find whether it names a tutorial.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

// The scripted tutorials, stored in the save record by value: 200 x planet + 100 when special + 10 x stage
// + phase, but for six early ones whose values were given before the rule settled (saves keep them).
namespace TutorialTypes {

// These numbers form the last digit of a computed value, so renumbering a phase would change the
// value of each X entry that uses it. They start at 1, which keeps a computed value from being 0,
// the value of Type::None. The digit is no reliable way back to the phase: Verud_Main_4_Game is a
// Game entry with the value 33. Read Info::phase instead.
enum class Phase : std::int32_t { Start = 1, Game = 2, Clear = 3 };

// Must stay constexpr, because the enumerators of Type are initialised with it. Rovodo, special,
// stage 5, Clear gives 200 x 1 + 100 + 50 + 3 = 353; Nero, main, stage 7, Game gives 400 + 0 + 70
// + 2 = 472. Results are distinct only while stages stay between 1 and 9. A main stage 11 Start
// would give 111 on planet 0, the same as special stage 1 Start, and nothing here checks the
// range.
constexpr std::int32_t Value(int planet, bool special, int stage, Phase phase) {
    return 200 * planet + (special ? 100 : 0) + 10 * stage + static_cast<std::int32_t>(phase);
}

// Each entry gives planet word, planet index, Main or Special, stage and phase; E adds the fixed
// value. The order of entries does not matter, as values do not depend on position and the table
// is sorted later. The index is not checked against the word, so entries of one planet must repeat
// the same number. Before adding an X entry, compare its value with the fixed ones: Verud main
// stage 3 Clear would compute to 33, already taken by Verud_Main_4_Game. Likewise 152, 153, 263,
// 272 and 273 are taken.
#define GAME_TUTORIAL_TYPES(X, E)                                                                                  \
    X(Verud, 0, Main, 1, Start)                                                                                    \
    X(Verud, 0, Main, 2, Start) X(Verud, 0, Special, 1, Start) X(Rovodo, 1, Special, 1, Start) X(                  \
        Verud, 0, Main, 3, Game) E(Verud, 0, Main, 4, Game, 33) X(Verud, 0, Main, 5, Game)                         \
        X(Verud, 0, Special, 1, Game) E(Verud, 0, Special, 3, Game, 152) X(Rovodo, 1, Main, 1, Game) E(            \
            Rovodo, 1, Main, 5, Game, 272) X(Rovodo, 1, Special, 1, Game) X(Rovodo, 1, Special, 2, Game)           \
            X(Rovodo, 1, Special, 5, Game) X(Nero, 2, Main, 7, Game) X(Nero, 2, Special, 1, Game) X(               \
                Nero,                                                                                              \
                2, Special,                                                                                        \
                7, Game) X(Mnima, 3, Main, 7, Game)                                                                \
                X(Mnima, 3, Special, 1, Game) X(Mnima, 3, Special, 7, Game) X(Sofos, 4, Main, 7, Game) X(          \
                    Sofos, 4,                                                                                      \
                    Special, 1,                                                                                    \
                    Game) X(Sofos, 4, Special, 7, Game)                                                            \
                    X(Petra, 5, Main, 7, Game) X(Petra, 5, Special, 1, Game) X(Petra, 5, Special, 7, Game)         \
                        X(Aionios, 6, Main, 7, Game) X(Aionios, 6, Special, 1, Game) X(                            \
                            Aionios, 6,                                                                            \
                            Special, 7,                                                                            \
                            Game) X(Profitis, 7, Main, 8, Game)                                                    \
                            X(Profitis, 7, Special, 1, Game) X(Profitis, 7, Special, 8, Game) X(                   \
                                Flox,                                                                              \
                                8, Main, 1,                                                                        \
                                Game) X(Flox, 8, Main, 9, Game)                                                    \
                                X(Flox, 8, Special, 1, Game) X(Flox, 8, Special, 9, Game) X(                       \
                                    Verud,                                                                         \
                                    0, Main, 2,                                                                    \
                                    Clear) X(Verud, 0, Main, 4, Clear)                                             \
                                    X(Verud, 0, Main, 5,                                                           \
                                      Clear) E(Verud, 0, Special, 3, Clear,                                        \
                                               153) E(Rovodo, 1, Main, 4, Clear, 263)                              \
                                        E(Rovodo, 1, Main, 5, Clear, 273) X(Rovodo, 1, Special, 1, Clear) X(       \
                                            Rovodo,                                                                \
                                            1, Special,                                                            \
                                            4, Clear) X(Rovodo, 1, Special, 5, Clear)                              \
                                            X(Nero, 2, Main, 6, Clear) X(Nero, 2, Main, 7, Clear) X(               \
                                                Nero,                                                              \
                                                2, Special,                                                        \
                                                1, Clear) X(Nero, 2, Special, 3, Clear)                            \
                                                X(Nero, 2, Special, 6, Clear) X(Nero, 2, Special, 7, Clear) X(     \
                                                    Mnima, 3,                                                      \
                                                    Main,                                                          \
                                                    6, Clear) X(Mnima, 3, Main, 7,                                 \
                                                                Clear) X(Mnima, 3, Special, 1, Clear)              \
                                                    X(Mnima, 3, Special, 3, Clear) X(                              \
                                                        Mnima, 3,                                                  \
                                                        Special, 4,                                                \
                                                        Clear) X(Mnima, 3, Special, 6, Clear)                      \
                                                        X(Mnima, 3, Special, 7, Clear) X(                          \
                                                            Sofos, 4,                                              \
                                                            Main,                                                  \
                                                            6, Clear) X(Sofos, 4, Main, 7, Clear)                  \
                                                            X(Sofos, 4, Special, 3, Clear) X(                      \
                                                                Sofos, 4,                                          \
                                                                Special, 6,                                        \
                                                                Clear) X(Sofos, 4, Special, 7, Clear)              \
                                                                X(Petra, 5, Main, 6,                               \
                                                                  Clear) X(Petra, 5, Main, 7,                      \
                                                                           Clear) X(Petra, 5, Special, 1, Clear)   \
                                                                    X(Petra, 5, Special, 6, Clear) X(              \
                                                                        Petra, 5,                                  \
                                                                        Special,                                   \
                                                                        7,                                         \
                                                                        Clear) X(Aionios, 6, Main, 6, Clear)       \
                                                                        X(Aionios, 6, Main, 7, Clear) X(           \
                                                                            Aionios,                               \
                                                                            6, Special,                            \
                                                                            1, Clear)                              \
                                                                            X(Aionios, 6, Special, 6, Clear) X(    \
                                                                                Aionios,                           \
                                                                                6, Special,                        \
                                                                                7, Clear)                          \
                                                                                X(Profitis, 7, Main, 7,            \
                                                                                  Clear) X(Profitis, 7,            \
                                                                                           Main, 8,                \
                                                                                           Clear)                  \
                                                                                    X(Profitis, 7, Special,        \
                                                                                      1,                           \
                                                                                      Clear) X(Profitis, 7,        \
                                                                                               Special, 7,         \
                                                                                               Clear)              \
                                                                                        X(Profitis, 7,             \
                                                                                          Special, 8,              \
                                                                                          Clear) X(Flox, 8,        \
                                                                                                   Main, 8,        \
                                                                                                   Clear)          \
                                                                                            X(Flox, 8, Main,       \
                                                                                              9, Clear)            \
                                                                                                X(Flox, 8,         \
                                                                                                  Special,         \
                                                                                                  1, Clear)        \
                                                                                                    X(Flox,        \
                                                                                                      8,           \
                                                                                                      Special,     \
                                                                                                      8,           \
                                                                                                      Clear)       \
                                                                                                        X(Flox,    \
                                                                                                          8,       \
                                                                                                          Special, \
                                                                                                          9,       \
                                                                                                          Clear)

// Turns one X entry into an enumerator: X(Nero, 2, Main, 7, Game) becomes Nero_Main_7_Game =
// Value(2, false, 7, Phase::Game), which is 472. The words are pasted into the name, so they must
// be valid parts of an identifier and the phase must be spelled like a member of Phase. Whether
// the entry is special is read from the first letter of the kind alone, so a kind that starts with
// anything but a capital S counts as main.
#define GAME_TUTORIAL_ENUM(planet, index, kind, stage, phase)                                                \
    planet##_##kind##_##stage##_##phase = Value(index, #kind[0] == 'S', stage, Phase::phase),
// Takes the value as written and leaves index unused: E(Verud, 0, Main, 4, Game, 33) becomes
// Verud_Main_4_Game = 33, where the rule would give 42. The index is still needed in the entry,
// since the Info table stores it. Moving such an entry to X would change its value, and a number
// saved earlier would then no longer find it.
#define GAME_TUTORIAL_ENUM_AT(planet, index, kind, stage, phase, value)                                      \
    planet##_##kind##_##stage##_##phase = value,

// The fixed underlying type lets any 32-bit number be cast to Type, including one that no
// enumerator has, so a Type from stored data need not name a tutorial. Two enumerators with the
// same value would compile without complaint, and Find could then return only one of them. None is
// written here and not in the list, which is why it has no Info row and Name handles it
// separately.
enum class Type : std::int32_t { None = 0, GAME_TUTORIAL_TYPES(GAME_TUTORIAL_ENUM, GAME_TUTORIAL_ENUM_AT) };

#undef GAME_TUTORIAL_ENUM
#undef GAME_TUTORIAL_ENUM_AT

// One tutorial: its planet index (0 to 8 for "n01" to "n09"), main or special stage, stage number, phase.
struct Info {
    // The sort and search key of the table. The fields are filled by position in
    // GAME_TUTORIAL_INFO, so their order must match it; swapping planet and stage, both int, would
    // still compile.
    Type type;
    // Points at a string literal, so it never dangles. TemplatePath lowers its letters, so
    // changing a word in the list also changes the path of the template: "Nero_Main_7_Game" gives
    // a path ending in "nero_main_7_game".
    std::string_view name;
    // Counts from 0 while ids count from 1, so index 2 belongs to "n03"; convert with PlanetId and
    // PlanetIndex.
    int planet;
    // Comes from the kind word in the list, not from the value.
    bool special;
    // As listed, even where the value suggests another stage: 263 belongs to stage 4.
    int stage;
    // Together with planet, special and stage this identifies a row for Of, which returns the
    // first match, so no two entries should share all four.
    Phase phase;
};

// Every tutorial but None, in the order of their values.
std::span<const Info> All();
// None for None and for a value that names no tutorial.
const Info* Find(Type type);
// "None" for None; empty for a value that names no tutorial.
std::string_view Name(Type type);
// "Sequence/Tutorial/tu_" + the lower-case name; empty for None and unknown values.
std::string TemplatePath(Type type);
// "n01" to "n09".
std::string PlanetId(int planet);
// The planet index of an id "n01" to "n09", or -1.
int PlanetIndex(std::string_view planetId);
// The tutorial of that stage and phase, or None.
Type Of(int planet, bool special, int stage, Phase phase);

}  // namespace TutorialTypes
