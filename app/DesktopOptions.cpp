/*
 * Turns command-line arguments and input script files into checked values. Read handles one option
 * at a time and stores its value only once it has passed its checks; the window size goes through
 * ParseSize and a script's text through ParseInputScript. Both parsers take a value whole or not
 * at all: leftover characters, overflow and numbers out of range are refused, not trimmed or
 * clamped. The sorted script is what the runner later plays frame by frame.
 */
#include "DesktopOptions.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

const char* const DesktopOptions::kUsage =
    "  --window WxH        window size (default 1280x720)\n"
    "  --fullscreen        fill the screen\n"
    "  --fixed-step        steps of 1/60 s as fast as they come, like the headless run\n"
    "  --screenshot FILE   save the window as a PNG after --frames N frames (default 1), then exit\n"
#ifdef GAME_DEV_BUILD
    "  --input-script FILE feed the window the frame-stamped mouse, key, text and wheel input of FILE\n"
    "                      (development builds; lines like '30 move 200 150', '31 down left', '40 key F')\n"
    "  --scripted-partner  a stand-in publishing partner that pays, shows videos (answering each twice) and\n"
    "                      marks orders given, with a store that sells and shows ads (development builds)\n"
    "  --board-fake        a stand-in game service, logged in, whose leaderboards hold 100 entries each and\n"
    "                      answer after a few frames (development builds)\n"
#endif
    ;

// Splits at the first 'x', so "1280x720" gives 1280 and 720, while "1280x720x2" fails because its
// second part, "720x2", is not all digits.
std::optional<std::pair<int, int>> DesktopOptions::ParseSize(std::string_view text) {
    const size_t x = text.find('x');
    if (x == std::string_view::npos) return std::nullopt;
    auto number = [](std::string_view digits) -> std::optional<int> {
        int value = 0;
        const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
        // from_chars stops at the first character it cannot use, so the end has to be compared as
        // well: "720p" would otherwise pass as 720.
        if (digits.empty() || error != std::errc() || end != digits.data() + digits.size())
            return std::nullopt;
        if (value < 64 || value > 16384) return std::nullopt;
        return value;
    };
    const auto width = number(text.substr(0, x));
    const auto height = number(text.substr(x + 1));
    if (!width || !height) return std::nullopt;
    return std::make_pair(*width, *height);
}

// On return i stands on the last argument used, and the caller's loop still has to step beyond it:
// with --window at 3 and its size at 4, i comes back as 4. An option that is NotMine leaves i
// alone, so other readers can try it. When an option is given twice, the later value wins.
DesktopOptions::Parse DesktopOptions::Read(int argc, char** argv, int& i) {
    const std::string_view arg = argv[i];
    auto value = [&]() -> const char* {
        if (i + 1 >= argc) {
            // i has not moved yet, so argv[i] is still the option's own name.
            std::fprintf(stderr, "game: %s needs a value\n", argv[i]);
            return nullptr;
        }
        return argv[++i];
    };
    if (arg == "--fullscreen") {
        fullscreen = true;
    } else if (arg == "--fixed-step") {
        fixedStep = true;
    } else if (arg == "--window") {
        const char* text = value();
        if (!text) return Parse::Bad;
        const auto size = ParseSize(text);
        if (!size) {
            std::fprintf(stderr, "game: --window wants WIDTHxHEIGHT, each from 64 to 16384, not '%s'\n",
                         text);
            // Width and height keep their former values, as they are set only from a complete
            // pair.
            return Parse::Bad;
        }
        width = size->first;
        height = size->second;
    } else if (arg == "--screenshot") {
        const char* text = value();
        if (!text) return Parse::Bad;
        if (*text == '\0') {
            std::fprintf(stderr, "game: --screenshot needs a file name\n");
            return Parse::Bad;
        }
        screenshot = text;
#ifdef GAME_DEV_BUILD
    } else if (arg == "--scripted-partner") {
        scriptedPartner = true;
    } else if (arg == "--board-fake") {
        boardFake = true;
    } else if (arg == "--input-script") {
        const char* text = value();
        if (!text) return Parse::Bad;
        // Binary mode leaves line ends as they are in the file; ParseInputScript drops the '\r'
        // itself. An empty file is no error and gives a script without inputs.
        std::ifstream file(text, std::ios::binary);
        std::ostringstream read;
        if (*text != '\0' && file) read << file.rdbuf();
        if (*text == '\0' || !file || file.bad()) {
            std::fprintf(stderr, "game: the input script '%s' cannot be read\n", text);
            return Parse::Bad;
        }
        std::string error;
        auto script = ParseInputScript(read.str(), error);
        if (!script) {
            std::fprintf(stderr, "game: the input script %s, %s\n", text, error.c_str());
            return Parse::Bad;
        }
        // Reached only with a fully parsed script, so the name and the inputs always belong
        // together.
        inputScript = text;
        scriptedInput = std::move(*script);
#endif
    } else {
        return Parse::NotMine;
    }
    return Parse::Taken;
}

namespace {

// The line's words: runs of characters other than spaces and tabs.
std::vector<std::string_view> Words(std::string_view line) {
    // The words are views into the line, not copies. The text input relies on that to work out
    // where in the line a word stands.
    std::vector<std::string_view> words;
    size_t at = 0;
    while (at < line.size()) {
        const size_t start = line.find_first_not_of(" \t", at);
        if (start == std::string_view::npos) break;
        // Without a blank after the word the search gives npos, and min turns that into the end of
        // the line.
        const size_t end = std::min(line.find_first_of(" \t", start), line.size());
        words.push_back(line.substr(start, end - start));
        at = end;
    }
    return words;
}

std::optional<float> Number(std::string_view word) {
    float value = 0.0f;
    const auto [end, failure] = std::from_chars(word.data(), word.data() + word.size(), value);
    // from_chars also reads "inf" and "nan" as floats, which isfinite turns away. "-1" and "1.5"
    // pass, "5px" does not.
    if (word.empty() || failure != std::errc() || end != word.data() + word.size() || !std::isfinite(value))
        return std::nullopt;
    return value;
}

}  // namespace

// Works line by line and stops at the first bad one, dropping what was read before it. Blank lines
// and comments are skipped but still counted, so the number in a message is the line's number in
// the file.
std::optional<std::vector<ScriptedInput>> DesktopOptions::ParseInputScript(std::string_view text, std::string& error) {
    std::vector<ScriptedInput> inputs;
    int number = 0;
    size_t at = 0;
    // With <= the last line is read even without a newline; at then becomes size + 1, which ends
    // the loop. A text ending in a newline yields one more, empty line, which is skipped.
    while (at <= text.size()) {
        const size_t end = std::min(text.find('\n', at), text.size());
        std::string_view line = text.substr(at, end - at);
        at = end + 1;
        ++number;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        const std::vector<std::string_view> words = Words(line);
        if (words.empty() || words[0].starts_with('#')) continue;
        const auto fail = [&](const std::string& why) {
            error = "line " + std::to_string(number) + ": " + why + ": '" + std::string(line) + "'";
            return std::nullopt;
        };
        ScriptedInput input;
        input.line = number;
        const auto [frameEnd, frameFailure] =
            std::from_chars(words[0].data(), words[0].data() + words[0].size(), input.frame);
        if (frameFailure != std::errc() || frameEnd != words[0].data() + words[0].size() || input.frame < 1)
            return fail("a line starts with its frame, a whole number from 1");
        if (words.size() < 2) return fail("the frame needs an input: move, down, up, key, text or wheel");
        const std::string_view kind = words[1];
        // Like fail, but tells the caller whether the word count was right, so the branches can
        // test it in place.
        const auto count = [&](size_t wanted, const char* form) -> bool {
            if (words.size() == wanted) return true;
            error = "line " + std::to_string(number) + ": " + form + ": '" + std::string(line) + "'";
            return false;
        };
        if (kind == "move" || kind == "wheel") {
            input.kind = kind == "move" ? ScriptedInput::Kind::Move : ScriptedInput::Kind::Wheel;
            if (!count(4, kind == "move" ? "move wants X Y" : "wheel wants X Y")) return std::nullopt;
            const auto x = Number(words[2]);
            const auto y = Number(words[3]);
            if (!x || !y) return fail(std::string(kind) + " wants two numbers");
            // Only move is held to 0 and above; a negative wheel step is a turn the other way.
            if (input.kind == ScriptedInput::Kind::Move && (*x < 0.0f || *y < 0.0f))
                return fail("move wants a place in the window, from 0");
            input.x = *x;
            input.y = *y;
        } else if (kind == "down" || kind == "up") {
            input.kind = kind == "down" ? ScriptedInput::Kind::Down : ScriptedInput::Kind::Up;
            if (!count(3, "down and up want a button: left, right or middle")) return std::nullopt;
            // The index found here is the button number of ScriptedInput, and ScriptedEvents uses
            // it to index its own table, so both have to keep this order.
            constexpr std::string_view kButtons[] = {"left", "right", "middle"};
            const auto found = std::find(std::begin(kButtons), std::end(kButtons), words[2]);
            if (found == std::end(kButtons)) return fail("the button is left, right or middle");
            input.button = int(found - std::begin(kButtons));
        } else if (kind == "key") {
            input.kind = ScriptedInput::Kind::Key;
            if (!count(3, "key wants one key name")) return std::nullopt;
            const auto key = platform::KeyCodes::FromName(words[2]);
            // None marks an input without a key, so it is refused even if a name leads to it.
            if (!key || *key == platform::KeyCode::None) return fail("no key is named '" + std::string(words[2]) + "'");
            input.key = *key;
        } else if (kind == "text") {
            input.kind = ScriptedInput::Kind::Text;
            if (words.size() < 3) return fail("text wants the text to type");
            // The rest of the line after one space, spaces and all.
            const size_t start = size_t(words[1].data() - line.data()) + words[1].size() + 1;
            if (start >= line.size()) return fail("text wants the text to type");
            input.text = std::string(line.substr(start));
        } else {
            return fail("the input is move, down, up, key, text or wheel");
        }
        inputs.push_back(std::move(input));
    }
    // The runner stops at the first input of a later frame, so an unsorted list would hold back
    // earlier ones behind it. The stable sort keeps a move before the click written after it in
    // the same frame.
    std::stable_sort(inputs.begin(), inputs.end(),
                     [](const ScriptedInput& a, const ScriptedInput& b) { return a.frame < b.frame; });
    return inputs;
}
