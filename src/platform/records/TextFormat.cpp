/*
 * Builds text from composite formats such as "{0,8:F2}" and from single values with a format of
 * their own. Compose splits the text into literals and items and hands an item's argument to
 * AppendValue, which picks the integer, floating-point, date or plain-text path by its kind.
 * Numbers that need rounding or layout first become a NumberBuffer of decimal digits, which
 * StandardNumber or CustomNumber rounds and writes; dates become a pattern that CustomDate
 * expands. A bad format throws FormatError inside the helpers, and Format and FormatValue catch
 * it, log a warning and return the format text unchanged.
 */
#include "platform/records/TextFormat.h"

#include "platform/device/Log.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cmath>
#include <optional>
#include <vector>

namespace platform {

namespace {

// Bigger precisions are refused: they would only pad zeros, and an authored "F999999999" must not be able
// to allocate a gigabyte.
constexpr int kMaxPrecision = 99;
// Custom formats work on this many significant digits, standard "G"/"R" switch to exponent notation
// only past this many integer digits (or the digit count of the shortest text, when that is longer).
constexpr int kDoubleCustomDigits = 15;
// A float custom format thus works on 7 digits: 16777216 becomes 1.677722E+07 and "0" prints
// 16777220.
constexpr int kFloatCustomDigits = 7;
constexpr int kDoubleRoundTripDigits = 17;
constexpr int kFloatRoundTripDigits = 9;
// The composite parser's limits on index and alignment, as in the original runtime.
constexpr std::size_t kIndexLimit = 1000000;
constexpr std::size_t kWidthLimit = 1000000;

// The UTF-8 bytes of the per mille sign. Scanners switch on the first byte and then compare the
// whole sequence, since other characters share that byte.
constexpr std::string_view kPerMille = "\xE2\x80\xB0";

// Thrown by the parsers and formatters below and caught in Format and FormatValue. It has no
// standard base class, so a new entry point into Compose or AppendValue needs its own handler for
// this type.
struct FormatError {
    std::string reason;
};

// Decimal digits of a number: value = 0.d1d2d3... x 10^scale. No leading or trailing zeros; zero has none.
struct NumberBuffer {
    // Characters '0' to '9', most significant first. 1200 is stored as "12" with scale 4, and 0.05
    // as "5" with scale -1.
    std::string digits;
    int scale = 0;
    bool negative = false;
    // Decides whether a value that is zero or rounds to zero may keep its minus sign; RoundNumber
    // and CustomNumber clear the sign when this is false.
    bool floating = false;

    // Returns '\0' past the last digit, which lets CustomNumber tell a stored digit from a
    // position where it must choose between '0' and nothing.
    char Digit(std::size_t i) const { return i < digits.size() ? digits[i] : '\0'; }
};

bool IsDigit(char ch) {
    return ch >= '0' && ch <= '9';
}
bool IsAsciiLetter(char ch) {
    return (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z');
}
char ToUpper(char ch) {
    return (ch >= 'a' && ch <= 'z') ? static_cast<char>(ch - 'a' + 'A') : ch;
}

// Restores the buffer's invariant. A dropped leading zero lowers the scale, while a dropped
// trailing zero leaves the value as it is: "005" with scale 1 becomes "5" with scale -1, still
// 0.05.
void TrimZeros(NumberBuffer& number) {
    std::size_t lead = 0;
    while (lead < number.digits.size() && number.digits[lead] == '0')
        ++lead;
    number.digits.erase(0, lead);
    number.scale -= static_cast<int>(lead);
    while (!number.digits.empty() && number.digits.back() == '0')
        number.digits.pop_back();
    // Zero has one form, no digits and scale 0, because the formatters test for it with
    // digits.empty().
    if (number.digits.empty()) number.scale = 0;
}

// Reads the unsigned text of std::to_chars (fixed or scientific) into a buffer.
NumberBuffer FromCharsText(std::string_view text, bool negative) {
    NumberBuffer number;
    number.negative = negative;
    number.floating = true;
    int exponent = 0;
    if (std::size_t e = text.find('e'); e != std::string_view::npos) {
        std::string_view exp = text.substr(e + 1);
        // std::from_chars does not accept a leading plus, and std::to_chars writes one for
        // exponents that are not negative.
        if (!exp.empty() && exp.front() == '+') exp.remove_prefix(1);
        std::from_chars(exp.data(), exp.data() + exp.size(), exponent);
        text = text.substr(0, e);
    }
    int integerDigits = 0;
    bool pointSeen = false;
    for (char ch : text) {
        if (ch == '.') {
            pointSeen = true;
            continue;
        }
        if (!pointSeen) ++integerDigits;
        number.digits += ch;
    }
    // "1.25e+02" has one integer digit and exponent 2, so the digits "125" get scale 3, which is
    // 0.125 x 10^3 = 125.
    number.scale = integerDigits + exponent;
    TrimZeros(number);
    return number;
}

// Shortest yields the fewest digits that read back as the same value, Significant counts digits
// from the first non-zero one, and Decimals counts digits after the point.
enum class DigitMode { Shortest, Significant, Decimals };

// Exact decimal expansion of the binary value, correctly rounded (ties to even) to the asked precision.
NumberBuffer FloatingDigits(double value, bool isFloat, DigitMode mode, int precision) {
    // signbit also sees the sign of -0.0, which a comparison with zero would miss.
    bool negative = std::signbit(value);
    double magnitude = std::fabs(value);
    if (magnitude == 0.0) {
        NumberBuffer zero;
        zero.negative = negative;
        zero.floating = true;
        return zero;
    }
    // Sized for the longest text asked for: a double has at most 309 integer digits, and 'P' asks
    // for up to kMaxPrecision + 2 decimals, 411 characters with the point. The error code of
    // to_chars is not looked at, so a higher kMaxPrecision must be checked against this size.
    std::array<char, 1024> buffer{};
    char* first = buffer.data();
    char* last = buffer.data() + buffer.size();
    std::to_chars_result result{};
    switch (mode) {
    case DigitMode::Shortest:
        // A float must be converted as a float here. As a double, 0.1f would need many more digits
        // to read back exactly, such as 0.10000000149011612.
        result =
            isFloat ? std::to_chars(first, last, static_cast<float>(magnitude), std::chars_format::scientific)
                    : std::to_chars(first, last, magnitude, std::chars_format::scientific);
        break;
    case DigitMode::Significant:
        // Scientific precision counts the digits after the point, hence one less than the
        // significant digits. Callers pass at least 1.
        result = std::to_chars(first, last, magnitude, std::chars_format::scientific, precision - 1);
        break;
    case DigitMode::Decimals:
        result = std::to_chars(first, last, magnitude, std::chars_format::fixed, precision);
        break;
    }
    return FromCharsText(std::string_view(first, static_cast<std::size_t>(result.ptr - first)), negative);
}

NumberBuffer IntegerDigits(bool negative, std::uint64_t magnitude) {
    NumberBuffer number;
    number.negative = negative;
    // Zero keeps an empty digit string; std::to_string would give it a "0".
    if (magnitude != 0) {
        number.digits = std::to_string(magnitude);
        number.scale = static_cast<int>(number.digits.size());
        TrimZeros(number);
    }
    return number;
}

// Cuts the digits at pos. Floating-point digits from a standard format are already correctly rounded, so
// they are only cut; everything else rounds half away from zero on the first dropped digit.
void RoundNumber(NumberBuffer& number, int pos, bool isCorrectlyRounded) {
    std::string& dig = number.digits;
    int count = static_cast<int>(dig.size());
    // The position may lie outside the digits. A negative one means the value is below a tenth of
    // the last kept unit, so it becomes zero without rounding up; one past the end leaves nothing
    // to cut.
    int i = std::clamp(pos, 0, count);
    if (i == pos && i < count && !isCorrectlyRounded && dig[static_cast<std::size_t>(i)] >= '5') {
        // Nines that would carry are dropped, as they turn into trailing zeros. "1996" cut at 3
        // becomes "2" with its scale unchanged.
        while (i > 0 && dig[static_cast<std::size_t>(i - 1)] == '9')
            --i;
        if (i > 0) {
            ++dig[static_cast<std::size_t>(i - 1)];
        } else {
            // The carry ran out of the top digit. "999" with scale 3 cut at 2 becomes "1" with
            // scale 4, which is 1000. It also covers position 0: 0.005 cut to two decimals becomes
            // 0.01.
            ++number.scale;
            dig[0] = '1';
            i = 1;
        }
    } else {
        // Zeros exposed by the cut are removed to keep the buffer free of trailing zeros: "1004"
        // cut at 3 becomes "1".
        while (i > 0 && dig[static_cast<std::size_t>(i - 1)] == '0')
            --i;
    }
    if (i == 0) {
        // Integers have no negative zero; floating-point values keep theirs.
        if (!number.floating) number.negative = false;
        number.scale = 0;
    }
    dig.resize(static_cast<std::size_t>(i));
}

// A letter followed only by digits is a standard format; anything else is a custom format ('\0').
// An empty format is "G".
char ParseFormatSpecifier(std::string_view format, int& precision) {
    precision = -1;
    if (format.empty()) return 'G';
    char ch = format[0];
    if (!IsAsciiLetter(ch)) return '\0';
    std::size_t i = 1;
    long long n = 0;
    while (i < format.size() && IsDigit(format[i])) {
        // Capping the sum keeps a long run of digits from overflowing; a capped value is still far
        // above kMaxPrecision and gets refused below.
        n = std::min<long long>(n * 10 + (format[i] - '0'), 1000000000LL);
        ++i;
    }
    if (i < format.size()) return '\0';
    if (i > 1) {
        // Checked after the whole text is known to be a letter and digits, so a custom format that
        // merely starts that way is not refused.
        if (n > kMaxPrecision) throw FormatError{"precision above " + std::to_string(kMaxPrecision)};
        precision = static_cast<int>(n);
    }
    return ch;
}

// Writes the exponent with at least minDigits digits and puts the sign before the padding: -5 with
// three digits gives "E-005". A plus appears on request only.
void FormatExponent(std::string& out, int value, char expChar, int minDigits, bool positiveSign) {
    out += expChar;
    if (value < 0) {
        out += '-';
        value = -value;
    } else if (positiveSign) {
        out += '+';
    }
    std::string digits = std::to_string(value);
    if (static_cast<int>(digits.size()) < minDigits)
        out.append(static_cast<std::size_t>(minDigits) - digits.size(), '0');
    out += digits;
}

// Expects the number to be rounded already and its sign written by the caller. Past the stored
// digits it supplies zeros, so "12" with scale 4 prints as 1200.
void FormatFixed(std::string& out, const NumberBuffer& number, int decimals, bool grouped) {
    int digPos = number.scale;
    std::size_t k = 0;
    auto next = [&] { return k < number.digits.size() ? number.digits[k++] : '0'; };
    if (digPos > 0) {
        std::string integer;
        for (int i = 0; i < digPos; ++i)
            integer += next();
        if (grouped) {
            // The first group takes the one to three digits left over: 1234567 has 7 digits, so
            // "1" comes first, then ",234" and ",567".
            std::size_t firstGroup = integer.size() % 3 == 0 ? 3 : integer.size() % 3;
            out.append(integer, 0, firstGroup);
            for (std::size_t i = firstGroup; i < integer.size(); i += 3) {
                out += ',';
                out.append(integer, i, 3);
            }
        } else {
            out += integer;
        }
    } else {
        out += '0';
    }
    if (decimals > 0) {
        out += '.';
        // A negative scale means zeros between the point and the first digit. 0.05 has scale -1,
        // so with two decimals one zero is written and one place is left for the 5. The cap stops
        // a tiny value from writing more places than asked.
        if (digPos < 0) {
            int zeroes = std::min(-digPos, decimals);
            out.append(static_cast<std::size_t>(zeroes), '0');
            decimals -= zeroes;
        }
        for (; decimals > 0; --decimals)
            out += next();
    }
}

void FormatScientific(std::string& out, const NumberBuffer& number, int maxDigits, char expChar) {
    std::size_t k = 0;
    auto next = [&] { return k < number.digits.size() ? number.digits[k++] : '0'; };
    out += next();
    // maxDigits counts the digit before the point too, so 1 means no decimals and no point.
    if (maxDigits != 1) out += '.';
    while (--maxDigits > 0)
        out += next();
    // The buffer puts the point before the first digit and this notation puts it after, hence
    // scale - 1. 1234.5678 with "E2" is "123" with scale 4 and prints as 1.23E+003. Zero has no
    // digits and must not end up with exponent -1.
    FormatExponent(out, number.digits.empty() ? 0 : number.scale - 1, expChar, 3, true);
}

void FormatGeneral(std::string& out, const NumberBuffer& number, int maxDigits, char expChar) {
    int digPos = number.scale;
    bool scientific = false;
    // Small values stay in plain notation down to 0.0001, which has scale -3; 0.00001 has scale -4
    // and prints as 1E-05. At the upper end the limit is the number of digits asked for.
    if (digPos > maxDigits || digPos < -3) {
        digPos = 1;
        scientific = true;
    }
    std::size_t k = 0;
    if (digPos > 0) {
        do {
            out += k < number.digits.size() ? number.digits[k++] : '0';
        } while (--digPos > 0);
    } else {
        out += '0';
    }
    // The point is written when fraction digits remain, so "G" shows no trailing zeros or bare
    // point.
    if (k < number.digits.size() || digPos < 0) {
        out += '.';
        for (; digPos < 0; ++digPos)
            out += '0';
        while (k < number.digits.size())
            out += number.digits[k++];
    }
    // Two exponent digits at least, where 'E' uses three.
    if (scientific) FormatExponent(out, number.scale - 1, expChar, 2, true);
}

// The standard formats shared by integers and floating-point values; maxDigits is the parsed precision
// (-1 when none was given), except for the shortest "G", where the caller passes its own.
void StandardNumber(std::string& out, NumberBuffer& number, char fmt, int maxDigits,
                    bool isCorrectlyRounded) {
    switch (ToUpper(fmt)) {
    case 'F':
    case 'N': {
        if (maxDigits < 0) maxDigits = 2;
        // Cutting at scale + decimals keeps the integer digits plus the wanted places: 1234.567
        // has scale 4, so two decimals keep six digits.
        RoundNumber(number, number.scale + maxDigits, isCorrectlyRounded);
        if (number.negative) out += '-';
        FormatFixed(out, number, maxDigits, ToUpper(fmt) == 'N');
        break;
    }
    case 'E': {
        if (maxDigits < 0) maxDigits = 6;
        // The precision of 'E' counts the digits after the point, and one more stands before it.
        ++maxDigits;
        RoundNumber(number, maxDigits, isCorrectlyRounded);
        if (number.negative) out += '-';
        FormatScientific(out, number, maxDigits, fmt);
        break;
    }
    case 'G': {
        if (maxDigits < 1) maxDigits = static_cast<int>(number.digits.size());
        RoundNumber(number, maxDigits, isCorrectlyRounded);
        if (number.negative) out += '-';
        FormatGeneral(out, number, maxDigits, fmt == 'G' ? 'E' : 'e');
        break;
    }
    case 'P': {
        if (maxDigits < 0) maxDigits = 2;
        // Multiplies by 100 by moving the point. 0.1234 has scale 0, which becomes 2, and prints
        // as "12.34 %".
        number.scale += 2;
        RoundNumber(number, number.scale + maxDigits, isCorrectlyRounded);
        if (number.negative) out += '-';
        FormatFixed(out, number, maxDigits, true);
        out += " %";
        break;
    }
    default: throw FormatError{std::string("unknown number format '") + fmt + "'"};
    }
}

// Custom numeric formats: one to three ';'-separated sections (positive; negative; zero).
std::size_t FindSection(std::string_view format, int section) {
    if (section == 0) return 0;
    std::size_t src = 0;
    while (true) {
        if (src >= format.size()) return 0;
        char ch = format[src++];
        switch (ch) {
        case '\'':
        case '"':
            // Skips quoted text together with its closing quote, so a ';' inside quotes does not
            // split sections. An unclosed quote runs to the end.
            while (src < format.size() && format[src] != '\0' && format[src++] != ch) {
            }
            break;
        case '\\':
            if (src < format.size() && format[src] != '\0') ++src;
            break;
        case ';':
            // The count drops at each separator; at zero the next character starts the wanted
            // section. In "0;;z" the negative section is empty, so a negative number uses "0" with
            // a minus sign.
            if (--section != 0) break;
            if (src < format.size() && format[src] != '\0' && format[src] != ';') return src;
            return 0;
        case '\0': return 0;
        default: break;
        }
    }
}

bool IsPerMilleAt(std::string_view format, std::size_t pos) {
    return format.substr(pos, kPerMille.size()) == kPerMille;
}

// Works in two passes over one section. The first counts placeholders and finds point, grouping,
// scaling and exponent, which fixes where to round; the second writes the text. Both passes must
// skip the same quoted, escaped and exponent characters, or the counts no longer fit what is
// written.
void CustomNumber(std::string& out, NumberBuffer& number, std::string_view format) {
    // This count and the positions below are in placeholders ('#' and '0') from the left of the
    // section, not in characters. "#,##0.00" gives decimalPos 4, firstDigit 3, lastDigit 6 and
    // digitCount 6.
    int digitCount = 0;
    int decimalPos = -1;
    int firstDigit = INT_MAX;
    int lastDigit = 0;
    bool scientific = false;
    int thousandPos = -1;
    int thousandCount = 0;
    bool thousandSeps = false;
    int scaleAdjust = 0;
    // Picked before rounding, from the sign and from whether the value is zero; a value that
    // rounds to zero is moved further down.
    std::size_t section = FindSection(format, number.digits.empty() ? 2 : number.negative ? 1 : 0);
    const std::size_t len = format.size();
    std::size_t src = 0;

    // Runs a second time only when rounding yields zero and another section must take over. The
    // digits are empty by then, so the scale adjustment is not applied twice.
    while (true) {
        digitCount = 0;
        decimalPos = -1;
        firstDigit = INT_MAX;
        lastDigit = 0;
        scientific = false;
        thousandPos = -1;
        thousandSeps = false;
        scaleAdjust = 0;
        src = section;
        char ch = '\0';
        while (src < len && (ch = format[src++]) != '\0' && ch != ';') {
            switch (ch) {
            case '#': ++digitCount; break;
            case '0':
                if (firstDigit == INT_MAX) firstDigit = digitCount;
                ++digitCount;
                lastDigit = digitCount;
                break;
            case '.':
                if (decimalPos < 0) decimalPos = digitCount;
                break;
            case ',':
                // A comma counts after a digit placeholder and before the point. Its meaning is
                // settled after the scan: between placeholders it asks for grouping, directly
                // before the point it divides by 1000.
                if (digitCount > 0 && decimalPos < 0) {
                    if (thousandPos >= 0) {
                        // A further comma at the same position adds another factor of 1000. "0,,"
                        // has two, so 1234567 goes from scale 7 to scale 1 and prints as 1.
                        if (thousandPos == digitCount) {
                            ++thousandCount;
                            break;
                        }
                        thousandSeps = true;
                    }
                    thousandPos = digitCount;
                    thousandCount = 1;
                }
                break;
            case '%': scaleAdjust += 2; break;
            case '\xE2':
                if (IsPerMilleAt(format, src - 1)) {
                    scaleAdjust += 3;
                    src += kPerMille.size() - 1;
                }
                break;
            case '\'':
            case '"':
                while (src < len && format[src] != '\0' && format[src++] != ch) {
                }
                break;
            case '\\':
                if (src < len && format[src] != '\0') ++src;
                break;
            case 'E':
            case 'e':
                // An exponent needs a '0' after the letter or after its sign. Otherwise the letter
                // is plain text, as in "0 Eur".
                if ((src < len && format[src] == '0') ||
                    (src + 1 < len && (format[src] == '+' || format[src] == '-') && format[src + 1] == '0')) {
                    while (++src < len && format[src] == '0') {
                    }
                    scientific = true;
                }
                break;
            default: break;
            }
        }

        // Without a point in the section, the point sits after the last placeholder.
        if (decimalPos < 0) decimalPos = digitCount;
        if (thousandPos >= 0) {
            if (thousandPos == decimalPos) {
                scaleAdjust -= thousandCount * 3;
            } else {
                thousandSeps = true;
            }
        }

        if (!number.digits.empty()) {
            number.scale += scaleAdjust;
            // Scientific output keeps as many digits as there are placeholders; otherwise the
            // integer digits plus the placeholders after the point are kept. 2.5 with "0" is cut
            // at 1 and gives 3, since custom formats round half away from zero, whereas "F0" gives
            // 2.
            int pos = scientific ? digitCount : number.scale + digitCount - decimalPos;
            RoundNumber(number, pos, false);
            if (number.digits.empty()) {
                // Rounded to zero: the zero section, when there is one, takes over.
                std::size_t zeroSection = FindSection(format, 2);
                // Without a zero section the lookup yields 0, so a number that began in the
                // negative section is laid out again with the first one.
                if (zeroSection != section) {
                    section = zeroSection;
                    continue;
                }
            }
        } else {
            if (!number.floating) number.negative = false;
            number.scale = 0;
        }
        break;
    }

    // From here both are distances from the point: a '0' placeholder forces digits from position
    // firstDigit down to lastDigit, which is negative for decimals. "#,##0.00" gives 1 and -2.
    firstDigit = firstDigit < decimalPos ? decimalPos - firstDigit : 0;
    lastDigit = lastDigit > decimalPos ? decimalPos - lastDigit : 0;
    int digPos = 0;
    int adjust = 0;
    if (scientific) {
        digPos = decimalPos;
        adjust = 0;
    } else {
        // digPos is the position of the next digit to write, counted down to 0 at the point.
        // adjust is the surplus of integer digits over placeholders: 1234 with "0" gives 3, while
        // 5 with "000" gives -2.
        digPos = std::max(number.scale, decimalPos);
        adjust = number.scale - decimalPos;
    }
    src = section;

    // Digit positions (counted from the decimal point) after which a group separator is written.
    std::vector<int> separatorPositions;
    if (thousandSeps) {
        // Placeholders without a digit do not count unless a '0' forces them: 12 gives "12" with
        // "#,###" but "0,012" with "0,000".
        int totalDigits = digPos + (adjust < 0 ? adjust : 0);
        int numDigits = std::max(firstDigit, totalDigits);
        for (int group = 3; numDigits > group; group += 3)
            separatorPositions.push_back(group);
    }
    int separatorIndex = static_cast<int>(separatorPositions.size()) - 1;
    auto maybeSeparator = [&] {
        // The list is used from its largest entry down, as digits are written from the left.
        // 1234.5 with "#,##0.00" stores one entry, 3, so the comma follows the digit written at
        // position 4.
        if (thousandSeps && digPos > 1 && separatorIndex >= 0 &&
            digPos == separatorPositions[static_cast<std::size_t>(separatorIndex)] + 1) {
            out += ',';
            --separatorIndex;
        }
    };

    // Only the first section prints a sign; the others carry their own.
    if (number.negative && section == 0) out += '-';

    bool decimalWritten = false;
    std::size_t cur = 0;
    auto curDigit = [&] { return number.Digit(cur); };
    char ch = '\0';
    while (src < len && (ch = format[src++]) != '\0' && ch != ';') {
        // The point is included for formats such as ".00", where no integer placeholder comes
        // before it; 12.3 still prints as 12.30.
        if (adjust > 0 && (ch == '#' || ch == '0' || ch == '.')) {
            // Integer digits the format has no placeholders for go before the first one.
            while (adjust > 0) {
                char d = curDigit();
                // Trailing zeros are not stored in the buffer and have to be put back here: 1200
                // holds just "12".
                out += d != '\0' ? d : '0';
                if (d != '\0') ++cur;
                maybeSeparator();
                --digPos;
                --adjust;
            }
        }
        switch (ch) {
        case '#':
        case '0': {
            char d = '\0';
            // More placeholders than integer digits: this one gets a '0' if it is at or right of
            // the first '0' placeholder, and nothing otherwise.
            if (adjust < 0) {
                ++adjust;
                d = digPos <= firstDigit ? '0' : '\0';
            } else if (curDigit() != '\0') {
                d = curDigit();
                ++cur;
            } else {
                // The digits have run out, so zeros go on as far as the last '0' placeholder: 1.5
                // with "0.00#" gives 1.50.
                d = digPos > lastDigit ? '0' : '\0';
            }
            if (d != '\0') {
                out += d;
                maybeSeparator();
            }
            --digPos;
            break;
        }
        case '.':
            // The point belongs where digPos reaches 0, and one is written at most; further points
            // in the section are dropped.
            if (digPos != 0 || decimalWritten) break;
            // Needs a '0' placeholder behind it, or a digit still to come. 5 with "0.##" therefore
            // prints as "5" without a point.
            if (lastDigit < 0 || (decimalPos < digitCount && curDigit() != '\0')) {
                out += '.';
                decimalWritten = true;
            }
            break;
        case '%': out += '%'; break;
        case '\xE2':
            if (IsPerMilleAt(format, src - 1)) {
                out += kPerMille;
                src += kPerMille.size() - 1;
            } else {
                out += ch;
            }
            break;
        case ',': break;
        case '\'':
        case '"':
            while (src < len && format[src] != '\0' && format[src] != ch)
                out += format[src++];
            if (src < len && format[src] != '\0') ++src;
            break;
        case '\\':
            if (src < len && format[src] != '\0') out += format[src++];
            break;
        case 'E':
        case 'e': {
            bool positiveSign = false;
            int zeros = 0;
            if (scientific) {
                if (src < len && format[src] == '0') {
                    ++zeros;
                } else if (src + 1 < len && format[src] == '+' && format[src + 1] == '0') {
                    positiveSign = true;
                } else if (src + 1 < len && format[src] == '-' && format[src + 1] == '0') {
                } else {
                    out += ch;
                    break;
                }
                while (++src < len && format[src] == '0')
                    ++zeros;
                zeros = std::min(zeros, 10);
                // The exponent makes up for the digits placed before the point. 1234 with "0.0E+0"
                // keeps "12", has scale 4 and one integer placeholder, and prints as 1.2E+3.
                int exponent = number.digits.empty() ? 0 : number.scale - decimalPos;
                FormatExponent(out, exponent, ch, zeros, positiveSign);
                // One exponent is written per section; a later one is copied as text.
                scientific = false;
            } else {
                out += ch;
                if (src < len) {
                    // Copies the sign and zeros literally. The zeros must not reach the
                    // placeholder case, because the first pass did not count them.
                    if (format[src] == '+' || format[src] == '-') out += format[src++];
                    while (src < len && format[src] == '0')
                        out += format[src++];
                }
            }
            break;
        }
        default: out += ch; break;
        }
    }
}

// Chooses the conversion by format, so that std::to_chars rounds the exact binary value once to
// the final precision. StandardNumber is then told that the digits are already rounded and just
// cuts them.
void FormatFloating(std::string& out, double value, bool isFloat, std::string_view format) {
    // NaN and the infinities are written before the format is parsed, so they ignore it, even a
    // bad one.
    if (std::isnan(value)) {
        out += "NaN";
        return;
    }
    if (std::isinf(value)) {
        out += value < 0 ? "-Infinity" : "Infinity";
        return;
    }
    int precision = -1;
    char fmt = ParseFormatSpecifier(format, precision);
    if (fmt == '\0') {
        NumberBuffer number = FloatingDigits(value, isFloat, DigitMode::Significant,
                                             isFloat ? kFloatCustomDigits : kDoubleCustomDigits);
        CustomNumber(out, number, format);
        return;
    }
    switch (ToUpper(fmt)) {
    case 'R':
    case 'G': {
        // "G0" counts as no precision and gives the shortest text, like "G" and "R".
        if (ToUpper(fmt) == 'R' || precision <= 0) {
            NumberBuffer number = FloatingDigits(value, isFloat, DigitMode::Shortest, 0);
            // Keeps plain notation for doubles up to 17 integer digits: 1e16 prints in full, while
            // 1e20 has scale 21 and prints as 1E+20.
            int maxDigits = std::max(static_cast<int>(number.digits.size()),
                                     isFloat ? kFloatRoundTripDigits : kDoubleRoundTripDigits);
            // StandardNumber does not know 'R', so it is passed on as 'G' in the same case, which
            // decides between 'E' and 'e'.
            StandardNumber(out, number, fmt == 'r' ? 'g' : fmt == 'R' ? 'G' : fmt, maxDigits, true);
        } else {
            NumberBuffer number = FloatingDigits(value, isFloat, DigitMode::Significant, precision);
            StandardNumber(out, number, fmt, precision, true);
        }
        return;
    }
    case 'E': {
        NumberBuffer number =
            FloatingDigits(value, isFloat, DigitMode::Significant, (precision < 0 ? 6 : precision) + 1);
        StandardNumber(out, number, fmt, precision, true);
        return;
    }
    case 'F':
    case 'N': {
        NumberBuffer number =
            FloatingDigits(value, isFloat, DigitMode::Decimals, precision < 0 ? 2 : precision);
        StandardNumber(out, number, fmt, precision, true);
        return;
    }
    case 'P': {
        NumberBuffer number =
            FloatingDigits(value, isFloat, DigitMode::Decimals, (precision < 0 ? 2 : precision) + 2);
        StandardNumber(out, number, fmt, precision, true);
        return;
    }
    default: throw FormatError{std::string("format '") + fmt + "' does not apply to a floating-point value"};
    }
}

// Takes the value twice: sign and magnitude for decimal output, and the bit pattern cut to the
// type's width for 'X'.
void FormatInteger(std::string& out, bool negative, std::uint64_t magnitude, std::uint64_t twosComplement,
                   std::string_view format) {
    int precision = -1;
    char fmt = ParseFormatSpecifier(format, precision);
    // Pads with zeros up to the precision. Without a precision it is -1 and nothing is added. The
    // sign is written outside, so -5 with "D3" gives "-005".
    auto padded = [&](std::string digits) {
        if (static_cast<int>(digits.size()) < precision) {
            digits.insert(0, static_cast<std::size_t>(precision) - digits.size(), '0');
        }
        return digits;
    };
    char upper = ToUpper(fmt);
    // Plain integers are written straight from the magnitude, with no digit buffer and no
    // rounding.
    if ((upper == 'G' && precision < 1) || upper == 'D') {
        if (negative) out += '-';
        out += padded(std::to_string(magnitude));
        return;
    }
    if (upper == 'X') {
        const char* hexDigits = fmt == 'X' ? "0123456789ABCDEF" : "0123456789abcdef";
        std::string hex;
        std::uint64_t bits = twosComplement;
        // The loop body runs at least once, so zero gives "0".
        do {
            hex.insert(hex.begin(), hexDigits[bits & 0xF]);
            bits >>= 4;
        } while (bits != 0);
        out += padded(std::move(hex));
        return;
    }
    NumberBuffer number = IntegerDigits(negative, magnitude);
    if (fmt == '\0') {
        CustomNumber(out, number, format);
        return;
    }
    if (upper == 'R') throw FormatError{"format 'R' does not apply to an integer"};
    // Integer digits are exact, not yet rounded, so RoundNumber must round them: 1250 with "E1"
    // gives 1.3E+003.
    StandardNumber(out, number, fmt, precision, false);
}

// Dates.

constexpr std::array<std::string_view, 7> kDayNames = {"Sunday",   "Monday", "Tuesday", "Wednesday",
                                                       "Thursday", "Friday", "Saturday"};
// Full names; CustomDate takes the first three letters for the short forms, so the tables must
// stay in calendar order and plain ASCII.
constexpr std::array<std::string_view, 12> kMonthNames = {"January",   "February", "March",    "April",
                                                          "May",       "June",     "July",     "August",
                                                          "September", "October",  "November", "December"};

bool IsLeapYear(int year) {
    return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
}

// The month must be 1 to 12, as it is used as an index.
int DaysInMonth(int year, int month) {
    static constexpr std::array<int, 12> days = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return month == 2 && IsLeapYear(year) ? 29 : days[static_cast<std::size_t>(month - 1)];
}

// The order of the tests matters: the month range is checked before DaysInMonth uses the month as
// an index. CustomDate and DayOfWeek depend on these ranges for their own table lookups.
bool IsValid(const FormatDateTime& dt) {
    return dt.year >= 1 && dt.year <= 9999 && dt.month >= 1 && dt.month <= 12 && dt.day >= 1 &&
           dt.day <= DaysInMonth(dt.year, dt.month) && dt.hour >= 0 && dt.hour <= 23 && dt.minute >= 0 &&
           dt.minute <= 59 && dt.second >= 0 && dt.second <= 59 && dt.millisecond >= 0 &&
           dt.millisecond <= 999;
}

// Days since 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(std::int64_t y, int m, int d) {
    // Years start in March here, so January and February belong to the year before and a leap day
    // falls at the end.
    y -= m <= 2 ? 1 : 0;
    // Rounds towards minus infinity for negative years, so yoe stays within 0 to 399.
    std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    std::int64_t yoe = y - era * 400;
    std::int64_t doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    std::int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // 146097 is the number of days in 400 years, and 719468 shifts the origin to 1970. For
    // 1970-01-01, era is 4 and doe is 135080, which gives 584388 + 135080 - 719468 = 0.
    return era * 146097 + doe - 719468;
}

// The inverse of DaysFromCivil, with the same years from March. The year is returned in 64 bits,
// and the caller narrows it.
void CivilFromDays(std::int64_t z, std::int64_t& y, int& m, int& d) {
    z += 719468;
    std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    std::int64_t doe = z - era * 146097;
    // The divisions take out the leap days so that dividing by 365 gives the right year at the
    // ends of 4-, 100- and 400-year blocks too.
    std::int64_t yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    std::int64_t doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    std::int64_t mp = (5 * doy + 2) / 153;
    d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    y = yoe + era * 400 + (m <= 2 ? 1 : 0);
}

int DayOfWeek(const FormatDateTime& dt) {
    std::int64_t days = DaysFromCivil(dt.year, dt.month, dt.day);
    // The remainder is negative before 1970, so 7 is added. Day 0 gives 4, Thursday in kDayNames,
    // and day -1 gives 3, Wednesday.
    return static_cast<int>(((days % 7) + 7 + 4) % 7); // 1970-01-01 was a Thursday
}

// Returns at least 1 for a position inside the pattern, which keeps the loop in CustomDate moving
// forward.
std::size_t RepeatCount(std::string_view pattern, std::size_t pos) {
    std::size_t end = pos;
    while (end < pattern.size() && pattern[end] == pattern[pos])
        ++end;
    return end - pos;
}

void AppendPadded(std::string& out, long long value, std::size_t minDigits) {
    std::string digits = std::to_string(value);
    if (digits.size() < minDigits) out.append(minDigits - digits.size(), '0');
    out += digits;
}

// Expands the pattern token by token; a run of the same letter is one token and its length selects
// the form. The date must have passed IsValid.
void CustomDate(std::string& out, const FormatDateTime& dt, std::string_view pattern) {
    std::size_t i = 0;
    while (i < pattern.size()) {
        char ch = pattern[i];
        std::size_t tokenLen = 1;
        switch (ch) {
        case 'h': {
            tokenLen = RepeatCount(pattern, i);
            // The 12-hour clock has no zero: hours 0 and 12 both print as 12, and 13 prints as 1.
            int hour = dt.hour % 12;
            AppendPadded(out, hour == 0 ? 12 : hour, std::min<std::size_t>(tokenLen, 2));
            break;
        }
        case 'H':
        case 'm':
        case 's': {
            tokenLen = RepeatCount(pattern, i);
            int value = ch == 'H' ? dt.hour : ch == 'm' ? dt.minute : dt.second;
            AppendPadded(out, value, std::min<std::size_t>(tokenLen, 2));
            break;
        }
        case 'f':
        case 'F': {
            tokenLen = RepeatCount(pattern, i);
            if (tokenLen > 7) throw FormatError{"more than seven fraction digits"};
            long long fraction = static_cast<long long>(dt.millisecond) * 10000; // in 100 ns ticks
            // Cuts the fraction without rounding. 45 ms is 450000 ticks; "fff" divides four times,
            // leaving 45, and pads it to "045".
            for (std::size_t k = tokenLen; k < 7; ++k)
                fraction /= 10;
            std::string digits;
            AppendPadded(digits, fraction, tokenLen);
            if (ch == 'F') {
                while (!digits.empty() && digits.back() == '0')
                    digits.pop_back();
                // 'F' drops trailing zeros, and with no digit left the point before it goes too:
                // ".FFF" prints nothing at 0 ms and ".5" at 500 ms.
                if (digits.empty() && !out.empty() && out.back() == '.') out.pop_back();
            }
            out += digits;
            break;
        }
        case 't': {
            tokenLen = RepeatCount(pattern, i);
            std::string_view designator = dt.hour < 12 ? "AM" : "PM";
            out += tokenLen == 1 ? designator.substr(0, 1) : designator;
            break;
        }
        case 'd':
        case 'M': {
            tokenLen = RepeatCount(pattern, i);
            int value = ch == 'd' ? dt.day : dt.month;
            // One or two letters give the number, three the short name, more the full name.
            if (tokenLen <= 2) {
                AppendPadded(out, value, tokenLen);
            } else {
                std::string_view name = ch == 'd' ? kDayNames[static_cast<std::size_t>(DayOfWeek(dt))]
                                                  : kMonthNames[static_cast<std::size_t>(dt.month - 1)];
                out += tokenLen == 3 ? name.substr(0, 3) : name;
            }
            break;
        }
        case 'y': {
            tokenLen = RepeatCount(pattern, i);
            // Up to two letters show the year within its century, so 2005 is "5" with "y" and "05"
            // with "yy"; longer runs pad the full year.
            AppendPadded(out, tokenLen <= 2 ? dt.year % 100 : dt.year, tokenLen);
            break;
        }
        case 'g':
            tokenLen = RepeatCount(pattern, i);
            out += "A.D.";
            break;
        case 'K': break; // the value has no time zone
        case 'z': throw FormatError{"time zone offsets are not supported"};
        case ':':
        case '/': out += ch; break;
        case '\'':
        case '"': {
            std::size_t k = i + 1;
            bool closed = false;
            while (k < pattern.size()) {
                char c = pattern[k++];
                if (c == ch) {
                    closed = true;
                    break;
                }
                // A backslash inside quotes takes the next character literally, which may be the
                // quote itself.
                if (c == '\\') {
                    if (k >= pattern.size()) break;
                    c = pattern[k++];
                }
                out += c;
            }
            if (!closed) throw FormatError{"unclosed quote in date format"};
            tokenLen = k - i;
            break;
        }
        case '%':
            if (i + 1 >= pattern.size() || pattern[i + 1] == '%')
                throw FormatError{"'%' without a specifier"};
            // Lets one letter act as a custom token: "%d" prints the day, whereas "d" by itself is
            // a standard format. Since "%%" is refused, the recursion goes one level deep at most.
            CustomDate(out, dt, pattern.substr(i + 1, 1));
            tokenLen = 2;
            break;
        case '\\':
            if (i + 1 >= pattern.size()) throw FormatError{"'\\' at the end of a date format"};
            out += pattern[i + 1];
            tokenLen = 2;
            break;
        default: out += ch; break;
        }
        i += tokenLen;
    }
}

// The results are patterns for CustomDate. The quotes matter where letters have a meaning there:
// the M in 'GMT' would otherwise print the month.
std::optional<std::string_view> StandardDatePattern(char letter) {
    switch (letter) {
    case 'd': return "MM/dd/yyyy";
    case 'D': return "dddd, dd MMMM yyyy";
    case 'f': return "dddd, dd MMMM yyyy HH:mm";
    case 'F': return "dddd, dd MMMM yyyy HH:mm:ss";
    case 'g': return "MM/dd/yyyy HH:mm";
    case 'G': return "MM/dd/yyyy HH:mm:ss";
    case 'm':
    case 'M': return "MMMM dd";
    case 'o':
    case 'O': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss'.'fffffff";
    case 'r':
    case 'R': return "ddd, dd MMM yyyy HH':'mm':'ss 'GMT'";
    case 's': return "yyyy'-'MM'-'dd'T'HH':'mm':'ss";
    case 't': return "HH:mm";
    case 'T': return "HH:mm:ss";
    case 'u': return "yyyy'-'MM'-'dd HH':'mm':'ss'Z'";
    case 'y':
    case 'Y': return "yyyy MMMM";
    default: return std::nullopt;
    }
}

void FormatDate(std::string& out, const FormatDateTime& dt, std::string_view format) {
    if (!IsValid(dt)) throw FormatError{"invalid date or time"};
    if (format.empty()) format = "G";
    // A single character is looked up as a standard format; anything longer goes to CustomDate as
    // it is.
    if (format.size() == 1) {
        std::optional<std::string_view> pattern = StandardDatePattern(format[0]);
        if (!pattern) throw FormatError{"unknown date format '" + std::string(format) + "'"};
        format = *pattern;
    }
    CustomDate(out, dt, format);
}

// Appends to the given string. Booleans and strings ignore the format, so even a malformed one
// passes for them.
void AppendValue(std::string& out, const FormatArg& arg, std::string_view format) {
    switch (arg.GetKind()) {
    case FormatArg::Kind::Bool: out += arg.AsBool() ? "True" : "False"; return;
    case FormatArg::Kind::String: out += arg.AsString(); return;
    case FormatArg::Kind::Int: {
        std::int64_t v = arg.AsInt();
        // Negating in unsigned arithmetic is defined for the smallest 64-bit value as well, whose
        // magnitude does not fit the signed type.
        std::uint64_t magnitude = v < 0 ? 0 - static_cast<std::uint64_t>(v) : static_cast<std::uint64_t>(v);
        std::uint64_t bits = static_cast<std::uint64_t>(v);
        // Cuts the sign-extended bits to the argument's own width: -1 with 8 bits becomes 0xFF and
        // prints as "FF". A width of 64 is left out because shifting by 64 is undefined.
        if (arg.IntegerBits() < 64) bits &= (std::uint64_t{1} << arg.IntegerBits()) - 1;
        FormatInteger(out, v < 0, magnitude, bits, format);
        return;
    }
    case FormatArg::Kind::UInt: FormatInteger(out, false, arg.AsUInt(), arg.AsUInt(), format); return;
    case FormatArg::Kind::Float: FormatFloating(out, arg.AsFloat(), true, format); return;
    case FormatArg::Kind::Double: FormatFloating(out, arg.AsDouble(), false, format); return;
    case FormatArg::Kind::DateTime: FormatDate(out, arg.AsDateTime(), format); return;
    }
}

// Alignment counts UTF-16 code units, as the original runtime's strings do.
std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (unsigned char c : text) {
        // Continuation bytes count nothing. A lead byte from 0xF0 starts a character beyond the
        // 16-bit range, which takes two units.
        if ((c & 0xC0) != 0x80) units += c >= 0xF0 ? 2 : 1;
    }
    return units;
}

// An error in one item throws away the text built so far, as the exception leaves this function.
// Arguments may repeat, come in a different order or stay unused.
std::string Compose(std::string_view format, std::span<const FormatArg> args) {
    std::string out;
    const std::size_t len = format.size();
    std::size_t pos = 0;
    // The item parser reads through this check, so a text that ends inside braces raises an error
    // instead of being read past its end.
    auto at = [&](std::size_t p) {
        if (p >= len) throw FormatError{"unclosed '{'"};
        return format[p];
    };
    while (pos < len) {
        char ch = format[pos++];
        if (ch == '}') {
            if (pos < len && format[pos] == '}') {
                out += '}';
                ++pos;
                continue;
            }
            throw FormatError{"'}' without '{'"};
        }
        if (ch != '{') {
            out += ch;
            continue;
        }
        if (pos < len && format[pos] == '{') {
            out += '{';
            ++pos;
            continue;
        }

        ch = at(pos);
        if (!IsDigit(ch)) throw FormatError{"'{' not followed by an argument index"};
        std::size_t index = 0;
        do {
            index = index * 10 + static_cast<std::size_t>(ch - '0');
            // Tested after each digit, so the product stays small and cannot overflow however many
            // digits follow.
            if (index >= kIndexLimit) throw FormatError{"argument index too large"};
            ch = at(++pos);
        } while (IsDigit(ch));
        while (ch == ' ')
            ch = at(++pos);

        bool leftJustify = false;
        std::size_t width = 0;
        if (ch == ',') {
            do {
                ch = at(++pos);
            } while (ch == ' ');
            // A minus puts the text at the left of its field: "{0,-5}" writes the padding after
            // the text.
            if (ch == '-') {
                leftJustify = true;
                ch = at(++pos);
            }
            if (!IsDigit(ch)) throw FormatError{"bad alignment"};
            do {
                width = width * 10 + static_cast<std::size_t>(ch - '0');
                if (width >= kWidthLimit) throw FormatError{"alignment too large"};
                ch = at(++pos);
            } while (IsDigit(ch));
        }
        while (ch == ' ')
            ch = at(++pos);

        std::string_view itemFormat;
        if (ch != '}') {
            if (ch != ':') throw FormatError{"unexpected character in a format item"};
            std::size_t start = ++pos;
            // The item format ends at the first '}', so braces cannot be part of it, not even
            // doubled ones.
            while ((ch = at(pos)) != '}') {
                if (ch == '{') throw FormatError{"'{' inside a format item"};
                ++pos;
            }
            itemFormat = format.substr(start, pos - start);
        }
        ++pos;

        if (index >= args.size()) {
            throw FormatError{"argument index " + std::to_string(index) + " out of range (" +
                              std::to_string(args.size()) + " given)"};
        }
        // The item is built in its own string because its length must be known before the padding
        // is written. It also keeps the 'F' date token from removing a '.' that belongs to the
        // literal text before the item.
        std::string text;
        AppendValue(text, args[index], itemFormat);
        std::size_t length = Utf16Length(text);
        // A width smaller than the text has no effect; nothing is cut.
        if (!leftJustify && length < width) out.append(width - length, ' ');
        out += text;
        if (leftJustify && length < width) out.append(width - length, ' ');
    }
    return out;
}

void WarnBadFormat(std::string_view format, const FormatError& error) {
    Log::Warning("bad format text \"" + std::string(format) + "\": " + error.reason);
}

} // namespace

// The fields are in UTC, as no offset is applied. Years outside 1 to 9999 are not refused here but
// later, when FormatDate checks the value.
FormatDateTime FormatDateTime::FromUnixMilliseconds(std::int64_t milliseconds) {
    constexpr std::int64_t msPerDay = 86400000;
    std::int64_t days = milliseconds / msPerDay;
    std::int64_t rest = milliseconds % msPerDay;
    // Division rounds towards zero, so times before 1970 leave a negative rest. -1 ms becomes day
    // -1 with 86399999 ms, which is 1969-12-31 23:59:59.999.
    if (rest < 0) {
        rest += msPerDay;
        --days;
    }
    FormatDateTime dt;
    std::int64_t year = 0;
    CivilFromDays(days, year, dt.month, dt.day);
    dt.year = static_cast<int>(std::clamp<std::int64_t>(year, INT_MIN, INT_MAX));
    dt.hour = static_cast<int>(rest / 3600000);
    dt.minute = static_cast<int>(rest / 60000 % 60);
    dt.second = static_cast<int>(rest / 1000 % 60);
    dt.millisecond = static_cast<int>(rest % 1000);
    return dt;
}

// Bad formats do not throw out of here: the caller gets the raw format text back and the reason
// goes to the log. Other exceptions, such as a failed allocation, pass through.
std::string Format(std::string_view format, std::span<const FormatArg> args) {
    try {
        return Compose(format, args);
    } catch (const FormatError& error) {
        WarnBadFormat(format, error);
        return std::string(format);
    }
}

// Formats one value, with the format given as it would stand after the colon of an item, for
// example "F2". On a bad format the result is that format text, not the value.
std::string FormatValue(const FormatArg& value, std::string_view format) {
    try {
        std::string out;
        AppendValue(out, value, format);
        return out;
    } catch (const FormatError& error) {
        WarnBadFormat(format, error);
        return std::string(format);
    }
}

std::string FormatNumber(double value, std::string_view format) {
    return FormatValue(FormatArg(value), format);
}

// A separate overload keeps the argument a float, so the digit counts and shortest text for float
// apply: 0.1f prints as 0.1.
std::string FormatNumber(float value, std::string_view format) {
    return FormatValue(FormatArg(value), format);
}

} // namespace platform
