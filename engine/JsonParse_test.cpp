/*
 * Pins down the JSON and CBOR readers by running them on literal documents and comparing the
 * result with the nlohmann library's own parse, with an expected dump, or with the start of an
 * expected error. Two text builders supply input of a chosen size, and CborOf turns text into CBOR
 * by way of ParseJson, so the CBOR checks built on it also depend on the text reader. Errors are
 * matched by their opening words, which leaves byte offsets free to change. The last test bounds
 * how the work grows with input size instead of looking at results.
 */
#include "engine/JsonParse.h"

#include <cstdint>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/testing/WorkCost.h"

namespace Engine {
namespace {

// Builds an array of count small objects, numbered so that they differ: ObjectArray(2) is
// [{"a":0,"b":[true,null]},{"a":1,"b":[true,null]}], and a count of 0 gives [].
std::string ObjectArray(int count) {
    std::string text = "[";
    for (int i = 0; i < count; ++i) text += (i ? ",{\"a\":" : "{\"a\":") + std::to_string(i) + ",\"b\":[true,null]}";
    return text + "]";
}

// Builds one object whose keys are all different: WideObject(2) is {"k0":0,"k1":1}. The closing
// brace is the last character, which the repeated-key test relies on when it cuts that off to
// append another member.
std::string WideObject(int keys) {
    std::string text = "{";
    for (int i = 0; i < keys; ++i) text += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":" + std::to_string(i);
    return text + "}";
}

TEST(JsonParseTest, RefusesBadTextWithAShortErrorAndNeverThrows) {
    struct Case {
        std::string text;
        const char* error;
    } cases[] = {
        {"{\"a\":", "not valid JSON at byte"},
        {"[1] x", "not valid JSON at byte"},
        {"[1e400]", "not valid JSON at byte"},
        {"\"\\ud800\"", "not valid JSON at byte"},
        {std::string(129, '[') + std::string(129, ']'), "nested deeper than 128 levels"},
        {std::string(200000, '['), "nested deeper than 128 levels"},
    };
    // The cases cover input that ends early, text after the value, a number too large for a
    // double, half of a surrogate pair, and nesting one level past the limit as well as far past
    // it.
    for (const Case& c : cases) {
        std::string error;
        // Only the first 40 characters go into a failure message, since one case is 200000
        // brackets long.
        EXPECT_FALSE(ParseJson(c.text, error)) << c.text.substr(0, 40);
        // rfind with position 0 can match only at the start, so this is a prefix test and the byte
        // number after it is not fixed.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << error;
        EXPECT_LT(error.size(), 60u);
        // Emptied first, so that the check below proves ParseOrderedJson wrote an error itself and
        // did not just leave the one from ParseJson.
        error.clear();
        EXPECT_FALSE(ParseOrderedJson(c.text, error));
        EXPECT_FALSE(error.empty());
    }
    std::string error;
    // The text is 5 bytes against a limit of 4, and valid JSON otherwise, so length alone can be
    // the cause.
    EXPECT_FALSE(ParseJson("[1,2]", error, kMaxJsonDepth, 4));
    EXPECT_EQ(error, "longer than 4 bytes");
    // The accepting side of the depth limit: 128 levels parse, while the case above with 129 does
    // not.
    EXPECT_TRUE(ParseJson(std::string(128, '[') + std::string(128, ']'), error));
}

TEST(JsonParseTest, BuildsTheDocumentTheLibraryWould) {
    // Left without its outer closing brace, which each use below adds. The third number is the
    // largest unsigned 64-bit value, which would lose digits if it passed through a double.
    const std::string text = R"({"z":[1,-2,18446744073709551615,2.5,"s",true,null,{}],"a":{"x":{"y":[[]]}},"z2":"")";
    std::string error;
    auto plain = ParseJson(text + "}", error);
    ASSERT_TRUE(plain) << error;
    EXPECT_EQ(*plain, nlohmann::json::parse(text + "}"));
    auto ordered = ParseOrderedJson(text + "}", error);
    ASSERT_TRUE(ordered);
    // A dump writes members in their stored order, so comparing dumps checks that z stays ahead of
    // a as well as the values.
    EXPECT_EQ(ordered->dump(), nlohmann::ordered_json::parse(text + "}").dump());
    EXPECT_EQ(ParseJson("7", error)->get<int>(), 7);
}

TEST(JsonParseTest, ARepeatedKeyKeepsItsFirstPlaceAndItsLastValue) {
    std::string error;
    // The second "a" replaces 1 by an object but stays ahead of "b", where the first one stood.
    auto small = ParseOrderedJson(R"({"a":1,"b":2,"a":{"c":3}})", error);
    ASSERT_TRUE(small);
    EXPECT_EQ(small->dump(), R"({"a":{"c":3},"b":2})");
    // Past the members searched one by one, the index finds the repeat.
    auto wide = ParseOrderedJson(WideObject(20).substr(0, WideObject(20).size() - 1) + R"(,"k3":"again"})", error);
    ASSERT_TRUE(wide);
    // The appended k3 repeats an existing key, so the count stays at 20 and does not become 21.
    EXPECT_EQ(wide->size(), 20u);
    auto fourth = wide->begin();
    // Three steps from k0 reach k3, which shows that the new value took the old place and was not
    // moved to the end.
    std::advance(fourth, 3);
    EXPECT_EQ(fourth.key(), "k3");
    EXPECT_EQ((*wide)["k3"], "again");
    EXPECT_EQ((*ParseJson(R"({"a":1,"a":2})", error))["a"], 2);
    // A repeat that replaces an object still being a slot of its parent, in a wide object too.
    const std::string nested = R"({"a":{"b":[1,{"c":2}]},"z":0,"a":[3,{"d":{}}]})";
    EXPECT_EQ(*ParseJson(nested, error), nlohmann::json::parse(nested));
    const std::string wider = WideObject(20).substr(0, WideObject(20).size() - 1) + R"(,"k3":{"x":[1]}})";
    auto plainWide = ParseJson(wider, error);
    ASSERT_TRUE(plainWide);
    EXPECT_EQ(*plainWide, nlohmann::json::parse(wider));
    EXPECT_EQ(plainWide->size(), 20u);
}

// What the bundle packer stores for a template: the text's document in CBOR.
std::vector<uint8_t> CborOf(const std::string& text) {
    // EXPECT is used because ASSERT returns without a value, which a function returning a vector
    // does not allow. Text that fails to parse is reported here and gives an empty vector.
    std::string error;
    auto doc = ParseJson(text, error);
    EXPECT_TRUE(doc) << error;
    return doc ? nlohmann::json::to_cbor(*doc) : std::vector<uint8_t>{};
}

TEST(JsonParseTest, CborGivesTheDocumentOfItsText) {
    const std::string documents[] = {
        R"({})",
        R"([])",
        R"({"a":{"b":{"c":[[],{},[{"d":[1,[2,[3]]]}]]}},"e":""})",
        R"([0,23,24,255,256,65535,65536,4294967295,4294967296,18446744073709551615])",
        R"([-1,-24,-25,-256,-257,-65537,-4294967297,-9223372036854775808])",
        R"([0.0,-0.0,1.0,2.5,0.1,-1.5e-7,1e300,3.4028234663852886e38,1.401298464324817e-45,5e-324])",
        R"({"ascii":"plain","accents":"\u00e9t\u00e9","cjk":"\u65e5\u672c\u8a9e","astral":"\ud83d\ude00","nul":"a\u0000b"})",
        R"({"z":1,"a":2,"m":{"k":true,"j":false,"i":null},"a":3})",
    };
    // The integers in the documents sit on both sides of each CBOR size step: 23 fits in the head
    // byte, 24 needs one more byte, 256 two, 65536 four and 4294967296 eight. Negatives are stored
    // as -1 - n, so their first step lies between -24 and -25.
    for (const std::string& text : documents) {
        std::string error;
        auto fromText = ParseJson(text, error);
        ASSERT_TRUE(fromText) << text << ": " << error;
        const std::vector<uint8_t> cbor = nlohmann::json::to_cbor(*fromText);
        auto fromCbor = ParseCbor(cbor, error);
        ASSERT_TRUE(fromCbor) << text << ": " << error;
        EXPECT_EQ(*fromCbor, *fromText) << text;
        // Integers stay integers and floats the same double: the dumps tell 1 from 1.0 and every digit.
        EXPECT_EQ(fromCbor->dump(), fromText->dump()) << text;
    }
    EXPECT_TRUE(LooksLikeCborMap(CborOf("{}")));
    EXPECT_TRUE(LooksLikeCborMap(CborOf(WideObject(40))));  // past 23 members the map's head is 0xB8
    // The length is taken without the closing NUL, so the last entry is an empty span and checks
    // that no first byte is needed.
    for (const char* text : {"{}", " {}", "\n{}", "\xEF\xBB\xBF{}", ""})
        EXPECT_FALSE(LooksLikeCborMap(std::span(reinterpret_cast<const uint8_t*>(text), std::char_traits<char>::length(text))))
            << text;
}

// Other writers may give lengths as breaks and repeat keys; the document is the one text would give.
TEST(JsonParseTest, CborTakesIndefiniteLengthsAndRepeatedKeys) {
    using B = std::vector<uint8_t>;
    const struct {
        B bytes;
        const char* text;
    } cases[] = {
        {{0x9F, 0x01, 0x9F, 0xFF, 0x02, 0xFF}, "[1,[],2]"},
        {{0xBF, 0x61, 'a', 0x01, 0x61, 'b', 0xBF, 0xFF, 0xFF}, R"({"a":1,"b":{}})"},
        {{0x7F, 0x61, 'a', 0x62, 'b', 'c', 0x60, 0xFF}, R"("abc")"},
        {{0xBF, 0x7F, 0x61, 'k', 0xFF, 0xF5, 0xFF}, R"({"k":true})"},
        {{0xA3, 0x61, 'z', 0x01, 0x61, 'a', 0x02, 0x61, 'z', 0x03}, R"({"a":2,"z":3})"},
        {{0xF9, 0x3C, 0x00}, "1.0"},
        {{0xF9, 0x00, 0x01}, "5.960464477539063e-08"},
    };
    // The map with "z" twice also shows that the plain json type sorts its keys: "a" is dumped
    // first although "z" was read first.
    for (const auto& c : cases) {
        std::string error;
        auto doc = ParseCbor(c.bytes, error);
        ASSERT_TRUE(doc) << c.text << ": " << error;
        // Comparing text rather than values keeps the half-precision 1.0 distinct from the integer
        // 1.
        EXPECT_EQ(doc->dump(), c.text);
    }
}

TEST(JsonParseTest, RefusesBadCborWithAShortErrorAndNeverThrows) {
    using B = std::vector<uint8_t>;
    B deep(128, 0x81);  // 129 arrays, the last one empty
    deep.push_back(0x80);
    struct Case {
        const char* name;
        B bytes;
        const char* error;
    } cases[] = {
        {"empty", {}, "CBOR ends early"},
        {"a map cut short", {0xA2, 0x61, 'a', 0x01}, "CBOR ends early"},
        {"a string longer than the input", {0x7B, 0, 0, 0, 1, 0, 0, 0, 0, 'x'}, "CBOR ends early"},
        {"an array longer than the input", {0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01}, "CBOR ends early"},
        {"bytes after the value", {0xA0, 0x00}, "not valid CBOR at byte"},
        {"a reserved head", {0x1C}, "not valid CBOR at byte"},
        {"a lone break", {0xFF}, "not valid CBOR at byte"},
        {"a key that is a number", {0xA1, 0x01, 0x01}, "not valid CBOR at byte"},
        {"a tag", {0xC6, 0x01}, "not valid CBOR at byte"},
        {"a byte string", {0xA1, 0x61, 'a', 0x41, 0x00}, "CBOR holds a byte string"},
        {"a string not UTF-8", {0x62, 0xC3, 0x28}, "CBOR holds a string that is not UTF-8"},
        {"an encoded surrogate", {0x63, 0xED, 0xA0, 0x80}, "CBOR holds a string that is not UTF-8"},
        {"an overlong form", {0x62, 0xC0, 0xAF}, "CBOR holds a string that is not UTF-8"},
        {"a key not UTF-8", {0xA1, 0x61, 0xFF, 0x01}, "CBOR holds a key that is not UTF-8"},
        {"infinity", {0xF9, 0x7C, 0x00}, "CBOR holds a number that is not finite"},
        {"not a number", {0xFB, 0x7F, 0xF8, 0, 0, 0, 0, 0, 0}, "CBOR holds a number that is not finite"},
        {"a negative past 64 bits", {0x3B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, "CBOR holds an integer out of range"},
        {"the largest count is no indefinite length", {0x9B, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0xFF},
         "not valid CBOR at byte"},
        {"an indefinite array without its break", {0x9F, 0x01}, "CBOR ends early"},
        {"a chunk of text that is bytes", {0x7F, 0x41, 'a', 0xFF}, "not valid CBOR at byte"},
        {"undefined", {0xF7}, "not valid CBOR at byte"},
        {"too deep", deep, "nested deeper than 128 levels"},
    };
    // Huge declared lengths must fail for lack of input: the string case claims 4294967296 bytes
    // and supplies one. The largest 64-bit count appears twice. Without a break byte the input
    // ends early; with one, the break is invalid, because the array has a stated count. The
    // negative case encodes -1 - (2^64 - 1), below the smallest signed 64-bit integer.
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(ParseCbor(c.bytes, error)) << c.name;
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
        EXPECT_LT(error.size(), 60u) << c.name;
    }
    // Every cut of a real document is refused as cut.
    const B whole = CborOf(R"({"format":"template/1","root":{"name":"W","children":[{"name":"\u00e9","x":[1.5,-3,70000]}]}})");
    // Runs from the empty prefix to the one lacking just the last byte; the complete document is
    // left out because it is valid.
    for (size_t n = 0; n < whole.size(); ++n) {
        std::string error;
        EXPECT_FALSE(ParseCbor(std::span(whole.data(), n), error)) << n;
        EXPECT_EQ(error.rfind("CBOR ends early", 0), 0u) << n << ": " << error;
    }
    std::string error;
    // One byte under the document's size, so the same bytes that parse under the default limit are
    // refused for length.
    EXPECT_FALSE(ParseCbor(whole, error, kMaxJsonDepth, whole.size() - 1));
    EXPECT_EQ(error, "longer than " + std::to_string(whole.size() - 1) + " bytes");
    // Dropping one of the 128 one-element heads leaves 127 of them around the empty array.
    deep.erase(deep.begin());
    EXPECT_TRUE(ParseCbor(deep, error)) << error;  // 128 levels, as in text
}

TEST(JsonParseTest, WorkGrowsInProportionToTheText) {
    using Testing::WorkGrowth;
    std::string error;
    // The ASSERT inside the callback leaves only the lambda, so a failed parse is recorded and the
    // growth comparison still runs.
    EXPECT_LT(WorkGrowth([&](int n) { ASSERT_TRUE(ParseJson(ObjectArray(n), error)); }, 2000), Testing::kLinearGrowth);
    EXPECT_LT(WorkGrowth([&](int n) { ASSERT_TRUE(ParseOrderedJson(ObjectArray(n), error)); }, 2000),
              Testing::kLinearGrowth);
    // Wide objects exercise the search for repeated keys. Comparing each key with all earlier ones
    // would take about 2 million comparisons for 2000 keys and four times that for twice as many.
    EXPECT_LT(WorkGrowth([&](int n) { ASSERT_TRUE(ParseOrderedJson(WideObject(n), error)); }, 2000),
              Testing::kLinearGrowth);
    EXPECT_LT(WorkGrowth([&](int n) { ASSERT_TRUE(ParseJson(WideObject(n), error)); }, 2000), Testing::kLinearGrowth);
    // CborOf runs inside the callback, so the text parse and the encoding take place there along
    // with ParseCbor.
    EXPECT_LT(WorkGrowth([&](int n) { ASSERT_TRUE(ParseCbor(CborOf(ObjectArray(n)), error)); }, 2000), Testing::kLinearGrowth);
    EXPECT_LT(WorkGrowth([&](int n) { ASSERT_TRUE(ParseCbor(CborOf(WideObject(n)), error)); }, 2000), Testing::kLinearGrowth);
}

}  // namespace
}  // namespace Engine
