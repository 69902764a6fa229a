/*
 * Reads JSON in one forward pass, with at_ as the single position: a reader skips white space,
 * checks its token and leaves at_ just behind it. BeginObject or BeginArray pushes a level; the
 * caller then alternates NextKey or NextElement with reading or skipping exactly one value, until
 * false pops the level. End closes the pass after the outermost value. Failures leave by exception
 * with at_ and levels_ as they were at that point, so a cursor that has thrown is not to be read
 * further.
 */
#include "platform/records/JsonCursor.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <system_error>

namespace platform::detail {

namespace {

// As deep as the tree reader goes (see ParseText).
constexpr std::size_t kMaxDepth = 512;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

} // namespace

// The text is viewed and the limits are pointed to, so both must outlive the cursor. With null
// limits only kMaxDepth bounds the reading.
JsonCursor::JsonCursor(std::string_view text, const JsonLimits* limits) : text_(text), limits_(limits) {
    // As the library does, a byte-order mark is passed over.
    if (text_.substr(0, 3) == "\xEF\xBB\xBF") at_ = 3;
}

void JsonCursor::Miss() {
    throw JsonFastMiss{};
}

void JsonCursor::Exceeded(const std::string& problem) {
    throw JsonLimitError(problem);
}

void JsonCursor::SkipWhitespace() {
    while (at_ < text_.size()) {
        const char c = text_[at_];
        if (c != ' ' && c != '\n' && c != '\r' && c != '\t') return;
        ++at_;
    }
}

char JsonCursor::Peek() {
    SkipWhitespace();
    return at_ < text_.size() ? text_[at_] : '\0';
}

void JsonCursor::Expect(char c) {
    if (Peek() != c) Miss();
    ++at_;
}

// What follows the word is not looked at: in nullx the x is met by the next read, which finds
// neither a separator nor the end and misses.
void JsonCursor::Literal(std::string_view word) {
    if (text_.substr(at_, word.size()) != word) Miss();
    at_ += word.size();
}

bool JsonCursor::TakeNull() {
    // False consumes nothing but white space, so the caller can try another kind. A value that
    // starts with n but is not null misses instead.
    if (Peek() != 'n') return false;
    Literal("null");
    return true;
}

bool JsonCursor::TakeBool(bool& value) {
    const char c = Peek();
    if (c == 't') {
        Literal("true");
        value = true;
        return true;
    }
    if (c == 'f') {
        Literal("false");
        value = false;
        return true;
    }
    return false;
}

void JsonCursor::Open() {
    const std::size_t depth = levels_.size();
    // depth counts the levels already open, so maxDepth 2 lets two containers open and throws on
    // the third. Testing this before kMaxDepth makes a caller's limit of up to 512 surface as
    // JsonLimitError and not as a miss.
    if (limits_ && depth >= limits_->maxDepth)
        Exceeded("nested deeper than " + std::to_string(limits_->maxDepth) + " levels");
    if (depth >= kMaxDepth) Miss();
    levels_.push_back({});
}

void JsonCursor::Close() {
    levels_.pop_back();
}

void JsonCursor::BeginObject() {
    Expect('{');
    Open();
}

// Past the separator before the next member of the innermost container, counted; false, with the
// container closed, at its end.
bool JsonCursor::NextMember(char close) {
    // The reference dies when Close pops the level, so nothing may use it after that.
    Level& level = levels_.back();
    const char c = Peek();
    if (c == close) {
        ++at_;
        Close();
        return false;
    }
    // A stray comma is caught one step later: in [1,] the comma is taken and true returned, and
    // the value reader then meets the bracket and misses.
    if (!level.first) {
        if (c != ',') Miss();
        ++at_;
    }
    level.first = false;
    ++level.count;
    return true;
}

bool JsonCursor::NextKey(std::string_view& key) {
    if (!NextMember('}')) return false;
    // The count already includes the member about to be read, so maxKeys 3 throws at the fourth
    // key, before its text is looked at. Repeated keys count each time.
    if (limits_ && levels_.back().count > limits_->maxKeys)
        Exceeded("an object holds more than " + std::to_string(limits_->maxKeys) + " keys");
    if (Peek() != '"') Miss();
    // A plain key views text_ itself. An escaped one is decoded into keyScratch_, which later keys
    // and skipped strings reuse, so a caller that needs it longer must copy it.
    if (!StringToken(keyScratch_, key)) key = keyScratch_;
    Expect(':');
    return true;
}

void JsonCursor::BeginArray() {
    Expect('[');
    Open();
}

bool JsonCursor::NextElement() {
    if (!NextMember(']')) return false;
    if (limits_ && levels_.back().count > limits_->maxEntries)
        Exceeded("a list holds more than " + std::to_string(limits_->maxEntries) + " entries");
    return true;
}

void JsonCursor::String(std::string& out) {
    if (Peek() != '"') Miss();
    std::string_view view;
    // Escaped text is decoded straight into out, so a miss inside the string can leave part of it
    // there.
    out.clear();
    if (StringToken(out, view)) out.assign(view);
}

// Leaves at_ after the closing quote. Plain strings (no escape) are only viewed.
bool JsonCursor::StringToken(std::string& out, std::string_view& view) {
    // The caller has checked that at_ is on the opening quote.
    const std::size_t start = ++at_;
    // Start of the raw stretch not yet copied. For a\nb, the escape first appends a, then the
    // newline; the closing quote appends b.
    std::size_t runStart = start;
    bool escaped = false;
    while (true) {
        if (at_ >= text_.size()) Miss();
        const unsigned char c = static_cast<unsigned char>(text_[at_]);
        if (c == '"') break;
        // JSON wants control characters escaped, so a raw line break or tab inside a string
        // misses.
        if (c < 0x20) Miss();
        if (c == '\\') {
            // Cleared at the first escape only, since out may hold an earlier key and must stay
            // untouched for a plain string.
            if (!escaped) out.clear();
            escaped = true;
            out.append(text_.substr(runStart, at_ - runStart));
            Escape(out);
            runStart = at_;
            continue;
        }
        if (c < 0x80) {
            ++at_;
            continue;
        }
        // Checks the sequence and moves past it; its bytes are copied later with the rest of the
        // stretch.
        Utf8Sequence(c);
    }
    if (escaped) {
        out.append(text_.substr(runStart, at_ - runStart));
    } else {
        view = text_.substr(start, at_ - start);
    }
    ++at_;
    return !escaped;
}

// The ranges of well-formed UTF-8 (RFC 3629), as the library checks them.
void JsonCursor::Utf8Sequence(unsigned char lead) {
    // Past the end this gives 0, which lies in none of the ranges below, so a cut-off sequence
    // misses without a length test of its own.
    const auto byte = [&](std::size_t offset) {
        return at_ + offset < text_.size() ? static_cast<unsigned char>(text_[at_ + offset]) : 0;
    };
    const auto in = [](unsigned char c, unsigned char low, unsigned char high) {
        return c >= low && c <= high;
    };
    std::size_t length = 0;
    if (in(lead, 0xC2, 0xDF)) {
        length = in(byte(1), 0x80, 0xBF) ? 2 : 0;
    } else if (lead == 0xE0) {
        // A second byte below A0 would spell a character that fits in two bytes.
        length = in(byte(1), 0xA0, 0xBF) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    } else if (in(lead, 0xE1, 0xEC) || in(lead, 0xEE, 0xEF)) {
        length = in(byte(1), 0x80, 0xBF) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    } else if (lead == 0xED) {
        // Stopping at 9F keeps out the surrogates, D800 to DFFF.
        length = in(byte(1), 0x80, 0x9F) && in(byte(2), 0x80, 0xBF) ? 3 : 0;
    } else if (lead == 0xF0) {
        // Below 90 the character would fit in three bytes.
        length = in(byte(1), 0x90, 0xBF) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    } else if (in(lead, 0xF1, 0xF3)) {
        length = in(byte(1), 0x80, 0xBF) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    } else if (lead == 0xF4) {
        // Above 8F the value would pass 10FFFF, the last code point.
        length = in(byte(1), 0x80, 0x8F) && in(byte(2), 0x80, 0xBF) && in(byte(3), 0x80, 0xBF) ? 4 : 0;
    }
    // Lone continuation bytes and the leads C0, C1 and F5 to FF match no branch and end here as
    // well.
    if (length == 0) Miss();
    at_ += length;
}

unsigned JsonCursor::Hex4() {
    unsigned value = 0;
    for (int i = 0; i < 4; ++i) {
        if (at_ >= text_.size()) Miss();
        const char c = text_[at_++];
        // Each digit shifts the earlier ones up by four bits: 00e9 ends as 0xE9.
        value <<= 4;
        if (c >= '0' && c <= '9')
            value |= static_cast<unsigned>(c - '0');
        else if (c >= 'a' && c <= 'f')
            value |= static_cast<unsigned>(c - 'a' + 10);
        else if (c >= 'A' && c <= 'F')
            value |= static_cast<unsigned>(c - 'A' + 10);
        else
            Miss();
    }
    return value;
}

void JsonCursor::Escape(std::string& out) {
    ++at_; // the backslash
    if (at_ >= text_.size()) Miss();
    const char c = text_[at_++];
    switch (c) {
    case '"': out += '"'; return;
    case '\\': out += '\\'; return;
    case '/': out += '/'; return;
    case 'b': out += '\b'; return;
    case 'f': out += '\f'; return;
    case 'n': out += '\n'; return;
    case 'r': out += '\r'; return;
    case 't': out += '\t'; return;
    case 'u': break;
    default: Miss();
    }
    unsigned code = Hex4();
    // The low half of a surrogate pair may not come first.
    if (code >= 0xDC00 && code <= 0xDFFF) Miss();
    if (code >= 0xD800 && code <= 0xDBFF) {
        if (text_.substr(at_, 2) != "\\u") Miss();
        at_ += 2;
        const unsigned low = Hex4();
        if (low < 0xDC00 || low > 0xDFFF) Miss();
        // Each half carries ten bits: D83D and DE00 give 0x10000 + 0xF400 + 0x200 = 0x1F600.
        code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
    }
    // Written as UTF-8 in the shortest form: E9 becomes C3 A9, and 1F600 becomes F0 9F 98 80.
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else if (code < 0x10000) {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (code >> 18));
        out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

// The library's grammar, and its kinds: an integer without sign is unsigned, one with a sign signed,
// anything with a fraction or an exponent a double. What it would hold otherwise (an integer too large,
// a double out of range) is left to it.
nlohmann::ordered_json JsonCursor::Number() {
    SkipWhitespace();
    const std::size_t start = at_;
    const auto digits = [&] {
        const std::size_t from = at_;
        while (at_ < text_.size() && IsDigit(text_[at_])) ++at_;
        return at_ - from;
    };
    const bool negative = at_ < text_.size() && text_[at_] == '-';
    if (negative) ++at_;
    if (at_ >= text_.size() || !IsDigit(text_[at_])) Miss();
    // A leading zero stands alone. In 01 the token ends after the 0, and the next read misses on
    // the 1.
    if (text_[at_] == '0')
        ++at_;
    else
        digits();
    bool integral = true;
    if (at_ < text_.size() && text_[at_] == '.') {
        ++at_;
        if (digits() == 0) Miss();
        integral = false;
    }
    if (at_ < text_.size() && (text_[at_] == 'e' || text_[at_] == 'E')) {
        ++at_;
        if (at_ < text_.size() && (text_[at_] == '+' || text_[at_] == '-')) ++at_;
        if (digits() == 0) Miss();
        integral = false;
    }
    const char* first = text_.data() + start;
    const char* last = text_.data() + at_;
    // The token has passed the grammar, so from_chars can fail only on range: 18446744073709551616
    // is one above the unsigned maximum and goes on to OutOfRangeNumber.
    if (integral && !negative) {
        std::uint64_t value = 0;
        if (std::from_chars(first, last, value).ec == std::errc{}) return value;
    } else if (integral) {
        // -0 comes through here too and becomes the integer 0, without its sign.
        std::int64_t value = 0;
        if (std::from_chars(first, last, value).ec == std::errc{}) return value;
    } else {
        double value = 0.0;
        if (std::from_chars(first, last, value).ec == std::errc{}) return value;
    }
    return OutOfRangeNumber(start);
}

// An integer too large for its kind is a double to the library, and a double too small is zero or
// subnormal; both are read as it reads them (strtod). One too large for a double it refuses.
nlohmann::ordered_json JsonCursor::OutOfRangeNumber(std::size_t start) const {
    // strtod needs a terminated string, which a view into the text does not give.
    const std::string token(text_.substr(start, at_ - start));
    const double value = std::strtod(token.c_str(), nullptr);
    // 1e400 comes back infinite and misses, while 1e-400 comes back as 0 and is kept.
    if (!std::isfinite(value)) Miss();
    return value;
}

// Calls itself for nested values; Open bounds how deep that can go.
void JsonCursor::Skip() {
    switch (Peek()) {
    case '{': {
        BeginObject();
        std::string_view key;
        while (NextKey(key)) Skip();
        return;
    }
    case '[':
        BeginArray();
        while (NextElement()) Skip();
        return;
    case '"': {
        std::string_view view;
        // Escapes are decoded even though the result is thrown away, because decoding is what
        // checks them.
        if (!StringToken(keyScratch_, view)) keyScratch_.clear();
        return;
    }
    case 't': Literal("true"); return;
    case 'f': Literal("false"); return;
    case 'n': Literal("null"); return;
    // Anything else must be a number, so a stray character or the end of the text misses there.
    default: Number(); return;
    }
}

std::string_view JsonCursor::SkipSpan() {
    // Peek moves at_ over white space before it is read, so the span starts on the value's first
    // character.
    const std::size_t start = (Peek(), at_);
    Skip();
    return text_.substr(start, at_ - start);
}

void JsonCursor::End() {
    // Peek also returns '\0' for a real NUL byte in the text, so the position has to be tested as
    // well.
    if (Peek() != '\0' || at_ != text_.size()) Miss();
}

} // namespace platform::detail
