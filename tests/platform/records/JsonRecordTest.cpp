/*
 * Checks that records which list their members in JsonFields are written to JSON text and read
 * back without loss, and that bad text is refused with an exact message. Most tests start from one
 * filled record with a member of each supported kind, write or read it, and compare the result
 * with the expected record, text or error. Reading has two routes, straight from the text or
 * through the library's tree, and one test holds them to the same results. Limits on size and
 * nesting have tests of their own.
 */
#include "platform/records/JsonRecord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using platform::JsonError;
using platform::JsonField;
using Json = nlohmann::ordered_json;

namespace {

// Enums travel as integers, and the underlying type sets the range: 256 is refused both here and
// as a map key, with the bounds [0, 255] in the message for a value.
enum class Kind : std::uint8_t { A, B, C };

// Written as [x, y] through the ADL extension point.
struct Vec2 {
    float x = 0;
    float y = 0;
    bool operator==(const Vec2&) const = default;
};

// Has to stay in the namespace of Vec2, as argument-dependent lookup finds it there; the same
// holds for FromJsonValue.
Json ToJsonValue(const Vec2& v) {
    return Json::array({platform::ToJson(v.x), platform::ToJson(v.y)});
}

void FromJsonValue(const Json& json, Vec2& v) {
    // The message carries no key; the reader puts the path in front, giving "pos: expected [x,
    // y]".
    if (!json.is_array() || json.size() != 2) throw JsonError("expected [x, y]");
    v.x = json[0].get<float>();
    // For [1,"a"] this line throws the library's own type error after x has been written. The
    // error test still expects the caller's record unchanged, so a reader must not let such a
    // half-finished value through.
    v.y = json[1].get<float>();
}

struct BuildingInfo {
    std::string id;
    // A default other than zero shows whether an absent key, or a null for the whole record,
    // restores or keeps the right value.
    int level = 1;
    std::vector<int> modules;
    Kind kind = Kind::A;
    bool operator==(const BuildingInfo&) const = default;

    static constexpr auto JsonFields() {
        // The order here is the order of the keys in the text, and the keys need not match the
        // member names.
        return std::make_tuple(JsonField("id", &BuildingInfo::id), JsonField("lv", &BuildingInfo::level),
                               JsonField("m", &BuildingInfo::modules), JsonField("k", &BuildingInfo::kind));
    }
};

// One member for each kind of value the reader and writer support. A new kind needs a member here,
// an entry in JsonFields and a value in FilledRecord, or the tests will not exercise it.
struct Everything {
    bool flag = false;
    std::int8_t tiny = 0;
    std::uint8_t byte = 0;
    std::int64_t big = 0;
    std::uint64_t huge = 0;
    float ratio = 0;
    double precise = 0;
    std::string name;
    Kind kind = Kind::A;
    std::optional<int> maybe;
    std::optional<std::string> none;
    // Elements of vector<bool> are proxies and not bool references, so code that reads into an
    // element by reference does not work for them.
    std::vector<bool> switches;
    std::vector<BuildingInfo> buildings;
    std::map<std::string, int> counts;
    // JSON keys are strings, so integer and enum keys are turned into text and parsed back, with
    // errors for a bad or oversized key.
    std::map<int, BuildingInfo> byId;
    std::map<Kind, std::vector<float>> perKind;
    BuildingInfo main;
    std::optional<BuildingInfo> spare;
    // The library's ordered type, which keeps keys in the order they were given.
    Json extra;
    Vec2 pos;
    bool operator==(const Everything&) const = default;

    static constexpr auto JsonFields() {
        return std::make_tuple(
            JsonField("flag", &Everything::flag), JsonField("tiny", &Everything::tiny),
            JsonField("byte", &Everything::byte), JsonField("big", &Everything::big),
            JsonField("huge", &Everything::huge), JsonField("ratio", &Everything::ratio),
            JsonField("precise", &Everything::precise), JsonField("name", &Everything::name),
            JsonField("kind", &Everything::kind), JsonField("maybe", &Everything::maybe),
            JsonField("none", &Everything::none), JsonField("switches", &Everything::switches),
            JsonField("buildings", &Everything::buildings), JsonField("counts", &Everything::counts),
            JsonField("byId", &Everything::byId), JsonField("perKind", &Everything::perKind),
            JsonField("main", &Everything::main), JsonField("spare", &Everything::spare),
            JsonField("extra", &Everything::extra), JsonField("pos", &Everything::pos));
    }
};

// Values are chosen to break careless conversion: the ends of integer ranges, text with quotes, a
// newline and a non-ASCII letter, an empty map key and a negative one. Tests also use it as the
// record that a failed read must leave untouched.
Everything FilledRecord() {
    Everything e;
    e.flag = true;
    e.tiny = -128;
    e.byte = 255;
    e.big = std::numeric_limits<std::int64_t>::min();
    e.huge = std::numeric_limits<std::uint64_t>::max();
    e.ratio = 0.3f;
    // The sum is not exactly 0.3: it needs 17 significant digits, so writing with fewer would fail
    // the round trip.
    e.precise = 0.1 + 0.2;
    e.name = "Läufer \"one\"\n";
    e.kind = Kind::C;
    // A held zero must not be confused with an empty optional; "none" is left unset to cover that
    // side.
    e.maybe = 0;
    e.switches = {true, false, true};
    e.buildings = {{"wall", 2, {1, 2}, Kind::B}, {}};
    e.counts = {{"gold", 5}, {"", -1}};
    e.byId = {{10, {"ten", 3, {}, Kind::C}}, {-1, {}}};
    e.perKind = {{Kind::B, {0.5f, 1e-7f}}};
    e.main = {"core", 9, {7}, Kind::A};
    e.spare = BuildingInfo{"spare", 1, {}, Kind::B};
    e.extra = Json::parse(R"({"z":1,"a":[true,null,{"q":"r"}]})");
    e.pos = {1.5f, -2.25f};
    return e;
}

TEST(JsonRecordTest, RoundTripsEveryMemberKindWithTheSameBytes) {
    Everything original = FilledRecord();
    std::string text = platform::ToJsonText(original);
    Everything back = platform::FromJsonText<Everything>(text);
    EXPECT_EQ(back, original);
    // Equal records could still come from different text, so the second writing is compared byte
    // for byte.
    EXPECT_EQ(platform::ToJsonText(back), text);
    EXPECT_EQ(back.extra.dump(), R"({"z":1,"a":[true,null,{"q":"r"}]})");
}

TEST(JsonRecordTest, TheTextIsTheCompactDumpOfTheTree) {
    const auto dump = [](const auto& value) {
        // Indent -1 means compact, false leaves non-ASCII letters unescaped, and the replace
        // handler substitutes bad UTF-8 where the default would throw.
        return platform::ToJson(value).dump(-1, ' ', false, Json::error_handler_t::replace);
    };
    Everything e = FilledRecord();
    EXPECT_EQ(platform::ToJsonText(e), dump(e));
    // Covers the empty string, control characters, characters that need escaping, and malformed
    // UTF-8: stray bytes, a sequence cut short and an encoded surrogate.
    for (const char* name : {"plain", "", "tab\there", "quote \" and \\", "\x01\x1f\x7f", "Läufer 한",
                             "bad \xff\xfe end", "cut \xec\xa7", "\xed\xa0\x80 surrogate"}) {
        // The same text goes in as a field, as a field of a nested record and as a map key, since
        // each is written in a different setting.
        e.name = name;
        e.buildings[0].id = name;
        e.counts = {{name, 1}};
        EXPECT_EQ(platform::ToJsonText(e), dump(e)) << name;
    }
    EXPECT_EQ(platform::ToJsonText(Everything{}), dump(Everything{}));
}

TEST(JsonRecordTest, WritesCompactTextInDeclarationOrder) {
    EXPECT_EQ(platform::ToJsonText(BuildingInfo{"b7", 3, {1, 2}, Kind::C}),
              R"({"id":"b7","lv":3,"m":[1,2],"k":2})");

    struct Small {
        float r = 0.1f;
        double w = 1.0;
        std::optional<int> o;
        // Given out of order to show that keys are written in numeric order, -1, 2, 10; sorted as
        // text, "10" would come before "2".
        std::map<int, std::string> names{{10, "x"}, {-1, "y"}, {2, "z"}};
        static constexpr auto JsonFields() {
            return std::make_tuple(JsonField("r", &Small::r), JsonField("w", &Small::w),
                                   JsonField("o", &Small::o), JsonField("names", &Small::names));
        }
    };
    // An empty optional is written as null and not left out, and a whole double keeps its ".0".
    EXPECT_EQ(platform::ToJsonText(Small{}),
              R"({"r":0.1,"w":1.0,"o":null,"names":{"-1":"y","2":"z","10":"x"}})");
}

TEST(JsonRecordTest, AnUnsetTextFieldIsWrittenAsNullAndReadBackLikeAnEmptyOne) {
    struct Texts {
        std::string unset;
        std::string set = "x";
        // An optional holding "" stays "" in the text, so it remains distinct from an empty
        // optional, which is null. List elements and map values stay "" as well.
        std::optional<std::string> empty = "";
        std::optional<std::string> none;
        std::vector<std::string> list{""};
        std::map<std::string, std::string> map{{"", ""}};
        bool operator==(const Texts&) const = default;
        static constexpr auto JsonFields() {
            return std::make_tuple(JsonField("unset", &Texts::unset), JsonField("set", &Texts::set),
                                   JsonField("empty", &Texts::empty), JsonField("none", &Texts::none),
                                   JsonField("list", &Texts::list), JsonField("map", &Texts::map));
        }
    };
    const std::string text = R"({"unset":null,"set":"x","empty":"","none":null,"list":[""],"map":{"":""}})";
    EXPECT_EQ(platform::ToJsonText(Texts{}), text) << "only a record's own text fields";
    EXPECT_EQ(platform::FromJsonText<Texts>(text), Texts{});
    Texts read;
    // Null replaces the default "x" with an empty string, whereas an absent key would have kept
    // it.
    platform::FromJsonText(R"({"unset":"","set":null})", read);
    EXPECT_EQ(read.unset, "");
    EXPECT_EQ(read.set, "");
}

TEST(JsonRecordTest, FloatsUseShortestRoundTripText) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    // The text is the shortest that reads back as the same float: 0.1f gives "0.1", not the longer
    // digits of its value as a double. JSON has no NaN or infinity, so these become null, which
    // reads back as 0.
    const struct {
        float value;
        const char* text;
    } cases[] = {
        {0.1f, "0.1"},
        {1.0f, "1.0"},
        {-0.0f, "-0.0"},
        {16777216.0f, "16777216.0"},
        {3.4028235e38f, "3.4028235e+38"},
        {-3.4028235e38f, "-3.4028235e+38"},
        {std::numeric_limits<float>::denorm_min(), "1e-45"},
        {std::nanf(""), "null"},
        {inf, "null"},
        {-inf, "null"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = platform::ToJsonText(c.value);
        EXPECT_EQ(text, c.text);
        float back = platform::FromJsonText<float>(text);
        if (std::isfinite(c.value)) {
            EXPECT_EQ(back, c.value);
            // -0.0 == 0.0 is true, so the sign needs a check of its own.
            EXPECT_EQ(std::signbit(back), std::signbit(c.value));
        } else {
            EXPECT_EQ(back, 0.0f);
        }
    }
}

TEST(JsonRecordTest, AbsentKeysKeepHeldValuesAndUnknownKeysAreIgnored) {
    EXPECT_EQ(platform::FromJsonText<BuildingInfo>("{}"), BuildingInfo{});

    BuildingInfo held{"keep", 9, {4}, Kind::C};
    // Reading into an existing record merges: id and modules are absent from the text and keep
    // their values, while level and kind change.
    platform::FromJsonText(R"({"lv":5,"unknown":{"deep":[1,2]},"k":1})", held);
    EXPECT_EQ(held, (BuildingInfo{"keep", 5, {4}, Kind::B}));

    Everything e = FilledRecord();
    ASSERT_TRUE(platform::TryFromJsonText(R"({"main":{"id":"other"},"spare":{"lv":4}})", e, nullptr));
    EXPECT_EQ(e.main, (BuildingInfo{"other", 9, {7}, Kind::A}));
    // An optional that already holds a record is merged into like a plain nested one, so "spare"
    // keeps its id and kind and gets level 4.
    EXPECT_EQ(e.spare, (BuildingInfo{"spare", 4, {}, Kind::B}));
}

TEST(JsonRecordTest, NullEmptiesWhatCanBeEmpty) {
    Everything e = FilledRecord();
    platform::FromJsonText(R"({"name":null,"maybe":null,"switches":null,"buildings":null,"counts":null,
                               "main":null,"spare":null,"ratio":null,"precise":null,"extra":null})",
                           e);
    EXPECT_EQ(e.name, "");
    EXPECT_EQ(e.maybe, std::nullopt);
    EXPECT_TRUE(e.switches.empty());
    EXPECT_TRUE(e.buildings.empty());
    EXPECT_TRUE(e.counts.empty());
    // Null puts a nested record back to its defaults, unlike {}, which would leave it as it was.
    EXPECT_EQ(e.main, BuildingInfo{});
    EXPECT_EQ(e.spare, std::nullopt);
    EXPECT_EQ(e.ratio, 0.0f);
    EXPECT_EQ(e.precise, 0.0);
    EXPECT_TRUE(e.extra.is_null());
    // Its key is absent, so it is kept. Null is not accepted everywhere: the error test has it
    // refused for "kind".
    EXPECT_EQ(e.byte, 255);
}

TEST(JsonRecordTest, AcceptsIntegralNumbersInRange) {
    Everything e;
    // A number with a point or exponent fits an integer member if its value is whole.
    // 18446744073709549568 is 2^64 - 2048, the largest double below 2^64, so it is the last such
    // value that fits "huge".
    platform::FromJsonText(R"({"tiny":-128.0,"big":1e3,"huge":18446744073709549568.0,"byte":255})", e);
    EXPECT_EQ(e.tiny, -128);
    EXPECT_EQ(e.big, 1000);
    EXPECT_EQ(e.huge, 18446744073709549568ull);
    EXPECT_EQ(e.byte, 255);

    // Built in code, small numbers are signed JSON integers; unsigned members still take them.
    platform::FromJson(Json{{"byte", 7}, {"huge", 8}, {"ratio", 2}}, e);
    EXPECT_EQ(e.byte, 7);
    EXPECT_EQ(e.huge, 8u);
    EXPECT_EQ(e.ratio, 2.0f);
}

TEST(JsonRecordTest, ErrorsNameTheKeyPathAndLeaveTheRecordAlone) {
    // Messages are compared as prefixes, so an error may go on after the text given here. Paths
    // join keys with dots and put list positions in brackets. Byte positions count from 1, and an
    // unexpected end is reported one past the last byte: {"lv": has six bytes and fails at byte 7.
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {R"({"buildings":[{},{},{},{"lv":"x"}]})", "buildings[3].lv: expected integer, got string"},
        {R"({"tiny":128})", "tiny: integer out of range [-128, 127]"},
        {R"({"byte":-1})", "byte: integer out of range [0, 255]"},
        {R"({"big":9223372036854775808})", "big: integer out of range"},
        {R"({"big":9223372036854775808.0})", "big: integer out of range"},
        {R"({"huge":18446744073709551616.0})", "huge: integer out of range"},
        {R"({"kind":3.5})", "kind: expected integer, got fraction"},
        {R"({"kind":null})", "kind: expected integer, got null"},
        {R"({"kind":256})", "kind: integer out of range [0, 255]"},
        {R"({"flag":1})", "flag: expected boolean, got integer"},
        {R"({"ratio":1e39})", "ratio: number out of float range"},
        {R"({"ratio":"0.5"})", "ratio: expected number, got string"},
        {R"({"name":5})", "name: expected string, got integer"},
        {R"({"switches":{}})", "switches: expected array, got object"},
        {R"({"main":[]})", "main: expected object, got array"},
        {R"({"byId":{"7":{},"x":{}}})", "byId.x: expected integer key"},
        {R"({"byId":{"7 ":{}}})", "byId.7 : expected integer key"},
        {R"({"byId":{"99999999999":{}}})", "byId.99999999999: integer key out of range"},
        {R"({"byId":{"7":{"m":[1,"2"]}}})", "byId.7.m[1]: expected integer, got string"},
        {R"({"perKind":{"1":[0.5,true]}})", "perKind.1[1]: expected number, got boolean"},
        {R"({"perKind":{"300":[]}})", "perKind.300: integer key out of range"},
        {R"({"pos":[1]})", "pos: expected [x, y]"},
        {R"({"pos":[1,"a"]})", "pos: [json.exception.type_error.302]"},
        {R"([1])", "(root): expected object, got array"},
        {R"(null)", "(root): expected object, got null"},
        {R"({"lv":)", "malformed JSON at byte 7: syntax error while parsing value - unexpected end of input"},
        {R"()", "malformed JSON at byte 1: syntax error while parsing value - unexpected end of input"},
        {R"({"a":1} x)", "malformed JSON at byte 9: syntax error while parsing value - invalid literal"},
        {"{\"name\":\"\xff\"}", "malformed JSON at byte 10: syntax error while parsing value - invalid "
                                "string: ill-formed UTF-8 byte"},
        {R"({"name":"secret)", "malformed JSON at byte 16: syntax error while parsing value - invalid "
                               "string: missing closing quote"},
        {R"({"big":1e999})", "malformed JSON: a number too large for a double"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Everything e = FilledRecord();
        try {
            platform::FromJsonText(c.text, e);
            ADD_FAILURE() << "no error";
        } catch (const JsonError& error) {
            EXPECT_EQ(std::string_view(error.what()).find(c.message), 0u) << error.what();
            EXPECT_EQ(std::string_view(error.what()).find("secret"), std::string_view::npos)
                << "no piece of the text is quoted";
        }

        // Filled again so that the second form of the call, which returns false instead of
        // throwing, starts from the same record.
        e = FilledRecord();
        std::string message;
        EXPECT_FALSE(platform::TryFromJsonText(c.text, e, &message));
        EXPECT_EQ(message.find(c.message), 0u) << message;
        // Holds even where earlier parts of the text were valid, such as the first three buildings
        // in the first case.
        EXPECT_EQ(e, FilledRecord());
    }
}

// Reading straight from the text must give what reading the library's tree gives, or give up and leave
// the tree to it; the texts marked straight must not need the tree.
TEST(JsonRecordTest, ReadingStraightFromTheTextGivesWhatTheTreeGives) {
    const std::string full = platform::ToJsonText(FilledRecord());
    // A repeated key is fine in a map or in "extra", but not in a record. Reading "main" twice in
    // place would merge the id "first" with level 7, while the tree has one value per key, so such
    // text is left to the tree.
    const struct {
        std::string text;
        bool straight;
    } cases[] = {
        {full, true},
        {" \t\r\n" + full + " \n", true},
        {"\xEF\xBB\xBF" + full, true},
        {R"({"name":"a\"b\\c\/d\b\f\n\r\t\u0041\u00e9\u20ac\ud83d\ude00\u0000"})", true},
        {"{\"name\":\"\xF0\x9F\x98\x80 \xE2\x82\xAC \xC3\xA9\"}", true},
        {R"({"huge":18446744073709551615,"big":-9223372036854775808,"tiny":-0,"ratio":-0.0})", true},
        {R"({"ratio":1e-400,"precise":2.5E+3,"big":1e3,"byte":2.0})", true},
        {R"({"big":18446744073709551616.0})", false},
        {R"({"precise":18446744073709551616})", true},
        {R"({"unknown":{"a":[1,2.5,"x",null,true,{"b":[]}]},"flag":true})", true},
        {R"({"main":null,"spare":null,"maybe":null,"none":"","switches":null})", true},
        {R"({"spare":{"lv":4},"main":{"id":"m","unknown":1}})", true},
        {R"({"counts":{"a":1,"a":2},"byId":{"3":{"id":"x"},"-1":{}}})", true},
        {R"({"extra":{"z":1,"a":[true,null,{"q":"r"}],"z":2},"pos":[1,2]})", true},
        {R"({"main":{"id":"first"},"main":{"lv":7}})", false},
        {R"({"flag":true,"flag":"x"})", false},
        {R"({"flag":1})", false},
        {R"({"tiny":300})", false},
        {R"({"name":"\ud800"})", false},
        {"{\"name\":\"\xC0\xAF\"}", false},
        {"{\"name\":\"\xF4\x90\x80\x80\"}", false},
        {R"({"lv":01})", false},
        {R"({"a":1,})", false},
        {R"({"a":1} x)", false},
        {R"([])", false},
        {"", false},
        {std::string(513, '[') + std::string(513, ']'), false},
    };
    for (const auto& c : cases) {
        // Cut to 80 bytes, since the full record and the nested brackets would flood the trace.
        SCOPED_TRACE(c.text.substr(0, 80));
        Everything tree = FilledRecord();
        std::string treeError;
        try {
            // The reference result: an empty treeError means the tree route accepted the text.
            platform::FromJson(platform::detail::ParseText(c.text), tree);
        } catch (const JsonError& error) {
            treeError = error.what();
        }
        Everything straight = FilledRecord();
        bool read = true;
        try {
            // Called directly so that giving up is visible here; TryFromJsonText below hides it by
            // turning to the tree.
            platform::detail::FastReadText(c.text, straight, nullptr);
        } catch (const platform::detail::JsonFastMiss&) {
            read = false;
        } catch (const JsonError&) {
            read = false;
        }
        EXPECT_EQ(read, c.straight);
        if (read) {
            // The straight route must never accept a text that the tree refuses.
            EXPECT_EQ(treeError, "");
            EXPECT_EQ(straight, tree);
            // Compares the order of keys in the free-form value as well as its content.
            EXPECT_EQ(straight.extra.dump(), tree.extra.dump());
        }
        Everything both = FilledRecord();
        std::string error;
        EXPECT_EQ(platform::TryFromJsonText(c.text, both, &error), treeError.empty());
        // The caller sees the tree's message whichever route was tried first.
        EXPECT_EQ(error, treeError);
        if (treeError.empty()) {
            EXPECT_EQ(both, tree);
        }
    }
}

TEST(JsonRecordTest, LimitsAreCheckedInTheSamePass) {
    // Allows three entries in a list, two keys in an object and three levels of nesting. The outer
    // object counts as a level, so u, v and w make four and are refused, while an empty list
    // inside "u" is the third and passes.
    const platform::JsonLimits limits{3, 2, 3};
    const struct {
        const char* text;
        const char* problem;
    } cases[] = {
        {R"({"switches":[true,false,true]})", ""},
        {R"({"switches":[true,false,true,false]})", "a list holds more than 3 entries"},
        {R"({"flag":true,"name":"x","maybe":1})", "an object holds more than 2 keys"},
        {R"({"u":{"v":{"w":{}}}})", "nested deeper than 3 levels"},
        {R"({"u":{"v":[]}})", ""},
        // A key given twice sends the text to the tree, which is held to the limits as well.
        {R"({"main":{"id":"a"},"main":{"m":[1,2,3,4]}})", "a list holds more than 3 entries"},
        {R"({"switches":[1,2,3,4],"flag":"no"})", "a list holds more than 3 entries"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        Everything e;
        std::string error;
        // In the last case both the element types and the list length are wrong, and the limit is
        // the error reported.
        const bool read = platform::TryFromJsonText(c.text, e, &error, &limits);
        EXPECT_EQ(error, c.problem);
        EXPECT_EQ(read, std::string_view(c.problem).empty());
    }
}

TEST(JsonRecordTest, RefusesNestingDeepEnoughToExhaustTheStack) {
    auto nested = [](int depth) {
        // The record's own object is the first level, so depth - 1 brackets follow. The brackets
        // inside the name are text and must not count towards the depth.
        return R"({"name":"[[[","extra":)" + std::string(depth - 1, '[') + std::string(depth - 1, ']') + "}";
    };
    Everything e;
    // Exactly 512 levels must still be read; this form throws on failure, which would fail the
    // test.
    platform::FromJsonText(nested(512), e);
    EXPECT_TRUE(e.extra.is_array());

    std::string message;
    EXPECT_FALSE(platform::TryFromJsonText(nested(513), e, &message));
    EXPECT_EQ(message, "malformed JSON: nested deeper than 512 levels");
    // Has to come back as an ordinary failure, where a parser recursing once per level could run
    // out of stack.
    EXPECT_FALSE(platform::TryFromJsonText(nested(200000), e, &message));
}

TEST(JsonRecordTest, InvalidUtf8IsReplacedNotFatalWhenWriting) {
    BuildingInfo b;
    // Split in two because a hex escape takes every hex digit that follows, so "\xffb" would be
    // read as a single escape.
    b.id = "a\xff"
           "b";
    std::string text = platform::ToJsonText(b);
    // The bad byte comes back as U+FFFD, encoded as EF BF BD, with its neighbours intact.
    EXPECT_EQ(platform::FromJsonText<BuildingInfo>(text).id, "a\xEF\xBF\xBD"
                                                             "b");
}

} // namespace
