#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/input/KeyCode.h"

// One line of an input script: what the window hears at the start of a frame, before its input is read.
struct ScriptedInput {
    enum class Kind { Move, Down, Up, Key, Text, Wheel };
    // From 1, as the window counts its frames.
    int frame = 0;
    Kind kind = Kind::Move;
    // Move: window pixels from the top left. Wheel: steps sideways and up.
    float x = 0.0f;
    float y = 0.0f;
    // Down, Up: 0 left, 1 right, 2 middle.
    int button = 0;
    // Key: pressed on this frame, released on the next.
    platform::KeyCode key = platform::KeyCode::None;
    // Text: typed as it stands.
    std::string text;
    // Where it came from, for messages.
    int line = 0;
};

// The window's command-line options.
struct DesktopOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    // Steps of 1/60 s, unpaced, as the headless runner steps.
    bool fixedStep = false;
    // Saved as a PNG after the last frame.
    std::string screenshot;
    // Development builds: synthetic input fed to the window frame by frame, in frame order.
    std::string inputScript;
    std::vector<ScriptedInput> scriptedInput;
    // Development builds: the stand-in partner and a monetized store for the window.
    bool scriptedPartner = false;
    bool boardFake = false;

    enum class Parse { NotMine, Taken, Bad };
    // Reads the option at argv[i] with its value, moving i past them. Bad prints why.
    Parse Read(int argc, char** argv, int& i);

    // "1280x720": both from 64 to 16384.
    static std::optional<std::pair<int, int>> ParseSize(std::string_view text);
    // An input script's text, one line per input, each stamped with its frame:
    //
    //     # a comment; blank lines are skipped
    //     30 move 200 150     the pointer to x 200, y 150 (window pixels from the top left)
    //     31 down left        a button (left, right or middle) goes down where the pointer is
    //     33 up left
    //     40 key F            a key by its name (A, Alpha1, Return, Escape, F1, ...): down, up a frame later
    //     41 text abc         typed text, the rest of the line
    //     50 wheel 0 -1       wheel steps sideways and up (negative: down)
    //
    // The inputs come out in frame order, those of one frame in the order written. A bad line gives
    // nothing, with "line N: " and what is wrong in `error`.
    static std::optional<std::vector<ScriptedInput>> ParseInputScript(std::string_view text, std::string& error);
    static const char* const kUsage;
};
