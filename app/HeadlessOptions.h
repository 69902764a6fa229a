/*
 * Holds the choices for one headless run as plain fields whose initial values are the defaults.
 * Read changes them option by option, and BuildSetting uses those that describe the launch. The
 * rest, such as the time limit, landing point, deck and reserve, do not enter the launch record
 * and are there for the code that runs the battle. Names stay as typed until BuildSetting resolves
 * them.
 */
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "foundation/Point.h"
#include "playerdata/GameSetting.h"

// The options of a headless battle: what to launch (as the lobby would fill the launch record), with
// which seed, and for how long.
struct HeadlessOptions {
    // NotMine means the argument is none of these options, Read that it was taken, and Bad that it
    // was recognised but its value was missing or unusable.
    enum class Parse { NotMine, Read, Bad };

    // The defaults quoted here repeat the initial values of the fields below, such as 600 for
    // timeLimit, so a change to one has to be made in the other.
    static constexpr const char* kUsage =
        "headless battle (--headless, or wherever no window opens):\n"
        "  --contents KIND     main, sub, expedition or operation (default main)\n"
        "  --mode MODE         standard, challenge, endless, expedition, deepexpedition,\n"
        "                      strongholddefense or trojanhorse (default: the contents' own)\n"
        "  --difficulty D      easy, normal or hard (default normal)\n"
        "  --planet ID         the planet of a main or sub stage (default n01)\n"
        "  --stage N           the stage number (default 2)\n"
        "  --special           a special stage of the planet\n"
        "  --expedition A:L    the expedition of area A and level L (default 1:1)\n"
        "  --operation L       the level of the operation of the mode (default 1)\n"
        "  --seed N            the launch seed; every generator follows from it (default 0)\n"
        "  --challenge LIST    challenge modes by name, comma separated (Speed,Revival)\n"
        "  --booster LIST      boosters by name, comma separated (Resource,Power,Drone)\n"
        "  --game-index N      the place in an expedition chain (default 0)\n"
        "  --resource N        resource carried into the battle beside its start, as a chained\n"
        "                      expedition stage carries it (default 0)\n"
        "  --time-limit S      seconds of battle time to run at most (default 600)\n"
        "  --landing X,Y       the grid point the scripted player lands on (default: the stage's first\n"
        "                      landing point)\n"
        "  --no-build          the scripted player lands but builds nothing\n"
        "  --deck LIST         building ids, comma separated, for the player's building deck from slot 1\n"
        "                      (default: the new player's deck)\n"
        "  --weapon ID         the weapon the player buys (at its price) and equips before the battle\n"
        "  --reserve N         resource the scripted player keeps: it builds and pays repairs only while\n"
        "                      that much stays (default 0)\n"
        "  --tutorials         the battle starts its stage's tutorial; the summary gives the tutorials' progress\n"
        "  --lobby-tutorial    opens the lobby and starts the tutorial it has due, in place of the battle\n"
        "                      asked for (its steps launch their own); implies --tutorials\n"
        "  --trace LIST        also print the engine's lines of these kinds, comma separated: sound\n"
        "                      (every sound played), or all\n";

    std::string contents = "main";
    // Empty means the mode follows from the contents, which BuildSetting works out.
    std::string mode;
    std::string difficulty = "normal";
    std::string planet = "n01";
    int stage = 2;
    bool special = false;
    // Area and level together must match one expedition row; they are looked up only for
    // expedition contents.
    int expeditionArea = 1;
    int expeditionLevel = 1;
    int operationLevel = 1;
    int seed = 0;
    std::vector<std::string> challenges;
    std::vector<std::string> boosters;
    // Read accepts 0 to 2.
    int gameIndex = 0;
    // Goes into the launch record, unlike reserve, which BuildSetting does not touch.
    int resource = 0;
    bool tutorials = false;
    // Read sets tutorials along with this flag; code that sets the field directly has to set both.
    bool lobbyTutorial = false;
    int timeLimit = 600;
    // Unset means no point was asked for, which keeps 0,0 usable as a real choice.
    std::optional<OrvAsset::Point> landing;
    bool build = true;
    std::vector<std::string> deck;
    std::string weapon;
    int reserve = 0;
    // Set by either "sound" or "all".
    bool traceSound = false;

    // Reads the option at argv[i] (and its value, moving i on) when it is one of these.
    Parse Read(int argc, char** argv, int& i);
    // The launch record, from the loaded master data; none, with the reason, for a choice it lacks.
    std::optional<GameSetting> BuildSetting(std::string& error) const;
};
